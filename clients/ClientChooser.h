#pragma once

class QWidget;

namespace kdt {

// Shows the client chooser frmKiesKlant modally over the list of ActiveDatabase. Returns
// DialogResult: 0 when a client was chosen (then in CurrentClient), -1 when cancelled.
int ChooseClient(QWidget* parent = nullptr);

} // namespace kdt
