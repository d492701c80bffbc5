/*
 * Frees a transponder in two stages: a dialog collects the code and the wanted status, then the
 * pigeon is looked up, shown for confirmation and updated. The dialog hands its choices back
 * through the shared ScreenExchange, so they must be read after it closes and before another
 * dialog overwrites them. Nothing is written until the user answers OK.
 */
#include "transponders/ReuseTransponder.h"

#include "core/Database.h"
#include "core/ProgramState.h"
#include "transponders/frmReuse.h"
#include "transponders/store/TransponderStore.h"
#include "ui/MessageTitles.h"
#include "ui/ScreenAction.h"
#include "ui/ShowMessage.h"
#include "ui/TextResources.h"

#include <QCoreApplication>

namespace kdt {

void ReuseTransponder(const QString& code, int statusValue, const QString& statusText) {
    const QString title = Titles::kDesk;
    const QString cr = QStringLiteral("\r");
    TransponderStore store(Database::current());
    // Run after the reuse dialog has closed: its failure is told here, the menu stays.
    RunScreenAction(
        [&] {
            // The reuse dialog installs no stored or listed check, so this lookup is the first to
            // tell whether a pigeon carries the code.
            const auto pigeon = store.carrierOf(code);
            if (!pigeon) {
                ShowMessage(
                    ResText(
                        QCoreApplication::translate(
                            "ReuseTransponder",
                            "There is no longer a pigeon with this transponder in the database !"),
                        2000),
                    MsgExclamation, title);
                return;
            }
            const QString question =
                cr + pigeon->landcode + QLatin1Char(' ') + pigeon->ringcode + cr +
                ResText(QCoreApplication::translate("ReuseTransponder", "Status : "), 2001) +
                statusText + cr + cr +
                ResText(QCoreApplication::translate("ReuseTransponder", "Reuse the transponder ?"),
                        2002);
            if (ShowMessage(question, MsgOkCancel | MsgExclamation, title) != MsgOk)
                return;
            // Uses the id found before the question, so the pigeon updated is the one the user was
            // shown.
            store.freeTransponder(pigeon->idDuif, statusValue);
            const QString pigeonName = pigeon->landcode + QLatin1Char(' ') + pigeon->ringcode;
            // A status of 0 counts as a real one and gives the first text; -1 gives the second,
            // which has no %3.
            const QString done =
                statusValue >= 0
                    ? QCoreApplication::translate("ReuseTransponder",
                                                  "The transponder %1 is free: the pigeon %2 no "
                                                  "longer carries it, and its status is now %3.")
                          .arg(code, pigeonName, statusText)
                    : QCoreApplication::translate("ReuseTransponder",
                                                  "The transponder %1 is free: the pigeon %2 no "
                                                  "longer carries it; its status is unchanged.")
                          .arg(code, pigeonName);
            ShowMessage(done, MsgInformation, title);
        },
        {QCoreApplication::translate("ReuseTransponder", "The transponder was not freed"),
         QCoreApplication::translate("ReuseTransponder", "The pigeon keeps it.")});
}

void runTransponderReuse(QWidget* parent) {
    {
        // The inner block destroys the dialog before the confirmation appears; its answers outlive
        // it in ScreenExchange.
        frmReuse dialog(parent);
        dialog.exec();
    }
    // Cancelling through reject() leaves -1 here, while codeTaken() sets 0 before accept().
    if (ScreenExchange.DialogResult == -1)
        return;
    ReuseTransponder(ScreenExchange.PassValue2.toString(), ScreenExchange.PassValue3.toInt(),
                     ScreenExchange.StatusText);
}

} // namespace kdt
