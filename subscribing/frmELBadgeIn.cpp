#include "subscribing/frmELBadgeIn.h"

#include "core/Database.h"
#include "core/ProgramState.h"
#include "transponders/TransponderStore.h"
#include "ui/FieldRules.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kdt {

namespace {
QLabel* whiteText(const QString& text, double points, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(points);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    return label;
}
} // namespace

frmELBadgeIn::frmELBadgeIn(QWidget* parent)
    : AntennaDialog({Antenna::reading(), QStringLiteral("Subscriptions")}, parent) {
    setObjectName(QStringLiteral("frmELBadgeIn"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint);
    setModal(true);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(64, 64, 64));
    palette.setColor(QPalette::WindowText, Qt::white);
    setPalette(palette);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(
        whiteText(QStringLiteral("Place the pigeon or transponder in the registration antenna"),
                  14.25, this));
    txtBadge = new QLineEdit(this);
    txtBadge->setObjectName(QStringLiteral("txtBadge"));
    txtBadge->setMaxLength(8);
    txtBadge->setAlignment(Qt::AlignCenter);
    txtBadge->setProperty("tag", QStringLiteral("/> /HEX "));
    QFont codeFont(QStringLiteral("Tahoma"));
    codeFont.setPointSizeF(18);
    txtBadge->setFont(codeFont);
    QPalette codePalette = txtBadge->palette();
    codePalette.setColor(QPalette::Base, QColor(255, 128, 128));
    txtBadge->setPalette(codePalette);
    layout->addWidget(txtBadge);
    layout->addWidget(whiteText(QStringLiteral("Press [ESC] to reset or cancel"), 15.75, this));
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setAutoDefault(false);
    layout->addWidget(cmdCancel);
    setFixedSize(sizeHint().expandedTo(QSize(480, 220)));

    connect(cmdCancel, &QPushButton::clicked, this, &frmELBadgeIn::reject);
    attachCodeBox(txtBadge);
    setStoredCheck([](const QString& code) { return DubbelELCode(code); });
    InstallFieldRules(this);
}

frmELBadgeIn::~frmELBadgeIn() = default;

bool frmELBadgeIn::DubbelELCode(const QString& code) {
    return TransponderStore(Database::current()).codeStored(code);
}

void frmELBadgeIn::readingStarts() {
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
