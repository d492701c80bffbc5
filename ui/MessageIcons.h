#pragma once

#include <QPixmap>

namespace kdt {

// The pictures of the program, drawn rather than shipped: the four message box icons, the
// program's icon, and the pictures of the menu's left panel.
enum class MessageIcon { Information, Critical, Exclamation, Question };
QPixmap messageIconPixmap(MessageIcon icon, int size);
QPixmap programIconPixmap(int size);
QPixmap productLogoPixmap(int width, int height);
QPixmap contactPicturePixmap(int size);

} // namespace kdt
