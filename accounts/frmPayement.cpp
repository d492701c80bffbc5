#include "accounts/frmPayement.h"

#include "accounts/AmountText.h"
#include "accounts/ScreenKeys.h"
#include "accounts/ScreenParts.h"
#include "core/ProgramState.h"
#include "ui/FieldRules.h"
#include "ui/ShowMessage.h"
#include "ui/TextResources.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace kdt {

frmPayement::frmPayement(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmPayement"));
    setModal(true);
    setWindowTitle(QStringLiteral(" ADD PAYMENT"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(makeLabel(this, QStringLiteral("lblTitle"), QStringLiteral(" ADD PAYMENT"),
                                QStringLiteral("/TL0170 /FT ")));
    layout->addWidget(
        makeLabel(this, QStringLiteral("lblHint"),
                  QStringLiteral("Enter the amount to add to the account. Press [ESC] "
                                 "to cancel"),
                  QStringLiteral("/TL0171 /FT ")));
    auto* row = new QHBoxLayout;
    row->addWidget(makeLabel(this, QStringLiteral("lblAmount"), QStringLiteral(" Amount "),
                             QStringLiteral("/TL0172 /FT ")));
    txtAmount = makeInput(this, QStringLiteral("txtAmount"), QStringLiteral("/S /DP2 "), 9, true);
    row->addWidget(txtAmount);
    layout->addLayout(row);
    ApplyCaptions(this);
    InstallFieldRules(this);
    new ScreenKeys(this, [this](QKeyEvent* event, QWidget*) { return keyPressed(event->key()); });
    offered_ = ScreenExchange.PassValue1.toFloat();
    txtAmount->setText(twoDecimals(offered_));
    txtAmount->setFocus();
}

bool frmPayement::keyPressed(int key) {
    if (key == Qt::Key_Escape) {
        reject();
        return true;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        confirm();
        return true;
    }
    return false;
}

void frmPayement::confirm() {
    const QString tag = txtAmount->property("tag").toString();
    txtAmount->setText(ZeroIfEmpty(txtAmount->text(), tag));
    const float amount = NumberFromText(txtAmount->text());
    ScreenExchange.PassValue2 = amount;
    if (amount > offered_) {
        const QString question =
            ResText(QStringLiteral("The amount entered is will increase the credit amount over "
                                   "then the debet amount !"),
                    2039) +
            QStringLiteral("\r\r") + ResText(QStringLiteral("Proceed with the amount ?"), 2040);
        if (ShowMessage(question, MsgYesNo | MsgQuestion, kMessageTitle) != MsgYes) {
            txtAmount->setFocus();
            txtAmount->selectAll();
            return;
        }
    }
    ScreenExchange.DialogResult = 0;
    accept();
}

void frmPayement::reject() {
    ScreenExchange.DialogResult = -1;
    QDialog::reject();
}

} // namespace kdt
