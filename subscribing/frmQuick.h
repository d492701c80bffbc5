#pragma once

#include <QDialog>

class QLabel;
class QListView;
class QSqlQueryModel;

namespace kdt {

class BandStore;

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

    void RefreshPigeonList();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool handleKey(QKeyEvent* event);

    BandStore& store_;
    QSqlQueryModel* model_ = nullptr;
    QString filter_;
};

// Opens the finder modally; returns the IDDuif taken, 0 when nothing was taken.
qint32 ChoosePigeon(BandStore& store, QWidget* parent);

} // namespace kdt
