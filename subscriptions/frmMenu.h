#pragma once

#include <QWidget>
#include <array>
#include <memory>

class QLabel;
class QPushButton;

namespace Ui {
class frmMenu;
}

namespace kdt {

class mdiBack;

// The main menu: fills the main window's work area, opens the screens by button or function
// key and ends the program.
class frmMenu : public QWidget {
    Q_OBJECT
public:
    explicit frmMenu(mdiBack* window, QWidget* parent = nullptr);
    ~frmMenu() override;

    // Opens the screen of a menu choice (0 to 5).
    void choose(int index);
    // Asks whether to end the program and ends it on Yes.
    void exitProgram();

    // "Windows NT" with the version on Windows; elsewhere the system's own name
    // (QSysInfo::prettyProductName), or "Unidentified" when it gives none.
    static QString operatingSystemText(const QString& productType, const QString& kernelVersion,
                                       const QString& prettyName);

    std::array<QPushButton*, 6> cmdMenu{};
    QPushButton* cmdExit = nullptr;
    // "Race Results [F7]": a race-results file into the race tables.
    QPushButton* cmdResults = nullptr;
    std::array<QLabel*, 4> lblMenu{};
    std::array<QLabel*, 2> lblInfo{};

signals:
    // A choice was made, just before its screen opens.
    void menuChosen(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void load();
    void paintLogo();
    void bindKeys();

    std::unique_ptr<Ui::frmMenu> ui_;
    mdiBack* window_ = nullptr;
    bool logoDue_ = false; // the menu has been painted once: the logo follows
};

} // namespace kdt
