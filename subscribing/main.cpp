#include "subscribing/Startup.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    return kdt::runSubscribing(app);
}
