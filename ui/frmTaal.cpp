/*
 * Lets the user pick the language of a workstation and stores the choice as a number under
 * "Systeem"/"Taal". The list is filled from WorkstationLanguageChoices(), each item carrying its
 * setting number in Qt::UserRole, and select() writes the number of the current item. The outcome
 * goes to the shared ScreenExchange.DialogResult before the dialog closes. ChooseFirstLanguage()
 * runs the dialog only while the setting is absent, then installs the language and reads the
 * number back.
 */
#include "ui/frmTaal.h"

#include "ui/ui_frmTaal.h"

#include "core/Language.h"
#include "core/ProgramState.h"
#include "core/Settings.h"
#include "ui/ScreenAction.h"
#include "ui/ScreenKeys.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>

namespace kdt {

frmTaal::frmTaal(QWidget* parent) : QDialog(parent), ui_(std::make_unique<Ui::frmTaal>()) {
    ui_->setupUi(this);
    // CustomizeWindowHint drops the default title bar buttons, leaving a bare title.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    lstTaal = ui_->lstTaal;
    cmdCancel = ui_->cmdCancel;
    cmdSelect = ui_->cmdSelect;
    askInEveryLanguage();

    // Text that is no number becomes 0 through toInt(), the same as a missing setting, so the
    // built-in texts are preselected.
    const int current =
        Settings::value(QStringLiteral("Systeem"), QStringLiteral("Taal"), QStringLiteral("0"))
            .trimmed()
            .toInt();
    for (const auto& [name, setting] : WorkstationLanguageChoices()) {
        auto* item = new QListWidgetItem(name, lstTaal);
        item->setData(Qt::UserRole, setting);
        if (setting == current)
            lstTaal->setCurrentItem(item);
    }
    // A stored number that matches no item, such as that of a language no longer in the list,
    // falls back to the first row; nothing is written until select() runs.
    if (!lstTaal->currentItem())
        lstTaal->setCurrentRow(0);

    ConnectAction(cmdCancel, this, [this] { reject(); });
    ConnectAction(cmdSelect, this, [this] { select(); });
    connect(lstTaal, &QListWidget::itemActivated, this, [this] { select(); });
    auto* keys = new ScreenKeys(this);
    keys->bind(Qt::Key_F10, cmdSelect, ScreenKeys::OnPress);
    keys->bind(Qt::Key_Escape, cmdCancel, ScreenKeys::OnPress);
    keys->setOtherKeys([this](QKeyEvent* event, QWidget*) {
        if (!ScreenKeys::isEnter(event))
            return false;
        select();
        return true;
    });
    lstTaal->setFocus();
}

frmTaal::~frmTaal() = default;

// A clerk who reads none of the languages in force reads the question in their own: the title and
// the question stand in every language, each line once.
void frmTaal::askInEveryLanguage() {
    // removeDuplicates() keeps the first occurrence, so these English lines stay on top and a
    // language that yields the same text adds no second line.
    QStringList titles{QStringLiteral("Language")};
    QStringList questions{QStringLiteral("Choose the language of this workstation.")};
    for (const Language& language : Languages()) {
        const TextsIn texts(language.code);
        titles << texts.text("frmTaal", "Language");
        questions << texts.text("frmTaal", "Choose the language of this workstation.");
    }
    titles.removeDuplicates();
    questions.removeDuplicates();
    setWindowTitle(titles.join(QStringLiteral(" / ")));
    ui_->lblTaal->setText(questions.join(QLatin1Char('\n')));
}

void frmTaal::reject() {
    ScreenExchange.DialogResult = -1;
    QDialog::reject();
}

void frmTaal::select() {
    const QListWidgetItem* item = lstTaal->currentItem();
    // With no current item the dialog stays open and the setting is untouched.
    if (!item)
        return;
    Settings::setValue(QStringLiteral("Systeem"), QStringLiteral("Taal"),
                       QString::number(item->data(Qt::UserRole).toInt()));
    ScreenExchange.DialogResult = 0;
    accept();
}

// Each language by its own name. The built-in texts are English as proofread in the programs; the
// English of the list shows the string table's entries as they were filed.
QList<QPair<QString, int>> WorkstationLanguageChoices() {
    QList<QPair<QString, int>> choices{{QStringLiteral("English (proofread)"), 0}};
    for (const Language& language : Languages())
        choices.append({language.code == QLatin1String("en")
                            ? QStringLiteral("English (the string table as filed)")
                            : language.name,
                        language.setting});
    return choices;
}

int ChooseFirstLanguage(QWidget* parent) {
    // The test is for the key, not its value: a stored 0 counts as answered, while a cancelled
    // dialog writes nothing, so the next call asks again.
    if (Settings::contains(QStringLiteral("Systeem"), QStringLiteral("Taal")))
        return -1;
    frmTaal dialog(parent);
    if (dialog.exec() != QDialog::Accepted)
        return -1;
    // Must follow the accepted dialog, since select() has written the setting by then.
    InstallProgramLanguage();
    return Settings::value(QStringLiteral("Systeem"), QStringLiteral("Taal")).toInt();
}

} // namespace kdt
