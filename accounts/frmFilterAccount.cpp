#include "accounts/frmFilterAccount.h"

#include "accounts/ScreenKeys.h"
#include "accounts/ScreenParts.h"
#include "core/ProgramState.h"
#include "ui/TextResources.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace kdt {

frmFilterAccount::frmFilterAccount(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmFilterAccount"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    cmdAll = makeButton(this, QStringLiteral("cmdAll"), QStringLiteral("All Accounts [F1]"),
                        QStringLiteral("/TL0075 /FT "));
    cmdOpen = makeButton(this, QStringLiteral("cmdOpen"), QStringLiteral("Open Account [F2]"),
                         QStringLiteral("/TL0076 /FT "));
    cmdCancel = makeButton(this, QStringLiteral("cmdCancel"), QStringLiteral("Cancel [ESC]"));
    layout->addWidget(cmdAll);
    layout->addWidget(cmdOpen);
    layout->addWidget(cmdCancel);
    connect(cmdAll, &QPushButton::clicked, this, [this] { choose(0); });
    connect(cmdOpen, &QPushButton::clicked, this, [this] { choose(1); });
    connect(cmdCancel, &QPushButton::clicked, this, &frmFilterAccount::reject);
    ApplyCaptions(this);
    new ScreenKeys(this, [this](QKeyEvent* event, QWidget*) {
        switch (event->key()) {
        case Qt::Key_F1:
            return pressIfEnabled(cmdAll);
        case Qt::Key_F2:
            return pressIfEnabled(cmdOpen);
        case Qt::Key_Escape:
            return pressIfEnabled(cmdCancel);
        default:
            return false;
        }
    });
    setFocus();
}

void frmFilterAccount::choose(int choice) {
    ScreenExchange.PassValue2 = choice;
    ScreenExchange.DialogResult = 0;
    accept();
}

void frmFilterAccount::reject() {
    ScreenExchange.DialogResult = -1;
    QDialog::reject();
}

} // namespace kdt
