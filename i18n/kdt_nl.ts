<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>BandListPrint</name>
    <message>
        <source>Subscribing Pigeons</source>
        <translation>Inschrijving duiven</translation>
    </message>
</context>
<context>
    <name>FrmUpload</name>
    <message>
        <source>Upload pigeons One-Loft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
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
    <name>PrintPreviewDialog</name>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close [ESC]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as PDF [F9]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print [F10]</source>
        <translation type="unfinished">Afdrukken [F5] {10]?}</translation>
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
        <source>Price Incl VAT </source>
        <comment>1179</comment>
        <translation>Prijs incl. btw </translation>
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
</context>
<context>
    <name>frmAccount</name>
    <message>
        <source>CLIENT ACCOUNT INFORMATION</source>
        <translation type="unfinished">KLANTENREKENING</translation>
    </message>
    <message>
        <source>/TL0005 /FT </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Total Debet :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>/TL0006 /FT </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>color: rgb(192, 0, 0);</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>€</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Credit :</source>
        <translation type="unfinished">Totaal credit :</translation>
    </message>
    <message>
        <source>/TL0007 /FT </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>color: rgb(0, 0, 192);</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account Total :</source>
        <translation type="unfinished">Saldo rekening :</translation>
    </message>
    <message>
        <source>/TL0008 /FT </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Client :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>/TL0009 /FT </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New [F2]</source>
        <translation type="unfinished">Nieuw [F2]</translation>
    </message>
    <message>
        <source>/TL0010 /FT </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit [F3]</source>
        <translation type="unfinished">Wijzigen [F3]</translation>
    </message>
    <message>
        <source>/TL0011 /FT </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete [F4]</source>
        <translation type="unfinished">Verwijderen [F4]</translation>
    </message>
    <message>
        <source>/TL0012 /FT </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter [F6]</source>
        <translation type="unfinished">Filter [F6]</translation>
    </message>
    <message>
        <source>/TL0013 /FT </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payment [F7]</source>
        <translation type="unfinished">Betaling [F7]</translation>
    </message>
    <message>
        <source>/TL0014 /FT </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Account [F8]</source>
        <translation type="unfinished">Rekening afsluiten [F8]</translation>
    </message>
    <message>
        <source>/TL0015 /FT </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export [F9]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close [F12]</source>
        <translation type="unfinished">Sluiten [F12]</translation>
    </message>
    <message>
        <source>/TL0016 /FT </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmAddRekening</name>
    <message>
        <source> ADD ACCOUNT ENTRY</source>
        <translation type="unfinished"> BOEKING TOEVOEGEN</translation>
    </message>
    <message>
        <source>/TL0017 /FT </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Date </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>/TL0018 /FT </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>/D </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Code </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>/TL0019 /FT </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>/TL0020 /FT </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>/&gt; </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Debet </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>/TL0021 /FT </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>/S /DP2 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Credit </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>/TL0022 /FT </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel [ESC]</source>
        <translation type="unfinished">Annuleren [ESC]</translation>
    </message>
    <message>
        <source>/TL0023 /FT </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Account Entry [F10]</source>
        <translation type="unfinished">Boeking toevoegen [F10]</translation>
    </message>
    <message>
        <source>/TL0024 /FT </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmDralen</name>
    <message>
        <source> DRALEN SETTINGS</source>
        <translation type="unfinished"> DRALEN INSTELLINGEN</translation>
    </message>
    <message>
        <source>/TL0025 /FT </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port Number </source>
        <translation type="unfinished">Poort </translation>
    </message>
    <message>
        <source>/TL0026 /FT </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COM1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COM2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COM3:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COM4:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COM5:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COM6:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COM7:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COM8:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings </source>
        <translation type="unfinished">Instellingen </translation>
    </message>
    <message>
        <source>/TL0027 /FT </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timeout </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>/TL0028 /FT </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>/N </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Retry </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>/TL0029 /FT </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The serial device the chosen COM entry stands for</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel [ESC]</source>
        <translation type="unfinished">Annuleren [ESC]</translation>
    </message>
    <message>
        <source>Update [F10]</source>
        <translation type="unfinished">Opslaan [F10]</translation>
    </message>
    <message>
        <source>/TL0030 /FT </source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Country </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Year </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Badge </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>/&gt; /NS </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>/N </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>/&gt; </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name </source>
        <translation type="unfinished">Naam </translation>
    </message>
    <message>
        <source>Sexe </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color </source>
        <translation type="unfinished">Kleur </translation>
    </message>
    <message>
        <source>Date of  Birth </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>/D </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Race Settings </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed</source>
        <translation type="unfinished">Snelheid</translation>
    </message>
    <message>
        <source>Small Fond</source>
        <translation type="unfinished">Kleine fond</translation>
    </message>
    <message>
        <source>Fond</source>
        <translation type="unfinished">Fond</translation>
    </message>
    <message>
        <source>Large Fond</source>
        <translation type="unfinished">Grote fond</translation>
    </message>
    <message>
        <source>KDT Choice</source>
        <translation type="unfinished">KDT-keuze</translation>
    </message>
    <message>
        <source>Cancel [ESC]</source>
        <translation type="unfinished">Annuleren [ESC]</translation>
    </message>
    <message>
        <source>Add Pigeon [F10]</source>
        <translation type="unfinished">Duif toevoegen [F10]</translation>
    </message>
</context>
<context>
    <name>frmDuivenLijst</name>
    <message>
        <source>CURRENT PIGEONS</source>
        <translation type="unfinished">HUIDIGE DUIVEN</translation>
    </message>
    <message>
        <source>QLabel { color: rgb(0, 0, 192); font-weight: bold; }</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Name :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address :</source>
        <translation type="unfinished">Adres :</translation>
    </message>
    <message>
        <source>Province :</source>
        <translation type="unfinished">Provincie :</translation>
    </message>
    <message>
        <source>Country :</source>
        <translation type="unfinished">Land :</translation>
    </message>
    <message>
        <source> Race Categories </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed</source>
        <translation type="unfinished">Snelheid</translation>
    </message>
    <message>
        <source>Small Fond</source>
        <translation type="unfinished">Kleine fond</translation>
    </message>
    <message>
        <source>Fond</source>
        <translation type="unfinished">Fond</translation>
    </message>
    <message>
        <source>Large Fond</source>
        <translation type="unfinished">Grote fond</translation>
    </message>
    <message>
        <source>KDT Choice</source>
        <translation type="unfinished">KDT-keuze</translation>
    </message>
    <message>
        <source> KDT Points </source>
        <translation type="unfinished"> KDT-punten </translation>
    </message>
    <message>
        <source>Speed :</source>
        <translation type="unfinished">Snelheid :</translation>
    </message>
    <message>
        <source>-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light Fond :</source>
        <translation type="unfinished">Kleine fond :</translation>
    </message>
    <message>
        <source>Fond :</source>
        <translation type="unfinished">Fond :</translation>
    </message>
    <message>
        <source>Large Fond :</source>
        <translation type="unfinished">Grote fond :</translation>
    </message>
    <message>
        <source> Best Result KDT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Best Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Race Entries </source>
        <translation type="unfinished"> Deelnames </translation>
    </message>
    <message>
        <source>Print [F5]</source>
        <translation type="unfinished">Afdrukken [F5]</translation>
    </message>
    <message>
        <source>Export [F9]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close [F12]</source>
        <translation type="unfinished">Sluiten [F12]</translation>
    </message>
</context>
<context>
    <name>frmELBadge</name>
    <message>
        <source>QDialog { background-color: rgb(64, 64, 64); } QLabel { color: white; }</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place the pigeon or transponder in the registration antenna</source>
        <translation type="unfinished">Plaats de duif of de transponder op de registratieantenne</translation>
    </message>
    <message>
        <source>/TL0073 /FT </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>background-color: rgb(255, 128, 128);</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>/&gt; /HEX </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press [ESC] to reset or cancel</source>
        <translation type="unfinished">Druk [ESC] om opnieuw te beginnen of te annuleren</translation>
    </message>
    <message>
        <source>/TL0074 /FT </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmELBadgeIn</name>
    <message>
        <source>QDialog#frmELBadgeIn { background-color: rgb(64, 64, 64); } QLabel { color: white; } QLineEdit#txtBadge { background-color: rgb(255, 128, 128); }</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place the pigeon or transponder in the registration antenna</source>
        <translation type="unfinished">Plaats de duif of de transponder op de registratieantenne</translation>
    </message>
    <message>
        <source>/&gt; /HEX </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press [ESC] to reset or cancel</source>
        <translation type="unfinished">Druk [ESC] om opnieuw te beginnen of te annuleren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmEditHok</name>
    <message>
        <source> HOUSING </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify or enter the new housing details </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Housing </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>/&gt; </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Departement </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Floor </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>/&gt; /NS </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel [ESC]</source>
        <translation type="unfinished">Annuleren [ESC]</translation>
    </message>
    <message>
        <source>Save [F10]</source>
        <translation type="unfinished">Opslaan [F10]</translation>
    </message>
</context>
<context>
    <name>frmFilterAccount</name>
    <message>
        <source>All Accounts [F1]</source>
        <translation type="unfinished">Alle rekeningen [F1]</translation>
    </message>
    <message>
        <source>/TL0075 /FT </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Account [F2]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>/TL0076 /FT </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel [ESC]</source>
        <translation type="unfinished">Annuleren [ESC]</translation>
    </message>
</context>
<context>
    <name>frmHok</name>
    <message>
        <source> HOUSING FACILITIES</source>
        <translation type="unfinished"> HOKKEN</translation>
    </message>
    <message>
        <source>Cancel [ESC]</source>
        <translation type="unfinished">Annuleren [ESC]</translation>
    </message>
    <message>
        <source>New [F2]</source>
        <translation type="unfinished">Nieuw [F2]</translation>
    </message>
    <message>
        <source>Edit [F3]</source>
        <translation type="unfinished">Wijzigen [F3]</translation>
    </message>
    <message>
        <source>Delete [F4]</source>
        <translation type="unfinished">Verwijderen [F4]</translation>
    </message>
    <message>
        <source>Select [F10]</source>
        <translation type="unfinished">Kiezen [F10]</translation>
    </message>
</context>
<context>
    <name>frmInschrijven</name>
    <message>
        <source>SUBSCRIBE PIGEONS</source>
        <translation type="unfinished">DUIVEN INSCHRIJVEN</translation>
    </message>
    <message>
        <source>Owner :</source>
        <translation type="unfinished">Eigenaar :</translation>
    </message>
    <message>
        <source>Housing :</source>
        <translation type="unfinished">Hok :</translation>
    </message>
    <message>
        <source>Pigeons :</source>
        <translation type="unfinished">Duiven :</translation>
    </message>
    <message>
        <source>Reserve :</source>
        <translation type="unfinished">Reserve :</translation>
    </message>
    <message>
        <source>PIGEONS</source>
        <translation type="unfinished">DUIVEN</translation>
    </message>
    <message>
        <source> Race Settings </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed</source>
        <translation type="unfinished">Snelheid</translation>
    </message>
    <message>
        <source>Small Fond</source>
        <translation type="unfinished">Kleine fond</translation>
    </message>
    <message>
        <source>Fond</source>
        <translation type="unfinished">Fond</translation>
    </message>
    <message>
        <source>Large Fond</source>
        <translation type="unfinished">Grote fond</translation>
    </message>
    <message>
        <source>KDT Choice</source>
        <translation type="unfinished">KDT-keuze</translation>
    </message>
    <message>
        <source>Press [DEL] to remove the selected pigeon / [INS] to change race settings </source>
        <translation type="unfinished">Druk [DEL] om de gekozen duif te verwijderen / [INS] om de wedstrijden te wijzigen </translation>
    </message>
    <message>
        <source>color: red;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>color: blue;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pigeon [F2]</source>
        <translation type="unfinished">Duif [F2]</translation>
    </message>
    <message>
        <source>Current Pigeons [F8]</source>
        <translation type="unfinished">Huidige duiven [F8]</translation>
    </message>
    <message>
        <source>Cancel [ESC]</source>
        <translation type="unfinished">Annuleren [ESC]</translation>
    </message>
    <message>
        <source>Subscribe [F10]</source>
        <translation type="unfinished">Inschrijven [F10]</translation>
    </message>
</context>
<context>
    <name>frmInschrijving</name>
    <message>
        <source>PIGEON SUBSCRIPTION</source>
        <translation type="unfinished">INSCHRIJVING DUIVEN</translation>
    </message>
    <message>
        <source>Subscribe [F2]</source>
        <translation type="unfinished">Inschrijven [F2]</translation>
    </message>
    <message>
        <source>Current Pigeons [F8]</source>
        <translation type="unfinished">Huidige duiven [F8]</translation>
    </message>
    <message>
        <source>Export [F9]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close [F12]</source>
        <translation type="unfinished">Sluiten [F12]</translation>
    </message>
</context>
<context>
    <name>frmKiesKlant</name>
    <message>
        <source> CHOOSE CLIENT </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>/TL0111 /FT </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Typ part of the name of the client to find ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>/TL0112 /FT </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel [ESC]</source>
        <translation type="unfinished">Annuleren [ESC]</translation>
    </message>
    <message>
        <source>Select [F10]</source>
        <translation type="unfinished">Kiezen [F10]</translation>
    </message>
</context>
<context>
    <name>frmKlantDatabase</name>
    <message>
        <source> CHOOSE DATABASE </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>/TL0113 /FT </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clients [F1]</source>
        <translation type="unfinished">Klanten [F1]</translation>
    </message>
    <message>
        <source>/TL0114 /FT </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contacts [F2]</source>
        <translation type="unfinished">Contacten [F2]</translation>
    </message>
    <message>
        <source>/TL0115 /FT </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel [ESC]</source>
        <translation type="unfinished">Annuleren [ESC]</translation>
    </message>
</context>
<context>
    <name>frmKlanten</name>
    <message>
        <source>CLIENT INFORMATION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> CLIENT INFORMATION</source>
        <translation type="unfinished"> KLANTGEGEVENS</translation>
    </message>
    <message>
        <source>/TL0116 /FT </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>|&lt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klanten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt;|</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> General </source>
        <translation type="unfinished"> Algemeen </translation>
    </message>
    <message>
        <source>/TL0117 /FT </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> First Name </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>/TL0118 /FT </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Last Name </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>/TL0121 /FT </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>/&gt; </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Adress </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>/TL0122 /FT </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> ZIP Code </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>/TL0123 /FT </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> City </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>/TL0127 /FT </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Province/State </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>/TL0124 /FT </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Country </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>/TL0125 /FT </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> EMail Adress </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>/TL0126 /FT </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>/EMAIL </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Ref # </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>/TL0119 /FT </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>color: rgb(0, 0, 255);</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Client Number </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>/TL0120 /FT </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Telephone </source>
        <translation type="unfinished"> Telefoon </translation>
    </message>
    <message>
        <source>/TL0128 /FT </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Home </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>/TL0129 /FT </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>/TEL </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Work </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>/TL0130 /FT </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Fax </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>/TL0131 /FT </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> GSM </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>/TL0132 /FT </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Finance </source>
        <translation type="unfinished"> Financieel </translation>
    </message>
    <message>
        <source>/TL0133 /FT </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Bank </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>/TL0134 /FT </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adress </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>/TL0135 /FT </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Account </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>/TL0136 /FT </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>/REK </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Credit Card </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>/TL0137 /FT </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>/KK </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Miscellanious </source>
        <translation type="unfinished"> Varia </translation>
    </message>
    <message>
        <source>/TL0140 /FT </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Language </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>/TL0142 /FT </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> P-Card </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>/TL0143 /FT </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>/&gt; /NS </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> DOB </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>/TL0144 /FT </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>/D </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Subscription Date </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>/TL0145 /FT </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advertisement Board</source>
        <translation type="unfinished">Reclamebord</translation>
    </message>
    <message>
        <source>/TL0146 /FT </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send Card </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>/TL0147 /FT </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Contact </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>/TL0141 /FT </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Remarks </source>
        <translation type="unfinished"> Opmerkingen </translation>
    </message>
    <message>
        <source>/TL0139 /FT </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New [F2]</source>
        <translation type="unfinished">Nieuw [F2]</translation>
    </message>
    <message>
        <source>/TL0148 /FT </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit [F3]</source>
        <translation type="unfinished">Wijzigen [F3]</translation>
    </message>
    <message>
        <source>/TL0149 /FT </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete [F4]</source>
        <translation type="unfinished">Verwijderen [F4]</translation>
    </message>
    <message>
        <source>/TL0150 /FT </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search [F7]</source>
        <translation type="unfinished">Zoeken [F7]</translation>
    </message>
    <message>
        <source>/TL0151 /FT </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Pigeons [F8]</source>
        <translation type="unfinished">Huidige duiven [F8]</translation>
    </message>
    <message>
        <source>/TL0152 /FT </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transfer [F9]</source>
        <translation type="unfinished">Overzetten [F9]</translation>
    </message>
    <message>
        <source>/TL0153 /FT </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database [F11]</source>
        <translation type="unfinished">Databank [F11]</translation>
    </message>
    <message>
        <source>/TL0154 /FT </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close [F12]</source>
        <translation type="unfinished">Sluiten [F12]</translation>
    </message>
    <message>
        <source>/TL0155 /FT </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update [F10]</source>
        <translation type="unfinished">Opslaan [F10]</translation>
    </message>
    <message>
        <source>Cancel [ESC]</source>
        <translation type="unfinished">Annuleren [ESC]</translation>
    </message>
</context>
<context>
    <name>frmKopie</name>
    <message>
        <source>Enter the number of copies you want to print of the selected document ...</source>
        <translation type="unfinished">Geef het aantal exemplaren dat u van het gekozen document wilt afdrukken ...</translation>
    </message>
    <message>
        <source>/TL0156 /FT </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of copies </source>
        <translation type="unfinished">Aantal exemplaren </translation>
    </message>
    <message>
        <source>/TL0157 /FT </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>/N </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmMenu</name>
    <message>
        <source>SUBSCRIPTIONS</source>
        <translation type="unfinished">INSCHRIJVINGEN</translation>
    </message>
    <message>
        <source>background-color: rgb(153, 204, 255); color: rgb(255, 255, 0); border: 1px solid rgb(60, 110, 180);</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>/TL0158 /FT </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>color: rgb(0, 0, 255);</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QFrame#panBuild { background-color: rgb(204, 255, 204); border: 1px solid rgb(90, 160, 90); }</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Build : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>/TL0159 /FT </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OS : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>/TL0160 /FT </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QPushButton { font-family: Arial; font-size: 12pt; font-weight: bold; }</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clients / Contacts [F2]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>/TL0163 /FT </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subscriptions [F3]</source>
        <translation type="unfinished">Inschrijvingen [F3]</translation>
    </message>
    <message>
        <source>/TL0164 /FT </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pigeon Entry [F4]</source>
        <translation type="unfinished">Duiven inschrijven [F4]</translation>
    </message>
    <message>
        <source>/TL0165 /FT </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Client Account [F8]</source>
        <translation type="unfinished">Klantenrekening [F8]</translation>
    </message>
    <message>
        <source>/TL0166 /FT </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reuse Transponder [F10]</source>
        <translation type="unfinished">Transponder hergebruiken [F10]</translation>
    </message>
    <message>
        <source>/TL0167 /FT </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>© Dralen Configuration  [F11]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>/TL0168 /FT </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit Program [F12]</source>
        <translation type="unfinished">Programma afsluiten [F12]</translation>
    </message>
    <message>
        <source>/TL0169 /FT </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmPayement</name>
    <message>
        <source> ADD PAYMENT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>/TL0170 /FT </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the amount to add to the account. Press [ESC] to cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>/TL0171 /FT </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Amount </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>/TL0172 /FT </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>/S /DP2 </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmQuick</name>
    <message>
        <source>QDialog#frmQuick { background-color: rgb(64, 64, 64); } QLabel { color: white; }</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the rightmost part of the badge number to find in the database </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmReuse</name>
    <message>
        <source>QDialog { background-color: rgb(64, 64, 64); } QLabel { color: white; } QLabel#panScan { color: yellow; }</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the new status for the pigeon and place the transponder in the registration antenna</source>
        <translation type="unfinished">Kies de nieuwe status van de duif en plaats de transponder op de registratieantenne</translation>
    </message>
    <message>
        <source>/TL0173 /FT </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The transponder will be cleared from the pigeon and the status will eventually be changed.  You will not be able to enter the pigeon into a race until a transponder is allocated to the pigeon again...</source>
        <translation type="unfinished">De transponder wordt van de duif verwijderd en de status wordt eventueel gewijzigd.  De duif kan aan geen wedstrijd meer deelnemen tot ze opnieuw een transponder krijgt...</translation>
    </message>
    <message>
        <source>/TL0174 /FT </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>background-color: rgb(255, 128, 128);</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>/&gt; /HEX </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press [ESC] to reset or cancel</source>
        <translation type="unfinished">Druk [ESC] om opnieuw te beginnen of te annuleren</translation>
    </message>
    <message>
        <source>/TL0175 /FT </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmSubscript</name>
    <message>
        <source>PIGEON SUBSCRIPTIONS</source>
        <translation type="unfinished">DUIVENINSCHRIJVINGEN</translation>
    </message>
    <message>
        <source>/TL0176 /FT </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Pigeons </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>/TL0177 /FT </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>/N </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Reserve Pigeons </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>/TL0178 /FT </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Price Incl.VAT </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>/TL0179 /FT </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> %VAT </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>/TL0180 /FT </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced Payement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>/TL0181 /FT </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>/S /DP2 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account [F9]</source>
        <translation type="unfinished">Rekening [F8] {9]?}</translation>
    </message>
    <message>
        <source>Subscribe [F10]</source>
        <translation type="unfinished">Inschrijven [F10]</translation>
    </message>
    <message>
        <source>/TL0183 /FT </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close [F12]</source>
        <translation type="unfinished">Sluiten [F12]</translation>
    </message>
    <message>
        <source>/TL0184 /FT </source>
        <translation type="unfinished"></translation>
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
    <message>
        <source>English (built-in texts)</source>
        <translation>English (ingebouwde teksten)</translation>
    </message>
</context>
<context>
    <name>frmraceSettings</name>
    <message>
        <source> RACE SETTINGS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed</source>
        <translation type="unfinished">Snelheid</translation>
    </message>
    <message>
        <source>Small Fond</source>
        <translation type="unfinished">Kleine fond</translation>
    </message>
    <message>
        <source>Fond</source>
        <translation type="unfinished">Fond</translation>
    </message>
    <message>
        <source>Large Fond</source>
        <translation type="unfinished">Grote fond</translation>
    </message>
    <message>
        <source>KDT Choice</source>
        <translation type="unfinished">KDT-keuze</translation>
    </message>
</context>
<context>
    <name>frmsubscribing</name>
    <message>
        <source>Subscribing pigeons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Ringnumbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan El. Rings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find Fancier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit Ringnumber Entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find Pigeon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit El. Ring Scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>color: rgb(0, 0, 192);</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entering Fed. Bandnumbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>color: rgb(255, 0, 0);</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adress : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zip : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>City : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Country : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Ringnumbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Ringnumbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find Next Fancier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linking El. Ring to Fed. bandnumber</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fancier  : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Country  : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fed. Band : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El. ring : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sexe : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan El. Ring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Ringcombination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find Next Fed. Band</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
