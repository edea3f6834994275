<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>pelmora::ClassTableModel</name>
    <message numerus="yes">
        <location filename="../app/class_window/class_table_model.cpp" line="90"/>
        <source>open and unchanged for %n minute(s) or more</source>
        <translation>
            <numerusform>open and unchanged for %n minute or more</numerusform>
            <numerusform>open and unchanged for %n minutes or more</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pelmora::ClassWindow</name>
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
            <numerusform>%n open</numerusform>
            <numerusform>%n open</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../app/class_window/class_window.cpp" line="326"/>
        <source>%n flagged</source>
        <translation>
            <numerusform>%n flagged</numerusform>
            <numerusform>%n flagged</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pelmora::TFRMSC</name>
    <message numerus="yes">
        <location filename="../screens/f03_session.cpp" line="35"/>
        <source>This session is already open on %1.<byte value="xd"/>
Log Out there first, then log in here.<byte value="xd"/>
If that computer was switched off without logging out, the session opens again after %n minute(s).</source>
        <translation>
            <numerusform>This session is already open on %1.<byte value="xd"/>
Log Out there first, then log in here.<byte value="xd"/>
If that computer was switched off without logging out, the session opens again after %n minute.</numerusform>
            <numerusform>This session is already open on %1.<byte value="xd"/>
Log Out there first, then log in here.<byte value="xd"/>
If that computer was switched off without logging out, the session opens again after %n minutes.</numerusform>
        </translation>
    </message>
</context>
</TS>
