#pragma once

#include <QCoreApplication>
#include <QString>

namespace kdt {

// Every title a message box of the desk carries, in one place. Most messages of both programs
// carry the desk's title; a few screens have always carried a variant of it, spelt as they
// always were (clerks and the manual know the boxes by them).
namespace Titles {
// The desk's title: the main program's messages, the antenna's refusal of a code taken
// already (in both programs), the port settings' checks.
inline const QString kDesk = QStringLiteral(QT_TRANSLATE_NOOP("Titles", "KDT Subscriptions"));
// The short title: the menu's exit question, the document printer not available, the pigeon
// entry antenna's port problem, and Subscribing's own messages.
inline const QString kShort = QStringLiteral(QT_TRANSLATE_NOOP("Titles", "Subscriptions"));
// A subscription of no pigeons refused.
inline const QString kNoPigeons =
    QStringLiteral(QT_TRANSLATE_NOOP("Titles", "KDT Subscriptions !"));
// The ledger's question whether a booking takes its subscription along.
inline const QString kAlsoSubscription =
    QStringLiteral(QT_TRANSLATE_NOOP("Titles", "KDT Subscritpions"));
// A housing facility that still houses pigeons cannot be deleted.
inline const QString kHousingInUse = QStringLiteral(QT_TRANSLATE_NOOP("Titles", "KDT Subscri"));
// Loftsync's messages (the clock upload).
inline const QString kClock = QStringLiteral(QT_TRANSLATE_NOOP("Titles", "Dralen"));
} // namespace Titles

// A title as a box shows it: in the workstation's language, where its translation file has it
// (the built-in texts show every title as written).
QString shownTitle(const QString& title);

// The program's own title: the messages a shared service gives for the program (a failed
// action, a grid's failed read, an export, a print failure, the start-up). Set once by the
// application object as the program starts; the desk's title until then.
void setProgramMessageTitle(const QString& title);
QString programMessageTitle();

} // namespace kdt
