/*
 * Edits one race-category value through five check boxes. The value comes in through the shared
 * ScreenExchange, and the outcome goes back the same way, so PassValue1 must be set before the
 * dialog is constructed.
 */
#include "pigeons/frmraceSettings.h"
#include "ui_frmraceSettings.h"

#include "core/ProgramState.h"
#include "pigeons/store/RaceCategories.h"
#include "ui/ScreenKeys.h"

#include <QKeyEvent>

namespace kdt {

frmraceSettings::frmraceSettings(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::frmraceSettings>()) {
    ui_->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    setFixedSize(size());
    chkRace = {ui_->chkRace_0, ui_->chkRace_1, ui_->chkRace_2, ui_->chkRace_3, ui_->chkRace_4};
    InstallRaceRule(chkRace);
    ShowRaceValue(chkRace, RaceCategories::shown(ScreenExchange.PassValue1.toString().toInt()));
    chkRace[0]->setFocus();
}

frmraceSettings::~frmraceSettings() = default;

void frmraceSettings::keyPressEvent(QKeyEvent* event) {
    // Enter is taken before QDialog sees it, and the answer is stored before accept() ends the
    // dialog.
    if (ScreenKeys::isEnter(event)) {
        ScreenExchange.PassValue2 = qint16(RaceValue(chkRace));
        ScreenExchange.DialogResult = 0;
        accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmraceSettings::reject() {
    // QDialog sends both Escape and closing the window through here.
    ScreenExchange.DialogResult = -1;
    QDialog::reject();
}

} // namespace kdt
