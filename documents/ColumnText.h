#pragma once

#include "documents/PrintJob.h"

#include <QString>

namespace kdt {

// Texts of a printed table, each kept to the room of its column: a text that would run into the
// next column is shortened and ends in an ellipsis. Rooms and widths are in millimetres, in the
// font really printed (the print system may substitute a family it lacks).

// The printed width of the text.
double PrintedWidth(PrintJob& job, const QString& text, const QString& font, float size,
                    bool bold = false);

// The text when it fits the room; otherwise its longest start that fits with an ellipsis after
// it.
QString FitToColumn(PrintJob& job, const QString& text, double room, const QString& font,
                    float size, bool bold = false);

// A text that is never cut (a badge), a space and a text that gives way (a name): the name is
// shortened to the room the badge leaves, and left out when the badge fills the room.
QString FitAfterLead(PrintJob& job, const QString& lead, const QString& tail, double room,
                     const QString& font, float size, bool bold = false);

} // namespace kdt
