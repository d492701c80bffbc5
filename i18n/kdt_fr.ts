<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AccountStore</name>
    <message>
        <source>This entry no longer exists (removed at another workstation)</source>
        <translation>Cette écriture n&apos;existe plus (supprimée à un autre poste de travail)</translation>
    </message>
    <message>
        <source>This entry was changed at another workstation meanwhile: nothing was saved. It is shown again as it is now.</source>
        <translation>Cette écriture a été modifiée entre-temps à un autre poste de travail : rien n&apos;a été enregistré. Elle est affichée à nouveau telle qu&apos;elle est maintenant.</translation>
    </message>
</context>
<context>
    <name>Backup</name>
    <message>
        <source>Unknown database error</source>
        <translation>Erreur de base de données inconnue</translation>
    </message>
    <message>
        <source>empty where a value is required</source>
        <translation>vide là où une valeur est requise</translation>
    </message>
    <message>
        <source>binary data</source>
        <translation>données binaires</translation>
    </message>
    <message>
        <source>not a yes/no flag (0 or 1)</source>
        <translation>pas une valeur oui/non (0 ou 1)</translation>
    </message>
    <message>
        <source>a number with a fraction where a whole number belongs</source>
        <translation>un nombre à décimales là où un nombre entier est attendu</translation>
    </message>
    <message>
        <source>text where a number belongs</source>
        <translation>du texte là où un nombre est attendu</translation>
    </message>
    <message>
        <source>%1, outside the range of the column (%2 to %3)</source>
        <translation>%1, hors des limites de la colonne (%2 à %3)</translation>
    </message>
    <message>
        <source>an infinite number</source>
        <translation>un nombre infini</translation>
    </message>
    <message>
        <source>a number outside the range of a single-precision number</source>
        <translation>un nombre hors des limites de la simple précision</translation>
    </message>
    <message>
        <source>text holding a NUL character</source>
        <translation>du texte contenant un caractère NUL</translation>
    </message>
    <message>
        <source>%1 characters where at most %2 fit</source>
        <translation>%1 caractères là où %2 au plus tiennent</translation>
    </message>
    <message>
        <source>not a date (year-month-day)</source>
        <translation>pas une date (année-mois-jour)</translation>
    </message>
    <message>
        <source>%1 is damaged or incomplete; nothing was changed.</source>
        <translation>%1 est endommagé ou incomplet ; rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>%1 is not a backup of the registration desk (one that kdt-db backup wrote); nothing was changed.</source>
        <translation>%1 n&apos;est pas une sauvegarde du guichet d&apos;inscription (écrite par kdt-db backup) ; rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>%1 has layout version %2, newer than this release knows (%3); restore it with that release. Nothing was changed.</source>
        <translation>%1 a la version de structure %2, plus récente que celle connue de cette version (%3) ; restaurez-la avec cette version-là. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2</source>
        <translation>%1 ne peut pas être ouvert : %2</translation>
    </message>
    <message>
        <source>it exists already</source>
        <translation>il existe déjà</translation>
    </message>
    <message>
        <source>%1 is not a registration desk database.</source>
        <translation>%1 n&apos;est pas une base de données du guichet d&apos;inscription.</translation>
    </message>
    <message>
        <source>%1 has layout version %2, newer than this release knows (%3).</source>
        <translation>%1 a la version de structure %2, plus récente que celle connue de cette version (%3).</translation>
    </message>
    <message>
        <source>%1 cannot be written to the disk: %2</source>
        <translation>%1 ne peut pas être écrit sur le disque : %2</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 ne peut pas être écrit : %2</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>%1 ne peut pas être lu.</translation>
    </message>
    <message>
        <source>%1 does not exist; nothing was changed.</source>
        <translation>%1 n&apos;existe pas ; rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>%1 cannot be read; nothing was changed.</source>
        <translation>%1 ne peut pas être lu ; rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>%1 does not hold the tables of layout version %2 (%3); nothing was changed.</source>
        <translation>%1 ne contient pas les tables de la version de structure %2 (%3) ; rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>%1 holds a value that does not fit the layout: %2; nothing was changed.</source>
        <translation>%1 contient une valeur qui ne correspond pas à la structure : %2 ; rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>%1 exists already; nothing was changed.</source>
        <translation>%1 existe déjà ; rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>Another restore to %1 is running; nothing was changed.</source>
        <translation>Une autre restauration vers %1 est en cours ; rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>%1 holds a row that refers to one it does not hold: table %2, row %3 %4, column %5: %6, which no row of %7 has as %8; nothing was changed.</source>
        <translation>%1 contient une ligne qui renvoie à une ligne absente : table %2, ligne %3 %4, colonne %5 : %6, qu&apos;aucune ligne de %7 n&apos;a comme %8 ; rien n&apos;a été modifié.</translation>
    </message>
</context>
<context>
    <name>BandListPrint</name>
    <message>
        <source>Subscribing Pigeons</source>
        <translation>Inscription des pigeons</translation>
    </message>
</context>
<context>
    <name>BasketFile</name>
    <message>
        <source>The basket folder %1 does not exist.</source>
        <translation>Le dossier d&apos;enlogement %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The basket file %1 does not exist.</source>
        <translation>Le fichier d&apos;enlogement %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The basket file %1 cannot be read: %2</source>
        <translation>Le fichier d&apos;enlogement %1 ne peut pas être lu : %2</translation>
    </message>
    <message>
        <source>The basket file %1 is damaged: it is too short to hold its count.</source>
        <translation>Le fichier d&apos;enlogement %1 est endommagé : il est trop court pour contenir son nombre.</translation>
    </message>
</context>
<context>
    <name>ClientStore</name>
    <message>
        <source>The client was removed at another workstation.</source>
        <translation>Le client a été supprimé à un autre poste de travail.</translation>
    </message>
    <message>
        <source>The contact was removed at another workstation.</source>
        <translation>Le contact a été supprimé à un autre poste de travail.</translation>
    </message>
    <message>
        <source>The client was changed at another workstation meanwhile: nothing was saved. It is shown again as it is now.</source>
        <translation>Le client a été modifié entre-temps à un autre poste de travail : rien n&apos;a été enregistré. Il est affiché à nouveau tel qu&apos;il est maintenant.</translation>
    </message>
</context>
<context>
    <name>ConfigFile</name>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Le dossier %1 n&apos;existe pas.</translation>
    </message>
</context>
<context>
    <name>CsvExport</name>
    <message>
        <source>Export to a CSV file</source>
        <translation>Exporter vers un fichier CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>%1 already exists.<byte value="xd"/>Do you want to replace it ?</source>
        <translation>%1 existe déjà.<byte value="xd"/>Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>The list could not be read whole from the database.</source>
        <translation>La liste n&apos;a pas pu être lue entièrement dans la base de données.</translation>
    </message>
    <message>
        <source>The file was not written:<byte value="xd"/>%1<byte value="xd"/>%2</source>
        <translation>Le fichier n&apos;a pas été écrit :<byte value="xd"/>%1<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>1 row written to<byte value="xd"/>%1</source>
        <translation>1 ligne écrite dans<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>%1 rows written to<byte value="xd"/>%2</source>
        <translation>%1 lignes écrites dans<byte value="xd"/>%2</translation>
    </message>
</context>
<context>
    <name>Database</name>
    <message>
        <source>Unknown database error</source>
        <translation>Erreur de base de données inconnue</translation>
    </message>
    <message>
        <source>No database is set.</source>
        <translation>Aucune base de données n&apos;est configurée.</translation>
    </message>
    <message>
        <source>The database address &quot;%1&quot; is not of the form postgresql://user@host:port/dbname.</source>
        <translation>L&apos;adresse de base de données « %1 » n&apos;a pas la forme postgresql://utilisateur@hôte:port/base.</translation>
    </message>
    <message>
        <source>The database address must not hold a password; put it in ~/.pgpass or PGPASSWORD.</source>
        <translation>L&apos;adresse de base de données ne doit pas contenir de mot de passe ; placez-le dans ~/.pgpass ou PGPASSWORD.</translation>
    </message>
    <message>
        <source>The database engine cannot guard the links between records (foreign keys are not switched on).</source>
        <translation>Le moteur de base de données ne peut pas protéger les liens entre les enregistrements (les clés étrangères ne sont pas activées).</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Le fichier n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Le fichier ne peut pas être lu.</translation>
    </message>
    <message>
        <source>This is not a database of the registration desk (an old or foreign file).</source>
        <translation>Ce n&apos;est pas une base de données du guichet d&apos;inscription (un fichier ancien ou étranger).</translation>
    </message>
    <message>
        <source>The database has layout version %1 and this release needs version %2. Upgrade it first with: kdt-db upgrade %3</source>
        <translation>La base de données a la version de structure %1 et cette version du programme demande la version %2. Mettez-la d’abord à jour avec : kdt-db upgrade %3</translation>
    </message>
    <message>
        <source>The database has layout version %1, newer than this release knows (version %2): use the programs of the release that ran kdt-db upgrade on it.</source>
        <translation>La base de données a la version de structure %1, plus récente que celle connue de cette version (version %2) : utilisez les programmes de la version qui y a exécuté kdt-db upgrade.</translation>
    </message>
    <message>
        <source>The database lies on a network file system, where it needs its rollback journal, but it is in write-ahead mode and another program holds it open. Close the programs on it and start again.</source>
        <translation>La base de données se trouve sur un système de fichiers réseau, où elle a besoin de son journal d&apos;annulation, mais elle est en mode write-ahead et un autre programme la tient ouverte. Fermez les programmes qui l&apos;utilisent et recommencez.</translation>
    </message>
    <message>
        <source>The database cannot be reached: %1</source>
        <translation>La base de données est injoignable : %1</translation>
    </message>
    <message>
        <source>The change was undone because a part of it failed.</source>
        <translation>La modification a été annulée parce qu&apos;une partie a échoué.</translation>
    </message>
    <message>
        <source>The change was undone: nothing of it was kept.</source>
        <translation>La modification a été annulée : rien n&apos;en a été conservé.</translation>
    </message>
</context>
<context>
    <name>DeskFolder</name>
    <message>
        <source>The database %1 cannot be created.<byte value="xd"/>%2</source>
        <translation>La base de données %1 ne peut pas être créée.<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>%1 cannot be renamed.</source>
        <translation>%1 ne peut pas être renommé.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>Le dossier %1 ne peut pas être créé.</translation>
    </message>
    <message>
        <source>The configuration file cannot be created.<byte value="xd"/>%1</source>
        <translation>Le fichier de configuration ne peut pas être créé.<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>The database can be changed later in the port settings (F11 of the menu in Subscriptions, Settings in Subscribing).</source>
        <translation>La base de données peut être changée plus tard dans les réglages du port (F11 du menu dans Subscriptions, Réglages dans Subscribing).</translation>
    </message>
    <message>
        <source>Welcome. This workstation works on the database %1.<byte value="xd"/><byte value="xd"/>Configuration file: %2<byte value="xd"/><byte value="xd"/>%3</source>
        <translation>Bienvenue. Ce poste de travail travaille sur la base de données %1.<byte value="xd"/><byte value="xd"/>Fichier de configuration : %2<byte value="xd"/><byte value="xd"/>%3</translation>
    </message>
    <message>
        <source>Welcome. This workstation had no database yet: an empty one was created for you.<byte value="xd"/><byte value="xd"/>Database: %1<byte value="xd"/>Configuration file: %2<byte value="xd"/><byte value="xd"/>%3</source>
        <translation>Bienvenue. Ce poste de travail n&apos;avait pas encore de base de données : une base vide a été créée pour vous.<byte value="xd"/><byte value="xd"/>Base de données : %1<byte value="xd"/>Fichier de configuration : %2<byte value="xd"/><byte value="xd"/>%3</translation>
    </message>
</context>
<context>
    <name>DeskStartup</name>
    <message>
        <source>The database %1 cannot be opened.<byte value="xd"/>%2</source>
        <translation>La base de données %1 ne peut pas être ouverte.<byte value="xd"/>%2</translation>
    </message>
</context>
<context>
    <name>FixedRows</name>
    <message>
        <source>Cock</source>
        <comment>Geslacht</comment>
        <translation>Mâle</translation>
    </message>
    <message>
        <source>Hen</source>
        <comment>Geslacht</comment>
        <translation>Femelle</translation>
    </message>
    <message>
        <source>Unknown</source>
        <comment>Geslacht</comment>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Blue</source>
        <comment>Kleur</comment>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Blue Bar</source>
        <comment>Kleur</comment>
        <translation>Bleu barré</translation>
    </message>
    <message>
        <source>Blue Chequer</source>
        <comment>Kleur</comment>
        <translation>Bleu écaillé</translation>
    </message>
    <message>
        <source>Dark Chequer</source>
        <comment>Kleur</comment>
        <translation>Écaillé foncé</translation>
    </message>
    <message>
        <source>Red Chequer</source>
        <comment>Kleur</comment>
        <translation>Rouge écaillé</translation>
    </message>
    <message>
        <source>Mealy</source>
        <comment>Kleur</comment>
        <translation>Meunier</translation>
    </message>
    <message>
        <source>Grizzle</source>
        <comment>Kleur</comment>
        <translation>Grizzle</translation>
    </message>
    <message>
        <source>Pied</source>
        <comment>Kleur</comment>
        <translation>Panaché</translation>
    </message>
    <message>
        <source>White</source>
        <comment>Kleur</comment>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Black</source>
        <comment>Kleur</comment>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Active</source>
        <comment>Status</comment>
        <translation>Actif</translation>
    </message>
    <message>
        <source>Lost</source>
        <comment>Status</comment>
        <translation>Perdu</translation>
    </message>
    <message>
        <source>Dead</source>
        <comment>Status</comment>
        <translation>Mort</translation>
    </message>
    <message>
        <source>Sold</source>
        <comment>Status</comment>
        <translation>Vendu</translation>
    </message>
    <message>
        <source>Withdrawn</source>
        <comment>Status</comment>
        <translation>Retiré</translation>
    </message>
    <message>
        <source>Pigeon subscription</source>
        <comment>BoekingCodes</comment>
        <translation>Inscription de pigeons</translation>
    </message>
    <message>
        <source>Payment</source>
        <comment>BoekingCodes</comment>
        <translation>Paiement</translation>
    </message>
    <message>
        <source>Reserve entry</source>
        <comment>BoekingCodes</comment>
        <translation>Inscription de réserve</translation>
    </message>
    <message>
        <source>Prize money</source>
        <comment>BoekingCodes</comment>
        <translation>Prix gagnés</translation>
    </message>
    <message>
        <source>Correction</source>
        <comment>BoekingCodes</comment>
        <translation>Correction</translation>
    </message>
</context>
<context>
    <name>FrmUpload</name>
    <message>
        <source>Upload pigeons One-Loft</source>
        <translation>Envoi des pigeons au constateur One-Loft</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>HousingStore</name>
    <message>
        <source>A housing facility needs a number.</source>
        <translation>Un colombier doit avoir un numéro.</translation>
    </message>
    <message>
        <source>The housing facility was changed at another workstation meanwhile: nothing was saved. It is shown again as it is now.</source>
        <translation>Le colombier a été modifié entre-temps à un autre poste de travail : rien n&apos;a été enregistré. Il est affiché à nouveau tel qu&apos;il est maintenant.</translation>
    </message>
</context>
<context>
    <name>KdtDb</name>
    <message>
        <source>%1 exists already; nothing was changed.</source>
        <translation>%1 existe déjà ; rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>the folder of %1 does not exist; nothing was changed.</source>
        <translation>le dossier de %1 n&apos;existe pas ; rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>cannot reach %1: %2</source>
        <translation>%1 est injoignable : %2</translation>
    </message>
    <message>
        <source>%1 holds a registration desk database already; nothing was changed.</source>
        <translation>%1 contient déjà une base de données du guichet d&apos;inscription ; rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>%1 is not empty and not one of ours; nothing was changed.</source>
        <translation>%1 n&apos;est pas vide et n&apos;est pas à nous ; rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>file path or postgresql://user@host:port/dbname</source>
        <translation>chemin de fichier ou postgresql://utilisateur@hôte:port/base</translation>
    </message>
    <message>
        <source>Creates the delivered empty database at TARGET.</source>
        <translation>Crée la base de données livrée, vide, en TARGET.</translation>
    </message>
    <message>
        <source>Creates the delivered database at TARGET with demo data.</source>
        <translation>Crée la base de données livrée en TARGET avec des données de démonstration.</translation>
    </message>
    <message>
        <source>Creates the delivered database at TARGET with large benchmark data.</source>
        <translation>Crée la base de données livrée en TARGET avec beaucoup de données de mesure.</translation>
    </message>
    <message>
        <source>number of %1 (default %2)</source>
        <translation>nombre de %1 (par défaut %2)</translation>
    </message>
    <message>
        <source>give one TARGET (see --help).</source>
        <translation>donnez une TARGET (voir --help).</translation>
    </message>
    <message>
        <source>--%1 takes a whole number.</source>
        <translation>--%1 attend un nombre entier.</translation>
    </message>
    <message>
        <source>Created %1 in %2 s.</source>
        <translation>%1 créée en %2 s.</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Brings the database at TARGET to the layout this release needs, in one transaction. When rows stand in the way (two clients with one client number), each is listed and nothing is changed.</source>
        <translation>Met la base de données en TARGET à la structure demandée par cette version, en une transaction. Si des lignes font obstacle (deux clients avec un même numéro de client), chacune est listée et rien n&apos;est modifié.</translation>
    </message>
    <message>
        <source>%1 is not a registration desk database; nothing was changed.</source>
        <translation>%1 n&apos;est pas une base de données du guichet d&apos;inscription ; rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>%1 has layout version %2, newer than this release knows (%3); nothing was changed.</source>
        <translation>%1 a la version de structure %2, plus récente que celle connue de cette version (%3) ; rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>%1 has layout version %2 already; nothing to do.</source>
        <translation>%1 a déjà la version de structure %2 ; rien à faire.</translation>
    </message>
    <message>
        <source>%1 cannot go from layout version %2 to %3 while these rows are in the way (nothing was changed):</source>
        <translation>%1 ne peut pas passer de la version de structure %2 à %3 tant que ces lignes font obstacle (rien n&apos;a été modifié) :</translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <translation>Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>Upgraded %1 from layout version %2 to %3.</source>
        <translation>%1 mise à jour de la version de structure %2 à %3.</translation>
    </message>
    <message>
        <source>Writes KDT.CNF into FOLDER (an existing file is replaced).</source>
        <translation>Écrit KDT.CNF dans FOLDER (un fichier existant est remplacé).</translation>
    </message>
    <message>
        <source>the folder the &quot;Root&quot; setting names</source>
        <translation>le dossier que nomme le paramètre « Root »</translation>
    </message>
    <message>
        <source>price of one entry including VAT</source>
        <translation>prix d&apos;une mise TVA comprise</translation>
    </message>
    <message>
        <source>IDBtw of the VAT rate proposed for a subscription (0: none)</source>
        <translation>IDBtw du taux de TVA proposé pour un abonnement (0 : aucun)</translation>
    </message>
    <message>
        <source>the centre&apos;s %1</source>
        <translation>%1 du centre</translation>
    </message>
    <message>
        <source>give one FOLDER (see --help).</source>
        <translation>donnez un FOLDER (voir --help).</translation>
    </message>
    <message>
        <source>--price takes a number and --vat-id a whole number.</source>
        <translation>--price attend un nombre et --vat-id un nombre entier.</translation>
    </message>
    <message>
        <source>the folder %1 does not exist.</source>
        <translation>le dossier %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Wrote %1.</source>
        <translation>%1 écrit.</translation>
    </message>
    <message>
        <source>rows</source>
        <translation>lignes</translation>
    </message>
    <message>
        <source>Copies every row of every table of the database at TARGET into FILE, a SQLite file that records the layout version, where and when it was taken and a checksum of its rows (table BackupInfo). The rows are read in one snapshot, so a backup taken while the programs work holds each of their saves whole or not at all. FILE is written beside itself (FILE.part) and replaces an existing FILE only once complete: a failed backup leaves an older FILE as it was. An existing FILE is replaced only when it is a backup itself, never a database or any other file.</source>
        <translation>Copie chaque ligne de chaque table de la base de données en TARGET dans FILE, un fichier SQLite qui enregistre la version de structure, où et quand la copie a été prise et une somme de contrôle de ses lignes (table BackupInfo). Les lignes sont lues en un seul instantané : une sauvegarde prise pendant que les programmes travaillent contient chacun de leurs enregistrements en entier ou pas du tout. FILE est écrit à côté de lui-même (FILE.part) et ne remplace un FILE existant qu&apos;une fois complet : une sauvegarde échouée laisse un FILE plus ancien tel qu&apos;il était. Un FILE existant n&apos;est remplacé que s&apos;il est lui-même une sauvegarde, jamais une base de données ou un autre fichier.</translation>
    </message>
    <message>
        <source>the backup file to write (an older backup is replaced)</source>
        <translation>le fichier de sauvegarde à écrire (une sauvegarde plus ancienne est remplacée)</translation>
    </message>
    <message>
        <source>give TARGET and FILE (see --help).</source>
        <translation>donnez TARGET et FILE (voir --help).</translation>
    </message>
    <message>
        <source>%1 is a backup, not a database: make a database of it with kdt-db restore %1 TARGET. Nothing was changed.</source>
        <translation>%1 est une sauvegarde, pas une base de données : faites-en une base avec kdt-db restore %1 TARGET. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>%1 cannot be written: it is a folder.</source>
        <translation>%1 ne peut pas être écrit : c&apos;est un dossier.</translation>
    </message>
    <message>
        <source>%1 cannot be written: its folder does not exist.</source>
        <translation>%1 ne peut pas être écrit : son dossier n&apos;existe pas.</translation>
    </message>
    <message>
        <source>%1 exists and is not a backup, so it is not replaced (a backup replaces only an older backup). Nothing was changed.</source>
        <translation>%1 existe et n&apos;est pas une sauvegarde, il n&apos;est donc pas remplacé (une sauvegarde ne remplace qu&apos;une sauvegarde plus ancienne). Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>No backup was written; the older %1 is as it was.</source>
        <translation>Aucune sauvegarde n&apos;a été écrite ; l&apos;ancien %1 est tel qu&apos;il était.</translation>
    </message>
    <message>
        <source>No backup was written.</source>
        <translation>Aucune sauvegarde n&apos;a été écrite.</translation>
    </message>
    <message>
        <source>Backed up %1 (layout version %2, %3) to %4: %5 rows in %6 s.</source>
        <translation>Sauvegarde de %1 (version de structure %2, %3) vers %4 : %5 lignes en %6 s.</translation>
    </message>
    <message>
        <source>the database holds a value that a restore refuses (%1): correct it and back up again.</source>
        <translation>la base de données contient une valeur que la restauration refuse (%1) : corrigez-la et sauvegardez à nouveau.</translation>
    </message>
    <message>
        <source>Makes a new database at TARGET from a backup FILE that kdt-db backup wrote, from either engine to either engine: the tables of the backup&apos;s layout version and every row, in one transaction. Before anything is written the backup is checked whole (its size, SQLite&apos;s integrity check, the checksum of its rows), its tables against the layout of its version, and every value against its column; a backup that fails is refused. TARGET must be new (a file that does not exist, or an empty PostgreSQL database); on a failure nothing is left of it. A backup of an older layout is restored as it is and then needs kdt-db upgrade TARGET.</source>
        <translation>Crée une nouvelle base de données en TARGET à partir d&apos;une sauvegarde FILE écrite par kdt-db backup, de n&apos;importe quel moteur vers n&apos;importe quel moteur : les tables de la version de structure de la sauvegarde et chaque ligne, en une transaction. Avant toute écriture, la sauvegarde est vérifiée en entier (sa taille, le contrôle d&apos;intégrité de SQLite, la somme de contrôle de ses lignes), ses tables par rapport à la structure de sa version et chaque valeur par rapport à sa colonne ; une sauvegarde qui échoue est refusée. TARGET doit être nouvelle (un fichier qui n&apos;existe pas, ou une base PostgreSQL vide) ; en cas d&apos;échec il n&apos;en reste rien. Une sauvegarde d&apos;une structure plus ancienne est restaurée telle quelle et demande ensuite kdt-db upgrade TARGET.</translation>
    </message>
    <message>
        <source>a backup file</source>
        <translation>un fichier de sauvegarde</translation>
    </message>
    <message>
        <source>give FILE and TARGET (see --help).</source>
        <translation>donnez FILE et TARGET (voir --help).</translation>
    </message>
    <message>
        <source>Nothing was restored.</source>
        <translation>Rien n&apos;a été restauré.</translation>
    </message>
    <message>
        <source>Restored %1 from %2 (taken of %3 at %4): %5 rows in %6 s.</source>
        <translation>%1 restaurée depuis %2 (prise de %3 le %4) : %5 lignes en %6 s.</translation>
    </message>
    <message>
        <source>The backup was written by an earlier release and carries no checksum of its rows: the engine&apos;s integrity check and the layout vouch for it.</source>
        <translation>La sauvegarde a été écrite par une version antérieure et ne porte pas de somme de contrôle de ses lignes : le contrôle d&apos;intégrité du moteur et la structure s&apos;en portent garants.</translation>
    </message>
    <message>
        <source>The backup has layout version %1; this release needs %2. Next: kdt-db upgrade %3</source>
        <translation>La sauvegarde a la version de structure %1 ; cette version demande %2. Ensuite : kdt-db upgrade %3</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;.</source>
        <translation>commande inconnue « %1 ».</translation>
    </message>
    <message>
        <source>the delivered empty database</source>
        <translation>la base de données livrée, vide</translation>
    </message>
    <message>
        <source>the delivered database with demo data to try every screen</source>
        <translation>la base de données livrée avec des données de démonstration pour essayer chaque écran</translation>
    </message>
    <message>
        <source>the delivered database with large data for benchmarks</source>
        <translation>la base de données livrée avec beaucoup de données pour les mesures</translation>
    </message>
    <message>
        <source>brings an existing database to the layout this release needs</source>
        <translation>met une base existante à la structure demandée par cette version</translation>
    </message>
    <message>
        <source>copies every row of the database into FILE, while the programs work on</source>
        <translation>copie chaque ligne de la base dans FILE, pendant que les programmes travaillent</translation>
    </message>
    <message>
        <source>makes a new database at TARGET from a backup FILE</source>
        <translation>crée une nouvelle base en TARGET à partir d&apos;une sauvegarde FILE</translation>
    </message>
    <message>
        <source>writes KDT.CNF into FOLDER</source>
        <translation>écrit KDT.CNF dans FOLDER</translation>
    </message>
    <message>
        <source>creates the PostgreSQL role the portal connects as (reads the pages&apos;
data only; its password from KDT_PORTAL_PASSWORD or ~/.pgpass)</source>
        <translation>crée le rôle PostgreSQL avec lequel le portail se connecte (ne lit que les
données des pages ; son mot de passe de KDT_PORTAL_PASSWORD ou ~/.pgpass)</translation>
    </message>
    <message>
        <source>Creates on the PostgreSQL database at TARGET the role ROLE that the portal connects as: it logs in with a password and reads only what the fanciers&apos; pages show (no card numbers, bank account or phone numbers), and writes only the portal&apos;s own session and try tables. An existing role gets the password and these rights, and loses any others on the tables. The password comes from the environment variable KDT_PORTAL_PASSWORD, or else from the line of ~/.pgpass (or PGPASSFILE) for TARGET&apos;s host, port and database and ROLE; never from the command line.</source>
        <translation>Crée sur la base PostgreSQL en TARGET le rôle ROLE avec lequel le portail se connecte : il se connecte avec un mot de passe et ne lit que ce que montrent les pages des amateurs (ni numéros de carte, ni compte bancaire, ni numéros de téléphone), et n&apos;écrit que les tables de sessions et d&apos;essais propres au portail. Un rôle existant reçoit le mot de passe et ces droits, et perd tous les autres sur les tables. Le mot de passe vient de la variable d&apos;environnement KDT_PORTAL_PASSWORD, ou sinon de la ligne de ~/.pgpass (ou PGPASSFILE) pour l&apos;hôte, le port et la base de TARGET et ROLE ; jamais de la ligne de commande.</translation>
    </message>
    <message>
        <source>Usage: kdt-db COMMAND [options]
       kdt-db [-h | --help | -v | --version]

Commands:
</source>
        <translation>Usage : kdt-db COMMAND [options]
        kdt-db [-h | --help | -v | --version]

Commandes :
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
TARGET est un chemin de fichier (SQLite) ou postgresql://utilisateur@hôte:port/base (PostgreSQL : la
base doit exister, et être vide pour create, demo, bench et restore ; le mot de passe vient de
~/.pgpass ou de PGPASSWORD).
Lancez « kdt-db COMMAND --help » pour les options d&apos;une commande.
</translation>
    </message>
    <message>
        <source>the role&apos;s name: lower-case letters, digits and _</source>
        <translation>le nom du rôle : lettres minuscules, chiffres et _</translation>
    </message>
    <message>
        <source>give TARGET and ROLE (see --help).</source>
        <translation>donnez TARGET et ROLE (voir --help).</translation>
    </message>
    <message>
        <source>roles are a PostgreSQL matter; on SQLite the portal reads the file with the rights of its user. Nothing was changed.</source>
        <translation>les rôles sont une affaire de PostgreSQL ; sur SQLite le portail lit le fichier avec les droits de son utilisateur. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>the role name must be lower-case letters, digits and _ (at most 63); nothing was changed.</source>
        <translation>le nom du rôle doit être fait de lettres minuscules, de chiffres et de _ (63 au plus) ; rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>no password for %1: set KDT_PORTAL_PASSWORD, or add a line for it to ~/.pgpass (host:port:database:%1:password). Nothing was changed.</source>
        <translation>pas de mot de passe pour %1 : définissez KDT_PORTAL_PASSWORD, ou ajoutez-lui une ligne dans ~/.pgpass (hôte:port:base:%1:mot de passe). Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>%1 does not have layout version %2 (kdt-db upgrade first); nothing was changed.</source>
        <translation>%1 n&apos;a pas la version de structure %2 (kdt-db upgrade d&apos;abord) ; rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>The role %1 reads the portal&apos;s data of %2.</source>
        <translation>Le rôle %1 lit les données du portail de %2.</translation>
    </message>
    <message>
        <source>The role %1 reads the portal&apos;s data of %2 and writes %3.</source>
        <translation>Le rôle %1 lit les données du portail de %2 et écrit %3.</translation>
    </message>
    <message>
        <source>Stores the race results of FILE (a CSV file, one line per pigeon and race, see the README) in the database at TARGET, in one transaction: a race already stored (same date, release site and category) is replaced by the file&apos;s results, a release site not yet known is added. A file with any line that cannot be taken is refused whole, each such line with its number and the reason, and nothing is stored.</source>
        <translation>Enregistre les résultats de concours de FILE (un fichier CSV, une ligne par pigeon et concours, voir le README) dans la base de données TARGET, en une transaction : un concours déjà enregistré (même date, lieu de lâcher et catégorie) est remplacé par les résultats du fichier, un lieu de lâcher encore inconnu est ajouté. Un fichier dont une ligne ne peut être reprise est refusé en entier, chacune de ces lignes avec son numéro et la raison, et rien n&apos;est enregistré.</translation>
    </message>
    <message>
        <source>the results file</source>
        <translation>le fichier de résultats</translation>
    </message>
    <message>
        <source>check the file and say what it would store; store nothing</source>
        <translation>vérifier le fichier et dire ce qu&apos;il enregistrerait ; ne rien enregistrer</translation>
    </message>
    <message>
        <source>give import, TARGET and FILE (see --help).</source>
        <translation>donnez import, TARGET et FILE (voir --help).</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>impossible de lire %1 : %2</translation>
    </message>
    <message>
        <source>%1 % done</source>
        <translation>%1 % fait</translation>
    </message>
    <message>
        <source>Nothing was stored.</source>
        <translation>Rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>Checked only (--dry-run): nothing was stored.</source>
        <translation>Vérifié seulement (--dry-run) : rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>%1 s.</source>
        <translation>%1 s.</translation>
    </message>
    <message>
        <source>Creates on the PostgreSQL database at TARGET the role ROLE that a results program connects as: it logs in with a password, reads of the pigeons only what finds one (band number columns and transponder code) and the release-site categories, and reads and writes the race tables (Losplaats, Wedstrijd, WedstrijdDetail); nothing else. An existing role gets the password and these rights, and loses any others on the tables. The password comes from the environment variable KDT_RESULTS_PASSWORD, or else from the line of ~/.pgpass (or PGPASSFILE) for TARGET&apos;s host, port and database and ROLE.</source>
        <translation>Crée sur la base PostgreSQL TARGET le rôle ROLE sous lequel un programme de résultats se connecte : il se connecte avec un mot de passe, ne lit des pigeons que ce qui en trouve un (les colonnes du numéro de bague et le code du transpondeur) et les catégories des lieux de lâcher, et lit et écrit les tables des concours (Losplaats, Wedstrijd, WedstrijdDetail) ; rien d&apos;autre. Un rôle existant reçoit le mot de passe et ces droits, et perd tous les autres sur les tables. Le mot de passe vient de la variable d&apos;environnement KDT_RESULTS_PASSWORD, ou sinon de la ligne de ~/.pgpass (ou PGPASSFILE) pour l&apos;hôte, le port et la base de TARGET et ROLE.</translation>
    </message>
    <message>
        <source>roles are a PostgreSQL matter; on SQLite a program writes the file with the rights of its user. Nothing was changed.</source>
        <translation>les rôles sont une affaire de PostgreSQL ; sur SQLite un programme écrit le fichier avec les droits de son utilisateur. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>no password for %1: set KDT_RESULTS_PASSWORD, or add a line for it to ~/.pgpass (host:port:database:%1:password). Nothing was changed.</source>
        <translation>pas de mot de passe pour %1 : définissez KDT_RESULTS_PASSWORD, ou ajoutez-lui une ligne dans ~/.pgpass (hôte:port:base:%1:mot de passe). Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>The role %1 writes the race results of %2.</source>
        <translation>Le rôle %1 écrit les résultats de concours de %2.</translation>
    </message>
    <message>
        <source>stores a race-results file (CSV) in the race tables</source>
        <translation>enregistre un fichier de résultats (CSV) dans les tables des concours</translation>
    </message>
    <message>
        <source>Checks a race-results file (CSV) and stores its races in the race tables of the database at TARGET, in one transaction: all or nothing. A race stored before is replaced whole; a release site not yet known is added. With --dry-run the file is checked and nothing is stored.</source>
        <translation>Vérifie un fichier de résultats (CSV) et enregistre ses concours dans les tables des concours de la base de données TARGET, en une transaction : tout ou rien. Un concours déjà enregistré est remplacé entièrement ; un lieu de lâcher encore inconnu est ajouté. Avec --dry-run, le fichier est vérifié et rien n&apos;est enregistré.</translation>
    </message>
    <message>
        <source>creates the PostgreSQL role a results program fills them as</source>
        <translation>crée le rôle PostgreSQL avec lequel un programme de résultats les remplit</translation>
    </message>
    <message>
        <source>Creates on the PostgreSQL database at TARGET the role ROLE that a results program connects as: it writes the race tables and reads only what it needs to find a pigeon.</source>
        <translation>Crée sur la base de données PostgreSQL TARGET le rôle ROLE avec lequel un programme de résultats se connecte : il écrit les tables des concours et ne lit que ce qu&apos;il faut pour trouver un pigeon.</translation>
    </message>
</context>
<context>
    <name>PigeonListPrint</name>
    <message>
        <source>Page : </source>
        <translation>Page : </translation>
    </message>
    <message>
        <source>RECEIPT PIGEON SUBSCRIPTION</source>
        <translation>REÇU D&apos;INSCRIPTION DES PIGEONS</translation>
    </message>
    <message>
        <source>Badge Number</source>
        <translation>N° de bague</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Sexe</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Birth</source>
        <translation>Naissance</translation>
    </message>
    <message>
        <source>SP</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>SF</source>
        <translation>PF</translation>
    </message>
    <message>
        <source>Small Fond</source>
        <translation>Petit fond</translation>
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
        <translation>Grand fond</translation>
    </message>
    <message>
        <source>KDT</source>
        <translation>KDT</translation>
    </message>
    <message>
        <source>KDT Choice</source>
        <translation>Choix KDT</translation>
    </message>
</context>
<context>
    <name>PigeonStore</name>
    <message>
        <source>Pigeon %1: the transponder %2 is already given to another pigeon. Nothing was stored; remove the pigeon from the list or read another transponder.</source>
        <translation>Pigeon %1 : le transpondeur %2 est déjà attribué à un autre pigeon. Rien n&apos;a été enregistré ; retirez le pigeon de la liste ou lisez un autre transpondeur.</translation>
    </message>
    <message>
        <source>Pigeon %1: the date of birth &quot;%2&quot; is not a valid date. Nothing was stored.</source>
        <translation>Pigeon %1 : la date de naissance « %2 » n&apos;est pas une date valable. Rien n&apos;a été enregistré.</translation>
    </message>
</context>
<context>
    <name>PortSettings</name>
    <message>
        <source>port %1</source>
        <translation>port %1</translation>
    </message>
</context>
<context>
    <name>Portal</name>
    <message>
        <source>Pigeons</source>
        <translation>Pigeons</translation>
    </message>
    <message>
        <source>Subscriptions</source>
        <translation>Inscriptions</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Compte</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Se déconnecter</translation>
    </message>
    <message>
        <source>Your access code</source>
        <translation>Votre code d&apos;accès</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>The code is on the slip the desk gave you.</source>
        <translation>Le code figure sur le bon que le guichet vous a remis.</translation>
    </message>
    <message>
        <source>Your pigeons at the race centre</source>
        <translation>Vos pigeons au centre de concours</translation>
    </message>
    <message>
        <source>No pigeons are stored for you.</source>
        <translation>Aucun pigeon n&apos;est enregistré à votre nom.</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Light Fond</source>
        <translation>Petit fond</translation>
    </message>
    <message>
        <source>Fond</source>
        <translation>Fond</translation>
    </message>
    <message>
        <source>Large Fond</source>
        <translation>Grand fond</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Best KDT place</source>
        <translation>Meilleure place KDT</translation>
    </message>
    <message>
        <source>Best place</source>
        <translation>Meilleure place</translation>
    </message>
    <message>
        <source>Races</source>
        <translation>Concours</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Sexe</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Housing</source>
        <translation>Colombier</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Statut</translation>
    </message>
    <message>
        <source>Your pigeons</source>
        <translation>Vos pigeons</translation>
    </message>
    <message>
        <source>You have no subscriptions.</source>
        <translation>Vous n&apos;avez aucune inscription.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Pigeons bought</source>
        <translation>Pigeons achetés</translation>
    </message>
    <message>
        <source>Entered</source>
        <translation>Inscrits</translation>
    </message>
    <message>
        <source>Reserve</source>
        <translation>Réserve</translation>
    </message>
    <message>
        <source>Reserve entered</source>
        <translation>Réserve inscrite</translation>
    </message>
    <message>
        <source>Price per pigeon</source>
        <translation>Prix par pigeon</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Montant</translation>
    </message>
    <message>
        <source>Receipt</source>
        <translation>Reçu</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Your subscriptions</source>
        <translation>Vos inscriptions</translation>
    </message>
    <message>
        <source>Your account has no entries.</source>
        <translation>Votre compte n&apos;a aucune écriture.</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Debit</source>
        <translation>Débit</translation>
    </message>
    <message>
        <source>Credit</source>
        <translation>Crédit</translation>
    </message>
    <message>
        <source>Total debit</source>
        <translation>Total débit</translation>
    </message>
    <message>
        <source>Total credit</source>
        <translation>Total crédit</translation>
    </message>
    <message>
        <source>Your account</source>
        <translation>Votre compte</translation>
    </message>
    <message>
        <source>Page not found</source>
        <translation>Page introuvable</translation>
    </message>
    <message>
        <source>To the first page</source>
        <translation>Vers la première page</translation>
    </message>
    <message>
        <source>Too many tries, wait %1 minutes.</source>
        <translation>Trop d&apos;essais, attendez %1 minutes.</translation>
    </message>
    <message>
        <source>This code does not open a page. Check it and try again.</source>
        <translation>Ce code n&apos;ouvre aucune page. Vérifiez-le et réessayez.</translation>
    </message>
    <message>
        <source>The sign-in page had expired. Type the code again.</source>
        <translation>La page de connexion avait expiré. Tapez à nouveau le code.</translation>
    </message>
    <message>
        <source>The portal is busy. Try again in a moment.</source>
        <translation>Le portail est occupé. Réessayez dans un instant.</translation>
    </message>
    <message>
        <source>Open your pages</source>
        <translation>Ouvrir vos pages</translation>
    </message>
    <message>
        <source>You owe %1 €</source>
        <translation>Vous devez %1 €</translation>
    </message>
    <message>
        <source>In credit: %1 €</source>
        <translation>En votre faveur : %1 €</translation>
    </message>
    <message>
        <source>Settled: nothing is owed.</source>
        <translation>Soldé : rien n&apos;est dû.</translation>
    </message>
    <message>
        <source>Newer entries</source>
        <translation>Écritures plus récentes</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <source>Older entries</source>
        <translation>Écritures plus anciennes</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>KDT place</source>
        <translation>Place KDT</translation>
    </message>
    <message>
        <source>Speed (m/min)</source>
        <translation>Vitesse (m/min)</translation>
    </message>
    <message>
        <source>Race</source>
        <translation>Concours</translation>
    </message>
    <message>
        <source>No races are stored yet.</source>
        <translation>Aucun concours n&apos;est encore enregistré.</translation>
    </message>
    <message>
        <source>Races of the season</source>
        <translation>Concours de la saison</translation>
    </message>
    <message>
        <source>Your points per race</source>
        <translation>Vos points par concours</translation>
    </message>
    <message>
        <source>None of your pigeons flew this race.</source>
        <translation>Aucun de vos pigeons n&apos;a volé ce concours.</translation>
    </message>
    <message>
        <source>Pigeon</source>
        <translation>Pigeon</translation>
    </message>
    <message>
        <source>This pigeon has no race results yet.</source>
        <translation>Ce pigeon n&apos;a pas encore de résultats.</translation>
    </message>
    <message>
        <source>Points per race</source>
        <translation>Points par concours</translation>
    </message>
</context>
<context>
    <name>PortalSlip</name>
    <message>
        <source>Portal access</source>
        <translation>Accès au portail</translation>
    </message>
    <message>
        <source>Your access code:</source>
        <translation>Votre code d&apos;accès :</translation>
    </message>
    <message>
        <source>Sign in at:</source>
        <translation>Connectez-vous sur :</translation>
    </message>
    <message>
        <source>or scan this code with your phone:</source>
        <translation>ou scannez ce code avec votre téléphone :</translation>
    </message>
    <message>
        <source>Keep this code to yourself: it shows your pigeons, results and account.</source>
        <translation>Gardez ce code pour vous : il montre vos pigeons, vos résultats et votre compte.</translation>
    </message>
    <message>
        <source>A new code replaces this one; the desk can revoke it at any time.</source>
        <translation>Un nouveau code remplace celui-ci ; le guichet peut le révoquer à tout moment.</translation>
    </message>
    <message>
        <source>Portal code %1</source>
        <translation>Code portail %1</translation>
    </message>
    <message>
        <source>Portal code %1.pdf</source>
        <translation>Code portail %1.pdf</translation>
    </message>
</context>
<context>
    <name>PrintPreviewDialog</name>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Close [ESC]</source>
        <translation>Fermer [ESC]</translation>
    </message>
    <message>
        <source>Save as PDF [F9]</source>
        <translation>Enregistrer en PDF [F9]</translation>
    </message>
    <message>
        <source>Print [F10]</source>
        <translation>Imprimer [F10]</translation>
    </message>
</context>
<context>
    <name>PrintQueue</name>
    <message>
        <source>the print system aborted the job</source>
        <translation>le système d&apos;impression a interrompu la tâche</translation>
    </message>
    <message>
        <source>the job was cancelled</source>
        <translation>la tâche a été annulée</translation>
    </message>
    <message>
        <source>the printer is stopped</source>
        <translation>l&apos;imprimante est arrêtée</translation>
    </message>
    <message>
        <source>the job is held in the queue</source>
        <translation>la tâche est retenue dans la file d&apos;attente</translation>
    </message>
    <message>
        <source>the document could not be drawn</source>
        <translation>le document n&apos;a pas pu être mis en page</translation>
    </message>
    <message>
        <source>the print system&apos;s library (libcups.so.2) cannot be loaded</source>
        <translation>la bibliothèque du système d&apos;impression (libcups.so.2) ne peut pas être chargée</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Save as PDF</source>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The PDF file could not be written:<byte value="xd"/>%1</source>
        <translation>Le fichier PDF n&apos;a pas pu être écrit :<byte value="xd"/>%1</translation>
    </message>
</context>
<context>
    <name>Receipt</name>
    <message>
        <source>Receipt %1</source>
        <translation>Reçu %1</translation>
    </message>
    <message>
        <source>Receipt %1 %2.pdf</source>
        <translation>Reçu %1 %2.pdf</translation>
    </message>
    <message>
        <source>Enter the number of copies you want to print of the pigeon subscription receipt.</source>
        <translation>Entrez le nombre d&apos;exemplaires du reçu d&apos;inscription des pigeons à imprimer.</translation>
    </message>
</context>
<context>
    <name>RecordIdentity</name>
    <message>
        <source>Invalid field name %1</source>
        <translation>Nom de champ invalide %1</translation>
    </message>
</context>
<context>
    <name>ResultsImport</name>
    <message>
        <source>race date</source>
        <translation>date du concours</translation>
    </message>
    <message>
        <source>release site</source>
        <translation>lieu de lâcher</translation>
    </message>
    <message>
        <source>category</source>
        <translation>catégorie</translation>
    </message>
    <message>
        <source>band</source>
        <translation>bague</translation>
    </message>
    <message>
        <source>country</source>
        <translation>pays</translation>
    </message>
    <message>
        <source>year</source>
        <translation>année</translation>
    </message>
    <message>
        <source>transponder</source>
        <translation>transpondeur</translation>
    </message>
    <message>
        <source>place</source>
        <translation>place</translation>
    </message>
    <message>
        <source>KDT place</source>
        <translation>Place KDT</translation>
    </message>
    <message>
        <source>KDT points</source>
        <translation>points KDT</translation>
    </message>
    <message>
        <source>arrival time</source>
        <translation>heure d&apos;arrivée</translation>
    </message>
    <message>
        <source>speed</source>
        <translation>vitesse</translation>
    </message>
    <message>
        <source>distance</source>
        <translation>distance</translation>
    </message>
    <message>
        <source>a quoted field is not closed</source>
        <translation>un champ entre guillemets n&apos;est pas fermé</translation>
    </message>
    <message>
        <source>the race date &quot;%1&quot; is not a date (write it 2026-05-02 or 02/05/2026)</source>
        <translation>la date du concours &quot;%1&quot; n&apos;est pas une date (écrivez 2026-05-02 ou 02/05/2026)</translation>
    </message>
    <message>
        <source>the release site is empty</source>
        <translation>le lieu de lâcher est vide</translation>
    </message>
    <message>
        <source>the category is empty</source>
        <translation>la catégorie est vide</translation>
    </message>
    <message>
        <source>the arrival time &quot;%1&quot; is not a time of day</source>
        <translation>l&apos;heure d&apos;arrivée &quot;%1&quot; n&apos;est pas une heure</translation>
    </message>
    <message>
        <source>the %1 is empty</source>
        <translation>le champ %1 est vide</translation>
    </message>
    <message>
        <source>the %1 &quot;%2&quot; is not a number</source>
        <translation>le champ %1 &quot;%2&quot; n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>the year &quot;%1&quot; of the band is not a year</source>
        <translation>l&apos;année &quot;%1&quot; de la bague n&apos;est pas une année</translation>
    </message>
    <message>
        <source>the band &quot;%1&quot; is not a band number (write it BE08-1234567 or BE-08-1234567)</source>
        <translation>la bague &quot;%1&quot; n&apos;est pas un numéro de bague (écrivez BE08-1234567 ou BE-08-1234567)</translation>
    </message>
    <message>
        <source>the line names no pigeon (no band and no transponder)</source>
        <translation>la ligne ne nomme aucun pigeon (ni bague ni transpondeur)</translation>
    </message>
    <message>
        <source>the file is not text (a byte that UTF-8 text does not hold)</source>
        <translation>le fichier n&apos;est pas du texte (un octet qu&apos;un texte UTF-8 ne contient pas)</translation>
    </message>
    <message>
        <source>the file holds no header row</source>
        <translation>le fichier n&apos;a pas de ligne d&apos;en-tête</translation>
    </message>
    <message>
        <source>two columns are headed %1</source>
        <translation>deux colonnes s&apos;intitulent %1</translation>
    </message>
    <message>
        <source>no column is headed %1</source>
        <translation>aucune colonne ne s&apos;intitule %1</translation>
    </message>
    <message>
        <source>no column names the pigeon (band or transponder)</source>
        <translation>aucune colonne ne nomme le pigeon (bague ou transpondeur)</translation>
    </message>
    <message>
        <source>the file holds no results</source>
        <translation>le fichier ne contient aucun résultat</translation>
    </message>
    <message>
        <source>the category &quot;%1&quot; is not known (1 to 4, or Speed, Light Fond, Fond, Large Fond)</source>
        <translation>la catégorie &quot;%1&quot; est inconnue (1 à 4, ou Vitesse, Petit fond, Fond, Grand fond)</translation>
    </message>
    <message>
        <source>two stored pigeons carry %1; the line cannot tell which</source>
        <translation>deux pigeons enregistrés portent %1 ; la ligne ne peut dire lequel</translation>
    </message>
    <message>
        <source>no pigeon is stored with the transponder %1</source>
        <translation>aucun pigeon n&apos;est enregistré avec le transpondeur %1</translation>
    </message>
    <message>
        <source>no pigeon is stored with the band %1</source>
        <translation>aucun pigeon n&apos;est enregistré avec la bague %1</translation>
    </message>
    <message>
        <source>the pigeon %1 is in this race already (line %2)</source>
        <translation>le pigeon %1 figure déjà dans ce concours (ligne %2)</translation>
    </message>
    <message>
        <source>New release sites (%1): %2</source>
        <translation>Nouveaux lieux de lâcher (%1) : %2</translation>
    </message>
    <message>
        <source>Races stored before and now replaced by the file&apos;s results (%1): %2</source>
        <translation>Concours déjà enregistrés et maintenant remplacés par les résultats du fichier (%1) : %2</translation>
    </message>
    <message>
        <source>Races stored before that the file replaces (%1): %2</source>
        <translation>Concours déjà enregistrés que le fichier remplace (%1) : %2</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>ligne %1 : %2</translation>
    </message>
    <message>
        <source>The file is refused; nothing was stored. Lines that cannot be taken: %1.</source>
        <translation>Le fichier est refusé ; rien n&apos;a été enregistré. Lignes qui ne peuvent être reprises : %1.</translation>
    </message>
    <message>
        <source>Races stored: %1; results stored: %2.</source>
        <translation>Concours enregistrés : %1 ; résultats enregistrés : %2.</translation>
    </message>
    <message>
        <source>The file is good. Races: %1; results: %2.</source>
        <translation>Le fichier est bon. Concours : %1 ; résultats : %2.</translation>
    </message>
</context>
<context>
    <name>ReuseTransponder</name>
    <message>
        <source>There is no longer a pigeon with this transponder in the database !</source>
        <translation>Il n&apos;y a plus de pigeon avec ce transpondeur dans la base de données !</translation>
    </message>
    <message>
        <source>Status : </source>
        <translation>Statut : </translation>
    </message>
    <message>
        <source>Reuse the transponder ?</source>
        <translation>Réutiliser le transpondeur ?</translation>
    </message>
    <message>
        <source>The transponder was not freed</source>
        <translation>Le transpondeur n&apos;a pas été libéré</translation>
    </message>
    <message>
        <source>The pigeon keeps it.</source>
        <translation>Le pigeon le garde.</translation>
    </message>
    <message>
        <source>The transponder %1 is free: the pigeon %2 no longer carries it, and its status is now %3.</source>
        <translation>Le transpondeur %1 est libre : le pigeon %2 ne le porte plus, et son statut est maintenant %3.</translation>
    </message>
    <message>
        <source>The transponder %1 is free: the pigeon %2 no longer carries it; its status is unchanged.</source>
        <translation>Le transpondeur %1 est libre : le pigeon %2 ne le porte plus ; son statut est inchangé.</translation>
    </message>
</context>
<context>
    <name>Schema</name>
    <message>
        <source>The delivered script %1 is missing.</source>
        <translation>Le script livré %1 manque.</translation>
    </message>
    <message>
        <source>%1: %2 &quot;%3&quot; is held by more than one row: %4</source>
        <translation>%1 : %2 « %3 » figure dans plus d&apos;une ligne : %4</translation>
    </message>
</context>
<context>
    <name>ScreenAction</name>
    <message>
        <source>The action was not completed</source>
        <translation>L&apos;opération n&apos;a pas été terminée</translation>
    </message>
    <message>
        <source>Nothing of it was saved.</source>
        <translation>Rien n&apos;en a été enregistré.</translation>
    </message>
    <message>
        <source>Try again when the connection is back.</source>
        <translation>Réessayez quand la connexion sera rétablie.</translation>
    </message>
    <message>
        <source>%1: the database cannot be reached. %2 %3</source>
        <translation>%1 : la base de données est injoignable. %2 %3</translation>
    </message>
    <message>
        <source>%1: the database refused it. %2</source>
        <translation>%1 : la base de données l&apos;a refusé. %2</translation>
    </message>
    <message>
        <source>%1 was not completed</source>
        <translation>%1 n&apos;a pas été terminé</translation>
    </message>
    <message>
        <source>Press %1 again when the connection is back.</source>
        <translation>Appuyez à nouveau sur %1 quand la connexion sera rétablie.</translation>
    </message>
    <message>
        <source>The list was not read to its end</source>
        <translation>La liste n&apos;a pas été lue jusqu&apos;au bout</translation>
    </message>
    <message>
        <source>The list shows the rows read before.</source>
        <translation>La liste montre les lignes lues auparavant.</translation>
    </message>
    <message>
        <source>Open the list again when the connection is back.</source>
        <translation>Rouvrez la liste quand la connexion sera rétablie.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>The configuration file %1 cannot be read.<byte value="xd"/>%2</source>
        <translation>Le fichier de configuration %1 ne peut pas être lu.<byte value="xd"/>%2</translation>
    </message>
</context>
<context>
    <name>TextTable</name>
    <message>
        <source>Date</source>
        <comment>1000</comment>
        <translation>Date</translation>
    </message>
    <message>
        <source>Code</source>
        <comment>1001</comment>
        <translation>Code</translation>
    </message>
    <message>
        <source>Description</source>
        <comment>1002</comment>
        <translation>Description</translation>
    </message>
    <message>
        <source>Debet</source>
        <comment>1003</comment>
        <translation>Débit</translation>
    </message>
    <message>
        <source>Credit</source>
        <comment>1004</comment>
        <translation>Crédit</translation>
    </message>
    <message>
        <source>CLIENT ACCOUNT INFORMATION</source>
        <comment>1005</comment>
        <translation>COMPTE CLIENT</translation>
    </message>
    <message>
        <source>Total Debet :</source>
        <comment>1006</comment>
        <translation>Total débit :</translation>
    </message>
    <message>
        <source>Total Credit :</source>
        <comment>1007</comment>
        <translation>Total crédit :</translation>
    </message>
    <message>
        <source>Account Total :</source>
        <comment>1008</comment>
        <translation>Solde du compte :</translation>
    </message>
    <message>
        <source>Client :</source>
        <comment>1009</comment>
        <translation>Client :</translation>
    </message>
    <message>
        <source>New [F2]</source>
        <comment>1010</comment>
        <translation>Nouveau [F2]</translation>
    </message>
    <message>
        <source>Edit [F3]</source>
        <comment>1011</comment>
        <translation>Modifier [F3]</translation>
    </message>
    <message>
        <source>Delete [F4]</source>
        <comment>1012</comment>
        <translation>Supprimer [F4]</translation>
    </message>
    <message>
        <source>Filter [F6]</source>
        <comment>1013</comment>
        <translation>Filtre [F6]</translation>
    </message>
    <message>
        <source>Payment [F7]</source>
        <comment>1014</comment>
        <translation>Paiement [F7]</translation>
    </message>
    <message>
        <source>Clear Account [F8]</source>
        <comment>1015</comment>
        <translation>Solder le compte [F8]</translation>
    </message>
    <message>
        <source>Close [F12]</source>
        <comment>1016</comment>
        <translation>Fermer [F12]</translation>
    </message>
    <message>
        <source> ADD ACCOUNT ENTRY</source>
        <comment>1017</comment>
        <translation> AJOUTER UNE ÉCRITURE</translation>
    </message>
    <message>
        <source>Date</source>
        <comment>1018</comment>
        <translation>Date</translation>
    </message>
    <message>
        <source>Code</source>
        <comment>1019</comment>
        <translation>Code</translation>
    </message>
    <message>
        <source>Description</source>
        <comment>1020</comment>
        <translation>Description</translation>
    </message>
    <message>
        <source>Debet</source>
        <comment>1021</comment>
        <translation>Débit</translation>
    </message>
    <message>
        <source>Credit</source>
        <comment>1022</comment>
        <translation>Crédit</translation>
    </message>
    <message>
        <source>Cancel [ESC]</source>
        <comment>1023</comment>
        <translation>Annuler [ESC]</translation>
    </message>
    <message>
        <source>Add Account Entry [F10]</source>
        <comment>1024</comment>
        <translation>Ajouter l&apos;écriture [F10]</translation>
    </message>
    <message>
        <source> DRALEN SETTINGS</source>
        <comment>1025</comment>
        <translation> PARAMÈTRES DRALEN</translation>
    </message>
    <message>
        <source>Port Number </source>
        <comment>1026</comment>
        <translation>Port </translation>
    </message>
    <message>
        <source>Settings </source>
        <comment>1027</comment>
        <translation>Paramètres </translation>
    </message>
    <message>
        <source>Time Out </source>
        <comment>1028</comment>
        <translation>Délai </translation>
    </message>
    <message>
        <source>Retry </source>
        <comment>1029</comment>
        <translation>Essais </translation>
    </message>
    <message>
        <source>Update [F10]</source>
        <comment>1030</comment>
        <translation>Enregistrer [F10]</translation>
    </message>
    <message>
        <source>Country </source>
        <comment>1031</comment>
        <translation>Pays </translation>
    </message>
    <message>
        <source>Year </source>
        <comment>1032</comment>
        <translation>Année </translation>
    </message>
    <message>
        <source>Badge </source>
        <comment>1033</comment>
        <translation>Bague </translation>
    </message>
    <message>
        <source>Name </source>
        <comment>1034</comment>
        <translation>Nom </translation>
    </message>
    <message>
        <source>Sex </source>
        <comment>1035</comment>
        <translation>Sexe </translation>
    </message>
    <message>
        <source>Color </source>
        <comment>1036</comment>
        <translation>Couleur </translation>
    </message>
    <message>
        <source>Date of Birth </source>
        <comment>1037</comment>
        <translation>Date de naissance </translation>
    </message>
    <message>
        <source>Speed</source>
        <comment>1038</comment>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Small Fond</source>
        <comment>1039</comment>
        <translation>Petit fond</translation>
    </message>
    <message>
        <source>Fond</source>
        <comment>1040</comment>
        <translation>Fond</translation>
    </message>
    <message>
        <source>Large Fond</source>
        <comment>1041</comment>
        <translation>Grand fond</translation>
    </message>
    <message>
        <source>KDT Choice</source>
        <comment>1042</comment>
        <translation>Choix KDT</translation>
    </message>
    <message>
        <source>Add Pigeon [F10]</source>
        <comment>1043</comment>
        <translation>Ajouter le pigeon [F10]</translation>
    </message>
    <message>
        <source>CURRENT PIGEONS</source>
        <comment>1044</comment>
        <translation>PIGEONS ACTUELS</translation>
    </message>
    <message>
        <source>Ctry</source>
        <comment>1045</comment>
        <translation>Pays</translation>
    </message>
    <message>
        <source>Badge</source>
        <comment>1046</comment>
        <translation>Bague</translation>
    </message>
    <message>
        <source>Sex</source>
        <comment>1047</comment>
        <translation>Sexe</translation>
    </message>
    <message>
        <source>Color</source>
        <comment>1048</comment>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Transponder</source>
        <comment>1049</comment>
        <translation>Transpondeur</translation>
    </message>
    <message>
        <source>Status</source>
        <comment>1050</comment>
        <translation>Statut</translation>
    </message>
    <message>
        <source>Housing</source>
        <comment>1051</comment>
        <translation>Colombier</translation>
    </message>
    <message>
        <source>Departement</source>
        <comment>1052</comment>
        <translation>Section</translation>
    </message>
    <message>
        <source> KDT Points </source>
        <comment>1053</comment>
        <translation> Points KDT </translation>
    </message>
    <message>
        <source> Best Result KDT </source>
        <comment>1054</comment>
        <translation> Meilleur résultat KDT </translation>
    </message>
    <message>
        <source> Best Result </source>
        <comment>1055</comment>
        <translation> Meilleur résultat </translation>
    </message>
    <message>
        <source> Race Entries </source>
        <comment>1056</comment>
        <translation> Participations </translation>
    </message>
    <message>
        <source>Speed :</source>
        <comment>1057</comment>
        <translation>Vitesse :</translation>
    </message>
    <message>
        <source>Light Fond :</source>
        <comment>1058</comment>
        <translation>Petit fond :</translation>
    </message>
    <message>
        <source>Fond :</source>
        <comment>1059</comment>
        <translation>Fond :</translation>
    </message>
    <message>
        <source>Large Fond :</source>
        <comment>1060</comment>
        <translation>Grand fond :</translation>
    </message>
    <message>
        <source>Name :</source>
        <comment>1061</comment>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Address :</source>
        <comment>1062</comment>
        <translation>Adresse :</translation>
    </message>
    <message>
        <source>Province :</source>
        <comment>1063</comment>
        <translation>Province :</translation>
    </message>
    <message>
        <source>Country :</source>
        <comment>1064</comment>
        <translation>Pays :</translation>
    </message>
    <message>
        <source>Print [F5]</source>
        <comment>1065</comment>
        <translation>Imprimer [F5]</translation>
    </message>
    <message>
        <source>Close [F12]</source>
        <comment>1066</comment>
        <translation>Fermer [F12]</translation>
    </message>
    <message>
        <source> HOUSING</source>
        <comment>1067</comment>
        <translation> COLOMBIER</translation>
    </message>
    <message>
        <source>Housing </source>
        <comment>1068</comment>
        <translation>Colombier </translation>
    </message>
    <message>
        <source>Departement </source>
        <comment>1069</comment>
        <translation>Section </translation>
    </message>
    <message>
        <source>Floor </source>
        <comment>1070</comment>
        <translation>Étage </translation>
    </message>
    <message>
        <source>Modify or enter the new housiong details</source>
        <comment>1071</comment>
        <translation>Modifiez le colombier ou saisissez un nouveau colombier</translation>
    </message>
    <message>
        <source>Save [F10]</source>
        <comment>1072</comment>
        <translation>Enregistrer [F10]</translation>
    </message>
    <message>
        <source>Place the pigeon or transponder in the registration antenna</source>
        <comment>1073</comment>
        <translation>Placez le pigeon ou le transpondeur sur l&apos;antenne d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Press [ESC] to reset or cancel</source>
        <comment>1074</comment>
        <translation>Appuyez sur [ESC] pour recommencer ou annuler</translation>
    </message>
    <message>
        <source>All Accounts [F1]</source>
        <comment>1075</comment>
        <translation>Tous les comptes [F1]</translation>
    </message>
    <message>
        <source>Open Accoounts [F2]</source>
        <comment>1076</comment>
        <translation>Comptes ouverts [F2]</translation>
    </message>
    <message>
        <source> HOUSING FACILITIES</source>
        <comment>1077</comment>
        <translation> COLOMBIERS</translation>
    </message>
    <message>
        <source>Select [F10]</source>
        <comment>1078</comment>
        <translation>Choisir [F10]</translation>
    </message>
    <message>
        <source>Housing Facility</source>
        <comment>1079</comment>
        <translation>Colombier</translation>
    </message>
    <message>
        <source>Departement</source>
        <comment>1080</comment>
        <translation>Section</translation>
    </message>
    <message>
        <source>Floor</source>
        <comment>1081</comment>
        <translation>Étage</translation>
    </message>
    <message>
        <source>SUBSCRIBE PIGEONS</source>
        <comment>1082</comment>
        <translation>INSCRIRE DES PIGEONS</translation>
    </message>
    <message>
        <source>PIGEONS</source>
        <comment>1083</comment>
        <translation>PIGEONS</translation>
    </message>
    <message>
        <source>Owner :</source>
        <comment>1084</comment>
        <translation>Propriétaire :</translation>
    </message>
    <message>
        <source>Housing :</source>
        <comment>1085</comment>
        <translation>Colombier :</translation>
    </message>
    <message>
        <source>Pigeons :</source>
        <comment>1086</comment>
        <translation>Pigeons :</translation>
    </message>
    <message>
        <source>Reserve :</source>
        <comment>1087</comment>
        <translation>Réserve :</translation>
    </message>
    <message>
        <source>Press [DEL] to remove the selected pigeon / [INS] to change race settings </source>
        <comment>1088</comment>
        <translation>Appuyez sur [DEL] pour retirer le pigeon choisi / [INS] pour changer ses concours </translation>
    </message>
    <message>
        <source>Subscribe [F10]</source>
        <comment>1089</comment>
        <translation>Inscrire [F10]</translation>
    </message>
    <message>
        <source>Current Pigeons [F8]</source>
        <comment>1090</comment>
        <translation>Pigeons actuels [F8]</translation>
    </message>
    <message>
        <source>Pigeon [F2]</source>
        <comment>1091</comment>
        <translation>Pigeon [F2]</translation>
    </message>
    <message>
        <source>Ctry</source>
        <comment>1092</comment>
        <translation>Pays</translation>
    </message>
    <message>
        <source>Badge</source>
        <comment>1093</comment>
        <translation>Bague</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>1094</comment>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Sex</source>
        <comment>1095</comment>
        <translation>Sexe</translation>
    </message>
    <message>
        <source>Color</source>
        <comment>1096</comment>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <comment>1097</comment>
        <translation>Date de naissance</translation>
    </message>
    <message>
        <source>DRALEN Code</source>
        <comment>1098</comment>
        <translation>Code DRALEN</translation>
    </message>
    <message>
        <source>Year</source>
        <comment>1099</comment>
        <translation>Année</translation>
    </message>
    <message>
        <source>PIGEON SUBSCRIPTION</source>
        <comment>1100</comment>
        <translation>INSCRIPTION DES PIGEONS</translation>
    </message>
    <message>
        <source>Subscribe [F2]</source>
        <comment>1101</comment>
        <translation>Inscrire [F2]</translation>
    </message>
    <message>
        <source>Date </source>
        <comment>1102</comment>
        <translation>Date </translation>
    </message>
    <message>
        <source>Name</source>
        <comment>1103</comment>
        <translation>Nom</translation>
    </message>
    <message>
        <source>First Name</source>
        <comment>1104</comment>
        <translation>Prénom</translation>
    </message>
    <message>
        <source>Pigeons </source>
        <comment>1105</comment>
        <translation>Pigeons </translation>
    </message>
    <message>
        <source># Done </source>
        <comment>1106</comment>
        <translation># Faits </translation>
    </message>
    <message>
        <source>Reserve </source>
        <comment>1107</comment>
        <translation>Réserve </translation>
    </message>
    <message>
        <source># Done </source>
        <comment>1108</comment>
        <translation># Faits </translation>
    </message>
    <message>
        <source>Amount </source>
        <comment>1109</comment>
        <translation>Montant </translation>
    </message>
    <message>
        <source>Total </source>
        <comment>1110</comment>
        <translation>Total </translation>
    </message>
    <message>
        <source> CHOOSE CLIENT</source>
        <comment>1111</comment>
        <translation> CHOISIR UN CLIENT</translation>
    </message>
    <message>
        <source>Typ a part of the name of the client to find ...</source>
        <comment>1112</comment>
        <translation>Tapez une partie du nom du client ...</translation>
    </message>
    <message>
        <source> CHOOSE DATABASE</source>
        <comment>1113</comment>
        <translation> CHOISIR LA BASE DE DONNÉES</translation>
    </message>
    <message>
        <source>Clients [F1]</source>
        <comment>1114</comment>
        <translation>Clients [F1]</translation>
    </message>
    <message>
        <source>Contacts [F2]</source>
        <comment>1115</comment>
        <translation>Contacts [F2]</translation>
    </message>
    <message>
        <source> CLIENT INFORMATION</source>
        <comment>1116</comment>
        <translation> FICHE CLIENT</translation>
    </message>
    <message>
        <source> General </source>
        <comment>1117</comment>
        <translation> Général </translation>
    </message>
    <message>
        <source>First Name </source>
        <comment>1118</comment>
        <translation>Prénom </translation>
    </message>
    <message>
        <source>Ref # </source>
        <comment>1119</comment>
        <translation>Réf. n° </translation>
    </message>
    <message>
        <source>Client Number </source>
        <comment>1120</comment>
        <translation>Numéro de client </translation>
    </message>
    <message>
        <source>Last Name </source>
        <comment>1121</comment>
        <translation>Nom </translation>
    </message>
    <message>
        <source>Address </source>
        <comment>1122</comment>
        <translation>Adresse </translation>
    </message>
    <message>
        <source>ZIP Code </source>
        <comment>1123</comment>
        <translation>Code postal </translation>
    </message>
    <message>
        <source>Province/State </source>
        <comment>1124</comment>
        <translation>Province/État </translation>
    </message>
    <message>
        <source>Country </source>
        <comment>1125</comment>
        <translation>Pays </translation>
    </message>
    <message>
        <source>EMail Address </source>
        <comment>1126</comment>
        <translation>Adresse e-mail </translation>
    </message>
    <message>
        <source>City </source>
        <comment>1127</comment>
        <translation>Localité </translation>
    </message>
    <message>
        <source> Telephone </source>
        <comment>1128</comment>
        <translation> Téléphone </translation>
    </message>
    <message>
        <source>Home </source>
        <comment>1129</comment>
        <translation>Domicile </translation>
    </message>
    <message>
        <source>Work </source>
        <comment>1130</comment>
        <translation>Travail </translation>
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
        <translation> Finances </translation>
    </message>
    <message>
        <source>Bank </source>
        <comment>1134</comment>
        <translation>Banque </translation>
    </message>
    <message>
        <source>Address </source>
        <comment>1135</comment>
        <translation>Adresse </translation>
    </message>
    <message>
        <source>Account </source>
        <comment>1136</comment>
        <translation>Compte </translation>
    </message>
    <message>
        <source>Credit Card </source>
        <comment>1137</comment>
        <translation>Carte de crédit </translation>
    </message>
    <message>
        <source> Remarks </source>
        <comment>1139</comment>
        <translation> Remarques </translation>
    </message>
    <message>
        <source> Miscellanious </source>
        <comment>1140</comment>
        <translation> Divers </translation>
    </message>
    <message>
        <source>Contact </source>
        <comment>1141</comment>
        <translation>Contact </translation>
    </message>
    <message>
        <source>Language </source>
        <comment>1142</comment>
        <translation>Langue </translation>
    </message>
    <message>
        <source>P-Card </source>
        <comment>1143</comment>
        <translation>Carte P </translation>
    </message>
    <message>
        <source>DOB </source>
        <comment>1144</comment>
        <translation>Date naiss. </translation>
    </message>
    <message>
        <source>Subscription Date </source>
        <comment>1145</comment>
        <translation>Date d&apos;inscription </translation>
    </message>
    <message>
        <source>Advertisement Board</source>
        <comment>1146</comment>
        <translation>Panneau publicitaire</translation>
    </message>
    <message>
        <source>Send Card</source>
        <comment>1147</comment>
        <translation>Envoyer la carte</translation>
    </message>
    <message>
        <source>New [F2]</source>
        <comment>1148</comment>
        <translation>Nouveau [F2]</translation>
    </message>
    <message>
        <source>Edit [F3]</source>
        <comment>1149</comment>
        <translation>Modifier [F3]</translation>
    </message>
    <message>
        <source>Delete [F4]</source>
        <comment>1150</comment>
        <translation>Supprimer [F4]</translation>
    </message>
    <message>
        <source>Search [F7]</source>
        <comment>1151</comment>
        <translation>Chercher [F7]</translation>
    </message>
    <message>
        <source>Current Pigeons [F8]</source>
        <comment>1152</comment>
        <translation>Pigeons actuels [F8]</translation>
    </message>
    <message>
        <source>Transfer [F9]</source>
        <comment>1153</comment>
        <translation>Transférer [F9]</translation>
    </message>
    <message>
        <source>Database [F11]</source>
        <comment>1154</comment>
        <translation>Base de données [F11]</translation>
    </message>
    <message>
        <source>Close [F12]</source>
        <comment>1155</comment>
        <translation>Fermer [F12]</translation>
    </message>
    <message>
        <source>Enter the number of copies you want to print of the selected document ...</source>
        <comment>1156</comment>
        <translation>Indiquez le nombre d&apos;exemplaires à imprimer du document choisi ...</translation>
    </message>
    <message>
        <source>Number of copies </source>
        <comment>1157</comment>
        <translation>Nombre d&apos;exemplaires </translation>
    </message>
    <message>
        <source>SUBSCRIPTIONS</source>
        <comment>1158</comment>
        <translation>INSCRIPTIONS</translation>
    </message>
    <message>
        <source>Build :</source>
        <comment>1159</comment>
        <translation>Version :</translation>
    </message>
    <message>
        <source>OS :</source>
        <comment>1160</comment>
        <translation>OS :</translation>
    </message>
    <message>
        <source>Clients / Contact [F2]</source>
        <comment>1163</comment>
        <translation>Clients / Contacts [F2]</translation>
    </message>
    <message>
        <source>Subscriptions [F3]</source>
        <comment>1164</comment>
        <translation>Inscriptions [F3]</translation>
    </message>
    <message>
        <source>Pigeon Entry [F4]</source>
        <comment>1165</comment>
        <translation>Inscription des pigeons [F4]</translation>
    </message>
    <message>
        <source>Client Account [F8]</source>
        <comment>1166</comment>
        <translation>Compte client [F8]</translation>
    </message>
    <message>
        <source>Reuse Transponder [F10]</source>
        <comment>1167</comment>
        <translation>Réutiliser un transpondeur [F10]</translation>
    </message>
    <message>
        <source>©Dralen Configuration [F11]</source>
        <comment>1168</comment>
        <translation>©Configuration Dralen [F11]</translation>
    </message>
    <message>
        <source>Exit Program [F12]</source>
        <comment>1169</comment>
        <translation>Quitter le programme [F12]</translation>
    </message>
    <message>
        <source> ADD PAYMENT </source>
        <comment>1170</comment>
        <translation> AJOUTER UN PAIEMENT </translation>
    </message>
    <message>
        <source>Enter the amount to add to the account - Press [ESC] to cancel</source>
        <comment>1171</comment>
        <translation>Indiquez le montant à ajouter au compte - Appuyez sur [ESC] pour annuler</translation>
    </message>
    <message>
        <source>Amount </source>
        <comment>1172</comment>
        <translation>Montant </translation>
    </message>
    <message>
        <source>Select the new status for the pigeon and place the transponder in the registration antenna</source>
        <comment>1173</comment>
        <translation>Choisissez le nouveau statut du pigeon et placez le transpondeur sur l&apos;antenne d&apos;enregistrement</translation>
    </message>
    <message>
        <source>The transponder will be cleared from the pigeon and the status will eventually be changed.  You will not be able to enter the pigeon into a race until a transponder is allocated to the pigeon again...</source>
        <comment>1174</comment>
        <translation>Le transpondeur sera retiré du pigeon et son statut sera éventuellement modifié.  Le pigeon ne pourra plus participer à un concours tant qu&apos;un transpondeur ne lui aura pas été attribué à nouveau...</translation>
    </message>
    <message>
        <source>Press [ESC] to reset or cancel</source>
        <comment>1175</comment>
        <translation>Appuyez sur [ESC] pour recommencer ou annuler</translation>
    </message>
    <message>
        <source>PIGEON SUBSCRIPTIONS</source>
        <comment>1176</comment>
        <translation>INSCRIPTIONS DE PIGEONS</translation>
    </message>
    <message>
        <source>Pigeons </source>
        <comment>1177</comment>
        <translation>Pigeons </translation>
    </message>
    <message>
        <source>Reserve Pigeons </source>
        <comment>1178</comment>
        <translation>Pigeons de réserve </translation>
    </message>
    <message>
        <source>VAT % </source>
        <comment>1180</comment>
        <translation>TVA % </translation>
    </message>
    <message>
        <source>Advanced payment </source>
        <comment>1181</comment>
        <translation>Acompte </translation>
    </message>
    <message>
        <source>Account [F8]</source>
        <comment>1182</comment>
        <translation>Compte [F8]</translation>
    </message>
    <message>
        <source>Subscribe [F10]</source>
        <comment>1183</comment>
        <translation>Inscrire [F10]</translation>
    </message>
    <message>
        <source>Close [F12]</source>
        <comment>1184</comment>
        <translation>Fermer [F12]</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>1185</comment>
        <translation>Nom</translation>
    </message>
    <message>
        <source>First Name</source>
        <comment>1186</comment>
        <translation>Prénom</translation>
    </message>
    <message>
        <source>Country</source>
        <comment>1187</comment>
        <translation>Pays</translation>
    </message>
    <message>
        <source>Client Number</source>
        <comment>1188</comment>
        <translation>Numéro de client</translation>
    </message>
    <message>
        <source>There is no longer a pigeon with this transponder in the database !</source>
        <comment>3000</comment>
        <translation>Il n&apos;y a plus de pigeon avec ce transpondeur dans la base de données !</translation>
    </message>
    <message>
        <source>Status : </source>
        <comment>3001</comment>
        <translation>Statut : </translation>
    </message>
    <message>
        <source>Reuse the transponder ?</source>
        <comment>3002</comment>
        <translation>Réutiliser le transpondeur ?</translation>
    </message>
    <message>
        <source>You need to subscribe at least 1 pigeon !</source>
        <comment>3003</comment>
        <translation>Vous devez inscrire au moins 1 pigeon !</translation>
    </message>
    <message>
        <source>The subscription amount has to be greater than 0 !</source>
        <comment>3004</comment>
        <translation>Le montant de l&apos;inscription doit être supérieur à 0 !</translation>
    </message>
    <message>
        <source>The document printer is not available !</source>
        <comment>3005</comment>
        <translation>L&apos;imprimante de documents n&apos;est pas disponible !</translation>
    </message>
    <message>
        <source>Badge of the pigeon is mandatory !</source>
        <comment>3006</comment>
        <translation>La bague du pigeon est obligatoire !</translation>
    </message>
    <message>
        <source>A 2 digit year of the pigeon&apos;s badge is mandatory</source>
        <comment>3007</comment>
        <translation>Une année de 2 chiffres sur la bague du pigeon est obligatoire</translation>
    </message>
    <message>
        <source>Invalid date of birth entered !</source>
        <comment>3008</comment>
        <translation>Date de naissance non valable !</translation>
    </message>
    <message>
        <source>This pigeon is already present in the database !</source>
        <comment>3009</comment>
        <translation>Ce pigeon est déjà dans la base de données !</translation>
    </message>
    <message>
        <source>This pigeon has already been subscribed !</source>
        <comment>3010</comment>
        <translation>Ce pigeon est déjà inscrit !</translation>
    </message>
    <message>
        <source>There is a problem with the Dralen Configuration !</source>
        <comment>3011</comment>
        <translation>Il y a un problème avec la configuration Dralen !</translation>
    </message>
    <message>
        <source>Please check the settings from the main menu ...</source>
        <comment>3012</comment>
        <translation>Vérifiez les paramètres dans le menu principal ...</translation>
    </message>
    <message>
        <source>The transponder is already in use by another pigeon !</source>
        <comment>3013</comment>
        <translation>Le transpondeur est déjà utilisé par un autre pigeon !</translation>
    </message>
    <message>
        <source>Use &apos;Reuse Transponder&apos; to free the transponder ...</source>
        <comment>3014</comment>
        <translation>Utilisez &apos;Réutiliser un transpondeur&apos; pour libérer le transpondeur ...</translation>
    </message>
    <message>
        <source>There is already a pigeon with this transponder code in the database !</source>
        <comment>3015</comment>
        <translation>Il y a déjà un pigeon avec ce code de transpondeur dans la base de données !</translation>
    </message>
    <message>
        <source>Use the &apos;reactivate transponder&apos; to resuse the transponder ...</source>
        <comment>3016</comment>
        <translation>Utilisez &apos;Réutiliser un transpondeur&apos; pour réutiliser le transpondeur ...</translation>
    </message>
    <message>
        <source>Unable to remove selected housing facility !</source>
        <comment>3017</comment>
        <translation>Impossible de supprimer le colombier choisi !</translation>
    </message>
    <message>
        <source>Probable cause : There are probably still some pigeons housed in the facility ...</source>
        <comment>3018</comment>
        <translation>Cause probable : des pigeons sont probablement encore logés dans ce colombier ...</translation>
    </message>
    <message>
        <source>U need to supply at least a name for the housing facility !</source>
        <comment>3019</comment>
        <translation>Donnez au moins un nom au colombier !</translation>
    </message>
    <message>
        <source>A valid date is required !</source>
        <comment>3020</comment>
        <translation>Une date valable est obligatoire !</translation>
    </message>
    <message>
        <source>The settings must be entered !</source>
        <comment>3021</comment>
        <translation>Les paramètres doivent être remplis !</translation>
    </message>
    <message>
        <source>The timeout must be greater than zero !</source>
        <comment>3022</comment>
        <translation>Le délai doit être supérieur à zéro !</translation>
    </message>
    <message>
        <source>Configuration Error ...</source>
        <comment>3023</comment>
        <translation>Erreur de configuration ...</translation>
    </message>
    <message>
        <source>Invalid transponder or no transponder found !</source>
        <comment>3024</comment>
        <translation>Transpondeur non valable ou aucun transpondeur trouvé !</translation>
    </message>
    <message>
        <source>The selected client cannot be removed from the database !</source>
        <comment>3025</comment>
        <translation>Le client choisi ne peut pas être supprimé de la base de données !</translation>
    </message>
    <message>
        <source>There is still data connected to the client ...</source>
        <comment>3026</comment>
        <translation>Des données sont encore liées à ce client ...</translation>
    </message>
    <message>
        <source>The name of the client is mandatory !</source>
        <comment>3027</comment>
        <translation>Le nom du client est obligatoire !</translation>
    </message>
    <message>
        <source>Invalid date of birth entered !</source>
        <comment>3028</comment>
        <translation>Date de naissance non valable !</translation>
    </message>
    <message>
        <source>The client is being serviced at another workstation !</source>
        <comment>3029</comment>
        <translation>Le client est en cours de traitement à un autre poste !</translation>
    </message>
    <message>
        <source>Try again later ...</source>
        <comment>3030</comment>
        <translation>Réessayez plus tard ...</translation>
    </message>
    <message>
        <source>Exit Subscription Module ?</source>
        <comment>3031</comment>
        <translation>Quitter le module d&apos;inscription ?</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the current subscription ?</source>
        <comment>3032</comment>
        <translation>Voulez-vous vraiment annuler l&apos;inscription en cours ?</translation>
    </message>
    <message>
        <source>Do you want to remove the selected pigeon ?</source>
        <comment>3033</comment>
        <translation>Voulez-vous retirer le pigeon choisi ?</translation>
    </message>
    <message>
        <source>Delete housing falicity [</source>
        <comment>3034</comment>
        <translation>Supprimer le colombier [</translation>
    </message>
    <message>
        <source>Do you really want to clear all selected account data ?</source>
        <comment>3035</comment>
        <translation>Voulez-vous vraiment effacer toutes les données de compte choisies ?</translation>
    </message>
    <message>
        <source>Are you sure ?</source>
        <comment>3036</comment>
        <translation>Êtes-vous sûr ?</translation>
    </message>
    <message>
        <source>Delete currently selected account entry ?</source>
        <comment>3037</comment>
        <translation>Supprimer l&apos;écriture choisie ?</translation>
    </message>
    <message>
        <source>Do you want also to delete the subscription ?</source>
        <comment>3038</comment>
        <translation>Voulez-vous aussi supprimer l&apos;inscription ?</translation>
    </message>
    <message>
        <source>The amount entered is will increase the credit amount over then the debet amount !</source>
        <comment>3039</comment>
        <translation>Le montant saisi rendra le crédit supérieur au débit !</translation>
    </message>
    <message>
        <source>Proceed with the amount ?</source>
        <comment>3040</comment>
        <translation>Continuer avec ce montant ?</translation>
    </message>
    <message>
        <source>Print current pigeons for the selected owner ?</source>
        <comment>3041</comment>
        <translation>Imprimer les pigeons actuels du propriétaire choisi ?</translation>
    </message>
    <message>
        <source>Delete currently selected client from the database ?</source>
        <comment>3042</comment>
        <translation>Supprimer le client choisi de la base de données ?</translation>
    </message>
    <message>
        <source>Transfer contact to clients?</source>
        <comment>3043</comment>
        <translation>Transférer le contact vers les clients ?</translation>
    </message>
    <message>
        <source>Price per pigeon incl. VAT </source>
        <comment>1179</comment>
        <translation>Prix par pigeon TVA incl. </translation>
    </message>
</context>
<context>
    <name>Titles</name>
    <message>
        <source>KDT Subscriptions</source>
        <translation>KDT Inscriptions</translation>
    </message>
    <message>
        <source>Subscriptions</source>
        <translation>Inscriptions</translation>
    </message>
    <message>
        <source>KDT Subscriptions !</source>
        <translation>KDT Inscriptions</translation>
    </message>
    <message>
        <source>KDT Subscritpions</source>
        <translation>KDT Inscriptions</translation>
    </message>
    <message>
        <source>KDT Subscri</source>
        <translation>KDT Inscriptions</translation>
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
        <translation>COMPTE CLIENT</translation>
    </message>
    <message>
        <source> Total Debet :</source>
        <translation> Total débit :</translation>
    </message>
    <message>
        <source>Total Credit :</source>
        <translation>Total crédit :</translation>
    </message>
    <message>
        <source>Account Total :</source>
        <translation>Solde du compte :</translation>
    </message>
    <message>
        <source> Client :</source>
        <translation> Client :</translation>
    </message>
    <message>
        <source>New [F2]</source>
        <translation>Nouveau [F2]</translation>
    </message>
    <message>
        <source>Edit [F3]</source>
        <translation>Modifier [F3]</translation>
    </message>
    <message>
        <source>Delete [F4]</source>
        <translation>Supprimer [F4]</translation>
    </message>
    <message>
        <source>Filter [F6]</source>
        <translation>Filtre [F6]</translation>
    </message>
    <message>
        <source>Payment [F7]</source>
        <translation>Paiement [F7]</translation>
    </message>
    <message>
        <source>Clear Account [F8]</source>
        <translation>Solder le compte [F8]</translation>
    </message>
    <message>
        <source>Export [F9]</source>
        <translation>Exporter [F9]</translation>
    </message>
    <message>
        <source>Close [F12]</source>
        <translation>Fermer [F12]</translation>
    </message>
</context>
<context>
    <name>frmAddRekening</name>
    <message>
        <source> ADD ACCOUNT ENTRY</source>
        <translation> AJOUTER UNE ÉCRITURE</translation>
    </message>
    <message>
        <source> Date </source>
        <translation> Date </translation>
    </message>
    <message>
        <source> Code </source>
        <translation> Code </translation>
    </message>
    <message>
        <source>Description </source>
        <translation>Description </translation>
    </message>
    <message>
        <source> Debet </source>
        <translation> Débit </translation>
    </message>
    <message>
        <source> Credit </source>
        <translation> Crédit </translation>
    </message>
    <message>
        <source>Cancel [ESC]</source>
        <translation>Annuler [ESC]</translation>
    </message>
    <message>
        <source>Add Account Entry [F10]</source>
        <translation>Ajouter l&apos;écriture [F10]</translation>
    </message>
</context>
<context>
    <name>frmDralen</name>
    <message>
        <source> DRALEN SETTINGS</source>
        <translation> PARAMÈTRES DRALEN</translation>
    </message>
    <message>
        <source>Port Number </source>
        <translation>Port </translation>
    </message>
    <message>
        <source>Settings </source>
        <translation>Paramètres </translation>
    </message>
    <message>
        <source>Timeout </source>
        <translation>Délai </translation>
    </message>
    <message>
        <source> Retry </source>
        <translation> Essais </translation>
    </message>
    <message>
        <source>Device </source>
        <translation>Appareil </translation>
    </message>
    <message>
        <source>The serial device the chosen COM entry stands for</source>
        <translation>L&apos;appareil série que représente le port COM choisi</translation>
    </message>
    <message>
        <source>Cancel [ESC]</source>
        <translation>Annuler [ESC]</translation>
    </message>
    <message>
        <source>Update [F10]</source>
        <translation>Enregistrer [F10]</translation>
    </message>
    <message>
        <source>Language </source>
        <translation>Langue </translation>
    </message>
    <message>
        <source>A new language takes effect at the next start of the program.</source>
        <translation>Une nouvelle langue s&apos;applique au prochain démarrage du programme.</translation>
    </message>
</context>
<context>
    <name>frmDuif</name>
    <message>
        <source> NEW PIGEON</source>
        <translation> NOUVEAU PIGEON</translation>
    </message>
    <message>
        <source> Country </source>
        <translation> Pays </translation>
    </message>
    <message>
        <source> Year </source>
        <translation> Année </translation>
    </message>
    <message>
        <source> Badge </source>
        <translation> Bague </translation>
    </message>
    <message>
        <source>Name </source>
        <translation>Nom </translation>
    </message>
    <message>
        <source>Sexe </source>
        <translation>Sexe </translation>
    </message>
    <message>
        <source>Color </source>
        <translation>Couleur </translation>
    </message>
    <message>
        <source>Date of  Birth </source>
        <translation>Date de naissance </translation>
    </message>
    <message>
        <source> Race Settings </source>
        <translation> Concours </translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Small Fond</source>
        <translation>Petit fond</translation>
    </message>
    <message>
        <source>Fond</source>
        <translation>Fond</translation>
    </message>
    <message>
        <source>Large Fond</source>
        <translation>Grand fond</translation>
    </message>
    <message>
        <source>KDT Choice</source>
        <translation>Choix KDT</translation>
    </message>
    <message>
        <source>Cancel [ESC]</source>
        <translation>Annuler [ESC]</translation>
    </message>
    <message>
        <source>Add Pigeon [F10]</source>
        <translation>Ajouter le pigeon [F10]</translation>
    </message>
</context>
<context>
    <name>frmDuivenLijst</name>
    <message>
        <source>CURRENT PIGEONS</source>
        <translation>PIGEONS ACTUELS</translation>
    </message>
    <message>
        <source> Name :</source>
        <translation> Nom :</translation>
    </message>
    <message>
        <source>Address :</source>
        <translation>Adresse :</translation>
    </message>
    <message>
        <source>Province :</source>
        <translation>Province :</translation>
    </message>
    <message>
        <source>Country :</source>
        <translation>Pays :</translation>
    </message>
    <message>
        <source> Race Categories </source>
        <translation> Catégories de concours </translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Small Fond</source>
        <translation>Petit fond</translation>
    </message>
    <message>
        <source>Fond</source>
        <translation>Fond</translation>
    </message>
    <message>
        <source>Large Fond</source>
        <translation>Grand fond</translation>
    </message>
    <message>
        <source>KDT Choice</source>
        <translation>Choix KDT</translation>
    </message>
    <message>
        <source> KDT Points </source>
        <translation> Points KDT </translation>
    </message>
    <message>
        <source>Speed :</source>
        <translation>Vitesse :</translation>
    </message>
    <message>
        <source>Light Fond :</source>
        <translation>Petit fond :</translation>
    </message>
    <message>
        <source>Fond :</source>
        <translation>Fond :</translation>
    </message>
    <message>
        <source>Large Fond :</source>
        <translation>Grand fond :</translation>
    </message>
    <message>
        <source> Best Result KDT</source>
        <translation> Meilleur résultat KDT</translation>
    </message>
    <message>
        <source> Best Result</source>
        <translation> Meilleur résultat</translation>
    </message>
    <message>
        <source> Race Entries </source>
        <translation> Participations </translation>
    </message>
    <message>
        <source>Print [F5]</source>
        <translation>Imprimer [F5]</translation>
    </message>
    <message>
        <source>Export [F9]</source>
        <translation>Exporter [F9]</translation>
    </message>
    <message>
        <source>Close [F12]</source>
        <translation>Fermer [F12]</translation>
    </message>
</context>
<context>
    <name>frmELBadge</name>
    <message>
        <source>Place the pigeon or transponder in the registration antenna</source>
        <translation>Placez le pigeon ou le transpondeur sur l&apos;antenne d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Press [ESC] to reset or cancel</source>
        <translation>Appuyez sur [ESC] pour recommencer ou annuler</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>frmELBadgeIn</name>
    <message>
        <source>Place the pigeon or transponder in the registration antenna</source>
        <translation>Placez le pigeon ou le transpondeur sur l&apos;antenne d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Press [ESC] to reset or cancel</source>
        <translation>Appuyez sur [ESC] pour recommencer ou annuler</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>frmEditHok</name>
    <message>
        <source> HOUSING </source>
        <translation> COLOMBIER </translation>
    </message>
    <message>
        <source>Modify or enter the new housing details </source>
        <translation>Modifiez le colombier ou saisissez un nouveau colombier </translation>
    </message>
    <message>
        <source> Housing </source>
        <translation> Colombier </translation>
    </message>
    <message>
        <source> Departement </source>
        <translation> Section </translation>
    </message>
    <message>
        <source> Floor </source>
        <translation> Étage </translation>
    </message>
    <message>
        <source>Cancel [ESC]</source>
        <translation>Annuler [ESC]</translation>
    </message>
    <message>
        <source>Save [F10]</source>
        <translation>Enregistrer [F10]</translation>
    </message>
</context>
<context>
    <name>frmFilterAccount</name>
    <message>
        <source>All Accounts [F1]</source>
        <translation>Tous les comptes [F1]</translation>
    </message>
    <message>
        <source>Open Account [F2]</source>
        <translation>Comptes ouverts [F2]</translation>
    </message>
    <message>
        <source>Cancel [ESC]</source>
        <translation>Annuler [ESC]</translation>
    </message>
</context>
<context>
    <name>frmHok</name>
    <message>
        <source> HOUSING FACILITIES</source>
        <translation> COLOMBIERS</translation>
    </message>
    <message>
        <source>Cancel [ESC]</source>
        <translation>Annuler [ESC]</translation>
    </message>
    <message>
        <source>New [F2]</source>
        <translation>Nouveau [F2]</translation>
    </message>
    <message>
        <source>Edit [F3]</source>
        <translation>Modifier [F3]</translation>
    </message>
    <message>
        <source>Delete [F4]</source>
        <translation>Supprimer [F4]</translation>
    </message>
    <message>
        <source>Select [F10]</source>
        <translation>Choisir [F10]</translation>
    </message>
</context>
<context>
    <name>frmInschrijven</name>
    <message>
        <source>SUBSCRIBE PIGEONS</source>
        <translation>INSCRIRE DES PIGEONS</translation>
    </message>
    <message>
        <source>Owner :</source>
        <translation>Propriétaire :</translation>
    </message>
    <message>
        <source>Housing :</source>
        <translation>Colombier :</translation>
    </message>
    <message>
        <source>Pigeons :</source>
        <translation>Pigeons :</translation>
    </message>
    <message>
        <source>Reserve :</source>
        <translation>Réserve :</translation>
    </message>
    <message>
        <source>PIGEONS</source>
        <translation>PIGEONS</translation>
    </message>
    <message>
        <source> Race Settings </source>
        <translation> Concours </translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Small Fond</source>
        <translation>Petit fond</translation>
    </message>
    <message>
        <source>Fond</source>
        <translation>Fond</translation>
    </message>
    <message>
        <source>Large Fond</source>
        <translation>Grand fond</translation>
    </message>
    <message>
        <source>KDT Choice</source>
        <translation>Choix KDT</translation>
    </message>
    <message>
        <source>Press [DEL] to remove the selected pigeon / [INS] to change race settings </source>
        <translation>Appuyez sur [DEL] pour retirer le pigeon choisi / [INS] pour changer ses concours </translation>
    </message>
    <message>
        <source>Pigeon [F2]</source>
        <translation>Pigeon [F2]</translation>
    </message>
    <message>
        <source>Current Pigeons [F8]</source>
        <translation>Pigeons actuels [F8]</translation>
    </message>
    <message>
        <source>Cancel [ESC]</source>
        <translation>Annuler [ESC]</translation>
    </message>
    <message>
        <source>Subscribe [F10]</source>
        <translation>Inscrire [F10]</translation>
    </message>
</context>
<context>
    <name>frmInschrijving</name>
    <message>
        <source>PIGEON SUBSCRIPTION</source>
        <translation>INSCRIPTION DES PIGEONS</translation>
    </message>
    <message>
        <source>Subscribe [F2]</source>
        <translation>Inscrire [F2]</translation>
    </message>
    <message>
        <source>Current Pigeons [F8]</source>
        <translation>Pigeons actuels [F8]</translation>
    </message>
    <message>
        <source>Export [F9]</source>
        <translation>Exporter [F9]</translation>
    </message>
    <message>
        <source>Close [F12]</source>
        <translation>Fermer [F12]</translation>
    </message>
</context>
<context>
    <name>frmKiesKlant</name>
    <message>
        <source> CHOOSE CLIENT </source>
        <translation> CHOISIR UN CLIENT </translation>
    </message>
    <message>
        <source> Typ part of the name of the client to find ...</source>
        <translation> Tapez une partie du nom du client ...</translation>
    </message>
    <message>
        <source>Cancel [ESC]</source>
        <translation>Annuler [ESC]</translation>
    </message>
    <message>
        <source>Select [F10]</source>
        <translation>Choisir [F10]</translation>
    </message>
</context>
<context>
    <name>frmKlantDatabase</name>
    <message>
        <source> CHOOSE DATABASE </source>
        <translation> CHOISIR LA BASE DE DONNÉES </translation>
    </message>
    <message>
        <source>Clients [F1]</source>
        <translation>Clients [F1]</translation>
    </message>
    <message>
        <source>Contacts [F2]</source>
        <translation>Contacts [F2]</translation>
    </message>
    <message>
        <source>Cancel [ESC]</source>
        <translation>Annuler [ESC]</translation>
    </message>
</context>
<context>
    <name>frmKlanten</name>
    <message>
        <source>CLIENT INFORMATION</source>
        <translation>FICHE CLIENT</translation>
    </message>
    <message>
        <source> CLIENT INFORMATION</source>
        <translation> FICHE CLIENT</translation>
    </message>
    <message>
        <source> General </source>
        <translation> Général </translation>
    </message>
    <message>
        <source> First Name </source>
        <translation> Prénom </translation>
    </message>
    <message>
        <source> Last Name </source>
        <translation> Nom </translation>
    </message>
    <message>
        <source> Adress </source>
        <translation> Adresse </translation>
    </message>
    <message>
        <source> ZIP Code </source>
        <translation> Code postal </translation>
    </message>
    <message>
        <source> City </source>
        <translation> Localité </translation>
    </message>
    <message>
        <source> Province/State </source>
        <translation> Province/État </translation>
    </message>
    <message>
        <source> Country </source>
        <translation> Pays </translation>
    </message>
    <message>
        <source> EMail Adress </source>
        <translation> Adresse e-mail </translation>
    </message>
    <message>
        <source> Ref # </source>
        <translation> Réf. n° </translation>
    </message>
    <message>
        <source> Client Number </source>
        <translation> Numéro de client </translation>
    </message>
    <message>
        <source> Telephone </source>
        <translation> Téléphone </translation>
    </message>
    <message>
        <source> Home </source>
        <translation> Domicile </translation>
    </message>
    <message>
        <source> Work </source>
        <translation> Travail </translation>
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
        <translation> Finances </translation>
    </message>
    <message>
        <source> Bank </source>
        <translation> Banque </translation>
    </message>
    <message>
        <source>Adress </source>
        <translation>Adresse </translation>
    </message>
    <message>
        <source> Account </source>
        <translation> Compte </translation>
    </message>
    <message>
        <source> Credit Card </source>
        <translation> Carte de crédit </translation>
    </message>
    <message>
        <source> Miscellanious </source>
        <translation> Divers </translation>
    </message>
    <message>
        <source> Language </source>
        <translation> Langue </translation>
    </message>
    <message>
        <source> P-Card </source>
        <translation> Carte P </translation>
    </message>
    <message>
        <source> DOB </source>
        <translation> Date naiss. </translation>
    </message>
    <message>
        <source>  Subscription Date </source>
        <translation>  Date d&apos;inscription </translation>
    </message>
    <message>
        <source>Advertisement Board</source>
        <translation>Panneau publicitaire</translation>
    </message>
    <message>
        <source>Send Card </source>
        <translation>Envoyer la carte </translation>
    </message>
    <message>
        <source> Contact </source>
        <translation> Contact </translation>
    </message>
    <message>
        <source> Remarks </source>
        <translation> Remarques </translation>
    </message>
    <message>
        <source>New [F2]</source>
        <translation>Nouveau [F2]</translation>
    </message>
    <message>
        <source>Edit [F3]</source>
        <translation>Modifier [F3]</translation>
    </message>
    <message>
        <source>Delete [F4]</source>
        <translation>Supprimer [F4]</translation>
    </message>
    <message>
        <source>Search [F7]</source>
        <translation>Chercher [F7]</translation>
    </message>
    <message>
        <source>Current Pigeons [F8]</source>
        <translation>Pigeons actuels [F8]</translation>
    </message>
    <message>
        <source>Transfer [F9]</source>
        <translation>Transférer [F9]</translation>
    </message>
    <message>
        <source>Database [F11]</source>
        <translation>Base de données [F11]</translation>
    </message>
    <message>
        <source>Close [F12]</source>
        <translation>Fermer [F12]</translation>
    </message>
    <message>
        <source>Update [F10]</source>
        <translation>Enregistrer [F10]</translation>
    </message>
    <message>
        <source>Cancel [ESC]</source>
        <translation>Annuler [ESC]</translation>
    </message>
    <message>
        <source>Portal Code [F5]</source>
        <translation>Code portail [F5]</translation>
    </message>
    <message>
        <source>Revoke Portal Code [F6]</source>
        <translation>Révoquer le code portail [F6]</translation>
    </message>
</context>
<context>
    <name>frmKopie</name>
    <message>
        <source>Enter the number of copies you want to print of the selected document ...</source>
        <translation>Indiquez le nombre d&apos;exemplaires à imprimer du document choisi ...</translation>
    </message>
    <message>
        <source>Number of copies </source>
        <translation>Nombre d&apos;exemplaires </translation>
    </message>
    <message>
        <source>Press [ENTER] to print or [ESC] to cancel</source>
        <translation>Appuyez sur [ENTER] pour imprimer ou sur [ESC] pour annuler</translation>
    </message>
</context>
<context>
    <name>frmMenu</name>
    <message>
        <source>SUBSCRIPTIONS</source>
        <translation>INSCRIPTIONS</translation>
    </message>
    <message>
        <source>Build : </source>
        <translation>Version : </translation>
    </message>
    <message>
        <source>OS : </source>
        <translation>OS : </translation>
    </message>
    <message>
        <source>Clients / Contacts [F2]</source>
        <translation>Clients / Contacts [F2]</translation>
    </message>
    <message>
        <source>Subscriptions [F3]</source>
        <translation>Inscriptions [F3]</translation>
    </message>
    <message>
        <source>Pigeon Entry [F4]</source>
        <translation>Inscription des pigeons [F4]</translation>
    </message>
    <message>
        <source>Client Account [F8]</source>
        <translation>Compte client [F8]</translation>
    </message>
    <message>
        <source>Reuse Transponder [F10]</source>
        <translation>Réutiliser un transpondeur [F10]</translation>
    </message>
    <message>
        <source>© Dralen Configuration  [F11]</source>
        <translation>© Configuration Dralen  [F11]</translation>
    </message>
    <message>
        <source>Exit Program [F12]</source>
        <translation>Quitter le programme [F12]</translation>
    </message>
    <message>
        <source>Race Results [F7]</source>
        <translation>Résultats des concours [F7]</translation>
    </message>
</context>
<context>
    <name>frmPayement</name>
    <message>
        <source> ADD PAYMENT</source>
        <translation> AJOUTER UN PAIEMENT</translation>
    </message>
    <message>
        <source>Enter the amount to add to the account. Press [ESC] to cancel</source>
        <translation>Indiquez le montant à ajouter au compte. Appuyez sur [ESC] pour annuler</translation>
    </message>
    <message>
        <source> Amount </source>
        <translation> Montant </translation>
    </message>
    <message>
        <source>Press [ENTER] to add the amount or [ESC] to cancel</source>
        <translation>Appuyez sur [ENTER] pour ajouter le montant ou sur [ESC] pour annuler</translation>
    </message>
</context>
<context>
    <name>frmQuick</name>
    <message>
        <source>Enter the rightmost part of the badge number to find in the database </source>
        <translation>Tapez la fin du numéro de bague pour trouver le pigeon dans la base de données </translation>
    </message>
</context>
<context>
    <name>frmResultsImport</name>
    <message>
        <source>RACE RESULTS</source>
        <translation>RÉSULTATS DES CONCOURS</translation>
    </message>
    <message>
        <source>Store [F5]</source>
        <translation>Enregistrer [F5]</translation>
    </message>
    <message>
        <source>Close [ESC]</source>
        <translation>Fermer [ESC]</translation>
    </message>
</context>
<context>
    <name>frmReuse</name>
    <message>
        <source>Select the new status for the pigeon and place the transponder in the registration antenna</source>
        <translation>Choisissez le nouveau statut du pigeon et placez le transpondeur sur l&apos;antenne d&apos;enregistrement</translation>
    </message>
    <message>
        <source>The transponder will be cleared from the pigeon and the status will eventually be changed.  You will not be able to enter the pigeon into a race until a transponder is allocated to the pigeon again...</source>
        <translation>Le transpondeur sera retiré du pigeon et son statut sera éventuellement modifié.  Le pigeon ne pourra plus participer à un concours tant qu&apos;un transpondeur ne lui aura pas été attribué à nouveau...</translation>
    </message>
    <message>
        <source>Press [ESC] to reset or cancel</source>
        <translation>Appuyez sur [ESC] pour recommencer ou annuler</translation>
    </message>
    <message>
        <source>or type the code here</source>
        <translation>ou tapez ici le code</translation>
    </message>
</context>
<context>
    <name>frmSubscript</name>
    <message>
        <source>PIGEON SUBSCRIPTIONS</source>
        <translation>INSCRIPTIONS DE PIGEONS</translation>
    </message>
    <message>
        <source> Pigeons </source>
        <translation> Pigeons </translation>
    </message>
    <message>
        <source> Reserve Pigeons </source>
        <translation> Pigeons de réserve </translation>
    </message>
    <message>
        <source> %VAT </source>
        <translation> TVA % </translation>
    </message>
    <message>
        <source>Advanced Payement</source>
        <translation>Acompte</translation>
    </message>
    <message>
        <source>Account [F9]</source>
        <translation>Compte [F9]</translation>
    </message>
    <message>
        <source>Subscribe [F10]</source>
        <translation>Inscrire [F10]</translation>
    </message>
    <message>
        <source>Close [F12]</source>
        <translation>Fermer [F12]</translation>
    </message>
    <message>
        <source>Price per pigeon incl. VAT </source>
        <translation>Prix par pigeon TVA incl. </translation>
    </message>
    <message>
        <source>Total </source>
        <translation>Total </translation>
    </message>
</context>
<context>
    <name>frmTaal</name>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Choose the language of this workstation.</source>
        <translation>Choisissez la langue de ce poste de travail.</translation>
    </message>
    <message>
        <source>It can be changed later in the port settings (F11 of the menu).</source>
        <translation>Vous pourrez la changer plus tard dans les paramètres du port (F11 du menu).</translation>
    </message>
    <message>
        <source>Cancel [ESC]</source>
        <translation>Annuler [ESC]</translation>
    </message>
    <message>
        <source>Select [F10]</source>
        <translation>Choisir [F10]</translation>
    </message>
</context>
<context>
    <name>frmraceSettings</name>
    <message>
        <source> RACE SETTINGS</source>
        <translation> CONCOURS</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Small Fond</source>
        <translation>Petit fond</translation>
    </message>
    <message>
        <source>Fond</source>
        <translation>Fond</translation>
    </message>
    <message>
        <source>Large Fond</source>
        <translation>Grand fond</translation>
    </message>
    <message>
        <source>KDT Choice</source>
        <translation>Choix KDT</translation>
    </message>
    <message>
        <source>Press [ENTER] to keep the categories or [ESC] to cancel</source>
        <translation>Appuyez sur [ENTER] pour garder les catégories ou sur [ESC] pour annuler</translation>
    </message>
</context>
<context>
    <name>frmsubscribing</name>
    <message>
        <source>Subscribing pigeons</source>
        <translation>Inscription des bagues</translation>
    </message>
    <message>
        <source>Enter Ringnumbers</source>
        <translation>Saisir les bagues</translation>
    </message>
    <message>
        <source>Scan El. Rings</source>
        <translation>Lire les bagues élec.</translation>
    </message>
    <message>
        <source>Find Fancier</source>
        <translation>Chercher un amateur</translation>
    </message>
    <message>
        <source>Exit Ringnumber Entry</source>
        <translation>Quitter la saisie</translation>
    </message>
    <message>
        <source>Find Pigeon</source>
        <translation>Chercher un pigeon</translation>
    </message>
    <message>
        <source>Exit El. Ring Scan</source>
        <translation>Quitter la lecture</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Entering Fed. Bandnumbers</source>
        <translation>Saisie des bagues fédérales</translation>
    </message>
    <message>
        <source>Name : </source>
        <translation>Nom : </translation>
    </message>
    <message>
        <source>Adress : </source>
        <translation>Adresse : </translation>
    </message>
    <message>
        <source>Zip : </source>
        <translation>Code postal : </translation>
    </message>
    <message>
        <source>City : </source>
        <translation>Localité : </translation>
    </message>
    <message>
        <source>Country : </source>
        <translation>Pays : </translation>
    </message>
    <message>
        <source>Save Ringnumbers</source>
        <translation>Enregistrer les bagues</translation>
    </message>
    <message>
        <source>Clear Ringnumbers</source>
        <translation>Effacer les bagues</translation>
    </message>
    <message>
        <source>Find Next Fancier</source>
        <translation>Amateur suivant</translation>
    </message>
    <message>
        <source>Linking El. Ring to Fed. bandnumber</source>
        <translation>Lier la bague élec. à la bague fédérale</translation>
    </message>
    <message>
        <source>Fancier  : </source>
        <translation>Amateur : </translation>
    </message>
    <message>
        <source>Country  : </source>
        <translation>Pays : </translation>
    </message>
    <message>
        <source>Fed. Band : </source>
        <translation>Bague féd. : </translation>
    </message>
    <message>
        <source>El. ring : </source>
        <translation>Bague élec. : </translation>
    </message>
    <message>
        <source>Color : </source>
        <translation>Couleur : </translation>
    </message>
    <message>
        <source>Sexe : </source>
        <translation>Sexe : </translation>
    </message>
    <message>
        <source>Scan El. Ring</source>
        <translation>Lire la bague élec.</translation>
    </message>
    <message>
        <source>Save Ringcombination</source>
        <translation>Enregistrer le couplage</translation>
    </message>
    <message>
        <source>Find Next Fed. Band</source>
        <translation>Bague fédérale suivante</translation>
    </message>
</context>
<context>
    <name>kdt::AntennaDialog</name>
    <message>
        <source>The transponder code was not checked</source>
        <translation>Le code du transpondeur n&apos;a pas été vérifié</translation>
    </message>
    <message>
        <source>The code was not taken.</source>
        <translation>Le code n&apos;a pas été repris.</translation>
    </message>
    <message>
        <source>Read or type it again when the connection is back.</source>
        <translation>Lisez-le ou tapez-le à nouveau quand la connexion sera rétablie.</translation>
    </message>
    <message>
        <source>There is a problem with the Dralen Configuration !</source>
        <translation>Il y a un problème avec la configuration Dralen !</translation>
    </message>
    <message>
        <source>Please check the settings from the main menu ...</source>
        <translation>Vérifiez les paramètres dans le menu principal ...</translation>
    </message>
    <message>
        <source>There is already a pigeon with this transponder code in the database !</source>
        <translation>Il y a déjà un pigeon avec ce code de transpondeur dans la base de données !</translation>
    </message>
    <message>
        <source>Use the &apos;reactivate transponder&apos; to resuse the transponder ...</source>
        <translation>Utilisez &apos;Réutiliser un transpondeur&apos; pour réutiliser le transpondeur ...</translation>
    </message>
    <message>
        <source>The transponder is already in use by another pigeon !</source>
        <translation>Le transpondeur est déjà utilisé par un autre pigeon !</translation>
    </message>
    <message>
        <source>Use &apos;Reuse Transponder&apos; to free the transponder ...</source>
        <translation>Utilisez &apos;Réutiliser un transpondeur&apos; pour libérer le transpondeur ...</translation>
    </message>
    <message>
        <source>Pigeon %1</source>
        <translation>Pigeon %1</translation>
    </message>
    <message>
        <source>Pigeon %1, owner %2</source>
        <translation>Pigeon %1, propriétaire %2</translation>
    </message>
    <message>
        <source>The antenna does not answer on %1.
Check that it is plugged in and switched on. The dialog goes on waiting for a transponder or a typed code.</source>
        <translation>L&apos;antenne ne répond pas sur %1.
Vérifiez qu&apos;elle est branchée et allumée. La fenêtre continue d&apos;attendre un transpondeur ou un code tapé.</translation>
    </message>
    <message>
        <source>Port: %1</source>
        <translation>Port : %1</translation>
    </message>
    <message>
        <source>Configuration Error ...</source>
        <translation>Erreur de configuration ...</translation>
    </message>
    <message>
        <source>The device on %1 cannot be opened.</source>
        <translation>L&apos;appareil sur %1 ne peut pas être ouvert.</translation>
    </message>
    <message>
        <source>Check that the antenna is plugged in, or choose its port in the port settings.</source>
        <translation>Vérifiez que l&apos;antenne est branchée, ou choisissez son port dans les réglages du port.</translation>
    </message>
    <message>
        <source>The device on %1 was unplugged.</source>
        <translation>L&apos;appareil sur %1 a été débranché.</translation>
    </message>
    <message>
        <source>Plug it in again, then open this dialog again.</source>
        <translation>Rebranchez-le, puis rouvrez cette fenêtre.</translation>
    </message>
</context>
<context>
    <name>kdt::ClientChoiceModel</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Prénom</translation>
    </message>
    <message>
        <source>Client Number</source>
        <translation>Numéro de client</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Localité</translation>
    </message>
</context>
<context>
    <name>kdt::ClientListModel</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Prénom</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Pays</translation>
    </message>
    <message>
        <source>Client Number</source>
        <translation>Numéro de client</translation>
    </message>
</context>
<context>
    <name>kdt::CurrentPigeonsModel</name>
    <message>
        <source>Ctry</source>
        <translation>Pays</translation>
    </message>
    <message>
        <source>Badge</source>
        <translation>Bague</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Sexe</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transpondeur</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Statut</translation>
    </message>
    <message>
        <source>Housing</source>
        <translation>Colombier</translation>
    </message>
    <message>
        <source>Departement</source>
        <translation>Section</translation>
    </message>
</context>
<context>
    <name>kdt::FrmMsgBox</name>
    <message>
        <source>See...</source>
        <translation>Voir...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>kdt::FrmUpload</name>
    <message>
        <source>Something is wrong with the settings</source>
        <translation>Les paramètres ne sont pas corrects</translation>
    </message>
    <message>
        <source>No communication #1</source>
        <translation>Pas de communication #1</translation>
    </message>
    <message>
        <source>No communication #2</source>
        <translation>Pas de communication #2</translation>
    </message>
    <message>
        <source>The basket file holds %1 pigeons, not %2: the upload stopped before pigeon %3.</source>
        <translation>Le fichier d&apos;enlogement contient %1 pigeons, et non %2 : l&apos;envoi s&apos;est arrêté avant le pigeon %3.</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>rien</translation>
    </message>
    <message>
        <source>byte %1</source>
        <translation>octet %1</translation>
    </message>
    <message>
        <source>Pigeons to send: %1 (the file counts %2)</source>
        <translation>Pigeons à envoyer : %1 (le fichier en compte %2)</translation>
    </message>
    <message>
        <source>Pigeons to send: %1</source>
        <translation>Pigeons à envoyer : %1</translation>
    </message>
    <message>
        <source>Basket file: %1</source>
        <translation>Fichier des paniers : %1</translation>
    </message>
    <message>
        <source>Port: %1 at %2</source>
        <translation>Port : %1 à %2</translation>
    </message>
    <message>
        <source>The device on %1 cannot be opened.</source>
        <translation>L&apos;appareil sur %1 ne peut pas être ouvert.</translation>
    </message>
    <message>
        <source>The device on %1 was unplugged at record %2 of %3.</source>
        <translation>L&apos;appareil sur %1 a été débranché à l&apos;enregistrement %2 sur %3.</translation>
    </message>
    <message>
        <source>The clock refused record %1 of %2, the pigeon with code %3 (the clock answered %4).<byte value="xd"/><byte value="xd"/>The records before it were accepted.</source>
        <translation>L&apos;horloge a refusé l&apos;enregistrement %1 sur %2, le pigeon de code %3 (l&apos;horloge a répondu %4).<byte value="xd"/><byte value="xd"/>Les enregistrements précédents ont été acceptés.</translation>
    </message>
</context>
<context>
    <name>kdt::HousingListModel</name>
    <message>
        <source> Housing Facility</source>
        <translation> Colombier</translation>
    </message>
    <message>
        <source> Departement</source>
        <translation> Section</translation>
    </message>
    <message>
        <source> Floor</source>
        <translation> Étage</translation>
    </message>
</context>
<context>
    <name>kdt::LedgerModel</name>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Debet</source>
        <translation>Débit</translation>
    </message>
    <message>
        <source>Credit</source>
        <translation>Crédit</translation>
    </message>
</context>
<context>
    <name>kdt::PrintPreviewDialog</name>
    <message>
        <source>Preview - %1</source>
        <translation>Aperçu - %1</translation>
    </message>
    <message>
        <source>%1 page(s), %2 copy(ies)</source>
        <translation>Pages : %1, exemplaires : %2</translation>
    </message>
    <message>
        <source>The document printer is not available !</source>
        <translation>L&apos;imprimante de documents n&apos;est pas disponible !</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; did not print the document: %2.</source>
        <translation>L&apos;imprimante « %1 » n&apos;a pas imprimé le document : %2.</translation>
    </message>
    <message>
        <source>The document waits in the queue of the printer &quot;%1&quot;: %2. It is printed when the printer goes on again.</source>
        <translation>Le document attend dans la file d&apos;attente de l&apos;imprimante « %1 » : %2. Il sera imprimé dès que l&apos;imprimante reprendra.</translation>
    </message>
</context>
<context>
    <name>kdt::SerialPort</name>
    <message>
        <source>port number %1 is not 1 to %2</source>
        <translation>le numéro de port %1 n&apos;est pas entre 1 et %2</translation>
    </message>
    <message>
        <source>the line settings &quot;%1&quot; cannot be used</source>
        <translation>les paramètres de ligne « %1 » ne sont pas utilisables</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 n&apos;existe pas</translation>
    </message>
    <message>
        <source>the port did not open</source>
        <translation>le port ne s&apos;est pas ouvert</translation>
    </message>
    <message>
        <source>the port is not open</source>
        <translation>le port n&apos;est pas ouvert</translation>
    </message>
</context>
<context>
    <name>kdt::SubscriptionListModel</name>
    <message>
        <source>Date </source>
        <translation>Date </translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Prénom</translation>
    </message>
    <message>
        <source>Pigeons </source>
        <translation>Pigeons </translation>
    </message>
    <message>
        <source># Done </source>
        <translation># Faits </translation>
    </message>
    <message>
        <source>Reserve </source>
        <translation>Réserve </translation>
    </message>
    <message>
        <source>Amount </source>
        <translation>Montant </translation>
    </message>
    <message>
        <source>Total </source>
        <translation>Total </translation>
    </message>
    <message>
        <source>Client Number</source>
        <translation>Numéro de client</translation>
    </message>
    <message>
        <source>City </source>
        <translation>Localité </translation>
    </message>
</context>
<context>
    <name>kdt::frmAccount</name>
    <message>
        <source>Delete currently selected account entry ?</source>
        <translation>Supprimer l&apos;écriture choisie ?</translation>
    </message>
    <message>
        <source>Press Enter to choose a client</source>
        <translation>Appuyez sur Entrée pour choisir un client</translation>
    </message>
    <message>
        <source>Do you want also to delete the subscription ?</source>
        <translation>Voulez-vous aussi supprimer l&apos;inscription ?</translation>
    </message>
    <message>
        <source>Account %1.csv</source>
        <translation>Compte %1.csv</translation>
    </message>
    <message>
        <source>Do you really want to clear all selected account data ?</source>
        <translation>Voulez-vous vraiment effacer toutes les données de compte choisies ?</translation>
    </message>
    <message>
        <source>Are you sure ?</source>
        <translation>Êtes-vous sûr ?</translation>
    </message>
    <message>
        <source>The account was not read</source>
        <translation>Le compte n&apos;a pas été lu</translation>
    </message>
    <message>
        <source>The ledger shows what it showed before.</source>
        <translation>Le compte montre ce qu&apos;il montrait auparavant.</translation>
    </message>
    <message>
        <source>Open accounts: only the entries still owed are listed</source>
        <translation>Comptes ouverts : seules les écritures encore dues sont affichées</translation>
    </message>
    <message>
        <source>All accounts: every entry is listed</source>
        <translation>Tous les comptes : toutes les écritures sont affichées</translation>
    </message>
</context>
<context>
    <name>kdt::frmAddRekening</name>
    <message>
        <source>A valid date is required !</source>
        <translation>Une date valable est obligatoire !</translation>
    </message>
</context>
<context>
    <name>kdt::frmDatabase</name>
    <message>
        <source>Database</source>
        <translation>Base de données</translation>
    </message>
    <message>
        <source>Where does this workstation keep its data?</source>
        <translation>Où ce poste de travail garde-t-il ses données ?</translation>
    </message>
    <message>
        <source>On this computer, in %1</source>
        <translation>Sur cet ordinateur, dans %1</translation>
    </message>
    <message>
        <source>On the centre&apos;s PostgreSQL server</source>
        <translation>Sur le serveur PostgreSQL du centre</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Serveur</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>The password is not kept in the settings: libpq reads it from %1, one line server:port:database:user:password.</source>
        <translation>Le mot de passe n&apos;est pas gardé dans les réglages : libpq le lit dans %1, une ligne serveur:port:base:utilisateur:mot de passe.</translation>
    </message>
    <message>
        <source>A change takes effect at the next start of the program.</source>
        <translation>Un changement prend effet au prochain démarrage du programme.</translation>
    </message>
    <message>
        <source>Cancel [ESC]</source>
        <translation>Annuler [ESC]</translation>
    </message>
    <message>
        <source>OK [Enter]</source>
        <translation>OK [Entrée]</translation>
    </message>
    <message>
        <source>The server must be entered.</source>
        <translation>Le serveur doit être indiqué.</translation>
    </message>
    <message>
        <source>The port must be a number from 1 to 65535.</source>
        <translation>Le port doit être un nombre de 1 à 65535.</translation>
    </message>
    <message>
        <source>The database must be entered.</source>
        <translation>La base de données doit être indiquée.</translation>
    </message>
    <message>
        <source>The user must be entered.</source>
        <translation>L&apos;utilisateur doit être indiqué.</translation>
    </message>
    <message>
        <source>The database %1 cannot be opened.<byte value="xd"/>%2<byte value="xd"/><byte value="xd"/>Nothing was changed.</source>
        <translation>La base de données %1 ne peut pas être ouverte.<byte value="xd"/>%2<byte value="xd"/><byte value="xd"/>Rien n&apos;a été changé.</translation>
    </message>
</context>
<context>
    <name>kdt::frmDralen</name>
    <message>
        <source>The settings must be entered !</source>
        <translation>Les paramètres doivent être remplis !</translation>
    </message>
    <message>
        <source>The timeout must be greater than zero !</source>
        <translation>Le délai doit être supérieur à zéro !</translation>
    </message>
    <message>
        <source>Database ...</source>
        <translation>Base de données ...</translation>
    </message>
    <message>
        <source>The settings &quot;%1&quot; must be four values separated by commas: speed, parity, data bits and stop bits, as in 9600,N,8,1.</source>
        <translation>Les réglages &quot;%1&quot; doivent être quatre valeurs séparées par des virgules : vitesse, parité, bits de données et bits d&apos;arrêt, comme 9600,N,8,1.</translation>
    </message>
    <message>
        <source>The speed &quot;%1&quot; in the settings must be a number of bits per second, as 9600.</source>
        <translation>La vitesse &quot;%1&quot; des réglages doit être un nombre de bits par seconde, comme 9600.</translation>
    </message>
    <message>
        <source>The parity &quot;%1&quot; in the settings must be N, E, O, M or S.</source>
        <translation>La parité &quot;%1&quot; des réglages doit être N, E, O, M ou S.</translation>
    </message>
    <message>
        <source>The data bits &quot;%1&quot; in the settings must be 5, 6, 7 or 8.</source>
        <translation>Les bits de données &quot;%1&quot; des réglages doivent être 5, 6, 7 ou 8.</translation>
    </message>
    <message>
        <source>The stop bits &quot;%1&quot; in the settings must be 1, 1.5 or 2.</source>
        <translation>Les bits d&apos;arrêt &quot;%1&quot; des réglages doivent être 1, 1.5 ou 2.</translation>
    </message>
    <message>
        <source>The timeout is a whole number of seconds.</source>
        <translation>Le délai est un nombre entier de secondes.</translation>
    </message>
    <message>
        <source>The timeout &quot;%1&quot; cannot be used.</source>
        <translation>Le délai &quot;%1&quot; ne peut pas être utilisé.</translation>
    </message>
    <message>
        <source>The retry count &quot;%1&quot; must be a whole number from 0 to 9.</source>
        <translation>Le nombre de reprises &quot;%1&quot; doit être un nombre entier de 0 à 9.</translation>
    </message>
</context>
<context>
    <name>kdt::frmDuif</name>
    <message>
        <source>Badge of the pigeon is mandatory !</source>
        <translation>La bague du pigeon est obligatoire !</translation>
    </message>
    <message>
        <source>A 2 digit year of the pigeon&apos;s badge is mandatory</source>
        <translation>Une année de 2 chiffres sur la bague du pigeon est obligatoire</translation>
    </message>
    <message>
        <source>Invalid date of birth entered !</source>
        <translation>Date de naissance non valable !</translation>
    </message>
    <message>
        <source>This pigeon is already present in the database !</source>
        <translation>Ce pigeon est déjà dans la base de données !</translation>
    </message>
    <message>
        <source>This pigeon has already been subscribed !</source>
        <translation>Ce pigeon est déjà inscrit !</translation>
    </message>
</context>
<context>
    <name>kdt::frmDuivenLijst</name>
    <message>
        <source>CURRENT PIGEONS</source>
        <translation>PIGEONS ACTUELS</translation>
    </message>
    <message>
        <source>Print current pigeons for the selected owner ?</source>
        <translation>Imprimer les pigeons actuels du propriétaire choisi ?</translation>
    </message>
    <message>
        <source>Pigeons %1 %2.csv</source>
        <translation>Pigeons %1 %2.csv</translation>
    </message>
    <message>
        <source>Current pigeons %1</source>
        <translation>Pigeons actuels %1</translation>
    </message>
    <message>
        <source>Current pigeons %1 %2.pdf</source>
        <translation>Pigeons actuels %1 %2.pdf</translation>
    </message>
    <message>
        <source>The current pigeons were not read</source>
        <translation>Les pigeons actuels n&apos;ont pas été lus</translation>
    </message>
    <message>
        <source>The list stays empty.</source>
        <translation>La liste reste vide.</translation>
    </message>
    <message>
        <source>The results of the pigeon were not read</source>
        <translation>Les résultats du pigeon n&apos;ont pas été lus</translation>
    </message>
    <message>
        <source>None are shown.</source>
        <translation>Aucun n&apos;est affiché.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; did not print the current pigeons: %2.<byte value="xd"/><byte value="xd"/>Print the current pigeons again ?</source>
        <translation>L&apos;imprimante « %1 » n&apos;a pas imprimé les pigeons actuels : %2.<byte value="xd"/><byte value="xd"/>Imprimer à nouveau les pigeons actuels ?</translation>
    </message>
    <message>
        <source>The current pigeons wait in the queue of the printer &quot;%1&quot;: %2. They are printed when the printer goes on again.</source>
        <translation>Les pigeons actuels attendent dans la file d&apos;attente de l&apos;imprimante « %1 » : %2. Ils seront imprimés dès que l&apos;imprimante reprendra.</translation>
    </message>
    <message>
        <source>The current pigeons could not be printed: the document printer &quot;%1&quot; is not installed.</source>
        <translation>Les pigeons actuels n&apos;ont pas pu être imprimés : l&apos;imprimante de documents « %1 » n&apos;est pas installée.</translation>
    </message>
</context>
<context>
    <name>kdt::frmEditHok</name>
    <message>
        <source>U need to supply at least a name for the housing facility !</source>
        <translation>Donnez au moins un nom au colombier !</translation>
    </message>
</context>
<context>
    <name>kdt::frmHok</name>
    <message>
        <source>Delete housing falicity [</source>
        <translation>Supprimer le colombier [</translation>
    </message>
    <message>
        <source>Unable to remove selected housing facility !</source>
        <translation>Impossible de supprimer le colombier choisi !</translation>
    </message>
    <message>
        <source>Probable cause : There are probably still some pigeons housed in the facility ...</source>
        <translation>Cause probable : des pigeons sont probablement encore logés dans ce colombier ...</translation>
    </message>
</context>
<context>
    <name>kdt::frmInschrijven</name>
    <message>
        <source>Ctry</source>
        <translation>Pays</translation>
    </message>
    <message>
        <source>Badge</source>
        <translation>Bague</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Sexe</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Date of Birth </source>
        <translation>Date de naissance </translation>
    </message>
    <message>
        <source>DRALEN Code </source>
        <translation>Code DRALEN </translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>The pigeons were not stored</source>
        <translation>Les pigeons n&apos;ont pas été enregistrés</translation>
    </message>
    <message>
        <source>The list is kept.</source>
        <translation>La liste est conservée.</translation>
    </message>
    <message>
        <source>Press Subscribe again when the connection is back.</source>
        <translation>Appuyez à nouveau sur Inscrire quand la connexion sera rétablie.</translation>
    </message>
    <message>
        <source>The receipt was not printed</source>
        <translation>Le reçu n&apos;a pas été imprimé</translation>
    </message>
    <message>
        <source>The pigeons of this list are stored.</source>
        <translation>Les pigeons de cette liste sont enregistrés.</translation>
    </message>
    <message>
        <source>Press Subscribe again to print the receipt when the connection is back.</source>
        <translation>Appuyez à nouveau sur Inscrire pour imprimer le reçu quand la connexion sera rétablie.</translation>
    </message>
    <message>
        <source>Unmilited</source>
        <translation>Illimité</translation>
    </message>
    <message>
        <source>The pigeons of this list are stored: the list can no longer be changed.<byte value="xd"/><byte value="xd"/>Press Subscribe to print the receipt again, or Esc to close the screen.</source>
        <translation>Les pigeons de cette liste sont enregistrés : la liste ne peut plus être modifiée.<byte value="xd"/><byte value="xd"/>Appuyez sur Inscrire pour imprimer à nouveau le reçu, ou sur Esc pour fermer l&apos;écran.</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the current subscription ?</source>
        <translation>Voulez-vous vraiment annuler l&apos;inscription en cours ?</translation>
    </message>
    <message>
        <source>Do you want to remove the selected pigeon ?</source>
        <translation>Voulez-vous retirer le pigeon choisi ?</translation>
    </message>
    <message>
        <source>The pigeons are stored, but their subscription no longer exists: it was deleted at another workstation, so no subscription counts these pigeons.<byte value="xd"/><byte value="xd"/>Check the client&apos;s subscriptions.</source>
        <translation>Les pigeons sont enregistrés, mais leur inscription n&apos;existe plus : elle a été supprimée à un autre poste de travail, aucune inscription ne compte donc ces pigeons.<byte value="xd"/><byte value="xd"/>Vérifiez les inscriptions du client.</translation>
    </message>
    <message>
        <source>The document printer is not available !</source>
        <translation>L&apos;imprimante de documents n&apos;est pas disponible !</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; did not print the receipt: %2.<byte value="xd"/><byte value="xd"/>The pigeons are stored. Print the receipt again ?</source>
        <translation>L&apos;imprimante « %1 » n&apos;a pas imprimé le reçu : %2.<byte value="xd"/><byte value="xd"/>Les pigeons sont enregistrés. Imprimer à nouveau le reçu ?</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; did not print the receipt: %2.<byte value="xd"/><byte value="xd"/>Print the receipt again ?</source>
        <translation>L&apos;imprimante « %1 » n&apos;a pas imprimé le reçu : %2.<byte value="xd"/><byte value="xd"/>Imprimer à nouveau le reçu ?</translation>
    </message>
    <message>
        <source>The receipt waits in the queue of the printer &quot;%1&quot;: %2. It is printed when the printer goes on again.</source>
        <translation>Le reçu attend dans la file d&apos;attente de l&apos;imprimante « %1 » : %2. Il sera imprimé dès que l&apos;imprimante reprendra.</translation>
    </message>
    <message>
        <source>Pigeons stored for %1: %2. The list is closed; Subscribe prints its receipt.</source>
        <translation>Pigeons enregistrés pour %1 : %2. La liste est close ; Inscrire imprime son reçu.</translation>
    </message>
</context>
<context>
    <name>kdt::frmInschrijving</name>
    <message>
        <source>Subscriptions %1.csv</source>
        <translation>Inscriptions %1.csv</translation>
    </message>
    <message>
        <source>Pigeons stored for %1: %2; entered now %3 of the %4 subscribed.</source>
        <translation>Pigeons enregistrés pour %1 : %2 ; maintenant %3 des %4 inscrits sont entrés.</translation>
    </message>
</context>
<context>
    <name>kdt::frmKlanten</name>
    <message>
        <source>Clients</source>
        <translation>Clients</translation>
    </message>
    <message>
        <source>CONTACT INFORMATION</source>
        <translation>FICHE CONTACT</translation>
    </message>
    <message>
        <source>CLIENT INFORMATION</source>
        <translation>FICHE CLIENT</translation>
    </message>
    <message>
        <source>The name of the client is mandatory !</source>
        <translation>Le nom du client est obligatoire !</translation>
    </message>
    <message>
        <source>Invalid date of birth entered !</source>
        <translation>Date de naissance non valable !</translation>
    </message>
    <message>
        <source>A valid date is required !</source>
        <translation>Une date valable est obligatoire !</translation>
    </message>
    <message>
        <source>Delete currently selected client from the database ?</source>
        <translation>Supprimer le client choisi de la base de données ?</translation>
    </message>
    <message>
        <source>The selected client cannot be removed from the database !</source>
        <translation>Le client choisi ne peut pas être supprimé de la base de données !</translation>
    </message>
    <message>
        <source>There is still data connected to the client ...</source>
        <translation>Des données sont encore liées à ce client ...</translation>
    </message>
    <message>
        <source>The client is being serviced at another workstation !</source>
        <translation>Le client est en cours de traitement à un autre poste !</translation>
    </message>
    <message>
        <source>Try again later ...</source>
        <translation>Réessayez plus tard ...</translation>
    </message>
    <message>
        <source>Transfer contact to clients?</source>
        <translation>Transférer le contact vers les clients ?</translation>
    </message>
    <message>
        <source>The client has a portal code already. A new code replaces it: the old one stops working at once.<byte value="xd"/><byte value="xd"/>Issue a new portal code?</source>
        <translation>Le client a déjà un code portail. Un nouveau code le remplace : l&apos;ancien cesse de fonctionner aussitôt.<byte value="xd"/><byte value="xd"/>Émettre un nouveau code portail ?</translation>
    </message>
    <message>
        <source>The portal code slip was not printed, so the new code was revoked again: the client has no valid portal code now. Press Portal Code to issue and print another one.</source>
        <translation>La fiche du code portail n&apos;a pas été imprimée, le nouveau code a donc été révoqué : le client n&apos;a plus de code portail valable. Appuyez sur Code portail pour en émettre et imprimer un autre.</translation>
    </message>
    <message>
        <source>The client has no valid portal code.</source>
        <translation>Le client n&apos;a pas de code portail valable.</translation>
    </message>
    <message>
        <source>Revoke the client&apos;s portal code? It stops working at once.</source>
        <translation>Révoquer le code portail du client ? Il cesse de fonctionner aussitôt.</translation>
    </message>
    <message>
        <source>The document printer is not available !</source>
        <translation>L&apos;imprimante de documents n&apos;est pas disponible !</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; did not print the portal code slip: %2.<byte value="xd"/><byte value="xd"/>The new code was revoked again: the client has no valid portal code now. Press Portal Code to issue and print another one.</source>
        <translation>L&apos;imprimante « %1 » n&apos;a pas imprimé la fiche du code portail : %2.<byte value="xd"/><byte value="xd"/>Le nouveau code a été révoqué : le client n&apos;a plus de code portail valable. Appuyez sur Code portail pour en émettre et imprimer un autre.</translation>
    </message>
    <message>
        <source>The portal code slip waits in the queue of the printer &quot;%1&quot;: %2. It is printed when the printer goes on again; the new code is valid.</source>
        <translation>La fiche du code portail attend dans la file d&apos;attente de l&apos;imprimante « %1 » : %2. Elle sera imprimée dès que l&apos;imprimante reprendra ; le nouveau code est valable.</translation>
    </message>
    <message>
        <source>a client without number</source>
        <translation>un client sans numéro</translation>
    </message>
    <message>
        <source>a contact</source>
        <translation>un contact</translation>
    </message>
    <message>
        <source>%1, postcode %2, is already in the database (%3, %4).</source>
        <translation>%1, code postal %2, figure déjà dans la base de données (%3, %4).</translation>
    </message>
    <message>
        <source>Add this person once more?</source>
        <translation>Ajouter quand même cette personne une nouvelle fois ?</translation>
    </message>
    <message>
        <source>%1 is a client now, with client number %2.</source>
        <translation>%1 est maintenant client, avec le numéro de client %2.</translation>
    </message>
    <message>
        <source>The portal code slip of %1 is saved: the new code works from now on.</source>
        <translation>Le billet du code portail de %1 est enregistré : le nouveau code fonctionne dès maintenant.</translation>
    </message>
    <message>
        <source>The portal code slip of %1 is printed or saved: the new code works from now on.</source>
        <translation>Le billet du code portail de %1 est imprimé ou enregistré : le nouveau code fonctionne dès maintenant.</translation>
    </message>
    <message>
        <source>The portal code slip of %1 is printed: the new code works from now on.</source>
        <translation>Le billet du code portail de %1 est imprimé : le nouveau code fonctionne dès maintenant.</translation>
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
Assistance pour le guichet d&apos;enregistrement
Du lundi au vendredi, de 9 h 00 à 17 h 00
support@quenlor.example</translation>
    </message>
    <message>
        <source>Exit Subscription Module ?</source>
        <translation>Quitter le module d&apos;inscription ?</translation>
    </message>
</context>
<context>
    <name>kdt::frmPayement</name>
    <message>
        <source>The amount entered is will increase the credit amount over then the debet amount !</source>
        <translation>Le montant saisi rendra le crédit supérieur au débit !</translation>
    </message>
    <message>
        <source>Proceed with the amount ?</source>
        <translation>Continuer avec ce montant ?</translation>
    </message>
</context>
<context>
    <name>kdt::frmQuick</name>
    <message>
        <source>The pigeons were not looked up</source>
        <translation>Les pigeons n&apos;ont pas été recherchés</translation>
    </message>
    <message>
        <source>The list is kept.</source>
        <translation>La liste est conservée.</translation>
    </message>
    <message>
        <source>No band number ends in %1. Type the last digits of the band number.</source>
        <translation>Aucun numéro de bague ne se termine par %1. Tapez les derniers chiffres du numéro de bague.</translation>
    </message>
    <message>
        <source>Several pigeons end in %1: choose one with the arrow keys and Enter.</source>
        <translation>Plusieurs pigeons se terminent par %1 : choisissez-en un avec les flèches et Entrée.</translation>
    </message>
</context>
<context>
    <name>kdt::frmResultsImport</name>
    <message>
        <source>The race results were not stored</source>
        <translation>Les résultats des concours n&apos;ont pas été enregistrés</translation>
    </message>
    <message>
        <source>The file is as it was.</source>
        <translation>Le fichier est tel qu&apos;il était.</translation>
    </message>
    <message>
        <source>The race results file was not checked</source>
        <translation>Le fichier de résultats n&apos;a pas été vérifié</translation>
    </message>
    <message>
        <source>Race results file</source>
        <translation>Fichier de résultats</translation>
    </message>
    <message>
        <source>Results files (*.csv *.txt);;All files (*)</source>
        <translation>Fichiers de résultats (*.csv *.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2</source>
        <translation>Le fichier %1 ne peut être lu : %2</translation>
    </message>
    <message>
        <source>RACE RESULTS</source>
        <translation>RÉSULTATS DES CONCOURS</translation>
    </message>
</context>
<context>
    <name>kdt::frmReuse</name>
    <message>
        <source>NO CHANGE OF THE STATUS</source>
        <translation>PAS DE CHANGEMENT DE STATUT</translation>
    </message>
    <message>
        <source>Scanning for transponder ...</source>
        <translation>Recherche du transpondeur ...</translation>
    </message>
    <message>
        <source>Invalid transponder or no transponder found !</source>
        <translation>Transpondeur non valable ou aucun transpondeur trouvé !</translation>
    </message>
    <message>
        <source>A transponder code has 8 characters, digits 0 to 9 and letters A to F.<byte value="xd"/><byte value="xd"/>Place the transponder in the registration antenna, or type its code in the code box (Tab from the status list).</source>
        <translation>Un code de transpondeur compte 8 caractères, chiffres de 0 à 9 et lettres de A à F.<byte value="xd"/><byte value="xd"/>Placez le transpondeur dans l&apos;antenne d&apos;enregistrement, ou tapez son code dans la case du code (Tab depuis la liste des statuts).</translation>
    </message>
</context>
<context>
    <name>kdt::frmSubscript</name>
    <message>
        <source>You need to subscribe at least 1 pigeon !</source>
        <translation>Vous devez inscrire au moins 1 pigeon !</translation>
    </message>
    <message>
        <source>The subscription amount has to be greater than 0 !</source>
        <translation>Le montant de l&apos;inscription doit être supérieur à 0 !</translation>
    </message>
    <message>
        <source>The subscription was not saved</source>
        <translation>L&apos;inscription n&apos;a pas été enregistrée</translation>
    </message>
    <message>
        <source>Nothing of it was kept.</source>
        <translation>Rien n&apos;en a été conservé.</translation>
    </message>
    <message>
        <source>Subscription booked for %1: pigeons %2, reserve pigeons %3, charged %4 €, paid in advance %5 €.</source>
        <translation>Inscription comptabilisée pour %1 : pigeons %2, pigeons de réserve %3, facturé %4 €, acompte %5 €.</translation>
    </message>
</context>
<context>
    <name>kdt::frmsubscribing</name>
    <message>
        <source>Fed.</source>
        <translation>Féd.</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>Bandnumber</source>
        <translation>N° de bague</translation>
    </message>
    <message>
        <source>Full Bandnumber</source>
        <translation>Bague complète</translation>
    </message>
    <message>
        <source>Pigeon %1 already entered</source>
        <translation>Pigeon %1 déjà saisi</translation>
    </message>
    <message>
        <source>Pigeon %1 already in database</source>
        <translation>Pigeon %1 déjà dans la base de données</translation>
    </message>
    <message>
        <source>The band numbers are stored; &quot;Save Ringnumbers&quot; prints the list again.</source>
        <translation>Les numéros de bague sont enregistrés ; « Enregistrer les bagues » imprime à nouveau la liste.</translation>
    </message>
    <message>
        <source>Subscribing Pigeons</source>
        <translation>Inscription des pigeons</translation>
    </message>
    <message>
        <source>Subscribing Pigeons %1.pdf</source>
        <translation>Inscription des pigeons %1.pdf</translation>
    </message>
    <message>
        <source>The list was not printed.</source>
        <translation>La liste n&apos;a pas été imprimée.</translation>
    </message>
    <message>
        <source>There is no default printer: the list was not printed.</source>
        <translation>Il n&apos;y a pas d&apos;imprimante par défaut : la liste n&apos;a pas été imprimée.</translation>
    </message>
    <message>
        <source>Another pigeon carries the transponder code %1 by now: nothing was saved.</source>
        <translation>Un autre pigeon porte entre-temps le code de transpondeur %1 : rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>The band number was not looked up in the database</source>
        <translation>Le numéro de bague n&apos;a pas été recherché dans la base de données</translation>
    </message>
    <message>
        <source>The grid is kept.</source>
        <translation>La grille est conservée.</translation>
    </message>
    <message>
        <source>The band numbers were not stored</source>
        <translation>Les numéros de bague n&apos;ont pas été enregistrés</translation>
    </message>
    <message>
        <source>The fancier&apos;s address was not read</source>
        <translation>L&apos;adresse de l&apos;amateur n&apos;a pas été lue</translation>
    </message>
    <message>
        <source>The fancier&apos;s name is shown.</source>
        <translation>Le nom de l&apos;amateur est affiché.</translation>
    </message>
    <message>
        <source>The fancier&apos;s record was not read again</source>
        <translation>La fiche de l&apos;amateur n&apos;a pas été relue</translation>
    </message>
    <message>
        <source>The list is headed by the record as it was when the fancier was chosen.</source>
        <translation>La liste porte en tête la fiche telle qu&apos;elle était quand l&apos;amateur a été choisi.</translation>
    </message>
    <message>
        <source>The colours and sexes were not read</source>
        <translation>Les couleurs et les sexes n&apos;ont pas été lus</translation>
    </message>
    <message>
        <source>Their lists stay empty.</source>
        <translation>Leurs listes restent vides.</translation>
    </message>
    <message>
        <source>The ring combination was not saved</source>
        <translation>La combinaison de bagues n&apos;a pas été enregistrée</translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <translation>Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; did not print the list: %2.</source>
        <translation>L&apos;imprimante « %1 » n&apos;a pas imprimé la liste : %2.</translation>
    </message>
    <message>
        <source>The list waits in the queue of the printer &quot;%1&quot;: %2. It is printed when the printer goes on again.</source>
        <translation>La liste attend dans la file d&apos;attente de l&apos;imprimante « %1 » : %2. Elle sera imprimée dès que l&apos;imprimante reprendra.</translation>
    </message>
</context>
<context>
    <name>kdt::mdiBack</name>
    <message>
        <source>Exit Subscription Module ?</source>
        <translation>Quitter le module d&apos;inscription ?</translation>
    </message>
    <message>
        <source>Subscriptions powered by Dralen / Quenlor</source>
        <translation>Subscriptions, réalisé par Dralen / Quenlor</translation>
    </message>
</context>
</TS>
