// The subscription receipt printed to PDF and read back: every frame item and pigeon line at its
// place, the paging, the category marks, one job per copy, and the preview and Save as PDF.
#include "pigeons/ReceiptRoute.h"
#include "tests/support/PdfText.h"
#include "tests/support/TestSupport.h"
#include "ui/PrintPreviewDialog.h"
#include "ui/Printing.h"

#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

using namespace kdt;
using namespace kdt::test;

namespace {

// The PDF pages have margins of 7 (left), 5 (top), 3 (right) and 5 mm (bottom): the printable
// area is W x H = 200 x 287 mm, and a position (x, y) on it lies at (7 + x, 5 + y) on the page.
const QMarginsF kMargins(7, 5, 3, 5);
// Together with the margins this is an A4 sheet: 7 + 200 + 3 = 210 mm wide and 5 + 287 + 5 = 297
// mm high. Expected places that hang on the right or bottom edge are written from kW and kH, so
// these must change along with kMargins.
constexpr double kW = 200;
constexpr double kH = 287;
// In millimetres, to either side. It stays far below the 4.5 mm between two pigeon lines, so a
// text printed one line too high or too low cannot pass.
constexpr double kTolerance = 0.5;
// Day and month differ and are both below 10, so an expected text shows a swapped order as well as
// the leading zero: 03/05/2024 on the built-in page, 3/05/2024 in French and Dutch.
const QDate kDate(2024, 5, 3);

// Word boxes read from the PDF are measured from the corner of the sheet, expected places from the
// corner of the printable area. For example, the sex column at x = 50 is looked for at 57 mm.
double pageX(double x) {
    return kMargins.left() + x;
}
double pageY(double y) {
    return kMargins.top() + y;
}

// The frame tests look for these very texts, with postcode and town joined as "2000 Antwerpen". A
// change here needs the same change in their rows.
SubscriptionSlot subscription() {
    SubscriptionSlot s;
    s.idInschrijving = 12;
    s.idKlant = 4;
    s.naam = QStringLiteral("Janssens Jan");
    s.adres = QStringLiteral("Kerkstraat 12");
    s.postcode = QStringLiteral("2000");
    s.gemeente = QStringLiteral("Antwerpen");
    s.land = QStringLiteral("Belgium");
    return s;
}

// Badge and name carry the number n, so a line found in the PDF can be traced to its pigeon: n =
// 43 gives B1043 and Name43. Up to n = 999 the badge keeps the form B1 and three digits, by which
// paging() counts the lines.
ReceiptLine pigeon(int n, qint32 categories = 1,
                   const QString& birth = QStringLiteral("12/04/2023")) {
    return {QStringLiteral("B%1").arg(1000 + n),
            QStringLiteral("Name%1").arg(n),
            QStringLiteral("Cock"),
            QStringLiteral("Blue"),
            birth,
            categories};
}

// Numbers run from 1 in list order, so the k-th line printed must show badge 1000 + k. A count of
// 0 gives an empty list, which still prints a page with its frame.
QList<ReceiptLine> pigeons(int count) {
    QList<ReceiptLine> list;
    for (int n = 1; n <= count; ++n)
        list.append(pigeon(n));
    return list;
}

// Prints the receipt to one PDF file per copy and reads each back.
class RenderedReceipt {
public:
    // All the work is done here and its outcome left in the members. A failed check in a
    // constructor would not stop the test that called it, so each test checks the outcome itself
    // with VERIFY_RENDERED before it touches jobs.
    RenderedReceipt(const QList<ReceiptLine>& lines, int copies = 1, const QString& language = {}) {
        // Owns the printers while PrintCopies works with the bare pointers it is handed. Each
        // printer sits behind a unique_ptr, so it keeps its address when the vector grows for the
        // next copy.
        std::vector<std::unique_ptr<QPrinter>> printers;
        const PrintRequest request = ReceiptRequest(copies, subscription(), lines, kDate, language);
        printed = PrintCopies(
            copies,
            [&](int copy) {
                // Called with the copy's index, counted from 0: copy 0 gets a printer of its own
                // that writes receipt1.pdf. The file name is appended first because files.last()
                // is what the printer is set up with.
                printers.push_back(std::make_unique<QPrinter>(QPrinter::HighResolution));
                files.append(dir.filePath(QStringLiteral("receipt%1.pdf").arg(copy + 1)));
                SetUpPdfPrinter(*printers.back(), files.last(), kMargins);
                return printers.back().get();
            },
            request.printCopy);
        // Keeps the order of files, so jobs[i] holds the pages of files[i]. The printers still
        // exist at this point, so the PDFs have to be complete as soon as PrintCopies returns.
        for (const QString& file : files)
            jobs.append(readPdfWords(file, &error));
    }
    // Deletes its folder when the object goes, so the paths in files can be used just as long as
    // the RenderedReceipt lives.
    QTemporaryDir dir;
    QStringList files;
    QList<QList<PdfPage>> jobs;
    QString error;
    bool printed = false;
};

// A macro and not a function, because a failing QVERIFY returns from the function it stands in.
// Inside a helper it would return to the test, which would then go on to index jobs[0]. It expands
// to two statements, so it needs braces under an if.
#define VERIFY_RENDERED(r)                                                                         \
    QVERIFY((r).printed);                                                                          \
    QVERIFY2((r).error.isEmpty(), qPrintable((r).error))

// Compares an edge or centre in millimetres.
#define COMPARE_MM(actual, expected)                                                               \
    QVERIFY2(std::abs((actual) - (expected)) <= kTolerance,                                        \
             qPrintable(QStringLiteral("%1 mm, expected %2 mm").arg(actual).arg(expected)))

// Samples the frame at the top and at the foot of a page; frameItems() checks each item in detail.
// A failure here ends this function and not the test, so a caller that wants to stop must ask
// QTest::currentTestFailed(). The number is that within one job, counted from 1.
void verifyFrame(const PdfPage& page, int number) {
    const QRectF pageNumber =
        page.find(QStringLiteral("Blad/Page/Page : %1").arg(number), pageY(kH - 10));
    QVERIFY2(!pageNumber.isNull(), qPrintable(page.text()));
    COMPARE_MM(pageNumber.left(), pageX(15));
    const QRectF heading = page.find(QStringLiteral("RECEIPT PIGEON SUBSCRIPTION"), pageY(22));
    QVERIFY(!heading.isNull());
    const QRectF legend = page.find(QStringLiteral("KDT = KDT Choice"), pageY(kH - 14.5));
    QVERIFY(!legend.isNull());
}

// The words of a line whose top lies at y (printable-area millimetres) within [x1, x2).
QList<PdfWord> wordsBetween(const PdfPage& page, double y, double x1, double x2) {
    // A word belongs to the range in which it begins. One that begins inside and runs past x2 is
    // still returned, which lets a caller notice the overrun by its right edge; one that begins
    // exactly at x2 belongs to the next column.
    QList<PdfWord> found;
    for (const PdfWord& word : page.wordsAt(pageY(y)))
        if (word.box.left() >= pageX(x1) && word.box.left() < pageX(x2))
            found.append(word);
    return found;
}

// The page as a grey image of 100 dots per inch.
QImage rasterised(const QString& pdf, const QString& folder) {
    // Given without an extension: with -singlefile pdftoppm writes the first page alone and adds
    // just ".png" to this name, with no page number.
    const QString stem = folder + QStringLiteral("/page");
    // Waits until the program has ended, so the image can be loaded right after. If pdftoppm is
    // not installed no file appears and the result is a null image, which the caller has to check
    // for.
    QProcess::execute(QStringLiteral("pdftoppm"),
                      {QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-gray"),
                       QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf, stem});
    return QImage(stem + QStringLiteral(".png")).convertToFormat(QImage::Format_Grayscale8);
}

// The share of dark pixels along a line of the printable area, from (x1, y1) to (x2, y2), drawn
// in steps of a pixel.
double darkShare(const QImage& image, double x1, double y1, double x2, double y2) {
    // The 100 is the resolution that rasterised() asks of pdftoppm, and the two must stay equal.
    // At 25.4 mm to the inch it gives about 3.94 pixels per millimetre.
    const double dotsPerMm = 100 / 25.4;
    const double length = std::hypot(x2 - x1, y2 - y1);
    // One step per pixel of length: from x = 16 to x = 189 is 173 mm, which gives 681 steps. The
    // line has to be longer than a pixel, about 0.25 mm, since steps is a divisor below.
    const int steps = int(length * dotsPerMm);
    int dark = 0;
    for (int i = 0; i <= steps; ++i) {
        const double t = double(i) / steps;
        const int px = int(pageX(x1 + t * (x2 - x1)) * dotsPerMm);
        const int py = int(pageY(y1 + t * (y2 - y1)) * dotsPerMm);
        // The line may fall on either of two pixel rows or columns.
        const bool horizontal = y1 == y2;
        // Starts at white, so a sample outside the image counts as not dark. The three pixels
        // tried lie across the line and not along it: a gap in the line therefore still shows as
        // light.
        int darkest = 255;
        for (int d = -1; d <= 1; ++d) {
            const int x = horizontal ? px : px + d;
            const int y = horizontal ? py + d : py;
            if (image.valid(x, y))
                darkest = std::min(darkest, qGray(image.pixel(x, y)));
        }
        // Half of the grey scale, so that a line softened by the rasteriser over two pixels can
        // still count as drawn.
        if (darkest < 128)
            ++dark;
    }
    // The loop takes both end points, hence one sample more than there are steps.
    return double(dark) / (steps + 1);
}

} // namespace

// Qt Test runs each private slot as a test, and a slot whose name ends in _data supplies the rows
// for the test of the same name. Most tests print a receipt through RenderedReceipt and measure
// the words read back; the last ones drive the dialogs of PrintReceipt. Q_OBJECT in a .cpp file is
// why the .moc file is included at the end.
class TestReceipt : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test and each data row. The preview test counts on there being no selected
    // printer: its Print button is then disabled and its page has no margins.
    void init() { ClearCurrentPrinter(); }

    void frameItems_data() {
        QTest::addColumn<QString>("phrase");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        // Tells which part of the box must lie at x: 0 the left edge, 1 the right edge, 2 the
        // centre.
        QTest::addColumn<int>("alignment");
        // The values must be streamed in the order and with the types of the columns added above,
        // as Qt Test checks them when the rows are made.
        auto add = [](const char* name, const QString& phrase, double x, double y, int align) {
            QTest::newRow(name) << phrase << x << y << align;
        };
        add("page number", QStringLiteral("Blad/Page/Page : 1"), 15, kH - 10, 0);
        add("heading 1", QStringLiteral("ONTVANGSTBEWIJS INSCHRIJVING DUIVEN"), 15, 15, 0);
        add("heading 2", QStringLiteral("RECEIPT PIGEON SUBSCRIPTION"), 15, 22, 0);
        add("heading 3", QStringLiteral("RECU D'INSCRIPTION DES PIGEONS"), 15, 29, 0);
        // Right-aligned: it must end at 200 - 12 = 188 mm, 2 mm inside the client box, whose right
        // side lies at 190.
        add("date", QStringLiteral("03/05/2024"), kW - 12, 49, 1);
        add("client name", QStringLiteral("Janssens Jan"), 17, 49, 0);
        add("address", QStringLiteral("Kerkstraat 12"), 17, 54, 0);
        add("town", QStringLiteral("2000 Antwerpen"), 17, 59, 0);
        add("country", QStringLiteral("Belgium"), 17, 64, 0);
        add("Badge Number", QStringLiteral("Badge Number"), 15, 72, 0);
        add("Sex", QStringLiteral("Sex"), 50, 72, 0);
        add("Color", QStringLiteral("Color"), 80, 72, 0);
        add("Birth", QStringLiteral("Birth"), 120, 72, 0);
        // The five category headings are centred 8 mm apart, from 152 to 184. categoryMarks()
        // expects the marks at the same centres, so the two lists change together.
        add("SP", QStringLiteral("SP"), 152, 72, 2);
        add("SF", QStringLiteral("SF"), 160, 72, 2);
        add("F", QStringLiteral("F"), 168, 72, 2);
        add("LF", QStringLiteral("LF"), 176, 72, 2);
        add("KDT", QStringLiteral("KDT"), 184, 72, 2);
        add("legend",
            QStringLiteral("SP = Speed SF = Small Fond F = Fond LF = Large Fond KDT = KDT Choice"),
            kW / 2, kH - 14.5, 2);
    }

    void frameItems() {
        QFETCH(QString, phrase);
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(int, alignment);
        // A single pigeon is enough for the whole frame and keeps it on one page, so each item has
        // one place to be.
        RenderedReceipt receipt(pigeons(1));
        VERIFY_RENDERED(receipt);
        QCOMPARE(receipt.jobs.size(), 1);
        QCOMPARE(receipt.jobs[0].size(), 1);
        const PdfPage& page = receipt.jobs[0][0];
        // The same text can stand in more than one place, as KDT does among the column headings
        // and again in the legend, so the row's y goes into the search. The top is then held to
        // the tolerance separately.
        const QRectF box = page.find(phrase, pageY(y));
        QVERIFY2(!box.isNull(), qPrintable(page.text()));
        COMPARE_MM(box.top(), pageY(y));
        const double edge = alignment == 0   ? box.left()
                            : alignment == 1 ? box.right()
                                             : box.center().x();
        COMPARE_MM(edge, pageX(x));
    }

    // In a client's language the page has one heading, and its texts and date in that language,
    // each at the place of the built-in page's item.
    void frameInTheClientsLanguage_data() {
        QTest::addColumn<QString>("language");
        // Thirteen phrases, matched by index with the places in the test: 0 to 2 are the page
        // number, heading and date, 3 to 6 the text columns, 7 to 11 the category columns, 12 the
        // legend.
        QTest::addColumn<QStringList>("phrases"); // page number, heading, date, columns, legend
        QTest::newRow("French") << "fr"
                                << QStringList{"Page : 1",
                                               "REÇU D'INSCRIPTION DES PIGEONS",
                                               "3/05/2024",
                                               "N° de bague",
                                               "Sexe",
                                               "Couleur",
                                               "Naissance",
                                               "V",
                                               "PF",
                                               "F",
                                               "GF",
                                               "KDT",
                                               "V = Vitesse PF = Petit fond F = Fond GF = Grand "
                                               "fond KDT = Choix KDT"};
        QTest::newRow("Dutch") << "nl"
                               << QStringList{"Blad : 1",
                                              "ONTVANGSTBEWIJS INSCHRIJVING DUIVEN",
                                              "3/05/2024",
                                              "Ringnummer",
                                              "Geslacht",
                                              "Kleur",
                                              "Geboren",
                                              "SN",
                                              "KF",
                                              "F",
                                              "GF",
                                              "KDT",
                                              "SN = Snelheid KF = Kleine fond F = Fond GF = Grote "
                                              "fond KDT = KDT-keuze"};
        // Unlike the two languages before it, English keeps the day's leading zero. Its texts are
        // those of the built-in page's English items, apart from the page number.
        QTest::newRow("English") << "en"
                                 << QStringList{"Page : 1",
                                                "RECEIPT PIGEON SUBSCRIPTION",
                                                "03/05/2024",
                                                "Badge Number",
                                                "Sex",
                                                "Color",
                                                "Birth",
                                                "SP",
                                                "SF",
                                                "F",
                                                "LF",
                                                "KDT",
                                                "SP = Speed SF = Small Fond F = Fond LF = Large "
                                                "Fond KDT = KDT Choice"};
    }
    void frameInTheClientsLanguage() {
        QFETCH(QString, language);
        QFETCH(QStringList, phrases);
        // The same places as in frameItems_data(), without the client's record and the second and
        // third heading. The order is that of the phrases.
        const struct {
            double x;
            double y;
            int alignment;
        } places[] = {{15, kH - 10, 0},      {15, 15, 0},  {kW - 12, 49, 1}, {15, 72, 0},
                      {50, 72, 0},           {80, 72, 0},  {120, 72, 0},     {152, 72, 2},
                      {160, 72, 2},          {168, 72, 2}, {176, 72, 2},     {184, 72, 2},
                      {kW / 2, kH - 14.5, 2}};
        // The loop runs over phrases and indexes places, so a phrase too many in a row would read
        // past the end of the array.
        QCOMPARE(phrases.size(), int(std::size(places)));
        RenderedReceipt receipt(pigeons(1), 1, language);
        VERIFY_RENDERED(receipt);
        QCOMPARE(receipt.jobs[0].size(), 1);
        const PdfPage& page = receipt.jobs[0][0];
        // Kept under the same index as the phrases, so that neighbouring columns can be compared
        // once all of them are found.
        QList<QRectF> boxes;
        for (int i = 0; i < phrases.size(); ++i) {
            const QRectF box = page.find(phrases[i], pageY(places[i].y));
            QVERIFY2(!box.isNull(),
                     qPrintable(phrases[i] + QStringLiteral(" not in: ") + page.text()));
            const double edge = places[i].alignment == 0   ? box.left()
                                : places[i].alignment == 1 ? box.right()
                                                           : box.center().x();
            COMPARE_MM(edge, pageX(places[i].x));
            boxes << box;
        }
        // The longer words of a language still fit: each column heading ends before the next
        // begins, and the legend lies inside its box.
        for (int i = 3; i < 11; ++i)
            QVERIFY2(boxes[i].right() < boxes[i + 1].left(), qPrintable(phrases[i]));
        // The legend box runs from 15 to 190 mm. The legend is centred, so one that is too long
        // would stick out on both sides and still have its centre at the right place.
        QVERIFY(boxes.last().left() > pageX(15) && boxes.last().right() < pageX(kW - 10));
        // One heading: nothing where the built-in page has its second and third.
        QVERIFY2(page.wordsAt(pageY(22)).isEmpty() && page.wordsAt(pageY(29)).isEmpty(),
                 qPrintable(page.text()));
        // The client's record and the pigeons' own data stay as they are.
        QVERIFY(!page.find(QStringLiteral("Janssens Jan"), pageY(49)).isNull());
        // The first pigeon line lies at 79. Badge and name share the first column, which is why
        // they are looked for as one phrase.
        QVERIFY(!page.find(QStringLiteral("B1001 Name1"), pageY(79)).isNull());
    }

    void legendKeepsItsGaps() {
        // No pigeons are needed: the frame, legend included, is printed for an empty list too.
        RenderedReceipt receipt({});
        VERIFY_RENDERED(receipt);
        const PdfPage& page = receipt.jobs[0][0];
        // 18 spaces between the explanations: the gap is far wider than a word space.
        const QRectF speed = page.find(QStringLiteral("SP = Speed"), pageY(kH - 14.5));
        // The two explanations are found separately so that the space between them can be
        // measured. The search for the whole legend in frameItems() has single spaces in its
        // phrase and says nothing about the width of the gaps.
        const QRectF smallFond = page.find(QStringLiteral("SF = Small Fond"), pageY(kH - 14.5));
        QVERIFY(!speed.isNull() && !smallFond.isNull());
        QVERIFY(smallFond.left() - speed.right() > 15);
    }

    void frameLines() {
        RenderedReceipt receipt(pigeons(2));
        VERIFY_RENDERED(receipt);
        // Drawn lines are not words, so reading the PDF's text cannot show them. The page is
        // turned into an image and its pixels are examined.
        const QImage image = rasterised(receipt.files[0], receipt.dir.path());
        QVERIFY(!image.isNull());
        // Client box, rule and legend box, a little inside their ends.
        QVERIFY(darkShare(image, 16, 47, kW - 11, 47) > 0.95);
        // The client box spans 15 to 190 mm across and 47 to 70 mm down. Each side is sampled from
        // 1 mm inside its corners, so that the sides meeting it there do not count towards it.
        QVERIFY(darkShare(image, 16, 70, kW - 11, 70) > 0.95);
        QVERIFY(darkShare(image, 15, 48, 15, 69) > 0.95);
        QVERIFY(darkShare(image, kW - 10, 48, kW - 10, 69) > 0.95);
        QVERIFY(darkShare(image, 16, 77, kW - 11, 77) > 0.95);
        QVERIFY(darkShare(image, 16, kH - 15, kW - 11, kH - 15) > 0.95);
        QVERIFY(darkShare(image, 16, kH - 11, kW - 11, kH - 11) > 0.95);
        // This side is short: 3 mm make 11 steps and 12 samples. With one of them light the share
        // would be 11 / 12 = 0.917, so here all samples have to be dark.
        QVERIFY(darkShare(image, 15, kH - 14.5, 15, kH - 11.5) > 0.95);
        // ... and not beyond them.
        QVERIFY(darkShare(image, kW - 8, 40, kW - 8, kH - 5) < 0.05);
        // A level 1.5 mm above the client box, about 6 pixels, and so out of reach of the one
        // pixel that darkShare looks to each side. The strip checked before it lies 2 mm to the
        // right of the boxes.
        QVERIFY(darkShare(image, 16, 45.5, kW - 11, 45.5) < 0.05);
    }

    // The sex and colour rows in the client's language at their columns; the built-in page and a
    // colour the centre added keep the names as stored.
    void pigeonLinesInTheClientsLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("shown"); // cock, blue, hen, the centre's own colour
        QTest::newRow("built-in") << "" << QStringList{"Cock", "Blue", "Hen", "Rood Zilver"};
        QTest::newRow("English") << "en" << QStringList{"Cock", "Blue", "Hen", "Rood Zilver"};
        QTest::newRow("Dutch") << "nl" << QStringList{"Doffer", "Blauw", "Duivin", "Rood Zilver"};
        QTest::newRow("French") << "fr" << QStringList{"Mâle", "Bleu", "Femelle", "Rood Zilver"};
    }
    void pigeonLinesInTheClientsLanguage() {
        QFETCH(QString, language);
        QFETCH(QStringList, shown);
        QList<ReceiptLine> list{pigeon(1), pigeon(2)};
        // Stored in capitals and with a space at the end, and still expected as a known sex: the
        // Dutch page must show DUIVIN and not HEN.
        list[1].sexName = QStringLiteral("HEN ");
        list[1].colourName = QStringLiteral("Rood Zilver");
        RenderedReceipt receipt(list, 1, language);
        VERIFY_RENDERED(receipt);
        const PdfPage& page = receipt.jobs[0][0];
        // The first pigeon's sex and colour at 79, then the second's one line lower at 79 + 4.5 =
        // 83.5, in the order of the shown texts.
        const struct {
            QString text;
            double x;
            double y;
        } cells[] = {
            {shown[0], 50, 79}, {shown[1], 80, 79}, {shown[2], 50, 83.5}, {shown[3], 80, 83.5}};
        for (const auto& cell : cells) {
            // The hen is stored in capitals, and printed so.
            const bool hen = &cell == &cells[2];
            const QString text = hen ? cell.text.toUpper() : cell.text;
            // pdftotext may give "ff" as its ligature.
            QRectF box = page.find(text, pageY(cell.y));
            // Matters for the Dutch "Doffer": if its plain spelling is not found, the search is
            // repeated with U+FB00 in place of the two letters.
            if (box.isNull())
                box = page.find(QString(text).replace(QLatin1String("ff"), QString(QChar(0xFB00))),
                                pageY(cell.y));
            QVERIFY2(!box.isNull(), qPrintable(text + QStringLiteral(" not in: ") + page.text()));
            COMPARE_MM(box.left(), pageX(cell.x));
        }
    }

    void pigeonLines() {
        QList<ReceiptLine> list{pigeon(1, 1), pigeon(2, 2), pigeon(3, 4)};
        // The second pigeon differs from its neighbours in sex, colour and birth, so a value
        // printed on the wrong line is noticed.
        list[1].sexName = QStringLiteral("Hen");
        list[1].colourName = QStringLiteral("Red");
        list[1].birth = QStringLiteral("01/02/2022");
        RenderedReceipt receipt(list);
        VERIFY_RENDERED(receipt);
        const PdfPage& page = receipt.jobs[0][0];
        for (int k = 0; k < list.size(); ++k) {
            // Lines follow each other every 4.5 mm from 79, so the three tops are expected at 79,
            // 83.5 and 88.
            const double y = 79 + 4.5 * k;
            const QRectF band =
                page.find(list[k].badge + QLatin1Char(' ') + list[k].name, pageY(y));
            QVERIFY2(!band.isNull(), qPrintable(page.text()));
            COMPARE_MM(band.top(), pageY(y));
            COMPARE_MM(band.left(), pageX(15));
            const QRectF sex = page.find(list[k].sexName, pageY(y));
            COMPARE_MM(sex.left(), pageX(50));
            const QRectF colour = page.find(list[k].colourName, pageY(y));
            COMPARE_MM(colour.left(), pageX(80));
            const QRectF birth = page.find(list[k].birth, pageY(y));
            COMPARE_MM(birth.left(), pageX(120));
        }
    }

    void paging_data() {
        QTest::addColumn<int>("count");
        // One entry for each page expected, so its length is the number of pages. 42 lines from 79
        // on, 4.5 mm each, end at 79 + 42 * 4.5 = 268; a 43rd would reach 272.5, past the top of
        // the legend box at 287 - 15 = 272. An empty list still gives one page with 0 lines.
        QTest::addColumn<QList<int>>("linesPerPage");
        QTest::newRow("none") << 0 << QList<int>{0};
        QTest::newRow("one") << 1 << QList<int>{1};
        QTest::newRow("42 fill one page") << 42 << QList<int>{42};
        QTest::newRow("43rd on page 2") << 43 << QList<int>{42, 1};
        QTest::newRow("85 on three pages") << 85 << QList<int>{42, 42, 1};
    }

    void paging() {
        QFETCH(int, count);
        QFETCH(QList<int>, linesPerPage);
        RenderedReceipt receipt(pigeons(count));
        VERIFY_RENDERED(receipt);
        const QList<PdfPage>& pages = receipt.jobs[0];
        // Has to come before the loop, which uses the page's index in both lists.
        QCOMPARE(pages.size(), linesPerPage.size());
        // Counts on across the pages, while k below starts again on each: pigeon 43 is the first
        // line of page 2 and is expected at 79 once more.
        int n = 0;
        for (int p = 0; p < pages.size(); ++p) {
            verifyFrame(pages[p], p + 1);
            if (QTest::currentTestFailed())
                return;
            int lines = 0;
            // Anchored at both ends, so it matches a badge that is a whole word and not a name.
            // Counting the badges reveals lines too many on a page, which looking up the expected
            // ones would miss.
            static const QRegularExpression badge(QStringLiteral("^B1[0-9]{3}$"));
            for (const PdfWord& word : pages[p].words)
                if (badge.match(word.text).hasMatch())
                    ++lines;
            QCOMPARE(lines, linesPerPage[p]);
            for (int k = 0; k < linesPerPage[p]; ++k) {
                ++n;
                const QRectF band = pages[p].find(QStringLiteral("B%1").arg(1000 + n));
                QVERIFY2(!band.isNull(), qPrintable(QStringLiteral("pigeon %1").arg(n)));
                COMPARE_MM(band.top(), pageY(79 + 4.5 * k));
            }
        }
        // Also checks the table itself: the lines per page of a row must add up to its count, as
        // 42 + 42 + 1 = 85.
        QCOMPARE(n, count);
    }

    // A text too long for its column is shortened to it with an ellipsis, so that no word runs
    // into the next column; the badge is never cut, and every other column stays at its place.
    void longTextsKeepToTheirColumns_data() {
        QTest::addColumn<QString>("badge");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("sex");
        QTest::addColumn<QString>("colour");
        QTest::addColumn<QString>("birth");
        // Counts the columns from 0: badge with name, sex, colour, birth.
        QTest::addColumn<int>("shortened"); // the column that ends in an ellipsis, -1 none
        QTest::newRow("long name") << "4001001"
                                   << "REINE DU GRAND NORD EXPRESS"
                                   << "Hen"
                                   << "Blue"
                                   << "12/04/2023" << 0;
        QTest::newRow("long sex") << "4001002"
                                  << "REINE"
                                  << "Hermaphrodite unconfirmed"
                                  << "Blue"
                                  << "12/04/2023" << 1;
        QTest::newRow("long colour") << "4001003"
                                     << "REINE"
                                     << "Hen"
                                     << "Dark Chequer White Flight Splash"
                                     << "12/04/2023" << 2;
        QTest::newRow("long birth") << "4001004"
                                    << "REINE"
                                    << "Hen"
                                    << "Blue"
                                    << "spring of the year 2023, late" << 3;
        // Twenty digits, which leave no room for the name beside them. The test recognises this
        // row by that length, so another badge of 20 characters with -1 would be judged in the
        // same way.
        QTest::newRow("badge fills its column") << "40010050400100504001"
                                                << "REINE"
                                                << "Hen"
                                                << "Blue"
                                                << "12/04/2023" << -1;
        QTest::newRow("everything fits") << "4001006"
                                         << "REINE"
                                         << "Hen"
                                         << "Blue Bar"
                                         << "12/04/2023" << -1;
    }
    void longTextsKeepToTheirColumns() {
        QFETCH(QString, badge);
        QFETCH(QString, name);
        QFETCH(QString, sex);
        QFETCH(QString, colour);
        QFETCH(QString, birth);
        QFETCH(int, shortened);
        RenderedReceipt receipt({{badge, name, sex, colour, birth, 1}});
        VERIFY_RENDERED(receipt);
        const PdfPage& page = receipt.jobs[0][0];
        // Four columns and the bound at which the last of them ends. 148 lies just before the
        // first category mark, which is centred at 152.
        const double columns[] = {15, 50, 80, 120, 148};
        const QStringList given{badge + QLatin1Char(' ') + name, sex, colour, birth};
        // A single character, so chopped(1) takes the whole of it off below.
        const QString ellipsis(QChar(0x2026));
        for (int column = 0; column < 4; ++column) {
            const QList<PdfWord> words =
                wordsBetween(page, 79, columns[column], columns[column + 1]);
            QVERIFY2(!words.isEmpty(), qPrintable(page.text()));
            COMPARE_MM(words.first().box.left(), pageX(columns[column]));
            QStringList texts;
            for (const PdfWord& word : words) {
                // Without a tolerance, unlike the comparisons of places: even a small overrun
                // would touch the next column. The message takes the left margin off again, so
                // that both its figures are measured on the printable area.
                QVERIFY2(word.box.right() <= pageX(columns[column + 1]),
                         qPrintable(QStringLiteral("%1 ends at %2 mm, its column at %3 mm")
                                        .arg(word.text)
                                        .arg(word.box.right() - kMargins.left())
                                        .arg(columns[column + 1])));
                texts << word.text;
            }
            const QString shown = texts.join(QLatin1Char(' '));
            if (column == 0)
                QCOMPARE(texts.first(), badge);
            if (column == shortened) {
                QVERIFY2(shown.endsWith(ellipsis), qPrintable(shown));
                // What precedes the ellipsis must be the beginning of the text given, and some of
                // it must be left. For the badge 4001001 of 7 characters the size must exceed 9:
                // badge, space, at least one letter of the name and the ellipsis make 10. In the
                // other columns one character before the ellipsis is enough.
                QVERIFY2(given[column].startsWith(shown.chopped(1).trimmed()) &&
                             shown.size() > (column == 0 ? badge.size() + 2 : 1),
                         qPrintable(shown));
            } else if (column == 0 && shortened == -1 && badge.size() == 20) {
                QCOMPARE(shown, badge); // the badge alone: no room is left for the name
            } else {
                QCOMPARE(shown, given[column]);
            }
        }
        // The category marks keep their places.
        QCOMPARE(wordsBetween(page, 79, 148, 190).size(), 5);
    }

    // A long client name stops before the date beside it.
    void longClientNameStopsBeforeTheDate() {
        // RenderedReceipt prints the fixed client of subscription(), so this test sets up its own
        // printer and file for a client with a longer name.
        SubscriptionSlot s = subscription();
        s.naam = QStringLiteral("VANDERHEYDEN-DE SCHRIJVER Jean-Baptiste Marie-Christine Emmanuel "
                                "Alexandre Benoit");
        std::vector<std::unique_ptr<QPrinter>> printers;
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("receipt.pdf"));
        const PrintRequest request = ReceiptRequest(1, s, {pigeon(1)}, kDate);
        QVERIFY(PrintCopies(
            1,
            [&](int) {
                printers.push_back(std::make_unique<QPrinter>(QPrinter::HighResolution));
                SetUpPdfPrinter(*printers.back(), file, kMargins);
                return printers.back().get();
            },
            request.printCopy));
        QString error;
        const QList<PdfPage> pages = readPdfWords(file, &error);
        QVERIFY2(pages.size() == 1, qPrintable(error));
        const QRectF date = pages[0].find(kDate.toString(QStringLiteral("dd/MM/yyyy")), pageY(49));
        QVERIFY(!date.isEmpty());
        // Takes the whole line, name and date alike. The words that begin left of the date are
        // then the name, and each of them must end before the date begins.
        const QList<PdfWord> line = wordsBetween(pages[0], 49, 15, kW);
        QVERIFY(line.size() > 2);
        QStringList name;
        for (const PdfWord& word : line)
            if (word.box.left() < date.left()) {
                QVERIFY2(word.box.right() <= date.left(), qPrintable(word.text));
                name << word.text;
            }
        // The order of the two conditions counts: with no words found the first is false, and
        // last() is not called on an empty list.
        QVERIFY2(name.join(QLatin1Char(' ')).startsWith(QStringLiteral("VANDERHEYDEN-DE")) &&
                     name.last().endsWith(QChar(0x2026)),
                 qPrintable(name.join(QLatin1Char(' '))));
    }

    void birthMayBeEmpty() {
        // The first pigeon has no birth date and the second has one, so the same page shows the
        // gap and, one line lower at 83.5, the filled column.
        QList<ReceiptLine> list{pigeon(1, 1, QString()), pigeon(2, 1)};
        RenderedReceipt receipt(list);
        VERIFY_RENDERED(receipt);
        const PdfPage& page = receipt.jobs[0][0];
        // Begins 10 mm before the birth column, so that a text printed somewhat too far to the
        // left would be noticed too. The colour begins at 80 and stays out of the range.
        QVERIFY(wordsBetween(page, 79, 110, 148).isEmpty());
        QCOMPARE(wordsBetween(page, 83.5, 110, 148).size(), 1);
        // The marks of the pigeon without a date are printed all the same.
        QCOMPARE(wordsBetween(page, 79, 148, 190).size(), 5);
    }

    void categoryMarks_data() {
        QTest::addColumn<int>("categories");
        // One character per column in the order SP, SF, F, LF, KDT, with + for a mark and - for a
        // dash. Their values are 1, 2, 4, 8 and 128: 5 is 1 + 4 and marks the first and third
        // column, 15 is the sum of the first four.
        QTest::addColumn<QString>("marks");
        QTest::newRow("128 KDT Choice") << 128 << QStringLiteral("----+");
        QTest::newRow("5 Speed and Fond") << 5 << QStringLiteral("+-+--");
        QTest::newRow("15 all but KDT Choice") << 15 << QStringLiteral("++++-");
        QTest::newRow("none") << 0 << QStringLiteral("-----");
    }

    void categoryMarks() {
        QFETCH(int, categories);
        QFETCH(QString, marks);
        RenderedReceipt receipt({pigeon(1, categories)});
        VERIFY_RENDERED(receipt);
        const PdfPage& page = receipt.jobs[0][0];
        // The marks are printed a little taller than the text: their top lies near the line's.
        QList<PdfWord> found;
        // Filters by itself with 1.5 mm of play in height, which is still well below the 4.5 mm to
        // another line. The bound of 145 leaves out the birth date, which begins at 120.
        for (const PdfWord& word : page.words)
            if (word.box.left() > pageX(145) && std::abs(word.box.top() - pageY(79)) < 1.5)
                found.append(word);
        QCOMPARE(found.size(), 5);
        // The words come in the order in which they were read from the PDF, which need not be left
        // to right. The loop below needs found[i] to be the mark of column i.
        std::sort(found.begin(), found.end(),
                  [](const PdfWord& a, const PdfWord& b) { return a.box.left() < b.box.left(); });
        const double columns[] = {152, 160, 168, 176, 184};
        // A chosen category shows the root sign U+221A as its tick, any other a hyphen. Text and
        // centre are both checked, so a right mark in the wrong column fails.
        for (int i = 0; i < 5; ++i) {
            const QString expected =
                marks.at(i) == QLatin1Char('+') ? QString(QChar(0x221A)) : QStringLiteral("-");
            QCOMPARE(found[i].text, expected);
            COMPARE_MM(found[i].box.center().x(), pageX(columns[i]));
        }
        QVERIFY(!page.text().contains(QChar(0x00D6))); // never the Latin-1 character 214
        QString error;
        // The words tell which character was printed but not in which font, so the fonts are read
        // from the file itself. contains() compares whole names.
        const QStringList fonts = pdfFontNames(receipt.files[0], &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY2(fonts.contains(QStringLiteral("DejaVuSans-Bold")), qPrintable(fonts.join(' ')));
    }

    void oneJobPerCopy() {
        // 43 pigeons make two pages, so three copies must give three files of two pages each. The
        // page number has to start again at 1 in every one of them, and pigeon 43 to stand first
        // on page 2.
        RenderedReceipt receipt(pigeons(43), 3);
        VERIFY_RENDERED(receipt);
        QCOMPARE(receipt.jobs.size(), 3);
        for (const QList<PdfPage>& job : receipt.jobs) {
            QCOMPARE(job.size(), 2);
            verifyFrame(job[0], 1);
            verifyFrame(job[1], 2);
            QVERIFY(!job[0].find(QStringLiteral("B1001"), pageY(79)).isNull());
            QVERIFY(!job[1].find(QStringLiteral("B1043"), pageY(79)).isNull());
        }
    }

    void printRouteWithoutPrinterPrintsNothing() {
        // No printer is given and none is selected, so the call has to report that nothing was
        // printed.
        QVERIFY(!PrintReceipt(1, subscription(), pigeons(1), PrintRoute::Printer, nullptr, kDate));
    }

    // The preview shows every copy; Save as PDF proposes the client's name and the date and
    // saves one copy.
    void previewThenSaveAsPdf() {
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("saved.pdf"));
        // This and the next variable start with values that fail the checks at the end, so the
        // test cannot pass if the preview was never opened.
        int previewPages = -1;
        bool printEnabled = true;
        QString proposed;
        // Has to be set up before PrintReceipt is called, because that call does not return until
        // its dialog is closed. The variables are captured by reference and outlive the dialog. A
        // failing QVERIFY in here leaves the lambda alone, while the failure is still recorded for
        // the test.
        whenModal([&](QWidget* modal) {
            auto* preview = qobject_cast<PrintPreviewDialog*>(modal);
            QVERIFY(preview);
            // The pages may not be laid out yet when the dialog appears, so this waits for them
            // before the count is taken.
            QTRY_VERIFY(preview->preview()->pageCount() > 0);
            previewPages = preview->preview()->pageCount();
            printEnabled = preview->cmdPrint->isEnabled();
            // The same order one level deeper: the handler for the file dialog must be waiting
            // before F9 opens it.
            whenModal([&](QWidget* fileModal) {
                auto* files = qobject_cast<QFileDialog*>(fileModal);
                QVERIFY(files);
                // Read before anything is typed, since the typing replaces the proposal. value(0)
                // gives an empty text if nothing is selected.
                proposed = files->selectedFiles().value(0);
                // Type the file's full name over the proposed one, as a user does.
                auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                QVERIFY(name);
                name->selectAll();
                // The full path sends the file to the temporary folder, whatever folder the dialog
                // proposes.
                QTest::keyClicks(name, target);
                QTest::keyClick(name, Qt::Key_Return);
            });
            QTest::keyClick(preview, Qt::Key_F9);
        });
        // A4 without margins (no printer selected): 45 lines fit a page, 50 take two.
        QVERIFY(PrintReceipt(2, subscription(), pigeons(50), PrintRoute::Preview, nullptr, kDate));
        // Two pages each because 50 pigeons split as 45 + 5: on a sheet of 297 mm the 45th line
        // ends at 79 + 45 * 4.5 = 281.5, just above the legend box at 297 - 15 = 282.
        QCOMPARE(previewPages, 4); // two copies of two pages
        QVERIFY(!printEnabled);    // no printer selected
        // Only the end is compared, as the folder depends on the machine. The date is written year
        // first here, unlike on the receipt.
        QVERIFY2(proposed.endsWith(QStringLiteral("/Receipt Janssens Jan 2024-05-03.pdf")),
                 qPrintable(proposed));
        QString error;
        const QList<PdfPage> pages = readPdfWords(target, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // Two pages and not four: the preview was asked for two copies, but the saved file holds
        // one.
        QCOMPARE(pages.size(), 2);
        QVERIFY(std::abs(pages[0].heightMm - 297) < 0.5);
        // Pigeon 46 is the first of page 2. This page has no margins, so the places are compared
        // as they are, without pageY().
        QVERIFY(!pages[1].find(QStringLiteral("B1046"), 79).isNull());
        const QRectF heading = pages[0].find(QStringLiteral("RECEIPT PIGEON SUBSCRIPTION"));
        COMPARE_MM(heading.left(), 15.0);
        COMPARE_MM(heading.top(), 22.0);
    }

    void previewClosedPrintsNothing() {
        // Set up before the call, which opens the preview and waits for it. Closing it with Escape
        // must come back as false, the same answer as when there is no printer.
        whenModal([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Escape); });
        QVERIFY(!PrintReceipt(1, subscription(), pigeons(1), PrintRoute::Preview, nullptr, kDate));
    }

    void pdfCancelledSavesNothing() {
        // The Pdf route opens the file dialog directly, without a preview before it. Rejecting the
        // dialog stands for the user's Cancel, and PrintReceipt must then return false.
        whenModal([](QWidget* modal) {
            auto* files = qobject_cast<QFileDialog*>(modal);
            QVERIFY(files);
            static_cast<QDialog*>(files)->reject();
        });
        QVERIFY(!PrintReceipt(1, subscription(), pigeons(1), PrintRoute::Pdf, nullptr, kDate));
    }
};

KDT_TEST_MAIN(TestReceipt)
#include "tst_receipt.moc"
