#include "subscribing/Startup.h"

#include "ui/DeskApplication.h"

int main(int argc, char* argv[]) {
    // This program's messages are titled "Subscriptions".
    return kdt::runDeskProgram(argc, argv,
                               {QStringLiteral("Subscribing"), QStringLiteral("Subscriptions"),
                                QStringLiteral("Enters the federation band numbers of a fancier's "
                                               "pigeons and links their electronic rings.")},
                               kdt::runSubscribing);
}
