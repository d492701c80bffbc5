#pragma once

class QTableView;

namespace kdt {

// Widens each shown column of a grid whose header caption would not fit its width, so that a
// caption is shown whole in every language (Dutch and French run longer than English). Columns
// wide enough keep their width. A grid that highlights its current column's header is measured
// in the bold font that header is drawn in. Called once the grid has its model, captions and
// widths.
void FitColumnsToHeaders(QTableView* grid);

} // namespace kdt
