#pragma once
// What every screen test starts from: a test object whose init and cleanup give each test clean
// settings and an armed message seam and fail it when a database failure reached the
// application's last net, and the helpers that show a screen and type into it as a user does.
#include "tests/support/TestRows.h"
#include "tests/support/TestSupport.h"

#include <QLineEdit>
#include <QObject>
#include <QSize>
#include <QString>

namespace kdt::test {

// The size the screen tests give a screen of the work area.
inline constexpr QSize kScreenSize(1000, 700);

// Shows the widget (resized first when `size` is valid) and makes its window the active one
// holding the keyboard, so that focus and keys behave as for a user.
bool showActive(QWidget* widget, QSize size = QSize());

// Focuses the box, selects all its text (Ctrl+A) and types `text` over it; an empty text
// deletes what the box held.
void retype(QLineEdit* box, const QString& text);

// Types the text with real key strokes (a press and a release each) to whatever has the
// keyboard focus; letters as their keys, so a box sees them as capitals unless it lowers them.
void typeKeys(const QString& text);

class GuiTestBase : public QObject {
    Q_OBJECT

protected slots:
    // A test class with an init of its own calls init first; one with a cleanup of its own
    // calls cleanup last.
    void init();
    void cleanup();

private:
    int lastNetReachesAtStart_ = 0;
};

} // namespace kdt::test
