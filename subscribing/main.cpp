#include "subscribing/Startup.h"

#include "ui/DeskApplication.h"

int main(int argc, char* argv[]) {
    // This program's messages are titled "Subscriptions".
    kdt::DeskApplication app(argc, argv, QStringLiteral("Subscriptions"));
    return kdt::runSubscribing(app);
}
