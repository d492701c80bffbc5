/*
 * Reads one transponder code for a pigeon being entered and accepts it if no pigeon is found to
 * hold it already. The constructor gives the base dialog two checks, which it runs on the database
 * first and then on the opener's list. A code that passes both reaches codeTaken(), which leaves
 * it in ScreenExchange and closes the dialog.
 */
#include "transponders/frmELBadge.h"

#include "core/Database.h"
#include "core/ProgramState.h"
#include "transponders/store/TransponderStore.h"
#include "ui/FieldRules.h"
#include "ui/MessageTitles.h"
#include "ui/ScreenAction.h"
#include "ui/TextResources.h"
#include "ui_frmELBadge.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kdt {

frmELBadge::frmELBadge(QWidget* parent) : frmELBadge(Database::current(), parent) {}

frmELBadge::frmELBadge(Database& database, QWidget* parent)
    : AntennaDialog({Antenna::reading(), Titles::kShort}, parent),
      ui_(std::make_unique<Ui::frmELBadge>()), db_(database) {
    ui_->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint);
    setModal(true);
    setFixedSize(size());
    lblELBadge[0] = ui_->lblELBadge_0;
    lblELBadge[1] = ui_->lblELBadge_1;
    txtBadge = ui_->txtBadge;
    cmdCancel = ui_->cmdCancel;

    ConnectAction(cmdCancel, this, [this] { reject(); });
    // Must follow setupUi(): it adds labels to the layout and puts the Escape filter on the child
    // widgets that exist by then.
    attachCodeBox(txtBadge);
    setStoredCheck([this](const QString& code) { return storedHolder(code); });
    // inList_ is looked at on each check, so the opener may set it after construction; while
    // unset, it refuses no code.
    setListedCheck([this](const QString& code) {
        return inList_ ? inList_(code) : std::optional<TransponderHolder>();
    });

    InstallFieldRules(this);
    ApplyCaptions(this);
}

frmELBadge::~frmELBadge() = default;

void frmELBadge::codeTaken(const QString& code) {
    ScreenExchange.PassValue2 = code;
    QApplication::beep();
    ScreenExchange.DialogResult = 0;
    accept();
}

bool frmELBadge::DubbelELCode(const QString& code) const {
    return TransponderStore(db_).codeStored(code);
}

bool frmELBadge::TransponderInList(const QString& code) const {
    return inList_ && inList_(code).has_value();
}

std::optional<TransponderHolder> frmELBadge::storedHolder(const QString& code) const {
    return TransponderStore(db_).holderOf(code);
}

} // namespace kdt
