#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kdt {

// Where the workstation keeps its data: the database file on this computer, or the centre's
// PostgreSQL server (host, port, database and user). A server is tried before it is kept; its
// password is never asked nor stored here: libpq takes it from ~/.pgpass. Enter takes the choice
// shown; the setting "Database"/"Database" is written only when the choice differs from it.
// Ends with DialogResult 0 after OK, -1 after Cancel.
class frmDatabase : public QDialog {
    Q_OBJECT
public:
    // `localPath`: the database file this computer uses when no server is named.
    explicit frmDatabase(const QString& localPath, QWidget* parent = nullptr);

    void reject() override;
    void Update();

    // What the choice stands for: the local path or the postgresql:// URL.
    QString chosenSetting() const;

    QRadioButton* optLocal = nullptr;
    QRadioButton* optServer = nullptr;
    QLineEdit* txtHost = nullptr;
    QLineEdit* txtPort = nullptr;
    QLineEdit* txtDatabase = nullptr;
    QLineEdit* txtUser = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdOK = nullptr;

private:
    void build();
    void load();
    void showServerFields();
    bool serverFieldsRefused();
    bool serverAnswers();

    QString localPath_;
    QString stored_;
};

// The database question of a workstation's first start: the proposed choice is this computer.
// Returns the "Database" setting in force afterwards (empty when none is written).
QString ChooseFirstDatabase(const QString& localPath, QWidget* parent = nullptr);

} // namespace kdt
