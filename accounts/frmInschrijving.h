#pragma once

#include "accounts/SubscriptionListModel.h"

#include <QWidget>
#include <functional>
#include <memory>

class QLabel;
class QPushButton;
class QTableView;

namespace Ui {
class frmInschrijving;
}

namespace kdt {

// The subscription list, the way into pigeon entry: every person with each of their
// subscriptions. Subscribe asks for the housing facility, makes an empty subscription for a
// person without one, fills CurrentSubscription and opens the pigeon entry screen; the list is
// read again when that screen closes (or, when the opener hands back no screen, when this one is
// next activated). Export writes the list to a CSV file.
class frmInschrijving : public QWidget {
    Q_OBJECT
public:
    explicit frmInschrijving(Database& database, QWidget* parent = nullptr);
    explicit frmInschrijving(QWidget* parent = nullptr);
    ~frmInschrijving() override;

    // The screens this one opens live in higher libraries; the program hands them in.
    // The housing dialog: returns DialogResult, the facility in PassValue2 and PassValue3.
    void setHousingChooser(std::function<int(QWidget*)> chooser) {
        housingChooser_ = std::move(chooser);
    }
    // Opens the pigeon entry screen for CurrentSubscription and hands it back (or nothing).
    void setPigeonEntryOpener(std::function<QWidget*()> opener) {
        pigeonEntryOpener_ = std::move(opener);
    }
    // Opens the current pigeons of a client beside this screen.
    void setCurrentPigeonsOpener(std::function<void(qint32 clientId)> opener) {
        currentPigeonsOpener_ = std::move(opener);
    }

    QTableView* grdInschrijving = nullptr;
    QPushButton* cmdSubscribe = nullptr;
    QPushButton* cmdCurrentPigeons = nullptr;
    QPushButton* cmdExport = nullptr;
    QPushButton* cmdClose = nullptr;
    // What the last pigeon entry stored, read from the list as it came back.
    QLabel* lblStatus = nullptr;

    SubscriptionListModel* model() const { return model_; }
    bool reloadPending() const { return reload_; }

protected:
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;

private:
    void bindKeys();
    // Reads the list and makes the row of the subscription current (the first row when it is
    // no longer listed).
    void loadPositionedOn(const QVariant& idInschrijving);
    // Reloads when a Subscribe asked for it, then enables the buttons.
    void activated();
    bool within(const QWidget* widget) const;
    void updateEnabling();
    int currentRow() const;
    void subscribe();
    void showCurrentPigeons();
    void exportList();
    void fillCurrentSubscription(int row, qint32 subscriptionId, qint32 housingId,
                                 const QString& housingText);
    // Reads the list again, on the subscription of the last Subscribe.
    void reloadAfterEntry();
    void reportEntered();

    std::unique_ptr<Ui::frmInschrijving> ui_;
    Database& db_;
    SubscriptionListModel* model_ = nullptr;
    bool reload_ = false;
    QVariant reloadOn_;
    int enteredBefore_ = 0; // the subscription's entered pigeons as its entry screen opened
    QString enteredFor_;    // the client's name
    std::function<int(QWidget*)> housingChooser_;
    std::function<QWidget*()> pigeonEntryOpener_;
    std::function<void(qint32)> currentPigeonsOpener_;
};

} // namespace kdt
