-- The delivered database of the registration desk. One script for both engines: plain types,
-- unquoted names, no engine-specific syntax. Every statement ends with a semicolon at the end of
-- a line; the installer runs them one by one. This is layout version 1: the upgrade steps in
-- core/Schema.cpp bring it to the version the programs need, for a new database as for an old one.

CREATE TABLE SchemaInfo (
    IDSchema INTEGER PRIMARY KEY,
    Version INTEGER NOT NULL,
    Product VARCHAR(20) NOT NULL
);
INSERT INTO SchemaInfo (IDSchema, Version, Product) VALUES (1, 1, 'KDT');

CREATE TABLE Vertegenwoordiger (
    IDVT INTEGER PRIMARY KEY,
    Naam VARCHAR(60),
    Adres VARCHAR(255),
    Gemeente VARCHAR(50),
    Commisie REAL
);

CREATE TABLE Klanten (
    IDklant INTEGER PRIMARY KEY,
    Kontakt INTEGER NOT NULL DEFAULT 0,
    klantnummer VARCHAR(20),
    Naam VARCHAR(60),
    Voornaam VARCHAR(50),
    Adres VARCHAR(255),
    Postcode VARCHAR(20),
    Gemeente VARCHAR(50),
    Provincie VARCHAR(50),
    Land VARCHAR(50),
    Email VARCHAR(255),
    Prive VARCHAR(30),
    Telefoon VARCHAR(30),
    Fax VARCHAR(30),
    GSM VARCHAR(30),
    Taal VARCHAR(3),
    GeboorteDatum DATE,
    Intekening DATE,
    BetaalKaart VARCHAR(10),
    KredietKaart VARCHAR(19),
    Bankrekening VARCHAR(30),
    BankNaam VARCHAR(50),
    BankAdres VARCHAR(255),
    Opmerking TEXT,
    Reclamebord BOOLEAN NOT NULL DEFAULT FALSE,
    Stuurkaart BOOLEAN NOT NULL DEFAULT FALSE,
    Tussenpersoon INTEGER,
    geOpend BOOLEAN NOT NULL DEFAULT FALSE
);
CREATE INDEX Klanten_Naam ON Klanten (Kontakt, Naam, Voornaam);
CREATE INDEX Klanten_Nummer ON Klanten (klantnummer);

CREATE TABLE Kleur (
    IDKleur INTEGER PRIMARY KEY,
    Kleur VARCHAR(50)
);

CREATE TABLE Geslacht (
    IDGeslacht INTEGER PRIMARY KEY,
    Geslacht VARCHAR(50),
    GeslachtKort VARCHAR(5)
);

CREATE TABLE Status (
    IDStatus INTEGER PRIMARY KEY,
    Status VARCHAR(50),
    StatusKort VARCHAR(5)
);

CREATE TABLE Hok (
    IDHok INTEGER PRIMARY KEY,
    HokNummer VARCHAR(20),
    Afdeling VARCHAR(30),
    Verdieping VARCHAR(5)
);

CREATE TABLE Duiven (
    IDDuif INTEGER PRIMARY KEY,
    IDEigenaar INTEGER REFERENCES Klanten (IDklant),
    Landcode VARCHAR(3),
    Jaar VARCHAR(2),
    RingCode VARCHAR(20),
    Ringcompleet VARCHAR(40),
    ELCode VARCHAR(20) NOT NULL DEFAULT '',
    Naam VARCHAR(50),
    GeboorteDatum DATE,
    IDGeslacht INTEGER,
    IDKleur INTEGER,
    IDstatus INTEGER,
    IDHok INTEGER REFERENCES Hok (IDHok),
    InzetWedstrijd INTEGER NOT NULL DEFAULT 0,
    ReserveDuif BOOLEAN NOT NULL DEFAULT FALSE,
    Sinds DATE,
    LaatsteWijziging DATE
);
CREATE INDEX Duiven_Eigenaar ON Duiven (IDEigenaar);
CREATE INDEX Duiven_ELCode ON Duiven (ELCode);
CREATE INDEX Duiven_Ring ON Duiven (RingCode);

CREATE TABLE Eigenaar (
    IDEigenaar INTEGER PRIMARY KEY,
    IDDuif INTEGER NOT NULL REFERENCES Duiven (IDDuif),
    IDklant INTEGER NOT NULL REFERENCES Klanten (IDklant),
    Datum DATE,
    Verkoop VARCHAR(50)
);
CREATE INDEX Eigenaar_Duif ON Eigenaar (IDDuif);
CREATE INDEX Eigenaar_Klant ON Eigenaar (IDklant);

CREATE TABLE Inschrijving (
    IDInschrijving INTEGER PRIMARY KEY,
    IDklant INTEGER NOT NULL REFERENCES Klanten (IDklant),
    Datum TIMESTAMP,
    Duiven INTEGER NOT NULL DEFAULT 0,
    Reserve INTEGER NOT NULL DEFAULT 0,
    Prijs REAL NOT NULL DEFAULT 0,
    Btw REAL NOT NULL DEFAULT 0,
    DuivenIn INTEGER NOT NULL DEFAULT 0,
    ReserveIn INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX Inschrijving_Klant ON Inschrijving (IDklant);

CREATE TABLE BoekingCodes (
    IDCode INTEGER PRIMARY KEY,
    Code VARCHAR(10) NOT NULL,
    Kategorie VARCHAR(50),
    BoekType INTEGER
);

CREATE TABLE BTW (
    IDBtw INTEGER PRIMARY KEY,
    Percentage REAL NOT NULL
);

CREATE TABLE RekeningCourant (
    IDrekening INTEGER PRIMARY KEY,
    IDklant INTEGER NOT NULL REFERENCES Klanten (IDklant),
    Datum DATE,
    Omschrijving VARCHAR(60),
    Debet REAL NOT NULL DEFAULT 0,
    Credit REAL NOT NULL DEFAULT 0,
    Code VARCHAR(10),
    Info INTEGER,
    Verwerkt BOOLEAN NOT NULL DEFAULT FALSE
);
CREATE INDEX RekeningCourant_Klant ON RekeningCourant (IDklant);

CREATE TABLE LosplaatsCodering (
    IDCode INTEGER PRIMARY KEY,
    Omschrijving VARCHAR(50)
);

CREATE TABLE Losplaats (
    IDLosplaats INTEGER PRIMARY KEY,
    Naam VARCHAR(50),
    Codering INTEGER REFERENCES LosplaatsCodering (IDCode)
);

CREATE TABLE Wedstrijd (
    IDWedstrijd INTEGER PRIMARY KEY,
    IDLocation INTEGER REFERENCES Losplaats (IDLosplaats),
    Datum DATE
);

CREATE TABLE WedstrijdDetail (
    IDWedstrijdDetail INTEGER PRIMARY KEY,
    IDWedstrijd INTEGER NOT NULL REFERENCES Wedstrijd (IDWedstrijd),
    IDDuif INTEGER NOT NULL REFERENCES Duiven (IDDuif),
    Plaats INTEGER,
    KDTPLaats INTEGER,
    KDTPunten REAL
);
CREATE INDEX WedstrijdDetail_Duif ON WedstrijdDetail (IDDuif);

CREATE TABLE InternetMessage (
    IDmessage INTEGER PRIMARY KEY,
    IDrecord INTEGER NOT NULL,
    TabelNaam VARCHAR(20) NOT NULL,
    TX BOOLEAN NOT NULL DEFAULT FALSE,
    Ack BOOLEAN NOT NULL DEFAULT FALSE,
    Actie VARCHAR(1) NOT NULL
);
