#pragma once

#include <QDialog>
#include <memory>

class QLabel;
class QLineEdit;

namespace Ui {
class frmKopie;
}

namespace kdt {

// The number-of-copies dialog. Shows the explanation in PassValue1 and proposes CopyCount. Enter
// takes the number (an empty box or 0 gives 1, so 1 to 99): CopyCount := the number and
// DialogResult := 0. Escape: DialogResult := -1, CopyCount unchanged.
class frmKopie : public QDialog {
    Q_OBJECT
public:
    explicit frmKopie(QWidget* parent = nullptr);
    ~frmKopie() override;

    QLabel* lblComment = nullptr;
    QLineEdit* txtKopie = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void reject() override;

private:
    void completeCount();
    void take();

    std::unique_ptr<Ui::frmKopie> ui_;
};

// Asks for a number of copies with the copies dialog: sets PassValue1 and CopyCount, shows the
// dialog modally and tells whether to print (DialogResult not -1 and CopyCount above 0).
bool AskCopyCount(const QString& explanation, qint16 proposed, QWidget* parent = nullptr);

} // namespace kdt
