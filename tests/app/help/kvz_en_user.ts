<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>KVZTipsWidget</name>
    <message>
        <source>Starthilfe</source>
        <translation>Getting started</translation>
    </message>
</context>
</TS>
