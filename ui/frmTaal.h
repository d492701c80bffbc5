#pragma once

#include <QDialog>
#include <memory>

class QListWidget;
class QPushButton;

namespace Ui {
class frmTaal;
}

namespace kdt {

// The choice of the workstation's language: the built-in texts and every language of the list,
// each by its own name. Enter or F10 takes the selected one: the setting "Systeem"/"Taal" is
// written and DialogResult := 0. Escape leaves the setting as it is: DialogResult := -1.
class frmTaal : public QDialog {
    Q_OBJECT
public:
    explicit frmTaal(QWidget* parent = nullptr);
    ~frmTaal() override;

    void reject() override;

    QListWidget* lstTaal = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdSelect = nullptr;

private:
    void select();
    void askInEveryLanguage();

    std::unique_ptr<Ui::frmTaal> ui_;
};

// The items of a list of the workstation's languages, in order: the built-in texts (setting 0),
// then the languages of the list. Each is its name and its setting.
QList<QPair<QString, int>> WorkstationLanguageChoices();

// Asks the language at a workstation's first start, when no setting names one yet: the choice is
// written and put in force at once (no window is built yet). Returns the chosen setting, or -1.
int ChooseFirstLanguage(QWidget* parent = nullptr);

} // namespace kdt
