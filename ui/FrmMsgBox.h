#pragma once

#include "ui/ShowMessage.h"

#include <QDialog>
#include <QPointer>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kdt {

// The program's own message box: a fixed modal dialog with Dutch buttons that sizes itself to
// its message. Filled and shown by ShowMessage.
class FrmMsgBox : public QDialog {
    Q_OBJECT
public:
    explicit FrmMsgBox(QWidget* parent = nullptr);

    qint32 Knop = 0;        // style code, of MessageStyle bits: buttons and icon
    qint32 Pressed = 0;     // after the box closes, the MessageButton pressed (MsgNone: none)
    QPointer<QWidget> Jump; // when set, "Zie..." opens it; cleared when it is destroyed

    QLabel* label = nullptr;
    QLabel* imgInformation = nullptr;
    QLabel* imgCritical = nullptr;
    QLabel* imgExclamation = nullptr;
    QLabel* imgQuestion = nullptr;
    QFrame* Lijn = nullptr;
    QPushButton* cmdGaNaar = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdJa = nullptr;
    QPushButton* cmdNee = nullptr;
    QPushButton* cmdAnnuleer = nullptr;

    // Lays the message out in lines that fit the label, widening and heightening the box as
    // needed (see fitText). Returns the lines shown.
    static QStringList fitLines(const QString& message, const QFont& font, int labelWidth);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override {}
    void closeEvent(QCloseEvent* event) override;

private:
    int twips(int value) const;
    void prepare();
    void fitText();
    void showButtons();
    void showIcon();
    void centreOnScreen();
    bool handleKey(int key);
    void press(MessageButton answer);
    void openJump();

    QLineEdit* keyCatcher_ = nullptr;
    bool prepared_ = false;
};

} // namespace kdt
