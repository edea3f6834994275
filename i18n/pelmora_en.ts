<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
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
