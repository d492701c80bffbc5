// PrintTextAt, the page lines and the print jobs, printed to PDF and read back.
#include "core/Settings.h"
#include "tests/support/PdfText.h"
#include "tests/support/TestSupport.h"
#include "ui/Printing.h"

#include <QFontInfo>
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <cmath>

using namespace kdt;
using namespace kdt::test;

namespace {

// Margins of 10 mm (left) and 5 mm (top and bottom): a position (x, y) on the printable area lies
// at (10 + x, 5 + y) on the page; the printable height is 287 mm.
const QMarginsF kMargins(10, 5, 5, 5);
// A position read back from the PDF may differ from the requested one by this many millimetres. A
// difference of exactly 0.5 still passes.
constexpr double kTolerance = 0.5;

// A macro and not a function, so that a failing QVERIFY2 returns from the test that uses it and
// reports that test's line. Both arguments occur twice in the expansion, so pass expressions
// without side effects.
#define COMPARE_MM(actual, expected)                                                               \
    QVERIFY2(std::abs((actual) - (expected)) <= kTolerance,                                        \
             qPrintable(QStringLiteral("%1 mm, expected %2 mm").arg(actual).arg(expected)))

// Prints one page with `draw` into a PDF in the folder and returns the file's name.
QString printPage(const QTemporaryDir& dir, const std::function<void(PrintJob&)>& draw) {
    // The counter runs on across calls and tests, so a second print into the same folder gets a
    // new name and does not overwrite the first.
    static int n = 0;
    const QString file = dir.filePath(QStringLiteral("page%1.pdf").arg(++n));
    QPrinter printer(QPrinter::HighResolution);
    SetUpPdfPrinter(printer, file, kMargins);
    // A job that PrintCopies reports as failed gives a null string instead of a file name, which a
    // test can check with isEmpty() before it reads the file.
    if (!PrintCopies(printer, 1, draw))
        return {};
    return file;
}

// Runs the pdftoppm program, which must be on the search path. With -singlefile it writes the
// first page to stem.png, without a page number in the name, so the result can be loaded by a
// known name. If the tool is missing or fails, no picture is there to load and the returned image
// is null.
QImage rasterised(const QString& pdf, int dpi) {
    const QString stem = pdf + QStringLiteral(".raster");
    QProcess::execute(QStringLiteral("pdftoppm"),
                      {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"),
                       QStringLiteral("-singlefile"), pdf, stem});
    return QImage(stem + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

// The pixels of a page region given in page millimetres.
QRect pixelsOf(const QRectF& mm, int dpi) {
    // An inch is 25.4 mm, so at 100 dpi a millimetre is about 3.94 pixels and a left edge at 10 mm
    // becomes pixel 39 after rounding.
    const double f = dpi / 25.4;
    return QRectF(mm.left() * f, mm.top() * f, mm.width() * f, mm.height() * f).toRect();
}

} // namespace

// The layout tests draw through printPage into a temporary folder and judge the PDF that comes
// out, not the calls that were made. A slot whose name ends in _data supplies the rows for the
// slot of the same name without that ending. Positions passed to PrintTextAt are relative to the
// printable area, so the margins are added before they are compared with the page.
class TestPrinting : public QObject {
    Q_OBJECT
private slots:
    void printTextAt_data() {
        QTest::addColumn<QString>("font");
        QTest::addColumn<double>("size");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<int>("alignment");
        QTest::addColumn<double>("x");
        const QList<std::tuple<const char*, QString, double, bool, bool>> fonts{
            {"Tahoma 12 bold", QStringLiteral("Tahoma"), 12, true, false},
            {"Arial 9", QStringLiteral("Arial"), 9, false, false},
            {"DejaVu Sans 18 italic", QStringLiteral("DejaVu Sans"), 18, false, true},
        };
        // Three fonts times three alignments give nine rows. Each x leaves the text room on the
        // side it extends to: 40 for text that runs right, 190 for text that runs left, 100 for
        // both ways.
        for (const auto& [name, font, size, bold, italic] : fonts)
            for (const auto& [alignment, x] : {std::pair{0, 40.0}, {1, 190.0}, {2, 100.0}})
                QTest::newRow(qPrintable(
                    QStringLiteral("%1, alignment %2 at %3").arg(name).arg(alignment).arg(x)))
                    << font << size << bold << italic << alignment << x;
    }

    // Alignment 0 begins the text at x, 1 ends it at x, 2 centres it on x, whatever the font.
    void printTextAt() {
        QFETCH(QString, font);
        QFETCH(double, size);
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        QFETCH(int, alignment);
        QFETCH(double, x);
        QTemporaryDir dir;
        const QString text = QStringLiteral("Ringnummer BE-23-1234567");
        const QString file = printPage(dir, [&](PrintJob& job) {
            PrintTextAt(job, x, 40, text, false, bold, italic, float(size), font, alignment);
        });
        QVERIFY(!file.isEmpty());
        QString error;
        const QList<PdfPage> pages = readPdfWords(file, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(pages.size(), 1);
        const QRectF box = pages[0].find(text);
        // A null box means that the text was not found on the page; the message then shows what
        // the page does contain.
        QVERIFY2(!box.isNull(), qPrintable(pages[0].text()));
        // Picks the edge that the alignment pins to x. With alignment 1 at 190 the right edge must
        // lie at 10 + 190 = 200 mm; the left edge depends on the font and is not compared.
        const double edge = alignment == 0   ? box.left()
                            : alignment == 1 ? box.right()
                                             : box.center().x();
        COMPARE_MM(edge, kMargins.left() + x);
        // y is the top of the text and not its baseline, so the expected 45 mm is the same for
        // every font and size.
        COMPARE_MM(box.top(), kMargins.top() + 40);
    }

    // A family the system lacks is printed in the family the font system gives for it, bold and
    // italic in that family's bold and italic faces.
    void substitutedFaces() {
        QTemporaryDir dir;
        const QString file = printPage(dir, [](PrintJob& job) {
            PrintTextAt(job, 10, 10, QStringLiteral("plain"), false, false, false, 10,
                        QStringLiteral("Tahoma"), 0);
            PrintTextAt(job, 10, 20, QStringLiteral("bold"), false, true, false, 10,
                        QStringLiteral("Tahoma"), 0);
            PrintTextAt(job, 10, 30, QStringLiteral("bolditalic"), false, true, true, 10,
                        QStringLiteral("Tahoma"), 0);
        });
        QString error;
        const QStringList fonts = pdfFontNames(file, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // Plain, bold and bold italic must come from three separate font faces. A style imitated
        // from the plain face would leave fewer names in the file.
        QCOMPARE(fonts.size(), 3);
        // QFontInfo tells which family was really matched for the request. Spaces are removed
        // because the names in the PDF have none: a family "DejaVu Sans" has to match a name such
        // as "DejaVuSans-Bold".
        const QString family =
            QFontInfo(QFont(QStringLiteral("Tahoma"))).family().remove(QLatin1Char(' '));
        for (const QString& name : fonts)
            QVERIFY2(name.startsWith(family), qPrintable(fonts.join(' ') + " / " + family));
        // The slanted names are excluded here, otherwise the bold italic face alone would satisfy
        // the check for the upright bold one.
        QVERIFY(std::any_of(fonts.begin(), fonts.end(), [](const QString& name) {
            return name.contains(QLatin1String("Bold")) &&
                   !name.contains(QLatin1String("Oblique")) &&
                   !name.contains(QLatin1String("Italic"));
        }));
        // Families call their slanted face either Oblique or Italic, so both words are accepted.
        QVERIFY(std::any_of(fonts.begin(), fonts.end(), [](const QString& name) {
            return name.contains(QLatin1String("Bold")) &&
                   (name.contains(QLatin1String("Oblique")) ||
                    name.contains(QLatin1String("Italic")));
        }));
    }

    // Colour, underline and a transparent background, seen on the rasterised page.
    void colourUnderlineAndBackground() {
        QTemporaryDir dir;
        const QString text = QStringLiteral("mmmmmm");
        const QString file = printPage(dir, [&](PrintJob& job) {
            // A grey field under the third text, and a painter left in opaque mode.
            job.painter().fillRect(QRectF(job.toDevice(5, 75), job.toDevice(120, 95)),
                                   QColor(128, 128, 128));
            // In opaque mode Qt fills the area behind drawn text with the background brush.
            // PrintTextAt must therefore choose a transparent background itself, or the third text
            // would stand in a white box on the grey field.
            job.painter().setBackgroundMode(Qt::OpaqueMode);
            job.painter().setBackground(Qt::white);
            PrintTextAt(job, 10, 20, text, false, false, false, 30, QStringLiteral("DejaVu Sans"),
                        0, QColor(255, 0, 0));
            PrintTextAt(job, 10, 50, text, true, false, false, 30, QStringLiteral("DejaVu Sans"),
                        0);
            PrintTextAt(job, 10, 80, text, false, false, false, 30, QStringLiteral("DejaVu Sans"),
                        0);
        });
        QString error;
        const QList<PdfPage> pages = readPdfWords(file, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(pages[0].words.size(), 3);
        const int dpi = 100;
        const QImage image = rasterised(file, dpi);
        QVERIFY(!image.isNull());

        // The region is cut to the image so that pixel() is not called outside it. QRect's right()
        // and bottom() are the last pixels inside, hence the <= in both loops.
        auto countPixels = [&](const QRectF& mm, auto test) {
            const QRect r = pixelsOf(mm, dpi) & image.rect();
            int n = 0;
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    n += test(QColor(image.pixel(x, y))) ? 1 : 0;
            return n;
        };
        // The limits leave out the blended pixels at the edges of letters: (255, 128, 128),
        // halfway between red and white, counts as neither red, dark nor white. Pure red has
        // lightness 127, so it is not dark either.
        auto red = [](const QColor& c) { return c.red() > 200 && c.green() < 80 && c.blue() < 80; };
        auto dark = [](const QColor& c) { return c.lightness() < 60; };
        auto white = [](const QColor& c) { return c.lightness() > 240; };

        const QRectF redBox = pages[0].wordsAt(kMargins.top() + 20).value(0).box;
        QVERIFY(countPixels(redBox, red) > 50);
        // Red text must leave no dark pixel in its box, which shows that the colour replaced the
        // default one for the whole text.
        QCOMPARE(countPixels(redBox, dark), 0);

        // Under the baseline of "m" only an underline leaves ink.
        auto belowBaseline = [&](double top) {
            // Takes the lowest 18 percent of the word's box. For a box 10 mm high the strip begins
            // 8.2 mm below its top and is 1.8 mm high; "m" has no descender to reach into it.
            const QRectF box = pages[0].wordsAt(kMargins.top() + top).value(0).box;
            return QRectF(box.left(), box.top() + box.height() * 0.82, box.width(),
                          box.height() * 0.18);
        };
        // The text at 50 was printed with the underline flag and those at 20 and 80 without it.
        // The strip at 20 is searched for red, since an underline there would have the colour of
        // its text.
        QVERIFY(countPixels(belowBaseline(50), dark) > 40);
        QCOMPARE(countPixels(belowBaseline(20), red), 0);
        QCOMPARE(countPixels(belowBaseline(80), dark), 0);

        // The text on the grey field leaves the field grey around its letters.
        const QRectF onGrey = pages[0].wordsAt(kMargins.top() + 80).value(0).box;
        QCOMPARE(countPixels(onGrey, white), 0);
    }

    void lines_data() {
        QTest::addColumn<double>("firstY");
        QTest::addColumn<double>("step");
        QTest::addColumn<double>("fromBottom");
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<int>>("linesPerPage");
        // The pigeon lists: from 79, 4.5 apart, down to H - 20; H is 287 here.
        QTest::newRow("pigeons, none") << 79.0 << 4.5 << 20.0 << 0 << QList<int>{0};
        QTest::newRow("pigeons, 42") << 79.0 << 4.5 << 20.0 << 42 << QList<int>{42};
        QTest::newRow("pigeons, 43") << 79.0 << 4.5 << 20.0 << 43 << QList<int>{42, 1};
        // The band-number list: from 45, 5 apart, down to H - 25.
        QTest::newRow("bands, 44") << 45.0 << 5.0 << 25.0 << 44 << QList<int>{44};
        QTest::newRow("bands, 60") << 45.0 << 5.0 << 25.0 << 60 << QList<int>{44, 16};
    }

    void lines() {
        QFETCH(double, firstY);
        QFETCH(double, step);
        QFETCH(double, fromBottom);
        QFETCH(int, count);
        QFETCH(QList<int>, linesPerPage);
        QTemporaryDir dir;
        QList<int> framedPages;
        QList<QList<double>> tops;
        int pagesStarted = 0;
        const QString file = printPage(dir, [&](PrintJob& job) {
            QCOMPARE(job.height(), 287.0);
            // The callback runs when a page begins and opens the list that collects that page's
            // line positions. begin() must come before the first next(), and it frames a page even
            // when no line follows, as the row with count 0 expects.
            PageLines lines(job, firstY, step, job.height() - fromBottom, [&](int page) {
                framedPages.append(page);
                tops.append(QList<double>());
            });
            lines.begin();
            for (int i = 0; i < count; ++i) {
                // next() may start a new page and so append a list to tops. It has to run before
                // tops.last() is taken, or the first line of a page would be recorded on the page
                // before.
                const double y = lines.next();
                tops.last().append(y);
                PrintTextAt(job, 10, y, QStringLiteral("line%1").arg(i + 1), false, false, false, 9,
                            QStringLiteral("Tahoma"), 0);
            }
            // Read inside the callback, because the job is handed in by reference and is not
            // available after printPage returns.
            pagesStarted = job.pagesStarted();
        });
        QVERIFY(!file.isEmpty());
        QCOMPARE(pagesStarted, linesPerPage.size());
        QCOMPARE(framedPages.size(), linesPerPage.size());
        for (int p = 0; p < linesPerPage.size(); ++p) {
            QCOMPARE(framedPages[p], p + 1);
            QCOMPARE(tops[p].size(), linesPerPage[p]);
            // Positions start again at firstY on each page. QCOMPARE allows a tiny relative
            // difference for doubles, so rounding in repeated additions of the step does no harm.
            for (int k = 0; k < tops[p].size(); ++k)
                QCOMPARE(tops[p][k], firstY + step * k);
        }
        QString error;
        QCOMPARE(readPdfWords(file, &error).size(), linesPerPage.size());
    }

    // With an output folder that does not exist, PrintCopies must return false without calling the
    // drawing function, although two copies are asked for.
    void jobThatCannotStartFails() {
        QPrinter printer(QPrinter::HighResolution);
        SetUpPdfPrinter(printer, QStringLiteral("/nonexistent-folder/x.pdf"));
        bool printed = false;
        QVERIFY(!PrintCopies(printer, 2, [&](PrintJob&) { printed = true; }));
        QVERIFY(!printed);
    }

    void routeSetting_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("route");
        // A null string marks the row in which no setting is written at all. The enum values
        // travel as int, which Qt Test can store and print without registering the type.
        QTest::newRow("absent") << QString() << int(PrintRoute::Printer);
        QTest::newRow("0") << QStringLiteral("0") << int(PrintRoute::Printer);
        QTest::newRow("1") << QStringLiteral("1") << int(PrintRoute::Preview);
        QTest::newRow("2") << QStringLiteral("2") << int(PrintRoute::Pdf);
        // A value that is none of the known numbers falls back to the printer.
        QTest::newRow("other") << QStringLiteral("yes") << int(PrintRoute::Printer);
    }

    void routeSetting() {
        QFETCH(QString, value);
        QFETCH(int, route);
        // Removes what an earlier row wrote; the "absent" row depends on it.
        clearSettings();
        if (!value.isNull())
            Settings::setValue(QStringLiteral("Printers"), QStringLiteral("Preview"), value);
        QCOMPARE(int(PrintRouteSetting()), route);
    }

    void safeFileName() {
        // The slash and the two colons each become one underscore, while spaces, hyphens and the
        // dot stay as they are.
        QCOMPARE(SafeFileName(QStringLiteral("Receipt De Smet/Van: Acker 2024-05-03.pdf")),
                 QStringLiteral("Receipt De Smet_Van_ Acker 2024-05-03.pdf"));
    }
};

KDT_TEST_MAIN(TestPrinting)
#include "tst_printing.moc"
