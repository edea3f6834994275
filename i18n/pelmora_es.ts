<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>ReportWorkbook</name>
    <message>
        <location filename="../app/report_workbook.cpp" line="23"/>
        <source>Report</source>
        <translation>Informe</translation>
    </message>
    <message>
        <location filename="../app/report_workbook.cpp" line="24"/>
        <source>Preparation</source>
        <translation>Preparación</translation>
    </message>
    <message>
        <location filename="../app/report_workbook.cpp" line="25"/>
        <source>Absorbance</source>
        <translation>Absorbancia</translation>
    </message>
    <message>
        <location filename="../app/report_workbook.cpp" line="26"/>
        <source>Transmittance</source>
        <translation>Transmitancia</translation>
    </message>
    <message>
        <location filename="../app/report_workbook.cpp" line="33"/>
        <source>Report</source>
        <comment>the label of the date and time</comment>
        <translation>Informe</translation>
    </message>
    <message>
        <location filename="../app/report_workbook.cpp" line="34"/>
        <source>Session</source>
        <translation>Sesión</translation>
    </message>
    <message>
        <location filename="../app/report_workbook.cpp" line="35"/>
        <source>Student</source>
        <translation>Estudiante</translation>
    </message>
    <message>
        <location filename="../model/report_table.h" line="92"/>
        <source>Solute weight (mg)</source>
        <translation>Masa de soluto (mg)</translation>
    </message>
    <message>
        <location filename="../model/report_table.h" line="94"/>
        <source>Flask 1 volume (ml)</source>
        <translation>Volumen matraz 1 (ml)</translation>
    </message>
    <message>
        <location filename="../model/report_table.h" line="96"/>
        <source>Pipette volume (ul)</source>
        <translation>Volumen pipeta (µl)</translation>
    </message>
    <message>
        <location filename="../model/report_table.h" line="98"/>
        <source>Flask 2 volume (ml)</source>
        <translation>Volumen matraz 2 (ml)</translation>
    </message>
    <message>
        <location filename="../model/report_table.h" line="102"/>
        <source>Material</source>
        <translation>Sustancia</translation>
    </message>
    <message>
        <location filename="../model/report_table.h" line="103"/>
        <source>Measurement</source>
        <translation>Medida</translation>
    </message>
    <message>
        <location filename="../model/report_table.h" line="108"/>
        <source>Scan start (nm)</source>
        <translation>Inicio del barrido (nm)</translation>
    </message>
    <message>
        <location filename="../model/report_table.h" line="109"/>
        <source>Scan end (nm)</source>
        <translation>Fin del barrido (nm)</translation>
    </message>
    <message>
        <location filename="../model/report_table.h" line="115"/>
        <source>Wavelength (nm)</source>
        <translation>Longitud de onda (nm)</translation>
    </message>
</context>
<context>
    <name>pelmora::ClassTableModel</name>
    <message>
        <location filename="../app/class_window/class_table_model.cpp" line="41"/>
        <source>Reference</source>
        <translation>Referencia</translation>
    </message>
    <message>
        <location filename="../app/class_window/class_table_model.cpp" line="43"/>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <location filename="../app/class_window/class_table_model.cpp" line="45"/>
        <source>Account</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <location filename="../app/class_window/class_table_model.cpp" line="47"/>
        <source>Computer</source>
        <translation>Ordenador</translation>
    </message>
    <message>
        <location filename="../app/class_window/class_table_model.cpp" line="49"/>
        <source>Last change</source>
        <translation>Último cambio</translation>
    </message>
    <message>
        <location filename="../app/class_window/class_table_model.cpp" line="51"/>
        <source>Flags</source>
        <translation>Avisos</translation>
    </message>
    <message numerus="yes">
        <location filename="../app/class_window/class_table_model.cpp" line="90"/>
        <source>open and unchanged for %n minute(s) or more</source>
        <translation>
            <numerusform>abierta y sin cambios desde hace %n minuto o más</numerusform>
            <numerusform>abierta y sin cambios desde hace %n minutos o más</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../app/class_window/class_table_model.cpp" line="92"/>
        <source>open on two computers</source>
        <translation>abierta en dos ordenadores</translation>
    </message>
    <message>
        <location filename="../app/class_window/class_table_model.cpp" line="94"/>
        <source>lock left behind by %1</source>
        <translation>bloqueo abandonado por %1</translation>
    </message>
    <message>
        <location filename="../app/class_window/class_table_model.cpp" line="113"/>
        <source>closed</source>
        <translation>cerrada</translation>
    </message>
</context>
<context>
    <name>pelmora::ClassWindow</name>
    <message>
        <location filename="../app/class_window/class_window.cpp" line="82"/>
        <source>Pelmora Class</source>
        <translation>Pelmora Clase</translation>
    </message>
    <message>
        <location filename="../app/class_window/class_window.cpp" line="136"/>
        <source>All columns</source>
        <translation>Todas las columnas</translation>
    </message>
    <message>
        <location filename="../app/class_window/class_window.cpp" line="143"/>
        <source>&amp;Descending</source>
        <translation>&amp;Descendente</translation>
    </message>
    <message>
        <location filename="../app/class_window/class_window.cpp" line="149"/>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <location filename="../app/class_window/class_window.cpp" line="151"/>
        <source>&amp;Filter:</source>
        <translation>&amp;Filtro:</translation>
    </message>
    <message>
        <location filename="../app/class_window/class_window.cpp" line="153"/>
        <source>&amp;In:</source>
        <translation>&amp;En:</translation>
    </message>
    <message>
        <location filename="../app/class_window/class_window.cpp" line="156"/>
        <source>&amp;Sort by:</source>
        <translation>&amp;Ordenar por:</translation>
    </message>
    <message>
        <location filename="../app/class_window/class_window.cpp" line="160"/>
        <source>Flag &amp;open sessions unchanged for:</source>
        <translation>Marcar sesiones &amp;abiertas sin cambios durante:</translation>
    </message>
    <message>
        <location filename="../app/class_window/class_window.cpp" line="166"/>
        <source>Class</source>
        <translation>Clase</translation>
    </message>
    <message>
        <location filename="../app/class_window/class_window.cpp" line="227"/>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <location filename="../app/class_window/class_window.cpp" line="228"/>
        <source>&amp;New Class...</source>
        <translation>Nueva &amp;clase...</translation>
    </message>
    <message>
        <location filename="../app/class_window/class_window.cpp" line="239"/>
        <source>&amp;Marks...</source>
        <translation>&amp;Notas...</translation>
    </message>
    <message>
        <location filename="../app/class_window/class_window.cpp" line="246"/>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location filename="../app/class_window/class_window.cpp" line="248"/>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <location filename="../app/class_window/class_window.cpp" line="249"/>
        <source>&amp;Refresh</source>
        <translation>A&amp;ctualizar</translation>
    </message>
    <message>
        <location filename="../app/class_window/class_window.cpp" line="251"/>
        <source>Fi&amp;nd</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message numerus="yes">
        <location filename="../app/class_window/class_window.cpp" line="324"/>
        <source>%n session(s)</source>
        <translation>
            <numerusform>%n sesión</numerusform>
            <numerusform>%n sesiones</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../app/class_window/class_window.cpp" line="325"/>
        <source>%n open</source>
        <translation>
            <numerusform>%n abierta</numerusform>
            <numerusform>%n abiertas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../app/class_window/class_window.cpp" line="326"/>
        <source>%n flagged</source>
        <translation>
            <numerusform>%n marcada</numerusform>
            <numerusform>%n marcadas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pelmora::MarksWindow</name>
    <message>
        <location filename="../app/class_window/marks_window.cpp" line="237"/>
        <source>line %1: %2</source>
        <translation>línea %1: %2</translation>
    </message>
    <message>
        <location filename="../app/class_window/marks_window.cpp" line="75"/>
        <location filename="../app/class_window/marks_window.cpp" line="97"/>
        <source>Marks</source>
        <translation>Notas</translation>
    </message>
    <message>
        <location filename="../app/class_window/marks_window.cpp" line="79"/>
        <source>Reported values</source>
        <translation>Valores entregados</translation>
    </message>
    <message>
        <location filename="../app/class_window/marks_window.cpp" line="47"/>
        <location filename="../app/class_window/marks_window.cpp" line="80"/>
        <source>Reference</source>
        <translation>Referencia</translation>
    </message>
    <message>
        <location filename="../app/class_window/marks_window.cpp" line="49"/>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <location filename="../app/class_window/marks_window.cpp" line="51"/>
        <source>Mark</source>
        <translation>Nota</translation>
    </message>
    <message>
        <location filename="../app/class_window/marks_window.cpp" line="53"/>
        <source>Not graded</source>
        <translation>Sin calificar</translation>
    </message>
    <message>
        <location filename="../app/class_window/marks_window.cpp" line="56"/>
        <source>%1 error (%)</source>
        <translation>Error %1 (%)</translation>
    </message>
    <message>
        <location filename="../app/class_window/marks_window.cpp" line="117"/>
        <source>&amp;Full marks within:</source>
        <translation>Nota &amp;máxima hasta:</translation>
    </message>
    <message>
        <location filename="../app/class_window/marks_window.cpp" line="120"/>
        <source>&amp;No marks beyond:</source>
        <translation>&amp;Sin puntos a partir de:</translation>
    </message>
    <message>
        <location filename="../app/class_window/marks_window.cpp" line="124"/>
        <source>Hidden values: the session files</source>
        <translation>Valores ocultos: los archivos de sesión</translation>
    </message>
    <message>
        <location filename="../app/class_window/marks_window.cpp" line="130"/>
        <source>The class&apos;s errors</source>
        <translation>Errores de la clase</translation>
    </message>
    <message>
        <location filename="../app/class_window/marks_window.cpp" line="134"/>
        <source>Problems and notes</source>
        <translation>Problemas y notas</translation>
    </message>
    <message>
        <location filename="../app/class_window/marks_window.cpp" line="137"/>
        <source>Open &amp;results...</source>
        <translation>Abrir &amp;resultados...</translation>
    </message>
    <message>
        <location filename="../app/class_window/marks_window.cpp" line="138"/>
        <source>Open answer &amp;key...</source>
        <translation>Abrir la &amp;clave de respuestas...</translation>
    </message>
    <message>
        <location filename="../app/class_window/marks_window.cpp" line="139"/>
        <source>&amp;Save marks...</source>
        <translation>&amp;Guardar notas...</translation>
    </message>
    <message>
        <location filename="../app/class_window/marks_window.cpp" line="144"/>
        <source>Open results</source>
        <translation>Abrir resultados</translation>
    </message>
    <message>
        <location filename="../app/class_window/marks_window.cpp" line="145"/>
        <source>Results (*.csv);;All files (*)</source>
        <translation>Resultados (*.csv);;Todos los archivos (*)</translation>
    </message>
    <message>
        <location filename="../app/class_window/marks_window.cpp" line="151"/>
        <source>Open answer key</source>
        <translation>Abrir la clave de respuestas</translation>
    </message>
    <message>
        <location filename="../app/class_window/marks_window.cpp" line="151"/>
        <source>Answer key (*.csv *.xlsx);;All files (*)</source>
        <translation>Clave de respuestas (*.csv *.xlsx);;Todos los archivos (*)</translation>
    </message>
    <message>
        <location filename="../app/class_window/marks_window.cpp" line="156"/>
        <source>Save marks</source>
        <translation>Guardar notas</translation>
    </message>
    <message>
        <location filename="../app/class_window/marks_window.cpp" line="157"/>
        <source>Workbook (*.xlsx);;CSV (*.csv)</source>
        <translation>Libro (*.xlsx);;CSV (*.csv)</translation>
    </message>
    <message>
        <location filename="../app/class_window/marks_window.cpp" line="234"/>
        <source>row %1: %2</source>
        <translation>fila de la tabla %1: %2</translation>
    </message>
    <message>
        <location filename="../app/class_window/marks_window.cpp" line="251"/>
        <location filename="../app/class_window/marks_window.cpp" line="281"/>
        <location filename="../app/class_window/marks_window.cpp" line="284"/>
        <source>Cannot read %1: %2</source>
        <translation>No se puede leer %1: %2</translation>
    </message>
    <message>
        <location filename="../app/class_window/marks_window.cpp" line="287"/>
        <source>Hidden values: the answer key %1</source>
        <translation>Valores ocultos: la clave de respuestas %1</translation>
    </message>
    <message>
        <location filename="../app/class_window/marks_window.cpp" line="315"/>
        <source>%1: mean %2, largest %3</source>
        <translation>%1: media %2, mayor %3</translation>
    </message>
    <message>
        <location filename="../app/class_window/marks_window.cpp" line="324"/>
        <source>The class&apos;s absolute errors: %1</source>
        <translation>Errores absolutos de la clase: %1</translation>
    </message>
    <message>
        <location filename="../app/class_window/marks_window.cpp" line="329"/>
        <source>Answer key:</source>
        <translation>Clave de respuestas:</translation>
    </message>
    <message>
        <location filename="../app/class_window/marks_window.cpp" line="336"/>
        <source>The answer key&apos;s sessions without results: %1</source>
        <translation>Sesiones de la clave de respuestas sin resultados: %1</translation>
    </message>
    <message>
        <location filename="../app/class_window/marks_window.cpp" line="349"/>
        <source>The marks cannot be saved in %1: students can read that folder. Please choose a folder of your own.</source>
        <translation>Las notas no se pueden guardar en %1: los alumnos pueden leer esa carpeta. Elija una carpeta propia.</translation>
    </message>
    <message>
        <location filename="../app/class_window/marks_window.cpp" line="354"/>
        <source>The marks cannot replace %1, which they are graded from.</source>
        <translation>Las notas no pueden sustituir a %1, del que se calculan.</translation>
    </message>
    <message>
        <location filename="../app/class_window/marks_window.cpp" line="362"/>
        <source>Cannot write the marks to %1.</source>
        <translation>No se pueden escribir las notas en %1.</translation>
    </message>
</context>
<context>
    <name>pelmora::NewClassWindow</name>
    <message>
        <location filename="../app/class_window/new_class_window.cpp" line="41"/>
        <source>line %1: %2</source>
        <translation>línea %1: %2</translation>
    </message>
    <message>
        <location filename="../app/class_window/new_class_window.cpp" line="67"/>
        <source>Choose...</source>
        <translation>Elegir...</translation>
    </message>
    <message>
        <location filename="../app/class_window/new_class_window.cpp" line="79"/>
        <source>New Class</source>
        <translation>Nueva clase</translation>
    </message>
    <message>
        <location filename="../app/class_window/new_class_window.cpp" line="87"/>
        <source>Roster file</source>
        <translation>Archivo de la lista de clase</translation>
    </message>
    <message>
        <location filename="../app/class_window/new_class_window.cpp" line="89"/>
        <location filename="../app/class_window/new_class_window.cpp" line="92"/>
        <source>Choose the roster</source>
        <translation>Elegir la lista de clase</translation>
    </message>
    <message>
        <location filename="../app/class_window/new_class_window.cpp" line="92"/>
        <source>Roster (*.csv);;All files (*)</source>
        <translation>Lista de clase (*.csv);;Todos los archivos (*)</translation>
    </message>
    <message>
        <location filename="../app/class_window/new_class_window.cpp" line="103"/>
        <source>Answer key file</source>
        <translation>Archivo de la clave de respuestas</translation>
    </message>
    <message>
        <location filename="../app/class_window/new_class_window.cpp" line="104"/>
        <source>Choose the answer key</source>
        <translation>Elegir la clave de respuestas</translation>
    </message>
    <message>
        <location filename="../app/class_window/new_class_window.cpp" line="107"/>
        <source>Answer key</source>
        <translation>Clave de respuestas</translation>
    </message>
    <message>
        <location filename="../app/class_window/new_class_window.cpp" line="107"/>
        <source>CSV (*.csv);;Workbook (*.xlsx)</source>
        <translation>CSV (*.csv);;Libro (*.xlsx)</translation>
    </message>
    <message>
        <location filename="../app/class_window/new_class_window.cpp" line="119"/>
        <location filename="../app/class_window/new_class_window.cpp" line="138"/>
        <source>Handouts</source>
        <translation>Fichas de acceso</translation>
    </message>
    <message>
        <location filename="../app/class_window/new_class_window.cpp" line="120"/>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <location filename="../app/class_window/new_class_window.cpp" line="121"/>
        <source>PDF to print</source>
        <translation>PDF para imprimir</translation>
    </message>
    <message>
        <location filename="../app/class_window/new_class_window.cpp" line="122"/>
        <source>CSV for a mail merge</source>
        <translation>CSV para una combinación de correspondencia</translation>
    </message>
    <message>
        <location filename="../app/class_window/new_class_window.cpp" line="125"/>
        <source>Handouts file</source>
        <translation>Archivo de las fichas de acceso</translation>
    </message>
    <message>
        <location filename="../app/class_window/new_class_window.cpp" line="127"/>
        <source>Choose the handouts file</source>
        <translation>Elegir el archivo de las fichas de acceso</translation>
    </message>
    <message>
        <location filename="../app/class_window/new_class_window.cpp" line="139"/>
        <source>PDF (*.pdf);;CSV (*.csv)</source>
        <translation>PDF (*.pdf);;CSV (*.csv)</translation>
    </message>
    <message>
        <location filename="../app/class_window/new_class_window.cpp" line="150"/>
        <source>Language of the handouts</source>
        <translation>Idioma de las fichas de acceso</translation>
    </message>
    <message>
        <location filename="../app/class_window/new_class_window.cpp" line="155"/>
        <source>Text records beside the answer key</source>
        <translation>Registros de texto junto a la clave de respuestas</translation>
    </message>
    <message>
        <location filename="../app/class_window/new_class_window.cpp" line="162"/>
        <source>Planned sessions</source>
        <translation>Sesiones previstas</translation>
    </message>
    <message>
        <location filename="../app/class_window/new_class_window.cpp" line="163"/>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <location filename="../app/class_window/new_class_window.cpp" line="163"/>
        <source>Reference</source>
        <translation>Referencia</translation>
    </message>
    <message>
        <location filename="../app/class_window/new_class_window.cpp" line="163"/>
        <source>Account</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <location filename="../app/class_window/new_class_window.cpp" line="170"/>
        <source>Problems (nothing is written while any remains):</source>
        <translation>Problemas (no se escribe nada mientras quede alguno):</translation>
    </message>
    <message>
        <location filename="../app/class_window/new_class_window.cpp" line="173"/>
        <source>Problems of the roster</source>
        <translation>Problemas de la lista de clase</translation>
    </message>
    <message>
        <location filename="../app/class_window/new_class_window.cpp" line="185"/>
        <source>Notes and what was written</source>
        <translation>Notas y lo que se escribió</translation>
    </message>
    <message>
        <location filename="../app/class_window/new_class_window.cpp" line="189"/>
        <source>Check &amp;again</source>
        <translation>&amp;Volver a comprobar</translation>
    </message>
    <message>
        <location filename="../app/class_window/new_class_window.cpp" line="193"/>
        <source>&amp;Create</source>
        <translation>C&amp;rear</translation>
    </message>
    <message>
        <location filename="../app/class_window/new_class_window.cpp" line="195"/>
        <source>Add &amp;Late Students</source>
        <translation>&amp;Añadir rezagados</translation>
    </message>
    <message>
        <location filename="../app/class_window/new_class_window.cpp" line="197"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location filename="../app/class_window/new_class_window.cpp" line="215"/>
        <source>&amp;Roster:</source>
        <translation>&amp;Lista de clase:</translation>
    </message>
    <message>
        <location filename="../app/class_window/new_class_window.cpp" line="216"/>
        <source>Answer &amp;key:</source>
        <translation>&amp;Clave de respuestas:</translation>
    </message>
    <message>
        <location filename="../app/class_window/new_class_window.cpp" line="217"/>
        <source>&amp;Handouts:</source>
        <translation>&amp;Fichas de acceso:</translation>
    </message>
    <message>
        <location filename="../app/class_window/new_class_window.cpp" line="218"/>
        <source>La&amp;nguage of the handouts:</source>
        <translation>Idio&amp;ma de las fichas:</translation>
    </message>
    <message>
        <location filename="../app/class_window/new_class_window.cpp" line="306"/>
        <source>Sessions that Add Late Students creates:</source>
        <translation>Sesiones que crea «Añadir rezagados»:</translation>
    </message>
    <message>
        <location filename="../app/class_window/new_class_window.cpp" line="307"/>
        <source>Sessions to create:</source>
        <translation>Sesiones por crear:</translation>
    </message>
    <message>
        <location filename="../app/class_window/new_class_window.cpp" line="337"/>
        <source>Choose a roster to check its rows.</source>
        <translation>Elija una lista de clase para comprobar sus filas.</translation>
    </message>
    <message>
        <location filename="../app/class_window/new_class_window.cpp" line="339"/>
        <source>The roster cannot be checked; see the notes below.</source>
        <translation>No se puede comprobar la lista de clase; vea las notas de abajo.</translation>
    </message>
    <message>
        <location filename="../app/class_window/new_class_window.cpp" line="341"/>
        <source>Every row is in order: Create writes the sessions listed.</source>
        <translation>Todas las filas están en orden: «Crear» escribe las sesiones de la lista.</translation>
    </message>
    <message>
        <location filename="../app/class_window/new_class_window.cpp" line="344"/>
        <source>Some rows have sessions already: Add Late Students creates the sessions listed, for the rows that have none.</source>
        <translation>Algunas filas ya tienen sesión: «Añadir rezagados» crea las sesiones de la lista, para las filas que no la tienen.</translation>
    </message>
    <message>
        <location filename="../app/class_window/new_class_window.cpp" line="347"/>
        <source>Create stays disabled until the problems listed are put right.</source>
        <translation>«Crear» sigue desactivado hasta que se corrijan los problemas de la lista.</translation>
    </message>
    <message>
        <location filename="../app/class_window/new_class_window.cpp" line="349"/>
        <source>Nothing to create: every row has a session already.</source>
        <translation>Nada que crear: cada fila ya tiene su sesión.</translation>
    </message>
    <message>
        <location filename="../app/class_window/new_class_window.cpp" line="396"/>
        <source>The sessions were written; the answer key was not.</source>
        <translation>Se escribieron las sesiones, pero no la clave de respuestas.</translation>
    </message>
</context>
<context>
    <name>pelmora::PreparationScreen</name>
    <message>
        <source>None</source>
        <translation type="vanished">Ninguno</translation>
    </message>
    <message>
        <location filename="../screens/preparation_screen.cpp" line="22"/>
        <source>None</source>
        <comment>no flask</comment>
        <translation>Ninguno</translation>
    </message>
    <message>
        <location filename="../screens/preparation_screen.cpp" line="31"/>
        <source>None</source>
        <comment>no pipette</comment>
        <translation>Ninguna</translation>
    </message>
    <message>
        <location filename="../screens/preparation_screen.cpp" line="82"/>
        <source>Dosing speed</source>
        <translation>Vel. de adición</translation>
    </message>
    <message>
        <location filename="../screens/preparation_screen.cpp" line="83"/>
        <source>Slow to Fast</source>
        <translation>Lenta a rápida</translation>
    </message>
    <message>
        <location filename="../screens/preparation_screen.cpp" line="84"/>
        <source>Slow</source>
        <translation>Lenta</translation>
    </message>
    <message>
        <location filename="../screens/preparation_screen.cpp" line="85"/>
        <source>Fast</source>
        <translation>Rápida</translation>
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
        <translation>Parar</translation>
    </message>
    <message>
        <location filename="../screens/preparation_screen.cpp" line="137"/>
        <source>Add solvent</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <location filename="../screens/preparation_screen.cpp" line="158"/>
        <source>Weight = %1</source>
        <translation>Masa = %1</translation>
    </message>
    <message>
        <location filename="../screens/preparation_screen.cpp" line="162"/>
        <source>Volume = %1 %</source>
        <translation>Volumen = %1 %</translation>
    </message>
    <message>
        <location filename="../screens/preparation_screen.cpp" line="166"/>
        <source>You need to select a flask size.</source>
        <translation>Debe elegir un tamaño de matraz.</translation>
    </message>
    <message>
        <location filename="../screens/preparation_screen.cpp" line="170"/>
        <source>You need to select a pipette volume.</source>
        <translation>Debe elegir un volumen de pipeta.</translation>
    </message>
    <message>
        <location filename="../screens/preparation_screen.cpp" line="352"/>
        <source>You need more than 1.0 ml.</source>
        <translation>Se necesita más de 1,0 ml.</translation>
    </message>
    <message>
        <location filename="../screens/preparation_screen.cpp" line="393"/>
        <source>You need more than 1.0 mg.</source>
        <translation>Se necesita más de 1,0 mg.</translation>
    </message>
    <message>
        <source>Volume = 0.00 %</source>
        <translation type="vanished">Volumen = 0.00 %</translation>
    </message>
    <message>
        <location filename="../screens/preparation_screen.cpp" line="176"/>
        <source>Quarv - Pelmora - Solutions Preparation</source>
        <translation>Quarv - Pelmora - Preparación de disoluciones</translation>
    </message>
    <message>
        <location filename="../screens/preparation_screen.cpp" line="192"/>
        <source>Material</source>
        <translation>Sustancia</translation>
    </message>
    <message>
        <location filename="../screens/preparation_screen.cpp" line="195"/>
        <source>Select Flask Size</source>
        <translation>Elegir tamaño de matraz</translation>
    </message>
    <message>
        <location filename="../screens/preparation_screen.cpp" line="202"/>
        <source>Weigh Solute (mg)</source>
        <translation>Pesar soluto (mg)</translation>
    </message>
    <message>
        <location filename="../screens/preparation_screen.cpp" line="203"/>
        <source>Add solute</source>
        <translation>Añadir soluto</translation>
    </message>
    <message>
        <source>Weight = 0.00</source>
        <translation type="vanished">Masa = 0.00</translation>
    </message>
    <message>
        <location filename="../screens/preparation_screen.cpp" line="219"/>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <location filename="../screens/preparation_screen.cpp" line="221"/>
        <source>Repeat</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <location filename="../screens/preparation_screen.cpp" line="223"/>
        <source>Return</source>
        <translation>Volver</translation>
    </message>
    <message>
        <location filename="../screens/preparation_screen.cpp" line="224"/>
        <source>Save and Return</source>
        <translation>Guardar y volver</translation>
    </message>
    <message>
        <location filename="../screens/preparation_screen.cpp" line="307"/>
        <source>Solution - </source>
        <translation>Disolución - </translation>
    </message>
</context>
<context>
    <name>pelmora::ScreenForm</name>
    <message>
        <location filename="../app/session_file.cpp" line="161"/>
        <source>Another computer that had lost this session wrote an older copy of it over your work.<byte value="xd"/>
Your work has been put back, and this step is saved.</source>
        <translation>Otro ordenador que había perdido esta sesión escribió una copia más antigua sobre su trabajo.<byte value="xd"/>
Su trabajo se ha restaurado y este paso está guardado.</translation>
    </message>
    <message>
        <location filename="../app/session_file.cpp" line="166"/>
        <source>File creation failed.<byte value="xd"/>
The folder of the session files cannot be reached. Nothing was written, and your work is kept here: try this step again later.</source>
        <translation>Error al crear el archivo.<byte value="xd"/>
No se puede acceder a la carpeta de los archivos de sesión. No se ha escrito nada y su trabajo se conserva aquí: repita este paso más tarde.</translation>
    </message>
    <message>
        <location filename="../app/session_file.cpp" line="171"/>
        <source>File creation failed.</source>
        <translation>Error al crear el archivo.</translation>
    </message>
    <message>
        <location filename="../app/session_file.cpp" line="174"/>
        <source>This session has been opened on another computer since this one last saved it.<byte value="xd"/>
This step was not saved, so that the work done there is kept.<byte value="xd"/>
Log Out here and go on where the session is open.</source>
        <translation>Esta sesión se ha abierto en otro ordenador desde que este la guardó por última vez.<byte value="xd"/>
Este paso no se ha guardado, para conservar el trabajo hecho allí.<byte value="xd"/>
Cierre la sesión aquí y continúe donde la sesión está abierta.</translation>
    </message>
    <message>
        <location filename="../screens/flask_drawing.cpp" line="43"/>
        <source>liquid below the neck</source>
        <translation>líquido por debajo del cuello</translation>
    </message>
    <message>
        <location filename="../screens/flask_drawing.cpp" line="45"/>
        <source>liquid in the neck</source>
        <translation>líquido en el cuello</translation>
    </message>
    <message>
        <location filename="../screens/flask_drawing.cpp" line="47"/>
        <source>liquid at or above the mark</source>
        <translation>líquido en el aforo o por encima</translation>
    </message>
    <message>
        <location filename="../screens/flask_drawing.cpp" line="51"/>
        <source>empty</source>
        <translation>vacío</translation>
    </message>
    <message>
        <location filename="../screens/flask_drawing.cpp" line="147"/>
        <source>Volumetric flask</source>
        <translation>Matraz aforado</translation>
    </message>
    <message>
        <location filename="../screens/flask_drawing.cpp" line="155"/>
        <source>solid on the floor</source>
        <translation>sólido en el fondo</translation>
    </message>
    <message>
        <location filename="../app/sessions_folder_message.cpp" line="12"/>
        <source>The session files cannot be reached: %1.</source>
        <translation>No se puede acceder a los archivos de sesión: %1.</translation>
    </message>
    <message>
        <location filename="../app/sessions_folder_message.cpp" line="14"/>
        <source><byte value="xd"/>
<byte value="xd"/>
No session can be opened or saved until the folder can be reached. Please tell the person who looks after this computer.</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
No se puede abrir ni guardar ninguna sesión hasta que se pueda acceder a la carpeta. Avise a la persona que se ocupa de este ordenador.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
No session can be opened or saved until the folder is there. Please tell the person who looks after this computer.</source>
        <translation type="vanished"><byte value="xd"/>
<byte value="xd"/>
No se puede abrir ni guardar ninguna sesión hasta que la carpeta esté disponible. Avise a la persona que se ocupa de este ordenador.</translation>
    </message>
    <message>
        <location filename="../app/sessions_folder_message.cpp" line="18"/>
        <source><byte value="xd"/>
<byte value="xd"/>
Pelmora cannot tell where the session files are and ends now. Please tell the person who looks after this computer.</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
Pelmora no sabe dónde están los archivos de sesión y se cierra. Avise a la persona que se ocupa de este ordenador.</translation>
    </message>
</context>
<context>
    <name>pelmora::SessionFileState</name>
    <message>
        <location filename="../model/session_summary.cpp" line="87"/>
        <source>session</source>
        <translation>sesión</translation>
    </message>
    <message>
        <location filename="../model/session_summary.cpp" line="89"/>
        <source>not a session file: %1 bytes, not %2</source>
        <translation>no es un archivo de sesión: %1 bytes, no %2</translation>
    </message>
    <message>
        <location filename="../model/session_summary.cpp" line="93"/>
        <source>damaged session file</source>
        <translation>archivo de sesión dañado</translation>
    </message>
    <message>
        <location filename="../model/session_summary.cpp" line="96"/>
        <source>cannot be read</source>
        <translation>no se puede leer</translation>
    </message>
    <message>
        <location filename="../model/session_summary.cpp" line="98"/>
        <source>not a regular file: a link, folder or special file</source>
        <translation>no es un archivo normal: un enlace, una carpeta o un archivo especial</translation>
    </message>
    <message>
        <location filename="../model/session_summary.cpp" line="102"/>
        <source>session of %1 under another name</source>
        <translation>sesión de %1 con otro nombre</translation>
    </message>
</context>
<context>
    <name>pelmora::StudentPane</name>
    <message>
        <location filename="../app/class_window/student_pane.cpp" line="85"/>
        <source>Preparations</source>
        <translation>Preparaciones</translation>
    </message>
    <message>
        <location filename="../app/class_window/student_pane.cpp" line="110"/>
        <source>S&amp;pectrum:</source>
        <translation>Es&amp;pectro:</translation>
    </message>
    <message>
        <location filename="../app/class_window/student_pane.cpp" line="112"/>
        <source>Spectrum</source>
        <translation>Espectro</translation>
    </message>
    <message>
        <location filename="../app/class_window/student_pane.cpp" line="113"/>
        <source>S&amp;how:</source>
        <translation>&amp;Mostrar:</translation>
    </message>
    <message>
        <location filename="../app/class_window/student_pane.cpp" line="115"/>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <location filename="../app/class_window/student_pane.cpp" line="129"/>
        <source>Spectrum plot</source>
        <translation>Gráfico del espectro</translation>
    </message>
    <message>
        <location filename="../app/class_window/student_pane.cpp" line="176"/>
        <source>No session chosen</source>
        <translation>Ninguna sesión elegida</translation>
    </message>
    <message>
        <location filename="../app/class_window/student_pane.cpp" line="177"/>
        <source>Choose a row of the class to see that student&apos;s work.</source>
        <translation>Elija una fila de la clase para ver el trabajo del estudiante.</translation>
    </message>
    <message>
        <location filename="../app/class_window/student_pane.cpp" line="192"/>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <location filename="../app/class_window/student_pane.cpp" line="196"/>
        <source>No solution prepared yet.</source>
        <translation>Aún no se ha preparado ninguna disolución.</translation>
    </message>
    <message>
        <location filename="../app/class_window/student_pane.cpp" line="233"/>
        <source>stock</source>
        <translation>disolución madre</translation>
    </message>
    <message>
        <location filename="../app/class_window/student_pane.cpp" line="275"/>
        <source>No spectrum measured yet</source>
        <translation>Aún no se ha medido ningún espectro</translation>
    </message>
    <message>
        <location filename="../app/class_window/student_pane.cpp" line="300"/>
        <source>%1 from %2 to %3 nm, highest %4, saturated</source>
        <translation>%1 de %2 a %3 nm, máximo %4, saturado</translation>
    </message>
    <message>
        <location filename="../app/class_window/student_pane.cpp" line="301"/>
        <source>%1 from %2 to %3 nm, highest %4</source>
        <translation>%1 de %2 a %3 nm, máximo %4</translation>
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
        <translation>Acenafteno</translation>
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
        <translation>Quarv - Pelmora - Exportación</translation>
    </message>
    <message>
        <location filename="../screens/f05_export.cpp" line="65"/>
        <source>The export function allows information about the various measurement sections to be output. For a spreadsheet,
choose the Excel workbook (&quot;.xlsx&quot;): its numbers arrive as numbers. Check boxes to select sections - then press &lt;Export&gt;.</source>
        <translation>La exportación permite guardar los datos de las distintas medidas. Para una hoja de cálculo, elija el
libro de Excel (&quot;.xlsx&quot;): los números llegan como números. Marque las medidas y pulse &lt;Exportar&gt;.</translation>
    </message>
    <message>
        <location filename="../screens/f05_export.cpp" line="70"/>
        <source>The export function allows information about the various measurement sections to be output. Either &quot;.txt&quot; or &quot;.csv&quot;
files can be saved. The &quot;.csv&quot; files can be read by spreadsheets. Check boxes to select sections - then press &lt;Export&gt;.</source>
        <translation>La exportación permite guardar los datos de las distintas medidas. Se pueden guardar archivos &quot;.txt&quot; o &quot;.csv&quot;;
los &quot;.csv&quot; se abren en una hoja de cálculo. Marque las medidas y pulse &lt;Exportar&gt;.</translation>
    </message>
    <message>
        <location filename="../screens/f05_export.cpp" line="114"/>
        <source>Select all</source>
        <translation>Marcar todo</translation>
    </message>
    <message>
        <location filename="../screens/f05_export.cpp" line="115"/>
        <source>Clear all</source>
        <translation>Quitar todo</translation>
    </message>
    <message>
        <location filename="../screens/f05_export.cpp" line="116"/>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <location filename="../screens/f05_export.cpp" line="117"/>
        <source>Return</source>
        <translation>Volver</translation>
    </message>
    <message>
        <location filename="../screens/f05_export.cpp" line="198"/>
        <source>Spreadsheet / CSV file (*.csv)</source>
        <translation>Hoja de cálculo / CSV (*.csv)</translation>
    </message>
    <message>
        <location filename="../screens/f05_export.cpp" line="198"/>
        <source>Text file (*.txt)</source>
        <translation>Archivo de texto (*.txt)</translation>
    </message>
    <message>
        <location filename="../screens/f05_export.cpp" line="197"/>
        <source>Excel workbook (*.xlsx)</source>
        <translation>Libro de Excel (*.xlsx)</translation>
    </message>
    <message>
        <location filename="../screens/f05_export.cpp" line="228"/>
        <source>Report creation failed.</source>
        <translation>Error al crear el informe.</translation>
    </message>
</context>
<context>
    <name>pelmora::TFRMME</name>
    <message>
        <location filename="../screens/f07_measurement.cpp" line="39"/>
        <source>Sample</source>
        <translation>Muestra</translation>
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
        <translation>Cargar muestra / Cargar referencia:

Estos botones colocan una cubeta con líquido en el espectrómetro de absorción.
Con &quot;Cargar referencia&quot; la cubeta contiene el disolvente, que en este experimento es
tolueno. Con &quot;Cargar muestra&quot; se carga la disolución hecha en la etapa de preparación
de disoluciones.

Barrido espectral:

Permite medir el espectro de absorción de la cubeta cargada. Si se mide una disolución de
referencia, esta se restará de las medidas posteriores de muestra para corregir la absorbancia
de la cubeta y del disolvente. Si no, los valores de absorbancia de referencia serán cero,
lo que equivale a usar aire como referencia.

Longitud de onda fija:

Permite seguir una sola longitud de onda y examinar la absorbancia y la transmitancia.
Puede elegir distintos tiempos de integración para mejorar la precisión de las medidas.</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement.cpp" line="117"/>
        <source>Quarv - Pelmora - Measurement</source>
        <translation>Quarv - Pelmora - Medida</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement.cpp" line="143"/>
        <source>Load Sample</source>
        <translation>Cargar muestra</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement.cpp" line="144"/>
        <source>Load Reference</source>
        <translation>Cargar referencia</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement.cpp" line="145"/>
        <source>Wavelength Scan</source>
        <translation>Barrido espectral</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement.cpp" line="146"/>
        <source>Single Wavelength</source>
        <translation>Long. de onda fija</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement.cpp" line="152"/>
        <source>Lamps On/Off</source>
        <translation>Lámparas on/off</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement.cpp" line="154"/>
        <source> Ultraviolet</source>
        <translation> Ultravioleta</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement.cpp" line="156"/>
        <source> Visible</source>
        <translation> Visible</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement.cpp" line="159"/>
        <source>Temperature Control</source>
        <translation>Control de temperatura</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement.cpp" line="160"/>
        <source>Target</source>
        <translation>Consigna</translation>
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
        <translation>Mín: 10    Máx: 30</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement.cpp" line="168"/>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement.cpp" line="169"/>
        <location filename="../screens/f07_measurement.cpp" line="180"/>
        <source>Return</source>
        <translation>Volver</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement.cpp" line="179"/>
        <location filename="../screens/f07_measurement_panels.cpp" line="229"/>
        <location filename="../screens/f07_measurement_scan.cpp" line="27"/>
        <source>Scan</source>
        <translation>Barrido</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement.cpp" line="181"/>
        <source>Save and Return</source>
        <translation>Guardar y volver</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement.cpp" line="189"/>
        <source>Wavelength Scan Control (nm)</source>
        <translation>Control del barrido (nm)</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement.cpp" line="192"/>
        <source>nm  to</source>
        <translation>nm  a</translation>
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
        <translation>Rango de barrido
Mín = 200,  Máx = 800.</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement.cpp" line="199"/>
        <source>Scan Speed</source>
        <translation>Velocidad de barrido</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement.cpp" line="202"/>
        <source>Fast</source>
        <translation>Rápida</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement.cpp" line="206"/>
        <source>Medium</source>
        <translation>Media</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement.cpp" line="209"/>
        <source>Slow</source>
        <translation>Lenta</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement.cpp" line="212"/>
        <source>Measurement Mode</source>
        <translation>Modo de medida</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement.cpp" line="215"/>
        <source>Absorbance</source>
        <translation>Absorbancia</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement.cpp" line="219"/>
        <source>Transmittance</source>
        <translation>Transmitancia</translation>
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
        <translation>Barrido desde (nm)</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement.cpp" line="236"/>
        <source>Scan to (nm)</source>
        <translation>Barrido hasta (nm)</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement.cpp" line="240"/>
        <source>Cursor down 0.5 nm</source>
        <translation>Bajar cursor 0,5 nm</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement.cpp" line="241"/>
        <source>Cursor up 0.5 nm</source>
        <translation>Subir cursor 0,5 nm</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement.cpp" line="242"/>
        <source>Spectrum plot</source>
        <translation>Gráfico del espectro</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement_panels.cpp" line="25"/>
        <source>AMMP</source>
        <translation>AMMP</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement_panels.cpp" line="27"/>
        <source>Acenaphthene</source>
        <translation>Acenafteno</translation>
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
        <translation>Referencia no medida.<byte value="xd"/>
¿Seguro que desea continuar?</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement_panels.cpp" line="218"/>
        <source>Reference / Toluene</source>
        <translation>Referencia / Tolueno</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement_panels.cpp" line="224"/>
        <source>One or more lamps is off.<byte value="xd"/>
Are you sure you want to continue?</source>
        <translation>Una o más lámparas están apagadas.<byte value="xd"/>
¿Seguro que desea continuar?</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement_panels.cpp" line="268"/>
        <location filename="../screens/f07_measurement_panels.cpp" line="282"/>
        <location filename="../screens/f07_measurement_scan.cpp" line="44"/>
        <location filename="../screens/f07_measurement_scan.cpp" line="140"/>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement_panels.cpp" line="273"/>
        <source>Can&apos;t measure lower than wavelength range of reference.</source>
        <translation>No se puede medir por debajo del rango de la referencia.</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement_panels.cpp" line="287"/>
        <source>Can&apos;t measure higher than wavelength range of reference.</source>
        <translation>No se puede medir por encima del rango de la referencia.</translation>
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
        <translation>Cursor en %1 nm, %2, %3</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement_scan.cpp" line="30"/>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement_scan.cpp" line="33"/>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement_scan.cpp" line="46"/>
        <source>Error in wavelength values.</source>
        <translation>Error en las longitudes de onda.</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement_scan.cpp" line="65"/>
        <source>Scan of %1 started, %2 to %3 nm</source>
        <translation>Barrido de %1 iniciado, de %2 a %3 nm</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement_scan.cpp" line="72"/>
        <source>Scan of %1 stopped at %2 nm</source>
        <translation>Barrido de %1 detenido en %2 nm</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement_scan.cpp" line="106"/>
        <source>Scan of %1 finished, %2 to %3 nm</source>
        <translation>Barrido de %1 terminado, de %2 a %3 nm</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement_scan.cpp" line="131"/>
        <source>DegC: </source>
        <translation>°C: </translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement_scan.cpp" line="134"/>
        <source>Target temperature reached, %1</source>
        <translation>Temperatura objetivo alcanzada, %1</translation>
    </message>
    <message>
        <location filename="../screens/f07_measurement_scan.cpp" line="157"/>
        <source>Not available for this experiment</source>
        <translation>No disponible en este experimento</translation>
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
        <translation>Acenafteno</translation>
    </message>
    <message>
        <location filename="../screens/f06_makesolution.cpp" line="33"/>
        <source>Dilution</source>
        <translation>Dilución</translation>
    </message>
    <message>
        <location filename="../screens/f06_makesolution.cpp" line="36"/>
        <location filename="../screens/f06_makesolution.cpp" line="75"/>
        <source>Fill Flask</source>
        <translation>Enrasar matraz</translation>
    </message>
    <message>
        <location filename="../screens/f06_makesolution.cpp" line="62"/>
        <source>Select Flask Size</source>
        <translation>Elegir tamaño de matraz</translation>
    </message>
    <message>
        <location filename="../screens/f06_makesolution.cpp" line="68"/>
        <source>Pipette Stock Solution</source>
        <translation>Pipetear disolución madre</translation>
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
        <translation>El nivel está fuera del rango del 20% al 80%.<byte value="xd"/>
¿Está seguro?</translation>
    </message>
    <message>
        <location filename="../screens/f08_makesolution_2.cpp" line="50"/>
        <source>The delay time is less than 40 hours.<byte value="xd"/>
Are you sure?</source>
        <translation>El tiempo de espera es inferior a 40 horas.<byte value="xd"/>
¿Está seguro?</translation>
    </message>
    <message>
        <location filename="../screens/f08_makesolution_2.cpp" line="56"/>
        <source>Solution</source>
        <translation>Disolución</translation>
    </message>
    <message>
        <location filename="../screens/f08_makesolution_2.cpp" line="59"/>
        <source>Half Fill Flask (approx.)</source>
        <translation>Llenar a la mitad (aprox.)</translation>
    </message>
    <message>
        <location filename="../screens/f08_makesolution_2.cpp" line="68"/>
        <source>Clock</source>
        <translation>Reloj</translation>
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
        <translation>Los polímeros tardan en disolverse.
   (1) Elija el tamaño del matraz.
   (2) Pese el polímero en polvo.
   (3) Llene el matraz hasta la mitad.
   (4) Espere 48 horas.
   (5) Termine de enrasar el matraz.
Más detalles en el guion de prácticas.</translation>
    </message>
    <message>
        <location filename="../screens/f08_makesolution_2.cpp" line="122"/>
        <source>Fill Flask</source>
        <translation>Enrasar matraz</translation>
    </message>
    <message>
        <location filename="../screens/f08_makesolution_2.cpp" line="131"/>
        <source>Wait</source>
        <translation>Esperar</translation>
    </message>
    <message>
        <location filename="../screens/f08_makesolution_2.cpp" line="146"/>
        <source>HH:MM</source>
        <translation>HH:MM</translation>
    </message>
    <message>
        <location filename="../screens/f08_makesolution_2.cpp" line="150"/>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <location filename="../screens/f08_makesolution_2.cpp" line="151"/>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <location filename="../screens/f08_makesolution_2.cpp" line="152"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../screens/f08_makesolution_2.cpp" line="208"/>
        <source> hours and minutes</source>
        <translation> horas y minutos</translation>
    </message>
</context>
<context>
    <name>pelmora::TFRMSC</name>
    <message>
        <location filename="../screens/f03_session.cpp" line="26"/>
        <source>Invalid Student Login.</source>
        <translation>Acceso de estudiante no válido.</translation>
    </message>
    <message numerus="yes">
        <location filename="../screens/f03_session.cpp" line="35"/>
        <source>This session is already open on %1.<byte value="xd"/>
Log Out there first, then log in here.<byte value="xd"/>
If that computer was switched off without logging out, the session opens again after %n minute(s).</source>
        <translation>
            <numerusform>Esta sesión ya está abierta en %1.<byte value="xd"/>
Cierre allí la sesión primero y luego acceda aquí.<byte value="xd"/>
Si ese ordenador se apagó sin cerrar la sesión, esta se abrirá de nuevo pasado %n minuto.</numerusform>
            <numerusform>Esta sesión ya está abierta en %1.<byte value="xd"/>
Cierre allí la sesión primero y luego acceda aquí.<byte value="xd"/>
Si ese ordenador se apagó sin cerrar la sesión, esta se abrirá de nuevo pasados %n minutos.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../screens/f03_session.cpp" line="133"/>
        <source>another computer</source>
        <translation>otro ordenador</translation>
    </message>
    <message>
        <location filename="../screens/f03_session.cpp" line="134"/>
        <source>the computer &quot;%1&quot;</source>
        <translation>el ordenador &quot;%1&quot;</translation>
    </message>
    <message>
        <source>This session is already open on %1.<byte value="xd"/>
Log Out there first, then log in here.<byte value="xd"/>
If that computer was switched off without logging out, the session opens again after %2 %3.</source>
        <translation type="vanished">Esta sesión ya está abierta en %1.<byte value="xd"/>
Cierre allí la sesión primero y luego acceda aquí.<byte value="xd"/>
Si ese ordenador se apagó sin cerrar la sesión, esta se abrirá de nuevo pasados %2 %3.</translation>
    </message>
    <message>
        <source>minute</source>
        <translation type="vanished">minuto</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation type="vanished">minutos</translation>
    </message>
    <message>
        <location filename="../screens/f03_session.cpp" line="44"/>
        <source>Students

Type the session reference and the password your supervisor gave you, then press Student Login.

Work down the steps: choose a material, prepare its stock solution (AMMP and Acenaphthene only), then choose a measurement number, prepare that solution and measure its spectrum. Go starts a step, View shows a finished one, Delete undoes it.

Your work is saved after every step. Export writes your spectra to a file for a spreadsheet.

Supervisors

Supervisor Login leads to the creation of session files, one for each student or group, with its own reference, password and label percentages.</source>
        <translation>Estudiantes

Escriba la referencia de la sesión y la contraseña que le dio su supervisor y pulse Acceso estudiante.

Siga los pasos en orden: elija una sustancia, prepare su disolución madre (solo AMMP y acenafteno), luego elija un número de medida, prepare esa disolución y mida su espectro. Ir inicia un paso, Ver muestra uno terminado, Borrar lo deshace.

Su trabajo se guarda tras cada paso. Exportar escribe sus espectros en un archivo para hoja de cálculo.

Supervisores

Acceso supervisor lleva a la creación de archivos de sesión, uno por estudiante o grupo, cada uno con su referencia, contraseña y porcentajes de marcador.</translation>
    </message>
    <message>
        <location filename="../screens/f03_session.cpp" line="113"/>
        <source>prepare the stock solution</source>
        <translation>preparar la disolución madre</translation>
    </message>
    <message>
        <location filename="../screens/f03_session.cpp" line="114"/>
        <source>view the stock solution</source>
        <translation>ver la disolución madre</translation>
    </message>
    <message>
        <location filename="../screens/f03_session.cpp" line="115"/>
        <source>delete the stock solution</source>
        <translation>borrar la disolución madre</translation>
    </message>
    <message>
        <location filename="../screens/f03_session.cpp" line="116"/>
        <source>prepare the solution</source>
        <translation>preparar la disolución</translation>
    </message>
    <message>
        <location filename="../screens/f03_session.cpp" line="117"/>
        <source>view the solution</source>
        <translation>ver la disolución</translation>
    </message>
    <message>
        <location filename="../screens/f03_session.cpp" line="118"/>
        <source>delete the solution</source>
        <translation>borrar la disolución</translation>
    </message>
    <message>
        <location filename="../screens/f03_session.cpp" line="119"/>
        <source>measure the spectrum</source>
        <translation>medir el espectro</translation>
    </message>
    <message>
        <location filename="../screens/f03_session.cpp" line="120"/>
        <source>view the spectrum</source>
        <translation>ver el espectro</translation>
    </message>
    <message>
        <location filename="../screens/f03_session.cpp" line="121"/>
        <source>delete the spectrum</source>
        <translation>borrar el espectro</translation>
    </message>
    <message>
        <location filename="../screens/f03_session.cpp" line="122"/>
        <source>open the export screen</source>
        <translation>abrir la pantalla de exportación</translation>
    </message>
    <message>
        <location filename="../screens/f03_session.cpp" line="123"/>
        <source>erase all data of the session</source>
        <translation>borrar todos los datos de la sesión</translation>
    </message>
    <message>
        <location filename="../screens/f03_session.cpp" line="124"/>
        <source>end the student&apos;s session</source>
        <translation>terminar la sesión del estudiante</translation>
    </message>
    <message>
        <location filename="../screens/f03_session.cpp" line="125"/>
        <source>end the program</source>
        <translation>cerrar el programa</translation>
    </message>
    <message>
        <location filename="../screens/f03_session.cpp" line="143"/>
        <source>Quarv - Pelmora - Session Control</source>
        <translation>Quarv - Pelmora - Control de sesión</translation>
    </message>
    <message>
        <location filename="../app/login_texts.h" line="12"/>
        <source>Session reference:</source>
        <translation>Referencia de sesión:</translation>
    </message>
    <message>
        <location filename="../app/login_texts.h" line="13"/>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <location filename="../screens/f03_session.cpp" line="161"/>
        <source>Student name:</source>
        <translation>Nombre del estudiante:</translation>
    </message>
    <message>
        <location filename="../screens/f03_session.cpp" line="172"/>
        <source>Supervisor Login</source>
        <translation>Acceso supervisor</translation>
    </message>
    <message>
        <location filename="../app/login_texts.h" line="14"/>
        <source>Student Login</source>
        <translation>Acceso estudiante</translation>
    </message>
    <message>
        <location filename="../screens/f03_session.cpp" line="179"/>
        <source>Step 1 - Select the material</source>
        <translation>Paso 1 - Elija la sustancia</translation>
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
        <translation>Acenafteno</translation>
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
        <translation>Paso 2 - Prepare una disolución madre (solo AMMP / acenafteno)</translation>
    </message>
    <message>
        <location filename="../screens/f03_session.cpp" line="190"/>
        <source>Stock solution prepared</source>
        <translation>Disolución madre lista</translation>
    </message>
    <message>
        <location filename="../screens/f03_session.cpp" line="191"/>
        <location filename="../screens/f03_session.cpp" line="200"/>
        <location filename="../screens/f03_session.cpp" line="204"/>
        <source>Go</source>
        <translation>Ir</translation>
    </message>
    <message>
        <location filename="../screens/f03_session.cpp" line="192"/>
        <location filename="../screens/f03_session.cpp" line="201"/>
        <location filename="../screens/f03_session.cpp" line="205"/>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <location filename="../screens/f03_session.cpp" line="193"/>
        <location filename="../screens/f03_session.cpp" line="202"/>
        <location filename="../screens/f03_session.cpp" line="206"/>
        <source>Delete</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <location filename="../screens/f03_session.cpp" line="196"/>
        <source>Step 3 - Prepare and measure an absorption sample</source>
        <translation>Paso 3 - Prepare y mida una muestra de absorción</translation>
    </message>
    <message>
        <location filename="../screens/f03_session.cpp" line="198"/>
        <source>Measurement number (01 to 10)</source>
        <translation>Número de medida (01 a 10)</translation>
    </message>
    <message>
        <location filename="../screens/f03_session.cpp" line="199"/>
        <source>Solution prepared</source>
        <translation>Disolución preparada</translation>
    </message>
    <message>
        <location filename="../screens/f03_session.cpp" line="203"/>
        <source>Spectrum measured</source>
        <translation>Espectro medido</translation>
    </message>
    <message>
        <location filename="../screens/f03_session.cpp" line="214"/>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <location filename="../screens/f03_session.cpp" line="215"/>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <location filename="../screens/f03_session.cpp" line="216"/>
        <source>Log Out</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <location filename="../screens/f03_session.cpp" line="217"/>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <location filename="../screens/f03_session.cpp" line="364"/>
        <source>Invalid Supervisor Login.</source>
        <translation>Acceso de supervisor no válido.</translation>
    </message>
    <message>
        <location filename="../screens/f03_session.cpp" line="385"/>
        <source>The session files cannot be reached: the sessions folder does not answer, or it is not the network folder it was.<byte value="xd"/>
Nothing was opened. Log in again once the folder is back, or tell your supervisor.</source>
        <translation>No se puede acceder a los archivos de sesión: la carpeta de sesiones no responde o ya no es la carpeta de red que era.<byte value="xd"/>
No se ha abierto nada. Vuelva a iniciar sesión cuando la carpeta esté disponible, o avise a su supervisor.</translation>
    </message>
    <message>
        <location filename="../screens/f03_session.cpp" line="471"/>
        <source>This will reset the stock solution. It will also delete<byte value="xd"/>
all measurements made using the stock solution.<byte value="xd"/>
Are you sure?</source>
        <translation>Esto borrará la disolución madre. También borrará<byte value="xd"/>
todas las medidas hechas con la disolución madre.<byte value="xd"/>
¿Está seguro?</translation>
    </message>
    <message>
        <location filename="../screens/f03_session.cpp" line="480"/>
        <source>This will delete the solution. It will also delete<byte value="xd"/>
any measurement made using the solution.<byte value="xd"/>
Are you sure?</source>
        <translation>Esto borrará la disolución. También borrará<byte value="xd"/>
toda medida hecha con la disolución.<byte value="xd"/>
¿Está seguro?</translation>
    </message>
    <message>
        <location filename="../screens/f03_session.cpp" line="489"/>
        <source>This will delete the measurements<byte value="xd"/>
Are you sure?</source>
        <translation>Esto borrará las medidas.<byte value="xd"/>
¿Está seguro?</translation>
    </message>
    <message>
        <location filename="../screens/f03_session.cpp" line="496"/>
        <source>This will erase all data.<byte value="xd"/>
Are you sure?</source>
        <translation>Esto borrará todos los datos.<byte value="xd"/>
¿Está seguro?</translation>
    </message>
    <message>
        <location filename="../screens/f03_session.cpp" line="504"/>
        <source>This will end your session.<byte value="xd"/>
Are you sure?</source>
        <translation>Esto terminará su sesión.<byte value="xd"/>
¿Está seguro?</translation>
    </message>
    <message>
        <location filename="../screens/f03_session.cpp" line="518"/>
        <source>This will end the program.<byte value="xd"/>
Are you sure?</source>
        <translation>Esto cerrará el programa.<byte value="xd"/>
¿Está seguro?</translation>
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
Versión %1</translation>
    </message>
    <message>
        <location filename="../screens/f01_splash.cpp" line="26"/>
        <source>Loading :</source>
        <translation>Carga:</translation>
    </message>
    <message>
        <location filename="../screens/f01_splash.cpp" line="41"/>
        <source>The Beer-Lambert law and the determination of the
aromatic label loading in a synthetic polymer</source>
        <translation>La ley de Beer-Lambert y la determinación del
contenido de marcador aromático de un polímero</translation>
    </message>
    <message>
        <location filename="../screens/logo.cpp" line="144"/>
        <source>UV-Vis absorption</source>
        <translation>Absorción UV-Vis</translation>
    </message>
</context>
<context>
    <name>pelmora::TFRMSU</name>
    <message>
        <location filename="../screens/f04_supervisor.cpp" line="109"/>
        <source>Quarv - Pelmora - Supervisor Screen</source>
        <translation>Quarv - Pelmora - Pantalla del supervisor</translation>
    </message>
    <message>
        <location filename="../screens/f04_supervisor.cpp" line="113"/>
        <source>Generate session file</source>
        <translation>Generar archivo de sesión</translation>
    </message>
    <message>
        <location filename="../screens/f04_supervisor.cpp" line="114"/>
        <source>Save Text Record</source>
        <translation>Guardar registro</translation>
    </message>
    <message>
        <location filename="../screens/f04_supervisor.cpp" line="118"/>
        <source>Return</source>
        <translation>Volver</translation>
    </message>
    <message>
        <location filename="../screens/f04_supervisor.cpp" line="130"/>
        <source>Supervisor Session Creation Screen</source>
        <translation>Creación de sesiones (supervisor)</translation>
    </message>
    <message>
        <location filename="../screens/f04_supervisor.cpp" line="134"/>
        <source>A different session can be created for each student or group of students running
the experiment. To create a session file, simply fill in the details in the form below
then press the &lt;Generate session file&gt; button.</source>
        <translation>Se puede crear una sesión distinta para cada estudiante o grupo de estudiantes que
realice el experimento. Para crear un archivo de sesión, rellene el formulario inferior
y pulse el botón &lt;Generar archivo de sesión&gt;.</translation>
    </message>
    <message>
        <location filename="../screens/f04_supervisor.cpp" line="144"/>
        <source>Session reference</source>
        <translation>Referencia de sesión</translation>
    </message>
    <message>
        <location filename="../screens/f04_supervisor.cpp" line="147"/>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <location filename="../screens/f04_supervisor.cpp" line="149"/>
        <source>Student name</source>
        <translation>Nombre del estudiante</translation>
    </message>
    <message>
        <location filename="../screens/f04_supervisor.cpp" line="155"/>
        <source>Specify the percentages by weight of the aromatic labels</source>
        <translation>Indique los porcentajes en masa de los marcadores aromáticos</translation>
    </message>
    <message>
        <location filename="../screens/f04_supervisor.cpp" line="159"/>
        <source>Percentage by weight of AMMA in &quot;Copolymer-1&quot;   (0.1 - 3.0)</source>
        <translation>Porcentaje en masa de AMMA en &quot;Copolymer-1&quot;   (0,1 - 3,0)</translation>
    </message>
    <message>
        <location filename="../screens/f04_supervisor.cpp" line="164"/>
        <source>Percentage be weight of  ACE   in &quot;Copolymer-2&quot;   (0.1 - 3.0)</source>
        <translation>Porcentaje en masa de  ACE   en &quot;Copolymer-2&quot;   (0,1 - 3,0)</translation>
    </message>
    <message>
        <location filename="../screens/f04_supervisor.cpp" line="168"/>
        <source>Percentage by weight of AMMA in &quot;Copolymer-3&quot;   (0.1 - 3.0)</source>
        <translation>Porcentaje en masa de AMMA en &quot;Copolymer-3&quot;   (0,1 - 3,0)</translation>
    </message>
    <message>
        <location filename="../screens/f04_supervisor.cpp" line="172"/>
        <source>Percentage be weight of  ACE   in &quot;Copolymer-3&quot;   (0.1 - 3.0)</source>
        <translation>Porcentaje en masa de  ACE   en &quot;Copolymer-3&quot;   (0,1 - 3,0)</translation>
    </message>
    <message>
        <location filename="../screens/f04_supervisor.cpp" line="198"/>
        <source>Each student account of this computer has a sessions folder of its own, and this screen cannot tell which account a session belongs to: no session file was written.<byte value="xd"/>
Create the sessions with &quot;pelmora-admin create-sessions&quot; from a class roster with an account column.</source>
        <translation>Cada cuenta de estudiante de este ordenador tiene su propia carpeta de sesiones, y esta pantalla no puede saber a qué cuenta pertenece una sesión: no se ha escrito ningún archivo de sesión.<byte value="xd"/>
Cree las sesiones con &quot;pelmora-admin create-sessions&quot; a partir de una lista de clase con una columna account.</translation>
    </message>
    <message>
        <location filename="../screens/f04_supervisor.cpp" line="210"/>
        <source>Invalid filename.</source>
        <translation>Nombre de archivo no válido.</translation>
    </message>
    <message>
        <location filename="../screens/f04_supervisor.cpp" line="215"/>
        <source>Invalid value.</source>
        <translation>Valor no válido.</translation>
    </message>
    <message>
        <location filename="../screens/f04_supervisor.cpp" line="265"/>
        <source>The session %1 changed while you were asked.<byte value="xd"/>
Its file was not replaced. Press Generate session file again to see it as it is now.</source>
        <translation>La sesión %1 cambió mientras se le preguntaba.<byte value="xd"/>
Su archivo no se ha sustituido. Pulse de nuevo Generar archivo de sesión para verla tal como está ahora.</translation>
    </message>
    <message>
        <location filename="../screens/f04_supervisor.cpp" line="270"/>
        <source>Session file created.</source>
        <translation>Archivo de sesión creado.</translation>
    </message>
    <message>
        <location filename="../screens/f04_supervisor.cpp" line="271"/>
        <source>File creation failed.</source>
        <translation>Error al crear el archivo.</translation>
    </message>
    <message>
        <location filename="../screens/f04_supervisor.cpp" line="366"/>
        <source>Text record (*.txt)</source>
        <translation>Registro de texto (*.txt)</translation>
    </message>
    <message>
        <location filename="../screens/f04_supervisor.cpp" line="367"/>
        <source>Save the text record where no student can read it: it holds the session&apos;s password and hidden percentages</source>
        <translation>Guarde el registro de texto donde ningún estudiante pueda leerlo: contiene la contraseña y los porcentajes ocultos de la sesión</translation>
    </message>
    <message>
        <location filename="../screens/f04_supervisor.cpp" line="372"/>
        <source>The text record was not saved: %1 is in the sessions folder, which students can read, and the record holds the session&apos;s password and hidden percentages.<byte value="xd"/>
Choose another folder.</source>
        <translation>No se ha guardado el registro de texto: %1 está en la carpeta de sesiones, que los estudiantes pueden leer, y el registro contiene la contraseña y los porcentajes ocultos de la sesión.<byte value="xd"/>
Elija otra carpeta.</translation>
    </message>
    <message>
        <source>another computer</source>
        <translation type="vanished">otro ordenador</translation>
    </message>
    <message>
        <source>the computer &quot;%1&quot;</source>
        <translation type="vanished">el ordenador &quot;%1&quot;</translation>
    </message>
    <message>
        <location filename="../screens/f04_supervisor.cpp" line="277"/>
        <source>The session %1 is open on %2.<byte value="xd"/>
Its file was not replaced.<byte value="xd"/>
Ask the student to Log Out there first.</source>
        <translation>La sesión %1 está abierta en %2.<byte value="xd"/>
Su archivo no se ha sustituido.<byte value="xd"/>
Pida al estudiante que antes cierre allí la sesión.</translation>
    </message>
    <message>
        <location filename="../screens/f04_supervisor.cpp" line="292"/>
        <source>A file of the session %1 exists but cannot be read as a session.</source>
        <translation>Existe un archivo de la sesión %1, pero no se puede leer como sesión.</translation>
    </message>
    <message>
        <location filename="../screens/f04_supervisor.cpp" line="301"/>
        <source>The session %1 already exists, and its student has done work in it.<byte value="xd"/>
Replacing it erases that work.</source>
        <translation>La sesión %1 ya existe y su estudiante ha trabajado en ella.<byte value="xd"/>
Si se sustituye, se borrará ese trabajo.</translation>
    </message>
    <message>
        <location filename="../screens/f04_supervisor.cpp" line="305"/>
        <source>The session %1 already exists; no work has been done in it yet.</source>
        <translation>La sesión %1 ya existe; aún no se ha trabajado en ella.</translation>
    </message>
    <message>
        <location filename="../screens/f04_supervisor.cpp" line="310"/>
        <source><byte value="xd"/>
Replace it?</source>
        <translation><byte value="xd"/>
¿Sustituirla?</translation>
    </message>
    <message>
        <location filename="../screens/f04_supervisor.cpp" line="356"/>
        <location filename="../screens/f04_supervisor.cpp" line="379"/>
        <source>Text record creation failed.</source>
        <translation>Error al crear el registro de texto.</translation>
    </message>
</context>
<context>
    <name>pelmora::admin::Handouts</name>
    <message>
        <location filename="../app/admin/handouts.cpp" line="148"/>
        <source>Start Pelmora, fill in &quot;%1&quot; and &quot;%2&quot;, and click &quot;%3&quot;.</source>
        <translation>Inicie Pelmora, rellene «%1» y «%2» y pulse «%3».</translation>
    </message>
</context>
</TS>
