#pragma once

#include <QtGlobal>
#include <array>

namespace kdt::RaceCategories {

// The race categories a pigeon is entered for, a set of bits stored in Duiven.InzetWedstrijd.
// A stored value is either KDT Choice alone or a non-empty combination of the four distances.
enum Bit : qint32 {
    Speed = 1,
    SmallFond = 2,
    Fond = 4,
    LargeFond = 8,
    KdtChoice = 128,
};
constexpr qint32 Distances = Speed | SmallFond | Fond | LargeFond;

// The bit of each category box, chkRace(0) to chkRace(4).
constexpr std::array<qint32, 5> Boxes{Speed, SmallFond, Fond, LargeFond, KdtChoice};

constexpr bool has(qint32 value, qint32 bit) {
    return (value & bit) != 0;
}

// The boxes after a click on one of them. `checked` is the value of the boxes with the clicked
// box already toggled. Checking KDT Choice clears the distances; otherwise KDT Choice is checked
// exactly when no distance is, so it cannot be cleared on its own. Applying the rule again to a
// box it changed gives the same value.
qint32 afterClick(qint32 checked, qint32 clicked);

// The boxes the race-settings dialog shows for a listed value: a value holding KDT Choice, or
// no distance at all, shows KDT Choice alone.
qint32 shown(qint32 value);

} // namespace kdt::RaceCategories
