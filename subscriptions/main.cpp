#include "subscriptions/Startup.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    return kdt::runSubscriptions(app);
}
