#include "pigeons/RaceCategoryBoxes.h"

#include "pigeons/store/RaceCategories.h"

#include <QCheckBox>
#include <QSignalBlocker>

namespace kdt {

qint32 RaceValue(const RaceBoxes& boxes) {
    qint32 value = 0;
    for (size_t i = 0; i < boxes.size(); ++i)
        if (boxes[i]->isChecked())
            value |= RaceCategories::Boxes[i];
    return value;
}

void ShowRaceValue(const RaceBoxes& boxes, qint32 value) {
    for (size_t i = 0; i < boxes.size(); ++i) {
        const QSignalBlocker quiet(boxes[i]);
        boxes[i]->setChecked(RaceCategories::has(value, RaceCategories::Boxes[i]));
    }
}

void InstallRaceRule(const RaceBoxes& boxes) {
    for (size_t i = 0; i < boxes.size(); ++i) {
        const qint32 bit = RaceCategories::Boxes[i];
        // The rule gives the same boxes when run again on a box it changed itself, so setting
        // them quietly is the same as letting each change click again.
        QObject::connect(boxes[i], &QCheckBox::clicked, boxes[i], [boxes, bit] {
            ShowRaceValue(boxes, RaceCategories::afterClick(RaceValue(boxes), bit));
        });
    }
}

} // namespace kdt
