<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>AlreadyRunMessage</name>
    <message>
        <location filename="../../app/AlreadyRunMessage.cpp" line="4"/>
        <source>Kelvo Zevuvuz Pro</source>
        <translation>Kelvo Zevuvuz Pro</translation>
    </message>
    <message>
        <location filename="../../app/AlreadyRunMessage.cpp" line="4"/>
        <source>is already running...</source>
        <translation>è già in esecuzione...</translation>
    </message>
    <message>
        <location filename="../../app/AlreadyRunMessage.cpp" line="10"/>
        <source>OK</source>
        <comment>zh_cn_ver</comment>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>PlainMainWindow</name>
    <message>
        <location filename="../../app/gui/PlainMainWindow.cpp" line="25"/>
        <source>Kelvo Zevuvuz Pro</source>
        <translation>Kelvo Zevuvuz Pro</translation>
    </message>
    <message>
        <location filename="../../app/gui/PlainMainWindow.cpp" line="31"/>
        <source>Data directory: %1</source>
        <translation>Cartella dei dati: %1</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../../app/main.cpp" line="55"/>
        <source>Permission denied</source>
        <translation>Permesso negato</translation>
    </message>
    <message>
        <location filename="../../app/main.cpp" line="56"/>
        <source>Please relaunch the software with administrator privileges</source>
        <translation>Riavviare il software con privilegi di amministratore</translation>
    </message>
</context>
</TS>
