<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="ru_RU">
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
        <translation>Electrones a la vista: %1 de %2</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Неизвестная ошибка</source>
        <translation>Error desconocido</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Поле: ионы и электроны</source>
        <translation>Campo: iones y electrones</translation>
    </message>
    <message>
        <source>Запуск</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Перезапускает процесс</source>
        <translation>Reinicia el proceso</translation>
    </message>
    <message>
        <source>Уменьшает напряженность</source>
        <translation>Disminuye la intensidad del campo</translation>
    </message>
    <message>
        <source>Увеличивает напряженность</source>
        <translation>Aumenta la intensidad del campo</translation>
    </message>
    <message>
        <source>Обнуляет напряженность</source>
        <translation>Pone a cero la intensidad del campo</translation>
    </message>
    <message>
        <source>E(внеш)</source>
        <translation>E(ext)</translation>
    </message>
    <message>
        <source>Средняя скорость</source>
        <translation>Velocidad media</translation>
    </message>
    <message>
        <source>Дрейфовая скорость</source>
        <translation>Velocidad de deriva</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Umbrett1.0 — пауза</source>
        <translation>Umbrett1.0 — en pausa</translation>
    </message>
</context>
</TS>
