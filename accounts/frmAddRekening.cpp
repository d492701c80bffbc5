#include "accounts/frmAddRekening.h"

#include "accounts/AmountText.h"
#include "accounts/ScreenKeys.h"
#include "accounts/ScreenParts.h"
#include "core/ProgramState.h"
#include "ui/FieldRules.h"
#include "ui/ShowMessage.h"
#include "ui/TextResources.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kdt {

frmAddRekening::frmAddRekening(Database& database, QWidget* parent)
    : QDialog(parent), store_(database) {
    setObjectName(QStringLiteral("frmAddRekening"));
    setModal(true);
    buildControls();
    ApplyCaptions(this);
    InstallFieldRules(this);
    new ScreenKeys(
        this, [this](QKeyEvent* event, QWidget*) { return keyPressed(event->key()); },
        [this](QKeyEvent* event, QWidget*) {
            return event->key() == Qt::Key_F10 && pressIfEnabled(cmdAdd);
        });
    showEntry();
}

void frmAddRekening::buildControls() {
    setWindowTitle(QStringLiteral(" ADD ACCOUNT ENTRY"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(makeLabel(this, QStringLiteral("lblTitle"),
                                QStringLiteral(" ADD ACCOUNT ENTRY"),
                                QStringLiteral("/TL0017 /FT ")));
    auto* fields = new QGridLayout;
    txtAccount[0] =
        makeInput(this, QStringLiteral("txtAccount_0"), QStringLiteral("/D "), 10, true);
    lstCode = new QComboBox(this);
    lstCode->setObjectName(QStringLiteral("lstCode"));
    txtAccount[1] =
        makeInput(this, QStringLiteral("txtAccount_1"), QStringLiteral("/> "), 60, false);
    txtAccount[3] =
        makeInput(this, QStringLiteral("txtAccount_3"), QStringLiteral("/S /DP2 "), 9, true);
    txtAccount[2] =
        makeInput(this, QStringLiteral("txtAccount_2"), QStringLiteral("/S /DP2 "), 9, true);
    const QList<std::tuple<QString, QString, QString, QWidget*>> rows{
        {QStringLiteral("lblDate"), QStringLiteral(" Date "), QStringLiteral("/TL0018 /FT "),
         txtAccount[0]},
        {QStringLiteral("lblCode"), QStringLiteral(" Code "), QStringLiteral("/TL0019 /FT "),
         lstCode},
        {QStringLiteral("lblDescription"), QStringLiteral("Description "),
         QStringLiteral("/TL0020 /FT "), txtAccount[1]},
        {QStringLiteral("lblDebet"), QStringLiteral(" Debet "), QStringLiteral("/TL0021 /FT "),
         txtAccount[3]},
        {QStringLiteral("lblCredit"), QStringLiteral(" Credit "), QStringLiteral("/TL0022 /FT "),
         txtAccount[2]},
    };
    int row = 0;
    for (const auto& [name, text, tag, input] : rows) {
        fields->addWidget(makeLabel(this, name, text, tag), row, 0);
        fields->addWidget(input, row++, 1);
    }
    layout->addLayout(fields);
    auto* buttons = new QHBoxLayout;
    cmdCancel = makeButton(this, QStringLiteral("cmdCancel"), QStringLiteral("Cancel [ESC]"),
                           QStringLiteral("/TL0023 /FT "));
    cmdAdd = makeButton(this, QStringLiteral("cmdAdd"), QStringLiteral("Add Account Entry [F10]"),
                        QStringLiteral("/TL0024 /FT "));
    buttons->addWidget(cmdCancel);
    buttons->addStretch();
    buttons->addWidget(cmdAdd);
    layout->addLayout(buttons);
    setTabOrder(txtAccount[0], lstCode);
    setTabOrder(lstCode, txtAccount[1]);
    setTabOrder(txtAccount[1], txtAccount[3]);
    setTabOrder(txtAccount[3], txtAccount[2]);
    connect(cmdCancel, &QPushButton::clicked, this, &frmAddRekening::reject);
    connect(cmdAdd, &QPushButton::clicked, this, &frmAddRekening::save);
}

void frmAddRekening::showEntry() {
    for (const BookingCode& code : store_.bookingCodes())
        lstCode->addItem(code.label, code.code);
    entryId_ = ScreenExchange.PassValue1.toInt();
    const std::optional<AccountEntry> entry = entryId_ == 0 ? std::nullopt : store_.entry(entryId_);
    if (!entry) {
        entryId_ = 0;
        txtAccount[0]->clear();
        txtAccount[1]->setText(QStringLiteral(" "));
        txtAccount[2]->setText(twoDecimals(0));
        txtAccount[3]->setText(twoDecimals(0));
        lstCode->setCurrentIndex(lstCode->count() > 0 ? 0 : -1);
    } else {
        txtAccount[0]->setText(shortDate(entry->datum));
        txtAccount[1]->setText(entry->omschrijving);
        txtAccount[2]->setText(twoDecimals(entry->credit));
        txtAccount[3]->setText(twoDecimals(entry->debet));
        lstCode->setCurrentIndex(lstCode->findData(entry->code));
    }
    txtAccount[0]->setFocus();
}

bool frmAddRekening::keyPressed(int key) {
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        SendKeyStroke(QLatin1Char('\t'));
        return true;
    case Qt::Key_Escape:
        // "Cancel [ESC]" is shown, so Escape cancels as everywhere else.
        return pressIfEnabled(cmdCancel);
    default:
        return false;
    }
}

void frmAddRekening::save() {
    const QDate date = dateFromText(txtAccount[0]->text());
    if (!date.isValid()) {
        ShowMessage(ResText(QStringLiteral("A valid date is required !"), 2020), MsgExclamation,
                    kMessageTitle);
        txtAccount[0]->setFocus();
        return;
    }
    AccountEntry entry;
    entry.id = entryId_;
    entry.clientId = CurrentClient.id;
    entry.datum = date;
    entry.omschrijving = txtAccount[1]->text().trimmed();
    entry.credit = NumberFromText(txtAccount[2]->text());
    entry.debet = NumberFromText(txtAccount[3]->text());
    entry.code = lstCode->currentData().toString();
    try {
        store_.save(entry);
    } catch (const DbError& error) {
        ShowMessage(error.message(), MsgExclamation, kMessageTitle);
        return;
    }
    ScreenExchange.DialogResult = 0;
    accept();
}

void frmAddRekening::reject() {
    ScreenExchange.DialogResult = -1;
    QDialog::reject();
}

} // namespace kdt
