/*
 * Runs the poppler command line tools on a PDF and turns what they print into values a test can
 * compare. The word reader scales each page and word box from points to millimetres, and the
 * search methods then work on those stored words without running a tool again. Failures travel
 * through the caller's error text, which is written only when something went wrong.
 */
#include "tests/support/PdfText.h"

#include <QProcess>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace kdt::test {

namespace {

// A point is 1/72 inch and an inch 25.4 mm, so a page 595 points wide comes to about 209.9 mm.
constexpr double kMmPerPoint = 25.4 / 72.0;

// The ampersand must be replaced last: "&amp;lt;" stands for the literal text "&lt;", and
// replacing "&amp;" first would turn it into "<".
QString unescaped(const QString& html) {
    QString text = html;
    text.replace(QLatin1String("&lt;"), QLatin1String("<"));
    text.replace(QLatin1String("&gt;"), QLatin1String(">"));
    text.replace(QLatin1String("&quot;"), QLatin1String("\""));
    text.replace(QLatin1String("&apos;"), QLatin1String("'"));
    text.replace(QLatin1String("&#39;"), QLatin1String("'"));
    text.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return text;
}

// Fills *output only on success and *error only on failure, so both pointers must be valid.
// Standard error is kept out of *output and quoted in the failure text instead.
bool runTool(const QString& program, const QStringList& arguments, QByteArray* output,
             QString* error) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForStarted(10000)) {
        *error = program + QStringLiteral(" could not be started (poppler-utils installed?)");
        return false;
    }
    process.waitForFinished(60000);
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        *error = program + QStringLiteral(" failed: ") +
                 QString::fromLocal8Bit(process.readAllStandardError());
        return false;
    }
    *output = process.readAllStandardOutput();
    return true;
}

} // namespace

// Tries each starting word in turn and compares whole words, case included. With 5 candidates and
// a phrase of 2 words the starts are 0 to 3; a phrase longer than the candidates gives no start at
// all.
QRectF PdfPage::find(const QString& phrase, double nearY) const {
    const QStringList parts = phrase.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // Near a given line the words are taken from left to right: pdftotext's reading order may
    // weave the words of widely spaced texts together.
    const QList<PdfWord> candidates = nearY < 0 ? words : wordsAt(nearY, 1.0);
    if (parts.isEmpty())
        return {};
    for (qsizetype start = 0; start + parts.size() <= candidates.size(); ++start) {
        bool match = true;
        QRectF box;
        for (qsizetype i = 0; i < parts.size() && match; ++i) {
            const PdfWord& word = candidates[start + i];
            match = word.text == parts[i];
            // The first word's box replaces the null one; the following boxes widen it.
            box = box.isNull() ? word.box : box.united(word.box);
        }
        if (match)
            return box;
    }
    return {};
}

QList<PdfWord> PdfPage::wordsAt(double y, double tolerance) const {
    QList<PdfWord> found;
    for (const PdfWord& word : words)
        if (std::abs(word.box.top() - y) <= tolerance)
            found.append(word);
    // The words were collected in reading order; find() relies on this sort to match a phrase from
    // left to right.
    std::sort(found.begin(), found.end(),
              [](const PdfWord& a, const PdfWord& b) { return a.box.left() < b.box.left(); });
    return found;
}

QString PdfPage::text() const {
    QStringList texts;
    for (const PdfWord& word : words)
        texts.append(word.text);
    return texts.join(QLatin1Char(' '));
}

QList<PdfPage> readPdfWords(const QString& fileName, QString* error) {
    QByteArray output;
    if (!runTool(QStringLiteral("pdftotext"),
                 {QStringLiteral("-bbox"), fileName, QStringLiteral("-")}, &output, error))
        return {};
    // Both patterns expect a whole element on one line, as the output is matched line by line.
    // Word coordinates may carry a minus sign, since text can begin outside the page.
    static const QRegularExpression pageTag(
        QStringLiteral("<page width=\"([0-9.]+)\" height=\"([0-9.]+)\">"));
    static const QRegularExpression wordTag(QStringLiteral(
        "<word xMin=\"([-0-9.]+)\" yMin=\"([-0-9.]+)\" xMax=\"([-0-9.]+)\" yMax=\"([-0-9.]+)\">"
        "(.*)</word>"));
    QList<PdfPage> pages;
    for (const QString& line : QString::fromUtf8(output).split(QLatin1Char('\n'))) {
        if (const auto page = pageTag.match(line); page.hasMatch()) {
            PdfPage p;
            p.widthMm = page.captured(1).toDouble() * kMmPerPoint;
            p.heightMm = page.captured(2).toDouble() * kMmPerPoint;
            // Words belong to the page opened last; a word line before the first page is passed
            // over, because last() needs a non-empty list.
            pages.append(p);
        } else if (const auto word = wordTag.match(line); word.hasMatch() && !pages.isEmpty()) {
            const QPointF topLeft(word.captured(1).toDouble() * kMmPerPoint,
                                  word.captured(2).toDouble() * kMmPerPoint);
            const QPointF bottomRight(word.captured(3).toDouble() * kMmPerPoint,
                                      word.captured(4).toDouble() * kMmPerPoint);
            pages.last().words.append({unescaped(word.captured(5)), QRectF(topLeft, bottomRight)});
        }
    }
    // A page without words still counts as a page, so a blank document is no error.
    if (pages.isEmpty())
        *error = QStringLiteral("pdftotext found no page in ") + fileName;
    return pages;
}

// A PDF without fonts also gives an empty list; only *error tells that from a failure. A name
// listed twice is returned twice.
QStringList pdfFontNames(const QString& fileName, QString* error) {
    QByteArray output;
    if (!runTool(QStringLiteral("pdffonts"), {fileName}, &output, error))
        return {};
    QStringList names;
    const QStringList lines = QString::fromUtf8(output).split(QLatin1Char('\n'));
    for (qsizetype i = 2; i < lines.size(); ++i) { // after the heading and its rule
        QString name = lines[i].section(QLatin1Char(' '), 0, 0);
        if (name.isEmpty())
            continue;
        // "ABCDEF+Arial" has its plus at index 6 and becomes "Arial"; a name without a plus there
        // stays whole.
        if (name.size() > 7 && name.at(6) == QLatin1Char('+'))
            name = name.mid(7); // the subset prefix "ABCDEF+"
        names.append(name);
    }
    return names;
}

} // namespace kdt::test
