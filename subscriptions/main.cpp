/*
 * Hands the command line, the program's name, title and description, and runSubscriptions to the
 * shared desk launcher.
 */
#include "subscriptions/Startup.h"

#include "ui/DeskApplication.h"
#include "ui/MessageTitles.h"

int main(int argc, char* argv[]) {
    return kdt::runDeskProgram(
        argc, argv,
        {QStringLiteral("Subscriptions"), kdt::Titles::kDesk,
         QStringLiteral("The registration desk of the one-loft race centre.")},
        kdt::runSubscriptions);
}
