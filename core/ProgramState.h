#pragma once

#include "core/ConfigFile.h"

#include <QChar>
#include <QString>
#include <QVariant>

// The program-wide values and slots shared by the screens of one program. One instance each per
// program; start-up fills the values, screens and dialogs hand each other results through the
// slots.
namespace kdt {

// Left, top, height and width of the usable screen area, in twips.
struct ScreenRect {
    float left = 0;
    float top = 0;
    float height = 0;
    float width = 0;
};

inline QChar DecimalSeparator = QLatin1Char('.');
inline qint32 LanguageSetting = 0;
inline qint16 LanguageOffset = 0;
inline QString DatabasePath;
inline ConfigRecord ProgramConfig;
inline QString DocumentPrinter;
inline ScreenRect ScreenArea;

// How a screen hands values into a dialog and a dialog hands its outcome back.
struct ScreenExchangeSlots {
    qint16 DialogResult = 0; // 0 chosen, confirmed or saved; -1 cancelled
    QVariant PassValue1;
    QVariant PassValue2;
    QVariant PassValue3;
    qint16 CopyCount = 0;
    qint32 HousingMode = 0;
    QString StatusText;
};
inline ScreenExchangeSlots ScreenExchange;

// The pigeon the new-pigeon dialog hands to the pigeon entry screen, in the order the dialog
// fills it. Texts are trimmed as typed; the ids are those of the chosen list rows.
struct NewPigeonSlot {
    qint32 raceCategories = 0; // a RaceCategories value
    QString transponderCode;   // 8 characters from the antenna dialog, or empty
    QString year;              // two digits as typed
    QString countryCode;
    QString badge; // the ring code
    QString name;
    QString colour;      // the colour's name as the list shows it
    QString sex;         // the sex's name as the list shows it
    QString dateOfBirth; // as typed, possibly empty
    qint32 colourId = 0; // IDKleur
    qint32 sexId = 0;    // IDGeslacht
};
inline NewPigeonSlot NewPigeon;

// 0 while the client screen shows clients, 1 while it shows contacts.
inline qint32 ActiveDatabase = 0;

// The client chosen or handed between screens.
struct ClientSlot {
    qint32 id = 0;
    QString naam;
    QString voornaam;
    // Address texts used by the band-entry program.
    QString adres;
    QString postcode;
    QString gemeente;
    QString land;
};
inline ClientSlot CurrentClient;

// The subscription whose pigeons are being entered, with its client's name and address, the
// bought and entered counts and the chosen housing. Filled by the subscription list, read by the
// pigeon entry screen and the receipt.
struct SubscriptionSlot {
    qint32 idInschrijving = 0;
    qint32 idKlant = 0;
    QString naam; // last name, one blank, first name
    QString adres;
    QString postcode;
    QString gemeente;
    QString provincie;
    QString land;
    QString telefoon;
    QString fax;
    QString gsm;
    QString prive;
    qint32 duiven = 0;    // pigeons bought
    qint32 duivenIn = 0;  // pigeons entered
    qint32 reserve = 0;   // reserve pigeons bought
    qint32 reserveIn = 0; // reserve pigeons entered
    qint32 housingId = 0;
    QString housingText;
};
inline SubscriptionSlot CurrentSubscription;

} // namespace kdt
