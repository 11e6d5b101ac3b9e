<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA" sourcelanguage="ru_RU">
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
        <translation>Електронів у полі: %1 з %2</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Неизвестная ошибка</source>
        <translation>Невідома помилка</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Поле: ионы и электроны</source>
        <translation>Поле: іони й електрони</translation>
    </message>
    <message>
        <source>Запуск</source>
        <translation>Запуск</translation>
    </message>
    <message>
        <source>Перезапускает процесс</source>
        <translation>Перезапускає процес</translation>
    </message>
    <message>
        <source>Уменьшает напряженность</source>
        <translation>Зменшує напруженість</translation>
    </message>
    <message>
        <source>Увеличивает напряженность</source>
        <translation>Збільшує напруженість</translation>
    </message>
    <message>
        <source>Обнуляет напряженность</source>
        <translation>Обнуляє напруженість</translation>
    </message>
    <message>
        <source>E(внеш)</source>
        <translation>E(зовн)</translation>
    </message>
    <message>
        <source>Средняя скорость</source>
        <translation>Середня швидкість</translation>
    </message>
    <message>
        <source>Дрейфовая скорость</source>
        <translation>Дрейфова швидкість</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>Про програму</translation>
    </message>
    <message>
        <source>Umbrett1.0 — пауза</source>
        <translation>Umbrett1.0 — пауза</translation>
    </message>
</context>
</TS>
