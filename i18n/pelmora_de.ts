<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ReportWorkbook</name>
    <message>
        <location filename="../app/report_workbook.cpp" line="23"/>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <location filename="../app/report_workbook.cpp" line="24"/>
        <source>Preparation</source>
        <translation>Herstellung</translation>
    </message>
    <message>
        <location filename="../app/report_workbook.cpp" line="25"/>
        <source>Absorbance</source>
        <translation>Absorbanz</translation>
    </message>
    <message>
        <location filename="../app/report_workbook.cpp" line="26"/>
        <source>Transmittance</source>
        <translation>Transmission</translation>
    </message>
    <message>
        <location filename="../app/report_workbook.cpp" line="33"/>
        <source>Report</source>
        <comment>the label of the date and time</comment>
        <translation>Bericht</translation>
    </message>
    <message>
        <location filename="../app/report_workbook.cpp" line="34"/>
        <source>Session</source>
        <translation>Sitzung</translation>
    </message>
    <message>
        <location filename="../app/report_workbook.cpp" line="35"/>
        <source>Student</source>
        <translation>Studierende</translation>
    </message>
    <message>
        <location filename="../model/report_table.h" line="92"/>
        <source>Solute weight (mg)</source>
        <translation>Einwaage (mg)</translation>
    </message>
    <message>
        <location filename="../model/report_table.h" line="94"/>
        <source>Flask 1 volume (ml)</source>
        <translation>Volumen Kolben 1 (ml)</translation>
    </message>
    <message>
        <location filename="../model/report_table.h" line="96"/>
        <source>Pipette volume (ul)</source>
        <translation>Pipettenvolumen (µl)</translation>
    </message>
    <message>
        <location filename="../model/report_table.h" line="98"/>
        <source>Flask 2 volume (ml)</source>
        <translation>Volumen Kolben 2 (ml)</translation>
    </message>
    <message>
        <location filename="../model/report_table.h" line="102"/>
        <source>Material</source>
        <translation>Substanz</translation>
    </message>
    <message>
        <location filename="../model/report_table.h" line="103"/>
        <source>Measurement</source>
        <translation>Messung</translation>
    </message>
    <message>
        <location filename="../model/report_table.h" line="108"/>
        <source>Scan start (nm)</source>
        <translation>Scan von (nm)</translation>
    </message>
    <message>
        <location filename="../model/report_table.h" line="109"/>
        <source>Scan end (nm)</source>
        <translation>Scan bis (nm)</translation>
    </message>
    <message>
        <location filename="../model/report_table.h" line="115"/>
        <source>Wavelength (nm)</source>
        <translation>Wellenlänge (nm)</translation>
    </message>
</context>
<context>
    <name>pelmora::ClassTableModel</name>
    <message>
        <location filename="../app/class_window/class_table_model.cpp" line="41"/>
        <source>Reference</source>
        <translation>Referenz</translation>
    </message>
    <message>
        <location filename="../app/class_window/class_table_model.cpp" line="43"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../app/class_window/class_table_model.cpp" line="45"/>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <location filename="../app/class_window/class_table_model.cpp" line="47"/>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <location filename="../app/class_window/class_table_model.cpp" line="49"/>
        <source>Last change</source>
        <translation>Letzte Änderung</translation>
    </message>
    <message>
        <location filename="../app/class_window/class_table_model.cpp" line="51"/>
        <source>Flags</source>
        <translation>Hinweise</translation>
    </message>
    <message numerus="yes">
        <location filename="../app/class_window/class_table_model.cpp" line="90"/>
        <source>open and unchanged for %n minute(s) or more</source>
        <translation>
            <numerusform>seit %n Minute oder länger offen und unverändert</numerusform>
            <numerusform>seit %n Minuten oder länger offen und unverändert</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../app/class_window/class_table_model.cpp" line="92"/>
        <source>open on two computers</source>
        <translation>auf zwei Computern offen</translation>
    </message>
    <message>
        <location filename="../app/class_window/class_table_model.cpp" line="94"/>
        <source>lock left behind by %1</source>
        <translation>Sperre von %1 zurückgelassen</translation>
    </message>
    <message>
        <location filename="../app/class_window/class_table_model.cpp" line="113"/>
        <source>closed</source>
        <translation>geschlossen</translation>
    </message>
</context>
<context>
    <name>pelmora::ClassWindow</name>
    <message>
        <location filename="../app/class_window/class_window.cpp" line="82"/>
        <source>Pelmora Class</source>
        <translation>Pelmora Klasse</translation>
    </message>
    <message>
        <location filename="../app/class_window/class_window.cpp" line="136"/>
        <source>All columns</source>
        <translation>Alle Spalten</translation>
    </message>
    <message>
        <location filename="../app/class_window/class_window.cpp" line="143"/>
        <source>&amp;Descending</source>
        <translation>&amp;Absteigend</translation>
    </message>
    <message>
        <location filename="../app/class_window/class_window.cpp" line="149"/>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <location filename="../app/class_window/class_window.cpp" line="151"/>
        <source>&amp;Filter:</source>
        <translation>&amp;Filter:</translation>
    </message>
    <message>
        <location filename="../app/class_window/class_window.cpp" line="153"/>
        <source>&amp;In:</source>
        <translation>&amp;In:</translation>
    </message>
    <message>
        <location filename="../app/class_window/class_window.cpp" line="156"/>
        <source>&amp;Sort by:</source>
        <translation>&amp;Sortieren nach:</translation>
    </message>
    <message>
        <location filename="../app/class_window/class_window.cpp" line="160"/>
        <source>Flag &amp;open sessions unchanged for:</source>
        <translation>&amp;Offene Sitzungen markieren, unverändert seit:</translation>
    </message>
    <message>
        <location filename="../app/class_window/class_window.cpp" line="166"/>
        <source>Class</source>
        <translation>Klasse</translation>
    </message>
    <message>
        <location filename="../app/class_window/class_window.cpp" line="227"/>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location filename="../app/class_window/class_window.cpp" line="228"/>
        <source>&amp;New Class...</source>
        <translation>Neue &amp;Klasse...</translation>
    </message>
    <message>
        <location filename="../app/class_window/class_window.cpp" line="239"/>
        <source>&amp;Marks...</source>
        <translation>&amp;Noten...</translation>
    </message>
    <message>
        <location filename="../app/class_window/class_window.cpp" line="246"/>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location filename="../app/class_window/class_window.cpp" line="248"/>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <location filename="../app/class_window/class_window.cpp" line="249"/>
        <source>&amp;Refresh</source>
        <translation>&amp;Aktualisieren</translation>
    </message>
    <message>
        <location filename="../app/class_window/class_window.cpp" line="251"/>
        <source>Fi&amp;nd</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message numerus="yes">
        <location filename="../app/class_window/class_window.cpp" line="324"/>
        <source>%n session(s)</source>
        <translation>
            <numerusform>%n Sitzung</numerusform>
            <numerusform>%n Sitzungen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../app/class_window/class_window.cpp" line="325"/>
        <source>%n open</source>
        <translation>
            <numerusform>%n offen</numerusform>
            <numerusform>%n offen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../app/class_window/class_window.cpp" line="326"/>
        <source>%n flagged</source>
        <translation>
            <numerusform>%n markiert</numerusform>
            <numerusform>%n markiert</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pelmora::MarksWindow</name>
    <message>
        <location filename="../app/class_window/marks_window.cpp" line="237"/>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <location filename="../app/class_window/marks_window.cpp" line="75"/>
        <location filename="../app/class_window/marks_window.cpp" line="97"/>
        <source>Marks</source>
        <translation>Noten</translation>
    </message>
    <message>
        <location filename="../app/class_window/marks_window.cpp" line="79"/>
        <source>Reported values</source>
        <translation>Gemeldete Werte</translation>
    </message>
    <message>
        <location filename="../app/class_window/marks_window.cpp" line="47"/>
        <location filename="../app/class_window/marks_window.cpp" line="80"/>
        <source>Reference</source>
        <translation>Referenz</translation>
    </message>
    <message>
        <location filename="../app/class_window/marks_window.cpp" line="49"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../app/class_window/marks_window.cpp" line="51"/>
        <source>Mark</source>
        <translation>Note</translation>
    </message>
    <message>
        <location filename="../app/class_window/marks_window.cpp" line="53"/>
        <source>Not graded</source>
        <translation>Nicht bewertet</translation>
    </message>
    <message>
        <location filename="../app/class_window/marks_window.cpp" line="56"/>
        <source>%1 error (%)</source>
        <translation>Fehler %1 (%)</translation>
    </message>
    <message>
        <location filename="../app/class_window/marks_window.cpp" line="117"/>
        <source>&amp;Full marks within:</source>
        <translation>&amp;Volle Punktzahl bis:</translation>
    </message>
    <message>
        <location filename="../app/class_window/marks_window.cpp" line="120"/>
        <source>&amp;No marks beyond:</source>
        <translation>&amp;Null Punkte ab:</translation>
    </message>
    <message>
        <location filename="../app/class_window/marks_window.cpp" line="124"/>
        <source>Hidden values: the session files</source>
        <translation>Verborgene Werte: die Sitzungsdateien</translation>
    </message>
    <message>
        <location filename="../app/class_window/marks_window.cpp" line="130"/>
        <source>The class&apos;s errors</source>
        <translation>Fehler der Klasse</translation>
    </message>
    <message>
        <location filename="../app/class_window/marks_window.cpp" line="134"/>
        <source>Problems and notes</source>
        <translation>Probleme und Hinweise</translation>
    </message>
    <message>
        <location filename="../app/class_window/marks_window.cpp" line="137"/>
        <source>Open &amp;results...</source>
        <translation>&amp;Ergebnisse öffnen...</translation>
    </message>
    <message>
        <location filename="../app/class_window/marks_window.cpp" line="138"/>
        <source>Open answer &amp;key...</source>
        <translation>Antwort&amp;schlüssel öffnen...</translation>
    </message>
    <message>
        <location filename="../app/class_window/marks_window.cpp" line="139"/>
        <source>&amp;Save marks...</source>
        <translation>Noten s&amp;peichern...</translation>
    </message>
    <message>
        <location filename="../app/class_window/marks_window.cpp" line="144"/>
        <source>Open results</source>
        <translation>Ergebnisse öffnen</translation>
    </message>
    <message>
        <location filename="../app/class_window/marks_window.cpp" line="145"/>
        <source>Results (*.csv);;All files (*)</source>
        <translation>Ergebnisse (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <location filename="../app/class_window/marks_window.cpp" line="151"/>
        <source>Open answer key</source>
        <translation>Antwortschlüssel öffnen</translation>
    </message>
    <message>
        <location filename="../app/class_window/marks_window.cpp" line="151"/>
        <source>Answer key (*.csv *.xlsx);;All files (*)</source>
        <translation>Antwortschlüssel (*.csv *.xlsx);;Alle Dateien (*)</translation>
    </message>
    <message>
        <location filename="../app/class_window/marks_window.cpp" line="156"/>
        <source>Save marks</source>
        <translation>Noten speichern</translation>
    </message>
    <message>
        <location filename="../app/class_window/marks_window.cpp" line="157"/>
        <source>Workbook (*.xlsx);;CSV (*.csv)</source>
        <translation>Arbeitsmappe (*.xlsx);;CSV (*.csv)</translation>
    </message>
    <message>
        <location filename="../app/class_window/marks_window.cpp" line="234"/>
        <source>row %1: %2</source>
        <translation>Tabellenzeile %1: %2</translation>
    </message>
    <message>
        <location filename="../app/class_window/marks_window.cpp" line="251"/>
        <location filename="../app/class_window/marks_window.cpp" line="281"/>
        <location filename="../app/class_window/marks_window.cpp" line="284"/>
        <source>Cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <location filename="../app/class_window/marks_window.cpp" line="287"/>
        <source>Hidden values: the answer key %1</source>
        <translation>Verborgene Werte: der Antwortschlüssel %1</translation>
    </message>
    <message>
        <location filename="../app/class_window/marks_window.cpp" line="315"/>
        <source>%1: mean %2, largest %3</source>
        <translation>%1: Mittel %2, größter %3</translation>
    </message>
    <message>
        <location filename="../app/class_window/marks_window.cpp" line="324"/>
        <source>The class&apos;s absolute errors: %1</source>
        <translation>Absolute Fehler der Klasse: %1</translation>
    </message>
    <message>
        <location filename="../app/class_window/marks_window.cpp" line="329"/>
        <source>Answer key:</source>
        <translation>Antwortschlüssel:</translation>
    </message>
    <message>
        <location filename="../app/class_window/marks_window.cpp" line="336"/>
        <source>The answer key&apos;s sessions without results: %1</source>
        <translation>Sitzungen des Antwortschlüssels ohne Ergebnisse: %1</translation>
    </message>
    <message>
        <location filename="../app/class_window/marks_window.cpp" line="349"/>
        <source>The marks cannot be saved in %1: students can read that folder. Please choose a folder of your own.</source>
        <translation>Die Noten können nicht in %1 gespeichert werden: Schülerinnen und Schüler können diesen Ordner lesen. Bitte wählen Sie einen eigenen Ordner.</translation>
    </message>
    <message>
        <location filename="../app/class_window/marks_window.cpp" line="354"/>
        <source>The marks cannot replace %1, which they are graded from.</source>
        <translation>Die Noten können %1 nicht ersetzen, denn sie werden daraus berechnet.</translation>
    </message>
    <message>
        <location filename="../app/class_window/marks_window.cpp" line="362"/>
        <source>Cannot write the marks to %1.</source>
        <translation>Die Noten können nicht in %1 geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>pelmora::NewClassWindow</name>
    <message>
        <location filename="../app/class_window/new_class_window.cpp" line="41"/>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <location filename="../app/class_window/new_class_window.cpp" line="67"/>
        <source>Choose...</source>
        <translation>Auswählen...</translation>
    </message>
    <message>
        <location filename="../app/class_window/new_class_window.cpp" line="79"/>
        <source>New Class</source>
        <translation>Neue Klasse</translation>
    </message>
    <message>
        <location filename="../app/class_window/new_class_window.cpp" line="87"/>
        <source>Roster file</source>
        <translation>Datei der Klassenliste</translation>
    </message>
    <message>
        <location filename="../app/class_window/new_class_window.cpp" line="89"/>
        <location filename="../app/class_window/new_class_window.cpp" line="92"/>
        <source>Choose the roster</source>
        <translation>Klassenliste auswählen</translation>
    </message>
    <message>
        <location filename="../app/class_window/new_class_window.cpp" line="92"/>
        <source>Roster (*.csv);;All files (*)</source>
        <translation>Klassenliste (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <location filename="../app/class_window/new_class_window.cpp" line="103"/>
        <source>Answer key file</source>
        <translation>Datei des Antwortschlüssels</translation>
    </message>
    <message>
        <location filename="../app/class_window/new_class_window.cpp" line="104"/>
        <source>Choose the answer key</source>
        <translation>Antwortschlüssel auswählen</translation>
    </message>
    <message>
        <location filename="../app/class_window/new_class_window.cpp" line="107"/>
        <source>Answer key</source>
        <translation>Antwortschlüssel</translation>
    </message>
    <message>
        <location filename="../app/class_window/new_class_window.cpp" line="107"/>
        <source>CSV (*.csv);;Workbook (*.xlsx)</source>
        <translation>CSV (*.csv);;Arbeitsmappe (*.xlsx)</translation>
    </message>
    <message>
        <location filename="../app/class_window/new_class_window.cpp" line="119"/>
        <location filename="../app/class_window/new_class_window.cpp" line="138"/>
        <source>Handouts</source>
        <translation>Zugangszettel</translation>
    </message>
    <message>
        <location filename="../app/class_window/new_class_window.cpp" line="120"/>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <location filename="../app/class_window/new_class_window.cpp" line="121"/>
        <source>PDF to print</source>
        <translation>PDF zum Drucken</translation>
    </message>
    <message>
        <location filename="../app/class_window/new_class_window.cpp" line="122"/>
        <source>CSV for a mail merge</source>
        <translation>CSV für einen Serienbrief</translation>
    </message>
    <message>
        <location filename="../app/class_window/new_class_window.cpp" line="125"/>
        <source>Handouts file</source>
        <translation>Datei der Zugangszettel</translation>
    </message>
    <message>
        <location filename="../app/class_window/new_class_window.cpp" line="127"/>
        <source>Choose the handouts file</source>
        <translation>Datei der Zugangszettel auswählen</translation>
    </message>
    <message>
        <location filename="../app/class_window/new_class_window.cpp" line="139"/>
        <source>PDF (*.pdf);;CSV (*.csv)</source>
        <translation>PDF (*.pdf);;CSV (*.csv)</translation>
    </message>
    <message>
        <location filename="../app/class_window/new_class_window.cpp" line="150"/>
        <source>Language of the handouts</source>
        <translation>Sprache der Zugangszettel</translation>
    </message>
    <message>
        <location filename="../app/class_window/new_class_window.cpp" line="155"/>
        <source>Text records beside the answer key</source>
        <translation>Textprotokolle neben dem Antwortschlüssel</translation>
    </message>
    <message>
        <location filename="../app/class_window/new_class_window.cpp" line="162"/>
        <source>Planned sessions</source>
        <translation>Geplante Sitzungen</translation>
    </message>
    <message>
        <location filename="../app/class_window/new_class_window.cpp" line="163"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../app/class_window/new_class_window.cpp" line="163"/>
        <source>Reference</source>
        <translation>Referenz</translation>
    </message>
    <message>
        <location filename="../app/class_window/new_class_window.cpp" line="163"/>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <location filename="../app/class_window/new_class_window.cpp" line="170"/>
        <source>Problems (nothing is written while any remains):</source>
        <translation>Probleme (solange eines bleibt, wird nichts geschrieben):</translation>
    </message>
    <message>
        <location filename="../app/class_window/new_class_window.cpp" line="173"/>
        <source>Problems of the roster</source>
        <translation>Probleme der Klassenliste</translation>
    </message>
    <message>
        <location filename="../app/class_window/new_class_window.cpp" line="185"/>
        <source>Notes and what was written</source>
        <translation>Hinweise und was geschrieben wurde</translation>
    </message>
    <message>
        <location filename="../app/class_window/new_class_window.cpp" line="189"/>
        <source>Check &amp;again</source>
        <translation>&amp;Erneut prüfen</translation>
    </message>
    <message>
        <location filename="../app/class_window/new_class_window.cpp" line="193"/>
        <source>&amp;Create</source>
        <translation>&amp;Anlegen</translation>
    </message>
    <message>
        <location filename="../app/class_window/new_class_window.cpp" line="195"/>
        <source>Add &amp;Late Students</source>
        <translation>&amp;Nachzügler hinzufügen</translation>
    </message>
    <message>
        <location filename="../app/class_window/new_class_window.cpp" line="197"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location filename="../app/class_window/new_class_window.cpp" line="215"/>
        <source>&amp;Roster:</source>
        <translation>&amp;Klassenliste:</translation>
    </message>
    <message>
        <location filename="../app/class_window/new_class_window.cpp" line="216"/>
        <source>Answer &amp;key:</source>
        <translation>Antwort&amp;schlüssel:</translation>
    </message>
    <message>
        <location filename="../app/class_window/new_class_window.cpp" line="217"/>
        <source>&amp;Handouts:</source>
        <translation>&amp;Zugangszettel:</translation>
    </message>
    <message>
        <location filename="../app/class_window/new_class_window.cpp" line="218"/>
        <source>La&amp;nguage of the handouts:</source>
        <translation>Spra&amp;che der Zugangszettel:</translation>
    </message>
    <message>
        <location filename="../app/class_window/new_class_window.cpp" line="306"/>
        <source>Sessions that Add Late Students creates:</source>
        <translation>Sitzungen, die „Nachzügler hinzufügen“ anlegt:</translation>
    </message>
    <message>
        <location filename="../app/class_window/new_class_window.cpp" line="307"/>
        <source>Sessions to create:</source>
        <translation>Anzulegende Sitzungen:</translation>
    </message>
    <message>
        <location filename="../app/class_window/new_class_window.cpp" line="337"/>
        <source>Choose a roster to check its rows.</source>
        <translation>Wählen Sie eine Klassenliste, um ihre Zeilen zu prüfen.</translation>
    </message>
    <message>
        <location filename="../app/class_window/new_class_window.cpp" line="339"/>
        <source>The roster cannot be checked; see the notes below.</source>
        <translation>Die Klassenliste kann nicht geprüft werden; siehe die Hinweise unten.</translation>
    </message>
    <message>
        <location filename="../app/class_window/new_class_window.cpp" line="341"/>
        <source>Every row is in order: Create writes the sessions listed.</source>
        <translation>Alle Zeilen sind in Ordnung: „Anlegen“ schreibt die aufgeführten Sitzungen.</translation>
    </message>
    <message>
        <location filename="../app/class_window/new_class_window.cpp" line="344"/>
        <source>Some rows have sessions already: Add Late Students creates the sessions listed, for the rows that have none.</source>
        <translation>Einige Zeilen haben schon eine Sitzung: „Nachzügler hinzufügen“ legt die aufgeführten Sitzungen für die Zeilen ohne Sitzung an.</translation>
    </message>
    <message>
        <location filename="../app/class_window/new_class_window.cpp" line="347"/>
        <source>Create stays disabled until the problems listed are put right.</source>
        <translation>„Anlegen“ bleibt gesperrt, bis die aufgeführten Probleme behoben sind.</translation>
    </message>
    <message>
        <location filename="../app/class_window/new_class_window.cpp" line="349"/>
        <source>Nothing to create: every row has a session already.</source>
        <translation>Nichts anzulegen: Jede Zeile hat schon eine Sitzung.</translation>
    </message>
    <message>
        <location filename="../app/class_window/new_class_window.cpp" line="396"/>
        <source>The sessions were written; the answer key was not.</source>
        <translation>Die Sitzungen wurden geschrieben, der Antwortschlüssel nicht.</translation>
    </message>
</context>
<context>
    <name>pelmora::PreparationScreen</name>
    <message>
        <source>None</source>
        <translation type="vanished">Keine</translation>
    </message>
    <message>
        <location filename="../screens/preparation_screen.cpp" line="22"/>
        <source>None</source>
        <comment>no flask</comment>
        <translation>Kein Kolben</translation>
    </message>
    <message>
        <location filename="../screens/preparation_screen.cpp" line="31"/>
        <source>None</source>
        <comment>no pipette</comment>
        <translation>Keine Pipette</translation>
    </message>
    <message>
        <location filename="../screens/preparation_screen.cpp" line="82"/>
        <source>Dosing speed</source>
        <translation>Dosiertempo</translation>
    </message>
    <message>
        <location filename="../screens/preparation_screen.cpp" line="83"/>
        <source>Slow to Fast</source>
        <translation>Langsam - Schnell</translation>
    </message>
    <message>
        <location filename="../screens/preparation_screen.cpp" line="84"/>
        <source>Slow</source>
        <translation>Langsam</translation>
    </message>
    <message>
        <location filename="../screens/preparation_screen.cpp" line="85"/>
        <source>Fast</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <location filename="../screens/preparation_screen.cpp" line="108"/>
        <location filename="../screens/preparation_screen.cpp" line="132"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../screens/preparation_screen.cpp" line="119"/>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <location filename="../screens/preparation_screen.cpp" line="137"/>
        <source>Add solvent</source>
        <translation>Zugeben</translation>
    </message>
    <message>
        <location filename="../screens/preparation_screen.cpp" line="158"/>
        <source>Weight = %1</source>
        <translation>Masse = %1</translation>
    </message>
    <message>
        <location filename="../screens/preparation_screen.cpp" line="162"/>
        <source>Volume = %1 %</source>
        <translation>Volumen = %1 %</translation>
    </message>
    <message>
        <location filename="../screens/preparation_screen.cpp" line="166"/>
        <source>You need to select a flask size.</source>
        <translation>Bitte eine Kolbengröße wählen.</translation>
    </message>
    <message>
        <location filename="../screens/preparation_screen.cpp" line="170"/>
        <source>You need to select a pipette volume.</source>
        <translation>Bitte ein Pipettenvolumen wählen.</translation>
    </message>
    <message>
        <location filename="../screens/preparation_screen.cpp" line="352"/>
        <source>You need more than 1.0 ml.</source>
        <translation>Es wird mehr als 1,0 ml benötigt.</translation>
    </message>
    <message>
        <location filename="../screens/preparation_screen.cpp" line="393"/>
        <source>You need more than 1.0 mg.</source>
        <translation>Es wird mehr als 1,0 mg benötigt.</translation>
    </message>
    <message>
        <source>Volume = 0.00 %</source>
        <translation type="vanished">Volumen = 0.00 %</translation>
    </message>
    <message>
        <location filename="../screens/preparation_screen.cpp" line="176"/>
        <source>Quarv - Pelmora - Solutions Preparation</source>
        <translation>Quarv - Pelmora - Lösungen ansetzen</translation>
    </message>
    <message>
        <location filename="../screens/preparation_screen.cpp" line="192"/>
        <source>Material</source>
        <translation>Substanz</translation>
    </message>
    <message>
        <location filename="../screens/preparation_screen.cpp" line="195"/>
        <source>Select Flask Size</source>
        <translation>Kolbengröße wählen</translation>
    </message>
    <message>
        <location filename="../screens/preparation_screen.cpp" line="202"/>
        <source>Weigh Solute (mg)</source>
        <translation>Einwaage (mg)</translation>
    </message>
    <message>
        <location filename="../screens/preparation_screen.cpp" line="203"/>
        <source>Add solute</source>
        <translation>Einwiegen</translation>
    </message>
    <message>
        <source>Weight = 0.00</source>
        <translation type="vanished">Masse = 0.00</translation>
    </message>
    <message>
        <location filename="../screens/preparation_screen.cpp" line="219"/>
        <source>Restart</source>
        <translation>Neustart</translation>
    </message>
    <message>
        <location filename="../screens/preparation_screen.cpp" line="221"/>
        <source>Repeat</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <location filename="../screens/preparation_screen.cpp" line="223"/>
        <source>Return</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <location filename="../screens/preparation_screen.cpp" line="224"/>
        <source>Save and Return</source>
        <translation>Speichern, zurück</translation>
    </message>
    <message>
        <location filename="../screens/preparation_screen.cpp" line="307"/>
        <source>Solution - </source>
        <translation>Lösung - </translation>
    </message>
</context>
<context>
    <name>pelmora::ScreenForm</name>
    <message>
        <location filename="../app/session_file.cpp" line="161"/>
        <source>Another computer that had lost this session wrote an older copy of it over your work.<byte value="xd"/>
Your work has been put back, and this step is saved.</source>
        <translation>Ein anderer Rechner, der diese Sitzung verloren hatte, hat eine ältere Fassung über Ihre Arbeit geschrieben.<byte value="xd"/>
Ihre Arbeit wurde wiederhergestellt, und dieser Schritt ist gespeichert.</translation>
    </message>
    <message>
        <location filename="../app/session_file.cpp" line="166"/>
        <source>File creation failed.<byte value="xd"/>
The folder of the session files cannot be reached. Nothing was written, and your work is kept here: try this step again later.</source>
        <translation>Datei konnte nicht erstellt werden.<byte value="xd"/>
Der Ordner der Sitzungsdateien ist nicht erreichbar. Es wurde nichts geschrieben, Ihre Arbeit bleibt hier erhalten: Versuchen Sie diesen Schritt später noch einmal.</translation>
    </message>
    <message>
        <location filename="../app/session_file.cpp" line="171"/>
        <source>File creation failed.</source>
        <translation>Datei konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <location filename="../app/session_file.cpp" line="174"/>
        <source>This session has been opened on another computer since this one last saved it.<byte value="xd"/>
This step was not saved, so that the work done there is kept.<byte value="xd"/>
Log Out here and go on where the session is open.</source>
        <translation>Diese Sitzung wurde auf einem anderen Rechner geöffnet, seit dieser sie zuletzt gespeichert hat.<byte value="xd"/>
Dieser Schritt wurde nicht gespeichert, damit die Arbeit dort erhalten bleibt.<byte value="xd"/>
Melden Sie sich hier ab und arbeiten Sie dort weiter, wo die Sitzung offen ist.</translation>
    </message>
    <message>
        <location filename="../screens/flask_drawing.cpp" line="43"/>
        <source>liquid below the neck</source>
        <translation>Flüssigkeit unterhalb des Halses</translation>
    </message>
    <message>
        <location filename="../screens/flask_drawing.cpp" line="45"/>
        <source>liquid in the neck</source>
        <translation>Flüssigkeit im Hals</translation>
    </message>
    <message>
        <location filename="../screens/flask_drawing.cpp" line="47"/>
        <source>liquid at or above the mark</source>
        <translation>Flüssigkeit am oder über dem Eichstrich</translation>
    </message>
    <message>
        <location filename="../screens/flask_drawing.cpp" line="51"/>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <location filename="../screens/flask_drawing.cpp" line="147"/>
        <source>Volumetric flask</source>
        <translation>Messkolben</translation>
    </message>
    <message>
        <location filename="../screens/flask_drawing.cpp" line="155"/>
        <source>solid on the floor</source>
        <translation>Feststoff am Boden</translation>
    </message>
    <message>
        <location filename="../app/sessions_folder_message.cpp" line="12"/>
        <source>The session files cannot be reached: %1.</source>
        <translation>Die Sitzungsdateien sind nicht erreichbar: %1.</translation>
    </message>
    <message>
        <location filename="../app/sessions_folder_message.cpp" line="14"/>
        <source><byte value="xd"/>
<byte value="xd"/>
No session can be opened or saved until the folder can be reached. Please tell the person who looks after this computer.</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
Bis der Ordner erreichbar ist, kann keine Sitzung geöffnet oder gespeichert werden. Bitte sagen Sie der Person Bescheid, die diesen Rechner betreut.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
No session can be opened or saved until the folder is there. Please tell the person who looks after this computer.</source>
        <translation type="vanished"><byte value="xd"/>
<byte value="xd"/>
Bis der Ordner wieder da ist, kann keine Sitzung geöffnet oder gespeichert werden. Bitte sagen Sie der Person Bescheid, die diesen Rechner betreut.</translation>
    </message>
    <message>
        <location filename="../app/sessions_folder_message.cpp" line="18"/>
        <source><byte value="xd"/>
<byte value="xd"/>
Pelmora cannot tell where the session files are and ends now. Please tell the person who looks after this computer.</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
Pelmora weiß nicht, wo die Sitzungsdateien liegen, und wird jetzt beendet. Bitte sagen Sie der Person Bescheid, die diesen Rechner betreut.</translation>
    </message>
</context>
<context>
    <name>pelmora::SessionFileState</name>
    <message>
        <location filename="../model/session_summary.cpp" line="87"/>
        <source>session</source>
        <translation>Sitzung</translation>
    </message>
    <message>
        <location filename="../model/session_summary.cpp" line="89"/>
        <source>not a session file: %1 bytes, not %2</source>
        <translation>keine Sitzungsdatei: %1 Bytes statt %2</translation>
    </message>
    <message>
        <location filename="../model/session_summary.cpp" line="93"/>
        <source>damaged session file</source>
        <translation>beschädigte Sitzungsdatei</translation>
    </message>
    <message>
        <location filename="../model/session_summary.cpp" line="96"/>
        <source>cannot be read</source>
        <translation>nicht lesbar</translation>
    </message>
    <message>
        <location filename="../model/session_summary.cpp" line="98"/>
        <source>not a regular file: a link, folder or special file</source>
        <translation>keine reguläre Datei: ein Link, Ordner oder eine Spezialdatei</translation>
    </message>
    <message>
        <location filename="../model/session_summary.cpp" line="102"/>
        <source>session of %1 under another name</source>
        <translation>Sitzung von %1 unter anderem Namen</translation>
    </message>
</context>
<context>
    <name>pelmora::StudentPane</name>
    <message>
        <location filename="../app/class_window/student_pane.cpp" line="85"/>
        <source>Preparations</source>
        <translation>Zubereitungen</translation>
    </message>
    <message>
        <location filename="../app/class_window/student_pane.cpp" line="110"/>
        <source>S&amp;pectrum:</source>
        <translation>Spe&amp;ktrum:</translation>
    </message>
    <message>
        <location filename="../app/class_window/student_pane.cpp" line="112"/>
        <source>Spectrum</source>
        <translation>Spektrum</translation>
    </message>
    <message>
        <location filename="../app/class_window/student_pane.cpp" line="113"/>
        <source>S&amp;how:</source>
        <translation>An&amp;zeigen:</translation>
    </message>
    <message>
        <location filename="../app/class_window/student_pane.cpp" line="115"/>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <location filename="../app/class_window/student_pane.cpp" line="129"/>
        <source>Spectrum plot</source>
        <translation>Spektrumdiagramm</translation>
    </message>
    <message>
        <location filename="../app/class_window/student_pane.cpp" line="176"/>
        <source>No session chosen</source>
        <translation>Keine Sitzung gewählt</translation>
    </message>
    <message>
        <location filename="../app/class_window/student_pane.cpp" line="177"/>
        <source>Choose a row of the class to see that student&apos;s work.</source>
        <translation>Wählen Sie eine Zeile der Klasse, um die Arbeit dieser Sitzung zu sehen.</translation>
    </message>
    <message>
        <location filename="../app/class_window/student_pane.cpp" line="192"/>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <location filename="../app/class_window/student_pane.cpp" line="196"/>
        <source>No solution prepared yet.</source>
        <translation>Noch keine Lösung angesetzt.</translation>
    </message>
    <message>
        <location filename="../app/class_window/student_pane.cpp" line="233"/>
        <source>stock</source>
        <translation>Stammlösung</translation>
    </message>
    <message>
        <location filename="../app/class_window/student_pane.cpp" line="275"/>
        <source>No spectrum measured yet</source>
        <translation>Noch kein Spektrum gemessen</translation>
    </message>
    <message>
        <location filename="../app/class_window/student_pane.cpp" line="300"/>
        <source>%1 from %2 to %3 nm, highest %4, saturated</source>
        <translation>%1 von %2 bis %3 nm, höchster Wert %4, gesättigt</translation>
    </message>
    <message>
        <location filename="../app/class_window/student_pane.cpp" line="301"/>
        <source>%1 from %2 to %3 nm, highest %4</source>
        <translation>%1 von %2 bis %3 nm, höchster Wert %4</translation>
    </message>
</context>
<context>
    <name>pelmora::TFRMEX</name>
    <message>
        <location filename="../screens/f05_export.cpp" line="26"/>
        <source>AMMP</source>
        <translation>AMMP</translation>
    </message>
    <message>
        <location filename="../screens/f05_export.cpp" line="27"/>
        <source>Acenaphthene</source>
        <translation>Acenaphthen</translation>
    </message>
    <message>
        <location filename="../screens/f05_export.cpp" line="28"/>
        <source>Copolymer-1</source>
        <translation>Copolymer-1</translation>
    </message>
    <message>
        <location filename="../screens/f05_export.cpp" line="29"/>
        <source>Copolymer-2</source>
        <translation>Copolymer-2</translation>
    </message>
    <message>
        <location filename="../screens/f05_export.cpp" line="30"/>
        <source>Coolymer-3</source>
        <translation>Copolymer-3</translation>
    </message>
    <message>
        <location filename="../screens/f05_export.cpp" line="60"/>
        <source>Quarv - Pelmora - Export</source>
        <translation>Quarv - Pelmora - Export</translation>
    </message>
    <message>
        <location filename="../screens/f05_export.cpp" line="65"/>
        <source>The export function allows information about the various measurement sections to be output. For a spreadsheet,
choose the Excel workbook (&quot;.xlsx&quot;): its numbers arrive as numbers. Check boxes to select sections - then press &lt;Export&gt;.</source>
        <translation>Mit der Exportfunktion lassen sich die Daten der einzelnen Messungen ausgeben. Für die Tabellenkalkulation die
Excel-Arbeitsmappe („.xlsx“) wählen: Zahlen kommen als Zahlen an. Messungen ankreuzen, dann &lt;Export&gt; drücken.</translation>
    </message>
    <message>
        <location filename="../screens/f05_export.cpp" line="70"/>
        <source>The export function allows information about the various measurement sections to be output. Either &quot;.txt&quot; or &quot;.csv&quot;
files can be saved. The &quot;.csv&quot; files can be read by spreadsheets. Check boxes to select sections - then press &lt;Export&gt;.</source>
        <translation>Mit der Exportfunktion lassen sich die Daten der einzelnen Messungen ausgeben. Es können „.txt“- oder „.csv“-
Dateien gespeichert werden; „.csv“ öffnet jede Tabellenkalkulation. Messungen ankreuzen, dann &lt;Export&gt; drücken.</translation>
    </message>
    <message>
        <location filename="../screens/f05_export.cpp" line="114"/>
        <source>Select all</source>
        <translation>Alle wählen</translation>
    </message>
    <message>
        <location filename="../screens/f05_export.cpp" line="115"/>
        <source>Clear all</source>
        <translation>Alle abwählen</translation>
    </message>
    <message>
        <location filename="../screens/f05_export.cpp" line="116"/>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <location filename="../screens/f05_export.cpp" line="117"/>
        <source>Return</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <location filename="../screens/f05_export.cpp" line="198"/>
        <source>Spreadsheet / CSV file (*.csv)</source>
        <translation>Tabelle / CSV-Datei (*.csv)</translation>
    </message>
    <message>
        <location filename="../screens/f05_export.cpp" line="198"/>
        <source>Text file (*.txt)</source>
        <translation>Textdatei (*.txt)</translation>
    </message>
    <message>
        <location filename="../screens/f05_export.cpp" line="197"/>
        <source>Excel workbook (*.xlsx)</source>
        <translation>Excel-Arbeitsmappe (*.xlsx)</translation>
    </message>
    <message>
        <location filename="../screens/f05_export.cpp" line="228"/>
        <source>Report creation failed.</source>
        <translation>Bericht konnte nicht erstellt werden.</translation>
    </message>
</context>
<context>
    <name>pelmora::TFRMME</name>
    <message>
        <location filename="../screens/f07_measurement.cpp" line="39"/>
        <source>Sample</source>
        <translation>Probe</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement.cpp" line="86"/>
        <source>Load Sample / Load Reference:

These buttons allow you to place a cuvette containing liquid into the absorption spectrometer.
In the case of &quot;Load Reference&quot; the cuvette contains the solvent, which in this experiment is
toluene. In the case of &quot;Load Sample&quot;, the solution prepared in the solution preparation stage
is loaded.

Wavelength Scan:

This allows you to measure the absorption spectrum of the loaded cuvette. If a reference
solution is measured, this will be subtracted from subsequent sample measurements to correct
for the cuvette and solvent absorbance. Otherwise the reference absorbance values will be zero,
which is equivalent to using air as a reference.

Single Wavelength:

This allows you to monitor a single wavelength and  examine the absorbance and the transmittance.
You can select different integaration times to improve the precision of the measurements.</source>
        <translation>Probe einsetzen / Referenz einsetzen:

Mit diesen Schaltflächen setzen Sie eine Küvette mit Flüssigkeit in das Spektrometer ein.
Bei „Referenz einsetzen“ enthält die Küvette das Lösungsmittel, in diesem Versuch
Toluol. Bei „Probe einsetzen“ wird die Lösung eingesetzt, die beim Ansetzen der Lösungen
hergestellt wurde.

Wellenlängen-Scan:

Hiermit messen Sie das Absorptionsspektrum der eingesetzten Küvette. Wurde eine Referenz-
lösung gemessen, wird sie von den folgenden Probenmessungen abgezogen, um die Absorbanz
von Küvette und Lösungsmittel zu korrigieren. Andernfalls sind die Referenzwerte null,
was einer Messung gegen Luft als Referenz entspricht.

Einzelwellenlänge:

Hiermit verfolgen Sie eine einzelne Wellenlänge und betrachten Absorbanz und Transmission.
Verschiedene Integrationszeiten erhöhen die Präzision der Messungen.</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement.cpp" line="117"/>
        <source>Quarv - Pelmora - Measurement</source>
        <translation>Quarv - Pelmora - Messung</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement.cpp" line="143"/>
        <source>Load Sample</source>
        <translation>Probe einsetzen</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement.cpp" line="144"/>
        <source>Load Reference</source>
        <translation>Referenz einsetzen</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement.cpp" line="145"/>
        <source>Wavelength Scan</source>
        <translation>Wellenlängen-Scan</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement.cpp" line="146"/>
        <source>Single Wavelength</source>
        <translation>Einzelwellenlänge</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement.cpp" line="152"/>
        <source>Lamps On/Off</source>
        <translation>Lampen ein/aus</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement.cpp" line="154"/>
        <source> Ultraviolet</source>
        <translation> Ultraviolett</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement.cpp" line="156"/>
        <source> Visible</source>
        <translation> Sichtbar</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement.cpp" line="159"/>
        <source>Temperature Control</source>
        <translation>Temperierung</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement.cpp" line="160"/>
        <source>Target</source>
        <translation>Sollwert</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement.cpp" line="162"/>
        <location filename="../screens/f07_measurement_panels.cpp" line="107"/>
        <source>DegC = 20</source>
        <translation>°C = 20</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement.cpp" line="164"/>
        <location filename="../screens/f07_measurement_panels.cpp" line="108"/>
        <source>Min: 10    Max: 30</source>
        <translation>Min: 10    Max: 30</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement.cpp" line="168"/>
        <source>Restart</source>
        <translation>Neustart</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement.cpp" line="169"/>
        <location filename="../screens/f07_measurement.cpp" line="180"/>
        <source>Return</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement.cpp" line="179"/>
        <location filename="../screens/f07_measurement_panels.cpp" line="229"/>
        <location filename="../screens/f07_measurement_scan.cpp" line="27"/>
        <source>Scan</source>
        <translation>Scan</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement.cpp" line="181"/>
        <source>Save and Return</source>
        <translation>Speichern, zurück</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement.cpp" line="189"/>
        <source>Wavelength Scan Control (nm)</source>
        <translation>Wellenlängen-Scan (nm)</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement.cpp" line="192"/>
        <source>nm  to</source>
        <translation>nm  bis</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement.cpp" line="194"/>
        <source>nm.</source>
        <translation>nm.</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement.cpp" line="197"/>
        <source>Wavelength scan range
Min = 200,  Max = 800.</source>
        <translation>Wellenlängenbereich
Min = 200,  Max = 800.</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement.cpp" line="199"/>
        <source>Scan Speed</source>
        <translation>Scan-Tempo</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement.cpp" line="202"/>
        <source>Fast</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement.cpp" line="206"/>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement.cpp" line="209"/>
        <source>Slow</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement.cpp" line="212"/>
        <source>Measurement Mode</source>
        <translation>Messmodus</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement.cpp" line="215"/>
        <source>Absorbance</source>
        <translation>Absorbanz</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement.cpp" line="219"/>
        <source>Transmittance</source>
        <translation>Transmission</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement.cpp" line="223"/>
        <source>Cursor (nm)</source>
        <translation>Cursor (nm)</translation>
    </message>
    <message>
        <source>Abs = 0.0000</source>
        <translation type="vanished">Abs = 0.0000</translation>
    </message>
    <message>
        <source>Tra = 0.0000</source>
        <translation type="vanished">Tra = 0.0000</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement.cpp" line="235"/>
        <source>Scan from (nm)</source>
        <translation>Scan von (nm)</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement.cpp" line="236"/>
        <source>Scan to (nm)</source>
        <translation>Scan bis (nm)</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement.cpp" line="240"/>
        <source>Cursor down 0.5 nm</source>
        <translation>Cursor 0,5 nm zurück</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement.cpp" line="241"/>
        <source>Cursor up 0.5 nm</source>
        <translation>Cursor 0,5 nm vor</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement.cpp" line="242"/>
        <source>Spectrum plot</source>
        <translation>Spektrumdiagramm</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement_panels.cpp" line="25"/>
        <source>AMMP</source>
        <translation>AMMP</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement_panels.cpp" line="27"/>
        <source>Acenaphthene</source>
        <translation>Acenaphthen</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement_panels.cpp" line="29"/>
        <source>Copolymer-1</source>
        <translation>Copolymer-1</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement_panels.cpp" line="31"/>
        <source>Copolymer-2</source>
        <translation>Copolymer-2</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement_panels.cpp" line="33"/>
        <source>Copolymer-3</source>
        <translation>Copolymer-3</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement_panels.cpp" line="197"/>
        <source>Reference not measured.<byte value="xd"/>
Are you sure you want to continue?</source>
        <translation>Referenz nicht gemessen.<byte value="xd"/>
Trotzdem fortfahren?</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement_panels.cpp" line="218"/>
        <source>Reference / Toluene</source>
        <translation>Referenz / Toluol</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement_panels.cpp" line="224"/>
        <source>One or more lamps is off.<byte value="xd"/>
Are you sure you want to continue?</source>
        <translation>Mindestens eine Lampe ist aus.<byte value="xd"/>
Trotzdem fortfahren?</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement_panels.cpp" line="268"/>
        <location filename="../screens/f07_measurement_panels.cpp" line="282"/>
        <location filename="../screens/f07_measurement_scan.cpp" line="44"/>
        <location filename="../screens/f07_measurement_scan.cpp" line="140"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement_panels.cpp" line="273"/>
        <source>Can&apos;t measure lower than wavelength range of reference.</source>
        <translation>Messung unterhalb des Wellenlängenbereichs der Referenz nicht möglich.</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement_panels.cpp" line="287"/>
        <source>Can&apos;t measure higher than wavelength range of reference.</source>
        <translation>Messung oberhalb des Wellenlängenbereichs der Referenz nicht möglich.</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement_plot.cpp" line="19"/>
        <source>Abs = </source>
        <translation>Abs = </translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement_plot.cpp" line="23"/>
        <source>Tra = </source>
        <translation>Tra = </translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement_plot.cpp" line="49"/>
        <source>Cursor at %1 nm, %2, %3</source>
        <translation>Cursor bei %1 nm, %2, %3</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement_scan.cpp" line="30"/>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement_scan.cpp" line="33"/>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement_scan.cpp" line="46"/>
        <source>Error in wavelength values.</source>
        <translation>Fehlerhafte Wellenlängenwerte.</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement_scan.cpp" line="65"/>
        <source>Scan of %1 started, %2 to %3 nm</source>
        <translation>Scan von %1 gestartet, %2 bis %3 nm</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement_scan.cpp" line="72"/>
        <source>Scan of %1 stopped at %2 nm</source>
        <translation>Scan von %1 bei %2 nm angehalten</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement_scan.cpp" line="106"/>
        <source>Scan of %1 finished, %2 to %3 nm</source>
        <translation>Scan von %1 beendet, %2 bis %3 nm</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement_scan.cpp" line="131"/>
        <source>DegC: </source>
        <translation>°C: </translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement_scan.cpp" line="134"/>
        <source>Target temperature reached, %1</source>
        <translation>Solltemperatur erreicht, %1</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement_scan.cpp" line="157"/>
        <source>Not available for this experiment</source>
        <translation>In diesem Versuch nicht verfügbar</translation>
    </message>
</context>
<context>
    <name>pelmora::TFRMMS</name>
    <message>
        <location filename="../screens/f06_makesolution.cpp" line="22"/>
        <source>AMMP</source>
        <translation>AMMP</translation>
    </message>
    <message>
        <location filename="../screens/f06_makesolution.cpp" line="24"/>
        <source>Acenaphthene</source>
        <translation>Acenaphthen</translation>
    </message>
    <message>
        <location filename="../screens/f06_makesolution.cpp" line="33"/>
        <source>Dilution</source>
        <translation>Verdünnung</translation>
    </message>
    <message>
        <location filename="../screens/f06_makesolution.cpp" line="36"/>
        <location filename="../screens/f06_makesolution.cpp" line="75"/>
        <source>Fill Flask</source>
        <translation>Auffüllen</translation>
    </message>
    <message>
        <location filename="../screens/f06_makesolution.cpp" line="62"/>
        <source>Select Flask Size</source>
        <translation>Kolbengröße wählen</translation>
    </message>
    <message>
        <location filename="../screens/f06_makesolution.cpp" line="68"/>
        <source>Pipette Stock Solution</source>
        <translation>Stammlösung pipettieren</translation>
    </message>
</context>
<context>
    <name>pelmora::TFRMMX</name>
    <message>
        <location filename="../screens/f08_makesolution_2.cpp" line="26"/>
        <source>Copolymer-%1</source>
        <translation>Copolymer-%1</translation>
    </message>
    <message>
        <location filename="../screens/f08_makesolution_2.cpp" line="47"/>
        <source>The level is outside the 20% to 80% range.<byte value="xd"/>
Are you sure?</source>
        <translation>Der Füllstand liegt außerhalb von 20 % bis 80 %.<byte value="xd"/>
Sind Sie sicher?</translation>
    </message>
    <message>
        <location filename="../screens/f08_makesolution_2.cpp" line="50"/>
        <source>The delay time is less than 40 hours.<byte value="xd"/>
Are you sure?</source>
        <translation>Die Wartezeit beträgt weniger als 40 Stunden.<byte value="xd"/>
Sind Sie sicher?</translation>
    </message>
    <message>
        <location filename="../screens/f08_makesolution_2.cpp" line="56"/>
        <source>Solution</source>
        <translation>Lösung</translation>
    </message>
    <message>
        <location filename="../screens/f08_makesolution_2.cpp" line="59"/>
        <source>Half Fill Flask (approx.)</source>
        <translation>Kolben halb füllen (ca.)</translation>
    </message>
    <message>
        <location filename="../screens/f08_makesolution_2.cpp" line="68"/>
        <source>Clock</source>
        <translation>Uhr</translation>
    </message>
    <message>
        <location filename="../screens/f08_makesolution_2.cpp" line="108"/>
        <source>Polymer samples need time to disolve.
   (1) Select the flask size.
   (2) Weight the polymer powder.
   (3) Half fill the flask.
   (4) Wait 48 hours.
   (5) Fiinish filling the flask.
See experiment script for more details.</source>
        <translation>Polymerproben lösen sich langsam.
   (1) Kolbengröße wählen.
   (2) Polymerpulver einwiegen.
   (3) Kolben halb füllen.
   (4) 48 Stunden warten.
   (5) Kolben fertig auffüllen.
Details siehe Versuchsanleitung.</translation>
    </message>
    <message>
        <location filename="../screens/f08_makesolution_2.cpp" line="122"/>
        <source>Fill Flask</source>
        <translation>Auffüllen</translation>
    </message>
    <message>
        <location filename="../screens/f08_makesolution_2.cpp" line="131"/>
        <source>Wait</source>
        <translation>Warten</translation>
    </message>
    <message>
        <location filename="../screens/f08_makesolution_2.cpp" line="146"/>
        <source>HH:MM</source>
        <translation>HH:MM</translation>
    </message>
    <message>
        <location filename="../screens/f08_makesolution_2.cpp" line="150"/>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <location filename="../screens/f08_makesolution_2.cpp" line="151"/>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <location filename="../screens/f08_makesolution_2.cpp" line="152"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../screens/f08_makesolution_2.cpp" line="208"/>
        <source> hours and minutes</source>
        <translation> Stunden und Minuten</translation>
    </message>
</context>
<context>
    <name>pelmora::TFRMSC</name>
    <message>
        <location filename="../screens/f03_session.cpp" line="26"/>
        <source>Invalid Student Login.</source>
        <translation>Ungültige Anmeldung.</translation>
    </message>
    <message numerus="yes">
        <location filename="../screens/f03_session.cpp" line="35"/>
        <source>This session is already open on %1.<byte value="xd"/>
Log Out there first, then log in here.<byte value="xd"/>
If that computer was switched off without logging out, the session opens again after %n minute(s).</source>
        <translation>
            <numerusform>Diese Sitzung ist bereits auf %1 geöffnet.<byte value="xd"/>
Melden Sie sich dort zuerst ab, dann hier an.<byte value="xd"/>
Wurde jener Rechner ohne Abmelden ausgeschaltet, öffnet sich die Sitzung wieder nach %n Minute.</numerusform>
            <numerusform>Diese Sitzung ist bereits auf %1 geöffnet.<byte value="xd"/>
Melden Sie sich dort zuerst ab, dann hier an.<byte value="xd"/>
Wurde jener Rechner ohne Abmelden ausgeschaltet, öffnet sich die Sitzung wieder nach %n Minuten.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../screens/f03_session.cpp" line="133"/>
        <source>another computer</source>
        <translation>einem anderen Rechner</translation>
    </message>
    <message>
        <location filename="../screens/f03_session.cpp" line="134"/>
        <source>the computer &quot;%1&quot;</source>
        <translation>dem Rechner „%1“</translation>
    </message>
    <message>
        <source>This session is already open on %1.<byte value="xd"/>
Log Out there first, then log in here.<byte value="xd"/>
If that computer was switched off without logging out, the session opens again after %2 %3.</source>
        <translation type="vanished">Diese Sitzung ist bereits auf %1 geöffnet.<byte value="xd"/>
Melden Sie sich dort zuerst ab, dann hier an.<byte value="xd"/>
Wurde jener Rechner ohne Abmelden ausgeschaltet, öffnet sich die Sitzung wieder nach %2 %3.</translation>
    </message>
    <message>
        <source>minute</source>
        <translation type="vanished">Minute</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation type="vanished">Minuten</translation>
    </message>
    <message>
        <location filename="../screens/f03_session.cpp" line="44"/>
        <source>Students

Type the session reference and the password your supervisor gave you, then press Student Login.

Work down the steps: choose a material, prepare its stock solution (AMMP and Acenaphthene only), then choose a measurement number, prepare that solution and measure its spectrum. Go starts a step, View shows a finished one, Delete undoes it.

Your work is saved after every step. Export writes your spectra to a file for a spreadsheet.

Supervisors

Supervisor Login leads to the creation of session files, one for each student or group, with its own reference, password and label percentages.</source>
        <translation>Studierende

Geben Sie Sitzungskennung und Passwort von Ihrer Betreuung ein und drücken Sie Anmelden.

Arbeiten Sie die Schritte der Reihe nach ab: Substanz wählen, ihre Stammlösung ansetzen (nur AMMP und Acenaphthen), dann eine Messnummer wählen, diese Messlösung ansetzen und ihr Spektrum aufnehmen. Start beginnt einen Schritt, Ansicht zeigt einen erledigten, Löschen nimmt ihn zurück.

Ihre Arbeit wird nach jedem Schritt gespeichert. Export schreibt Ihre Spektren in eine Datei für die Tabellenkalkulation.

Betreuung

Die Schaltfläche Betreuung führt zum Anlegen der Sitzungsdateien, eine für jede Person oder Gruppe, mit eigener Kennung, eigenem Passwort und eigenen Markierungsanteilen.</translation>
    </message>
    <message>
        <location filename="../screens/f03_session.cpp" line="113"/>
        <source>prepare the stock solution</source>
        <translation>Stammlösung ansetzen</translation>
    </message>
    <message>
        <location filename="../screens/f03_session.cpp" line="114"/>
        <source>view the stock solution</source>
        <translation>Stammlösung ansehen</translation>
    </message>
    <message>
        <location filename="../screens/f03_session.cpp" line="115"/>
        <source>delete the stock solution</source>
        <translation>Stammlösung verwerfen</translation>
    </message>
    <message>
        <location filename="../screens/f03_session.cpp" line="116"/>
        <source>prepare the solution</source>
        <translation>Messlösung ansetzen</translation>
    </message>
    <message>
        <location filename="../screens/f03_session.cpp" line="117"/>
        <source>view the solution</source>
        <translation>Messlösung ansehen</translation>
    </message>
    <message>
        <location filename="../screens/f03_session.cpp" line="118"/>
        <source>delete the solution</source>
        <translation>Messlösung verwerfen</translation>
    </message>
    <message>
        <location filename="../screens/f03_session.cpp" line="119"/>
        <source>measure the spectrum</source>
        <translation>Spektrum aufnehmen</translation>
    </message>
    <message>
        <location filename="../screens/f03_session.cpp" line="120"/>
        <source>view the spectrum</source>
        <translation>Spektrum ansehen</translation>
    </message>
    <message>
        <location filename="../screens/f03_session.cpp" line="121"/>
        <source>delete the spectrum</source>
        <translation>Spektrum löschen</translation>
    </message>
    <message>
        <location filename="../screens/f03_session.cpp" line="122"/>
        <source>open the export screen</source>
        <translation>Exportfenster öffnen</translation>
    </message>
    <message>
        <location filename="../screens/f03_session.cpp" line="123"/>
        <source>erase all data of the session</source>
        <translation>alle Daten der Sitzung löschen</translation>
    </message>
    <message>
        <location filename="../screens/f03_session.cpp" line="124"/>
        <source>end the student&apos;s session</source>
        <translation>Sitzung der Studierenden beenden</translation>
    </message>
    <message>
        <location filename="../screens/f03_session.cpp" line="125"/>
        <source>end the program</source>
        <translation>Programm beenden</translation>
    </message>
    <message>
        <location filename="../screens/f03_session.cpp" line="143"/>
        <source>Quarv - Pelmora - Session Control</source>
        <translation>Quarv - Pelmora - Sitzungssteuerung</translation>
    </message>
    <message>
        <location filename="../app/login_texts.h" line="12"/>
        <source>Session reference:</source>
        <translation>Sitzungskennung:</translation>
    </message>
    <message>
        <location filename="../app/login_texts.h" line="13"/>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <location filename="../screens/f03_session.cpp" line="161"/>
        <source>Student name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <location filename="../screens/f03_session.cpp" line="172"/>
        <source>Supervisor Login</source>
        <translation>Betreuung</translation>
    </message>
    <message>
        <location filename="../app/login_texts.h" line="14"/>
        <source>Student Login</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <location filename="../screens/f03_session.cpp" line="179"/>
        <source>Step 1 - Select the material</source>
        <translation>Schritt 1 - Substanz auswählen</translation>
    </message>
    <message>
        <location filename="../screens/f03_session.cpp" line="182"/>
        <location filename="../model/report_table.cpp" line="14"/>
        <source>AMMP</source>
        <translation>AMMP</translation>
    </message>
    <message>
        <location filename="../screens/f03_session.cpp" line="182"/>
        <location filename="../model/report_table.cpp" line="15"/>
        <source>Acenaphthene</source>
        <translation>Acenaphthen</translation>
    </message>
    <message>
        <location filename="../screens/f03_session.cpp" line="182"/>
        <location filename="../model/report_table.cpp" line="16"/>
        <source>Copolymer-1</source>
        <translation>Copolymer-1</translation>
    </message>
    <message>
        <location filename="../screens/f03_session.cpp" line="183"/>
        <location filename="../model/report_table.cpp" line="17"/>
        <source>Copolymer-2</source>
        <translation>Copolymer-2</translation>
    </message>
    <message>
        <location filename="../screens/f03_session.cpp" line="183"/>
        <location filename="../model/report_table.cpp" line="18"/>
        <source>Copolymer-3</source>
        <translation>Copolymer-3</translation>
    </message>
    <message>
        <location filename="../screens/f03_session.cpp" line="187"/>
        <source>Step 2 - Prepare a stock solution (acenaphthene / anthracene only)</source>
        <translation>Schritt 2 - Stammlösung ansetzen (nur AMMP / Acenaphthen)</translation>
    </message>
    <message>
        <location filename="../screens/f03_session.cpp" line="190"/>
        <source>Stock solution prepared</source>
        <translation>Stammlösung angesetzt</translation>
    </message>
    <message>
        <location filename="../screens/f03_session.cpp" line="191"/>
        <location filename="../screens/f03_session.cpp" line="200"/>
        <location filename="../screens/f03_session.cpp" line="204"/>
        <source>Go</source>
        <translation>Start</translation>
    </message>
    <message>
        <location filename="../screens/f03_session.cpp" line="192"/>
        <location filename="../screens/f03_session.cpp" line="201"/>
        <location filename="../screens/f03_session.cpp" line="205"/>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <location filename="../screens/f03_session.cpp" line="193"/>
        <location filename="../screens/f03_session.cpp" line="202"/>
        <location filename="../screens/f03_session.cpp" line="206"/>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location filename="../screens/f03_session.cpp" line="196"/>
        <source>Step 3 - Prepare and measure an absorption sample</source>
        <translation>Schritt 3 - Messlösung ansetzen und Absorption messen</translation>
    </message>
    <message>
        <location filename="../screens/f03_session.cpp" line="198"/>
        <source>Measurement number (01 to 10)</source>
        <translation>Messung Nr. (01 bis 10)</translation>
    </message>
    <message>
        <location filename="../screens/f03_session.cpp" line="199"/>
        <source>Solution prepared</source>
        <translation>Messlösung angesetzt</translation>
    </message>
    <message>
        <location filename="../screens/f03_session.cpp" line="203"/>
        <source>Spectrum measured</source>
        <translation>Spektrum gemessen</translation>
    </message>
    <message>
        <location filename="../screens/f03_session.cpp" line="214"/>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <location filename="../screens/f03_session.cpp" line="215"/>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <location filename="../screens/f03_session.cpp" line="216"/>
        <source>Log Out</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <location filename="../screens/f03_session.cpp" line="217"/>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <location filename="../screens/f03_session.cpp" line="364"/>
        <source>Invalid Supervisor Login.</source>
        <translation>Ungültige Betreuer-Anmeldung.</translation>
    </message>
    <message>
        <location filename="../screens/f03_session.cpp" line="385"/>
        <source>The session files cannot be reached: the sessions folder does not answer, or it is not the network folder it was.<byte value="xd"/>
Nothing was opened. Log in again once the folder is back, or tell your supervisor.</source>
        <translation>Die Sitzungsdateien sind nicht erreichbar: Der Sitzungsordner antwortet nicht oder ist nicht mehr der Netzwerkordner, der er war.<byte value="xd"/>
Es wurde nichts geöffnet. Melden Sie sich wieder an, sobald der Ordner zurück ist, oder sagen Sie Ihrer Betreuung Bescheid.</translation>
    </message>
    <message>
        <location filename="../screens/f03_session.cpp" line="471"/>
        <source>This will reset the stock solution. It will also delete<byte value="xd"/>
all measurements made using the stock solution.<byte value="xd"/>
Are you sure?</source>
        <translation>Die Stammlösung wird verworfen. Damit werden auch<byte value="xd"/>
alle Messungen mit dieser Stammlösung gelöscht.<byte value="xd"/>
Sind Sie sicher?</translation>
    </message>
    <message>
        <location filename="../screens/f03_session.cpp" line="480"/>
        <source>This will delete the solution. It will also delete<byte value="xd"/>
any measurement made using the solution.<byte value="xd"/>
Are you sure?</source>
        <translation>Die Messlösung wird verworfen. Damit wird auch<byte value="xd"/>
die Messung mit dieser Lösung gelöscht.<byte value="xd"/>
Sind Sie sicher?</translation>
    </message>
    <message>
        <location filename="../screens/f03_session.cpp" line="489"/>
        <source>This will delete the measurements<byte value="xd"/>
Are you sure?</source>
        <translation>Die Messungen werden gelöscht.<byte value="xd"/>
Sind Sie sicher?</translation>
    </message>
    <message>
        <location filename="../screens/f03_session.cpp" line="496"/>
        <source>This will erase all data.<byte value="xd"/>
Are you sure?</source>
        <translation>Alle Daten werden gelöscht.<byte value="xd"/>
Sind Sie sicher?</translation>
    </message>
    <message>
        <location filename="../screens/f03_session.cpp" line="504"/>
        <source>This will end your session.<byte value="xd"/>
Are you sure?</source>
        <translation>Ihre Sitzung wird beendet.<byte value="xd"/>
Sind Sie sicher?</translation>
    </message>
    <message>
        <location filename="../screens/f03_session.cpp" line="518"/>
        <source>This will end the program.<byte value="xd"/>
Are you sure?</source>
        <translation>Das Programm wird beendet.<byte value="xd"/>
Sind Sie sicher?</translation>
    </message>
</context>
<context>
    <name>pelmora::TFRMSP</name>
    <message>
        <location filename="../screens/f01_splash.cpp" line="15"/>
        <source>Quarv Limited - Pelmora</source>
        <translation>Quarv Limited - Pelmora</translation>
    </message>
    <message>
        <location filename="../screens/f01_splash.cpp" line="22"/>
        <source>Quarv Limited
Pelmora
Version %1</source>
        <translation>Quarv Limited
Pelmora
Version %1</translation>
    </message>
    <message>
        <location filename="../screens/f01_splash.cpp" line="26"/>
        <source>Loading :</source>
        <translation>Laden:</translation>
    </message>
    <message>
        <location filename="../screens/f01_splash.cpp" line="41"/>
        <source>The Beer-Lambert law and the determination of the
aromatic label loading in a synthetic polymer</source>
        <translation>Das Lambert-Beer-Gesetz und die Bestimmung
des aromatischen Markierungsanteils eines Polymers</translation>
    </message>
    <message>
        <location filename="../screens/logo.cpp" line="144"/>
        <source>UV-Vis absorption</source>
        <translation>UV-Vis-Absorption</translation>
    </message>
</context>
<context>
    <name>pelmora::TFRMSU</name>
    <message>
        <location filename="../screens/f04_supervisor.cpp" line="109"/>
        <source>Quarv - Pelmora - Supervisor Screen</source>
        <translation>Quarv - Pelmora - Betreuung</translation>
    </message>
    <message>
        <location filename="../screens/f04_supervisor.cpp" line="113"/>
        <source>Generate session file</source>
        <translation>Sitzungsdatei erzeugen</translation>
    </message>
    <message>
        <location filename="../screens/f04_supervisor.cpp" line="114"/>
        <source>Save Text Record</source>
        <translation>Protokoll speichern</translation>
    </message>
    <message>
        <location filename="../screens/f04_supervisor.cpp" line="118"/>
        <source>Return</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <location filename="../screens/f04_supervisor.cpp" line="130"/>
        <source>Supervisor Session Creation Screen</source>
        <translation>Sitzungen anlegen (Betreuung)</translation>
    </message>
    <message>
        <location filename="../screens/f04_supervisor.cpp" line="134"/>
        <source>A different session can be created for each student or group of students running
the experiment. To create a session file, simply fill in the details in the form below
then press the &lt;Generate session file&gt; button.</source>
        <translation>Für jede Person oder Gruppe, die den Versuch durchführt, kann eine eigene Sitzung
angelegt werden. Füllen Sie dazu die Angaben im Formular unten aus und drücken
Sie dann die Schaltfläche &lt;Sitzungsdatei erzeugen&gt;.</translation>
    </message>
    <message>
        <location filename="../screens/f04_supervisor.cpp" line="144"/>
        <source>Session reference</source>
        <translation>Sitzungskennung</translation>
    </message>
    <message>
        <location filename="../screens/f04_supervisor.cpp" line="147"/>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <location filename="../screens/f04_supervisor.cpp" line="149"/>
        <source>Student name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../screens/f04_supervisor.cpp" line="155"/>
        <source>Specify the percentages by weight of the aromatic labels</source>
        <translation>Massenanteile der aromatischen Markierungen angeben</translation>
    </message>
    <message>
        <location filename="../screens/f04_supervisor.cpp" line="159"/>
        <source>Percentage by weight of AMMA in &quot;Copolymer-1&quot;   (0.1 - 3.0)</source>
        <translation>Massenprozent AMMA in „Copolymer-1“   (0,1 - 3,0)</translation>
    </message>
    <message>
        <location filename="../screens/f04_supervisor.cpp" line="164"/>
        <source>Percentage be weight of  ACE   in &quot;Copolymer-2&quot;   (0.1 - 3.0)</source>
        <translation>Massenprozent  ACE   in „Copolymer-2“   (0,1 - 3,0)</translation>
    </message>
    <message>
        <location filename="../screens/f04_supervisor.cpp" line="168"/>
        <source>Percentage by weight of AMMA in &quot;Copolymer-3&quot;   (0.1 - 3.0)</source>
        <translation>Massenprozent AMMA in „Copolymer-3“   (0,1 - 3,0)</translation>
    </message>
    <message>
        <location filename="../screens/f04_supervisor.cpp" line="172"/>
        <source>Percentage be weight of  ACE   in &quot;Copolymer-3&quot;   (0.1 - 3.0)</source>
        <translation>Massenprozent  ACE   in „Copolymer-3“   (0,1 - 3,0)</translation>
    </message>
    <message>
        <location filename="../screens/f04_supervisor.cpp" line="198"/>
        <source>Each student account of this computer has a sessions folder of its own, and this screen cannot tell which account a session belongs to: no session file was written.<byte value="xd"/>
Create the sessions with &quot;pelmora-admin create-sessions&quot; from a class roster with an account column.</source>
        <translation>Jedes Studierendenkonto dieses Rechners hat einen eigenen Sitzungsordner, und dieser Bildschirm kann nicht erkennen, zu welchem Konto eine Sitzung gehört: Es wurde keine Sitzungsdatei geschrieben.<byte value="xd"/>
Legen Sie die Sitzungen mit „pelmora-admin create-sessions“ aus einer Klassenliste mit einer Spalte account an.</translation>
    </message>
    <message>
        <location filename="../screens/f04_supervisor.cpp" line="210"/>
        <source>Invalid filename.</source>
        <translation>Ungültiger Dateiname.</translation>
    </message>
    <message>
        <location filename="../screens/f04_supervisor.cpp" line="215"/>
        <source>Invalid value.</source>
        <translation>Ungültiger Wert.</translation>
    </message>
    <message>
        <location filename="../screens/f04_supervisor.cpp" line="265"/>
        <source>The session %1 changed while you were asked.<byte value="xd"/>
Its file was not replaced. Press Generate session file again to see it as it is now.</source>
        <translation>Die Sitzung %1 hat sich geändert, während Sie gefragt wurden.<byte value="xd"/>
Ihre Datei wurde nicht ersetzt. Drücken Sie erneut auf Sitzungsdatei erzeugen, um sie im jetzigen Stand zu sehen.</translation>
    </message>
    <message>
        <location filename="../screens/f04_supervisor.cpp" line="270"/>
        <source>Session file created.</source>
        <translation>Sitzungsdatei angelegt.</translation>
    </message>
    <message>
        <location filename="../screens/f04_supervisor.cpp" line="271"/>
        <source>File creation failed.</source>
        <translation>Datei konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <location filename="../screens/f04_supervisor.cpp" line="366"/>
        <source>Text record (*.txt)</source>
        <translation>Textprotokoll (*.txt)</translation>
    </message>
    <message>
        <location filename="../screens/f04_supervisor.cpp" line="367"/>
        <source>Save the text record where no student can read it: it holds the session&apos;s password and hidden percentages</source>
        <translation>Textprotokoll dort speichern, wo es keine Studierenden lesen können: Es enthält das Passwort und die verborgenen Prozentwerte der Sitzung</translation>
    </message>
    <message>
        <location filename="../screens/f04_supervisor.cpp" line="372"/>
        <source>The text record was not saved: %1 is in the sessions folder, which students can read, and the record holds the session&apos;s password and hidden percentages.<byte value="xd"/>
Choose another folder.</source>
        <translation>Das Textprotokoll wurde nicht gespeichert: %1 liegt im Sitzungsordner, den Studierende lesen können, und das Protokoll enthält das Passwort und die verborgenen Prozentwerte der Sitzung.<byte value="xd"/>
Wählen Sie einen anderen Ordner.</translation>
    </message>
    <message>
        <source>another computer</source>
        <translation type="vanished">einem anderen Rechner</translation>
    </message>
    <message>
        <source>the computer &quot;%1&quot;</source>
        <translation type="vanished">dem Rechner „%1“</translation>
    </message>
    <message>
        <location filename="../screens/f04_supervisor.cpp" line="277"/>
        <source>The session %1 is open on %2.<byte value="xd"/>
Its file was not replaced.<byte value="xd"/>
Ask the student to Log Out there first.</source>
        <translation>Die Sitzung %1 ist auf %2 geöffnet.<byte value="xd"/>
Ihre Datei wurde nicht ersetzt.<byte value="xd"/>
Bitten Sie die Studierenden, sich dort zuerst abzumelden.</translation>
    </message>
    <message>
        <location filename="../screens/f04_supervisor.cpp" line="292"/>
        <source>A file of the session %1 exists but cannot be read as a session.</source>
        <translation>Eine Datei der Sitzung %1 existiert, ist aber als Sitzung nicht lesbar.</translation>
    </message>
    <message>
        <location filename="../screens/f04_supervisor.cpp" line="301"/>
        <source>The session %1 already exists, and its student has done work in it.<byte value="xd"/>
Replacing it erases that work.</source>
        <translation>Die Sitzung %1 existiert bereits, und darin wurde schon gearbeitet.<byte value="xd"/>
Beim Ersetzen geht diese Arbeit verloren.</translation>
    </message>
    <message>
        <location filename="../screens/f04_supervisor.cpp" line="305"/>
        <source>The session %1 already exists; no work has been done in it yet.</source>
        <translation>Die Sitzung %1 existiert bereits; darin wurde noch nicht gearbeitet.</translation>
    </message>
    <message>
        <location filename="../screens/f04_supervisor.cpp" line="310"/>
        <source><byte value="xd"/>
Replace it?</source>
        <translation><byte value="xd"/>
Ersetzen?</translation>
    </message>
    <message>
        <location filename="../screens/f04_supervisor.cpp" line="356"/>
        <location filename="../screens/f04_supervisor.cpp" line="379"/>
        <source>Text record creation failed.</source>
        <translation>Textprotokoll konnte nicht erstellt werden.</translation>
    </message>
</context>
<context>
    <name>pelmora::admin::Handouts</name>
    <message>
        <location filename="../app/admin/handouts.cpp" line="148"/>
        <source>Start Pelmora, fill in &quot;%1&quot; and &quot;%2&quot;, and click &quot;%3&quot;.</source>
        <translation>Starten Sie Pelmora, füllen Sie „%1“ und „%2“ aus und klicken Sie auf „%3“.</translation>
    </message>
</context>
</TS>
