// Every screen and dialog of the three programs, in every language of the desk, opened at the
// size it opens at (on a 1024 x 768 work area, with the demo data where a screen shows rows):
// each caption is shown whole. A label, button, check box, option button, frame title or grid
// header whose text does not fit its control is named with its screen and text. Screenshots of
// every screen in every language go to a folder outside the tree, printed at the start.
#include "accounts/frmAddRekening.h"
#include "accounts/frmFilterAccount.h"
#include "accounts/frmPayement.h"
#include "clients/frmKiesKlant.h"
#include "clients/frmKlantDatabase.h"
#include "core/Language.h"
#include "core/ProgramState.h"
#include "loftsync/FrmUpload.h"
#include "pigeons/frmDuif.h"
#include "pigeons/frmEditHok.h"
#include "pigeons/frmHok.h"
#include "pigeons/frmraceSettings.h"
#include "subscribing/frmELBadgeIn.h"
#include "subscribing/frmQuick.h"
#include "subscribing/frmsubscribing.h"
#include "subscribing/store/BandStore.h"
#include "subscriptions/MenuChoices.h"
#include "subscriptions/frmMenu.h"
#include "tests/support/DeskWindow.h"
#include "tests/support/TestSupport.h"
#include "tools/kdt-db/DemoData.h"
#include "transponders/frmELBadge.h"
#include "transponders/frmReuse.h"
#include "ui/FrmMsgBox.h"
#include "ui/PrintPreviewDialog.h"
#include "ui/ShowMessage.h"
#include "ui/TextResources.h"
#include "ui/frmDatabase.h"
#include "ui/frmDralen.h"
#include "ui/frmKopie.h"
#include "ui/frmTaal.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStandardItemModel>
#include <QStyleOption>
#include <QTableView>
#include <QTableWidget>
#include <QTextDocument>
#include <QToolButton>
#include <memory>

using namespace kdt;
using namespace kdt::test;

namespace {

// Where the screenshots go: a folder of its own under the system's temporary folder.
QString shotFolder() {
    static const QString folder =
        QDir(QDir::tempPath())
            .filePath(QStringLiteral("kdt-screens-%1")
                          .arg(QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss")));
    return folder;
}

// The part of a control that its window shows: its own rectangle cut by every parent's.
QRect shownPart(const QWidget* control) {
    QRect shown = control->rect();
    QPoint offset;
    const QWidget* child = control;
    for (const QWidget* parent = control->parentWidget(); parent && !child->isWindow();
         parent = parent->parentWidget()) {
        offset += child->pos();
        shown &= parent->rect().translated(-offset);
        child = parent;
    }
    return shown;
}

QString plain(QString text) {
    return text.replace(QLatin1String("&&"), QLatin1String("\x01"))
        .remove(QLatin1Char('&'))
        .replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

// The size a text takes in a font: lines as they are, or wrapped to a width. Blanks at the end
// of a caption show nothing and take no room.
QSize textSize(const QFont& font, const QString& caption, int wrapWidth = -1) {
    QString text = caption;
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    if (Qt::mightBeRichText(text)) {
        QTextDocument document;
        document.setDefaultFont(font);
        document.setDocumentMargin(0);
        document.setHtml(text);
        if (wrapWidth > 0)
            document.setTextWidth(wrapWidth);
        return QSize(qCeil(document.idealWidth()), qCeil(document.size().height()));
    }
    const QFontMetrics metrics(font);
    const int flags = Qt::TextExpandTabs | (wrapWidth > 0 ? Qt::TextWordWrap : 0);
    return metrics
        .boundingRect(QRect(0, 0, wrapWidth > 0 ? wrapWidth : 1 << 20, 1 << 20), flags, text)
        .size();
}

struct Clip {
    QString control;
    QString text;
    QSize needed;
    QSize room;
};

// Finds every caption of a window that does not fit its control.
class CaptionCheck {
public:
    QList<Clip> clips;

    void window(QWidget* top) {
        QSize screen(1024, 768);
        if (top->screen())
            screen = top->screen()->availableGeometry().size();
        if (top->width() > screen.width() || top->height() > screen.height())
            clips.append({top->objectName(), QStringLiteral("(the window)"), top->size(), screen});
        check(top);
        for (QWidget* control : top->findChildren<QWidget*>())
            if (control->window() == top && (control->isVisibleTo(top) || shownLater(control, top)))
                check(control);
    }

private:
    static bool laysOut(const QLayout* layout, const QWidget* control) {
        for (int i = 0; i < layout->count(); ++i) {
            QLayoutItem* item = layout->itemAt(i);
            if (item->widget() == control || (item->layout() && laysOut(item->layout(), control)))
                return true;
        }
        return false;
    }
    // A control hidden now that a state of its screen shows at the place it has (a button of
    // the edit mode): placed by hand on a shown parent, not by a layout that would move it.
    static bool shownLater(const QWidget* control, const QWidget* top) {
        const QWidget* parent = control->parentWidget();
        if (control->isWindow() || !parent || !(parent == top || parent->isVisibleTo(top)))
            return false;
        if (parent->layout() && laysOut(parent->layout(), control))
            return false;
        return !control->geometry().isEmpty() && parent->rect().intersects(control->geometry());
    }

    void add(const QWidget* control, const QString& text, QSize needed, QSize room) {
        if (needed.width() > room.width() || needed.height() > room.height())
            clips.append({name(control), text, needed, room});
    }
    static QString name(const QWidget* control) {
        QString shown = control->objectName();
        for (const QWidget* parent = control->parentWidget(); shown.isEmpty() && parent;
             parent = parent->parentWidget())
            if (!parent->objectName().isEmpty())
                shown = QStringLiteral("%1 in %2")
                            .arg(QString::fromLatin1(control->metaObject()->className()),
                                 parent->objectName());
        return shown;
    }

    void check(QWidget* control) {
        if (auto* label = qobject_cast<QLabel*>(control))
            checkLabel(label);
        else if (auto* button = qobject_cast<QPushButton*>(control))
            checkButton(button, QStyle::SE_PushButtonContents);
        else if (auto* check = qobject_cast<QCheckBox*>(control))
            checkButton(check, QStyle::SE_CheckBoxContents);
        else if (auto* radio = qobject_cast<QRadioButton*>(control))
            checkButton(radio, QStyle::SE_RadioButtonContents);
        else if (auto* tool = qobject_cast<QToolButton*>(control);
                 tool && tool->toolButtonStyle() != Qt::ToolButtonIconOnly)
            checkButton(tool, QStyle::SE_PushButtonContents);
        else if (auto* frame = qobject_cast<QGroupBox*>(control))
            checkGroupBox(frame);
        else if (auto* header = qobject_cast<QHeaderView*>(control))
            checkHeader(header);
    }

    void checkLabel(QLabel* label) {
        const QString text = label->text();
        if (text.trimmed().isEmpty() || !label->pixmap().isNull())
            return;
        const int margin = label->margin();
        QRect room =
            label->contentsRect().adjusted(margin, margin, -margin, -margin) & shownPart(label);
        if (label->indent() > 0)
            room.adjust(label->alignment() & Qt::AlignLeft ? label->indent() : 0, 0,
                        label->alignment() & Qt::AlignRight ? -label->indent() : 0, 0);
        const QSize needed = textSize(label->font(), text, label->wordWrap() ? room.width() : -1);
        add(label, text, needed, room.size());
    }

    void checkButton(QAbstractButton* button, QStyle::SubElement contents) {
        const QString text = plain(button->text());
        if (text.trimmed().isEmpty())
            return;
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        option.icon = button->icon();
        option.iconSize = button->iconSize();
        if (auto* push = qobject_cast<QPushButton*>(button); push && push->autoDefault())
            option.features |= QStyleOptionButton::AutoDefaultButton;
        const QRect room =
            button->style()->subElementRect(contents, &option, button) & shownPart(button);
        QSize needed = textSize(button->font(), text);
        if (contents == QStyle::SE_PushButtonContents) {
            if (!button->icon().isNull())
                needed.rwidth() += button->iconSize().width() + 4;
            // A caption that runs to the edges of its button reads as cut off: it keeps the
            // style's button margin on either side.
            needed.rwidth() +=
                2 * button->style()->pixelMetric(QStyle::PM_ButtonMargin, &option, button);
        }
        add(button, text, needed, room.size());
    }

    void checkGroupBox(QGroupBox* frame) {
        if (frame->title().trimmed().isEmpty())
            return;
        QStyleOptionGroupBox option;
        option.initFrom(frame);
        option.text = frame->title();
        option.lineWidth = 1;
        option.midLineWidth = 0;
        option.textAlignment = frame->alignment();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        if (frame->isCheckable())
            option.subControls |= QStyle::SC_GroupBoxCheckBox;
        if (frame->isFlat())
            option.features |= QStyleOptionFrame::Flat;
        const QRect title = frame->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                           QStyle::SC_GroupBoxLabel, frame);
        const QRect shown = shownPart(frame);
        // The title's place as the style lays it out, against the frame's shown width.
        const QSize needed(title.right() + 1, title.height());
        add(frame, frame->title(), needed, QSize(shown.right() + 1, shown.height()));
    }

    void checkHeader(QHeaderView* header) {
        if (header->orientation() != Qt::Horizontal || !header->model())
            return;
        const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        for (int section = 0; section < header->count(); ++section) {
            if (header->isSectionHidden(section) || header->sectionSize(section) <= 0)
                continue;
            const QString text = header->model()->headerData(section, Qt::Horizontal).toString();
            if (text.trimmed().isEmpty())
                continue;
            const QVariant fontData =
                header->model()->headerData(section, Qt::Horizontal, Qt::FontRole);
            QFont font = fontData.isValid() ? fontData.value<QFont>() : header->font();
            // The column of the current cell shows its caption bold.
            if (header->highlightSections())
                font.setBold(true);
            const QSize room(header->sectionSize(section) - 2 * margin,
                             header->height() - 2 * margin);
            const QSize needed = textSize(font, text);
            if (needed.width() > room.width() || needed.height() > room.height())
                clips.append({QStringLiteral("%1 column %2").arg(name(header)).arg(section), text,
                              needed, room});
        }
    }
};

struct DeskLanguage {
    const char* name;
    int setting;
};

} // namespace

class TestNothingClipped : public QObject {
    Q_OBJECT

    std::unique_ptr<TempDatabase> temp_;
    QString language_;
    bool shoot_ = false;
    QStringList found_;

    Database& db() { return temp_->db(); }

    // Switches the desk to a language as the start-up does: the setting, its translators, and
    // the string table's switch.
    static void useLanguage(int setting) {
        writeSettingsFile(QStringLiteral("[Systeem]\nTaal=%1\n").arg(setting).toUtf8());
        InstallProgramLanguage();
        LanguageSetting = setting;
    }

    // Checks a window as it is shown now and keeps its picture.
    void look(QWidget* window, const QString& screen) {
        QCoreApplication::processEvents();
        CaptionCheck check;
        check.window(window);
        for (const Clip& clip : check.clips)
            found_ << QStringLiteral("%1 / %2: %3: \"%4\" needs %5 x %6, has %7 x %8")
                          .arg(language_, screen, clip.control, clip.text)
                          .arg(clip.needed.width())
                          .arg(clip.needed.height())
                          .arg(clip.room.width())
                          .arg(clip.room.height());
        if (shoot_) {
            const QString folder = QDir(shotFolder()).filePath(language_);
            QDir().mkpath(folder);
            window->grab().save(QDir(folder).filePath(screen + QStringLiteral(".png")));
        }
    }

    template <class Dialog> void lookAtDialog(Dialog& dialog, const QString& screen) {
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        look(&dialog, screen);
        dialog.hide();
    }

    qint32 scalarId(const QString& sql) { return db().scalar(sql).toInt(); }

    // The full-screen screens of Subscriptions, opened on the main window as the menu opens them.
    void walkSubscriptions() {
        Desk desk;
        QVERIFY(QTest::qWaitForWindowExposed(&desk.window));
        look(&desk.window, QStringLiteral("Subscriptions menu"));
        const qint32 richestClient = scalarId(QStringLiteral(
            "SELECT IDklant FROM RekeningCourant GROUP BY IDklant ORDER BY COUNT(*) DESC, "
            "IDklant"));
        CurrentClient.id = richestClient;
        const QList<std::pair<MenuChoice, QString>> choices{
            {MenuChoice::Clients, QStringLiteral("Client records")},
            {MenuChoice::Subscriptions, QStringLiteral("Subscription purchase")},
            {MenuChoice::SubscriptionList, QStringLiteral("Subscription list")},
            {MenuChoice::ClientAccount, QStringLiteral("Client account")}};
        for (const auto& [choice, screen] : choices) {
            openMenuChoice(choice, &desk.window);
            QWidget* shown = topScreen(desk);
            QVERIFY2(shown, qPrintable(screen));
            look(&desk.window, screen);
            delete shown;
        }
        const qint32 pigeonOwner = scalarId(QStringLiteral(
            "SELECT IDEigenaar FROM Duiven GROUP BY IDEigenaar ORDER BY COUNT(*) DESC, "
            "IDEigenaar"));
        openCurrentPigeons(&desk.window, pigeonOwner);
        QWidget* pigeons = topScreen(desk);
        QVERIFY(pigeons);
        look(&desk.window, QStringLiteral("Current pigeons"));
        delete pigeons;

        fillSubscription();
        QWidget* entry = openPigeonEntry(&desk.window);
        QVERIFY(entry);
        look(&desk.window, QStringLiteral("Pigeon entry"));
        delete entry;
    }

    QWidget* topScreen(Desk& desk) {
        QCoreApplication::processEvents();
        const QObjectList children = desk.window.workspace()->children();
        for (auto it = children.crbegin(); it != children.crend(); ++it)
            if (auto* widget = qobject_cast<QWidget*>(*it);
                widget && widget->isVisible() &&
                widget != static_cast<QWidget*>(desk.window.menu()))
                return widget;
        return nullptr;
    }

    // The demo subscription with the most pigeons, as the subscription list hands it over.
    void fillSubscription() {
        QSqlQuery row = db().run(QStringLiteral(
            "SELECT i.IDInschrijving, k.IDklant, k.Naam, k.Voornaam, k.Adres, k.Postcode, "
            "k.Gemeente, k.Land, i.Duiven, i.DuivenIn FROM Inschrijving i JOIN Klanten k ON "
            "k.IDklant = i.IDklant ORDER BY i.Duiven DESC, i.IDInschrijving"));
        QVERIFY(row.next());
        SubscriptionSlot slot;
        slot.idInschrijving = row.value(0).toInt();
        slot.idKlant = row.value(1).toInt();
        slot.naam = row.value(2).toString() + QLatin1Char(' ') + row.value(3).toString();
        slot.adres = row.value(4).toString();
        slot.postcode = row.value(5).toString();
        slot.gemeente = row.value(6).toString();
        slot.land = row.value(7).toString();
        slot.duiven = row.value(8).toInt();
        slot.duivenIn = row.value(9).toInt();
        QSqlQuery housing =
            db().run(QStringLiteral("SELECT IDHok, HokNummer FROM Hok ORDER BY IDHok"));
        QVERIFY(housing.next());
        slot.housingId = housing.value(0).toInt();
        slot.housingText = housing.value(1).toString();
        CurrentSubscription = slot;
    }

    // The dialogs of Subscriptions, and the message box in its three kinds.
    void walkDialogs() {
        QWidget parent;
        parent.resize(1024, 768);
        {
            frmKiesKlant dialog(db(), &parent);
            lookAtDialog(dialog, QStringLiteral("Client chooser"));
        }
        {
            frmKlantDatabase dialog(&parent);
            lookAtDialog(dialog, QStringLiteral("Database choice"));
        }
        {
            frmAddRekening dialog(db(), &parent);
            lookAtDialog(dialog, QStringLiteral("Account entry"));
        }
        {
            frmFilterAccount dialog(&parent);
            lookAtDialog(dialog, QStringLiteral("Account filter"));
        }
        {
            frmPayement dialog(&parent);
            lookAtDialog(dialog, QStringLiteral("Payment"));
        }
        {
            frmDuif dialog(db(), &parent);
            lookAtDialog(dialog, QStringLiteral("New pigeon"));
        }
        {
            frmraceSettings dialog(&parent);
            lookAtDialog(dialog, QStringLiteral("Race settings"));
        }
        {
            frmHok dialog(db(), &parent);
            lookAtDialog(dialog, QStringLiteral("Housing facilities"));
        }
        {
            frmEditHok dialog(db(), &parent);
            lookAtDialog(dialog, QStringLiteral("Housing"));
        }
        {
            frmELBadge dialog(db(), &parent);
            lookAtDialog(dialog, QStringLiteral("Registration antenna"));
        }
        {
            frmReuse dialog(&parent);
            lookAtDialog(dialog, QStringLiteral("Reuse transponder"));
        }
        {
            frmDralen dialog(&parent);
            lookAtDialog(dialog, QStringLiteral("Port settings"));
        }
        {
            frmTaal dialog(&parent);
            lookAtDialog(dialog, QStringLiteral("Language"));
        }
        {
            frmDatabase dialog(QStringLiteral("/home/clerk/.local/share/KDT/KDT.MDB"), &parent);
            lookAtDialog(dialog, QStringLiteral("Database"));
        }
        {
            frmKopie dialog(&parent);
            lookAtDialog(dialog, QStringLiteral("Copies"));
        }
        {
            PrintRequest request;
            request.title = QStringLiteral("Receipt");
            request.printCopy = [](PrintJob&) {};
            PrintPreviewDialog dialog(request, &parent);
            lookAtDialog(dialog, QStringLiteral("Print preview"));
        }
        const QList<std::tuple<int, QString, QString>> boxes{
            {MsgYesNo | MsgQuestion, ResText(QStringLiteral("Exit Subscription Module ?"), 2031),
             QStringLiteral("Message box yes-no")},
            {MsgOkCancel | MsgExclamation,
             ResText(QStringLiteral("Print current pigeons for the selected owner ?"), 2041),
             QStringLiteral("Message box ok-cancel")},
            {MsgCritical, ResText(QStringLiteral("The document printer is not available !"), 2005),
             QStringLiteral("Message box ok")}};
        for (const auto& [style, text, screen] : boxes) {
            FrmMsgBox box(&parent);
            box.Knop = style;
            box.label->setText(text);
            lookAtDialog(box, screen);
        }
    }

    // Subscribing: both panels with a fancier and a pigeon on them, and its own dialogs.
    void walkSubscribing() {
        frmsubscribing window(db());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        look(&window, QStringLiteral("Subscribing"));
        window.Command1[0]->click();
        whenModal([](QWidget*) { strikeKey(Qt::Key_Return); });
        window.Command1[2]->click();
        QTRY_VERIFY(!window.FedVar[0]->text().isEmpty());
        look(&window, QStringLiteral("Subscribing band entry"));
        window.Command1[3]->click();
        window.Command1[1]->click();
        const qint32 pigeon = scalarId(QStringLiteral(
            "SELECT IDDuif FROM Duiven WHERE ELCode IS NOT NULL AND ELCode <> '' AND ELCode <> ' ' "
            "ORDER BY IDDuif"));
        window.setPigeonFinder([pigeon](QWidget*) { return pigeon; });
        window.Command3[2]->click();
        QTRY_VERIFY(!window.ScanVar[2]->text().isEmpty());
        look(&window, QStringLiteral("Subscribing ring linking"));
        BandStore store(db());
        {
            frmQuick dialog(store, &window);
            lookAtDialog(dialog, QStringLiteral("Subscribing pigeon finder"));
        }
        {
            frmELBadgeIn dialog(&window);
            lookAtDialog(dialog, QStringLiteral("Subscribing antenna"));
        }
    }

    void walkLoftsync() {
        FrmUpload window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.Label1->setText(QStringLiteral("4800/4800"));
        look(&window, QStringLiteral("Loftsync"));
    }

private slots:
    void initTestCase() {
        qInfo("Screenshots of every screen in every language: %s", qPrintable(shotFolder()));
    }
    void init() {
        clearSettings();
        MessageSeam::reset();
        ScreenExchange = ScreenExchangeSlots();
        CurrentClient = ClientSlot();
        CurrentSubscription = SubscriptionSlot();
        ActiveDatabase = 0;
        found_.clear();
    }
    void cleanup() {
        useLanguage(0);
        clearSettings();
        Database::setCurrent(nullptr);
        temp_.reset();
    }

    // The check itself: each kind of control, once too small for its caption and once wide
    // enough, on a small form of its own.
    void findsACaptionThatDoesNotFit_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("clipped");
        for (const char* kind : {"label", "wrapped label", "button", "check box", "option button",
                                 "frame title", "grid header"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1 too small").arg(kind)))
                << kind << 40 << true;
            QTest::newRow(qPrintable(QStringLiteral("%1 wide enough").arg(kind)))
                << kind << 400 << false;
        }
        // The caption whole, but against the button's edges: a width of 0 stands for the
        // caption's own width and the button's frame, with no margin.
        QTest::newRow("button without margin") << "button" << 0 << true;
    }
    void findsACaptionThatDoesNotFit() {
        QFETCH(QString, kind);
        QFETCH(int, width);
        QFETCH(bool, clipped);
        const QString caption = QStringLiteral("Numéro de client");
        QWidget form;
        form.setObjectName(QStringLiteral("form"));
        form.resize(500, 300);
        QWidget* control = nullptr;
        QStandardItemModel model(1, 1);
        if (kind == QLatin1String("label")) {
            control = new QLabel(caption, &form);
        } else if (kind == QLatin1String("wrapped label")) {
            auto* label = new QLabel(caption + QStringLiteral(" et son adresse complète"), &form);
            label->setWordWrap(true);
            control = label;
        } else if (kind == QLatin1String("button")) {
            control = new QPushButton(caption, &form);
            if (width == 0) {
                const int frame = control->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
                width = QFontMetrics(control->font()).horizontalAdvance(caption) + 2 * frame + 2;
            }
        } else if (kind == QLatin1String("check box")) {
            control = new QCheckBox(caption, &form);
        } else if (kind == QLatin1String("option button")) {
            control = new QRadioButton(caption, &form);
        } else if (kind == QLatin1String("frame title")) {
            control = new QGroupBox(caption, &form);
        } else {
            auto* grid = new QTableView(&form);
            model.setHorizontalHeaderLabels({caption});
            grid->setModel(&model);
            grid->horizontalHeader()->resizeSection(0, width - 10);
            control = grid;
        }
        control->setObjectName(QStringLiteral("control"));
        control->setGeometry(10, 10, kind == QLatin1String("grid header") ? 450 : width,
                             kind == QLatin1String("wrapped label") ? 20 : 60);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        CaptionCheck check;
        check.window(&form);
        QCOMPARE(!check.clips.isEmpty(), clipped);
        if (clipped)
            QVERIFY2(check.clips.constFirst().text.startsWith(caption),
                     qPrintable(check.clips.constFirst().text));
    }

    void everyCaptionFits_data() {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("setting");
        const QList<DeskLanguage> languages{
            {"built-in", 0}, {"English", 1}, {"Dutch", 2}, {"French", 3}};
        for (const QString& engine : engines())
            for (const DeskLanguage& language : languages)
                QTest::newRow(qPrintable(engine + QLatin1Char(' ') + language.name))
                    << engine << QString::fromLatin1(language.name) << language.setting;
    }
    void everyCaptionFits() {
        QFETCH(QString, engine);
        QFETCH(QString, language);
        QFETCH(int, setting);
        temp_ = std::make_unique<TempDatabase>(engine);
        KDT_VERIFY_DB(*temp_);
        fillDemoData(db());
        Database::setCurrent(&db());
        useLanguage(setting);
        language_ = language;
        shoot_ = engine == engines().constFirst();
        walkSubscriptions();
        walkDialogs();
        walkSubscribing();
        walkLoftsync();
        QVERIFY2(found_.isEmpty(), qPrintable(QLatin1Char('\n') + found_.join(QLatin1Char('\n'))));
    }
};

// The desk's work area: a screen of 1024 x 768 at 96 dots per inch.
int main(int argc, char* argv[]) {
    kdt::test::prepareEnvironment();
    QTemporaryDir screenConfig;
    const QString config = screenConfig.filePath(QStringLiteral("screen.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    file.write(R"({"screens": [{"name": "desk", "x": 0, "y": 0, "width": 1024, "height": 768,
                 "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    file.close();
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + config.toLocal8Bit());
    kdt::DeskApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    kdt::test::failTestsReachingTheLastNet(app);
    TestNothingClipped test;
    QTEST_SET_MAIN_SOURCE_PATH
    return kdt::test::screenTestsResult(QTest::qExec(&test, argc, argv));
}

#include "tst_nothingclipped.moc"
