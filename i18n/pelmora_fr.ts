<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>ReportWorkbook</name>
    <message>
        <location filename="../app/report_workbook.cpp" line="23"/>
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <location filename="../app/report_workbook.cpp" line="24"/>
        <source>Preparation</source>
        <translation>Préparation</translation>
    </message>
    <message>
        <location filename="../app/report_workbook.cpp" line="25"/>
        <source>Absorbance</source>
        <translation>Absorbance</translation>
    </message>
    <message>
        <location filename="../app/report_workbook.cpp" line="26"/>
        <source>Transmittance</source>
        <translation>Transmittance</translation>
    </message>
    <message>
        <location filename="../app/report_workbook.cpp" line="33"/>
        <source>Report</source>
        <comment>the label of the date and time</comment>
        <translation>Rapport</translation>
    </message>
    <message>
        <location filename="../app/report_workbook.cpp" line="34"/>
        <source>Session</source>
        <translation>Session</translation>
    </message>
    <message>
        <location filename="../app/report_workbook.cpp" line="35"/>
        <source>Student</source>
        <translation>Étudiant</translation>
    </message>
    <message>
        <location filename="../model/report_table.h" line="92"/>
        <source>Solute weight (mg)</source>
        <translation>Masse pesée (mg)</translation>
    </message>
    <message>
        <location filename="../model/report_table.h" line="94"/>
        <source>Flask 1 volume (ml)</source>
        <translation>Volume fiole 1 (ml)</translation>
    </message>
    <message>
        <location filename="../model/report_table.h" line="96"/>
        <source>Pipette volume (ul)</source>
        <translation>Volume pipette (µl)</translation>
    </message>
    <message>
        <location filename="../model/report_table.h" line="98"/>
        <source>Flask 2 volume (ml)</source>
        <translation>Volume fiole 2 (ml)</translation>
    </message>
    <message>
        <location filename="../model/report_table.h" line="102"/>
        <source>Material</source>
        <translation>Produit</translation>
    </message>
    <message>
        <location filename="../model/report_table.h" line="103"/>
        <source>Measurement</source>
        <translation>Mesure</translation>
    </message>
    <message>
        <location filename="../model/report_table.h" line="108"/>
        <source>Scan start (nm)</source>
        <translation>Début du balayage (nm)</translation>
    </message>
    <message>
        <location filename="../model/report_table.h" line="109"/>
        <source>Scan end (nm)</source>
        <translation>Fin du balayage (nm)</translation>
    </message>
    <message>
        <location filename="../model/report_table.h" line="115"/>
        <source>Wavelength (nm)</source>
        <translation>Longueur d&apos;onde (nm)</translation>
    </message>
</context>
<context>
    <name>pelmora::ClassTableModel</name>
    <message>
        <location filename="../app/class_window/class_table_model.cpp" line="41"/>
        <source>Reference</source>
        <translation>Référence</translation>
    </message>
    <message>
        <location filename="../app/class_window/class_table_model.cpp" line="43"/>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location filename="../app/class_window/class_table_model.cpp" line="45"/>
        <source>Account</source>
        <translation>Compte</translation>
    </message>
    <message>
        <location filename="../app/class_window/class_table_model.cpp" line="47"/>
        <source>Computer</source>
        <translation>Ordinateur</translation>
    </message>
    <message>
        <location filename="../app/class_window/class_table_model.cpp" line="49"/>
        <source>Last change</source>
        <translation>Dernière modification</translation>
    </message>
    <message>
        <location filename="../app/class_window/class_table_model.cpp" line="51"/>
        <source>Flags</source>
        <translation>Signalements</translation>
    </message>
    <message numerus="yes">
        <location filename="../app/class_window/class_table_model.cpp" line="90"/>
        <source>open and unchanged for %n minute(s) or more</source>
        <translation>
            <numerusform>ouverte et inchangée depuis %n minute ou plus</numerusform>
            <numerusform>ouverte et inchangée depuis %n minutes ou plus</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../app/class_window/class_table_model.cpp" line="92"/>
        <source>open on two computers</source>
        <translation>ouverte sur deux ordinateurs</translation>
    </message>
    <message>
        <location filename="../app/class_window/class_table_model.cpp" line="94"/>
        <source>lock left behind by %1</source>
        <translation>verrou laissé par %1</translation>
    </message>
    <message>
        <location filename="../app/class_window/class_table_model.cpp" line="113"/>
        <source>closed</source>
        <translation>fermée</translation>
    </message>
</context>
<context>
    <name>pelmora::ClassWindow</name>
    <message>
        <location filename="../app/class_window/class_window.cpp" line="82"/>
        <source>Pelmora Class</source>
        <translation>Pelmora Classe</translation>
    </message>
    <message>
        <location filename="../app/class_window/class_window.cpp" line="136"/>
        <source>All columns</source>
        <translation>Toutes les colonnes</translation>
    </message>
    <message>
        <location filename="../app/class_window/class_window.cpp" line="143"/>
        <source>&amp;Descending</source>
        <translation>Dé&amp;croissant</translation>
    </message>
    <message>
        <location filename="../app/class_window/class_window.cpp" line="149"/>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <location filename="../app/class_window/class_window.cpp" line="151"/>
        <source>&amp;Filter:</source>
        <translation>&amp;Filtre :</translation>
    </message>
    <message>
        <location filename="../app/class_window/class_window.cpp" line="153"/>
        <source>&amp;In:</source>
        <translation>&amp;Dans :</translation>
    </message>
    <message>
        <location filename="../app/class_window/class_window.cpp" line="156"/>
        <source>&amp;Sort by:</source>
        <translation>&amp;Trier par :</translation>
    </message>
    <message>
        <location filename="../app/class_window/class_window.cpp" line="160"/>
        <source>Flag &amp;open sessions unchanged for:</source>
        <translation>Signaler les sessions &amp;ouvertes inchangées depuis :</translation>
    </message>
    <message>
        <location filename="../app/class_window/class_window.cpp" line="166"/>
        <source>Class</source>
        <translation>Classe</translation>
    </message>
    <message>
        <location filename="../app/class_window/class_window.cpp" line="227"/>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <location filename="../app/class_window/class_window.cpp" line="228"/>
        <source>&amp;New Class...</source>
        <translation>Nouvelle &amp;classe...</translation>
    </message>
    <message>
        <location filename="../app/class_window/class_window.cpp" line="239"/>
        <source>&amp;Marks...</source>
        <translation>&amp;Notes...</translation>
    </message>
    <message>
        <location filename="../app/class_window/class_window.cpp" line="246"/>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <location filename="../app/class_window/class_window.cpp" line="248"/>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <location filename="../app/class_window/class_window.cpp" line="249"/>
        <source>&amp;Refresh</source>
        <translation>A&amp;ctualiser</translation>
    </message>
    <message>
        <location filename="../app/class_window/class_window.cpp" line="251"/>
        <source>Fi&amp;nd</source>
        <translation>&amp;Rechercher</translation>
    </message>
    <message numerus="yes">
        <location filename="../app/class_window/class_window.cpp" line="324"/>
        <source>%n session(s)</source>
        <translation>
            <numerusform>%n session</numerusform>
            <numerusform>%n sessions</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../app/class_window/class_window.cpp" line="325"/>
        <source>%n open</source>
        <translation>
            <numerusform>%n ouverte</numerusform>
            <numerusform>%n ouvertes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../app/class_window/class_window.cpp" line="326"/>
        <source>%n flagged</source>
        <translation>
            <numerusform>%n signalée</numerusform>
            <numerusform>%n signalées</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pelmora::MarksWindow</name>
    <message>
        <location filename="../app/class_window/marks_window.cpp" line="237"/>
        <source>line %1: %2</source>
        <translation>ligne %1 : %2</translation>
    </message>
    <message>
        <location filename="../app/class_window/marks_window.cpp" line="75"/>
        <location filename="../app/class_window/marks_window.cpp" line="97"/>
        <source>Marks</source>
        <translation>Notes</translation>
    </message>
    <message>
        <location filename="../app/class_window/marks_window.cpp" line="79"/>
        <source>Reported values</source>
        <translation>Valeurs rendues</translation>
    </message>
    <message>
        <location filename="../app/class_window/marks_window.cpp" line="47"/>
        <location filename="../app/class_window/marks_window.cpp" line="80"/>
        <source>Reference</source>
        <translation>Référence</translation>
    </message>
    <message>
        <location filename="../app/class_window/marks_window.cpp" line="49"/>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location filename="../app/class_window/marks_window.cpp" line="51"/>
        <source>Mark</source>
        <translation>Note</translation>
    </message>
    <message>
        <location filename="../app/class_window/marks_window.cpp" line="53"/>
        <source>Not graded</source>
        <translation>Non noté</translation>
    </message>
    <message>
        <location filename="../app/class_window/marks_window.cpp" line="56"/>
        <source>%1 error (%)</source>
        <translation>Erreur %1 (%)</translation>
    </message>
    <message>
        <location filename="../app/class_window/marks_window.cpp" line="117"/>
        <source>&amp;Full marks within:</source>
        <translation>Note &amp;maximale jusqu’à :</translation>
    </message>
    <message>
        <location filename="../app/class_window/marks_window.cpp" line="120"/>
        <source>&amp;No marks beyond:</source>
        <translation>&amp;Aucun point à partir de :</translation>
    </message>
    <message>
        <location filename="../app/class_window/marks_window.cpp" line="124"/>
        <source>Hidden values: the session files</source>
        <translation>Valeurs cachées : les fichiers de session</translation>
    </message>
    <message>
        <location filename="../app/class_window/marks_window.cpp" line="130"/>
        <source>The class&apos;s errors</source>
        <translation>Erreurs de la classe</translation>
    </message>
    <message>
        <location filename="../app/class_window/marks_window.cpp" line="134"/>
        <source>Problems and notes</source>
        <translation>Problèmes et remarques</translation>
    </message>
    <message>
        <location filename="../app/class_window/marks_window.cpp" line="137"/>
        <source>Open &amp;results...</source>
        <translation>Ouvrir les &amp;résultats...</translation>
    </message>
    <message>
        <location filename="../app/class_window/marks_window.cpp" line="138"/>
        <source>Open answer &amp;key...</source>
        <translation>Ouvrir la &amp;clé de correction...</translation>
    </message>
    <message>
        <location filename="../app/class_window/marks_window.cpp" line="139"/>
        <source>&amp;Save marks...</source>
        <translation>&amp;Enregistrer les notes...</translation>
    </message>
    <message>
        <location filename="../app/class_window/marks_window.cpp" line="144"/>
        <source>Open results</source>
        <translation>Ouvrir les résultats</translation>
    </message>
    <message>
        <location filename="../app/class_window/marks_window.cpp" line="145"/>
        <source>Results (*.csv);;All files (*)</source>
        <translation>Résultats (*.csv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <location filename="../app/class_window/marks_window.cpp" line="151"/>
        <source>Open answer key</source>
        <translation>Ouvrir la clé de correction</translation>
    </message>
    <message>
        <location filename="../app/class_window/marks_window.cpp" line="151"/>
        <source>Answer key (*.csv *.xlsx);;All files (*)</source>
        <translation>Clé de correction (*.csv *.xlsx);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <location filename="../app/class_window/marks_window.cpp" line="156"/>
        <source>Save marks</source>
        <translation>Enregistrer les notes</translation>
    </message>
    <message>
        <location filename="../app/class_window/marks_window.cpp" line="157"/>
        <source>Workbook (*.xlsx);;CSV (*.csv)</source>
        <translation>Classeur (*.xlsx);;CSV (*.csv)</translation>
    </message>
    <message>
        <location filename="../app/class_window/marks_window.cpp" line="234"/>
        <source>row %1: %2</source>
        <translation>ligne du tableau %1 : %2</translation>
    </message>
    <message>
        <location filename="../app/class_window/marks_window.cpp" line="251"/>
        <location filename="../app/class_window/marks_window.cpp" line="281"/>
        <location filename="../app/class_window/marks_window.cpp" line="284"/>
        <source>Cannot read %1: %2</source>
        <translation>Impossible de lire %1 : %2</translation>
    </message>
    <message>
        <location filename="../app/class_window/marks_window.cpp" line="287"/>
        <source>Hidden values: the answer key %1</source>
        <translation>Valeurs cachées : la clé de correction %1</translation>
    </message>
    <message>
        <location filename="../app/class_window/marks_window.cpp" line="315"/>
        <source>%1: mean %2, largest %3</source>
        <translation>%1 : moyenne %2, plus grande %3</translation>
    </message>
    <message>
        <location filename="../app/class_window/marks_window.cpp" line="324"/>
        <source>The class&apos;s absolute errors: %1</source>
        <translation>Erreurs absolues de la classe : %1</translation>
    </message>
    <message>
        <location filename="../app/class_window/marks_window.cpp" line="329"/>
        <source>Answer key:</source>
        <translation>Clé de correction :</translation>
    </message>
    <message>
        <location filename="../app/class_window/marks_window.cpp" line="336"/>
        <source>The answer key&apos;s sessions without results: %1</source>
        <translation>Sessions de la clé de correction sans résultats : %1</translation>
    </message>
    <message>
        <location filename="../app/class_window/marks_window.cpp" line="349"/>
        <source>The marks cannot be saved in %1: students can read that folder. Please choose a folder of your own.</source>
        <translation>Les notes ne peuvent pas être enregistrées dans %1 : les élèves peuvent lire ce dossier. Veuillez choisir un dossier à vous.</translation>
    </message>
    <message>
        <location filename="../app/class_window/marks_window.cpp" line="354"/>
        <source>The marks cannot replace %1, which they are graded from.</source>
        <translation>Les notes ne peuvent pas remplacer %1, à partir duquel elles sont calculées.</translation>
    </message>
    <message>
        <location filename="../app/class_window/marks_window.cpp" line="362"/>
        <source>Cannot write the marks to %1.</source>
        <translation>Impossible d’écrire les notes dans %1.</translation>
    </message>
</context>
<context>
    <name>pelmora::NewClassWindow</name>
    <message>
        <location filename="../app/class_window/new_class_window.cpp" line="41"/>
        <source>line %1: %2</source>
        <translation>ligne %1 : %2</translation>
    </message>
    <message>
        <location filename="../app/class_window/new_class_window.cpp" line="67"/>
        <source>Choose...</source>
        <translation>Choisir...</translation>
    </message>
    <message>
        <location filename="../app/class_window/new_class_window.cpp" line="79"/>
        <source>New Class</source>
        <translation>Nouvelle classe</translation>
    </message>
    <message>
        <location filename="../app/class_window/new_class_window.cpp" line="87"/>
        <source>Roster file</source>
        <translation>Fichier de la liste de la classe</translation>
    </message>
    <message>
        <location filename="../app/class_window/new_class_window.cpp" line="89"/>
        <location filename="../app/class_window/new_class_window.cpp" line="92"/>
        <source>Choose the roster</source>
        <translation>Choisir la liste de la classe</translation>
    </message>
    <message>
        <location filename="../app/class_window/new_class_window.cpp" line="92"/>
        <source>Roster (*.csv);;All files (*)</source>
        <translation>Liste de la classe (*.csv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <location filename="../app/class_window/new_class_window.cpp" line="103"/>
        <source>Answer key file</source>
        <translation>Fichier de la clé de correction</translation>
    </message>
    <message>
        <location filename="../app/class_window/new_class_window.cpp" line="104"/>
        <source>Choose the answer key</source>
        <translation>Choisir la clé de correction</translation>
    </message>
    <message>
        <location filename="../app/class_window/new_class_window.cpp" line="107"/>
        <source>Answer key</source>
        <translation>Clé de correction</translation>
    </message>
    <message>
        <location filename="../app/class_window/new_class_window.cpp" line="107"/>
        <source>CSV (*.csv);;Workbook (*.xlsx)</source>
        <translation>CSV (*.csv);;Classeur (*.xlsx)</translation>
    </message>
    <message>
        <location filename="../app/class_window/new_class_window.cpp" line="119"/>
        <location filename="../app/class_window/new_class_window.cpp" line="138"/>
        <source>Handouts</source>
        <translation>Fiches d&apos;accès</translation>
    </message>
    <message>
        <location filename="../app/class_window/new_class_window.cpp" line="120"/>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <location filename="../app/class_window/new_class_window.cpp" line="121"/>
        <source>PDF to print</source>
        <translation>PDF à imprimer</translation>
    </message>
    <message>
        <location filename="../app/class_window/new_class_window.cpp" line="122"/>
        <source>CSV for a mail merge</source>
        <translation>CSV pour un publipostage</translation>
    </message>
    <message>
        <location filename="../app/class_window/new_class_window.cpp" line="125"/>
        <source>Handouts file</source>
        <translation>Fichier des fiches d&apos;accès</translation>
    </message>
    <message>
        <location filename="../app/class_window/new_class_window.cpp" line="127"/>
        <source>Choose the handouts file</source>
        <translation>Choisir le fichier des fiches d&apos;accès</translation>
    </message>
    <message>
        <location filename="../app/class_window/new_class_window.cpp" line="139"/>
        <source>PDF (*.pdf);;CSV (*.csv)</source>
        <translation>PDF (*.pdf);;CSV (*.csv)</translation>
    </message>
    <message>
        <location filename="../app/class_window/new_class_window.cpp" line="150"/>
        <source>Language of the handouts</source>
        <translation>Langue des fiches d&apos;accès</translation>
    </message>
    <message>
        <location filename="../app/class_window/new_class_window.cpp" line="155"/>
        <source>Text records beside the answer key</source>
        <translation>Relevés texte à côté de la clé de correction</translation>
    </message>
    <message>
        <location filename="../app/class_window/new_class_window.cpp" line="162"/>
        <source>Planned sessions</source>
        <translation>Sessions prévues</translation>
    </message>
    <message>
        <location filename="../app/class_window/new_class_window.cpp" line="163"/>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location filename="../app/class_window/new_class_window.cpp" line="163"/>
        <source>Reference</source>
        <translation>Référence</translation>
    </message>
    <message>
        <location filename="../app/class_window/new_class_window.cpp" line="163"/>
        <source>Account</source>
        <translation>Compte</translation>
    </message>
    <message>
        <location filename="../app/class_window/new_class_window.cpp" line="170"/>
        <source>Problems (nothing is written while any remains):</source>
        <translation>Problèmes (rien n&apos;est écrit tant qu&apos;il en reste)&#xa0;:</translation>
    </message>
    <message>
        <location filename="../app/class_window/new_class_window.cpp" line="173"/>
        <source>Problems of the roster</source>
        <translation>Problèmes de la liste de la classe</translation>
    </message>
    <message>
        <location filename="../app/class_window/new_class_window.cpp" line="185"/>
        <source>Notes and what was written</source>
        <translation>Remarques et fichiers écrits</translation>
    </message>
    <message>
        <location filename="../app/class_window/new_class_window.cpp" line="189"/>
        <source>Check &amp;again</source>
        <translation>&amp;Vérifier à nouveau</translation>
    </message>
    <message>
        <location filename="../app/class_window/new_class_window.cpp" line="193"/>
        <source>&amp;Create</source>
        <translation>C&amp;réer</translation>
    </message>
    <message>
        <location filename="../app/class_window/new_class_window.cpp" line="195"/>
        <source>Add &amp;Late Students</source>
        <translation>&amp;Ajouter les retardataires</translation>
    </message>
    <message>
        <location filename="../app/class_window/new_class_window.cpp" line="197"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location filename="../app/class_window/new_class_window.cpp" line="215"/>
        <source>&amp;Roster:</source>
        <translation>&amp;Liste de la classe&#xa0;:</translation>
    </message>
    <message>
        <location filename="../app/class_window/new_class_window.cpp" line="216"/>
        <source>Answer &amp;key:</source>
        <translation>&amp;Clé de correction&#xa0;:</translation>
    </message>
    <message>
        <location filename="../app/class_window/new_class_window.cpp" line="217"/>
        <source>&amp;Handouts:</source>
        <translation>&amp;Fiches d&apos;accès&#xa0;:</translation>
    </message>
    <message>
        <location filename="../app/class_window/new_class_window.cpp" line="218"/>
        <source>La&amp;nguage of the handouts:</source>
        <translation>La&amp;ngue des fiches&#xa0;:</translation>
    </message>
    <message>
        <location filename="../app/class_window/new_class_window.cpp" line="306"/>
        <source>Sessions that Add Late Students creates:</source>
        <translation>Sessions que «&#xa0;Ajouter les retardataires&#xa0;» crée&#xa0;:</translation>
    </message>
    <message>
        <location filename="../app/class_window/new_class_window.cpp" line="307"/>
        <source>Sessions to create:</source>
        <translation>Sessions à créer&#xa0;:</translation>
    </message>
    <message>
        <location filename="../app/class_window/new_class_window.cpp" line="337"/>
        <source>Choose a roster to check its rows.</source>
        <translation>Choisissez une liste de la classe pour en vérifier les lignes.</translation>
    </message>
    <message>
        <location filename="../app/class_window/new_class_window.cpp" line="339"/>
        <source>The roster cannot be checked; see the notes below.</source>
        <translation>La liste de la classe ne peut pas être vérifiée&#xa0;; voir les remarques ci-dessous.</translation>
    </message>
    <message>
        <location filename="../app/class_window/new_class_window.cpp" line="341"/>
        <source>Every row is in order: Create writes the sessions listed.</source>
        <translation>Toutes les lignes sont en ordre&#xa0;: «&#xa0;Créer&#xa0;» écrit les sessions listées.</translation>
    </message>
    <message>
        <location filename="../app/class_window/new_class_window.cpp" line="344"/>
        <source>Some rows have sessions already: Add Late Students creates the sessions listed, for the rows that have none.</source>
        <translation>Certaines lignes ont déjà leur session&#xa0;: «&#xa0;Ajouter les retardataires&#xa0;» crée les sessions listées, pour les lignes qui n&apos;en ont pas.</translation>
    </message>
    <message>
        <location filename="../app/class_window/new_class_window.cpp" line="347"/>
        <source>Create stays disabled until the problems listed are put right.</source>
        <translation>«&#xa0;Créer&#xa0;» reste désactivé tant que les problèmes listés ne sont pas corrigés.</translation>
    </message>
    <message>
        <location filename="../app/class_window/new_class_window.cpp" line="349"/>
        <source>Nothing to create: every row has a session already.</source>
        <translation>Rien à créer&#xa0;: chaque ligne a déjà sa session.</translation>
    </message>
    <message>
        <location filename="../app/class_window/new_class_window.cpp" line="396"/>
        <source>The sessions were written; the answer key was not.</source>
        <translation>Les sessions ont été écrites, la clé de correction non.</translation>
    </message>
</context>
<context>
    <name>pelmora::PreparationScreen</name>
    <message>
        <source>None</source>
        <translation type="vanished">Aucun</translation>
    </message>
    <message>
        <location filename="../screens/preparation_screen.cpp" line="22"/>
        <source>None</source>
        <comment>no flask</comment>
        <translation>Aucune</translation>
    </message>
    <message>
        <location filename="../screens/preparation_screen.cpp" line="31"/>
        <source>None</source>
        <comment>no pipette</comment>
        <translation>Aucune</translation>
    </message>
    <message>
        <location filename="../screens/preparation_screen.cpp" line="82"/>
        <source>Dosing speed</source>
        <translation>Vitesse d&apos;ajout</translation>
    </message>
    <message>
        <location filename="../screens/preparation_screen.cpp" line="83"/>
        <source>Slow to Fast</source>
        <translation>Lente à rapide</translation>
    </message>
    <message>
        <location filename="../screens/preparation_screen.cpp" line="84"/>
        <source>Slow</source>
        <translation>Lente</translation>
    </message>
    <message>
        <location filename="../screens/preparation_screen.cpp" line="85"/>
        <source>Fast</source>
        <translation>Rapide</translation>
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
        <translation>Arrêter</translation>
    </message>
    <message>
        <location filename="../screens/preparation_screen.cpp" line="137"/>
        <source>Add solvent</source>
        <translation>Ajout solvant</translation>
    </message>
    <message>
        <location filename="../screens/preparation_screen.cpp" line="158"/>
        <source>Weight = %1</source>
        <translation>Masse = %1</translation>
    </message>
    <message>
        <location filename="../screens/preparation_screen.cpp" line="162"/>
        <source>Volume = %1 %</source>
        <translation>Volume = %1 %</translation>
    </message>
    <message>
        <location filename="../screens/preparation_screen.cpp" line="166"/>
        <source>You need to select a flask size.</source>
        <translation>Choisissez une taille de fiole.</translation>
    </message>
    <message>
        <location filename="../screens/preparation_screen.cpp" line="170"/>
        <source>You need to select a pipette volume.</source>
        <translation>Choisissez un volume de pipette.</translation>
    </message>
    <message>
        <location filename="../screens/preparation_screen.cpp" line="352"/>
        <source>You need more than 1.0 ml.</source>
        <translation>Il faut plus de 1,0 ml.</translation>
    </message>
    <message>
        <location filename="../screens/preparation_screen.cpp" line="393"/>
        <source>You need more than 1.0 mg.</source>
        <translation>Il faut plus de 1,0 mg.</translation>
    </message>
    <message>
        <source>Volume = 0.00 %</source>
        <translation type="vanished">Volume = 0.00 %</translation>
    </message>
    <message>
        <location filename="../screens/preparation_screen.cpp" line="176"/>
        <source>Quarv - Pelmora - Solutions Preparation</source>
        <translation>Quarv - Pelmora - Préparation des solutions</translation>
    </message>
    <message>
        <location filename="../screens/preparation_screen.cpp" line="192"/>
        <source>Material</source>
        <translation>Produit</translation>
    </message>
    <message>
        <location filename="../screens/preparation_screen.cpp" line="195"/>
        <source>Select Flask Size</source>
        <translation>Choisir la fiole</translation>
    </message>
    <message>
        <location filename="../screens/preparation_screen.cpp" line="202"/>
        <source>Weigh Solute (mg)</source>
        <translation>Pesée du soluté (mg)</translation>
    </message>
    <message>
        <location filename="../screens/preparation_screen.cpp" line="203"/>
        <source>Add solute</source>
        <translation>Ajout soluté</translation>
    </message>
    <message>
        <source>Weight = 0.00</source>
        <translation type="vanished">Masse = 0.00</translation>
    </message>
    <message>
        <location filename="../screens/preparation_screen.cpp" line="219"/>
        <source>Restart</source>
        <translation>Relancer</translation>
    </message>
    <message>
        <location filename="../screens/preparation_screen.cpp" line="221"/>
        <source>Repeat</source>
        <translation>Répéter</translation>
    </message>
    <message>
        <location filename="../screens/preparation_screen.cpp" line="223"/>
        <source>Return</source>
        <translation>Retour</translation>
    </message>
    <message>
        <location filename="../screens/preparation_screen.cpp" line="224"/>
        <source>Save and Return</source>
        <translation>Enreg. et retour</translation>
    </message>
    <message>
        <location filename="../screens/preparation_screen.cpp" line="307"/>
        <source>Solution - </source>
        <translation>Solution - </translation>
    </message>
</context>
<context>
    <name>pelmora::ScreenForm</name>
    <message>
        <location filename="../app/session_file.cpp" line="161"/>
        <source>Another computer that had lost this session wrote an older copy of it over your work.<byte value="xd"/>
Your work has been put back, and this step is saved.</source>
        <translation>Un autre ordinateur, qui avait perdu cette session, a écrit une copie plus ancienne par-dessus votre travail.<byte value="xd"/>
Votre travail a été remis en place, et cette étape est enregistrée.</translation>
    </message>
    <message>
        <location filename="../app/session_file.cpp" line="166"/>
        <source>File creation failed.<byte value="xd"/>
The folder of the session files cannot be reached. Nothing was written, and your work is kept here: try this step again later.</source>
        <translation>Échec de la création du fichier.<byte value="xd"/>
Le dossier des fichiers de session est inaccessible. Rien n&apos;a été écrit, et votre travail est conservé ici : refaites cette étape plus tard.</translation>
    </message>
    <message>
        <location filename="../app/session_file.cpp" line="171"/>
        <source>File creation failed.</source>
        <translation>Échec de la création du fichier.</translation>
    </message>
    <message>
        <location filename="../app/session_file.cpp" line="174"/>
        <source>This session has been opened on another computer since this one last saved it.<byte value="xd"/>
This step was not saved, so that the work done there is kept.<byte value="xd"/>
Log Out here and go on where the session is open.</source>
        <translation>Cette session a été ouverte sur un autre ordinateur depuis le dernier enregistrement ici.<byte value="xd"/>
Cette étape n&apos;a pas été enregistrée, pour conserver le travail fait là-bas.<byte value="xd"/>
Déconnectez-vous ici et continuez là où la session est ouverte.</translation>
    </message>
    <message>
        <location filename="../screens/flask_drawing.cpp" line="43"/>
        <source>liquid below the neck</source>
        <translation>liquide sous le col</translation>
    </message>
    <message>
        <location filename="../screens/flask_drawing.cpp" line="45"/>
        <source>liquid in the neck</source>
        <translation>liquide dans le col</translation>
    </message>
    <message>
        <location filename="../screens/flask_drawing.cpp" line="47"/>
        <source>liquid at or above the mark</source>
        <translation>liquide au trait de jauge ou au-dessus</translation>
    </message>
    <message>
        <location filename="../screens/flask_drawing.cpp" line="51"/>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <location filename="../screens/flask_drawing.cpp" line="147"/>
        <source>Volumetric flask</source>
        <translation>Fiole jaugée</translation>
    </message>
    <message>
        <location filename="../screens/flask_drawing.cpp" line="155"/>
        <source>solid on the floor</source>
        <translation>solide au fond</translation>
    </message>
    <message>
        <location filename="../app/sessions_folder_message.cpp" line="12"/>
        <source>The session files cannot be reached: %1.</source>
        <translation>Les fichiers de session sont inaccessibles : %1.</translation>
    </message>
    <message>
        <location filename="../app/sessions_folder_message.cpp" line="14"/>
        <source><byte value="xd"/>
<byte value="xd"/>
No session can be opened or saved until the folder can be reached. Please tell the person who looks after this computer.</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
Aucune session ne peut être ouverte ni enregistrée tant que le dossier est inaccessible. Prévenez la personne qui s&apos;occupe de cet ordinateur.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
No session can be opened or saved until the folder is there. Please tell the person who looks after this computer.</source>
        <translation type="vanished"><byte value="xd"/>
<byte value="xd"/>
Aucune session ne peut être ouverte ni enregistrée tant que le dossier est absent. Prévenez la personne qui s&apos;occupe de cet ordinateur.</translation>
    </message>
    <message>
        <location filename="../app/sessions_folder_message.cpp" line="18"/>
        <source><byte value="xd"/>
<byte value="xd"/>
Pelmora cannot tell where the session files are and ends now. Please tell the person who looks after this computer.</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
Pelmora ne sait pas où se trouvent les fichiers de session et se ferme. Prévenez la personne qui s&apos;occupe de cet ordinateur.</translation>
    </message>
</context>
<context>
    <name>pelmora::SessionFileState</name>
    <message>
        <location filename="../model/session_summary.cpp" line="87"/>
        <source>session</source>
        <translation>session</translation>
    </message>
    <message>
        <location filename="../model/session_summary.cpp" line="89"/>
        <source>not a session file: %1 bytes, not %2</source>
        <translation>pas un fichier de session : %1 octets au lieu de %2</translation>
    </message>
    <message>
        <location filename="../model/session_summary.cpp" line="93"/>
        <source>damaged session file</source>
        <translation>fichier de session endommagé</translation>
    </message>
    <message>
        <location filename="../model/session_summary.cpp" line="96"/>
        <source>cannot be read</source>
        <translation>illisible</translation>
    </message>
    <message>
        <location filename="../model/session_summary.cpp" line="98"/>
        <source>not a regular file: a link, folder or special file</source>
        <translation>pas un fichier ordinaire : un lien, un dossier ou un fichier spécial</translation>
    </message>
    <message>
        <location filename="../model/session_summary.cpp" line="102"/>
        <source>session of %1 under another name</source>
        <translation>session de %1 sous un autre nom</translation>
    </message>
</context>
<context>
    <name>pelmora::StudentPane</name>
    <message>
        <location filename="../app/class_window/student_pane.cpp" line="85"/>
        <source>Preparations</source>
        <translation>Préparations</translation>
    </message>
    <message>
        <location filename="../app/class_window/student_pane.cpp" line="110"/>
        <source>S&amp;pectrum:</source>
        <translation>S&amp;pectre :</translation>
    </message>
    <message>
        <location filename="../app/class_window/student_pane.cpp" line="112"/>
        <source>Spectrum</source>
        <translation>Spectre</translation>
    </message>
    <message>
        <location filename="../app/class_window/student_pane.cpp" line="113"/>
        <source>S&amp;how:</source>
        <translation>Affic&amp;her :</translation>
    </message>
    <message>
        <location filename="../app/class_window/student_pane.cpp" line="115"/>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <location filename="../app/class_window/student_pane.cpp" line="129"/>
        <source>Spectrum plot</source>
        <translation>Tracé du spectre</translation>
    </message>
    <message>
        <location filename="../app/class_window/student_pane.cpp" line="176"/>
        <source>No session chosen</source>
        <translation>Aucune session choisie</translation>
    </message>
    <message>
        <location filename="../app/class_window/student_pane.cpp" line="177"/>
        <source>Choose a row of the class to see that student&apos;s work.</source>
        <translation>Choisissez une ligne de la classe pour voir le travail de l&apos;étudiant.</translation>
    </message>
    <message>
        <location filename="../app/class_window/student_pane.cpp" line="192"/>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <location filename="../app/class_window/student_pane.cpp" line="196"/>
        <source>No solution prepared yet.</source>
        <translation>Aucune solution préparée pour l&apos;instant.</translation>
    </message>
    <message>
        <location filename="../app/class_window/student_pane.cpp" line="233"/>
        <source>stock</source>
        <translation>solution mère</translation>
    </message>
    <message>
        <location filename="../app/class_window/student_pane.cpp" line="275"/>
        <source>No spectrum measured yet</source>
        <translation>Aucun spectre mesuré pour l&apos;instant</translation>
    </message>
    <message>
        <location filename="../app/class_window/student_pane.cpp" line="300"/>
        <source>%1 from %2 to %3 nm, highest %4, saturated</source>
        <translation>%1 de %2 à %3 nm, maximum %4, saturé</translation>
    </message>
    <message>
        <location filename="../app/class_window/student_pane.cpp" line="301"/>
        <source>%1 from %2 to %3 nm, highest %4</source>
        <translation>%1 de %2 à %3 nm, maximum %4</translation>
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
        <translation>Acénaphtène</translation>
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
        <translation>La fonction d&apos;export permet de sortir les données des différentes mesures. Pour un tableur, choisissez le
classeur Excel (« .xlsx ») : les nombres y restent des nombres. Cochez les mesures, puis &lt;Exporter&gt;.</translation>
    </message>
    <message>
        <location filename="../screens/f05_export.cpp" line="70"/>
        <source>The export function allows information about the various measurement sections to be output. Either &quot;.txt&quot; or &quot;.csv&quot;
files can be saved. The &quot;.csv&quot; files can be read by spreadsheets. Check boxes to select sections - then press &lt;Export&gt;.</source>
        <translation>La fonction d&apos;export permet de sortir les données des différentes mesures. Des fichiers « .txt » ou « .csv »
peuvent être enregistrés ; les « .csv » s&apos;ouvrent dans un tableur. Cochez les mesures, puis &lt;Exporter&gt;.</translation>
    </message>
    <message>
        <location filename="../screens/f05_export.cpp" line="114"/>
        <source>Select all</source>
        <translation>Tout cocher</translation>
    </message>
    <message>
        <location filename="../screens/f05_export.cpp" line="115"/>
        <source>Clear all</source>
        <translation>Tout décocher</translation>
    </message>
    <message>
        <location filename="../screens/f05_export.cpp" line="116"/>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <location filename="../screens/f05_export.cpp" line="117"/>
        <source>Return</source>
        <translation>Retour</translation>
    </message>
    <message>
        <location filename="../screens/f05_export.cpp" line="198"/>
        <source>Spreadsheet / CSV file (*.csv)</source>
        <translation>Tableur / fichier CSV (*.csv)</translation>
    </message>
    <message>
        <location filename="../screens/f05_export.cpp" line="198"/>
        <source>Text file (*.txt)</source>
        <translation>Fichier texte (*.txt)</translation>
    </message>
    <message>
        <location filename="../screens/f05_export.cpp" line="197"/>
        <source>Excel workbook (*.xlsx)</source>
        <translation>Classeur Excel (*.xlsx)</translation>
    </message>
    <message>
        <location filename="../screens/f05_export.cpp" line="228"/>
        <source>Report creation failed.</source>
        <translation>Échec de la création du rapport.</translation>
    </message>
</context>
<context>
    <name>pelmora::TFRMME</name>
    <message>
        <location filename="../screens/f07_measurement.cpp" line="39"/>
        <source>Sample</source>
        <translation>Échantillon</translation>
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
        <translation>Placer échantillon / Placer référence :

Ces boutons placent une cuve contenant un liquide dans le spectromètre d&apos;absorption.
Pour « Placer référence », la cuve contient le solvant, ici le
toluène. Pour « Placer échantillon », la solution préparée lors de l&apos;étape de préparation
est placée.

Balayage spectral :

Mesure le spectre d&apos;absorption de la cuve placée. Si une solution de référence
est mesurée, elle est soustraite des mesures suivantes de l&apos;échantillon pour corriger
l&apos;absorbance de la cuve et du solvant. Sinon, l&apos;absorbance de référence vaut zéro,
ce qui revient à utiliser l&apos;air comme référence.

Longueur d&apos;onde fixe :

Permet de suivre une seule longueur d&apos;onde et d&apos;examiner l&apos;absorbance et la transmittance.
Différents temps d&apos;intégration améliorent la précision des mesures.</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement.cpp" line="117"/>
        <source>Quarv - Pelmora - Measurement</source>
        <translation>Quarv - Pelmora - Mesure</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement.cpp" line="143"/>
        <source>Load Sample</source>
        <translation>Placer échantillon</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement.cpp" line="144"/>
        <source>Load Reference</source>
        <translation>Placer référence</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement.cpp" line="145"/>
        <source>Wavelength Scan</source>
        <translation>Balayage spectral</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement.cpp" line="146"/>
        <source>Single Wavelength</source>
        <translation>Long. d&apos;onde fixe</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement.cpp" line="152"/>
        <source>Lamps On/Off</source>
        <translation>Lampes allumées</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement.cpp" line="154"/>
        <source> Ultraviolet</source>
        <translation> Ultraviolet</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement.cpp" line="156"/>
        <source> Visible</source>
        <translation> Visible</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement.cpp" line="159"/>
        <source>Temperature Control</source>
        <translation>Régulation de température</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement.cpp" line="160"/>
        <source>Target</source>
        <translation>Consigne</translation>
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
        <translation>Min : 10    Max : 30</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement.cpp" line="168"/>
        <source>Restart</source>
        <translation>Relancer</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement.cpp" line="169"/>
        <location filename="../screens/f07_measurement.cpp" line="180"/>
        <source>Return</source>
        <translation>Retour</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement.cpp" line="179"/>
        <location filename="../screens/f07_measurement_panels.cpp" line="229"/>
        <location filename="../screens/f07_measurement_scan.cpp" line="27"/>
        <source>Scan</source>
        <translation>Balayer</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement.cpp" line="181"/>
        <source>Save and Return</source>
        <translation>Enreg. et retour</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement.cpp" line="189"/>
        <source>Wavelength Scan Control (nm)</source>
        <translation>Contrôle du balayage (nm)</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement.cpp" line="192"/>
        <source>nm  to</source>
        <translation>nm  à</translation>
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
        <translation>Plage de balayage
Min = 200,  Max = 800.</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement.cpp" line="199"/>
        <source>Scan Speed</source>
        <translation>Vitesse de balayage</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement.cpp" line="202"/>
        <source>Fast</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement.cpp" line="206"/>
        <source>Medium</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement.cpp" line="209"/>
        <source>Slow</source>
        <translation>Lente</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement.cpp" line="212"/>
        <source>Measurement Mode</source>
        <translation>Mode de mesure</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement.cpp" line="215"/>
        <source>Absorbance</source>
        <translation>Absorbance</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement.cpp" line="219"/>
        <source>Transmittance</source>
        <translation>Transmittance</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement.cpp" line="223"/>
        <source>Cursor (nm)</source>
        <translation>Curseur (nm)</translation>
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
        <translation>Balayer de (nm)</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement.cpp" line="236"/>
        <source>Scan to (nm)</source>
        <translation>Balayer à (nm)</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement.cpp" line="240"/>
        <source>Cursor down 0.5 nm</source>
        <translation>Curseur -0,5 nm</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement.cpp" line="241"/>
        <source>Cursor up 0.5 nm</source>
        <translation>Curseur +0,5 nm</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement.cpp" line="242"/>
        <source>Spectrum plot</source>
        <translation>Tracé du spectre</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement_panels.cpp" line="25"/>
        <source>AMMP</source>
        <translation>AMMP</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement_panels.cpp" line="27"/>
        <source>Acenaphthene</source>
        <translation>Acénaphtène</translation>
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
        <translation>Référence non mesurée.<byte value="xd"/>
Voulez-vous vraiment continuer ?</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement_panels.cpp" line="218"/>
        <source>Reference / Toluene</source>
        <translation>Référence / Toluène</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement_panels.cpp" line="224"/>
        <source>One or more lamps is off.<byte value="xd"/>
Are you sure you want to continue?</source>
        <translation>Une ou plusieurs lampes sont éteintes.<byte value="xd"/>
Voulez-vous vraiment continuer ?</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement_panels.cpp" line="268"/>
        <location filename="../screens/f07_measurement_panels.cpp" line="282"/>
        <location filename="../screens/f07_measurement_scan.cpp" line="44"/>
        <location filename="../screens/f07_measurement_scan.cpp" line="140"/>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement_panels.cpp" line="273"/>
        <source>Can&apos;t measure lower than wavelength range of reference.</source>
        <translation>Mesure impossible sous la plage de longueurs d&apos;onde de la référence.</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement_panels.cpp" line="287"/>
        <source>Can&apos;t measure higher than wavelength range of reference.</source>
        <translation>Mesure impossible au-dessus de la plage de longueurs d&apos;onde de la référence.</translation>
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
        <translation>Curseur à %1 nm, %2, %3</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement_scan.cpp" line="30"/>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement_scan.cpp" line="33"/>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement_scan.cpp" line="46"/>
        <source>Error in wavelength values.</source>
        <translation>Erreur dans les longueurs d&apos;onde.</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement_scan.cpp" line="65"/>
        <source>Scan of %1 started, %2 to %3 nm</source>
        <translation>Balayage de %1 commencé, de %2 à %3 nm</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement_scan.cpp" line="72"/>
        <source>Scan of %1 stopped at %2 nm</source>
        <translation>Balayage de %1 arrêté à %2 nm</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement_scan.cpp" line="106"/>
        <source>Scan of %1 finished, %2 to %3 nm</source>
        <translation>Balayage de %1 terminé, de %2 à %3 nm</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement_scan.cpp" line="131"/>
        <source>DegC: </source>
        <translation>°C : </translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement_scan.cpp" line="134"/>
        <source>Target temperature reached, %1</source>
        <translation>Température de consigne atteinte, %1</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement_scan.cpp" line="157"/>
        <source>Not available for this experiment</source>
        <translation>Non disponible pour cette expérience</translation>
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
        <translation>Acénaphtène</translation>
    </message>
    <message>
        <location filename="../screens/f06_makesolution.cpp" line="33"/>
        <source>Dilution</source>
        <translation>Dilution</translation>
    </message>
    <message>
        <location filename="../screens/f06_makesolution.cpp" line="36"/>
        <location filename="../screens/f06_makesolution.cpp" line="75"/>
        <source>Fill Flask</source>
        <translation>Remplir la fiole</translation>
    </message>
    <message>
        <location filename="../screens/f06_makesolution.cpp" line="62"/>
        <source>Select Flask Size</source>
        <translation>Choisir la fiole</translation>
    </message>
    <message>
        <location filename="../screens/f06_makesolution.cpp" line="68"/>
        <source>Pipette Stock Solution</source>
        <translation>Pipeter la solution mère</translation>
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
        <translation>Le niveau est hors de la plage 20 % à 80 %.<byte value="xd"/>
Êtes-vous sûr ?</translation>
    </message>
    <message>
        <location filename="../screens/f08_makesolution_2.cpp" line="50"/>
        <source>The delay time is less than 40 hours.<byte value="xd"/>
Are you sure?</source>
        <translation>Le temps d&apos;attente est inférieur à 40 heures.<byte value="xd"/>
Êtes-vous sûr ?</translation>
    </message>
    <message>
        <location filename="../screens/f08_makesolution_2.cpp" line="56"/>
        <source>Solution</source>
        <translation>Solution</translation>
    </message>
    <message>
        <location filename="../screens/f08_makesolution_2.cpp" line="59"/>
        <source>Half Fill Flask (approx.)</source>
        <translation>Remplir à moitié (env.)</translation>
    </message>
    <message>
        <location filename="../screens/f08_makesolution_2.cpp" line="68"/>
        <source>Clock</source>
        <translation>Horloge</translation>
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
        <translation>Un polymère se dissout lentement.
   (1) Choisir la taille de la fiole.
   (2) Peser la poudre de polymère.
   (3) Remplir la fiole à moitié.
   (4) Attendre 48 heures.
   (5) Finir de remplir la fiole.
Voir le protocole pour plus de détails.</translation>
    </message>
    <message>
        <location filename="../screens/f08_makesolution_2.cpp" line="122"/>
        <source>Fill Flask</source>
        <translation>Remplir la fiole</translation>
    </message>
    <message>
        <location filename="../screens/f08_makesolution_2.cpp" line="131"/>
        <source>Wait</source>
        <translation>Attendre</translation>
    </message>
    <message>
        <location filename="../screens/f08_makesolution_2.cpp" line="146"/>
        <source>HH:MM</source>
        <translation>HH:MM</translation>
    </message>
    <message>
        <location filename="../screens/f08_makesolution_2.cpp" line="150"/>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <location filename="../screens/f08_makesolution_2.cpp" line="151"/>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <location filename="../screens/f08_makesolution_2.cpp" line="152"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../screens/f08_makesolution_2.cpp" line="208"/>
        <source> hours and minutes</source>
        <translation> heures et minutes</translation>
    </message>
</context>
<context>
    <name>pelmora::TFRMSC</name>
    <message>
        <location filename="../screens/f03_session.cpp" line="26"/>
        <source>Invalid Student Login.</source>
        <translation>Connexion étudiant invalide.</translation>
    </message>
    <message numerus="yes">
        <location filename="../screens/f03_session.cpp" line="35"/>
        <source>This session is already open on %1.<byte value="xd"/>
Log Out there first, then log in here.<byte value="xd"/>
If that computer was switched off without logging out, the session opens again after %n minute(s).</source>
        <translation>
            <numerusform>Cette session est déjà ouverte sur %1.<byte value="xd"/>
Déconnectez-vous d&apos;abord là-bas, puis connectez-vous ici.<byte value="xd"/>
Si cet ordinateur a été éteint sans déconnexion, la session se rouvre après %n minute.</numerusform>
            <numerusform>Cette session est déjà ouverte sur %1.<byte value="xd"/>
Déconnectez-vous d&apos;abord là-bas, puis connectez-vous ici.<byte value="xd"/>
Si cet ordinateur a été éteint sans déconnexion, la session se rouvre après %n minutes.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../screens/f03_session.cpp" line="133"/>
        <source>another computer</source>
        <translation>un autre ordinateur</translation>
    </message>
    <message>
        <location filename="../screens/f03_session.cpp" line="134"/>
        <source>the computer &quot;%1&quot;</source>
        <translation>l&apos;ordinateur « %1 »</translation>
    </message>
    <message>
        <source>This session is already open on %1.<byte value="xd"/>
Log Out there first, then log in here.<byte value="xd"/>
If that computer was switched off without logging out, the session opens again after %2 %3.</source>
        <translation type="vanished">Cette session est déjà ouverte sur %1.<byte value="xd"/>
Déconnectez-vous d&apos;abord là-bas, puis connectez-vous ici.<byte value="xd"/>
Si cet ordinateur a été éteint sans déconnexion, la session se rouvre après %2 %3.</translation>
    </message>
    <message>
        <source>minute</source>
        <translation type="vanished">minute</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation type="vanished">minutes</translation>
    </message>
    <message>
        <location filename="../screens/f03_session.cpp" line="44"/>
        <source>Students

Type the session reference and the password your supervisor gave you, then press Student Login.

Work down the steps: choose a material, prepare its stock solution (AMMP and Acenaphthene only), then choose a measurement number, prepare that solution and measure its spectrum. Go starts a step, View shows a finished one, Delete undoes it.

Your work is saved after every step. Export writes your spectra to a file for a spreadsheet.

Supervisors

Supervisor Login leads to the creation of session files, one for each student or group, with its own reference, password and label percentages.</source>
        <translation>Étudiants

Saisissez la référence de session et le mot de passe donnés par votre encadrant, puis cliquez sur Accès étudiant.

Suivez les étapes dans l&apos;ordre : choisissez un produit, préparez sa solution mère (AMMP et acénaphtène seulement), puis choisissez un numéro de mesure, préparez cette solution et mesurez son spectre. Lancer démarre une étape, Voir affiche une étape terminée, Suppr. l&apos;annule.

Votre travail est enregistré après chaque étape. Exporter écrit vos spectres dans un fichier pour tableur.

Encadrants

Accès encadrant mène à la création des fichiers de session, un par étudiant ou groupe, avec sa référence, son mot de passe et ses pourcentages de marqueur.</translation>
    </message>
    <message>
        <location filename="../screens/f03_session.cpp" line="113"/>
        <source>prepare the stock solution</source>
        <translation>préparer la solution mère</translation>
    </message>
    <message>
        <location filename="../screens/f03_session.cpp" line="114"/>
        <source>view the stock solution</source>
        <translation>voir la solution mère</translation>
    </message>
    <message>
        <location filename="../screens/f03_session.cpp" line="115"/>
        <source>delete the stock solution</source>
        <translation>supprimer la solution mère</translation>
    </message>
    <message>
        <location filename="../screens/f03_session.cpp" line="116"/>
        <source>prepare the solution</source>
        <translation>préparer la solution</translation>
    </message>
    <message>
        <location filename="../screens/f03_session.cpp" line="117"/>
        <source>view the solution</source>
        <translation>voir la solution</translation>
    </message>
    <message>
        <location filename="../screens/f03_session.cpp" line="118"/>
        <source>delete the solution</source>
        <translation>supprimer la solution</translation>
    </message>
    <message>
        <location filename="../screens/f03_session.cpp" line="119"/>
        <source>measure the spectrum</source>
        <translation>mesurer le spectre</translation>
    </message>
    <message>
        <location filename="../screens/f03_session.cpp" line="120"/>
        <source>view the spectrum</source>
        <translation>voir le spectre</translation>
    </message>
    <message>
        <location filename="../screens/f03_session.cpp" line="121"/>
        <source>delete the spectrum</source>
        <translation>supprimer le spectre</translation>
    </message>
    <message>
        <location filename="../screens/f03_session.cpp" line="122"/>
        <source>open the export screen</source>
        <translation>ouvrir l&apos;écran d&apos;export</translation>
    </message>
    <message>
        <location filename="../screens/f03_session.cpp" line="123"/>
        <source>erase all data of the session</source>
        <translation>effacer toutes les données de la session</translation>
    </message>
    <message>
        <location filename="../screens/f03_session.cpp" line="124"/>
        <source>end the student&apos;s session</source>
        <translation>terminer la session de l&apos;étudiant</translation>
    </message>
    <message>
        <location filename="../screens/f03_session.cpp" line="125"/>
        <source>end the program</source>
        <translation>quitter le programme</translation>
    </message>
    <message>
        <location filename="../screens/f03_session.cpp" line="143"/>
        <source>Quarv - Pelmora - Session Control</source>
        <translation>Quarv - Pelmora - Gestion de session</translation>
    </message>
    <message>
        <location filename="../app/login_texts.h" line="12"/>
        <source>Session reference:</source>
        <translation>Référence de session :</translation>
    </message>
    <message>
        <location filename="../app/login_texts.h" line="13"/>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <location filename="../screens/f03_session.cpp" line="161"/>
        <source>Student name:</source>
        <translation>Nom de l&apos;étudiant :</translation>
    </message>
    <message>
        <location filename="../screens/f03_session.cpp" line="172"/>
        <source>Supervisor Login</source>
        <translation>Accès encadrant</translation>
    </message>
    <message>
        <location filename="../app/login_texts.h" line="14"/>
        <source>Student Login</source>
        <translation>Accès étudiant</translation>
    </message>
    <message>
        <location filename="../screens/f03_session.cpp" line="179"/>
        <source>Step 1 - Select the material</source>
        <translation>Étape 1 - Choisir le produit</translation>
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
        <translation>Acénaphtène</translation>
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
        <translation>Étape 2 - Solution mère (AMMP / acénaphtène seulement)</translation>
    </message>
    <message>
        <location filename="../screens/f03_session.cpp" line="190"/>
        <source>Stock solution prepared</source>
        <translation>Solution mère préparée</translation>
    </message>
    <message>
        <location filename="../screens/f03_session.cpp" line="191"/>
        <location filename="../screens/f03_session.cpp" line="200"/>
        <location filename="../screens/f03_session.cpp" line="204"/>
        <source>Go</source>
        <translation>Lancer</translation>
    </message>
    <message>
        <location filename="../screens/f03_session.cpp" line="192"/>
        <location filename="../screens/f03_session.cpp" line="201"/>
        <location filename="../screens/f03_session.cpp" line="205"/>
        <source>View</source>
        <translation>Voir</translation>
    </message>
    <message>
        <location filename="../screens/f03_session.cpp" line="193"/>
        <location filename="../screens/f03_session.cpp" line="202"/>
        <location filename="../screens/f03_session.cpp" line="206"/>
        <source>Delete</source>
        <translation>Suppr.</translation>
    </message>
    <message>
        <location filename="../screens/f03_session.cpp" line="196"/>
        <source>Step 3 - Prepare and measure an absorption sample</source>
        <translation>Étape 3 - Préparer et mesurer un échantillon</translation>
    </message>
    <message>
        <location filename="../screens/f03_session.cpp" line="198"/>
        <source>Measurement number (01 to 10)</source>
        <translation>Numéro de mesure (01 à 10)</translation>
    </message>
    <message>
        <location filename="../screens/f03_session.cpp" line="199"/>
        <source>Solution prepared</source>
        <translation>Solution préparée</translation>
    </message>
    <message>
        <location filename="../screens/f03_session.cpp" line="203"/>
        <source>Spectrum measured</source>
        <translation>Spectre mesuré</translation>
    </message>
    <message>
        <location filename="../screens/f03_session.cpp" line="214"/>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <location filename="../screens/f03_session.cpp" line="215"/>
        <source>Reset</source>
        <translation>Réinit.</translation>
    </message>
    <message>
        <location filename="../screens/f03_session.cpp" line="216"/>
        <source>Log Out</source>
        <translation>Déconnexion</translation>
    </message>
    <message>
        <location filename="../screens/f03_session.cpp" line="217"/>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <location filename="../screens/f03_session.cpp" line="364"/>
        <source>Invalid Supervisor Login.</source>
        <translation>Connexion encadrant invalide.</translation>
    </message>
    <message>
        <location filename="../screens/f03_session.cpp" line="385"/>
        <source>The session files cannot be reached: the sessions folder does not answer, or it is not the network folder it was.<byte value="xd"/>
Nothing was opened. Log in again once the folder is back, or tell your supervisor.</source>
        <translation>Les fichiers de session sont inaccessibles : le dossier des sessions ne répond pas, ou ce n&apos;est plus le dossier réseau d&apos;avant.<byte value="xd"/>
Rien n&apos;a été ouvert. Reconnectez-vous quand le dossier sera de retour, ou prévenez votre encadrant.</translation>
    </message>
    <message>
        <location filename="../screens/f03_session.cpp" line="471"/>
        <source>This will reset the stock solution. It will also delete<byte value="xd"/>
all measurements made using the stock solution.<byte value="xd"/>
Are you sure?</source>
        <translation>La solution mère sera supprimée, ainsi que toutes<byte value="xd"/>
les mesures faites avec cette solution mère.<byte value="xd"/>
Êtes-vous sûr ?</translation>
    </message>
    <message>
        <location filename="../screens/f03_session.cpp" line="480"/>
        <source>This will delete the solution. It will also delete<byte value="xd"/>
any measurement made using the solution.<byte value="xd"/>
Are you sure?</source>
        <translation>La solution sera supprimée, ainsi que toute<byte value="xd"/>
mesure faite avec cette solution.<byte value="xd"/>
Êtes-vous sûr ?</translation>
    </message>
    <message>
        <location filename="../screens/f03_session.cpp" line="489"/>
        <source>This will delete the measurements<byte value="xd"/>
Are you sure?</source>
        <translation>Les mesures seront supprimées.<byte value="xd"/>
Êtes-vous sûr ?</translation>
    </message>
    <message>
        <location filename="../screens/f03_session.cpp" line="496"/>
        <source>This will erase all data.<byte value="xd"/>
Are you sure?</source>
        <translation>Toutes les données seront effacées.<byte value="xd"/>
Êtes-vous sûr ?</translation>
    </message>
    <message>
        <location filename="../screens/f03_session.cpp" line="504"/>
        <source>This will end your session.<byte value="xd"/>
Are you sure?</source>
        <translation>Votre session va se terminer.<byte value="xd"/>
Êtes-vous sûr ?</translation>
    </message>
    <message>
        <location filename="../screens/f03_session.cpp" line="518"/>
        <source>This will end the program.<byte value="xd"/>
Are you sure?</source>
        <translation>Le programme va se fermer.<byte value="xd"/>
Êtes-vous sûr ?</translation>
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
        <translation>Charge :</translation>
    </message>
    <message>
        <location filename="../screens/f01_splash.cpp" line="41"/>
        <source>The Beer-Lambert law and the determination of the
aromatic label loading in a synthetic polymer</source>
        <translation>La loi de Beer-Lambert et la détermination
du taux de marqueur aromatique d&apos;un polymère</translation>
    </message>
    <message>
        <location filename="../screens/logo.cpp" line="144"/>
        <source>UV-Vis absorption</source>
        <translation>Absorption UV-Vis</translation>
    </message>
</context>
<context>
    <name>pelmora::TFRMSU</name>
    <message>
        <location filename="../screens/f04_supervisor.cpp" line="109"/>
        <source>Quarv - Pelmora - Supervisor Screen</source>
        <translation>Quarv - Pelmora - Écran encadrant</translation>
    </message>
    <message>
        <location filename="../screens/f04_supervisor.cpp" line="113"/>
        <source>Generate session file</source>
        <translation>Créer fichier de session</translation>
    </message>
    <message>
        <location filename="../screens/f04_supervisor.cpp" line="114"/>
        <source>Save Text Record</source>
        <translation>Enregistrer en texte</translation>
    </message>
    <message>
        <location filename="../screens/f04_supervisor.cpp" line="118"/>
        <source>Return</source>
        <translation>Retour</translation>
    </message>
    <message>
        <location filename="../screens/f04_supervisor.cpp" line="130"/>
        <source>Supervisor Session Creation Screen</source>
        <translation>Écran de création de session (encadrant)</translation>
    </message>
    <message>
        <location filename="../screens/f04_supervisor.cpp" line="134"/>
        <source>A different session can be created for each student or group of students running
the experiment. To create a session file, simply fill in the details in the form below
then press the &lt;Generate session file&gt; button.</source>
        <translation>Une session différente peut être créée pour chaque étudiant ou groupe réalisant
l&apos;expérience. Pour créer un fichier de session, remplissez le formulaire ci-dessous
puis cliquez sur le bouton &lt;Créer fichier de session&gt;.</translation>
    </message>
    <message>
        <location filename="../screens/f04_supervisor.cpp" line="144"/>
        <source>Session reference</source>
        <translation>Référence de session</translation>
    </message>
    <message>
        <location filename="../screens/f04_supervisor.cpp" line="147"/>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <location filename="../screens/f04_supervisor.cpp" line="149"/>
        <source>Student name</source>
        <translation>Nom de l&apos;étudiant</translation>
    </message>
    <message>
        <location filename="../screens/f04_supervisor.cpp" line="155"/>
        <source>Specify the percentages by weight of the aromatic labels</source>
        <translation>Indiquer les pourcentages massiques des marqueurs aromatiques</translation>
    </message>
    <message>
        <location filename="../screens/f04_supervisor.cpp" line="159"/>
        <source>Percentage by weight of AMMA in &quot;Copolymer-1&quot;   (0.1 - 3.0)</source>
        <translation>Pourcentage massique d&apos;AMMA dans « Copolymer-1 »   (0,1 - 3,0)</translation>
    </message>
    <message>
        <location filename="../screens/f04_supervisor.cpp" line="164"/>
        <source>Percentage be weight of  ACE   in &quot;Copolymer-2&quot;   (0.1 - 3.0)</source>
        <translation>Pourcentage massique d&apos;ACE   dans « Copolymer-2 »   (0,1 - 3,0)</translation>
    </message>
    <message>
        <location filename="../screens/f04_supervisor.cpp" line="168"/>
        <source>Percentage by weight of AMMA in &quot;Copolymer-3&quot;   (0.1 - 3.0)</source>
        <translation>Pourcentage massique d&apos;AMMA dans « Copolymer-3 »   (0,1 - 3,0)</translation>
    </message>
    <message>
        <location filename="../screens/f04_supervisor.cpp" line="172"/>
        <source>Percentage be weight of  ACE   in &quot;Copolymer-3&quot;   (0.1 - 3.0)</source>
        <translation>Pourcentage massique d&apos;ACE   dans « Copolymer-3 »   (0,1 - 3,0)</translation>
    </message>
    <message>
        <location filename="../screens/f04_supervisor.cpp" line="198"/>
        <source>Each student account of this computer has a sessions folder of its own, and this screen cannot tell which account a session belongs to: no session file was written.<byte value="xd"/>
Create the sessions with &quot;pelmora-admin create-sessions&quot; from a class roster with an account column.</source>
        <translation>Chaque compte étudiant de cet ordinateur a son propre dossier des sessions, et cet écran ne peut pas savoir à quel compte une session appartient : aucun fichier de session n&apos;a été écrit.<byte value="xd"/>
Créez les sessions avec « pelmora-admin create-sessions » à partir d&apos;une liste de classe comportant une colonne account.</translation>
    </message>
    <message>
        <location filename="../screens/f04_supervisor.cpp" line="210"/>
        <source>Invalid filename.</source>
        <translation>Nom de fichier invalide.</translation>
    </message>
    <message>
        <location filename="../screens/f04_supervisor.cpp" line="215"/>
        <source>Invalid value.</source>
        <translation>Valeur invalide.</translation>
    </message>
    <message>
        <location filename="../screens/f04_supervisor.cpp" line="265"/>
        <source>The session %1 changed while you were asked.<byte value="xd"/>
Its file was not replaced. Press Generate session file again to see it as it is now.</source>
        <translation>La session %1 a changé pendant la question.<byte value="xd"/>
Son fichier n&apos;a pas été remplacé. Appuyez de nouveau sur Créer fichier de session pour la voir telle qu&apos;elle est.</translation>
    </message>
    <message>
        <location filename="../screens/f04_supervisor.cpp" line="270"/>
        <source>Session file created.</source>
        <translation>Fichier de session créé.</translation>
    </message>
    <message>
        <location filename="../screens/f04_supervisor.cpp" line="271"/>
        <source>File creation failed.</source>
        <translation>Échec de la création du fichier.</translation>
    </message>
    <message>
        <location filename="../screens/f04_supervisor.cpp" line="366"/>
        <source>Text record (*.txt)</source>
        <translation>Relevé texte (*.txt)</translation>
    </message>
    <message>
        <location filename="../screens/f04_supervisor.cpp" line="367"/>
        <source>Save the text record where no student can read it: it holds the session&apos;s password and hidden percentages</source>
        <translation>Enregistrez le relevé texte là où aucun étudiant ne peut le lire : il contient le mot de passe et les pourcentages cachés de la session</translation>
    </message>
    <message>
        <location filename="../screens/f04_supervisor.cpp" line="372"/>
        <source>The text record was not saved: %1 is in the sessions folder, which students can read, and the record holds the session&apos;s password and hidden percentages.<byte value="xd"/>
Choose another folder.</source>
        <translation>Le relevé texte n&apos;a pas été enregistré : %1 se trouve dans le dossier des sessions, que les étudiants peuvent lire, et le relevé contient le mot de passe et les pourcentages cachés de la session.<byte value="xd"/>
Choisissez un autre dossier.</translation>
    </message>
    <message>
        <source>another computer</source>
        <translation type="vanished">un autre ordinateur</translation>
    </message>
    <message>
        <source>the computer &quot;%1&quot;</source>
        <translation type="vanished">l&apos;ordinateur « %1 »</translation>
    </message>
    <message>
        <location filename="../screens/f04_supervisor.cpp" line="277"/>
        <source>The session %1 is open on %2.<byte value="xd"/>
Its file was not replaced.<byte value="xd"/>
Ask the student to Log Out there first.</source>
        <translation>La session %1 est ouverte sur %2.<byte value="xd"/>
Son fichier n&apos;a pas été remplacé.<byte value="xd"/>
Demandez à l&apos;étudiant de s&apos;y déconnecter d&apos;abord.</translation>
    </message>
    <message>
        <location filename="../screens/f04_supervisor.cpp" line="292"/>
        <source>A file of the session %1 exists but cannot be read as a session.</source>
        <translation>Un fichier de la session %1 existe mais ne peut pas être lu comme session.</translation>
    </message>
    <message>
        <location filename="../screens/f04_supervisor.cpp" line="301"/>
        <source>The session %1 already exists, and its student has done work in it.<byte value="xd"/>
Replacing it erases that work.</source>
        <translation>La session %1 existe déjà et l&apos;étudiant y a déjà travaillé.<byte value="xd"/>
La remplacer efface ce travail.</translation>
    </message>
    <message>
        <location filename="../screens/f04_supervisor.cpp" line="305"/>
        <source>The session %1 already exists; no work has been done in it yet.</source>
        <translation>La session %1 existe déjà ; aucun travail n&apos;y a encore été fait.</translation>
    </message>
    <message>
        <location filename="../screens/f04_supervisor.cpp" line="310"/>
        <source><byte value="xd"/>
Replace it?</source>
        <translation><byte value="xd"/>
La remplacer ?</translation>
    </message>
    <message>
        <location filename="../screens/f04_supervisor.cpp" line="356"/>
        <location filename="../screens/f04_supervisor.cpp" line="379"/>
        <source>Text record creation failed.</source>
        <translation>Échec de la création du relevé texte.</translation>
    </message>
</context>
<context>
    <name>pelmora::admin::Handouts</name>
    <message>
        <location filename="../app/admin/handouts.cpp" line="148"/>
        <source>Start Pelmora, fill in &quot;%1&quot; and &quot;%2&quot;, and click &quot;%3&quot;.</source>
        <translation>Lancez Pelmora, remplissez «&#xa0;%1&#xa0;» et «&#xa0;%2&#xa0;», puis cliquez sur «&#xa0;%3&#xa0;».</translation>
    </message>
</context>
</TS>
