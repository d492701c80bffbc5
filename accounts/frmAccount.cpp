#include "accounts/frmAccount.h"

#include "accounts/AmountText.h"
#include "accounts/ScreenKeys.h"
#include "accounts/ScreenParts.h"
#include "accounts/frmAddRekening.h"
#include "accounts/frmFilterAccount.h"
#include "accounts/frmPayement.h"
#include "core/ProgramState.h"
#include "ui/ClientChooser.h"
#include "ui/FieldRules.h"
#include "ui/ShowMessage.h"
#include "ui/TextResources.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <cmath>

namespace kdt {

namespace {
const QString kSecondQuestionTitle = QStringLiteral("KDT Subscritpions");

QLabel* coloured(QLabel* label, const QColor& colour, bool bold = false) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    return label;
}

// A sum as the information panel shows it: rounded to a whole number, no decimals; the number
// it stands for goes to `shown`.
QString totalText(const QVariant& sum, double* shown) {
    if (sum.isNull()) {
        *shown = 0;
        return QStringLiteral(" ") + twoDecimals(0);
    }
    *shown = std::round(sum.toDouble());
    return QString::number(*shown, 'f', 0);
}
} // namespace

frmAccount::frmAccount(QWidget* parent) : frmAccount(Database::current(), parent) {}

frmAccount::frmAccount(Database& database, QWidget* parent)
    : QWidget(parent), db_(database), store_(database) {
    setObjectName(QStringLiteral("frmAccount"));
    setWindowTitle(QStringLiteral("CLIENT ACCOUNT INFORMATION"));
    model_ = new LedgerModel(this);
    buildControls();
    ApplyCaptions(this);
    InstallFieldRules(this);
    new ScreenKeys(
        this, [this](QKeyEvent* event, QWidget* receiver) { return keyPressed(event, receiver); });
    rebuild();
    grdAccount->setFocus();
}

void frmAccount::buildControls() {
    auto* layout = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    auto* title =
        makeLabel(this, QStringLiteral("lblTitle"), QStringLiteral("CLIENT ACCOUNT INFORMATION"),
                  QStringLiteral("/TL0005 /FT "));
    QFont titleFont = title->font();
    titleFont.setBold(true);
    titleFont.setPointSize(titleFont.pointSize() + 4);
    title->setFont(titleFont);
    left->addWidget(title);

    grdAccount = new QTableView(this);
    grdAccount->setObjectName(QStringLiteral("grdAccount"));
    grdAccount->setModel(model_);
    grdAccount->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdAccount->setSelectionMode(QAbstractItemView::SingleSelection);
    grdAccount->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdAccount->setTabKeyNavigation(false);
    grdAccount->verticalHeader()->hide();
    grdAccount->horizontalHeader()->setStretchLastSection(false);
    left->addWidget(grdAccount, 1);

    auto* panel = new QGridLayout;
    const QColor red(192, 0, 0);
    const QColor blue(0, 0, 192);
    panel->addWidget(makeLabel(this, QStringLiteral("lblDebetCaption"),
                               QStringLiteral(" Total Debet :"), QStringLiteral("/TL0006 /FT ")),
                     0, 0);
    lblTotalDebet = coloured(makeLabel(this, QStringLiteral("lblTotalDebet"), QString()), red);
    panel->addWidget(makeLabel(this, QStringLiteral("lblCreditCaption"),
                               QStringLiteral("Total Credit :"), QStringLiteral("/TL0007 /FT ")),
                     1, 0);
    lblTotalCredit = coloured(makeLabel(this, QStringLiteral("lblTotalCredit"), QString()), blue);
    panel->addWidget(makeLabel(this, QStringLiteral("lblBalanceCaption"),
                               QStringLiteral("Account Total :"), QStringLiteral("/TL0008 /FT ")),
                     2, 0);
    lblAccountTotal = coloured(makeLabel(this, QStringLiteral("lblAccountTotal"), QString()), blue);
    const QList<QLabel*> amounts{lblTotalDebet, lblTotalCredit, lblAccountTotal};
    for (int row = 0; row < amounts.size(); ++row) {
        amounts[row]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        panel->addWidget(amounts[row], row, 1);
        panel->addWidget(
            makeLabel(this, QStringLiteral("lblEuro_%1").arg(row), QStringLiteral("€")), row, 2);
    }
    panel->addWidget(makeLabel(this, QStringLiteral("lblClientCaption"),
                               QStringLiteral(" Client :"), QStringLiteral("/TL0009 /FT ")),
                     0, 3);
    lblNaam = coloured(makeLabel(this, QStringLiteral("lblNaam"), QString()), blue, true);
    lblVoornaam = coloured(makeLabel(this, QStringLiteral("lblVoornaam"), QString()), blue, true);
    panel->addWidget(lblNaam, 0, 4);
    panel->addWidget(lblVoornaam, 1, 4);
    panel->setColumnStretch(5, 1);
    left->addLayout(panel);
    layout->addLayout(left, 1);

    auto* buttons = new QVBoxLayout;
    cmdNew = makeButton(this, QStringLiteral("cmdNew"), QStringLiteral("New [F2]"),
                        QStringLiteral("/TL0010 /FT "));
    cmdEdit = makeButton(this, QStringLiteral("cmdEdit"), QStringLiteral("Edit [F3]"),
                         QStringLiteral("/TL0011 /FT "));
    cmdDelete = makeButton(this, QStringLiteral("cmdDelete"), QStringLiteral("Delete [F4]"),
                           QStringLiteral("/TL0012 /FT "));
    cmdFilter = makeButton(this, QStringLiteral("cmdFilter"), QStringLiteral("Filter [F6]"),
                           QStringLiteral("/TL0013 /FT "));
    cmdPayment = makeButton(this, QStringLiteral("cmdPayment"), QStringLiteral("Payment [F7]"),
                            QStringLiteral("/TL0014 /FT "));
    cmdClear = makeButton(this, QStringLiteral("cmdClear"), QStringLiteral("Clear Account [F8]"),
                          QStringLiteral("/TL0015 /FT "));
    cmdClose = makeButton(this, QStringLiteral("cmdClose"), QStringLiteral("Close [F12]"),
                          QStringLiteral("/TL0016 /FT "));
    for (QPushButton* button : {cmdNew, cmdEdit, cmdDelete, cmdFilter, cmdPayment, cmdClear})
        buttons->addWidget(button);
    buttons->addStretch();
    buttons->addWidget(cmdClose);
    layout->addLayout(buttons);

    connect(cmdNew, &QPushButton::clicked, this, &frmAccount::newEntry);
    connect(cmdEdit, &QPushButton::clicked, this, &frmAccount::editEntry);
    connect(cmdDelete, &QPushButton::clicked, this, &frmAccount::deleteEntry);
    connect(cmdFilter, &QPushButton::clicked, this, &frmAccount::filterAccounts);
    connect(cmdPayment, &QPushButton::clicked, this, &frmAccount::addPayment);
    connect(cmdClear, &QPushButton::clicked, this, &frmAccount::clearAccount);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
}

void frmAccount::rebuild() {
    try {
        model_->refresh(db_, CurrentClient.id);
        showTotals();
    } catch (const DbError& error) {
        reportFailure(error);
    }
    if (model_->rowCount() > 0)
        grdAccount->setCurrentIndex(model_->index(0, LedgerModel::Datum));
    for (int column = LedgerModel::kShownColumns; column < model_->columnCount(); ++column)
        grdAccount->setColumnHidden(column, true);
    updateEnabling();
}

void frmAccount::showTotals() {
    const AccountTotals totals = store_.totals(CurrentClient.id);
    double debet = 0;
    double credit = 0;
    if (totals.hasEntries) {
        lblTotalDebet->setText(totalText(totals.debet, &debet));
        lblTotalCredit->setText(totalText(totals.credit, &credit));
    } else {
        lblTotalDebet->setText(QStringLiteral("0"));
        lblTotalCredit->setText(QStringLiteral("0"));
    }
    lblNaam->setText(totals.naam);
    lblVoornaam->setText(totals.voornaam);
    // The balance is taken from the totals as shown, so it always agrees with them.
    lblAccountTotal->setText(groupedTwoDecimals(credit - debet));
}

void frmAccount::updateEnabling() {
    const bool hasEntries = model_->rowCount() > 0;
    cmdEdit->setEnabled(hasEntries);
    cmdDelete->setEnabled(hasEntries);
    cmdPayment->setEnabled(hasEntries);
}

bool frmAccount::keyPressed(QKeyEvent* event, QWidget* receiver) {
    switch (event->key()) {
    case Qt::Key_F2:
        return pressIfEnabled(cmdNew);
    case Qt::Key_F3:
        return pressIfEnabled(cmdEdit);
    case Qt::Key_F4:
        return pressIfEnabled(cmdDelete);
    case Qt::Key_F6:
        return pressIfEnabled(cmdFilter);
    case Qt::Key_F7:
        return pressIfEnabled(cmdPayment);
    case Qt::Key_F8:
        return pressIfEnabled(cmdClear);
    case Qt::Key_F12:
        return pressIfEnabled(cmdClose);
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (receiver != grdAccount && !grdAccount->isAncestorOf(receiver))
            return false;
        chooseClient();
        return true;
    default:
        return false;
    }
}

int frmAccount::currentRow() const {
    const QModelIndex index = grdAccount->currentIndex();
    if (index.isValid())
        return index.row();
    return model_->rowCount() > 0 ? 0 : -1;
}

void frmAccount::afterAction() {
    updateEnabling();
    grdAccount->setFocus();
}

void frmAccount::reportFailure(const DbError& error) {
    ShowMessage(error.message(), MsgExclamation, kMessageTitle);
}

void frmAccount::openEntryDialog(qint32 entryId) {
    ScreenExchange.PassValue1 = entryId;
    ScreenExchange.DialogResult = -1;
    {
        frmAddRekening dialog(db_, this);
        dialog.exec();
    }
    if (ScreenExchange.DialogResult == 0)
        rebuild();
    afterAction();
}

void frmAccount::newEntry() {
    openEntryDialog(0);
}

void frmAccount::editEntry() {
    const int row = currentRow();
    if (row < 0)
        return;
    openEntryDialog(model_->value(row, LedgerModel::IDrekening).toInt());
}

void frmAccount::deleteEntry() {
    const int row = currentRow();
    if (row < 0)
        return;
    const qint32 id = model_->value(row, LedgerModel::IDrekening).toInt();
    const QString code = model_->value(row, LedgerModel::Code).toString();
    if (ShowMessage(ResText(QStringLiteral("Delete currently selected account entry ?"), 2037),
                    MsgYesNo | MsgQuestion, kMessageTitle) != MsgYes) {
        afterAction();
        return;
    }
    bool alsoSubscription = false;
    if (code == QLatin1String("C001"))
        alsoSubscription =
            ShowMessage(
                ResText(QStringLiteral("Do you want also to delete the subscription ?"), 2038),
                MsgYesNo | MsgQuestion, kSecondQuestionTitle) == MsgYes;
    try {
        store_.deleteEntry(id, alsoSubscription);
    } catch (const DbError& error) {
        reportFailure(error);
    }
    rebuild();
    afterAction();
}

void frmAccount::filterAccounts() {
    ScreenExchange.DialogResult = -1;
    {
        frmFilterAccount dialog(this);
        dialog.exec();
    }
    if (ScreenExchange.DialogResult == 0) {
        // The choice is kept; both choices list the same entries.
        filter_ = ScreenExchange.PassValue2.toInt();
        rebuild();
    }
    afterAction();
}

void frmAccount::addPayment() {
    const int row = currentRow();
    if (row < 0)
        return;
    const qint32 id = model_->value(row, LedgerModel::IDrekening).toInt();
    const float open = model_->value(row, LedgerModel::Debet).toFloat() -
                       model_->value(row, LedgerModel::Credit).toFloat();
    ScreenExchange.PassValue1 = open;
    ScreenExchange.DialogResult = -1;
    {
        frmPayement dialog(this);
        dialog.exec();
    }
    if (ScreenExchange.DialogResult == 0) {
        try {
            store_.addPayment(id, ScreenExchange.PassValue2.toFloat());
        } catch (const DbError& error) {
            reportFailure(error);
        }
        rebuild();
    }
    afterAction();
}

void frmAccount::clearAccount() {
    const bool confirmed =
        ShowMessage(
            ResText(QStringLiteral("Do you really want to clear all selected account data ?"),
                    2035),
            MsgYesNo | MsgQuestion, kMessageTitle) == MsgYes &&
        ShowMessage(ResText(QStringLiteral("Are you sure ?"), 2036), MsgYesNo | MsgQuestion,
                    kMessageTitle) == MsgYes;
    if (confirmed) {
        try {
            store_.clearAccount(CurrentClient.id);
        } catch (const DbError& error) {
            reportFailure(error);
        }
        rebuild();
    }
    afterAction();
}

void frmAccount::chooseClient() {
    if (ChooseClient(this) == 0)
        rebuild();
    afterAction();
}

} // namespace kdt
