/*
 * Fits the shared antenna dialog to ring linking. The base class is given a check that looks up a
 * code's holder, and it reports back through readingStarts() and codeTaken(). ScannedCode carries
 * the caller's code in and the result out, while ScreenExchange.DialogResult tells a taken code
 * (0) from a cancelled dialog (-1).
 */
#include "subscribing/frmELBadgeIn.h"

#include "core/Database.h"
#include "core/ProgramState.h"
#include "transponders/store/TransponderStore.h"
#include "ui/FieldRules.h"
#include "ui/MessageTitles.h"
#include "ui_frmELBadgeIn.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kdt {

namespace {
AntennaDialog::Setup badgeSetup() {
    AntennaDialog::Setup setup{Antenna::reading(), Titles::kShort};
    setup.refusalTitle = Titles::kDesk;
    return setup;
}
} // namespace

frmELBadgeIn::frmELBadgeIn(QWidget* parent)
    : AntennaDialog(badgeSetup(), parent), ui_(std::make_unique<Ui::frmELBadgeIn>()) {
    ui_->setupUi(this);
    // CustomizeWindowHint switches off the default title bar hints, so cmdCancel is wired to
    // reject() as a visible way out.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint);
    txtBadge = ui_->txtBadge;
    cmdCancel = ui_->cmdCancel;
    for (auto [label, points] :
         {std::pair{ui_->lblPlace, 14.25}, std::pair{ui_->lblEscape, 15.75}}) {
        QFont font = label->font();
        font.setPointSizeF(points);
        label->setFont(font);
    }
    // Measured after the fonts are set, since larger labels raise the size hint; 480 by 220 is the
    // least.
    setFixedSize(sizeHint().expandedTo(QSize(480, 220)));

    connect(cmdCancel, &QPushButton::clicked, this, &frmELBadgeIn::reject);
    attachCodeBox(txtBadge);
    setStoredCheck(
        [](const QString& code) { return TransponderStore(Database::current()).holderOf(code); });
    InstallFieldRules(this);
}

frmELBadgeIn::~frmELBadgeIn() = default;

bool frmELBadgeIn::DubbelELCode(const QString& code) {
    return TransponderStore(Database::current()).codeStored(code);
}

void frmELBadgeIn::readingStarts() {
    // Once a reading begins the caller's code is gone, so an empty result means none was taken.
    ScannedCode.clear();
}

void frmELBadgeIn::codeTaken(const QString& code) {
    ScannedCode = code;
    QApplication::beep();
    ScreenExchange.DialogResult = 0;
    accept();
}

void frmELBadgeIn::reject() {
    // Only an opened dialog ends a reading: a port that never opened leaves the caller's code.
    if (isVisible())
        ScannedCode.clear();
    ScreenExchange.DialogResult = -1;
    AntennaDialog::reject();
}

QString ScanTransponder(QWidget* parent, const QString& scannedCode) {
    frmELBadgeIn dialog(parent);
    dialog.ScannedCode = scannedCode;
    dialog.exec();
    return dialog.ScannedCode;
}

} // namespace kdt
