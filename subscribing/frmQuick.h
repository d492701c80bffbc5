#pragma once

#include <QDialog>
#include <memory>

class QLabel;
class QListView;

namespace Ui {
class frmQuick;
}

namespace kdt {

class BandStore;
class PigeonFinderModel;

// The quick pigeon finder: the user types the last digits of a band number (at most 10), the
// list shows every pigeon whose band number ends with them, Enter takes the selected one.
// ChosenPigeonId holds the IDDuif taken; Esc leaves it as it was.
class frmQuick : public QDialog {
    Q_OBJECT
public:
    frmQuick(BandStore& store, QWidget* parent = nullptr);
    ~frmQuick() override;

    qint32 ChosenPigeonId = 0;

    QListView* lstDuif = nullptr;
    QLabel* lblFilter = nullptr;
    QLabel* lblFound = nullptr; // what the digits found: nothing, or several to choose from

    void RefreshPigeonList();
    PigeonFinderModel* model() const { return model_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool handleKey(QKeyEvent* event);

    std::unique_ptr<Ui::frmQuick> ui_;
    BandStore& store_;
    PigeonFinderModel* model_ = nullptr;
    QString filter_;
};

// Opens the finder modally; returns the IDDuif taken, 0 when nothing was taken.
qint32 ChoosePigeon(BandStore& store, QWidget* parent);

} // namespace kdt
