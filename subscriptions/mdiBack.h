#pragma once

#include <QMainWindow>
#include <functional>

class QStackedLayout;

namespace kdt {

class frmMenu;

// The main window that holds every screen of Subscriptions: the menu underneath, full-screen
// screens over it.
class mdiBack : public QMainWindow {
    Q_OBJECT
public:
    explicit mdiBack(QWidget* parent = nullptr);
    ~mdiBack() override;

    // Takes the screen's work area into ScreenArea (twips) and covers it.
    void showOnWorkArea();
    // Shows the menu inside the window.
    void showMenu();
    // Places a full-screen screen over the work area; it closes (and deletes) itself, and the
    // menu or the screen beneath is visible again.
    void openScreen(QWidget* screen);
    QWidget* workspace() const { return workspace_; }
    frmMenu* menu() const { return menu_; }

    // Ends the program at once: open screens are dropped without their own questions and the
    // window asks nothing more.
    void endProgram();
    // What ending the program does; by default it leaves the event loop. Tests replace it.
    void setEndAction(std::function<void()> action) { endAction_ = std::move(action); }
    bool ending() const { return ending_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Gives the keyboard to the screen on top, to `before` when that lies on it.
    void focusTopScreen(QWidget* before = nullptr);

    QWidget* workspace_ = nullptr;
    QStackedLayout* stack_ = nullptr;
    frmMenu* menu_ = nullptr;
    bool ending_ = false;
    bool programEnded_ = false;
    std::function<void()> endAction_;
};

} // namespace kdt
