#include "subscribing/frmQuick.h"

#include "core/ProgramState.h"
#include "subscribing/BandStore.h"
#include "ui/FieldRules.h"
#include "ui/ShowMessage.h"

#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QSqlQueryModel>
#include <QVBoxLayout>

namespace kdt {

namespace {
constexpr int kMaxDigits = 10;
int px(int twips) {
    return twips / 15;
}
} // namespace

frmQuick::frmQuick(BandStore& store, QWidget* parent) : QDialog(parent), store_(store) {
    setObjectName(QStringLiteral("frmQuick"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint);
    setModal(true);
    setFixedSize(px(4620), px(6120));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(64, 64, 64));
    palette.setColor(QPalette::WindowText, Qt::white);
    setPalette(palette);

    auto* layout = new QVBoxLayout(this);
    lstDuif = new QListView(this);
    lstDuif->setObjectName(QStringLiteral("lstDuif"));
    QFont listFont(QStringLiteral("Tahoma"));
    listFont.setPointSizeF(11.25);
    listFont.setBold(true);
    lstDuif->setFont(listFont);
    lstDuif->setEditTriggers(QAbstractItemView::NoEditTriggers);
    model_ = new QSqlQueryModel(this);
    lstDuif->setModel(model_);
    lstDuif->setModelColumn(1);
    lstDuif->installEventFilter(this);
    layout->addWidget(lstDuif, 1);

    auto* hint = new QLabel(
        QStringLiteral("Enter the rightmost part of the badge number to find in the database "),
        this);
    hint->setAlignment(Qt::AlignCenter);
    hint->setWordWrap(true);
    layout->addWidget(hint);
    lblFilter = new QLabel(this);
    lblFilter->setObjectName(QStringLiteral("lblFilter"));
    QFont filterFont(QStringLiteral("Tahoma"));
    filterFont.setPointSizeF(14.25);
    filterFont.setBold(true);
    lblFilter->setFont(filterFont);
    lblFilter->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    layout->addWidget(lblFilter);
    lstDuif->setFocus();
}

frmQuick::~frmQuick() = default;

void frmQuick::RefreshPigeonList() {
    lblFilter->setText(filter_);
    try {
        model_->setQuery(store_.pigeonsEndingWithQuery(filter_));
    } catch (const DbError& error) {
        model_->clear();
        ShowMessage(error.message(), MsgCritical, QStringLiteral("Subscriptions"));
        return;
    }
    if (model_->rowCount() > 0)
        lstDuif->setCurrentIndex(model_->index(0, 1));
}

bool frmQuick::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lstDuif && event->type() == QEvent::KeyPress)
        return handleKey(static_cast<QKeyEvent*>(event));
    return QDialog::eventFilter(watched, event);
}

void frmQuick::keyPressEvent(QKeyEvent* event) {
    if (!handleKey(event))
        QDialog::keyPressEvent(event);
}

bool frmQuick::handleKey(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Escape:
        ScreenExchange.DialogResult = -1;
        reject();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        const QModelIndex current = lstDuif->currentIndex();
        if (current.isValid()) {
            ChosenPigeonId = model_->data(model_->index(current.row(), 0)).toInt();
            ScreenExchange.DialogResult = 0;
            accept();
        }
        return true;
    }
    case Qt::Key_Backspace:
        if (!filter_.isEmpty()) {
            filter_.chop(1);
            RefreshPigeonList();
        }
        return true;
    default:
        break;
    }
    const QString text = event->text();
    if (text.isEmpty() || text.at(0).unicode() < 32)
        return false; // arrows and the like move the selection
    QChar typed = text.at(0);
    if (filter_.size() < kMaxDigits && FieldRules(filter_, QStringLiteral("/N "), typed, 0) &&
        typed.isDigit()) {
        filter_ += typed;
        RefreshPigeonList();
    }
    return true;
}

qint32 ChoosePigeon(BandStore& store, QWidget* parent) {
    frmQuick dialog(store, parent);
    dialog.exec();
    return dialog.ChosenPigeonId;
}

} // namespace kdt
