/*
 * Hands the program's names, description and start function to runDeskProgram, and returns its
 * result as the exit code.
 */
#include "subscriptions/Startup.h"

#include "ui/DeskApplication.h"

int main(int argc, char* argv[]) {
    return kdt::runDeskProgram(
        argc, argv,
        {QStringLiteral("Subscriptions"), QStringLiteral("KDT Subscriptions"),
         QStringLiteral("The registration desk of the one-loft race centre.")},
        kdt::runSubscriptions);
}
