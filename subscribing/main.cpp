/*
 * Hands the command line, the program's texts and the start function kdt::runSubscribing to
 * kdt::runDeskProgram, and returns its result as the exit code.
 */
#include "subscribing/Startup.h"
#include "ui/MessageTitles.h"

#include "ui/DeskApplication.h"

int main(int argc, char* argv[]) {
    return kdt::runDeskProgram(argc, argv,
                               {QStringLiteral("Subscribing"), kdt::Titles::kShort,
                                QStringLiteral("Enters the federation band numbers of a fancier's "
                                               "pigeons and links their electronic rings.")},
                               kdt::runSubscribing);
}
