<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>CsvExport</name>
    <message>
        <source>%1 already exists.<byte value="xd"/>Do you want to replace it ?</source>
        <translation>%1 already exists.<byte value="xd"/>Do you want to replace it?</translation>
    </message>
</context>
<context>
    <name>ReuseTransponder</name>
    <message>
        <source>There is no longer a pigeon with this transponder in the database !</source>
        <translation>There is no longer a pigeon with this transponder in the database!</translation>
    </message>
    <message>
        <source>Reuse the transponder ?</source>
        <translation>Reuse the transponder?</translation>
    </message>
</context>
<context>
    <name>TextTable</name>
    <message>
        <source>Debet</source>
        <comment>1003</comment>
        <translation>Debit</translation>
    </message>
    <message>
        <source>Total Debet :</source>
        <comment>1006</comment>
        <translation>Total Debit :</translation>
    </message>
    <message>
        <source>Debet</source>
        <comment>1021</comment>
        <translation>Debit</translation>
    </message>
    <message>
        <source>Small Fond</source>
        <comment>1039</comment>
        <translation>Light Fond</translation>
    </message>
    <message>
        <source>Departement</source>
        <comment>1052</comment>
        <translation>Department</translation>
    </message>
    <message>
        <source>Departement </source>
        <comment>1069</comment>
        <translation>Department </translation>
    </message>
    <message>
        <source>Modify or enter the new housiong details</source>
        <comment>1071</comment>
        <translation>Modify or enter the new housing details</translation>
    </message>
    <message>
        <source>Open Accoounts [F2]</source>
        <comment>1076</comment>
        <translation>Open Accounts [F2]</translation>
    </message>
    <message>
        <source>Departement</source>
        <comment>1080</comment>
        <translation>Department</translation>
    </message>
    <message>
        <source>Typ a part of the name of the client to find ...</source>
        <comment>1112</comment>
        <translation>Type a part of the name of the client to find ...</translation>
    </message>
    <message>
        <source> Miscellanious </source>
        <comment>1140</comment>
        <translation> Miscellaneous </translation>
    </message>
    <message>
        <source>Advanced payment </source>
        <comment>1181</comment>
        <translation>Advance payment </translation>
    </message>
    <message>
        <source>There is no longer a pigeon with this transponder in the database !</source>
        <comment>3000</comment>
        <translation>There is no longer a pigeon with this transponder in the database!</translation>
    </message>
    <message>
        <source>Reuse the transponder ?</source>
        <comment>3002</comment>
        <translation>Reuse the transponder?</translation>
    </message>
    <message>
        <source>You need to subscribe at least 1 pigeon !</source>
        <comment>3003</comment>
        <translation>You need to subscribe at least 1 pigeon!</translation>
    </message>
    <message>
        <source>The subscription amount has to be greater than 0 !</source>
        <comment>3004</comment>
        <translation>The subscription amount has to be greater than 0!</translation>
    </message>
    <message>
        <source>The document printer is not available !</source>
        <comment>3005</comment>
        <translation>The document printer is not available!</translation>
    </message>
    <message>
        <source>Badge of the pigeon is mandatory !</source>
        <comment>3006</comment>
        <translation>Badge of the pigeon is mandatory!</translation>
    </message>
    <message>
        <source>Invalid date of birth entered !</source>
        <comment>3008</comment>
        <translation>Invalid date of birth entered!</translation>
    </message>
    <message>
        <source>This pigeon is already present in the database !</source>
        <comment>3009</comment>
        <translation>This pigeon is already present in the database!</translation>
    </message>
    <message>
        <source>This pigeon has already been subscribed !</source>
        <comment>3010</comment>
        <translation>This pigeon has already been subscribed!</translation>
    </message>
    <message>
        <source>There is a problem with the Dralen Configuration !</source>
        <comment>3011</comment>
        <translation>There is a problem with the Dralen Configuration!</translation>
    </message>
    <message>
        <source>The transponder is already in use by another pigeon !</source>
        <comment>3013</comment>
        <translation>The transponder is already in use by another pigeon!</translation>
    </message>
    <message>
        <source>There is already a pigeon with this transponder code in the database !</source>
        <comment>3015</comment>
        <translation>There is already a pigeon with this transponder code in the database!</translation>
    </message>
    <message>
        <source>Use the &apos;reactivate transponder&apos; to resuse the transponder ...</source>
        <comment>3016</comment>
        <translation>Use &apos;Reuse Transponder&apos; to reuse the transponder ...</translation>
    </message>
    <message>
        <source>Unable to remove selected housing facility !</source>
        <comment>3017</comment>
        <translation>Unable to remove selected housing facility!</translation>
    </message>
    <message>
        <source>U need to supply at least a name for the housing facility !</source>
        <comment>3019</comment>
        <translation>You need to supply at least a name for the housing facility!</translation>
    </message>
    <message>
        <source>A valid date is required !</source>
        <comment>3020</comment>
        <translation>A valid date is required!</translation>
    </message>
    <message>
        <source>The settings must be entered !</source>
        <comment>3021</comment>
        <translation>The settings must be entered!</translation>
    </message>
    <message>
        <source>The timeout must be greater than zero !</source>
        <comment>3022</comment>
        <translation>The timeout must be greater than zero!</translation>
    </message>
    <message>
        <source>Invalid transponder or no transponder found !</source>
        <comment>3024</comment>
        <translation>Invalid transponder or no transponder found!</translation>
    </message>
    <message>
        <source>The selected client cannot be removed from the database !</source>
        <comment>3025</comment>
        <translation>The selected client cannot be removed from the database!</translation>
    </message>
    <message>
        <source>The name of the client is mandatory !</source>
        <comment>3027</comment>
        <translation>The name of the client is mandatory!</translation>
    </message>
    <message>
        <source>Invalid date of birth entered !</source>
        <comment>3028</comment>
        <translation>Invalid date of birth entered!</translation>
    </message>
    <message>
        <source>The client is being serviced at another workstation !</source>
        <comment>3029</comment>
        <translation>The client is being serviced at another workstation!</translation>
    </message>
    <message>
        <source>Exit Subscription Module ?</source>
        <comment>3031</comment>
        <translation>Exit Subscription Module?</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the current subscription ?</source>
        <comment>3032</comment>
        <translation>Are you sure you want to cancel the current subscription?</translation>
    </message>
    <message>
        <source>Do you want to remove the selected pigeon ?</source>
        <comment>3033</comment>
        <translation>Do you want to remove the selected pigeon?</translation>
    </message>
    <message>
        <source>Delete housing falicity [</source>
        <comment>3034</comment>
        <translation>Delete housing facility [</translation>
    </message>
    <message>
        <source>Do you really want to clear all selected account data ?</source>
        <comment>3035</comment>
        <translation>Do you really want to clear all selected account data?</translation>
    </message>
    <message>
        <source>Are you sure ?</source>
        <comment>3036</comment>
        <translation>Are you sure?</translation>
    </message>
    <message>
        <source>Delete currently selected account entry ?</source>
        <comment>3037</comment>
        <translation>Delete currently selected account entry?</translation>
    </message>
    <message>
        <source>Do you want also to delete the subscription ?</source>
        <comment>3038</comment>
        <translation>Do you also want to delete the subscription?</translation>
    </message>
    <message>
        <source>The amount entered is will increase the credit amount over then the debet amount !</source>
        <comment>3039</comment>
        <translation>The amount entered will increase the credit amount above the debit amount!</translation>
    </message>
    <message>
        <source>Proceed with the amount ?</source>
        <comment>3040</comment>
        <translation>Proceed with the amount?</translation>
    </message>
    <message>
        <source>Print current pigeons for the selected owner ?</source>
        <comment>3041</comment>
        <translation>Print current pigeons for the selected owner?</translation>
    </message>
    <message>
        <source>Delete currently selected client from the database ?</source>
        <comment>3042</comment>
        <translation>Delete currently selected client from the database?</translation>
    </message>
</context>
<context>
    <name>Titles</name>
    <message>
        <source>KDT Subscriptions !</source>
        <translation>KDT Subscriptions</translation>
    </message>
    <message>
        <source>KDT Subscritpions</source>
        <translation>KDT Subscriptions</translation>
    </message>
    <message>
        <source>KDT Subscri</source>
        <translation>KDT Subscriptions</translation>
    </message>
</context>
<context>
    <name>frmAccount</name>
    <message>
        <source> Total Debet :</source>
        <translation> Total Debit :</translation>
    </message>
</context>
<context>
    <name>frmAddRekening</name>
    <message>
        <source> Debet </source>
        <translation> Debit </translation>
    </message>
</context>
<context>
    <name>frmDuif</name>
    <message>
        <source>Sexe </source>
        <translation>Sex </translation>
    </message>
    <message>
        <source>Date of  Birth </source>
        <translation>Date of Birth </translation>
    </message>
    <message>
        <source>Small Fond</source>
        <translation>Light Fond</translation>
    </message>
</context>
<context>
    <name>frmDuivenLijst</name>
    <message>
        <source>Small Fond</source>
        <translation>Light Fond</translation>
    </message>
</context>
<context>
    <name>frmEditHok</name>
    <message>
        <source> Departement </source>
        <translation> Department </translation>
    </message>
</context>
<context>
    <name>frmInschrijven</name>
    <message>
        <source>Small Fond</source>
        <translation>Light Fond</translation>
    </message>
</context>
<context>
    <name>frmKlanten</name>
    <message>
        <source> Adress </source>
        <translation> Address </translation>
    </message>
    <message>
        <source> EMail Adress </source>
        <translation> EMail Address </translation>
    </message>
    <message>
        <source>Adress </source>
        <translation>Address </translation>
    </message>
    <message>
        <source> Miscellanious </source>
        <translation> Miscellaneous </translation>
    </message>
</context>
<context>
    <name>frmraceSettings</name>
    <message>
        <source>Small Fond</source>
        <translation>Light Fond</translation>
    </message>
</context>
<context>
    <name>frmsubscribing</name>
    <message>
        <source>Adress : </source>
        <translation>Address : </translation>
    </message>
    <message>
        <source>Sexe : </source>
        <translation>Sex : </translation>
    </message>
</context>
<context>
    <name>kdt::AntennaDialog</name>
    <message>
        <source>There is a problem with the Dralen Configuration !</source>
        <translation>There is a problem with the Dralen Configuration!</translation>
    </message>
    <message>
        <source>There is already a pigeon with this transponder code in the database !</source>
        <translation>There is already a pigeon with this transponder code in the database!</translation>
    </message>
    <message>
        <source>Use the &apos;reactivate transponder&apos; to resuse the transponder ...</source>
        <translation>Use &apos;Reuse Transponder&apos; to reuse the transponder ...</translation>
    </message>
    <message>
        <source>The transponder is already in use by another pigeon !</source>
        <translation>The transponder is already in use by another pigeon!</translation>
    </message>
</context>
<context>
    <name>kdt::CurrentPigeonsModel</name>
    <message>
        <source>Departement</source>
        <translation>Department</translation>
    </message>
</context>
<context>
    <name>kdt::HousingListModel</name>
    <message>
        <source> Departement</source>
        <translation> Department</translation>
    </message>
</context>
<context>
    <name>kdt::LedgerModel</name>
    <message>
        <source>Debet</source>
        <translation>Debit</translation>
    </message>
</context>
<context>
    <name>kdt::PrintPreviewDialog</name>
    <message>
        <source>The document printer is not available !</source>
        <translation>The document printer is not available!</translation>
    </message>
</context>
<context>
    <name>kdt::frmAccount</name>
    <message>
        <source>Delete currently selected account entry ?</source>
        <translation>Delete currently selected account entry?</translation>
    </message>
    <message>
        <source>Do you want also to delete the subscription ?</source>
        <translation>Do you also want to delete the subscription?</translation>
    </message>
    <message>
        <source>Do you really want to clear all selected account data ?</source>
        <translation>Do you really want to clear all selected account data?</translation>
    </message>
    <message>
        <source>Are you sure ?</source>
        <translation>Are you sure?</translation>
    </message>
</context>
<context>
    <name>kdt::frmAddRekening</name>
    <message>
        <source>A valid date is required !</source>
        <translation>A valid date is required!</translation>
    </message>
</context>
<context>
    <name>kdt::frmDralen</name>
    <message>
        <source>The settings must be entered !</source>
        <translation>The settings must be entered!</translation>
    </message>
    <message>
        <source>The timeout must be greater than zero !</source>
        <translation>The timeout must be greater than zero!</translation>
    </message>
</context>
<context>
    <name>kdt::frmDuif</name>
    <message>
        <source>Badge of the pigeon is mandatory !</source>
        <translation>Badge of the pigeon is mandatory!</translation>
    </message>
    <message>
        <source>Invalid date of birth entered !</source>
        <translation>Invalid date of birth entered!</translation>
    </message>
    <message>
        <source>This pigeon is already present in the database !</source>
        <translation>This pigeon is already present in the database!</translation>
    </message>
    <message>
        <source>This pigeon has already been subscribed !</source>
        <translation>This pigeon has already been subscribed!</translation>
    </message>
</context>
<context>
    <name>kdt::frmDuivenLijst</name>
    <message>
        <source>Print current pigeons for the selected owner ?</source>
        <translation>Print current pigeons for the selected owner?</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; did not print the current pigeons: %2.<byte value="xd"/><byte value="xd"/>Print the current pigeons again ?</source>
        <translation>The printer &quot;%1&quot; did not print the current pigeons: %2.<byte value="xd"/><byte value="xd"/>Print the current pigeons again?</translation>
    </message>
</context>
<context>
    <name>kdt::frmEditHok</name>
    <message>
        <source>U need to supply at least a name for the housing facility !</source>
        <translation>You need to supply at least a name for the housing facility!</translation>
    </message>
</context>
<context>
    <name>kdt::frmHok</name>
    <message>
        <source>Delete housing falicity [</source>
        <translation>Delete housing facility [</translation>
    </message>
    <message>
        <source>Unable to remove selected housing facility !</source>
        <translation>Unable to remove selected housing facility!</translation>
    </message>
</context>
<context>
    <name>kdt::frmInschrijven</name>
    <message>
        <source>Unmilited</source>
        <translation>Unlimited</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the current subscription ?</source>
        <translation>Are you sure you want to cancel the current subscription?</translation>
    </message>
    <message>
        <source>Do you want to remove the selected pigeon ?</source>
        <translation>Do you want to remove the selected pigeon?</translation>
    </message>
    <message>
        <source>The document printer is not available !</source>
        <translation>The document printer is not available!</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; did not print the receipt: %2.<byte value="xd"/><byte value="xd"/>The pigeons are stored. Print the receipt again ?</source>
        <translation>The printer &quot;%1&quot; did not print the receipt: %2.<byte value="xd"/><byte value="xd"/>The pigeons are stored. Print the receipt again?</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; did not print the receipt: %2.<byte value="xd"/><byte value="xd"/>Print the receipt again ?</source>
        <translation>The printer &quot;%1&quot; did not print the receipt: %2.<byte value="xd"/><byte value="xd"/>Print the receipt again?</translation>
    </message>
</context>
<context>
    <name>kdt::frmKlanten</name>
    <message>
        <source>The name of the client is mandatory !</source>
        <translation>The name of the client is mandatory!</translation>
    </message>
    <message>
        <source>Invalid date of birth entered !</source>
        <translation>Invalid date of birth entered!</translation>
    </message>
    <message>
        <source>A valid date is required !</source>
        <translation>A valid date is required!</translation>
    </message>
    <message>
        <source>Delete currently selected client from the database ?</source>
        <translation>Delete currently selected client from the database?</translation>
    </message>
    <message>
        <source>The selected client cannot be removed from the database !</source>
        <translation>The selected client cannot be removed from the database!</translation>
    </message>
    <message>
        <source>The client is being serviced at another workstation !</source>
        <translation>The client is being serviced at another workstation!</translation>
    </message>
    <message>
        <source>The document printer is not available !</source>
        <translation>The document printer is not available!</translation>
    </message>
</context>
<context>
    <name>kdt::frmMenu</name>
    <message>
        <source>Exit Subscription Module ?</source>
        <translation>Exit Subscription Module?</translation>
    </message>
</context>
<context>
    <name>kdt::frmPayement</name>
    <message>
        <source>The amount entered is will increase the credit amount over then the debet amount !</source>
        <translation>The amount entered will increase the credit amount above the debit amount!</translation>
    </message>
    <message>
        <source>Proceed with the amount ?</source>
        <translation>Proceed with the amount?</translation>
    </message>
</context>
<context>
    <name>kdt::frmReuse</name>
    <message>
        <source>Invalid transponder or no transponder found !</source>
        <translation>Invalid transponder or no transponder found!</translation>
    </message>
</context>
<context>
    <name>kdt::frmSubscript</name>
    <message>
        <source>You need to subscribe at least 1 pigeon !</source>
        <translation>You need to subscribe at least 1 pigeon!</translation>
    </message>
    <message>
        <source>The subscription amount has to be greater than 0 !</source>
        <translation>The subscription amount has to be greater than 0!</translation>
    </message>
</context>
<context>
    <name>kdt::mdiBack</name>
    <message>
        <source>Exit Subscription Module ?</source>
        <translation>Exit Subscription Module?</translation>
    </message>
</context>
</TS>
