/*
 * Keeps KDT Choice and the distances exclusive: boxes at 129 after a click on Speed become 1, and
 * boxes at 0 become 128.
 */
#include "pigeons/store/RaceCategories.h"

namespace kdt::RaceCategories {

qint32 afterClick(qint32 checked, qint32 clicked) {
    if (clicked == KdtChoice && has(checked, KdtChoice))
        return (checked & ~Distances) | KdtChoice;
    return has(checked, Distances) ? checked & ~KdtChoice : checked | KdtChoice;
}

qint32 shown(qint32 value) {
    if (has(value, KdtChoice) || !has(value, Distances))
        return KdtChoice;
    return value & Distances;
}

} // namespace kdt::RaceCategories
