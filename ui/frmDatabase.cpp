#include "ui/frmDatabase.h"

#include "core/Database.h"
#include "core/ProgramState.h"
#include "core/Settings.h"
#include "ui/MessageTitles.h"
#include "ui/ScreenAction.h"
#include "ui/ScreenKeys.h"
#include "ui/ShowMessage.h"

#include <QDir>
#include <QFormLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QUrl>
#include <QVBoxLayout>

namespace kdt {

namespace {
const QString kSection = QStringLiteral("Database");
const QString kKey = QStringLiteral("Database");
const QString kScheme = QStringLiteral("postgresql");

bool isServerSetting(const QString& setting) {
    return setting.startsWith(kScheme + QLatin1String("://"), Qt::CaseInsensitive);
}
} // namespace

frmDatabase::frmDatabase(const QString& localPath, QWidget* parent)
    : QDialog(parent), localPath_(localPath) {
    build();
    load();
}

void frmDatabase::build() {
    setWindowTitle(tr("Database"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    auto* main = new QVBoxLayout(this);
    auto* question = new QLabel(tr("Where does this workstation keep its data?"), this);
    question->setWordWrap(true);
    main->addWidget(question);
    optLocal = new QRadioButton(
        tr("On this computer, in %1").arg(QDir::toNativeSeparators(localPath_)), this);
    optServer = new QRadioButton(tr("On the centre's PostgreSQL server"), this);
    main->addWidget(optLocal);
    main->addWidget(optServer);

    auto* server = new QFormLayout;
    txtHost = new QLineEdit(this);
    txtPort = new QLineEdit(this);
    // The validator lets an unfinished text, such as an empty one, stand in the field, so
    // serverFieldsRefused() tests the range again.
    txtPort->setValidator(new QIntValidator(1, 65535, txtPort));
    txtDatabase = new QLineEdit(this);
    txtUser = new QLineEdit(this);
    server->addRow(tr("Server"), txtHost);
    server->addRow(tr("Port"), txtPort);
    server->addRow(tr("Database"), txtDatabase);
    server->addRow(tr("User"), txtUser);
    main->addLayout(server);
    auto* password = new QLabel(
        tr("The password is not kept in the settings: libpq reads it from %1, one line "
           "server:port:database:user:password.")
            .arg(QDir::toNativeSeparators(QDir::home().filePath(QStringLiteral(".pgpass")))),
        this);
    password->setWordWrap(true);
    main->addWidget(password);
    auto* later = new QLabel(tr("A change takes effect at the next start of the program."), this);
    later->setWordWrap(true);
    main->addWidget(later);

    auto* buttons = new QHBoxLayout;
    cmdCancel = new QPushButton(tr("Cancel [ESC]"), this);
    cmdOK = new QPushButton(tr("OK [Enter]"), this);
    // Without auto-default buttons QDialog has none to press by itself on Enter; the handler set
    // on the keys below turns Enter into Update().
    cmdCancel->setAutoDefault(false);
    cmdOK->setAutoDefault(false);
    buttons->addStretch();
    buttons->addWidget(cmdCancel);
    buttons->addWidget(cmdOK);
    main->addLayout(buttons);

    // One signal is enough: the two radio buttons exclude each other, so choosing optLocal
    // unchecks optServer and fires this as well.
    connect(optServer, &QRadioButton::toggled, this, &frmDatabase::showServerFields);
    ConnectAction(cmdCancel, this, [this] { reject(); });
    ConnectAction(cmdOK, this, [this] { Update(); });
    auto* keys = new ScreenKeys(this);
    keys->bind(Qt::Key_Escape, cmdCancel, ScreenKeys::OnPress);
    keys->bind(Qt::Key_F10, cmdOK, ScreenKeys::OnPress);
    keys->setOtherKeys([this](QKeyEvent* event, QWidget*) {
        if (!ScreenKeys::isEnter(event))
            return false;
        Update();
        return true;
    });
}

void frmDatabase::load() {
    stored_ = Settings::value(kSection, kKey);
    const QUrl url(stored_);
    const bool onServer = isServerSetting(stored_);
    txtHost->setText(onServer ? url.host() : QString());
    // A URL without a port shows 5432, PostgreSQL's usual one, which is also proposed when no
    // server is stored.
    txtPort->setText(QString::number(onServer ? url.port(5432) : 5432));
    // The path of the URL begins with a slash: "/kdt" gives the database "kdt".
    txtDatabase->setText(onServer ? url.path().mid(1) : QStringLiteral("kdt"));
    txtUser->setText(onServer ? url.userName() : qEnvironmentVariable("USER"));
    (onServer ? optServer : optLocal)->setChecked(true);
    // Needed besides the signal: when the local choice is set, optServer was never checked, so
    // toggled does not fire and the server fields would stay enabled.
    showServerFields();
    (onServer ? optServer : optLocal)->setFocus();
}

void frmDatabase::showServerFields() {
    for (QLineEdit* field : {txtHost, txtPort, txtDatabase, txtUser})
        field->setEnabled(optServer->isChecked());
}

QString frmDatabase::chosenSetting() const {
    if (!optServer->isChecked())
        return localPath_;
    QUrl url;
    url.setScheme(kScheme);
    url.setUserName(txtUser->text().trimmed());
    url.setHost(txtHost->text().trimmed());
    url.setPort(txtPort->text().trimmed().toInt());
    url.setPath(QLatin1Char('/') + txtDatabase->text().trimmed());
    return url.toString();
}

void frmDatabase::reject() {
    ScreenExchange.DialogResult = -1;
    QDialog::reject();
}

// Each empty or impossible field is refused by its name, with the keyboard put in it.
bool frmDatabase::serverFieldsRefused() {
    // The order of this list is the order of checking, and only the first bad field is reported.
    const QList<QPair<QLineEdit*, QString>> required{
        {txtHost, tr("The server must be entered.")},
        {txtPort, tr("The port must be a number from 1 to 65535.")},
        {txtDatabase, tr("The database must be entered.")},
        {txtUser, tr("The user must be entered.")},
    };
    for (const auto& [field, refusal] : required) {
        const QString text = field->text().trimmed();
        // White space and the characters that separate the parts of a URL are refused, as they
        // could move text from one part to another: "db1:5433" is no server name here. A port that
        // is not a number reads as 0 and fails the range.
        const bool bad = text.isEmpty() ||
                         text.contains(QRegularExpression(QStringLiteral("[\\s@:/?#]"))) ||
                         (field == txtPort && (text.toInt() < 1 || text.toInt() > 65535));
        if (bad) {
            ShowMessage(refusal, MsgExclamation, Titles::kDesk);
            field->setFocus();
            field->selectAll();
            return true;
        }
    }
    return false;
}

// The server is tried with the settings as typed; what it answers is shown when it refuses.
bool frmDatabase::serverAnswers() {
    Database probe;
    QString error;
    if (probe.open(chosenSetting(), &error)) {
        probe.close();
        return true;
    }
    ShowMessage(tr("The database %1 cannot be opened.\r%2\r\rNothing was changed.")
                    .arg(chosenSetting(), error),
                MsgExclamation, Titles::kDesk);
    txtHost->setFocus();
    return false;
}

void frmDatabase::Update() {
    // The fields are checked before the server is tried, so no connection is attempted with an
    // incomplete URL. Either refusal leaves the dialog open; the local choice skips both.
    if (optServer->isChecked() && (serverFieldsRefused() || !serverAnswers()))
        return;
    const QString chosen = chosenSetting();
    // The local file is the default: it is written only to replace a server named before.
    if (chosen != stored_ && (optServer->isChecked() || isServerSetting(stored_)))
        Settings::setValue(kSection, kKey, chosen);
    ScreenExchange.DialogResult = 0;
    accept();
}

// The result of the dialog is not looked at: after Cancel, or after OK on the local choice with
// nothing stored, the setting is still empty and that is what the caller gets.
QString ChooseFirstDatabase(const QString& localPath, QWidget* parent) {
    frmDatabase dialog(localPath, parent);
    dialog.exec();
    return Settings::value(kSection, kKey);
}

} // namespace kdt
