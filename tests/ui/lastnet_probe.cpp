// A screen test as the tests are written, with one fault: a button connected without the
// action's wrapper, whose action fails in the database. Started by tst_lastnet.
#include "core/Database.h"
#include "tests/support/TestSupport.h"
#include "ui/ScreenAction.h"
#include "ui/ShowMessage.h"

#include <QPushButton>

using namespace kdt;

class LastNetProbe : public QObject {
    Q_OBJECT
private slots:
    void init() { MessageSeam::reset(); }
    void unwrappedButtonFails() {
        QPushButton button(QStringLiteral("Save [F10]"));
        QObject::connect(&button, &QPushButton::clicked,
                         [] { throw DbError(QStringLiteral("no such table: Hok")); });
        button.show();
        QTest::mouseClick(&button, Qt::LeftButton);
    }
    void wrappedButtonPasses() {
        QPushButton button(QStringLiteral("Save [F10]"));
        QWidget screen;
        ConnectAction(&button, &screen,
                      [] { throw DbError(QStringLiteral("no such table: Hok")); });
        MessageSeam::queueAnswers({MsgOk});
        button.show();
        QTest::mouseClick(&button, Qt::LeftButton);
        QCOMPARE(MessageSeam::asked().size(), 1);
    }
};

KDT_TEST_MAIN(LastNetProbe)
#include "lastnet_probe.moc"
