#pragma once

#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

namespace kdt::test {

// The words of a PDF as `pdftotext -bbox` (poppler-utils) reads them back, with their boxes in
// millimetres from the page's top left corner. A word's top is its baseline less the font's
// ascent, so text placed by its top edge reads back at that top.
struct PdfWord {
    QString text;
    QRectF box; // millimetres
};

struct PdfPage {
    double widthMm = 0;
    double heightMm = 0;
    QList<PdfWord> words;

    // The box around the first run of consecutive words that spell `phrase` (words split on
    // spaces), or with nearY given, the first run whose words' tops lie within 1 mm of nearY; an
    // empty box when the page has no such run.
    QRectF find(const QString& phrase, double nearY = -1) const;
    // The words whose top lies within `tolerance` of y, from left to right.
    QList<PdfWord> wordsAt(double y, double tolerance = 0.5) const;
    // Every word's text in reading order, joined by spaces.
    QString text() const;
};

// Reads the words of every page of the file. An empty list and the reason in *error when
// pdftotext could not be run or read the file.
QList<PdfPage> readPdfWords(const QString& fileName, QString* error);

// The names of the fonts the PDF embeds (`pdffonts`), without their subset prefix.
QStringList pdfFontNames(const QString& fileName, QString* error);

} // namespace kdt::test
