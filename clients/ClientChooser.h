#pragma once

#include <QtGlobal>

class QWidget;

namespace kdt {

// Shows the client chooser frmKiesKlant modally over the list of ActiveDatabase. Returns
// DialogResult: 0 when a client was chosen (then in CurrentClient), -1 when cancelled. It opens at
// the client on the caller's screen (IDklant; 0 for none).
int ChooseClient(QWidget* parent = nullptr, qint32 onScreen = 0);

} // namespace kdt
