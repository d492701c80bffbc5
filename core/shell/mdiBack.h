#pragma once

#include <QMainWindow>

namespace kdt {

// The main window that holds every screen of Subscriptions.
class mdiBack : public QMainWindow {
    Q_OBJECT
public:
    explicit mdiBack(QWidget* parent = nullptr);

    // Takes the screen's work area into ScreenArea (twips) and covers it.
    void showOnWorkArea();
    // Shows the menu inside the window.
    void showMenu();
    // Places a full-screen screen over the work area; it closes (and deletes) itself.
    void openScreen(QWidget* screen);
    QWidget* workspace() const { return workspace_; }

private:
    QWidget* workspace_ = nullptr;
};

} // namespace kdt
