-- The fixed rows every delivered database carries: choice tables, booking codes, VAT rates,
-- release-site categories and the house representative.

INSERT INTO Geslacht (IDGeslacht, Geslacht, GeslachtKort) VALUES (1, 'Cock', 'C');
INSERT INTO Geslacht (IDGeslacht, Geslacht, GeslachtKort) VALUES (2, 'Hen', 'H');
INSERT INTO Geslacht (IDGeslacht, Geslacht, GeslachtKort) VALUES (3, 'Unknown', '?');

INSERT INTO Kleur (IDKleur, Kleur) VALUES (1, 'Blue');
INSERT INTO Kleur (IDKleur, Kleur) VALUES (2, 'Blue Bar');
INSERT INTO Kleur (IDKleur, Kleur) VALUES (3, 'Blue Chequer');
INSERT INTO Kleur (IDKleur, Kleur) VALUES (4, 'Dark Chequer');
INSERT INTO Kleur (IDKleur, Kleur) VALUES (5, 'Red Chequer');
INSERT INTO Kleur (IDKleur, Kleur) VALUES (6, 'Mealy');
INSERT INTO Kleur (IDKleur, Kleur) VALUES (7, 'Grizzle');
INSERT INTO Kleur (IDKleur, Kleur) VALUES (8, 'Pied');
INSERT INTO Kleur (IDKleur, Kleur) VALUES (9, 'White');
INSERT INTO Kleur (IDKleur, Kleur) VALUES (10, 'Black');

INSERT INTO Status (IDStatus, Status, StatusKort) VALUES (1, 'Active', 'A');
INSERT INTO Status (IDStatus, Status, StatusKort) VALUES (2, 'Lost', 'L');
INSERT INTO Status (IDStatus, Status, StatusKort) VALUES (3, 'Dead', 'D');
INSERT INTO Status (IDStatus, Status, StatusKort) VALUES (4, 'Sold', 'S');
INSERT INTO Status (IDStatus, Status, StatusKort) VALUES (5, 'Withdrawn', 'W');

INSERT INTO BTW (IDBtw, Percentage) VALUES (1, 0);
INSERT INTO BTW (IDBtw, Percentage) VALUES (2, 6);
INSERT INTO BTW (IDBtw, Percentage) VALUES (3, 21);

INSERT INTO BoekingCodes (IDCode, Code, Kategorie, BoekType) VALUES (1, 'C001', 'Pigeon subscription', 1);
INSERT INTO BoekingCodes (IDCode, Code, Kategorie, BoekType) VALUES (2, 'C002', 'Payment', 2);
INSERT INTO BoekingCodes (IDCode, Code, Kategorie, BoekType) VALUES (3, 'C003', 'Reserve entry', 1);
INSERT INTO BoekingCodes (IDCode, Code, Kategorie, BoekType) VALUES (4, 'C004', 'Prize money', 2);
INSERT INTO BoekingCodes (IDCode, Code, Kategorie, BoekType) VALUES (5, 'C005', 'Correction', 1);

INSERT INTO LosplaatsCodering (IDCode, Omschrijving) VALUES (1, 'Speed');
INSERT INTO LosplaatsCodering (IDCode, Omschrijving) VALUES (2, 'Light Fond');
INSERT INTO LosplaatsCodering (IDCode, Omschrijving) VALUES (3, 'Fond');
INSERT INTO LosplaatsCodering (IDCode, Omschrijving) VALUES (4, 'Large Fond');

INSERT INTO Vertegenwoordiger (IDVT, Naam, Adres, Gemeente, Commisie) VALUES (1, 'HOUSE', 'Loftweg 1', 'Brugge', 0);
