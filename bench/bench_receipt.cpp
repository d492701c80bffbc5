// A receipt of 1,000 pigeons printed to PDF, against QPdfWriter writing the same text items,
// rectangles and lines bare (fonts made beforehand, positions computed beforehand, nothing
// measured). Prints the time per page of both and the ratio.
//
//   bench_receipt [ROUNDS] [COPY.pdf]
//
// With COPY.pdf the receipt printed is kept there, to be looked at.
#include "BenchSandbox.h"
#include "documents/Receipt.h"
#include "ui/Printing.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <vector>

using namespace kdt;

namespace {

// One stream for the whole program, made at the first call, so the lines come out in the order
// written. It buffers, hence the flush near the end of main.
QTextStream& out() {
    static QTextStream stream(stdout);
    return stream;
}

constexpr int kPigeons = 1000;
constexpr double kMmPerInch = 25.4;

// The same name and address stand as fixed texts in layOut's frame. A change here must be made
// there too, or the two sides no longer print the same items.
SubscriptionSlot subscription() {
    SubscriptionSlot s;
    s.naam = QStringLiteral("Janssens Jan");
    s.adres = QStringLiteral("Kerkstraat 12");
    s.postcode = QStringLiteral("2000");
    s.gemeente = QStringLiteral("Antwerpen");
    s.land = QStringLiteral("Belgium");
    return s;
}

// % is worked out before &, and 143 is 128 + 8 + 4 + 2 + 1, so just the five printed category bits
// remain. Pigeon 5: 185 & 143 = 137, which is bits 128, 8 and 1.
QList<ReceiptLine> pigeons() {
    QList<ReceiptLine> list;
    for (int n = 0; n < kPigeons; ++n)
        list.append({QStringLiteral("%1").arg(1234567 + n), QStringLiteral("Name %1").arg(n),
                     QStringLiteral("Cock"), QStringLiteral("Blue Chequer"),
                     QStringLiteral("12/04/2023"), (n * 37) % 256 & 143});
    return list;
}

// ---- the reference: the same items, bare ------------------------------------------------------

struct Item {
    // Index into Reference::fonts.
    int font;
    QPointF at; // baseline start, device units
    QString text;
};

// Everything writeBare needs, worked out in advance. Texts are kept per page, while the rectangles
// and lines are stored once and drawn again on each page.
struct Reference {
    QList<QFont> fonts;
    std::vector<std::vector<Item>> pages;
    std::vector<QRectF> rects;
    std::vector<QLineF> lines;
    double penWidth = 0;
};

// Lays the receipt's pages out beforehand: the same texts in the same fonts at the same places.
Reference layOut(const QList<ReceiptLine>& list, double dpi, double W, double H) {
    Reference r;
    // Adds a font to the list and returns its index, which is what the items store.
    auto font = [&](const QString& family, double size, bool bold) {
        QFont f(family);
        f.setPointSizeF(size);
        f.setBold(bold);
        r.fonts.append(f);
        return int(r.fonts.size() - 1);
    };
    const int f8 = font(QStringLiteral("Tahoma"), 8, false);
    const int f12b = font(QStringLiteral("Tahoma"), 12, true);
    const int f11b = font(QStringLiteral("Tahoma"), 11, true);
    const int f11 = font(QStringLiteral("Tahoma"), 11, false);
    const int f10 = font(QStringLiteral("Tahoma"), 10, false);
    const int f9 = font(QStringLiteral("Tahoma"), 9, false);
    const int mark = font(QStringLiteral("DejaVu Sans"), 11, true);
    // Device units per millimetre: 1200 / 25.4 is about 47.24, so 15 mm becomes about 708.7 units.
    const double u = dpi / kMmPerInch;
    auto at = [&](double x, double y) { return QPointF(x * u, y * u); };
    // A text's baseline, about 3 mm below its top at these sizes.
    auto base = [&](double x, double y) { return at(x, y + 3); };
    const QString date = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    const QString legend =
        QStringLiteral("SP = Speed                  SF = Small Fond                  "
                       "F = Fond                  LF = Large Fond                   "
                       "KDT = KDT Choice");
    // The texts that stand on each page; only the page number changes. Positions are in
    // millimetres from the page's top left corner.
    auto frame = [&](int page) {
        std::vector<Item> items{
            {f8, base(15, H - 10), QStringLiteral("Blad/Page/Page : %1").arg(page)},
            {f12b, base(15, 15), QStringLiteral("ONTVANGSTBEWIJS INSCHRIJVING DUIVEN")},
            {f12b, base(15, 22), QStringLiteral("RECEIPT PIGEON SUBSCRIPTION")},
            {f12b, base(15, 29), QStringLiteral("RECU D'INSCRIPTION DES PIGEONS")},
            {f11b, base(W - 32, 49), date},
            {f11b, base(17, 49), QStringLiteral("Janssens Jan ")},
            {f11, base(17, 54), QStringLiteral("Kerkstraat 12")},
            {f11, base(17, 59), QStringLiteral("2000 Antwerpen")},
            {f11, base(17, 64), QStringLiteral("Belgium")},
            {f10, base(15, 72), QStringLiteral("Badge Number")},
            {f10, base(50, 72), QStringLiteral("Sex")},
            {f10, base(80, 72), QStringLiteral("Color")},
            {f10, base(120, 72), QStringLiteral("Birth")},
            {f10, base(151, 72), QStringLiteral("SP")},
            {f10, base(159, 72), QStringLiteral("SF")},
            {f10, base(167, 72), QStringLiteral("F")},
            {f10, base(175, 72), QStringLiteral("LF")},
            {f10, base(182, 72), QStringLiteral("KDT")},
            {f8, base(15, H - 14.5), legend},
        };
        return items;
    };
    int page = 1;
    r.pages.push_back(frame(page));
    // Rows start at 79 mm and are 4.5 mm apart. A row at exactly 277 mm still fits on A4, so a
    // page holds 45 rows, and 1000 pigeons need 23 pages.
    double y = 79;
    for (int i = 0; i < list.size(); ++i) {
        // The first pigeon stays at the starting height. Breaking the page only when another row
        // is due keeps an empty page from being added at the end.
        if (i > 0) {
            y += 4.5;
            if (y > H - 20) {
                r.pages.push_back(frame(++page));
                y = 79;
            }
        }
        const ReceiptLine& p = list[i];
        // Fetched again for each row, because adding a page can move the vector's elements and
        // leave an older reference dangling.
        auto& items = r.pages.back();
        items.push_back({f9, base(15, y), p.badge + QLatin1Char(' ') + p.name});
        items.push_back({f9, base(50, y), p.sexName});
        items.push_back({f9, base(80, y), p.colourName});
        items.push_back({f9, base(120, y), p.birth});
        // Bits in the order of the headings SP, SF, F, LF and KDT, in columns 8 mm apart from 151
        // mm. Categories 137 puts a mark under SP, LF and KDT and a dash under the other two.
        const int bits[] = {1, 2, 4, 8, 128};
        for (int c = 0; c < 5; ++c)
            items.push_back(
                {mark, base(151 + 8 * c, y),
                 (p.categories & bits[c]) ? QString(QChar(0x221A)) : QStringLiteral("-")});
    }
    // The boxes around the address and the legend, then the line below the column headings.
    r.rects = {QRectF(at(15, 47), at(W - 10, 70)), QRectF(at(15, H - 15), at(W - 10, H - 11))};
    r.lines = {QLineF(at(15, 77), at(W - 10, 77))};
    r.penWidth = 0.2 * u;
    return r;
}

// Draws the prepared pages and measures no text. The font is changed only when an item's font
// differs from the one before it.
void writeBare(const Reference& r, const QString& file) {
    QPdfWriter writer(file);
    // Must equal the resolution given to layOut, as its positions are already in device units. The
    // zero margins below put the origin at the corner of the sheet, where layOut counts from.
    writer.setResolution(1200);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(),
                                     QPageLayout::Millimeter));
    QPainter painter(&writer);
    for (size_t p = 0; p < r.pages.size(); ++p) {
        // The painter has already opened the first page, so a new one is asked for only from the
        // second on.
        if (p > 0)
            writer.newPage();
        painter.setPen(QPen(Qt::black, r.penWidth));
        for (const QRectF& rect : r.rects)
            painter.drawRect(rect);
        for (const QLineF& line : r.lines)
            painter.drawLine(line);
        // No font has index -1, so the first item of each page sets its font.
        int current = -1;
        for (const Item& item : r.pages[p]) {
            if (item.font != current) {
                painter.setFont(r.fonts[item.font]);
                current = item.font;
            }
            painter.drawText(item.at, item.text);
        }
    }
    // Ends the painting here, so finishing the PDF falls inside the caller's timing.
    painter.end();
}

// ---- ours
// ----------------------------------------------------------------------------------------

int printReceipt(const QList<ReceiptLine>& list, const QString& file) {
    QPrinter printer(QPrinter::HighResolution);
    SetUpPdfPrinter(printer, file);
    // The job is handed to the callback, so the page count is taken there once the copy is
    // printed. The caller compares it with the reference and divides its times by it.
    int pages = 0;
    const PrintRequest request = ReceiptRequest(1, subscription(), list);
    PrintCopies(printer, 1, [&](PrintJob& job) {
        request.printCopy(job);
        pages = job.pagesStarted();
    });
    return pages;
}

// Takes a copy, so sorting leaves the caller's order alone. The list must not be empty; with an
// even count the upper middle value is returned.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char* argv[]) {
    QTemporaryDir sandbox;
    bench::enterSandbox(sandbox);
    QApplication app(argc, argv);
    // Text that is not a number reads as 0 and is raised to 1, so there is at least one round and
    // the medians have a value.
    const int rounds = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 7;

    const QList<ReceiptLine> list = pigeons();
    const QString ourFile = sandbox.filePath(QStringLiteral("receipt.pdf"));
    const QString bareFile = sandbox.filePath(QStringLiteral("bare.pdf"));
    // Laid out once, outside the timing, at the resolution and A4 size that writeBare sets.
    const Reference reference = layOut(list, 1200, 210, 297);

    // One of each first: fonts found and loaded, caches warm.
    const int pages = printReceipt(list, ourFile);
    writeBare(reference, bareFile);
    // Both times are divided by the same page count, so the ratio means something only if the two
    // documents have equally many pages.
    if (pages != int(reference.pages.size())) {
        out() << "page counts differ: " << pages << " and " << reference.pages.size() << "\n";
        return 1;
    }

    std::vector<double> ours;
    std::vector<double> bare;
    std::vector<double> oursCpu;
    std::vector<double> bareCpu;
    QElapsedTimer timer;
    // The two sides take turns within each round, so a machine that slows down or speeds up
    // affects both alike.
    for (int round = 0; round < rounds; ++round) {
        double cpu = bench::cpuSeconds();
        timer.start();
        printReceipt(list, ourFile);
        // Nanoseconds to milliseconds, then per page: 46,000,000 ns over 23 pages is 2 ms.
        ours.push_back(timer.nsecsElapsed() / 1e6 / pages);
        oursCpu.push_back((bench::cpuSeconds() - cpu) * 1e3 / pages);

        cpu = bench::cpuSeconds();
        timer.start();
        writeBare(reference, bareFile);
        bare.push_back(timer.nsecsElapsed() / 1e6 / pages);
        bareCpu.push_back((bench::cpuSeconds() - cpu) * 1e3 / pages);
    }
    const double ourMs = median(ours);
    const double bareMs = median(bare);
    out() << "receipt of " << kPigeons << " pigeons to PDF: " << pages << " pages, " << rounds
          << " rounds (medians)\n";
    out() << QStringLiteral(
                 "  receipt (PrintTextAt, measured alignment): %1 ms per page (CPU %2 ms), "
                 "file %3 KiB\n")
                 .arg(ourMs, 0, 'f', 3)
                 .arg(median(oursCpu), 0, 'f', 3)
                 .arg(QFile(ourFile).size() / 1024);
    out() << QStringLiteral(
                 "  QPdfWriter, same items bare:               %1 ms per page (CPU %2 ms), "
                 "file %3 KiB\n")
                 .arg(bareMs, 0, 'f', 3)
                 .arg(median(bareCpu), 0, 'f', 3)
                 .arg(QFile(bareFile).size() / 1024);
    // A ratio of the two medians, not the median of the rounds' ratios.
    out() << QStringLiteral("  ratio: %1 (CPU %2; goal at most 1.1)\n")
                 .arg(ourMs / bareMs, 0, 'f', 2)
                 .arg(median(oursCpu) / median(bareCpu), 0, 'f', 2);
    out().flush();
    if (argc > 2) {
        // QFile::copy does not overwrite, so an earlier copy has to go first. What is kept is the
        // receipt of the last timed round, copied before the temporary folder is removed.
        QFile::remove(QString::fromLocal8Bit(argv[2]));
        QFile::copy(ourFile, QString::fromLocal8Bit(argv[2]));
    }
    return 0;
}
