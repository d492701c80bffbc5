#pragma once

#include <QWidget>
#include <memory>

class QApplication;
class QLabel;
class QPushButton;

namespace Ui {
class FrmUpload;
}

namespace kdt {

class BasketFile;
class SerialPort;

// The window of Loftsync: sends the basketed pigeons of a release to the race clock.
class FrmUpload : public QWidget {
    Q_OBJECT
public:
    explicit FrmUpload(QWidget* parent = nullptr);
    ~FrmUpload() override;

    // The upload of the basket file to the clock; returns when it has ended.
    void UploadBasket();
    bool isUploading() const { return uploading_; }
    // Waiting for the clock's answer to a message.
    bool isWaiting() const { return waiting_; }

    bool UploadCancelled = false;

    QLabel* Label1 = nullptr;
    // The basket file, the number of pigeons it sends and the port, shown before Upload.
    QLabel* lblBasket = nullptr;
    QPushButton* Command1 = nullptr; // Upload
    QPushButton* Command2 = nullptr; // Cancel
    QPushButton* Command3 = nullptr; // Exit
    SerialPort* MSComm1 = nullptr;

protected:
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    enum class Answer { Accepted, Refused, Cancelled, Lost };
    void placeBasketLine();
    void showBasket();
    bool openPort();
    // Sends a message and waits for the clock's answer; the last record's answer is not looked
    // at beyond its first byte.
    Answer exchange(const QByteArray& message, bool lastRecord = false);
    void stopWithMessage(const QString& text);
    void closePort();

    std::unique_ptr<Ui::FrmUpload> ui_;
    bool uploading_ = false;
    bool waiting_ = false;
    QByteArray lastAnswer_;
};

// Loftsync's start: shows the window and runs until "Exit".
int runLoftsync(QApplication& app);

} // namespace kdt
