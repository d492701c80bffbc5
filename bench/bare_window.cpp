// The reference of bench_startup: a bare Qt program that shows one empty main window on the
// screen's work area at a fixed size, as Subscriptions shows its own, through the same platform
// plugin and with the same default fonts (it draws no text of its own).
#include <QApplication>
#include <QMainWindow>
#include <QScreen>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle("Bare reference window");
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    window.setGeometry(area);
    window.setFixedSize(area.size());
    window.show();
    return app.exec();
}
