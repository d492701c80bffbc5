#pragma once

#include "pigeons/RaceCategoryBoxes.h"

#include <QDialog>
#include <memory>

namespace Ui {
class frmraceSettings;
}

namespace kdt {

// Changes the race categories of a listed pigeon. Opens on the value in PassValue1 (shown by the
// race-categories rule: KDT Choice with other bits, or nothing, shows KDT Choice alone). Enter:
// PassValue2 := the checked value, DialogResult := 0. Escape: DialogResult := -1.
class frmraceSettings : public QDialog {
    Q_OBJECT
public:
    explicit frmraceSettings(QWidget* parent = nullptr);
    ~frmraceSettings() override;

    RaceBoxes chkRace{};

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;

private:
    std::unique_ptr<Ui::frmraceSettings> ui_;
};

} // namespace kdt
