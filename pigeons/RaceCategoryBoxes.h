#pragma once

#include <QtGlobal>
#include <array>

class QCheckBox;

namespace kdt {

// The five race-category boxes of a screen, chkRace(0) to chkRace(4): Speed, Small Fond, Fond,
// Large Fond and KDT Choice.
using RaceBoxes = std::array<QCheckBox*, 5>;

// The sum of the checked boxes' values.
qint32 RaceValue(const RaceBoxes& boxes);

// Checks each box whose bit the value holds and clears the others.
void ShowRaceValue(const RaceBoxes& boxes, qint32 value);

// Every click on a box runs the race-categories rule: checking KDT Choice clears the distances,
// otherwise KDT Choice is checked exactly when no distance is.
void InstallRaceRule(const RaceBoxes& boxes);

} // namespace kdt
