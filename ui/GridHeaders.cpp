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
        while (!caption.isEmpty() && caption.back().isSpace())
            caption.chop(1);
        if (caption.isEmpty())
            continue;
        const QVariant fontData = model->headerData(column, Qt::Horizontal, Qt::FontRole);
        QFont font = fontData.isValid() ? fontData.value<QFont>() : header->font();
        // A header that highlights the selected column draws its caption bold once the grid
        // has rows and a current cell: the caption must fit in bold.
        if (header->highlightSections())
            font.setBold(true);
        const QFontMetrics metrics(font);
        const int needed = metrics.horizontalAdvance(caption) + 2 * margin + 2;
        if (header->sectionSize(column) < needed)
            header->resizeSection(column, needed);
    }
}

} // namespace kdt
