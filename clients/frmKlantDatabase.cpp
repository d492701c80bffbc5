#include "clients/frmKlantDatabase.h"

#include "core/ProgramState.h"
#include "ui/FieldRules.h"
#include "ui/TextResources.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kdt {

namespace {
QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption,
                        const QString& tag) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setProperty("tag", tag);
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoDefault(false);
    button->setMinimumHeight(32);
    return button;
}
} // namespace

frmKlantDatabase::frmKlantDatabase(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmKlantDatabase"));
    setModal(true);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QStringLiteral(" CHOOSE DATABASE "));

    lblTitel = new QLabel(QStringLiteral(" CHOOSE DATABASE "), this);
    lblTitel->setObjectName(QStringLiteral("lblTitel"));
    lblTitel->setProperty("tag", QStringLiteral("/TL0113 /FT "));
    QFont bold = lblTitel->font();
    bold.setBold(true);
    lblTitel->setFont(bold);
    cmdClients = makeButton(this, "cmdClients", QStringLiteral("Clients [F1]"),
                            QStringLiteral("/TL0114 /FT "));
    cmdContacts = makeButton(this, "cmdContacts", QStringLiteral("Contacts [F2]"),
                             QStringLiteral("/TL0115 /FT "));
    cmdCancel = makeButton(this, "cmdCancel", QStringLiteral("Cancel [ESC]"), QString());

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdClients);
    buttons->addWidget(cmdContacts);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblTitel);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(cmdClients, &QPushButton::clicked, this, [this] { choose(0); });
    connect(cmdContacts, &QPushButton::clicked, this, [this] { choose(1); });
    connect(cmdCancel, &QPushButton::clicked, this, &frmKlantDatabase::reject);

    ApplyCaptions(this);
    InstallFieldRules(this);
    ScreenExchange.DialogResult = -1;
}

void frmKlantDatabase::keyPressEvent(QKeyEvent* event) {
    const bool plain = !(event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
    if (plain && event->key() == Qt::Key_F1)
        cmdClients->click();
    else if (plain && event->key() == Qt::Key_F2)
        cmdContacts->click();
    else
        QDialog::keyPressEvent(event); // Esc rejects
}

void frmKlantDatabase::choose(int database) {
    ScreenExchange.PassValue2 = database;
    ScreenExchange.DialogResult = 0;
    accept();
}

void frmKlantDatabase::reject() {
    ScreenExchange.DialogResult = -1;
    QDialog::reject();
}

} // namespace kdt
