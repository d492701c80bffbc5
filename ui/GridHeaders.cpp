/*
 * Widens the visible columns of a table whose header captions would not fit, and never narrows
 * one.
 */
#include "ui/GridHeaders.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>
#include <QTableView>

namespace kdt {

void FitColumnsToHeaders(QTableView* grid) {
    QHeaderView* header = grid->horizontalHeader();
    const QAbstractItemModel* model = grid->model();
    if (!model)
        return;
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    for (int column = 0; column < header->count(); ++column) {
        if (header->isSectionHidden(column))
            continue;
        QString caption = model->headerData(column, Qt::Horizontal).toString();
        // Trailing spaces do not count towards the width, and a blank caption leaves its column
        // alone.
        while (!caption.isEmpty() && caption.back().isSpace())
            caption.chop(1);
        if (caption.isEmpty())
            continue;
        // A font the model gives for this header wins over the header's own.
        const QVariant font = model->headerData(column, Qt::Horizontal, Qt::FontRole);
        const QFontMetrics metrics(font.isValid() ? font.value<QFont>() : header->font());
        // A caption of 60 pixels with a margin of 4 needs 60 + 8 + 2 = 70.
        const int needed = metrics.horizontalAdvance(caption) + 2 * margin + 2;
        if (header->sectionSize(column) < needed)
            header->resizeSection(column, needed);
    }
}

} // namespace kdt
