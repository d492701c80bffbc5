<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>AccountStore</name>
    <message>
        <source>This entry no longer exists (removed at another workstation)</source>
        <translation>Deze boeking bestaat niet meer (verwijderd op een andere werkpost)</translation>
    </message>
    <message>
        <source>This entry was changed at another workstation meanwhile: nothing was saved. It is shown again as it is now.</source>
        <translation>Deze boeking werd intussen op een andere werkpost gewijzigd: er werd niets bewaard. Ze wordt opnieuw getoond zoals ze nu is.</translation>
    </message>
</context>
<context>
    <name>Backup</name>
    <message>
        <source>Unknown database error</source>
        <translation>Onbekende databankfout</translation>
    </message>
    <message>
        <source>empty where a value is required</source>
        <translation>leeg waar een waarde vereist is</translation>
    </message>
    <message>
        <source>binary data</source>
        <translation>binaire gegevens</translation>
    </message>
    <message>
        <source>not a yes/no flag (0 or 1)</source>
        <translation>geen ja/nee-waarde (0 of 1)</translation>
    </message>
    <message>
        <source>a number with a fraction where a whole number belongs</source>
        <translation>een getal met decimalen waar een geheel getal hoort</translation>
    </message>
    <message>
        <source>text where a number belongs</source>
        <translation>tekst waar een getal hoort</translation>
    </message>
    <message>
        <source>%1, outside the range of the column (%2 to %3)</source>
        <translation>%1, buiten het bereik van de kolom (%2 tot %3)</translation>
    </message>
    <message>
        <source>an infinite number</source>
        <translation>een oneindig getal</translation>
    </message>
    <message>
        <source>a number outside the range of a single-precision number</source>
        <translation>een getal buiten het bereik van een getal met enkele precisie</translation>
    </message>
    <message>
        <source>text holding a NUL character</source>
        <translation>tekst met een NUL-teken</translation>
    </message>
    <message>
        <source>%1 characters where at most %2 fit</source>
        <translation>%1 tekens waar er ten hoogste %2 passen</translation>
    </message>
    <message>
        <source>not a date (year-month-day)</source>
        <translation>geen datum (jaar-maand-dag)</translation>
    </message>
    <message>
        <source>%1 is damaged or incomplete; nothing was changed.</source>
        <translation>%1 is beschadigd of onvolledig; er werd niets gewijzigd.</translation>
    </message>
    <message>
        <source>%1 is not a backup of the registration desk (one that kdt-db backup wrote); nothing was changed.</source>
        <translation>%1 is geen reservekopie van de inschrijvingsbalie (een die kdt-db backup schreef); er werd niets gewijzigd.</translation>
    </message>
    <message>
        <source>%1 has layout version %2, newer than this release knows (%3); restore it with that release. Nothing was changed.</source>
        <translation>%1 heeft indelingsversie %2, nieuwer dan deze uitgave kent (%3); zet ze terug met die uitgave. Er werd niets gewijzigd.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2</source>
        <translation>%1 kan niet geopend worden: %2</translation>
    </message>
    <message>
        <source>it exists already</source>
        <translation>het bestaat al</translation>
    </message>
    <message>
        <source>%1 is not a registration desk database.</source>
        <translation>%1 is geen databank van de inschrijvingsbalie.</translation>
    </message>
    <message>
        <source>%1 has layout version %2, newer than this release knows (%3).</source>
        <translation>%1 heeft indelingsversie %2, nieuwer dan deze uitgave kent (%3).</translation>
    </message>
    <message>
        <source>%1 cannot be written to the disk: %2</source>
        <translation>%1 kan niet naar de schijf geschreven worden: %2</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 kan niet geschreven worden: %2</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 bestaat niet.</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>%1 kan niet gelezen worden.</translation>
    </message>
    <message>
        <source>%1 does not exist; nothing was changed.</source>
        <translation>%1 bestaat niet; er werd niets gewijzigd.</translation>
    </message>
    <message>
        <source>%1 cannot be read; nothing was changed.</source>
        <translation>%1 kan niet gelezen worden; er werd niets gewijzigd.</translation>
    </message>
    <message>
        <source>%1 does not hold the tables of layout version %2 (%3); nothing was changed.</source>
        <translation>%1 bevat niet de tabellen van indelingsversie %2 (%3); er werd niets gewijzigd.</translation>
    </message>
    <message>
        <source>%1 holds a value that does not fit the layout: %2; nothing was changed.</source>
        <translation>%1 bevat een waarde die niet in de indeling past: %2; er werd niets gewijzigd.</translation>
    </message>
    <message>
        <source>%1 exists already; nothing was changed.</source>
        <translation>%1 bestaat al; er werd niets gewijzigd.</translation>
    </message>
    <message>
        <source>Another restore to %1 is running; nothing was changed.</source>
        <translation>Er loopt al een andere terugzetting naar %1; er werd niets gewijzigd.</translation>
    </message>
    <message>
        <source>%1 holds a row that refers to one it does not hold: table %2, row %3 %4, column %5: %6, which no row of %7 has as %8; nothing was changed.</source>
        <translation>%1 bevat een rij die verwijst naar een rij die er niet in staat: tabel %2, rij %3 %4, kolom %5: %6, dat geen rij van %7 als %8 heeft; er werd niets gewijzigd.</translation>
    </message>
</context>
<context>
    <name>BandListPrint</name>
    <message>
        <source>Subscribing Pigeons</source>
        <translation>Inschrijving duiven</translation>
    </message>
</context>
<context>
    <name>BasketFile</name>
    <message>
        <source>The basket folder %1 does not exist.</source>
        <translation>De inkorvingsmap %1 bestaat niet.</translation>
    </message>
    <message>
        <source>The basket file %1 does not exist.</source>
        <translation>Het inkorvingsbestand %1 bestaat niet.</translation>
    </message>
    <message>
        <source>The basket file %1 cannot be read: %2</source>
        <translation>Het inkorvingsbestand %1 kan niet gelezen worden: %2</translation>
    </message>
    <message>
        <source>The basket file %1 is damaged: it is too short to hold its count.</source>
        <translation>Het inkorvingsbestand %1 is beschadigd: het is te kort om zijn aantal te bevatten.</translation>
    </message>
</context>
<context>
    <name>ClientStore</name>
    <message>
        <source>The client was removed at another workstation.</source>
        <translation>De klant werd op een andere werkpost verwijderd.</translation>
    </message>
    <message>
        <source>The contact was removed at another workstation.</source>
        <translation>Het contact werd op een andere werkpost verwijderd.</translation>
    </message>
    <message>
        <source>The client was changed at another workstation meanwhile: nothing was saved. It is shown again as it is now.</source>
        <translation>De klant werd intussen op een andere werkpost gewijzigd: er werd niets bewaard. Hij wordt opnieuw getoond zoals hij nu is.</translation>
    </message>
</context>
<context>
    <name>ConfigFile</name>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>De map %1 bestaat niet.</translation>
    </message>
</context>
<context>
    <name>CsvExport</name>
    <message>
        <source>Export to a CSV file</source>
        <translation>Exporteren naar een CSV-bestand</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-bestanden (*.csv)</translation>
    </message>
    <message>
        <source>%1 already exists.<byte value="xd"/>Do you want to replace it ?</source>
        <translation>%1 bestaat al.<byte value="xd"/>Wilt u het vervangen ?</translation>
    </message>
    <message>
        <source>The list could not be read whole from the database.</source>
        <translation>De lijst kon niet volledig uit de databank gelezen worden.</translation>
    </message>
    <message>
        <source>The file was not written:<byte value="xd"/>%1<byte value="xd"/>%2</source>
        <translation>Het bestand werd niet geschreven:<byte value="xd"/>%1<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>1 row written to<byte value="xd"/>%1</source>
        <translation>1 rij geschreven naar<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>%1 rows written to<byte value="xd"/>%2</source>
        <translation>%1 rijen geschreven naar<byte value="xd"/>%2</translation>
    </message>
</context>
<context>
    <name>Database</name>
    <message>
        <source>Unknown database error</source>
        <translation>Onbekende databankfout</translation>
    </message>
    <message>
        <source>No database is set.</source>
        <translation>Er is geen databank ingesteld.</translation>
    </message>
    <message>
        <source>The database address &quot;%1&quot; is not of the form postgresql://user@host:port/dbname.</source>
        <translation>Het databankadres &quot;%1&quot; heeft niet de vorm postgresql://gebruiker@host:poort/databank.</translation>
    </message>
    <message>
        <source>The database address must not hold a password; put it in ~/.pgpass or PGPASSWORD.</source>
        <translation>Het databankadres mag geen wachtwoord bevatten; zet het in ~/.pgpass of PGPASSWORD.</translation>
    </message>
    <message>
        <source>The database engine cannot guard the links between records (foreign keys are not switched on).</source>
        <translation>De databankmotor kan de verbanden tussen records niet bewaken (vreemde sleutels staan niet aan).</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Het bestand bestaat niet.</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Het bestand kan niet gelezen worden.</translation>
    </message>
    <message>
        <source>This is not a database of the registration desk (an old or foreign file).</source>
        <translation>Dit is geen databank van de inschrijvingsbalie (een oud of vreemd bestand).</translation>
    </message>
    <message>
        <source>The database has layout version %1 and this release needs version %2. Upgrade it first with: kdt-db upgrade %3</source>
        <translation>De databank heeft indelingsversie %1 en deze uitgave heeft versie %2 nodig. Werk ze eerst bij met: kdt-db upgrade %3</translation>
    </message>
    <message>
        <source>The database has layout version %1, newer than this release knows (version %2): use the programs of the release that ran kdt-db upgrade on it.</source>
        <translation>De databank heeft indelingsversie %1, nieuwer dan deze uitgave kent (versie %2): gebruik de programma&apos;s van de uitgave die kdt-db upgrade erop uitvoerde.</translation>
    </message>
    <message>
        <source>The database lies on a network file system, where it needs its rollback journal, but it is in write-ahead mode and another program holds it open. Close the programs on it and start again.</source>
        <translation>De databank staat op een netwerkbestandssysteem, waar ze haar terugdraailogboek nodig heeft, maar ze staat in write-ahead-modus en een ander programma houdt ze open. Sluit de programma&apos;s die ze gebruiken en start opnieuw.</translation>
    </message>
    <message>
        <source>The database cannot be reached: %1</source>
        <translation>De databank is niet bereikbaar: %1</translation>
    </message>
    <message>
        <source>The change was undone because a part of it failed.</source>
        <translation>De wijziging werd ongedaan gemaakt omdat een deel ervan mislukte.</translation>
    </message>
    <message>
        <source>The change was undone: nothing of it was kept.</source>
        <translation>De wijziging werd ongedaan gemaakt: er werd niets van bewaard.</translation>
    </message>
</context>
<context>
    <name>DeskFolder</name>
    <message>
        <source>The database %1 cannot be created.<byte value="xd"/>%2</source>
        <translation>De databank %1 kan niet aangemaakt worden.<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>%1 cannot be renamed.</source>
        <translation>%1 kan niet hernoemd worden.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>De map %1 kan niet aangemaakt worden.</translation>
    </message>
    <message>
        <source>The configuration file cannot be created.<byte value="xd"/>%1</source>
        <translation>Het configuratiebestand kan niet aangemaakt worden.<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>The database can be changed later in the port settings (F11 of the menu in Subscriptions, Settings in Subscribing).</source>
        <translation>De databank kunt u later wijzigen in de poortinstellingen (F11 in het menu van Subscriptions, Instellingen in Subscribing).</translation>
    </message>
    <message>
        <source>Welcome. This workstation works on the database %1.<byte value="xd"/><byte value="xd"/>Configuration file: %2<byte value="xd"/><byte value="xd"/>%3</source>
        <translation>Welkom. Deze werkpost werkt op de databank %1.<byte value="xd"/><byte value="xd"/>Configuratiebestand: %2<byte value="xd"/><byte value="xd"/>%3</translation>
    </message>
    <message>
        <source>Welcome. This workstation had no database yet: an empty one was created for you.<byte value="xd"/><byte value="xd"/>Database: %1<byte value="xd"/>Configuration file: %2<byte value="xd"/><byte value="xd"/>%3</source>
        <translation>Welkom. Deze werkpost had nog geen databank: er werd een lege voor u aangemaakt.<byte value="xd"/><byte value="xd"/>Databank: %1<byte value="xd"/>Configuratiebestand: %2<byte value="xd"/><byte value="xd"/>%3</translation>
    </message>
</context>
<context>
    <name>DeskStartup</name>
    <message>
        <source>The database %1 cannot be opened.<byte value="xd"/>%2</source>
        <translation>De databank %1 kan niet geopend worden.<byte value="xd"/>%2</translation>
    </message>
</context>
<context>
    <name>FixedRows</name>
    <message>
        <source>Cock</source>
        <comment>Geslacht</comment>
        <translation>Doffer</translation>
    </message>
    <message>
        <source>Hen</source>
        <comment>Geslacht</comment>
        <translation>Duivin</translation>
    </message>
    <message>
        <source>Unknown</source>
        <comment>Geslacht</comment>
        <translation>Onbekend</translation>
    </message>
    <message>
        <source>Blue</source>
        <comment>Kleur</comment>
        <translation>Blauw</translation>
    </message>
    <message>
        <source>Blue Bar</source>
        <comment>Kleur</comment>
        <translation>Blauw gebalkt</translation>
    </message>
    <message>
        <source>Blue Chequer</source>
        <comment>Kleur</comment>
        <translation>Blauw geschelpt</translation>
    </message>
    <message>
        <source>Dark Chequer</source>
        <comment>Kleur</comment>
        <translation>Donker geschelpt</translation>
    </message>
    <message>
        <source>Red Chequer</source>
        <comment>Kleur</comment>
        <translation>Rood geschelpt</translation>
    </message>
    <message>
        <source>Mealy</source>
        <comment>Kleur</comment>
        <translation>Vaal</translation>
    </message>
    <message>
        <source>Grizzle</source>
        <comment>Kleur</comment>
        <translation>Schimmel</translation>
    </message>
    <message>
        <source>Pied</source>
        <comment>Kleur</comment>
        <translation>Bont</translation>
    </message>
    <message>
        <source>White</source>
        <comment>Kleur</comment>
        <translation>Wit</translation>
    </message>
    <message>
        <source>Black</source>
        <comment>Kleur</comment>
        <translation>Zwart</translation>
    </message>
    <message>
        <source>Active</source>
        <comment>Status</comment>
        <translation>Actief</translation>
    </message>
    <message>
        <source>Lost</source>
        <comment>Status</comment>
        <translation>Verloren</translation>
    </message>
    <message>
        <source>Dead</source>
        <comment>Status</comment>
        <translation>Dood</translation>
    </message>
    <message>
        <source>Sold</source>
        <comment>Status</comment>
        <translation>Verkocht</translation>
    </message>
    <message>
        <source>Withdrawn</source>
        <comment>Status</comment>
        <translation>Teruggetrokken</translation>
    </message>
    <message>
        <source>Pigeon subscription</source>
        <comment>BoekingCodes</comment>
        <translation>Inschrijving duiven</translation>
    </message>
    <message>
        <source>Payment</source>
        <comment>BoekingCodes</comment>
        <translation>Betaling</translation>
    </message>
    <message>
        <source>Reserve entry</source>
        <comment>BoekingCodes</comment>
        <translation>Inschrijving reserve</translation>
    </message>
    <message>
        <source>Prize money</source>
        <comment>BoekingCodes</comment>
        <translation>Prijzengeld</translation>
    </message>
    <message>
        <source>Correction</source>
        <comment>BoekingCodes</comment>
        <translation>Correctie</translation>
    </message>
</context>
<context>
    <name>FrmUpload</name>
    <message>
        <source>Upload pigeons One-Loft</source>
        <translation>Duiven naar de klok sturen One-Loft</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Versturen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
</context>
<context>
    <name>HousingStore</name>
    <message>
        <source>A housing facility needs a number.</source>
        <translation>Een hok heeft een nummer nodig.</translation>
    </message>
    <message>
        <source>The housing facility was changed at another workstation meanwhile: nothing was saved. It is shown again as it is now.</source>
        <translation>Het hok werd intussen op een andere werkpost gewijzigd: er werd niets bewaard. Het wordt opnieuw getoond zoals het nu is.</translation>
    </message>
</context>
<context>
    <name>KdtDb</name>
    <message>
        <source>%1 exists already; nothing was changed.</source>
        <translation>%1 bestaat al; er werd niets gewijzigd.</translation>
    </message>
    <message>
        <source>the folder of %1 does not exist; nothing was changed.</source>
        <translation>de map van %1 bestaat niet; er werd niets gewijzigd.</translation>
    </message>
    <message>
        <source>cannot reach %1: %2</source>
        <translation>%1 is niet bereikbaar: %2</translation>
    </message>
    <message>
        <source>%1 holds a registration desk database already; nothing was changed.</source>
        <translation>%1 bevat al een databank van de inschrijvingsbalie; er werd niets gewijzigd.</translation>
    </message>
    <message>
        <source>%1 is not empty and not one of ours; nothing was changed.</source>
        <translation>%1 is niet leeg en niet van ons; er werd niets gewijzigd.</translation>
    </message>
    <message>
        <source>file path or postgresql://user@host:port/dbname</source>
        <translation>bestandspad of postgresql://gebruiker@host:poort/databank</translation>
    </message>
    <message>
        <source>Creates the delivered empty database at TARGET.</source>
        <translation>Maakt de geleverde lege databank op TARGET.</translation>
    </message>
    <message>
        <source>Creates the delivered database at TARGET with demo data.</source>
        <translation>Maakt de geleverde databank op TARGET met demogegevens.</translation>
    </message>
    <message>
        <source>Creates the delivered database at TARGET with large benchmark data.</source>
        <translation>Maakt de geleverde databank op TARGET met veel meetgegevens.</translation>
    </message>
    <message>
        <source>number of %1 (default %2)</source>
        <translation>aantal %1 (standaard %2)</translation>
    </message>
    <message>
        <source>give one TARGET (see --help).</source>
        <translation>geef één TARGET (zie --help).</translation>
    </message>
    <message>
        <source>--%1 takes a whole number.</source>
        <translation>--%1 verwacht een geheel getal.</translation>
    </message>
    <message>
        <source>Created %1 in %2 s.</source>
        <translation>%1 aangemaakt in %2 s.</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 bestaat niet.</translation>
    </message>
    <message>
        <source>Brings the database at TARGET to the layout this release needs, in one transaction. When rows stand in the way (two clients with one client number), each is listed and nothing is changed.</source>
        <translation>Brengt de databank op TARGET naar de indeling die deze uitgave nodig heeft, in één transactie. Als rijen in de weg staan (twee klanten met één klantnummer), wordt elk ervan opgesomd en wordt niets gewijzigd.</translation>
    </message>
    <message>
        <source>%1 is not a registration desk database; nothing was changed.</source>
        <translation>%1 is geen databank van de inschrijvingsbalie; er werd niets gewijzigd.</translation>
    </message>
    <message>
        <source>%1 has layout version %2, newer than this release knows (%3); nothing was changed.</source>
        <translation>%1 heeft indelingsversie %2, nieuwer dan deze uitgave kent (%3); er werd niets gewijzigd.</translation>
    </message>
    <message>
        <source>%1 has layout version %2 already; nothing to do.</source>
        <translation>%1 heeft al indelingsversie %2; niets te doen.</translation>
    </message>
    <message>
        <source>%1 cannot go from layout version %2 to %3 while these rows are in the way (nothing was changed):</source>
        <translation>%1 kan niet van indelingsversie %2 naar %3 gaan zolang deze rijen in de weg staan (er werd niets gewijzigd):</translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <translation>Er werd niets gewijzigd.</translation>
    </message>
    <message>
        <source>Upgraded %1 from layout version %2 to %3.</source>
        <translation>%1 bijgewerkt van indelingsversie %2 naar %3.</translation>
    </message>
    <message>
        <source>Writes KDT.CNF into FOLDER (an existing file is replaced).</source>
        <translation>Schrijft KDT.CNF in FOLDER (een bestaand bestand wordt vervangen).</translation>
    </message>
    <message>
        <source>the folder the &quot;Root&quot; setting names</source>
        <translation>de map die de instelling &quot;Root&quot; noemt</translation>
    </message>
    <message>
        <source>price of one entry including VAT</source>
        <translation>prijs van één inzet inclusief btw</translation>
    </message>
    <message>
        <source>IDBtw of the VAT rate proposed for a subscription (0: none)</source>
        <translation>IDBtw van het btw-tarief dat voor een abonnement wordt voorgesteld (0: geen)</translation>
    </message>
    <message>
        <source>the centre&apos;s %1</source>
        <translation>%1 van het centrum</translation>
    </message>
    <message>
        <source>give one FOLDER (see --help).</source>
        <translation>geef één FOLDER (zie --help).</translation>
    </message>
    <message>
        <source>--price takes a number and --vat-id a whole number.</source>
        <translation>--price verwacht een getal en --vat-id een geheel getal.</translation>
    </message>
    <message>
        <source>the folder %1 does not exist.</source>
        <translation>de map %1 bestaat niet.</translation>
    </message>
    <message>
        <source>Wrote %1.</source>
        <translation>%1 geschreven.</translation>
    </message>
    <message>
        <source>rows</source>
        <translation>rijen</translation>
    </message>
    <message>
        <source>Copies every row of every table of the database at TARGET into FILE, a SQLite file that records the layout version, where and when it was taken and a checksum of its rows (table BackupInfo). The rows are read in one snapshot, so a backup taken while the programs work holds each of their saves whole or not at all. FILE is written beside itself (FILE.part) and replaces an existing FILE only once complete: a failed backup leaves an older FILE as it was. An existing FILE is replaced only when it is a backup itself, never a database or any other file.</source>
        <translation>Kopieert elke rij van elke tabel van de databank op TARGET naar FILE, een SQLite-bestand dat de indelingsversie vastlegt, waar en wanneer de kopie genomen werd en een controlesom van de rijen (tabel BackupInfo). De rijen worden in één momentopname gelezen, zodat een reservekopie die genomen wordt terwijl de programma&apos;s werken elke opslag ervan volledig bevat of helemaal niet. FILE wordt ernaast geschreven (FILE.part) en vervangt een bestaand FILE pas als het volledig is: een mislukte reservekopie laat een ouder FILE zoals het was. Een bestaand FILE wordt alleen vervangen als het zelf een reservekopie is, nooit een databank of een ander bestand.</translation>
    </message>
    <message>
        <source>the backup file to write (an older backup is replaced)</source>
        <translation>het te schrijven reservekopiebestand (een oudere reservekopie wordt vervangen)</translation>
    </message>
    <message>
        <source>give TARGET and FILE (see --help).</source>
        <translation>geef TARGET en FILE (zie --help).</translation>
    </message>
    <message>
        <source>%1 is a backup, not a database: make a database of it with kdt-db restore %1 TARGET. Nothing was changed.</source>
        <translation>%1 is een reservekopie, geen databank: maak er een databank van met kdt-db restore %1 TARGET. Er werd niets gewijzigd.</translation>
    </message>
    <message>
        <source>%1 cannot be written: it is a folder.</source>
        <translation>%1 kan niet geschreven worden: het is een map.</translation>
    </message>
    <message>
        <source>%1 cannot be written: its folder does not exist.</source>
        <translation>%1 kan niet geschreven worden: de map ervan bestaat niet.</translation>
    </message>
    <message>
        <source>%1 exists and is not a backup, so it is not replaced (a backup replaces only an older backup). Nothing was changed.</source>
        <translation>%1 bestaat en is geen reservekopie, dus wordt het niet vervangen (een reservekopie vervangt alleen een oudere reservekopie). Er werd niets gewijzigd.</translation>
    </message>
    <message>
        <source>No backup was written; the older %1 is as it was.</source>
        <translation>Er werd geen reservekopie geschreven; de oudere %1 is zoals hij was.</translation>
    </message>
    <message>
        <source>No backup was written.</source>
        <translation>Er werd geen reservekopie geschreven.</translation>
    </message>
    <message>
        <source>Backed up %1 (layout version %2, %3) to %4: %5 rows in %6 s.</source>
        <translation>Reservekopie van %1 (indelingsversie %2, %3) naar %4: %5 rijen in %6 s.</translation>
    </message>
    <message>
        <source>the database holds a value that a restore refuses (%1): correct it and back up again.</source>
        <translation>de databank bevat een waarde die een terugzetting weigert (%1): verbeter ze en maak opnieuw een reservekopie.</translation>
    </message>
    <message>
        <source>Makes a new database at TARGET from a backup FILE that kdt-db backup wrote, from either engine to either engine: the tables of the backup&apos;s layout version and every row, in one transaction. Before anything is written the backup is checked whole (its size, SQLite&apos;s integrity check, the checksum of its rows), its tables against the layout of its version, and every value against its column; a backup that fails is refused. TARGET must be new (a file that does not exist, or an empty PostgreSQL database); on a failure nothing is left of it. A backup of an older layout is restored as it is and then needs kdt-db upgrade TARGET.</source>
        <translation>Maakt een nieuwe databank op TARGET uit een reservekopie FILE die kdt-db backup schreef, van elke motor naar elke motor: de tabellen van de indelingsversie van de reservekopie en elke rij, in één transactie. Voor er iets geschreven wordt, wordt de reservekopie volledig gecontroleerd (haar grootte, de integriteitscontrole van SQLite, de controlesom van haar rijen), haar tabellen tegen de indeling van haar versie en elke waarde tegen haar kolom; een reservekopie die faalt wordt geweigerd. TARGET moet nieuw zijn (een bestand dat niet bestaat, of een lege PostgreSQL-databank); bij een fout blijft er niets van over. Een reservekopie van een oudere indeling wordt teruggezet zoals ze is en heeft daarna kdt-db upgrade TARGET nodig.</translation>
    </message>
    <message>
        <source>a backup file</source>
        <translation>een reservekopiebestand</translation>
    </message>
    <message>
        <source>give FILE and TARGET (see --help).</source>
        <translation>geef FILE en TARGET (zie --help).</translation>
    </message>
    <message>
        <source>Nothing was restored.</source>
        <translation>Er werd niets teruggezet.</translation>
    </message>
    <message>
        <source>Restored %1 from %2 (taken of %3 at %4): %5 rows in %6 s.</source>
        <translation>%1 teruggezet uit %2 (genomen van %3 op %4): %5 rijen in %6 s.</translation>
    </message>
    <message>
        <source>The backup was written by an earlier release and carries no checksum of its rows: the engine&apos;s integrity check and the layout vouch for it.</source>
        <translation>De reservekopie werd door een vroegere uitgave geschreven en heeft geen controlesom van haar rijen: de integriteitscontrole van de motor en de indeling staan ervoor in.</translation>
    </message>
    <message>
        <source>The backup has layout version %1; this release needs %2. Next: kdt-db upgrade %3</source>
        <translation>De reservekopie heeft indelingsversie %1; deze uitgave heeft %2 nodig. Vervolgens: kdt-db upgrade %3</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;.</source>
        <translation>onbekende opdracht &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>the delivered empty database</source>
        <translation>de geleverde lege databank</translation>
    </message>
    <message>
        <source>the delivered database with demo data to try every screen</source>
        <translation>de geleverde databank met demogegevens om elk scherm te proberen</translation>
    </message>
    <message>
        <source>the delivered database with large data for benchmarks</source>
        <translation>de geleverde databank met veel gegevens voor metingen</translation>
    </message>
    <message>
        <source>brings an existing database to the layout this release needs</source>
        <translation>brengt een bestaande databank naar de indeling die deze uitgave nodig heeft</translation>
    </message>
    <message>
        <source>copies every row of the database into FILE, while the programs work on</source>
        <translation>kopieert elke rij van de databank naar FILE, terwijl de programma&apos;s verder werken</translation>
    </message>
    <message>
        <source>makes a new database at TARGET from a backup FILE</source>
        <translation>maakt een nieuwe databank op TARGET uit een reservekopie FILE</translation>
    </message>
    <message>
        <source>writes KDT.CNF into FOLDER</source>
        <translation>schrijft KDT.CNF in FOLDER</translation>
    </message>
    <message>
        <source>creates the PostgreSQL role the portal connects as (reads the pages&apos;
data only; its password from KDT_PORTAL_PASSWORD or ~/.pgpass)</source>
        <translation>maakt de PostgreSQL-rol waarmee het portaal verbindt (leest alleen de
gegevens van de pagina&apos;s; het wachtwoord uit KDT_PORTAL_PASSWORD of ~/.pgpass)</translation>
    </message>
    <message>
        <source>Creates on the PostgreSQL database at TARGET the role ROLE that the portal connects as: it logs in with a password and reads only what the fanciers&apos; pages show (no card numbers, bank account or phone numbers), and writes only the portal&apos;s own session and try tables. An existing role gets the password and these rights, and loses any others on the tables. The password comes from the environment variable KDT_PORTAL_PASSWORD, or else from the line of ~/.pgpass (or PGPASSFILE) for TARGET&apos;s host, port and database and ROLE; never from the command line.</source>
        <translation>Maakt op de PostgreSQL-databank op TARGET de rol ROLE waarmee het portaal verbindt: ze meldt zich aan met een wachtwoord en leest alleen wat de pagina&apos;s van de liefhebbers tonen (geen kaartnummers, bankrekening of telefoonnummers), en schrijft alleen de eigen sessie- en pogingtabellen van het portaal. Een bestaande rol krijgt het wachtwoord en deze rechten, en verliest alle andere op de tabellen. Het wachtwoord komt uit de omgevingsvariabele KDT_PORTAL_PASSWORD, of anders uit de regel van ~/.pgpass (of PGPASSFILE) voor de host, poort en databank van TARGET en ROLE; nooit van de opdrachtregel.</translation>
    </message>
    <message>
        <source>Usage: kdt-db COMMAND [options]
       kdt-db [-h | --help | -v | --version]

Commands:
</source>
        <translation>Gebruik: kdt-db COMMAND [opties]
         kdt-db [-h | --help | -v | --version]

Opdrachten:
</translation>
    </message>
    <message>
        <source>
TARGET is a file path (SQLite) or postgresql://user@host:port/dbname (PostgreSQL: the database
must exist, and be empty for create, demo, bench and restore; the password comes from ~/.pgpass
or PGPASSWORD).
Run &quot;kdt-db COMMAND --help&quot; for the options of a command.
</source>
        <translation>
TARGET is een bestandspad (SQLite) of postgresql://gebruiker@host:poort/databank (PostgreSQL: de
databank moet bestaan, en leeg zijn voor create, demo, bench en restore; het wachtwoord komt uit
~/.pgpass of PGPASSWORD).
Voer &quot;kdt-db COMMAND --help&quot; uit voor de opties van een opdracht.
</translation>
    </message>
    <message>
        <source>the role&apos;s name: lower-case letters, digits and _</source>
        <translation>de naam van de rol: kleine letters, cijfers en _</translation>
    </message>
    <message>
        <source>give TARGET and ROLE (see --help).</source>
        <translation>geef TARGET en ROLE (zie --help).</translation>
    </message>
    <message>
        <source>roles are a PostgreSQL matter; on SQLite the portal reads the file with the rights of its user. Nothing was changed.</source>
        <translation>rollen zijn een zaak van PostgreSQL; op SQLite leest het portaal het bestand met de rechten van zijn gebruiker. Er werd niets gewijzigd.</translation>
    </message>
    <message>
        <source>the role name must be lower-case letters, digits and _ (at most 63); nothing was changed.</source>
        <translation>de naam van de rol moet uit kleine letters, cijfers en _ bestaan (hoogstens 63); er werd niets gewijzigd.</translation>
    </message>
    <message>
        <source>no password for %1: set KDT_PORTAL_PASSWORD, or add a line for it to ~/.pgpass (host:port:database:%1:password). Nothing was changed.</source>
        <translation>geen wachtwoord voor %1: stel KDT_PORTAL_PASSWORD in, of voeg er een regel voor toe aan ~/.pgpass (host:poort:databank:%1:wachtwoord). Er werd niets gewijzigd.</translation>
    </message>
    <message>
        <source>%1 does not have layout version %2 (kdt-db upgrade first); nothing was changed.</source>
        <translation>%1 heeft niet indelingsversie %2 (eerst kdt-db upgrade); er werd niets gewijzigd.</translation>
    </message>
    <message>
        <source>The role %1 reads the portal&apos;s data of %2.</source>
        <translation>De rol %1 leest de gegevens van het portaal in %2.</translation>
    </message>
    <message>
        <source>The role %1 reads the portal&apos;s data of %2 and writes %3.</source>
        <translation>De rol %1 leest de gegevens van het portaal in %2 en schrijft %3.</translation>
    </message>
    <message>
        <source>Stores the race results of FILE (a CSV file, one line per pigeon and race, see the README) in the database at TARGET, in one transaction: a race already stored (same date, release site and category) is replaced by the file&apos;s results, a release site not yet known is added. A file with any line that cannot be taken is refused whole, each such line with its number and the reason, and nothing is stored.</source>
        <translation>Slaat de wedstrijduitslagen van FILE (een CSV-bestand, één regel per duif en wedvlucht, zie de README) op in de databank op TARGET, in één transactie: een wedvlucht die al opgeslagen is (zelfde datum, losplaats en categorie) wordt vervangen door de uitslagen van het bestand, een nog onbekende losplaats wordt toegevoegd. Een bestand met een regel die niet kan worden overgenomen, wordt volledig geweigerd, elke zulke regel met zijn nummer en de reden, en er wordt niets opgeslagen.</translation>
    </message>
    <message>
        <source>the results file</source>
        <translation>het uitslagenbestand</translation>
    </message>
    <message>
        <source>check the file and say what it would store; store nothing</source>
        <translation>controleer het bestand en zeg wat het zou opslaan; sla niets op</translation>
    </message>
    <message>
        <source>give import, TARGET and FILE (see --help).</source>
        <translation>geef import, TARGET en FILE (zie --help).</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>kan %1 niet lezen: %2</translation>
    </message>
    <message>
        <source>%1 % done</source>
        <translation>%1 % klaar</translation>
    </message>
    <message>
        <source>Nothing was stored.</source>
        <translation>Er werd niets opgeslagen.</translation>
    </message>
    <message>
        <source>Checked only (--dry-run): nothing was stored.</source>
        <translation>Alleen gecontroleerd (--dry-run): er werd niets opgeslagen.</translation>
    </message>
    <message>
        <source>%1 s.</source>
        <translation>%1 s.</translation>
    </message>
    <message>
        <source>Creates on the PostgreSQL database at TARGET the role ROLE that a results program connects as: it logs in with a password, reads of the pigeons only what finds one (band number columns and transponder code) and the release-site categories, and reads and writes the race tables (Losplaats, Wedstrijd, WedstrijdDetail); nothing else. An existing role gets the password and these rights, and loses any others on the tables. The password comes from the environment variable KDT_RESULTS_PASSWORD, or else from the line of ~/.pgpass (or PGPASSFILE) for TARGET&apos;s host, port and database and ROLE.</source>
        <translation>Maakt op de PostgreSQL-databank op TARGET de rol ROLE waarmee een uitslagenprogramma verbindt: ze meldt zich aan met een wachtwoord, leest van de duiven alleen wat er een vindt (de kolommen van het ringnummer en de transpondercode) en de categorieën van de losplaatsen, en leest en schrijft de wedstrijdtabellen (Losplaats, Wedstrijd, WedstrijdDetail); niets anders. Een bestaande rol krijgt het wachtwoord en deze rechten, en verliest alle andere op de tabellen. Het wachtwoord komt uit de omgevingsvariabele KDT_RESULTS_PASSWORD, of anders uit de regel van ~/.pgpass (of PGPASSFILE) voor de host, poort en databank van TARGET en ROLE.</translation>
    </message>
    <message>
        <source>roles are a PostgreSQL matter; on SQLite a program writes the file with the rights of its user. Nothing was changed.</source>
        <translation>rollen zijn een zaak van PostgreSQL; op SQLite schrijft een programma het bestand met de rechten van zijn gebruiker. Er werd niets gewijzigd.</translation>
    </message>
    <message>
        <source>no password for %1: set KDT_RESULTS_PASSWORD, or add a line for it to ~/.pgpass (host:port:database:%1:password). Nothing was changed.</source>
        <translation>geen wachtwoord voor %1: zet KDT_RESULTS_PASSWORD, of voeg er een regel voor toe aan ~/.pgpass (host:poort:databank:%1:wachtwoord). Er werd niets gewijzigd.</translation>
    </message>
    <message>
        <source>The role %1 writes the race results of %2.</source>
        <translation>De rol %1 schrijft de wedstrijduitslagen van %2.</translation>
    </message>
    <message>
        <source>stores a race-results file (CSV) in the race tables</source>
        <translation>slaat een uitslagenbestand (CSV) op in de wedstrijdtabellen</translation>
    </message>
    <message>
        <source>Checks a race-results file (CSV) and stores its races in the race tables of the database at TARGET, in one transaction: all or nothing. A race stored before is replaced whole; a release site not yet known is added. With --dry-run the file is checked and nothing is stored.</source>
        <translation>Controleert een uitslagenbestand (CSV) en slaat zijn wedstrijden op in de wedstrijdtabellen van de databank op TARGET, in één transactie: alles of niets. Een eerder opgeslagen wedstrijd wordt in zijn geheel vervangen; een losplaats die nog niet gekend is, wordt toegevoegd. Met --dry-run wordt het bestand gecontroleerd en niets opgeslagen.</translation>
    </message>
    <message>
        <source>creates the PostgreSQL role a results program fills them as</source>
        <translation>maakt de PostgreSQL-rol waarmee een uitslagenprogramma ze vult</translation>
    </message>
    <message>
        <source>Creates on the PostgreSQL database at TARGET the role ROLE that a results program connects as: it writes the race tables and reads only what it needs to find a pigeon.</source>
        <translation>Maakt op de PostgreSQL-databank op TARGET de rol ROLE waarmee een uitslagenprogramma verbindt: ze schrijft de wedstrijdtabellen en leest alleen wat nodig is om een duif te vinden.</translation>
    </message>
</context>
<context>
    <name>PigeonListPrint</name>
    <message>
        <source>Page : </source>
        <translation>Blad : </translation>
    </message>
    <message>
        <source>RECEIPT PIGEON SUBSCRIPTION</source>
        <translation>ONTVANGSTBEWIJS INSCHRIJVING DUIVEN</translation>
    </message>
    <message>
        <source>Badge Number</source>
        <translation>Ringnummer</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Geslacht</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kleur</translation>
    </message>
    <message>
        <source>Birth</source>
        <translation>Geboren</translation>
    </message>
    <message>
        <source>SP</source>
        <translation>SN</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Snelheid</translation>
    </message>
    <message>
        <source>SF</source>
        <translation>KF</translation>
    </message>
    <message>
        <source>Small Fond</source>
        <translation>Kleine fond</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>Fond</source>
        <translation>Fond</translation>
    </message>
    <message>
        <source>LF</source>
        <translation>GF</translation>
    </message>
    <message>
        <source>Large Fond</source>
        <translation>Grote fond</translation>
    </message>
    <message>
        <source>KDT</source>
        <translation>KDT</translation>
    </message>
    <message>
        <source>KDT Choice</source>
        <translation>KDT-keuze</translation>
    </message>
</context>
<context>
    <name>PigeonStore</name>
    <message>
        <source>Pigeon %1: the transponder %2 is already given to another pigeon. Nothing was stored; remove the pigeon from the list or read another transponder.</source>
        <translation>Duif %1: de transponder %2 is al aan een andere duif gegeven. Er werd niets opgeslagen; verwijder de duif uit de lijst of lees een andere transponder.</translation>
    </message>
    <message>
        <source>Pigeon %1: the date of birth &quot;%2&quot; is not a valid date. Nothing was stored.</source>
        <translation>Duif %1: de geboortedatum &quot;%2&quot; is geen geldige datum. Er werd niets opgeslagen.</translation>
    </message>
</context>
<context>
    <name>PortSettings</name>
    <message>
        <source>port %1</source>
        <translation>poort %1</translation>
    </message>
</context>
<context>
    <name>Portal</name>
    <message>
        <source>Pigeons</source>
        <translation>Duiven</translation>
    </message>
    <message>
        <source>Subscriptions</source>
        <translation>Inschrijvingen</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Rekening</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Afmelden</translation>
    </message>
    <message>
        <source>Your access code</source>
        <translation>Uw toegangscode</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Aanmelden</translation>
    </message>
    <message>
        <source>The code is on the slip the desk gave you.</source>
        <translation>De code staat op het briefje dat u aan de balie kreeg.</translation>
    </message>
    <message>
        <source>Your pigeons at the race centre</source>
        <translation>Uw duiven in het wedstrijdcentrum</translation>
    </message>
    <message>
        <source>No pigeons are stored for you.</source>
        <translation>Er zijn voor u geen duiven opgeslagen.</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Snelheid</translation>
    </message>
    <message>
        <source>Light Fond</source>
        <translation>Kleine fond</translation>
    </message>
    <message>
        <source>Fond</source>
        <translation>Fond</translation>
    </message>
    <message>
        <source>Large Fond</source>
        <translation>Grote fond</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punten</translation>
    </message>
    <message>
        <source>Best KDT place</source>
        <translation>Beste KDT-plaats</translation>
    </message>
    <message>
        <source>Best place</source>
        <translation>Beste plaats</translation>
    </message>
    <message>
        <source>Races</source>
        <translation>Wedvluchten</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Geslacht</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Kleur</translation>
    </message>
    <message>
        <source>Housing</source>
        <translation>Hok</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Your pigeons</source>
        <translation>Uw duiven</translation>
    </message>
    <message>
        <source>You have no subscriptions.</source>
        <translation>U hebt geen inschrijvingen.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Pigeons bought</source>
        <translation>Gekochte duiven</translation>
    </message>
    <message>
        <source>Entered</source>
        <translation>Ingeschreven</translation>
    </message>
    <message>
        <source>Reserve</source>
        <translation>Reserve</translation>
    </message>
    <message>
        <source>Reserve entered</source>
        <translation>Reserve ingeschreven</translation>
    </message>
    <message>
        <source>Price per pigeon</source>
        <translation>Prijs per duif</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Bedrag</translation>
    </message>
    <message>
        <source>Receipt</source>
        <translation>Ontvangstbewijs</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Your subscriptions</source>
        <translation>Uw inschrijvingen</translation>
    </message>
    <message>
        <source>Your account has no entries.</source>
        <translation>Uw rekening heeft geen boekingen.</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Omschrijving</translation>
    </message>
    <message>
        <source>Debit</source>
        <translation>Debet</translation>
    </message>
    <message>
        <source>Credit</source>
        <translation>Credit</translation>
    </message>
    <message>
        <source>Total debit</source>
        <translation>Totaal debet</translation>
    </message>
    <message>
        <source>Total credit</source>
        <translation>Totaal credit</translation>
    </message>
    <message>
        <source>Your account</source>
        <translation>Uw rekening</translation>
    </message>
    <message>
        <source>Page not found</source>
        <translation>Pagina niet gevonden</translation>
    </message>
    <message>
        <source>To the first page</source>
        <translation>Naar de eerste pagina</translation>
    </message>
    <message>
        <source>Too many tries, wait %1 minutes.</source>
        <translation>Te veel pogingen, wacht %1 minuten.</translation>
    </message>
    <message>
        <source>This code does not open a page. Check it and try again.</source>
        <translation>Deze code opent geen pagina. Controleer ze en probeer opnieuw.</translation>
    </message>
    <message>
        <source>The sign-in page had expired. Type the code again.</source>
        <translation>De aanmeldpagina was verlopen. Typ de code opnieuw.</translation>
    </message>
    <message>
        <source>The portal is busy. Try again in a moment.</source>
        <translation>Het portaal is bezet. Probeer het zo dadelijk opnieuw.</translation>
    </message>
    <message>
        <source>Open your pages</source>
        <translation>Uw pagina&apos;s openen</translation>
    </message>
    <message>
        <source>You owe %1 €</source>
        <translation>U bent %1 € verschuldigd</translation>
    </message>
    <message>
        <source>In credit: %1 €</source>
        <translation>Tegoed: %1 €</translation>
    </message>
    <message>
        <source>Settled: nothing is owed.</source>
        <translation>Vereffend: er staat niets open.</translation>
    </message>
    <message>
        <source>Newer entries</source>
        <translation>Recentere boekingen</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Blad %1 van %2</translation>
    </message>
    <message>
        <source>Older entries</source>
        <translation>Oudere boekingen</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Plaats</translation>
    </message>
    <message>
        <source>KDT place</source>
        <translation>KDT-plaats</translation>
    </message>
    <message>
        <source>Speed (m/min)</source>
        <translation>Snelheid (m/min)</translation>
    </message>
    <message>
        <source>Race</source>
        <translation>Wedvlucht</translation>
    </message>
    <message>
        <source>No races are stored yet.</source>
        <translation>Er zijn nog geen wedvluchten opgeslagen.</translation>
    </message>
    <message>
        <source>Races of the season</source>
        <translation>Wedvluchten van het seizoen</translation>
    </message>
    <message>
        <source>Your points per race</source>
        <translation>Uw punten per wedvlucht</translation>
    </message>
    <message>
        <source>None of your pigeons flew this race.</source>
        <translation>Geen van uw duiven vloog deze wedvlucht.</translation>
    </message>
    <message>
        <source>Pigeon</source>
        <translation>Duif</translation>
    </message>
    <message>
        <source>This pigeon has no race results yet.</source>
        <translation>Deze duif heeft nog geen uitslagen.</translation>
    </message>
    <message>
        <source>Points per race</source>
        <translation>Punten per wedvlucht</translation>
    </message>
</context>
<context>
    <name>PortalSlip</name>
    <message>
        <source>Portal access</source>
        <translation>Toegang tot het portaal</translation>
    </message>
    <message>
        <source>Your access code:</source>
        <translation>Uw toegangscode:</translation>
    </message>
    <message>
        <source>Sign in at:</source>
        <translation>Aanmelden op:</translation>
    </message>
    <message>
        <source>or scan this code with your phone:</source>
        <translation>of scan deze code met uw telefoon:</translation>
    </message>
    <message>
        <source>Keep this code to yourself: it shows your pigeons, results and account.</source>
        <translation>Houd deze code voor uzelf: ze toont uw duiven, uitslagen en rekening.</translation>
    </message>
    <message>
        <source>A new code replaces this one; the desk can revoke it at any time.</source>
        <translation>Een nieuwe code vervangt deze; de balie kan ze op elk moment intrekken.</translation>
    </message>
    <message>
        <source>Portal code %1</source>
        <translation>Portaalcode %1</translation>
    </message>
    <message>
        <source>Portal code %1.pdf</source>
        <translation>Portaalcode %1.pdf</translation>
    </message>
</context>
<context>
    <name>PrintPreviewDialog</name>
    <message>
        <source>Preview</source>
        <translation>Voorbeeld</translation>
    </message>
    <message>
        <source>Close [ESC]</source>
        <translation>Sluiten [ESC]</translation>
    </message>
    <message>
        <source>Save as PDF [F9]</source>
        <translation>Opslaan als PDF [F9]</translation>
    </message>
    <message>
        <source>Print [F10]</source>
        <translation>Afdrukken [F10]</translation>
    </message>
</context>
<context>
    <name>PrintQueue</name>
    <message>
        <source>the print system aborted the job</source>
        <translation>het afdruksysteem heeft de opdracht afgebroken</translation>
    </message>
    <message>
        <source>the job was cancelled</source>
        <translation>de opdracht werd geannuleerd</translation>
    </message>
    <message>
        <source>the printer is stopped</source>
        <translation>de printer is gestopt</translation>
    </message>
    <message>
        <source>the job is held in the queue</source>
        <translation>de opdracht wordt in de wachtrij vastgehouden</translation>
    </message>
    <message>
        <source>the document could not be drawn</source>
        <translation>het document kon niet opgemaakt worden</translation>
    </message>
    <message>
        <source>the print system&apos;s library (libcups.so.2) cannot be loaded</source>
        <translation>de bibliotheek van het afdruksysteem (libcups.so.2) kan niet geladen worden</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Save as PDF</source>
        <translation>Opslaan als PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-bestanden (*.pdf)</translation>
    </message>
    <message>
        <source>The PDF file could not be written:<byte value="xd"/>%1</source>
        <translation>Het PDF-bestand kon niet geschreven worden:<byte value="xd"/>%1</translation>
    </message>
</context>
<context>
    <name>Receipt</name>
    <message>
        <source>Receipt %1</source>
        <translation>Ontvangstbewijs %1</translation>
    </message>
    <message>
        <source>Receipt %1 %2.pdf</source>
        <translation>Ontvangstbewijs %1 %2.pdf</translation>
    </message>
    <message>
        <source>Enter the number of copies you want to print of the pigeon subscription receipt.</source>
        <translation>Geef het aantal exemplaren dat u van het ontvangstbewijs van de inschrijving wilt afdrukken.</translation>
    </message>
</context>
<context>
    <name>RecordIdentity</name>
    <message>
        <source>Invalid field name %1</source>
        <translation>Ongeldige veldnaam %1</translation>
    </message>
</context>
<context>
    <name>ResultsImport</name>
    <message>
        <source>race date</source>
        <translation>wedstrijddatum</translation>
    </message>
    <message>
        <source>release site</source>
        <translation>losplaats</translation>
    </message>
    <message>
        <source>category</source>
        <translation>categorie</translation>
    </message>
    <message>
        <source>band</source>
        <translation>ring</translation>
    </message>
    <message>
        <source>country</source>
        <translation>land</translation>
    </message>
    <message>
        <source>year</source>
        <translation>jaar</translation>
    </message>
    <message>
        <source>transponder</source>
        <translation>transponder</translation>
    </message>
    <message>
        <source>place</source>
        <translation>plaats</translation>
    </message>
    <message>
        <source>KDT place</source>
        <translation>KDT-plaats</translation>
    </message>
    <message>
        <source>KDT points</source>
        <translation>KDT-punten</translation>
    </message>
    <message>
        <source>arrival time</source>
        <translation>aankomsttijd</translation>
    </message>
    <message>
        <source>speed</source>
        <translation>snelheid</translation>
    </message>
    <message>
        <source>distance</source>
        <translation>afstand</translation>
    </message>
    <message>
        <source>a quoted field is not closed</source>
        <translation>een veld tussen aanhalingstekens wordt niet gesloten</translation>
    </message>
    <message>
        <source>the race date &quot;%1&quot; is not a date (write it 2026-05-02 or 02/05/2026)</source>
        <translation>de wedstrijddatum &quot;%1&quot; is geen datum (schrijf 2026-05-02 of 02/05/2026)</translation>
    </message>
    <message>
        <source>the release site is empty</source>
        <translation>de losplaats is leeg</translation>
    </message>
    <message>
        <source>the category is empty</source>
        <translation>de categorie is leeg</translation>
    </message>
    <message>
        <source>the arrival time &quot;%1&quot; is not a time of day</source>
        <translation>de aankomsttijd &quot;%1&quot; is geen tijdstip</translation>
    </message>
    <message>
        <source>the %1 is empty</source>
        <translation>het veld %1 is leeg</translation>
    </message>
    <message>
        <source>the %1 &quot;%2&quot; is not a number</source>
        <translation>het veld %1 &quot;%2&quot; is geen getal</translation>
    </message>
    <message>
        <source>the year &quot;%1&quot; of the band is not a year</source>
        <translation>het jaar &quot;%1&quot; van de ring is geen jaartal</translation>
    </message>
    <message>
        <source>the band &quot;%1&quot; is not a band number (write it BE08-1234567 or BE-08-1234567)</source>
        <translation>de ring &quot;%1&quot; is geen ringnummer (schrijf BE08-1234567 of BE-08-1234567)</translation>
    </message>
    <message>
        <source>the line names no pigeon (no band and no transponder)</source>
        <translation>de regel noemt geen duif (geen ring en geen transponder)</translation>
    </message>
    <message>
        <source>the file is not text (a byte that UTF-8 text does not hold)</source>
        <translation>het bestand is geen tekst (een byte die UTF-8-tekst niet bevat)</translation>
    </message>
    <message>
        <source>the file holds no header row</source>
        <translation>het bestand heeft geen kopregel</translation>
    </message>
    <message>
        <source>two columns are headed %1</source>
        <translation>twee kolommen heten %1</translation>
    </message>
    <message>
        <source>no column is headed %1</source>
        <translation>geen kolom heet %1</translation>
    </message>
    <message>
        <source>no column names the pigeon (band or transponder)</source>
        <translation>geen kolom noemt de duif (ring of transponder)</translation>
    </message>
    <message>
        <source>the file holds no results</source>
        <translation>het bestand bevat geen uitslagen</translation>
    </message>
    <message>
        <source>the category &quot;%1&quot; is not known (1 to 4, or Speed, Light Fond, Fond, Large Fond)</source>
        <translation>de categorie &quot;%1&quot; is onbekend (1 tot 4, of Snelheid, Kleine fond, Fond, Grote fond)</translation>
    </message>
    <message>
        <source>two stored pigeons carry %1; the line cannot tell which</source>
        <translation>twee opgeslagen duiven dragen %1; de regel kan niet zeggen welke</translation>
    </message>
    <message>
        <source>no pigeon is stored with the transponder %1</source>
        <translation>er is geen duif opgeslagen met de transponder %1</translation>
    </message>
    <message>
        <source>no pigeon is stored with the band %1</source>
        <translation>er is geen duif opgeslagen met de ring %1</translation>
    </message>
    <message>
        <source>the pigeon %1 is in this race already (line %2)</source>
        <translation>de duif %1 staat al in deze wedvlucht (regel %2)</translation>
    </message>
    <message>
        <source>New release sites (%1): %2</source>
        <translation>Nieuwe losplaatsen (%1): %2</translation>
    </message>
    <message>
        <source>Races stored before and now replaced by the file&apos;s results (%1): %2</source>
        <translation>Wedvluchten die al opgeslagen waren en nu vervangen zijn door de uitslagen van het bestand (%1): %2</translation>
    </message>
    <message>
        <source>Races stored before that the file replaces (%1): %2</source>
        <translation>Wedvluchten die al opgeslagen zijn en die het bestand vervangt (%1): %2</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>regel %1: %2</translation>
    </message>
    <message>
        <source>The file is refused; nothing was stored. Lines that cannot be taken: %1.</source>
        <translation>Het bestand is geweigerd; er werd niets opgeslagen. Regels die niet kunnen worden overgenomen: %1.</translation>
    </message>
    <message>
        <source>Races stored: %1; results stored: %2.</source>
        <translation>Opgeslagen wedvluchten: %1; opgeslagen uitslagen: %2.</translation>
    </message>
    <message>
        <source>The file is good. Races: %1; results: %2.</source>
        <translation>Het bestand is goed. Wedvluchten: %1; uitslagen: %2.</translation>
    </message>
</context>
<context>
    <name>ReuseTransponder</name>
    <message>
        <source>There is no longer a pigeon with this transponder in the database !</source>
        <translation>Er is geen duif met deze transponder meer in de databank !</translation>
    </message>
    <message>
        <source>Status : </source>
        <translation>Status : </translation>
    </message>
    <message>
        <source>Reuse the transponder ?</source>
        <translation>De transponder hergebruiken ?</translation>
    </message>
    <message>
        <source>The transponder was not freed</source>
        <translation>De transponder werd niet vrijgemaakt</translation>
    </message>
    <message>
        <source>The pigeon keeps it.</source>
        <translation>De duif houdt hem.</translation>
    </message>
    <message>
        <source>The transponder %1 is free: the pigeon %2 no longer carries it, and its status is now %3.</source>
        <translation>De transponder %1 is vrij: de duif %2 draagt hem niet meer, en haar status is nu %3.</translation>
    </message>
    <message>
        <source>The transponder %1 is free: the pigeon %2 no longer carries it; its status is unchanged.</source>
        <translation>De transponder %1 is vrij: de duif %2 draagt hem niet meer; haar status is ongewijzigd.</translation>
    </message>
</context>
<context>
    <name>Schema</name>
    <message>
        <source>The delivered script %1 is missing.</source>
        <translation>Het geleverde script %1 ontbreekt.</translation>
    </message>
    <message>
        <source>%1: %2 &quot;%3&quot; is held by more than one row: %4</source>
        <translation>%1: %2 &quot;%3&quot; staat in meer dan één rij: %4</translation>
    </message>
</context>
<context>
    <name>ScreenAction</name>
    <message>
        <source>The action was not completed</source>
        <translation>De handeling werd niet voltooid</translation>
    </message>
    <message>
        <source>Nothing of it was saved.</source>
        <translation>Er werd niets van bewaard.</translation>
    </message>
    <message>
        <source>Try again when the connection is back.</source>
        <translation>Probeer opnieuw wanneer de verbinding terug is.</translation>
    </message>
    <message>
        <source>%1: the database cannot be reached. %2 %3</source>
        <translation>%1: de databank is niet bereikbaar. %2 %3</translation>
    </message>
    <message>
        <source>%1: the database refused it. %2</source>
        <translation>%1: de databank heeft het geweigerd. %2</translation>
    </message>
    <message>
        <source>%1 was not completed</source>
        <translation>%1 werd niet voltooid</translation>
    </message>
    <message>
        <source>Press %1 again when the connection is back.</source>
        <translation>Druk opnieuw op %1 wanneer de verbinding terug is.</translation>
    </message>
    <message>
        <source>The list was not read to its end</source>
        <translation>De lijst werd niet tot het einde gelezen</translation>
    </message>
    <message>
        <source>The list shows the rows read before.</source>
        <translation>De lijst toont de rijen die eerder gelezen werden.</translation>
    </message>
    <message>
        <source>Open the list again when the connection is back.</source>
        <translation>Open de lijst opnieuw wanneer de verbinding hersteld is.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>The configuration file %1 cannot be read.<byte value="xd"/>%2</source>
        <translation>Het configuratiebestand %1 kan niet gelezen worden.<byte value="xd"/>%2</translation>
    </message>
</context>
<context>
    <name>TextTable</name>
    <message>
        <source>Date</source>
        <comment>1000</comment>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Code</source>
        <comment>1001</comment>
        <translation>Code</translation>
    </message>
    <message>
        <source>Description</source>
        <comment>1002</comment>
        <translation>Omschrijving</translation>
    </message>
    <message>
        <source>Debet</source>
        <comment>1003</comment>
        <translation>Debet</translation>
    </message>
    <message>
        <source>Credit</source>
        <comment>1004</comment>
        <translation>Credit</translation>
    </message>
    <message>
        <source>CLIENT ACCOUNT INFORMATION</source>
        <comment>1005</comment>
        <translation>KLANTENREKENING</translation>
    </message>
    <message>
        <source>Total Debet :</source>
        <comment>1006</comment>
        <translation>Totaal debet :</translation>
    </message>
    <message>
        <source>Total Credit :</source>
        <comment>1007</comment>
        <translation>Totaal credit :</translation>
    </message>
    <message>
        <source>Account Total :</source>
        <comment>1008</comment>
        <translation>Saldo rekening :</translation>
    </message>
    <message>
        <source>Client :</source>
        <comment>1009</comment>
        <translation>Klant :</translation>
    </message>
    <message>
        <source>New [F2]</source>
        <comment>1010</comment>
        <translation>Nieuw [F2]</translation>
    </message>
    <message>
        <source>Edit [F3]</source>
        <comment>1011</comment>
        <translation>Wijzigen [F3]</translation>
    </message>
    <message>
        <source>Delete [F4]</source>
        <comment>1012</comment>
        <translation>Verwijderen [F4]</translation>
    </message>
    <message>
        <source>Filter [F6]</source>
        <comment>1013</comment>
        <translation>Filter [F6]</translation>
    </message>
    <message>
        <source>Payment [F7]</source>
        <comment>1014</comment>
        <translation>Betaling [F7]</translation>
    </message>
    <message>
        <source>Clear Account [F8]</source>
        <comment>1015</comment>
        <translation>Rekening afsluiten [F8]</translation>
    </message>
    <message>
        <source>Close [F12]</source>
        <comment>1016</comment>
        <translation>Sluiten [F12]</translation>
    </message>
    <message>
        <source> ADD ACCOUNT ENTRY</source>
        <comment>1017</comment>
        <translation> BOEKING TOEVOEGEN</translation>
    </message>
    <message>
        <source>Date</source>
        <comment>1018</comment>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Code</source>
        <comment>1019</comment>
        <translation>Code</translation>
    </message>
    <message>
        <source>Description</source>
        <comment>1020</comment>
        <translation>Omschrijving</translation>
    </message>
    <message>
        <source>Debet</source>
        <comment>1021</comment>
        <translation>Debet</translation>
    </message>
    <message>
        <source>Credit</source>
        <comment>1022</comment>
        <translation>Credit</translation>
    </message>
    <message>
        <source>Cancel [ESC]</source>
        <comment>1023</comment>
        <translation>Annuleren [ESC]</translation>
    </message>
    <message>
        <source>Add Account Entry [F10]</source>
        <comment>1024</comment>
        <translation>Boeking toevoegen [F10]</translation>
    </message>
    <message>
        <source> DRALEN SETTINGS</source>
        <comment>1025</comment>
        <translation> DRALEN INSTELLINGEN</translation>
    </message>
    <message>
        <source>Port Number </source>
        <comment>1026</comment>
        <translation>Poort </translation>
    </message>
    <message>
        <source>Settings </source>
        <comment>1027</comment>
        <translation>Instellingen </translation>
    </message>
    <message>
        <source>Time Out </source>
        <comment>1028</comment>
        <translation>Wachttijd </translation>
    </message>
    <message>
        <source>Retry </source>
        <comment>1029</comment>
        <translation>Herhalingen </translation>
    </message>
    <message>
        <source>Update [F10]</source>
        <comment>1030</comment>
        <translation>Opslaan [F10]</translation>
    </message>
    <message>
        <source>Country </source>
        <comment>1031</comment>
        <translation>Land </translation>
    </message>
    <message>
        <source>Year </source>
        <comment>1032</comment>
        <translation>Jaar </translation>
    </message>
    <message>
        <source>Badge </source>
        <comment>1033</comment>
        <translation>Ring </translation>
    </message>
    <message>
        <source>Name </source>
        <comment>1034</comment>
        <translation>Naam </translation>
    </message>
    <message>
        <source>Sex </source>
        <comment>1035</comment>
        <translation>Geslacht </translation>
    </message>
    <message>
        <source>Color </source>
        <comment>1036</comment>
        <translation>Kleur </translation>
    </message>
    <message>
        <source>Date of Birth </source>
        <comment>1037</comment>
        <translation>Geboortedatum </translation>
    </message>
    <message>
        <source>Speed</source>
        <comment>1038</comment>
        <translation>Snelheid</translation>
    </message>
    <message>
        <source>Small Fond</source>
        <comment>1039</comment>
        <translation>Kleine fond</translation>
    </message>
    <message>
        <source>Fond</source>
        <comment>1040</comment>
        <translation>Fond</translation>
    </message>
    <message>
        <source>Large Fond</source>
        <comment>1041</comment>
        <translation>Grote fond</translation>
    </message>
    <message>
        <source>KDT Choice</source>
        <comment>1042</comment>
        <translation>KDT-keuze</translation>
    </message>
    <message>
        <source>Add Pigeon [F10]</source>
        <comment>1043</comment>
        <translation>Duif toevoegen [F10]</translation>
    </message>
    <message>
        <source>CURRENT PIGEONS</source>
        <comment>1044</comment>
        <translation>HUIDIGE DUIVEN</translation>
    </message>
    <message>
        <source>Ctry</source>
        <comment>1045</comment>
        <translation>Land</translation>
    </message>
    <message>
        <source>Badge</source>
        <comment>1046</comment>
        <translation>Ring</translation>
    </message>
    <message>
        <source>Sex</source>
        <comment>1047</comment>
        <translation>Geslacht</translation>
    </message>
    <message>
        <source>Color</source>
        <comment>1048</comment>
        <translation>Kleur</translation>
    </message>
    <message>
        <source>Transponder</source>
        <comment>1049</comment>
        <translation>Transponder</translation>
    </message>
    <message>
        <source>Status</source>
        <comment>1050</comment>
        <translation>Status</translation>
    </message>
    <message>
        <source>Housing</source>
        <comment>1051</comment>
        <translation>Hok</translation>
    </message>
    <message>
        <source>Departement</source>
        <comment>1052</comment>
        <translation>Afdeling</translation>
    </message>
    <message>
        <source> KDT Points </source>
        <comment>1053</comment>
        <translation> KDT-punten </translation>
    </message>
    <message>
        <source> Best Result KDT </source>
        <comment>1054</comment>
        <translation> Beste uitslag KDT </translation>
    </message>
    <message>
        <source> Best Result </source>
        <comment>1055</comment>
        <translation> Beste uitslag </translation>
    </message>
    <message>
        <source> Race Entries </source>
        <comment>1056</comment>
        <translation> Deelnames </translation>
    </message>
    <message>
        <source>Speed :</source>
        <comment>1057</comment>
        <translation>Snelheid :</translation>
    </message>
    <message>
        <source>Light Fond :</source>
        <comment>1058</comment>
        <translation>Kleine fond :</translation>
    </message>
    <message>
        <source>Fond :</source>
        <comment>1059</comment>
        <translation>Fond :</translation>
    </message>
    <message>
        <source>Large Fond :</source>
        <comment>1060</comment>
        <translation>Grote fond :</translation>
    </message>
    <message>
        <source>Name :</source>
        <comment>1061</comment>
        <translation>Naam :</translation>
    </message>
    <message>
        <source>Address :</source>
        <comment>1062</comment>
        <translation>Adres :</translation>
    </message>
    <message>
        <source>Province :</source>
        <comment>1063</comment>
        <translation>Provincie :</translation>
    </message>
    <message>
        <source>Country :</source>
        <comment>1064</comment>
        <translation>Land :</translation>
    </message>
    <message>
        <source>Print [F5]</source>
        <comment>1065</comment>
        <translation>Afdrukken [F5]</translation>
    </message>
    <message>
        <source>Close [F12]</source>
        <comment>1066</comment>
        <translation>Sluiten [F12]</translation>
    </message>
    <message>
        <source> HOUSING</source>
        <comment>1067</comment>
        <translation> HOK</translation>
    </message>
    <message>
        <source>Housing </source>
        <comment>1068</comment>
        <translation>Hok </translation>
    </message>
    <message>
        <source>Departement </source>
        <comment>1069</comment>
        <translation>Afdeling </translation>
    </message>
    <message>
        <source>Floor </source>
        <comment>1070</comment>
        <translation>Verdieping </translation>
    </message>
    <message>
        <source>Modify or enter the new housiong details</source>
        <comment>1071</comment>
        <translation>Wijzig de gegevens van het hok of voer een nieuw hok in</translation>
    </message>
    <message>
        <source>Save [F10]</source>
        <comment>1072</comment>
        <translation>Opslaan [F10]</translation>
    </message>
    <message>
        <source>Place the pigeon or transponder in the registration antenna</source>
        <comment>1073</comment>
        <translation>Plaats de duif of de transponder op de registratieantenne</translation>
    </message>
    <message>
        <source>Press [ESC] to reset or cancel</source>
        <comment>1074</comment>
        <translation>Druk [ESC] om opnieuw te beginnen of te annuleren</translation>
    </message>
    <message>
        <source>All Accounts [F1]</source>
        <comment>1075</comment>
        <translation>Alle rekeningen [F1]</translation>
    </message>
    <message>
        <source>Open Accoounts [F2]</source>
        <comment>1076</comment>
        <translation>Open rekeningen [F2]</translation>
    </message>
    <message>
        <source> HOUSING FACILITIES</source>
        <comment>1077</comment>
        <translation> HOKKEN</translation>
    </message>
    <message>
        <source>Select [F10]</source>
        <comment>1078</comment>
        <translation>Kiezen [F10]</translation>
    </message>
    <message>
        <source>Housing Facility</source>
        <comment>1079</comment>
        <translation>Hok</translation>
    </message>
    <message>
        <source>Departement</source>
        <comment>1080</comment>
        <translation>Afdeling</translation>
    </message>
    <message>
        <source>Floor</source>
        <comment>1081</comment>
        <translation>Verdieping</translation>
    </message>
    <message>
        <source>SUBSCRIBE PIGEONS</source>
        <comment>1082</comment>
        <translation>DUIVEN INSCHRIJVEN</translation>
    </message>
    <message>
        <source>PIGEONS</source>
        <comment>1083</comment>
        <translation>DUIVEN</translation>
    </message>
    <message>
        <source>Owner :</source>
        <comment>1084</comment>
        <translation>Eigenaar :</translation>
    </message>
    <message>
        <source>Housing :</source>
        <comment>1085</comment>
        <translation>Hok :</translation>
    </message>
    <message>
        <source>Pigeons :</source>
        <comment>1086</comment>
        <translation>Duiven :</translation>
    </message>
    <message>
        <source>Reserve :</source>
        <comment>1087</comment>
        <translation>Reserve :</translation>
    </message>
    <message>
        <source>Press [DEL] to remove the selected pigeon / [INS] to change race settings </source>
        <comment>1088</comment>
        <translation>Druk [DEL] om de gekozen duif te verwijderen / [INS] om de wedstrijden te wijzigen </translation>
    </message>
    <message>
        <source>Subscribe [F10]</source>
        <comment>1089</comment>
        <translation>Inschrijven [F10]</translation>
    </message>
    <message>
        <source>Current Pigeons [F8]</source>
        <comment>1090</comment>
        <translation>Huidige duiven [F8]</translation>
    </message>
    <message>
        <source>Pigeon [F2]</source>
        <comment>1091</comment>
        <translation>Duif [F2]</translation>
    </message>
    <message>
        <source>Ctry</source>
        <comment>1092</comment>
        <translation>Land</translation>
    </message>
    <message>
        <source>Badge</source>
        <comment>1093</comment>
        <translation>Ring</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>1094</comment>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Sex</source>
        <comment>1095</comment>
        <translation>Geslacht</translation>
    </message>
    <message>
        <source>Color</source>
        <comment>1096</comment>
        <translation>Kleur</translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <comment>1097</comment>
        <translation>Geboortedatum</translation>
    </message>
    <message>
        <source>DRALEN Code</source>
        <comment>1098</comment>
        <translation>DRALEN-code</translation>
    </message>
    <message>
        <source>Year</source>
        <comment>1099</comment>
        <translation>Jaar</translation>
    </message>
    <message>
        <source>PIGEON SUBSCRIPTION</source>
        <comment>1100</comment>
        <translation>INSCHRIJVING DUIVEN</translation>
    </message>
    <message>
        <source>Subscribe [F2]</source>
        <comment>1101</comment>
        <translation>Inschrijven [F2]</translation>
    </message>
    <message>
        <source>Date </source>
        <comment>1102</comment>
        <translation>Datum </translation>
    </message>
    <message>
        <source>Name</source>
        <comment>1103</comment>
        <translation>Naam</translation>
    </message>
    <message>
        <source>First Name</source>
        <comment>1104</comment>
        <translation>Voornaam</translation>
    </message>
    <message>
        <source>Pigeons </source>
        <comment>1105</comment>
        <translation>Duiven </translation>
    </message>
    <message>
        <source># Done </source>
        <comment>1106</comment>
        <translation># Klaar </translation>
    </message>
    <message>
        <source>Reserve </source>
        <comment>1107</comment>
        <translation>Reserve </translation>
    </message>
    <message>
        <source># Done </source>
        <comment>1108</comment>
        <translation># Klaar </translation>
    </message>
    <message>
        <source>Amount </source>
        <comment>1109</comment>
        <translation>Bedrag </translation>
    </message>
    <message>
        <source>Total </source>
        <comment>1110</comment>
        <translation>Totaal </translation>
    </message>
    <message>
        <source> CHOOSE CLIENT</source>
        <comment>1111</comment>
        <translation> KLANT KIEZEN</translation>
    </message>
    <message>
        <source>Typ a part of the name of the client to find ...</source>
        <comment>1112</comment>
        <translation>Typ een deel van de naam van de klant ...</translation>
    </message>
    <message>
        <source> CHOOSE DATABASE</source>
        <comment>1113</comment>
        <translation> DATABANK KIEZEN</translation>
    </message>
    <message>
        <source>Clients [F1]</source>
        <comment>1114</comment>
        <translation>Klanten [F1]</translation>
    </message>
    <message>
        <source>Contacts [F2]</source>
        <comment>1115</comment>
        <translation>Contacten [F2]</translation>
    </message>
    <message>
        <source> CLIENT INFORMATION</source>
        <comment>1116</comment>
        <translation> KLANTGEGEVENS</translation>
    </message>
    <message>
        <source> General </source>
        <comment>1117</comment>
        <translation> Algemeen </translation>
    </message>
    <message>
        <source>First Name </source>
        <comment>1118</comment>
        <translation>Voornaam </translation>
    </message>
    <message>
        <source>Ref # </source>
        <comment>1119</comment>
        <translation>Ref. nr. </translation>
    </message>
    <message>
        <source>Client Number </source>
        <comment>1120</comment>
        <translation>Klantnummer </translation>
    </message>
    <message>
        <source>Last Name </source>
        <comment>1121</comment>
        <translation>Naam </translation>
    </message>
    <message>
        <source>Address </source>
        <comment>1122</comment>
        <translation>Adres </translation>
    </message>
    <message>
        <source>ZIP Code </source>
        <comment>1123</comment>
        <translation>Postcode </translation>
    </message>
    <message>
        <source>Province/State </source>
        <comment>1124</comment>
        <translation>Provincie/Staat </translation>
    </message>
    <message>
        <source>Country </source>
        <comment>1125</comment>
        <translation>Land </translation>
    </message>
    <message>
        <source>EMail Address </source>
        <comment>1126</comment>
        <translation>E-mailadres </translation>
    </message>
    <message>
        <source>City </source>
        <comment>1127</comment>
        <translation>Gemeente </translation>
    </message>
    <message>
        <source> Telephone </source>
        <comment>1128</comment>
        <translation> Telefoon </translation>
    </message>
    <message>
        <source>Home </source>
        <comment>1129</comment>
        <translation>Thuis </translation>
    </message>
    <message>
        <source>Work </source>
        <comment>1130</comment>
        <translation>Werk </translation>
    </message>
    <message>
        <source>Fax </source>
        <comment>1131</comment>
        <translation>Fax </translation>
    </message>
    <message>
        <source>GSM </source>
        <comment>1132</comment>
        <translation>GSM </translation>
    </message>
    <message>
        <source> Finance </source>
        <comment>1133</comment>
        <translation> Financieel </translation>
    </message>
    <message>
        <source>Bank </source>
        <comment>1134</comment>
        <translation>Bank </translation>
    </message>
    <message>
        <source>Address </source>
        <comment>1135</comment>
        <translation>Adres </translation>
    </message>
    <message>
        <source>Account </source>
        <comment>1136</comment>
        <translation>Rekening </translation>
    </message>
    <message>
        <source>Credit Card </source>
        <comment>1137</comment>
        <translation>Kredietkaart </translation>
    </message>
    <message>
        <source> Remarks </source>
        <comment>1139</comment>
        <translation> Opmerkingen </translation>
    </message>
    <message>
        <source> Miscellanious </source>
        <comment>1140</comment>
        <translation> Varia </translation>
    </message>
    <message>
        <source>Contact </source>
        <comment>1141</comment>
        <translation>Contact </translation>
    </message>
    <message>
        <source>Language </source>
        <comment>1142</comment>
        <translation>Taal </translation>
    </message>
    <message>
        <source>P-Card </source>
        <comment>1143</comment>
        <translation>P-kaart </translation>
    </message>
    <message>
        <source>DOB </source>
        <comment>1144</comment>
        <translation>Geb. datum </translation>
    </message>
    <message>
        <source>Subscription Date </source>
        <comment>1145</comment>
        <translation>Inschrijvingsdatum </translation>
    </message>
    <message>
        <source>Advertisement Board</source>
        <comment>1146</comment>
        <translation>Reclamebord</translation>
    </message>
    <message>
        <source>Send Card</source>
        <comment>1147</comment>
        <translation>Kaart sturen</translation>
    </message>
    <message>
        <source>New [F2]</source>
        <comment>1148</comment>
        <translation>Nieuw [F2]</translation>
    </message>
    <message>
        <source>Edit [F3]</source>
        <comment>1149</comment>
        <translation>Wijzigen [F3]</translation>
    </message>
    <message>
        <source>Delete [F4]</source>
        <comment>1150</comment>
        <translation>Verwijderen [F4]</translation>
    </message>
    <message>
        <source>Search [F7]</source>
        <comment>1151</comment>
        <translation>Zoeken [F7]</translation>
    </message>
    <message>
        <source>Current Pigeons [F8]</source>
        <comment>1152</comment>
        <translation>Huidige duiven [F8]</translation>
    </message>
    <message>
        <source>Transfer [F9]</source>
        <comment>1153</comment>
        <translation>Overzetten [F9]</translation>
    </message>
    <message>
        <source>Database [F11]</source>
        <comment>1154</comment>
        <translation>Databank [F11]</translation>
    </message>
    <message>
        <source>Close [F12]</source>
        <comment>1155</comment>
        <translation>Sluiten [F12]</translation>
    </message>
    <message>
        <source>Enter the number of copies you want to print of the selected document ...</source>
        <comment>1156</comment>
        <translation>Geef het aantal exemplaren dat u van het gekozen document wilt afdrukken ...</translation>
    </message>
    <message>
        <source>Number of copies </source>
        <comment>1157</comment>
        <translation>Aantal exemplaren </translation>
    </message>
    <message>
        <source>SUBSCRIPTIONS</source>
        <comment>1158</comment>
        <translation>INSCHRIJVINGEN</translation>
    </message>
    <message>
        <source>Build :</source>
        <comment>1159</comment>
        <translation>Versie :</translation>
    </message>
    <message>
        <source>OS :</source>
        <comment>1160</comment>
        <translation>OS :</translation>
    </message>
    <message>
        <source>Clients / Contact [F2]</source>
        <comment>1163</comment>
        <translation>Klanten / Contacten [F2]</translation>
    </message>
    <message>
        <source>Subscriptions [F3]</source>
        <comment>1164</comment>
        <translation>Inschrijvingen [F3]</translation>
    </message>
    <message>
        <source>Pigeon Entry [F4]</source>
        <comment>1165</comment>
        <translation>Duiven inschrijven [F4]</translation>
    </message>
    <message>
        <source>Client Account [F8]</source>
        <comment>1166</comment>
        <translation>Klantenrekening [F8]</translation>
    </message>
    <message>
        <source>Reuse Transponder [F10]</source>
        <comment>1167</comment>
        <translation>Transponder hergebruiken [F10]</translation>
    </message>
    <message>
        <source>©Dralen Configuration [F11]</source>
        <comment>1168</comment>
        <translation>©Dralen configuratie [F11]</translation>
    </message>
    <message>
        <source>Exit Program [F12]</source>
        <comment>1169</comment>
        <translation>Programma afsluiten [F12]</translation>
    </message>
    <message>
        <source> ADD PAYMENT </source>
        <comment>1170</comment>
        <translation> BETALING TOEVOEGEN </translation>
    </message>
    <message>
        <source>Enter the amount to add to the account - Press [ESC] to cancel</source>
        <comment>1171</comment>
        <translation>Geef het bedrag dat aan de rekening wordt toegevoegd - Druk [ESC] om te annuleren</translation>
    </message>
    <message>
        <source>Amount </source>
        <comment>1172</comment>
        <translation>Bedrag </translation>
    </message>
    <message>
        <source>Select the new status for the pigeon and place the transponder in the registration antenna</source>
        <comment>1173</comment>
        <translation>Kies de nieuwe status van de duif en plaats de transponder op de registratieantenne</translation>
    </message>
    <message>
        <source>The transponder will be cleared from the pigeon and the status will eventually be changed.  You will not be able to enter the pigeon into a race until a transponder is allocated to the pigeon again...</source>
        <comment>1174</comment>
        <translation>De transponder wordt van de duif verwijderd en de status wordt eventueel gewijzigd.  De duif kan aan geen wedstrijd meer deelnemen tot ze opnieuw een transponder krijgt...</translation>
    </message>
    <message>
        <source>Press [ESC] to reset or cancel</source>
        <comment>1175</comment>
        <translation>Druk [ESC] om opnieuw te beginnen of te annuleren</translation>
    </message>
    <message>
        <source>PIGEON SUBSCRIPTIONS</source>
        <comment>1176</comment>
        <translation>DUIVENINSCHRIJVINGEN</translation>
    </message>
    <message>
        <source>Pigeons </source>
        <comment>1177</comment>
        <translation>Duiven </translation>
    </message>
    <message>
        <source>Reserve Pigeons </source>
        <comment>1178</comment>
        <translation>Reserveduiven </translation>
    </message>
    <message>
        <source>VAT % </source>
        <comment>1180</comment>
        <translation>Btw % </translation>
    </message>
    <message>
        <source>Advanced payment </source>
        <comment>1181</comment>
        <translation>Voorschot </translation>
    </message>
    <message>
        <source>Account [F8]</source>
        <comment>1182</comment>
        <translation>Rekening [F8]</translation>
    </message>
    <message>
        <source>Subscribe [F10]</source>
        <comment>1183</comment>
        <translation>Inschrijven [F10]</translation>
    </message>
    <message>
        <source>Close [F12]</source>
        <comment>1184</comment>
        <translation>Sluiten [F12]</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>1185</comment>
        <translation>Naam</translation>
    </message>
    <message>
        <source>First Name</source>
        <comment>1186</comment>
        <translation>Voornaam</translation>
    </message>
    <message>
        <source>Country</source>
        <comment>1187</comment>
        <translation>Land</translation>
    </message>
    <message>
        <source>Client Number</source>
        <comment>1188</comment>
        <translation>Klantnummer</translation>
    </message>
    <message>
        <source>There is no longer a pigeon with this transponder in the database !</source>
        <comment>3000</comment>
        <translation>Er is geen duif met deze transponder meer in de databank !</translation>
    </message>
    <message>
        <source>Status : </source>
        <comment>3001</comment>
        <translation>Status : </translation>
    </message>
    <message>
        <source>Reuse the transponder ?</source>
        <comment>3002</comment>
        <translation>De transponder hergebruiken ?</translation>
    </message>
    <message>
        <source>You need to subscribe at least 1 pigeon !</source>
        <comment>3003</comment>
        <translation>U moet minstens 1 duif inschrijven !</translation>
    </message>
    <message>
        <source>The subscription amount has to be greater than 0 !</source>
        <comment>3004</comment>
        <translation>Het inschrijvingsbedrag moet groter zijn dan 0 !</translation>
    </message>
    <message>
        <source>The document printer is not available !</source>
        <comment>3005</comment>
        <translation>De documentprinter is niet beschikbaar !</translation>
    </message>
    <message>
        <source>Badge of the pigeon is mandatory !</source>
        <comment>3006</comment>
        <translation>De ring van de duif is verplicht !</translation>
    </message>
    <message>
        <source>A 2 digit year of the pigeon&apos;s badge is mandatory</source>
        <comment>3007</comment>
        <translation>Een jaartal van 2 cijfers op de ring van de duif is verplicht</translation>
    </message>
    <message>
        <source>Invalid date of birth entered !</source>
        <comment>3008</comment>
        <translation>Ongeldige geboortedatum ingevoerd !</translation>
    </message>
    <message>
        <source>This pigeon is already present in the database !</source>
        <comment>3009</comment>
        <translation>Deze duif staat al in de databank !</translation>
    </message>
    <message>
        <source>This pigeon has already been subscribed !</source>
        <comment>3010</comment>
        <translation>Deze duif is al ingeschreven !</translation>
    </message>
    <message>
        <source>There is a problem with the Dralen Configuration !</source>
        <comment>3011</comment>
        <translation>Er is een probleem met de Dralen configuratie !</translation>
    </message>
    <message>
        <source>Please check the settings from the main menu ...</source>
        <comment>3012</comment>
        <translation>Controleer de instellingen in het hoofdmenu ...</translation>
    </message>
    <message>
        <source>The transponder is already in use by another pigeon !</source>
        <comment>3013</comment>
        <translation>De transponder wordt al door een andere duif gebruikt !</translation>
    </message>
    <message>
        <source>Use &apos;Reuse Transponder&apos; to free the transponder ...</source>
        <comment>3014</comment>
        <translation>Gebruik &apos;Transponder hergebruiken&apos; om de transponder vrij te maken ...</translation>
    </message>
    <message>
        <source>There is already a pigeon with this transponder code in the database !</source>
        <comment>3015</comment>
        <translation>Er staat al een duif met deze transpondercode in de databank !</translation>
    </message>
    <message>
        <source>Use the &apos;reactivate transponder&apos; to resuse the transponder ...</source>
        <comment>3016</comment>
        <translation>Gebruik &apos;Transponder hergebruiken&apos; om de transponder opnieuw te gebruiken ...</translation>
    </message>
    <message>
        <source>Unable to remove selected housing facility !</source>
        <comment>3017</comment>
        <translation>Het gekozen hok kan niet verwijderd worden !</translation>
    </message>
    <message>
        <source>Probable cause : There are probably still some pigeons housed in the facility ...</source>
        <comment>3018</comment>
        <translation>Vermoedelijke oorzaak : er zijn waarschijnlijk nog duiven in het hok gehuisvest ...</translation>
    </message>
    <message>
        <source>U need to supply at least a name for the housing facility !</source>
        <comment>3019</comment>
        <translation>Geef minstens een naam voor het hok !</translation>
    </message>
    <message>
        <source>A valid date is required !</source>
        <comment>3020</comment>
        <translation>Een geldige datum is verplicht !</translation>
    </message>
    <message>
        <source>The settings must be entered !</source>
        <comment>3021</comment>
        <translation>De instellingen moeten ingevuld worden !</translation>
    </message>
    <message>
        <source>The timeout must be greater than zero !</source>
        <comment>3022</comment>
        <translation>De wachttijd moet groter zijn dan nul !</translation>
    </message>
    <message>
        <source>Configuration Error ...</source>
        <comment>3023</comment>
        <translation>Configuratiefout ...</translation>
    </message>
    <message>
        <source>Invalid transponder or no transponder found !</source>
        <comment>3024</comment>
        <translation>Ongeldige transponder of geen transponder gevonden !</translation>
    </message>
    <message>
        <source>The selected client cannot be removed from the database !</source>
        <comment>3025</comment>
        <translation>De gekozen klant kan niet uit de databank verwijderd worden !</translation>
    </message>
    <message>
        <source>There is still data connected to the client ...</source>
        <comment>3026</comment>
        <translation>Er zijn nog gegevens aan de klant gekoppeld ...</translation>
    </message>
    <message>
        <source>The name of the client is mandatory !</source>
        <comment>3027</comment>
        <translation>De naam van de klant is verplicht !</translation>
    </message>
    <message>
        <source>Invalid date of birth entered !</source>
        <comment>3028</comment>
        <translation>Ongeldige geboortedatum ingevoerd !</translation>
    </message>
    <message>
        <source>The client is being serviced at another workstation !</source>
        <comment>3029</comment>
        <translation>De klant wordt op een andere werkpost behandeld !</translation>
    </message>
    <message>
        <source>Try again later ...</source>
        <comment>3030</comment>
        <translation>Probeer later opnieuw ...</translation>
    </message>
    <message>
        <source>Exit Subscription Module ?</source>
        <comment>3031</comment>
        <translation>Inschrijvingsmodule afsluiten ?</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the current subscription ?</source>
        <comment>3032</comment>
        <translation>Bent u zeker dat u de huidige inschrijving wilt annuleren ?</translation>
    </message>
    <message>
        <source>Do you want to remove the selected pigeon ?</source>
        <comment>3033</comment>
        <translation>Wilt u de gekozen duif verwijderen ?</translation>
    </message>
    <message>
        <source>Delete housing falicity [</source>
        <comment>3034</comment>
        <translation>Hok verwijderen [</translation>
    </message>
    <message>
        <source>Do you really want to clear all selected account data ?</source>
        <comment>3035</comment>
        <translation>Wilt u echt alle gekozen rekeninggegevens wissen ?</translation>
    </message>
    <message>
        <source>Are you sure ?</source>
        <comment>3036</comment>
        <translation>Bent u zeker ?</translation>
    </message>
    <message>
        <source>Delete currently selected account entry ?</source>
        <comment>3037</comment>
        <translation>De gekozen boeking verwijderen ?</translation>
    </message>
    <message>
        <source>Do you want also to delete the subscription ?</source>
        <comment>3038</comment>
        <translation>Wilt u ook de inschrijving verwijderen ?</translation>
    </message>
    <message>
        <source>The amount entered is will increase the credit amount over then the debet amount !</source>
        <comment>3039</comment>
        <translation>Het ingevoerde bedrag maakt het credit groter dan het debet !</translation>
    </message>
    <message>
        <source>Proceed with the amount ?</source>
        <comment>3040</comment>
        <translation>Doorgaan met dit bedrag ?</translation>
    </message>
    <message>
        <source>Print current pigeons for the selected owner ?</source>
        <comment>3041</comment>
        <translation>Huidige duiven van de gekozen eigenaar afdrukken ?</translation>
    </message>
    <message>
        <source>Delete currently selected client from the database ?</source>
        <comment>3042</comment>
        <translation>De gekozen klant uit de databank verwijderen ?</translation>
    </message>
    <message>
        <source>Transfer contact to clients?</source>
        <comment>3043</comment>
        <translation>Contact naar klanten overzetten?</translation>
    </message>
    <message>
        <source>Price per pigeon incl. VAT </source>
        <comment>1179</comment>
        <translation>Prijs per duif incl. btw </translation>
    </message>
</context>
<context>
    <name>Titles</name>
    <message>
        <source>KDT Subscriptions</source>
        <translation>KDT Inschrijvingen</translation>
    </message>
    <message>
        <source>Subscriptions</source>
        <translation>Inschrijvingen</translation>
    </message>
    <message>
        <source>KDT Subscriptions !</source>
        <translation>KDT Inschrijvingen</translation>
    </message>
    <message>
        <source>KDT Subscritpions</source>
        <translation>KDT Inschrijvingen</translation>
    </message>
    <message>
        <source>KDT Subscri</source>
        <translation>KDT Inschrijvingen</translation>
    </message>
    <message>
        <source>Dralen</source>
        <translation>Dralen</translation>
    </message>
</context>
<context>
    <name>frmAccount</name>
    <message>
        <source>CLIENT ACCOUNT INFORMATION</source>
        <translation>KLANTENREKENING</translation>
    </message>
    <message>
        <source> Total Debet :</source>
        <translation> Totaal debet :</translation>
    </message>
    <message>
        <source>Total Credit :</source>
        <translation>Totaal credit :</translation>
    </message>
    <message>
        <source>Account Total :</source>
        <translation>Saldo rekening :</translation>
    </message>
    <message>
        <source> Client :</source>
        <translation> Klant :</translation>
    </message>
    <message>
        <source>New [F2]</source>
        <translation>Nieuw [F2]</translation>
    </message>
    <message>
        <source>Edit [F3]</source>
        <translation>Wijzigen [F3]</translation>
    </message>
    <message>
        <source>Delete [F4]</source>
        <translation>Verwijderen [F4]</translation>
    </message>
    <message>
        <source>Filter [F6]</source>
        <translation>Filter [F6]</translation>
    </message>
    <message>
        <source>Payment [F7]</source>
        <translation>Betaling [F7]</translation>
    </message>
    <message>
        <source>Clear Account [F8]</source>
        <translation>Rekening afsluiten [F8]</translation>
    </message>
    <message>
        <source>Export [F9]</source>
        <translation>Exporteren [F9]</translation>
    </message>
    <message>
        <source>Close [F12]</source>
        <translation>Sluiten [F12]</translation>
    </message>
</context>
<context>
    <name>frmAddRekening</name>
    <message>
        <source> ADD ACCOUNT ENTRY</source>
        <translation> BOEKING TOEVOEGEN</translation>
    </message>
    <message>
        <source> Date </source>
        <translation> Datum </translation>
    </message>
    <message>
        <source> Code </source>
        <translation> Code </translation>
    </message>
    <message>
        <source>Description </source>
        <translation>Omschrijving </translation>
    </message>
    <message>
        <source> Debet </source>
        <translation> Debet </translation>
    </message>
    <message>
        <source> Credit </source>
        <translation> Credit </translation>
    </message>
    <message>
        <source>Cancel [ESC]</source>
        <translation>Annuleren [ESC]</translation>
    </message>
    <message>
        <source>Add Account Entry [F10]</source>
        <translation>Boeking toevoegen [F10]</translation>
    </message>
</context>
<context>
    <name>frmDralen</name>
    <message>
        <source> DRALEN SETTINGS</source>
        <translation> DRALEN INSTELLINGEN</translation>
    </message>
    <message>
        <source>Port Number </source>
        <translation>Poort </translation>
    </message>
    <message>
        <source>Settings </source>
        <translation>Instellingen </translation>
    </message>
    <message>
        <source>Timeout </source>
        <translation>Wachttijd </translation>
    </message>
    <message>
        <source> Retry </source>
        <translation> Herhalingen </translation>
    </message>
    <message>
        <source>Device </source>
        <translation>Apparaat </translation>
    </message>
    <message>
        <source>The serial device the chosen COM entry stands for</source>
        <translation>Het seriële apparaat waarvoor de gekozen COM-poort staat</translation>
    </message>
    <message>
        <source>Cancel [ESC]</source>
        <translation>Annuleren [ESC]</translation>
    </message>
    <message>
        <source>Update [F10]</source>
        <translation>Opslaan [F10]</translation>
    </message>
    <message>
        <source>Language </source>
        <translation>Taal </translation>
    </message>
    <message>
        <source>A new language takes effect at the next start of the program.</source>
        <translation>Een nieuwe taal geldt vanaf de volgende start van het programma.</translation>
    </message>
</context>
<context>
    <name>frmDuif</name>
    <message>
        <source> NEW PIGEON</source>
        <translation> NIEUWE DUIF</translation>
    </message>
    <message>
        <source> Country </source>
        <translation> Land </translation>
    </message>
    <message>
        <source> Year </source>
        <translation> Jaar </translation>
    </message>
    <message>
        <source> Badge </source>
        <translation> Ring </translation>
    </message>
    <message>
        <source>Name </source>
        <translation>Naam </translation>
    </message>
    <message>
        <source>Sexe </source>
        <translation>Geslacht </translation>
    </message>
    <message>
        <source>Color </source>
        <translation>Kleur </translation>
    </message>
    <message>
        <source>Date of  Birth </source>
        <translation>Geboortedatum </translation>
    </message>
    <message>
        <source> Race Settings </source>
        <translation> Wedstrijden </translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Snelheid</translation>
    </message>
    <message>
        <source>Small Fond</source>
        <translation>Kleine fond</translation>
    </message>
    <message>
        <source>Fond</source>
        <translation>Fond</translation>
    </message>
    <message>
        <source>Large Fond</source>
        <translation>Grote fond</translation>
    </message>
    <message>
        <source>KDT Choice</source>
        <translation>KDT-keuze</translation>
    </message>
    <message>
        <source>Cancel [ESC]</source>
        <translation>Annuleren [ESC]</translation>
    </message>
    <message>
        <source>Add Pigeon [F10]</source>
        <translation>Duif toevoegen [F10]</translation>
    </message>
</context>
<context>
    <name>frmDuivenLijst</name>
    <message>
        <source>CURRENT PIGEONS</source>
        <translation>HUIDIGE DUIVEN</translation>
    </message>
    <message>
        <source> Name :</source>
        <translation> Naam :</translation>
    </message>
    <message>
        <source>Address :</source>
        <translation>Adres :</translation>
    </message>
    <message>
        <source>Province :</source>
        <translation>Provincie :</translation>
    </message>
    <message>
        <source>Country :</source>
        <translation>Land :</translation>
    </message>
    <message>
        <source> Race Categories </source>
        <translation> Wedstrijdcategorieën </translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Snelheid</translation>
    </message>
    <message>
        <source>Small Fond</source>
        <translation>Kleine fond</translation>
    </message>
    <message>
        <source>Fond</source>
        <translation>Fond</translation>
    </message>
    <message>
        <source>Large Fond</source>
        <translation>Grote fond</translation>
    </message>
    <message>
        <source>KDT Choice</source>
        <translation>KDT-keuze</translation>
    </message>
    <message>
        <source> KDT Points </source>
        <translation> KDT-punten </translation>
    </message>
    <message>
        <source>Speed :</source>
        <translation>Snelheid :</translation>
    </message>
    <message>
        <source>Light Fond :</source>
        <translation>Kleine fond :</translation>
    </message>
    <message>
        <source>Fond :</source>
        <translation>Fond :</translation>
    </message>
    <message>
        <source>Large Fond :</source>
        <translation>Grote fond :</translation>
    </message>
    <message>
        <source> Best Result KDT</source>
        <translation> Beste uitslag KDT</translation>
    </message>
    <message>
        <source> Best Result</source>
        <translation> Beste uitslag</translation>
    </message>
    <message>
        <source> Race Entries </source>
        <translation> Deelnames </translation>
    </message>
    <message>
        <source>Print [F5]</source>
        <translation>Afdrukken [F5]</translation>
    </message>
    <message>
        <source>Export [F9]</source>
        <translation>Exporteren [F9]</translation>
    </message>
    <message>
        <source>Close [F12]</source>
        <translation>Sluiten [F12]</translation>
    </message>
</context>
<context>
    <name>frmELBadge</name>
    <message>
        <source>Place the pigeon or transponder in the registration antenna</source>
        <translation>Plaats de duif of de transponder op de registratieantenne</translation>
    </message>
    <message>
        <source>Press [ESC] to reset or cancel</source>
        <translation>Druk [ESC] om opnieuw te beginnen of te annuleren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>frmELBadgeIn</name>
    <message>
        <source>Place the pigeon or transponder in the registration antenna</source>
        <translation>Plaats de duif of de transponder op de registratieantenne</translation>
    </message>
    <message>
        <source>Press [ESC] to reset or cancel</source>
        <translation>Druk [ESC] om opnieuw te beginnen of te annuleren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>frmEditHok</name>
    <message>
        <source> HOUSING </source>
        <translation> HOK </translation>
    </message>
    <message>
        <source>Modify or enter the new housing details </source>
        <translation>Wijzig de gegevens van het hok of voer een nieuw hok in </translation>
    </message>
    <message>
        <source> Housing </source>
        <translation> Hok </translation>
    </message>
    <message>
        <source> Departement </source>
        <translation> Afdeling </translation>
    </message>
    <message>
        <source> Floor </source>
        <translation> Verdieping </translation>
    </message>
    <message>
        <source>Cancel [ESC]</source>
        <translation>Annuleren [ESC]</translation>
    </message>
    <message>
        <source>Save [F10]</source>
        <translation>Opslaan [F10]</translation>
    </message>
</context>
<context>
    <name>frmFilterAccount</name>
    <message>
        <source>All Accounts [F1]</source>
        <translation>Alle rekeningen [F1]</translation>
    </message>
    <message>
        <source>Open Account [F2]</source>
        <translation>Open rekeningen [F2]</translation>
    </message>
    <message>
        <source>Cancel [ESC]</source>
        <translation>Annuleren [ESC]</translation>
    </message>
</context>
<context>
    <name>frmHok</name>
    <message>
        <source> HOUSING FACILITIES</source>
        <translation> HOKKEN</translation>
    </message>
    <message>
        <source>Cancel [ESC]</source>
        <translation>Annuleren [ESC]</translation>
    </message>
    <message>
        <source>New [F2]</source>
        <translation>Nieuw [F2]</translation>
    </message>
    <message>
        <source>Edit [F3]</source>
        <translation>Wijzigen [F3]</translation>
    </message>
    <message>
        <source>Delete [F4]</source>
        <translation>Verwijderen [F4]</translation>
    </message>
    <message>
        <source>Select [F10]</source>
        <translation>Kiezen [F10]</translation>
    </message>
</context>
<context>
    <name>frmInschrijven</name>
    <message>
        <source>SUBSCRIBE PIGEONS</source>
        <translation>DUIVEN INSCHRIJVEN</translation>
    </message>
    <message>
        <source>Owner :</source>
        <translation>Eigenaar :</translation>
    </message>
    <message>
        <source>Housing :</source>
        <translation>Hok :</translation>
    </message>
    <message>
        <source>Pigeons :</source>
        <translation>Duiven :</translation>
    </message>
    <message>
        <source>Reserve :</source>
        <translation>Reserve :</translation>
    </message>
    <message>
        <source>PIGEONS</source>
        <translation>DUIVEN</translation>
    </message>
    <message>
        <source> Race Settings </source>
        <translation> Wedstrijden </translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Snelheid</translation>
    </message>
    <message>
        <source>Small Fond</source>
        <translation>Kleine fond</translation>
    </message>
    <message>
        <source>Fond</source>
        <translation>Fond</translation>
    </message>
    <message>
        <source>Large Fond</source>
        <translation>Grote fond</translation>
    </message>
    <message>
        <source>KDT Choice</source>
        <translation>KDT-keuze</translation>
    </message>
    <message>
        <source>Press [DEL] to remove the selected pigeon / [INS] to change race settings </source>
        <translation>Druk [DEL] om de gekozen duif te verwijderen / [INS] om de wedstrijden te wijzigen </translation>
    </message>
    <message>
        <source>Pigeon [F2]</source>
        <translation>Duif [F2]</translation>
    </message>
    <message>
        <source>Current Pigeons [F8]</source>
        <translation>Huidige duiven [F8]</translation>
    </message>
    <message>
        <source>Cancel [ESC]</source>
        <translation>Annuleren [ESC]</translation>
    </message>
    <message>
        <source>Subscribe [F10]</source>
        <translation>Inschrijven [F10]</translation>
    </message>
</context>
<context>
    <name>frmInschrijving</name>
    <message>
        <source>PIGEON SUBSCRIPTION</source>
        <translation>INSCHRIJVING DUIVEN</translation>
    </message>
    <message>
        <source>Subscribe [F2]</source>
        <translation>Inschrijven [F2]</translation>
    </message>
    <message>
        <source>Current Pigeons [F8]</source>
        <translation>Huidige duiven [F8]</translation>
    </message>
    <message>
        <source>Export [F9]</source>
        <translation>Exporteren [F9]</translation>
    </message>
    <message>
        <source>Close [F12]</source>
        <translation>Sluiten [F12]</translation>
    </message>
</context>
<context>
    <name>frmKiesKlant</name>
    <message>
        <source> CHOOSE CLIENT </source>
        <translation> KLANT KIEZEN </translation>
    </message>
    <message>
        <source> Typ part of the name of the client to find ...</source>
        <translation> Typ een deel van de naam van de klant ...</translation>
    </message>
    <message>
        <source>Cancel [ESC]</source>
        <translation>Annuleren [ESC]</translation>
    </message>
    <message>
        <source>Select [F10]</source>
        <translation>Kiezen [F10]</translation>
    </message>
</context>
<context>
    <name>frmKlantDatabase</name>
    <message>
        <source> CHOOSE DATABASE </source>
        <translation> DATABANK KIEZEN </translation>
    </message>
    <message>
        <source>Clients [F1]</source>
        <translation>Klanten [F1]</translation>
    </message>
    <message>
        <source>Contacts [F2]</source>
        <translation>Contacten [F2]</translation>
    </message>
    <message>
        <source>Cancel [ESC]</source>
        <translation>Annuleren [ESC]</translation>
    </message>
</context>
<context>
    <name>frmKlanten</name>
    <message>
        <source>CLIENT INFORMATION</source>
        <translation>KLANTGEGEVENS</translation>
    </message>
    <message>
        <source> CLIENT INFORMATION</source>
        <translation> KLANTGEGEVENS</translation>
    </message>
    <message>
        <source> General </source>
        <translation> Algemeen </translation>
    </message>
    <message>
        <source> First Name </source>
        <translation> Voornaam </translation>
    </message>
    <message>
        <source> Last Name </source>
        <translation> Naam </translation>
    </message>
    <message>
        <source> Adress </source>
        <translation> Adres </translation>
    </message>
    <message>
        <source> ZIP Code </source>
        <translation> Postcode </translation>
    </message>
    <message>
        <source> City </source>
        <translation> Gemeente </translation>
    </message>
    <message>
        <source> Province/State </source>
        <translation> Provincie/Staat </translation>
    </message>
    <message>
        <source> Country </source>
        <translation> Land </translation>
    </message>
    <message>
        <source> EMail Adress </source>
        <translation> E-mailadres </translation>
    </message>
    <message>
        <source> Ref # </source>
        <translation> Ref. nr. </translation>
    </message>
    <message>
        <source> Client Number </source>
        <translation> Klantnummer </translation>
    </message>
    <message>
        <source> Telephone </source>
        <translation> Telefoon </translation>
    </message>
    <message>
        <source> Home </source>
        <translation> Thuis </translation>
    </message>
    <message>
        <source> Work </source>
        <translation> Werk </translation>
    </message>
    <message>
        <source> Fax </source>
        <translation> Fax </translation>
    </message>
    <message>
        <source> GSM </source>
        <translation> GSM </translation>
    </message>
    <message>
        <source> Finance </source>
        <translation> Financieel </translation>
    </message>
    <message>
        <source> Bank </source>
        <translation> Bank </translation>
    </message>
    <message>
        <source>Adress </source>
        <translation>Adres </translation>
    </message>
    <message>
        <source> Account </source>
        <translation> Rekening </translation>
    </message>
    <message>
        <source> Credit Card </source>
        <translation> Kredietkaart </translation>
    </message>
    <message>
        <source> Miscellanious </source>
        <translation> Varia </translation>
    </message>
    <message>
        <source> Language </source>
        <translation> Taal </translation>
    </message>
    <message>
        <source> P-Card </source>
        <translation> P-kaart </translation>
    </message>
    <message>
        <source> DOB </source>
        <translation> Geb. datum </translation>
    </message>
    <message>
        <source>  Subscription Date </source>
        <translation>  Inschrijvingsdatum </translation>
    </message>
    <message>
        <source>Advertisement Board</source>
        <translation>Reclamebord</translation>
    </message>
    <message>
        <source>Send Card </source>
        <translation>Kaart sturen </translation>
    </message>
    <message>
        <source> Contact </source>
        <translation> Contact </translation>
    </message>
    <message>
        <source> Remarks </source>
        <translation> Opmerkingen </translation>
    </message>
    <message>
        <source>New [F2]</source>
        <translation>Nieuw [F2]</translation>
    </message>
    <message>
        <source>Edit [F3]</source>
        <translation>Wijzigen [F3]</translation>
    </message>
    <message>
        <source>Delete [F4]</source>
        <translation>Verwijderen [F4]</translation>
    </message>
    <message>
        <source>Search [F7]</source>
        <translation>Zoeken [F7]</translation>
    </message>
    <message>
        <source>Current Pigeons [F8]</source>
        <translation>Huidige duiven [F8]</translation>
    </message>
    <message>
        <source>Transfer [F9]</source>
        <translation>Overzetten [F9]</translation>
    </message>
    <message>
        <source>Database [F11]</source>
        <translation>Databank [F11]</translation>
    </message>
    <message>
        <source>Close [F12]</source>
        <translation>Sluiten [F12]</translation>
    </message>
    <message>
        <source>Update [F10]</source>
        <translation>Opslaan [F10]</translation>
    </message>
    <message>
        <source>Cancel [ESC]</source>
        <translation>Annuleren [ESC]</translation>
    </message>
    <message>
        <source>Portal Code [F5]</source>
        <translation>Portaalcode [F5]</translation>
    </message>
    <message>
        <source>Revoke Portal Code [F6]</source>
        <translation>Portaalcode intrekken [F6]</translation>
    </message>
</context>
<context>
    <name>frmKopie</name>
    <message>
        <source>Enter the number of copies you want to print of the selected document ...</source>
        <translation>Geef het aantal exemplaren dat u van het gekozen document wilt afdrukken ...</translation>
    </message>
    <message>
        <source>Number of copies </source>
        <translation>Aantal exemplaren </translation>
    </message>
    <message>
        <source>Press [ENTER] to print or [ESC] to cancel</source>
        <translation>Druk [ENTER] om af te drukken of [ESC] om te annuleren</translation>
    </message>
</context>
<context>
    <name>frmMenu</name>
    <message>
        <source>SUBSCRIPTIONS</source>
        <translation>INSCHRIJVINGEN</translation>
    </message>
    <message>
        <source>Build : </source>
        <translation>Versie : </translation>
    </message>
    <message>
        <source>OS : </source>
        <translation>OS : </translation>
    </message>
    <message>
        <source>Clients / Contacts [F2]</source>
        <translation>Klanten / Contacten [F2]</translation>
    </message>
    <message>
        <source>Subscriptions [F3]</source>
        <translation>Inschrijvingen [F3]</translation>
    </message>
    <message>
        <source>Pigeon Entry [F4]</source>
        <translation>Duiven inschrijven [F4]</translation>
    </message>
    <message>
        <source>Client Account [F8]</source>
        <translation>Klantenrekening [F8]</translation>
    </message>
    <message>
        <source>Reuse Transponder [F10]</source>
        <translation>Transponder hergebruiken [F10]</translation>
    </message>
    <message>
        <source>© Dralen Configuration  [F11]</source>
        <translation>© Dralen configuratie  [F11]</translation>
    </message>
    <message>
        <source>Exit Program [F12]</source>
        <translation>Programma afsluiten [F12]</translation>
    </message>
    <message>
        <source>Race Results [F7]</source>
        <translation>Wedstrijduitslagen [F7]</translation>
    </message>
</context>
<context>
    <name>frmPayement</name>
    <message>
        <source> ADD PAYMENT</source>
        <translation> BETALING TOEVOEGEN</translation>
    </message>
    <message>
        <source>Enter the amount to add to the account. Press [ESC] to cancel</source>
        <translation>Geef het bedrag dat aan de rekening wordt toegevoegd. Druk [ESC] om te annuleren</translation>
    </message>
    <message>
        <source> Amount </source>
        <translation> Bedrag </translation>
    </message>
    <message>
        <source>Press [ENTER] to add the amount or [ESC] to cancel</source>
        <translation>Druk [ENTER] om het bedrag toe te voegen of [ESC] om te annuleren</translation>
    </message>
</context>
<context>
    <name>frmQuick</name>
    <message>
        <source>Enter the rightmost part of the badge number to find in the database </source>
        <translation>Typ het laatste deel van het ringnummer om de duif in de databank te vinden </translation>
    </message>
</context>
<context>
    <name>frmResultsImport</name>
    <message>
        <source>RACE RESULTS</source>
        <translation>WEDSTRIJDUITSLAGEN</translation>
    </message>
    <message>
        <source>Store [F5]</source>
        <translation>Opslaan [F5]</translation>
    </message>
    <message>
        <source>Close [ESC]</source>
        <translation>Sluiten [ESC]</translation>
    </message>
</context>
<context>
    <name>frmReuse</name>
    <message>
        <source>Select the new status for the pigeon and place the transponder in the registration antenna</source>
        <translation>Kies de nieuwe status van de duif en plaats de transponder op de registratieantenne</translation>
    </message>
    <message>
        <source>The transponder will be cleared from the pigeon and the status will eventually be changed.  You will not be able to enter the pigeon into a race until a transponder is allocated to the pigeon again...</source>
        <translation>De transponder wordt van de duif verwijderd en de status wordt eventueel gewijzigd.  De duif kan aan geen wedstrijd meer deelnemen tot ze opnieuw een transponder krijgt...</translation>
    </message>
    <message>
        <source>Press [ESC] to reset or cancel</source>
        <translation>Druk [ESC] om opnieuw te beginnen of te annuleren</translation>
    </message>
    <message>
        <source>or type the code here</source>
        <translation>of typ hier de code</translation>
    </message>
</context>
<context>
    <name>frmSubscript</name>
    <message>
        <source>PIGEON SUBSCRIPTIONS</source>
        <translation>DUIVENINSCHRIJVINGEN</translation>
    </message>
    <message>
        <source> Pigeons </source>
        <translation> Duiven </translation>
    </message>
    <message>
        <source> Reserve Pigeons </source>
        <translation> Reserveduiven </translation>
    </message>
    <message>
        <source> %VAT </source>
        <translation> Btw % </translation>
    </message>
    <message>
        <source>Advanced Payement</source>
        <translation>Voorschot</translation>
    </message>
    <message>
        <source>Account [F9]</source>
        <translation>Rekening [F9]</translation>
    </message>
    <message>
        <source>Subscribe [F10]</source>
        <translation>Inschrijven [F10]</translation>
    </message>
    <message>
        <source>Close [F12]</source>
        <translation>Sluiten [F12]</translation>
    </message>
    <message>
        <source>Price per pigeon incl. VAT </source>
        <translation>Prijs per duif incl. btw </translation>
    </message>
    <message>
        <source>Total </source>
        <translation>Totaal </translation>
    </message>
</context>
<context>
    <name>frmTaal</name>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>Choose the language of this workstation.</source>
        <translation>Kies de taal van deze werkpost.</translation>
    </message>
    <message>
        <source>It can be changed later in the port settings (F11 of the menu).</source>
        <translation>U kunt ze later wijzigen in de poortinstellingen (F11 in het menu).</translation>
    </message>
    <message>
        <source>Cancel [ESC]</source>
        <translation>Annuleren [ESC]</translation>
    </message>
    <message>
        <source>Select [F10]</source>
        <translation>Kiezen [F10]</translation>
    </message>
</context>
<context>
    <name>frmraceSettings</name>
    <message>
        <source> RACE SETTINGS</source>
        <translation> WEDSTRIJDEN</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Snelheid</translation>
    </message>
    <message>
        <source>Small Fond</source>
        <translation>Kleine fond</translation>
    </message>
    <message>
        <source>Fond</source>
        <translation>Fond</translation>
    </message>
    <message>
        <source>Large Fond</source>
        <translation>Grote fond</translation>
    </message>
    <message>
        <source>KDT Choice</source>
        <translation>KDT-keuze</translation>
    </message>
    <message>
        <source>Press [ENTER] to keep the categories or [ESC] to cancel</source>
        <translation>Druk [ENTER] om de categorieën te bewaren of [ESC] om te annuleren</translation>
    </message>
</context>
<context>
    <name>frmsubscribing</name>
    <message>
        <source>Subscribing pigeons</source>
        <translation>Ringnummers inschrijven</translation>
    </message>
    <message>
        <source>Enter Ringnumbers</source>
        <translation>Ringnummers invoeren</translation>
    </message>
    <message>
        <source>Scan El. Rings</source>
        <translation>El. ringen lezen</translation>
    </message>
    <message>
        <source>Find Fancier</source>
        <translation>Liefhebber zoeken</translation>
    </message>
    <message>
        <source>Exit Ringnumber Entry</source>
        <translation>Ringinvoer verlaten</translation>
    </message>
    <message>
        <source>Find Pigeon</source>
        <translation>Duif zoeken</translation>
    </message>
    <message>
        <source>Exit El. Ring Scan</source>
        <translation>El. ringen verlaten</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Entering Fed. Bandnumbers</source>
        <translation>Invoer federatieringnummers</translation>
    </message>
    <message>
        <source>Name : </source>
        <translation>Naam : </translation>
    </message>
    <message>
        <source>Adress : </source>
        <translation>Adres : </translation>
    </message>
    <message>
        <source>Zip : </source>
        <translation>Postcode : </translation>
    </message>
    <message>
        <source>City : </source>
        <translation>Gemeente : </translation>
    </message>
    <message>
        <source>Country : </source>
        <translation>Land : </translation>
    </message>
    <message>
        <source>Save Ringnumbers</source>
        <translation>Ringnummers opslaan</translation>
    </message>
    <message>
        <source>Clear Ringnumbers</source>
        <translation>Ringnummers wissen</translation>
    </message>
    <message>
        <source>Find Next Fancier</source>
        <translation>Volgende liefhebber</translation>
    </message>
    <message>
        <source>Linking El. Ring to Fed. bandnumber</source>
        <translation>El. ring koppelen aan federatiering</translation>
    </message>
    <message>
        <source>Fancier  : </source>
        <translation>Liefhebber : </translation>
    </message>
    <message>
        <source>Country  : </source>
        <translation>Land : </translation>
    </message>
    <message>
        <source>Fed. Band : </source>
        <translation>Fed. ring : </translation>
    </message>
    <message>
        <source>El. ring : </source>
        <translation>El. ring : </translation>
    </message>
    <message>
        <source>Color : </source>
        <translation>Kleur : </translation>
    </message>
    <message>
        <source>Sexe : </source>
        <translation>Geslacht : </translation>
    </message>
    <message>
        <source>Scan El. Ring</source>
        <translation>El. ring lezen</translation>
    </message>
    <message>
        <source>Save Ringcombination</source>
        <translation>Ringcombinatie opslaan</translation>
    </message>
    <message>
        <source>Find Next Fed. Band</source>
        <translation>Volgende federatiering</translation>
    </message>
</context>
<context>
    <name>kdt::AntennaDialog</name>
    <message>
        <source>The transponder code was not checked</source>
        <translation>De transpondercode werd niet gecontroleerd</translation>
    </message>
    <message>
        <source>The code was not taken.</source>
        <translation>De code werd niet overgenomen.</translation>
    </message>
    <message>
        <source>Read or type it again when the connection is back.</source>
        <translation>Lees of typ hem opnieuw wanneer de verbinding terug is.</translation>
    </message>
    <message>
        <source>There is a problem with the Dralen Configuration !</source>
        <translation>Er is een probleem met de Dralen configuratie !</translation>
    </message>
    <message>
        <source>Please check the settings from the main menu ...</source>
        <translation>Controleer de instellingen in het hoofdmenu ...</translation>
    </message>
    <message>
        <source>There is already a pigeon with this transponder code in the database !</source>
        <translation>Er staat al een duif met deze transpondercode in de databank !</translation>
    </message>
    <message>
        <source>Use the &apos;reactivate transponder&apos; to resuse the transponder ...</source>
        <translation>Gebruik &apos;Transponder hergebruiken&apos; om de transponder opnieuw te gebruiken ...</translation>
    </message>
    <message>
        <source>The transponder is already in use by another pigeon !</source>
        <translation>De transponder wordt al door een andere duif gebruikt !</translation>
    </message>
    <message>
        <source>Use &apos;Reuse Transponder&apos; to free the transponder ...</source>
        <translation>Gebruik &apos;Transponder hergebruiken&apos; om de transponder vrij te maken ...</translation>
    </message>
    <message>
        <source>Pigeon %1</source>
        <translation>Duif %1</translation>
    </message>
    <message>
        <source>Pigeon %1, owner %2</source>
        <translation>Duif %1, eigenaar %2</translation>
    </message>
    <message>
        <source>The antenna does not answer on %1.
Check that it is plugged in and switched on. The dialog goes on waiting for a transponder or a typed code.</source>
        <translation>De antenne antwoordt niet op %1.
Kijk na of ze aangesloten en ingeschakeld is. Het venster blijft wachten op een transponder of een getypte code.</translation>
    </message>
    <message>
        <source>Port: %1</source>
        <translation>Poort: %1</translation>
    </message>
    <message>
        <source>Configuration Error ...</source>
        <translation>Configuratiefout ...</translation>
    </message>
    <message>
        <source>The device on %1 cannot be opened.</source>
        <translation>Het toestel op %1 kan niet geopend worden.</translation>
    </message>
    <message>
        <source>Check that the antenna is plugged in, or choose its port in the port settings.</source>
        <translation>Kijk na of de antenne aangesloten is, of kies haar poort in de poortinstellingen.</translation>
    </message>
    <message>
        <source>The device on %1 was unplugged.</source>
        <translation>Het toestel op %1 werd losgekoppeld.</translation>
    </message>
    <message>
        <source>Plug it in again, then open this dialog again.</source>
        <translation>Sluit het opnieuw aan en open dit venster opnieuw.</translation>
    </message>
</context>
<context>
    <name>kdt::ClientChoiceModel</name>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Voornaam</translation>
    </message>
    <message>
        <source>Client Number</source>
        <translation>Klantnummer</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Gemeente</translation>
    </message>
</context>
<context>
    <name>kdt::ClientListModel</name>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Voornaam</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Client Number</source>
        <translation>Klantnummer</translation>
    </message>
</context>
<context>
    <name>kdt::CurrentPigeonsModel</name>
    <message>
        <source>Ctry</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Badge</source>
        <translation>Ring</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Geslacht</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kleur</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transponder</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Housing</source>
        <translation>Hok</translation>
    </message>
    <message>
        <source>Departement</source>
        <translation>Afdeling</translation>
    </message>
</context>
<context>
    <name>kdt::FrmMsgBox</name>
    <message>
        <source>See...</source>
        <translation>Zie...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nee</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>kdt::FrmUpload</name>
    <message>
        <source>Something is wrong with the settings</source>
        <translation>Er is iets mis met de instellingen</translation>
    </message>
    <message>
        <source>No communication #1</source>
        <translation>Geen verbinding #1</translation>
    </message>
    <message>
        <source>No communication #2</source>
        <translation>Geen verbinding #2</translation>
    </message>
    <message>
        <source>The basket file holds %1 pigeons, not %2: the upload stopped before pigeon %3.</source>
        <translation>Het inkorvingsbestand bevat %1 duiven, niet %2: het versturen stopte vóór duif %3.</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>niets</translation>
    </message>
    <message>
        <source>byte %1</source>
        <translation>byte %1</translation>
    </message>
    <message>
        <source>Pigeons to send: %1 (the file counts %2)</source>
        <translation>Te verzenden duiven: %1 (het bestand telt er %2)</translation>
    </message>
    <message>
        <source>Pigeons to send: %1</source>
        <translation>Te verzenden duiven: %1</translation>
    </message>
    <message>
        <source>Basket file: %1</source>
        <translation>Mandbestand: %1</translation>
    </message>
    <message>
        <source>Port: %1 at %2</source>
        <translation>Poort: %1 aan %2</translation>
    </message>
    <message>
        <source>The device on %1 cannot be opened.</source>
        <translation>Het toestel op %1 kan niet geopend worden.</translation>
    </message>
    <message>
        <source>The device on %1 was unplugged at record %2 of %3.</source>
        <translation>Het toestel op %1 werd losgekoppeld bij record %2 van %3.</translation>
    </message>
    <message>
        <source>The clock refused record %1 of %2, the pigeon with code %3 (the clock answered %4).<byte value="xd"/><byte value="xd"/>The records before it were accepted.</source>
        <translation>De klok weigerde record %1 van %2, de duif met code %3 (de klok antwoordde %4).<byte value="xd"/><byte value="xd"/>De records ervoor werden aanvaard.</translation>
    </message>
</context>
<context>
    <name>kdt::HousingListModel</name>
    <message>
        <source> Housing Facility</source>
        <translation> Hok</translation>
    </message>
    <message>
        <source> Departement</source>
        <translation> Afdeling</translation>
    </message>
    <message>
        <source> Floor</source>
        <translation> Verdieping</translation>
    </message>
</context>
<context>
    <name>kdt::LedgerModel</name>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Omschrijving</translation>
    </message>
    <message>
        <source>Debet</source>
        <translation>Debet</translation>
    </message>
    <message>
        <source>Credit</source>
        <translation>Credit</translation>
    </message>
</context>
<context>
    <name>kdt::PrintPreviewDialog</name>
    <message>
        <source>Preview - %1</source>
        <translation>Voorbeeld - %1</translation>
    </message>
    <message>
        <source>%1 page(s), %2 copy(ies)</source>
        <translation>Pagina&apos;s: %1, exemplaren: %2</translation>
    </message>
    <message>
        <source>The document printer is not available !</source>
        <translation>De documentprinter is niet beschikbaar !</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; did not print the document: %2.</source>
        <translation>De printer &quot;%1&quot; heeft het document niet afgedrukt: %2.</translation>
    </message>
    <message>
        <source>The document waits in the queue of the printer &quot;%1&quot;: %2. It is printed when the printer goes on again.</source>
        <translation>Het document wacht in de wachtrij van de printer &quot;%1&quot;: %2. Het wordt afgedrukt zodra de printer weer werkt.</translation>
    </message>
</context>
<context>
    <name>kdt::SerialPort</name>
    <message>
        <source>port number %1 is not 1 to %2</source>
        <translation>poortnummer %1 ligt niet tussen 1 en %2</translation>
    </message>
    <message>
        <source>the line settings &quot;%1&quot; cannot be used</source>
        <translation>de lijninstellingen &quot;%1&quot; zijn niet bruikbaar</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 bestaat niet</translation>
    </message>
    <message>
        <source>the port did not open</source>
        <translation>de poort ging niet open</translation>
    </message>
    <message>
        <source>the port is not open</source>
        <translation>de poort is niet open</translation>
    </message>
</context>
<context>
    <name>kdt::SubscriptionListModel</name>
    <message>
        <source>Date </source>
        <translation>Datum </translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Voornaam</translation>
    </message>
    <message>
        <source>Pigeons </source>
        <translation>Duiven </translation>
    </message>
    <message>
        <source># Done </source>
        <translation># Klaar </translation>
    </message>
    <message>
        <source>Reserve </source>
        <translation>Reserve </translation>
    </message>
    <message>
        <source>Amount </source>
        <translation>Bedrag </translation>
    </message>
    <message>
        <source>Total </source>
        <translation>Totaal </translation>
    </message>
    <message>
        <source>Client Number</source>
        <translation>Klantnummer</translation>
    </message>
    <message>
        <source>City </source>
        <translation>Gemeente </translation>
    </message>
</context>
<context>
    <name>kdt::frmAccount</name>
    <message>
        <source>Delete currently selected account entry ?</source>
        <translation>De gekozen boeking verwijderen ?</translation>
    </message>
    <message>
        <source>Press Enter to choose a client</source>
        <translation>Druk op Enter om een klant te kiezen</translation>
    </message>
    <message>
        <source>Do you want also to delete the subscription ?</source>
        <translation>Wilt u ook de inschrijving verwijderen ?</translation>
    </message>
    <message>
        <source>Account %1.csv</source>
        <translation>Rekening %1.csv</translation>
    </message>
    <message>
        <source>Do you really want to clear all selected account data ?</source>
        <translation>Wilt u echt alle gekozen rekeninggegevens wissen ?</translation>
    </message>
    <message>
        <source>Are you sure ?</source>
        <translation>Bent u zeker ?</translation>
    </message>
    <message>
        <source>The account was not read</source>
        <translation>De rekening werd niet gelezen</translation>
    </message>
    <message>
        <source>The ledger shows what it showed before.</source>
        <translation>De rekening toont wat ze eerder toonde.</translation>
    </message>
    <message>
        <source>Open accounts: only the entries still owed are listed</source>
        <translation>Open rekeningen: alleen de boekingen die nog openstaan worden getoond</translation>
    </message>
    <message>
        <source>All accounts: every entry is listed</source>
        <translation>Alle rekeningen: elke boeking wordt getoond</translation>
    </message>
</context>
<context>
    <name>kdt::frmAddRekening</name>
    <message>
        <source>A valid date is required !</source>
        <translation>Een geldige datum is verplicht !</translation>
    </message>
</context>
<context>
    <name>kdt::frmDatabase</name>
    <message>
        <source>Database</source>
        <translation>Databank</translation>
    </message>
    <message>
        <source>Where does this workstation keep its data?</source>
        <translation>Waar bewaart deze werkpost zijn gegevens?</translation>
    </message>
    <message>
        <source>On this computer, in %1</source>
        <translation>Op deze computer, in %1</translation>
    </message>
    <message>
        <source>On the centre&apos;s PostgreSQL server</source>
        <translation>Op de PostgreSQL-server van het centrum</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Poort</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Gebruiker</translation>
    </message>
    <message>
        <source>The password is not kept in the settings: libpq reads it from %1, one line server:port:database:user:password.</source>
        <translation>Het wachtwoord staat niet in de instellingen: libpq leest het uit %1, één regel server:poort:databank:gebruiker:wachtwoord.</translation>
    </message>
    <message>
        <source>A change takes effect at the next start of the program.</source>
        <translation>Een wijziging geldt vanaf de volgende start van het programma.</translation>
    </message>
    <message>
        <source>Cancel [ESC]</source>
        <translation>Annuleren [ESC]</translation>
    </message>
    <message>
        <source>OK [Enter]</source>
        <translation>OK [Enter]</translation>
    </message>
    <message>
        <source>The server must be entered.</source>
        <translation>De server moet ingevuld worden.</translation>
    </message>
    <message>
        <source>The port must be a number from 1 to 65535.</source>
        <translation>De poort moet een getal van 1 tot 65535 zijn.</translation>
    </message>
    <message>
        <source>The database must be entered.</source>
        <translation>De databank moet ingevuld worden.</translation>
    </message>
    <message>
        <source>The user must be entered.</source>
        <translation>De gebruiker moet ingevuld worden.</translation>
    </message>
    <message>
        <source>The database %1 cannot be opened.<byte value="xd"/>%2<byte value="xd"/><byte value="xd"/>Nothing was changed.</source>
        <translation>De databank %1 kan niet geopend worden.<byte value="xd"/>%2<byte value="xd"/><byte value="xd"/>Er werd niets gewijzigd.</translation>
    </message>
</context>
<context>
    <name>kdt::frmDralen</name>
    <message>
        <source>The settings must be entered !</source>
        <translation>De instellingen moeten ingevuld worden !</translation>
    </message>
    <message>
        <source>The timeout must be greater than zero !</source>
        <translation>De wachttijd moet groter zijn dan nul !</translation>
    </message>
    <message>
        <source>Database ...</source>
        <translation>Databank ...</translation>
    </message>
    <message>
        <source>The settings &quot;%1&quot; must be four values separated by commas: speed, parity, data bits and stop bits, as in 9600,N,8,1.</source>
        <translation>De instellingen &quot;%1&quot; moeten vier waarden zijn, gescheiden door komma&apos;s: snelheid, pariteit, databits en stopbits, zoals 9600,N,8,1.</translation>
    </message>
    <message>
        <source>The speed &quot;%1&quot; in the settings must be a number of bits per second, as 9600.</source>
        <translation>De snelheid &quot;%1&quot; in de instellingen moet een aantal bits per seconde zijn, zoals 9600.</translation>
    </message>
    <message>
        <source>The parity &quot;%1&quot; in the settings must be N, E, O, M or S.</source>
        <translation>De pariteit &quot;%1&quot; in de instellingen moet N, E, O, M of S zijn.</translation>
    </message>
    <message>
        <source>The data bits &quot;%1&quot; in the settings must be 5, 6, 7 or 8.</source>
        <translation>De databits &quot;%1&quot; in de instellingen moeten 5, 6, 7 of 8 zijn.</translation>
    </message>
    <message>
        <source>The stop bits &quot;%1&quot; in the settings must be 1, 1.5 or 2.</source>
        <translation>De stopbits &quot;%1&quot; in de instellingen moeten 1, 1.5 of 2 zijn.</translation>
    </message>
    <message>
        <source>The timeout is a whole number of seconds.</source>
        <translation>De time-out is een geheel aantal seconden.</translation>
    </message>
    <message>
        <source>The timeout &quot;%1&quot; cannot be used.</source>
        <translation>De time-out &quot;%1&quot; kan niet gebruikt worden.</translation>
    </message>
    <message>
        <source>The retry count &quot;%1&quot; must be a whole number from 0 to 9.</source>
        <translation>Het aantal herhalingen &quot;%1&quot; moet een geheel getal van 0 tot 9 zijn.</translation>
    </message>
</context>
<context>
    <name>kdt::frmDuif</name>
    <message>
        <source>Badge of the pigeon is mandatory !</source>
        <translation>De ring van de duif is verplicht !</translation>
    </message>
    <message>
        <source>A 2 digit year of the pigeon&apos;s badge is mandatory</source>
        <translation>Een jaartal van 2 cijfers op de ring van de duif is verplicht</translation>
    </message>
    <message>
        <source>Invalid date of birth entered !</source>
        <translation>Ongeldige geboortedatum ingevoerd !</translation>
    </message>
    <message>
        <source>This pigeon is already present in the database !</source>
        <translation>Deze duif staat al in de databank !</translation>
    </message>
    <message>
        <source>This pigeon has already been subscribed !</source>
        <translation>Deze duif is al ingeschreven !</translation>
    </message>
</context>
<context>
    <name>kdt::frmDuivenLijst</name>
    <message>
        <source>CURRENT PIGEONS</source>
        <translation>HUIDIGE DUIVEN</translation>
    </message>
    <message>
        <source>Print current pigeons for the selected owner ?</source>
        <translation>Huidige duiven van de gekozen eigenaar afdrukken ?</translation>
    </message>
    <message>
        <source>Pigeons %1 %2.csv</source>
        <translation>Duiven %1 %2.csv</translation>
    </message>
    <message>
        <source>Current pigeons %1</source>
        <translation>Huidige duiven %1</translation>
    </message>
    <message>
        <source>Current pigeons %1 %2.pdf</source>
        <translation>Huidige duiven %1 %2.pdf</translation>
    </message>
    <message>
        <source>The current pigeons were not read</source>
        <translation>De huidige duiven werden niet gelezen</translation>
    </message>
    <message>
        <source>The list stays empty.</source>
        <translation>De lijst blijft leeg.</translation>
    </message>
    <message>
        <source>The results of the pigeon were not read</source>
        <translation>De uitslagen van de duif werden niet gelezen</translation>
    </message>
    <message>
        <source>None are shown.</source>
        <translation>Er worden er geen getoond.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; did not print the current pigeons: %2.<byte value="xd"/><byte value="xd"/>Print the current pigeons again ?</source>
        <translation>De printer &quot;%1&quot; heeft de huidige duiven niet afgedrukt: %2.<byte value="xd"/><byte value="xd"/>De huidige duiven opnieuw afdrukken ?</translation>
    </message>
    <message>
        <source>The current pigeons wait in the queue of the printer &quot;%1&quot;: %2. They are printed when the printer goes on again.</source>
        <translation>De huidige duiven wachten in de wachtrij van de printer &quot;%1&quot;: %2. Ze worden afgedrukt zodra de printer weer werkt.</translation>
    </message>
    <message>
        <source>The current pigeons could not be printed: the document printer &quot;%1&quot; is not installed.</source>
        <translation>De huidige duiven konden niet afgedrukt worden: de documentprinter &quot;%1&quot; is niet geïnstalleerd.</translation>
    </message>
</context>
<context>
    <name>kdt::frmEditHok</name>
    <message>
        <source>U need to supply at least a name for the housing facility !</source>
        <translation>Geef minstens een naam voor het hok !</translation>
    </message>
</context>
<context>
    <name>kdt::frmHok</name>
    <message>
        <source>Delete housing falicity [</source>
        <translation>Hok verwijderen [</translation>
    </message>
    <message>
        <source>Unable to remove selected housing facility !</source>
        <translation>Het gekozen hok kan niet verwijderd worden !</translation>
    </message>
    <message>
        <source>Probable cause : There are probably still some pigeons housed in the facility ...</source>
        <translation>Vermoedelijke oorzaak : er zijn waarschijnlijk nog duiven in het hok gehuisvest ...</translation>
    </message>
</context>
<context>
    <name>kdt::frmInschrijven</name>
    <message>
        <source>Ctry</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Badge</source>
        <translation>Ring</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Geslacht</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kleur</translation>
    </message>
    <message>
        <source>Date of Birth </source>
        <translation>Geboortedatum </translation>
    </message>
    <message>
        <source>DRALEN Code </source>
        <translation>DRALEN-code </translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jaar</translation>
    </message>
    <message>
        <source>The pigeons were not stored</source>
        <translation>De duiven werden niet opgeslagen</translation>
    </message>
    <message>
        <source>The list is kept.</source>
        <translation>De lijst blijft behouden.</translation>
    </message>
    <message>
        <source>Press Subscribe again when the connection is back.</source>
        <translation>Druk opnieuw op Inschrijven wanneer de verbinding terug is.</translation>
    </message>
    <message>
        <source>The receipt was not printed</source>
        <translation>Het ontvangstbewijs werd niet afgedrukt</translation>
    </message>
    <message>
        <source>The pigeons of this list are stored.</source>
        <translation>De duiven van deze lijst zijn opgeslagen.</translation>
    </message>
    <message>
        <source>Press Subscribe again to print the receipt when the connection is back.</source>
        <translation>Druk opnieuw op Inschrijven om het ontvangstbewijs af te drukken wanneer de verbinding terug is.</translation>
    </message>
    <message>
        <source>Unmilited</source>
        <translation>Onbeperkt</translation>
    </message>
    <message>
        <source>The pigeons of this list are stored: the list can no longer be changed.<byte value="xd"/><byte value="xd"/>Press Subscribe to print the receipt again, or Esc to close the screen.</source>
        <translation>De duiven van deze lijst zijn opgeslagen: de lijst kan niet meer gewijzigd worden.<byte value="xd"/><byte value="xd"/>Druk op Inschrijven om het ontvangstbewijs opnieuw af te drukken, of op Esc om het scherm te sluiten.</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the current subscription ?</source>
        <translation>Bent u zeker dat u de huidige inschrijving wilt annuleren ?</translation>
    </message>
    <message>
        <source>Do you want to remove the selected pigeon ?</source>
        <translation>Wilt u de gekozen duif verwijderen ?</translation>
    </message>
    <message>
        <source>The pigeons are stored, but their subscription no longer exists: it was deleted at another workstation, so no subscription counts these pigeons.<byte value="xd"/><byte value="xd"/>Check the client&apos;s subscriptions.</source>
        <translation>De duiven zijn opgeslagen, maar hun inschrijving bestaat niet meer: ze werd op een andere werkpost verwijderd, dus geen enkele inschrijving telt deze duiven.<byte value="xd"/><byte value="xd"/>Controleer de inschrijvingen van de klant.</translation>
    </message>
    <message>
        <source>The document printer is not available !</source>
        <translation>De documentprinter is niet beschikbaar !</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; did not print the receipt: %2.<byte value="xd"/><byte value="xd"/>The pigeons are stored. Print the receipt again ?</source>
        <translation>De printer &quot;%1&quot; heeft het ontvangstbewijs niet afgedrukt: %2.<byte value="xd"/><byte value="xd"/>De duiven zijn opgeslagen. Het ontvangstbewijs opnieuw afdrukken ?</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; did not print the receipt: %2.<byte value="xd"/><byte value="xd"/>Print the receipt again ?</source>
        <translation>De printer &quot;%1&quot; heeft het ontvangstbewijs niet afgedrukt: %2.<byte value="xd"/><byte value="xd"/>Het ontvangstbewijs opnieuw afdrukken ?</translation>
    </message>
    <message>
        <source>The receipt waits in the queue of the printer &quot;%1&quot;: %2. It is printed when the printer goes on again.</source>
        <translation>Het ontvangstbewijs wacht in de wachtrij van de printer &quot;%1&quot;: %2. Het wordt afgedrukt zodra de printer weer werkt.</translation>
    </message>
    <message>
        <source>Pigeons stored for %1: %2. The list is closed; Subscribe prints its receipt.</source>
        <translation>Duiven bewaard voor %1: %2. De lijst is afgesloten; Inschrijven drukt het ontvangstbewijs af.</translation>
    </message>
</context>
<context>
    <name>kdt::frmInschrijving</name>
    <message>
        <source>Subscriptions %1.csv</source>
        <translation>Inschrijvingen %1.csv</translation>
    </message>
    <message>
        <source>Pigeons stored for %1: %2; entered now %3 of the %4 subscribed.</source>
        <translation>Duiven bewaard voor %1: %2; nu %3 van de %4 ingeschreven ingebracht.</translation>
    </message>
</context>
<context>
    <name>kdt::frmKlanten</name>
    <message>
        <source>Clients</source>
        <translation>Klanten</translation>
    </message>
    <message>
        <source>CONTACT INFORMATION</source>
        <translation>CONTACTGEGEVENS</translation>
    </message>
    <message>
        <source>CLIENT INFORMATION</source>
        <translation>KLANTGEGEVENS</translation>
    </message>
    <message>
        <source>The name of the client is mandatory !</source>
        <translation>De naam van de klant is verplicht !</translation>
    </message>
    <message>
        <source>Invalid date of birth entered !</source>
        <translation>Ongeldige geboortedatum ingevoerd !</translation>
    </message>
    <message>
        <source>A valid date is required !</source>
        <translation>Een geldige datum is verplicht !</translation>
    </message>
    <message>
        <source>Delete currently selected client from the database ?</source>
        <translation>De gekozen klant uit de databank verwijderen ?</translation>
    </message>
    <message>
        <source>The selected client cannot be removed from the database !</source>
        <translation>De gekozen klant kan niet uit de databank verwijderd worden !</translation>
    </message>
    <message>
        <source>There is still data connected to the client ...</source>
        <translation>Er zijn nog gegevens aan de klant gekoppeld ...</translation>
    </message>
    <message>
        <source>The client is being serviced at another workstation !</source>
        <translation>De klant wordt op een andere werkpost behandeld !</translation>
    </message>
    <message>
        <source>Try again later ...</source>
        <translation>Probeer later opnieuw ...</translation>
    </message>
    <message>
        <source>Transfer contact to clients?</source>
        <translation>Contact naar klanten overzetten?</translation>
    </message>
    <message>
        <source>The client has a portal code already. A new code replaces it: the old one stops working at once.<byte value="xd"/><byte value="xd"/>Issue a new portal code?</source>
        <translation>De klant heeft al een portaalcode. Een nieuwe code vervangt ze: de oude werkt meteen niet meer.<byte value="xd"/><byte value="xd"/>Een nieuwe portaalcode uitgeven?</translation>
    </message>
    <message>
        <source>The portal code slip was not printed, so the new code was revoked again: the client has no valid portal code now. Press Portal Code to issue and print another one.</source>
        <translation>Het briefje met de portaalcode werd niet afgedrukt, dus werd de nieuwe code weer ingetrokken: de klant heeft nu geen geldige portaalcode. Druk op Portaalcode om een andere uit te geven en af te drukken.</translation>
    </message>
    <message>
        <source>The client has no valid portal code.</source>
        <translation>De klant heeft geen geldige portaalcode.</translation>
    </message>
    <message>
        <source>Revoke the client&apos;s portal code? It stops working at once.</source>
        <translation>De portaalcode van de klant intrekken? Ze werkt meteen niet meer.</translation>
    </message>
    <message>
        <source>The document printer is not available !</source>
        <translation>De documentprinter is niet beschikbaar !</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; did not print the portal code slip: %2.<byte value="xd"/><byte value="xd"/>The new code was revoked again: the client has no valid portal code now. Press Portal Code to issue and print another one.</source>
        <translation>De printer &quot;%1&quot; heeft het briefje met de portaalcode niet afgedrukt: %2.<byte value="xd"/><byte value="xd"/>De nieuwe code werd weer ingetrokken: de klant heeft nu geen geldige portaalcode. Druk op Portaalcode om een andere uit te geven en af te drukken.</translation>
    </message>
    <message>
        <source>The portal code slip waits in the queue of the printer &quot;%1&quot;: %2. It is printed when the printer goes on again; the new code is valid.</source>
        <translation>Het briefje met de portaalcode wacht in de wachtrij van de printer &quot;%1&quot;: %2. Het wordt afgedrukt zodra de printer weer werkt; de nieuwe code is geldig.</translation>
    </message>
    <message>
        <source>a client without number</source>
        <translation>een klant zonder nummer</translation>
    </message>
    <message>
        <source>a contact</source>
        <translation>een contact</translation>
    </message>
    <message>
        <source>%1, postcode %2, is already in the database (%3, %4).</source>
        <translation>%1, postcode %2, staat al in de databank (%3, %4).</translation>
    </message>
    <message>
        <source>Add this person once more?</source>
        <translation>Deze persoon toch nog eens toevoegen?</translation>
    </message>
    <message>
        <source>%1 is a client now, with client number %2.</source>
        <translation>%1 is nu klant, met klantnummer %2.</translation>
    </message>
    <message>
        <source>The portal code slip of %1 is saved: the new code works from now on.</source>
        <translation>Het portaalcodebriefje van %1 is bewaard: de nieuwe code werkt vanaf nu.</translation>
    </message>
    <message>
        <source>The portal code slip of %1 is printed or saved: the new code works from now on.</source>
        <translation>Het portaalcodebriefje van %1 is afgedrukt of bewaard: de nieuwe code werkt vanaf nu.</translation>
    </message>
    <message>
        <source>The portal code slip of %1 is printed: the new code works from now on.</source>
        <translation>Het portaalcodebriefje van %1 is afgedrukt: de nieuwe code werkt vanaf nu.</translation>
    </message>
</context>
<context>
    <name>kdt::frmMenu</name>
    <message>
        <source>Quenlor Software Services
Support for the registration desk
Monday to Friday, 9:00 to 17:00
support@quenlor.example</source>
        <translation>Quenlor Software Services
Ondersteuning voor de registratiebalie
Maandag tot vrijdag, 9:00 tot 17:00
support@quenlor.example</translation>
    </message>
    <message>
        <source>Exit Subscription Module ?</source>
        <translation>Inschrijvingsmodule afsluiten ?</translation>
    </message>
</context>
<context>
    <name>kdt::frmPayement</name>
    <message>
        <source>The amount entered is will increase the credit amount over then the debet amount !</source>
        <translation>Het ingevoerde bedrag maakt het credit groter dan het debet !</translation>
    </message>
    <message>
        <source>Proceed with the amount ?</source>
        <translation>Doorgaan met dit bedrag ?</translation>
    </message>
</context>
<context>
    <name>kdt::frmQuick</name>
    <message>
        <source>The pigeons were not looked up</source>
        <translation>De duiven werden niet opgezocht</translation>
    </message>
    <message>
        <source>The list is kept.</source>
        <translation>De lijst blijft behouden.</translation>
    </message>
    <message>
        <source>No band number ends in %1. Type the last digits of the band number.</source>
        <translation>Geen ringnummer eindigt op %1. Typ de laatste cijfers van het ringnummer.</translation>
    </message>
    <message>
        <source>Several pigeons end in %1: choose one with the arrow keys and Enter.</source>
        <translation>Meerdere duiven eindigen op %1: kies er een met de pijltjestoetsen en Enter.</translation>
    </message>
</context>
<context>
    <name>kdt::frmResultsImport</name>
    <message>
        <source>The race results were not stored</source>
        <translation>De wedstrijduitslagen werden niet opgeslagen</translation>
    </message>
    <message>
        <source>The file is as it was.</source>
        <translation>Het bestand is zoals het was.</translation>
    </message>
    <message>
        <source>The race results file was not checked</source>
        <translation>Het uitslagenbestand werd niet gecontroleerd</translation>
    </message>
    <message>
        <source>Race results file</source>
        <translation>Uitslagenbestand</translation>
    </message>
    <message>
        <source>Results files (*.csv *.txt);;All files (*)</source>
        <translation>Uitslagenbestanden (*.csv *.txt);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2</source>
        <translation>Het bestand %1 kan niet gelezen worden: %2</translation>
    </message>
    <message>
        <source>RACE RESULTS</source>
        <translation>WEDSTRIJDUITSLAGEN</translation>
    </message>
</context>
<context>
    <name>kdt::frmReuse</name>
    <message>
        <source>NO CHANGE OF THE STATUS</source>
        <translation>STATUS NIET WIJZIGEN</translation>
    </message>
    <message>
        <source>Scanning for transponder ...</source>
        <translation>Zoeken naar transponder ...</translation>
    </message>
    <message>
        <source>Invalid transponder or no transponder found !</source>
        <translation>Ongeldige transponder of geen transponder gevonden !</translation>
    </message>
    <message>
        <source>A transponder code has 8 characters, digits 0 to 9 and letters A to F.<byte value="xd"/><byte value="xd"/>Place the transponder in the registration antenna, or type its code in the code box (Tab from the status list).</source>
        <translation>Een transpondercode heeft 8 tekens, cijfers 0 tot 9 en letters A tot F.<byte value="xd"/><byte value="xd"/>Leg de transponder in de registratieantenne, of typ de code in het codevak (Tab vanuit de statuslijst).</translation>
    </message>
</context>
<context>
    <name>kdt::frmSubscript</name>
    <message>
        <source>You need to subscribe at least 1 pigeon !</source>
        <translation>U moet minstens 1 duif inschrijven !</translation>
    </message>
    <message>
        <source>The subscription amount has to be greater than 0 !</source>
        <translation>Het inschrijvingsbedrag moet groter zijn dan 0 !</translation>
    </message>
    <message>
        <source>The subscription was not saved</source>
        <translation>De inschrijving werd niet bewaard</translation>
    </message>
    <message>
        <source>Nothing of it was kept.</source>
        <translation>Er werd niets van behouden.</translation>
    </message>
    <message>
        <source>Subscription booked for %1: pigeons %2, reserve pigeons %3, charged %4 €, paid in advance %5 €.</source>
        <translation>Inschrijving geboekt voor %1: duiven %2, reserveduiven %3, aangerekend %4 €, voorschot %5 €.</translation>
    </message>
</context>
<context>
    <name>kdt::frmsubscribing</name>
    <message>
        <source>Fed.</source>
        <translation>Fed.</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jaar</translation>
    </message>
    <message>
        <source>Bandnumber</source>
        <translation>Ringnummer</translation>
    </message>
    <message>
        <source>Full Bandnumber</source>
        <translation>Volledig ringnummer</translation>
    </message>
    <message>
        <source>Pigeon %1 already entered</source>
        <translation>Duif %1 is al ingevoerd</translation>
    </message>
    <message>
        <source>Pigeon %1 already in database</source>
        <translation>Duif %1 staat al in de databank</translation>
    </message>
    <message>
        <source>The band numbers are stored; &quot;Save Ringnumbers&quot; prints the list again.</source>
        <translation>De ringnummers zijn opgeslagen; &quot;Ringnummers opslaan&quot; drukt de lijst opnieuw af.</translation>
    </message>
    <message>
        <source>Subscribing Pigeons</source>
        <translation>Inschrijving duiven</translation>
    </message>
    <message>
        <source>Subscribing Pigeons %1.pdf</source>
        <translation>Inschrijving duiven %1.pdf</translation>
    </message>
    <message>
        <source>The list was not printed.</source>
        <translation>De lijst werd niet afgedrukt.</translation>
    </message>
    <message>
        <source>There is no default printer: the list was not printed.</source>
        <translation>Er is geen standaardprinter: de lijst werd niet afgedrukt.</translation>
    </message>
    <message>
        <source>Another pigeon carries the transponder code %1 by now: nothing was saved.</source>
        <translation>Een andere duif draagt intussen transpondercode %1: er werd niets opgeslagen.</translation>
    </message>
    <message>
        <source>The band number was not looked up in the database</source>
        <translation>Het ringnummer werd niet in de databank opgezocht</translation>
    </message>
    <message>
        <source>The grid is kept.</source>
        <translation>Het rooster blijft behouden.</translation>
    </message>
    <message>
        <source>The band numbers were not stored</source>
        <translation>De ringnummers werden niet opgeslagen</translation>
    </message>
    <message>
        <source>The fancier&apos;s address was not read</source>
        <translation>Het adres van de liefhebber werd niet gelezen</translation>
    </message>
    <message>
        <source>The fancier&apos;s name is shown.</source>
        <translation>De naam van de liefhebber wordt getoond.</translation>
    </message>
    <message>
        <source>The fancier&apos;s record was not read again</source>
        <translation>De fiche van de liefhebber werd niet opnieuw gelezen</translation>
    </message>
    <message>
        <source>The list is headed by the record as it was when the fancier was chosen.</source>
        <translation>De lijst krijgt de fiche als hoofding zoals ze was toen de liefhebber gekozen werd.</translation>
    </message>
    <message>
        <source>The colours and sexes were not read</source>
        <translation>De kleuren en geslachten werden niet gelezen</translation>
    </message>
    <message>
        <source>Their lists stay empty.</source>
        <translation>Hun lijsten blijven leeg.</translation>
    </message>
    <message>
        <source>The ring combination was not saved</source>
        <translation>De ringcombinatie werd niet bewaard</translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <translation>Er werd niets gewijzigd.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; did not print the list: %2.</source>
        <translation>De printer &quot;%1&quot; heeft de lijst niet afgedrukt: %2.</translation>
    </message>
    <message>
        <source>The list waits in the queue of the printer &quot;%1&quot;: %2. It is printed when the printer goes on again.</source>
        <translation>De lijst wacht in de wachtrij van de printer &quot;%1&quot;: %2. Ze wordt afgedrukt zodra de printer weer werkt.</translation>
    </message>
</context>
<context>
    <name>kdt::mdiBack</name>
    <message>
        <source>Exit Subscription Module ?</source>
        <translation>Inschrijvingsmodule afsluiten ?</translation>
    </message>
    <message>
        <source>Subscriptions powered by Dralen / Quenlor</source>
        <translation>Subscriptions, mogelijk gemaakt door Dralen / Quenlor</translation>
    </message>
</context>
</TS>
