#pragma once

#include <QString>

class QWidget;

namespace kdt {

// Frees the transponder from the pigeon that carries it, after the user's confirmation, and
// sets the pigeon's status when `statusValue` is 0 or more.
void ReuseTransponder(const QString& code, int statusValue, const QString& statusText);

// The menu's "Reuse Transponder [F10]": the reuse dialog, then, unless it was cancelled,
// ReuseTransponder with what it handed back.
void runTransponderReuse(QWidget* parent);

} // namespace kdt
