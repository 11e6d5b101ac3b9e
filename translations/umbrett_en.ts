<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>Instruments</name>
    <message>
        <source>E = %1</source>
        <translation>E = %1</translation>
    </message>
    <message>
        <source>vx = %1; vy = %2</source>
        <translation>vx = %1; vy = %2</translation>
    </message>
    <message>
        <source>Электронов в поле: %1 из %2</source>
        <translation>Electrons in view: %1 of %2</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Неизвестная ошибка</source>
        <translation>Unknown error</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Поле: ионы и электроны</source>
        <translation>Field: ions and electrons</translation>
    </message>
    <message>
        <source>Запуск</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Перезапускает процесс</source>
        <translation>Restarts the process</translation>
    </message>
    <message>
        <source>Уменьшает напряженность</source>
        <translation>Decreases the field strength</translation>
    </message>
    <message>
        <source>Увеличивает напряженность</source>
        <translation>Increases the field strength</translation>
    </message>
    <message>
        <source>Обнуляет напряженность</source>
        <translation>Sets the field strength to zero</translation>
    </message>
    <message>
        <source>E(внеш)</source>
        <translation>E(ext)</translation>
    </message>
    <message>
        <source>Средняя скорость</source>
        <translation>Mean velocity</translation>
    </message>
    <message>
        <source>Дрейфовая скорость</source>
        <translation>Drift velocity</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Umbrett1.0 — пауза</source>
        <translation>Umbrett1.0 — paused</translation>
    </message>
</context>
</TS>
