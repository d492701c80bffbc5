#include "subscriptions/Startup.h"

#include "ui/DeskApplication.h"

int main(int argc, char* argv[]) {
    kdt::DeskApplication app(argc, argv);
    return kdt::runSubscriptions(app);
}
