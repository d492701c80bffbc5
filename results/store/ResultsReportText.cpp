/*
 * Puts a ResultsReport into translated lines: reportSummary says what was or would be stored, and
 * reportRefusals why a file was refused. Both only read the report, so they can be called in any
 * order.
 */
#include "results/store/ResultsReportText.h"

#include "results/store/ResultsTexts.h"

namespace kdt {

QStringList reportSummary(const ResultsReport& report) {
    QStringList lines;
    // The count includes a refusal of the file as a whole; the reasons themselves come from
    // reportRefusals.
    if (!report.accepted()) {
        lines << ResultsTexts::tr("The file is refused; nothing was stored. Lines that cannot be "
                                  "taken: %1.")
                     .arg(report.refusals.size());
        return lines;
    }
    // Both wordings take the races as %1 and the results as %2, so one chain of arg calls serves a
    // check and a store.
    lines << (report.stored ? ResultsTexts::tr("Races stored: %1; results stored: %2.")
                            : ResultsTexts::tr("The file is good. Races: %1; results: %2."))
                 .arg(report.races.size())
                 .arg(report.lines);
    if (!report.newSites.isEmpty())
        lines << ResultsTexts::tr("New release sites (%1): %2")
                     .arg(report.newSites.size())
                     .arg(report.newSites.join(QStringLiteral(", ")));
    if (!report.replaced.isEmpty()) {
        QStringList races;
        for (const RaceKey& race : report.replaced)
            races << race.shown();
        lines << (report.stored ? ResultsTexts::tr("Races stored before and now replaced by the "
                                                   "file's results (%1): %2")
                                : ResultsTexts::tr("Races stored before that the file replaces "
                                                   "(%1): %2"))
                     .arg(races.size())
                     .arg(races.join(QStringLiteral(", ")));
    }
    return lines;
}

QStringList reportRefusals(const ResultsReport& report) {
    QStringList lines;
    for (const ResultsRefusal& refusal : report.refusals)
        lines << (refusal.line > 0
                      ? ResultsTexts::tr("line %1: %2").arg(refusal.line).arg(refusal.reason)
                      : refusal.reason);
    return lines;
}

} // namespace kdt
