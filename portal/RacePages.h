#pragma once

#include "core/Database.h"
#include "portal/HttpMessage.h"
#include "portal/PortalTexts.h"
#include "portal/PortalViews.h"
#include "results/store/RaceResultsStore.h"

#include <QByteArray>
#include <QList>

namespace kdt::portal {

// The fancier's race pages: /races (every race of the season with the fancier's results, and a
// chart of the points per race) and /pigeons/<id> (one of the fancier's pigeons and its races).

bool isRacePath(const QString& path);
// The rules of the race pages, served after the portal's style sheet.
QByteArray raceStyleSheet();
// The page of a race path for the client; 404 for a pigeon that is not the client's.
Response racePageResponse(const Database& database, const QString& path, qint32 clientId,
                          const PortalTexts& t, const FancierView& fancier);

QByteArray racesPage(const PortalTexts& t, const FancierView& fancier,
                     const QList<RaceWithResults>& races);
QByteArray pigeonRacesPage(const PortalTexts& t, const FancierView& fancier, const QString& band,
                           const QList<RaceWithResults>& races);
// Points per race, oldest race first, as an SVG bar chart drawn here (no script), with its title
// for screen readers; `races` come newest first.
QString pointsChart(const PortalTexts& t, const QString& title,
                    const QList<RaceWithResults>& races);

} // namespace kdt::portal
