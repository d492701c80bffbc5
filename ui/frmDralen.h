#pragma once

#include <QDialog>
#include <QString>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace Ui {
class frmDralen;
}

namespace kdt {

// The port settings dialog of the antenna and the clock: the port, the line settings, time-out
// and retry, and which device each COM entry stands for. Ends with DialogResult 0 after Update,
// -1 after Cancel.
class frmDralen : public QDialog {
    Q_OBJECT
public:
    explicit frmDralen(QWidget* parent = nullptr);
    ~frmDralen() override;

    void reject() override;

    QComboBox* lstPoort = nullptr;
    QLineEdit* txtDralen[3] = {};
    QLabel* lblDralen[5] = {};
    // The device of the COM entry chosen in lstPoort: a serial device of the system or a typed
    // path.
    QComboBox* cboDevice = nullptr;
    // The workstation's language ("Systeem"/"Taal"), in force from the next start.
    QComboBox* lstTaal = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdUpdate = nullptr;
    // Where the workstation keeps its data (frmDatabase), in force from the next start.
    QPushButton* cmdDatabase = nullptr;

    void Update();

    static QString lineSettingsRefusal(const QString& text);

private:
    void build();
    void load();
    void showDevice(int index);
    void loadLanguages();
    void bindKeys();
    void refuse(const QString& message, QLineEdit* field);

    std::unique_ptr<Ui::frmDralen> ui_;
    QString devices_[8];
    int storedLanguage_ = 0;
};

// Opens the port settings dialog modally (the menu's F11); returns DialogResult.
int openPortSettings(QWidget* parent);

// The serial devices the system has, for the device list (USB adapters by id included).
QStringList systemSerialDevices();

} // namespace kdt
