<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="ru_RU">
<context>
    <name>Commands</name>
    <message>
        <source>Во весь экран</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Выйти из полноэкранного режима</source>
        <translation>Vollbild verlassen</translation>
    </message>
    <message>
        <source>Увеличить</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Уменьшить</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Обычный размер</source>
        <translation>Normale Größe</translation>
    </message>
    <message>
        <source>Пауза</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Один шаг</source>
        <translation>Ein Schritt</translation>
    </message>
    <message>
        <source>Медленнее</source>
        <translation>Langsamer</translation>
    </message>
    <message>
        <source>Быстрее</source>
        <translation>Schneller</translation>
    </message>
    <message>
        <source>Команды</source>
        <translation>Befehle</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Измерения</source>
        <translation>Messungen</translation>
    </message>
    <message>
        <source>Копировать таблицу измерений</source>
        <translation>Messtabelle kopieren</translation>
    </message>
    <message>
        <source>Следить за электроном</source>
        <translation>Einem Elektron folgen</translation>
    </message>
    <message>
        <source>Копировать картинку</source>
        <translation>Bild kopieren</translation>
    </message>
    <message>
        <source>Сохранить картинку…</source>
        <translation>Bild speichern…</translation>
    </message>
    <message>
        <source>Картинки PNG (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
    <message>
        <source>Картинка Umbrett</source>
        <translation>Umbrett-Bild</translation>
    </message>
    <message>
        <source>Не удалось сохранить картинку в %1.</source>
        <translation>Das Bild konnte nicht in %1 gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>HelpFile</name>
    <message>
        <source>Файл справки «%1» не найден.</source>
        <translation>Die Hilfedatei „%1“ wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Вместо файла справки «%1» найдена папка.</source>
        <translation>Statt der Hilfedatei „%1“ wurde ein Ordner gefunden.</translation>
    </message>
    <message>
        <source>Файл справки «%1» не удаётся прочитать. Проверьте, что это обычный файл и что его разрешено читать.</source>
        <translation>Die Hilfedatei „%1“ kann nicht gelesen werden. Prüfen Sie, ob es eine gewöhnliche Datei ist und ob sie gelesen werden darf.</translation>
    </message>
    <message>
        <source>Файл справки «%1» слишком велик: %2 байт, а допускается не больше 1 МиБ (%3 байт).</source>
        <translation>Die Hilfedatei „%1“ ist zu groß: %2 Byte, erlaubt sind höchstens 1 MiB (%3 Byte).</translation>
    </message>
    <message>
        <source>Файл справки «%1» не является текстом в кодировке UTF-8.</source>
        <translation>Die Hilfedatei „%1“ ist kein Text in der Kodierung UTF-8.</translation>
    </message>
    <message>
        <source>В файле справки «%1» нет раздела «%2».</source>
        <translation>Die Hilfedatei „%1“ hat keinen Abschnitt „%2“.</translation>
    </message>
    <message>
        <source>Раздел «%2» файла справки «%1» слишком велик: допускается не больше %3 байт.</source>
        <translation>Der Abschnitt „%2“ der Hilfedatei „%1“ ist zu groß: erlaubt sind höchstens %3 Byte.</translation>
    </message>
    <message>
        <source>В разделе «%2» файла справки «%1» строка %3 длиннее %4 знаков.</source>
        <translation>Im Abschnitt „%2“ der Hilfedatei „%1“ ist Zeile %3 länger als %4 Zeichen.</translation>
    </message>
    <message>
        <source>В разделе «%2» файла справки «%1» абзац со строки %3 длиннее %4 знаков.</source>
        <translation>Im Abschnitt „%2“ der Hilfedatei „%1“ ist der Absatz ab Zeile %3 länger als %4 Zeichen.</translation>
    </message>
    <message>
        <source>В разделе «%2» файла справки «%1» строка %3 вложена глубже %4 уровней.</source>
        <translation>Im Abschnitt „%2“ der Hilfedatei „%1“ ist Zeile %3 tiefer als %4 Ebenen verschachtelt.</translation>
    </message>
    <message>
        <source>Раздел «%2» файла справки «%1» не удалось подготовить за 2 секунды.</source>
        <translation>Der Abschnitt „%2“ der Hilfedatei „%1“ konnte nicht innerhalb von 2 Sekunden vorbereitet werden.</translation>
    </message>
    <message>
        <source>В этом разделе у некоторых букв больше %1 диакритических знаков; показаны первые %1 из них.</source>
        <translation>Einige Buchstaben dieses Themas tragen mehr als %1 diakritische Zeichen; nur die ersten %1 davon werden gezeigt.</translation>
    </message>
</context>
<context>
    <name>HelpLookup</name>
    <message>
        <source>Файл справки «%1» не найден. Он ищется в папке программы и в папке её данных: %2.</source>
        <translation>Die Hilfedatei „%1“ wurde nicht gefunden. Sie wird im Ordner des Programms und in seinem Datenordner gesucht: %2.</translation>
    </message>
</context>
<context>
    <name>HelpPanel</name>
    <message>
        <source>Закрыть справку (Esc)</source>
        <translation>Hilfe schließen (Esc)</translation>
    </message>
    <message>
        <source>Лицензии библиотек, шрифтов и среды выполнения, которые входят в эту страницу</source>
        <translation>Lizenzen der Bibliotheken, Schriften und Laufzeitumgebung, die diese Seite enthält</translation>
    </message>
    <message>
        <source>Лицензии</source>
        <translation>Lizenzen</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Загрузка раздела «%1»…</source>
        <translation>Abschnitt „%1“ wird geladen …</translation>
    </message>
    <message>
        <source>Загрузка…</source>
        <translation>Wird geladen …</translation>
    </message>
    <message>
        <source>Ошибка</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>%1 — Справка Umbrett</source>
        <translation>%1 — Umbrett-Hilfe</translation>
    </message>
</context>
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
        <translation>Elektronen im Feld: %1 von %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1, в поле %2 из %3</source>
        <translation>%1, im Feld %2 von %3</translation>
    </message>
</context>
<context>
    <name>Measurements</name>
    <message>
        <source>Такты</source>
        <translation>Takte</translation>
    </message>
    <message>
        <source>Пересечения x = 300</source>
        <translation>Durchgänge bei x = 300</translation>
    </message>
    <message>
        <source>Ток, электронов/с</source>
        <translation>Strom, Elektronen/s</translation>
    </message>
    <message>
        <source>Средняя скорость x, пикс./такт</source>
        <translation>Mittlere Geschwindigkeit x, px/Takt</translation>
    </message>
    <message>
        <source>Такт</source>
        <translation>Takt</translation>
    </message>
    <message>
        <source>Время, с</source>
        <translation>Zeit, s</translation>
    </message>
    <message>
        <source>Электронов в поле</source>
        <translation>Elektronen im Feld</translation>
    </message>
    <message>
        <source>Тактов при этом E</source>
        <translation>Takte bei diesem E</translation>
    </message>
    <message>
        <source>Пересечений при этом E за %1 с: %2.</source>
        <translation>Durchgänge bei diesem E in %1 s: %2.</translation>
    </message>
    <message>
        <source>Точек пока нет.</source>
        <translation>Noch keine Messpunkte.</translation>
    </message>
    <message>
        <source>Точек: %1, последняя при E = %2: %3 ± %4. Для прямой нужны хотя бы два разных E.</source>
        <translation>Messpunkte: %1, der letzte bei E = %2: %3 ± %4. Für eine Gerade braucht es mindestens zwei verschiedene Werte von E.</translation>
    </message>
    <message>
        <source>Точек: %1, последняя при E = %2: %3 ± %4. Прямая: наклон %5, при E = 0 она даёт %6.</source>
        <translation>Messpunkte: %1, der letzte bei E = %2: %3 ± %4. Gerade: Steigung %5, bei E = 0 ergibt sie %6.</translation>
    </message>
    <message>
        <source>Измерения</source>
        <translation>Messungen</translation>
    </message>
    <message>
        <source>Пересечения при этом E</source>
        <translation>Durchgänge bei diesem E</translation>
    </message>
    <message>
        <source>время, с</source>
        <translation>Zeit, s</translation>
    </message>
    <message>
        <source>пересечения</source>
        <translation>Durchgänge</translation>
    </message>
    <message>
        <source>Ток против E</source>
        <translation>Strom gegen E</translation>
    </message>
    <message>
        <source>ток, электронов/с</source>
        <translation>Strom, Elektronen/s</translation>
    </message>
    <message>
        <source>Средняя скорость x против E</source>
        <translation>Mittlere Geschwindigkeit x gegen E</translation>
    </message>
    <message>
        <source>скорость, пикс./такт</source>
        <translation>Geschwindigkeit, px/Takt</translation>
    </message>
    <message>
        <source>Таблица измерений</source>
        <translation>Messtabelle</translation>
    </message>
    <message>
        <source>Копировать таблицу</source>
        <translation>Tabelle kopieren</translation>
    </message>
    <message>
        <source>Сохранить как CSV…</source>
        <translation>Als CSV speichern …</translation>
    </message>
    <message>
        <source>Очистить таблицу</source>
        <translation>Tabelle leeren</translation>
    </message>
    <message>
        <source>Сохранить таблицу измерений</source>
        <translation>Messtabelle speichern</translation>
    </message>
    <message>
        <source>измерения</source>
        <translation>messungen</translation>
    </message>
    <message>
        <source>Таблицы CSV (*.csv)</source>
        <translation>CSV-Tabellen (*.csv)</translation>
    </message>
    <message>
        <source>Не удалось сохранить таблицу в «%1»: %2.</source>
        <translation>Die Tabelle konnte nicht in „%1“ gespeichert werden: %2.</translation>
    </message>
</context>
<context>
    <name>MeasurementsPanel</name>
    <message>
        <source>Закрыть измерения (Esc)</source>
        <translation>Messungen schließen (Esc)</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Для работы Umbrett в браузере нужен JavaScript: разрешите его для этой страницы и откройте её снова.</source>
        <translation>Umbrett braucht JavaScript, um im Browser zu laufen: Erlauben Sie es für diese Seite und öffnen Sie die Seite erneut.</translation>
    </message>
    <message>
        <source>Этот браузер не умеет выполнять WebAssembly, а без него Umbrett не работает. Откройте страницу в современном браузере: Chromium, Chrome, Firefox, Edge или Safari.</source>
        <translation>Dieser Browser kann kein WebAssembly ausführen, und ohne WebAssembly funktioniert Umbrett nicht. Öffnen Sie die Seite in einem aktuellen Browser: Chromium, Chrome, Firefox, Edge oder Safari.</translation>
    </message>
    <message>
        <source>Umbrett не удалось запустить в этом браузере: %1</source>
        <translation>Umbrett konnte in diesem Browser nicht gestartet werden: %1</translation>
    </message>
    <message>
        <source>Команды окна</source>
        <translation>Befehle des Fensters</translation>
    </message>
    <message>
        <source>Анимация остановлена: в настройках системы просят меньше движения на экране. Её можно продолжить этой кнопкой или клавишей Pause.</source>
        <translation>Die Animation ist angehalten: Die Systemeinstellungen wünschen weniger Bewegung auf dem Bildschirm. Mit dieser Schaltfläche oder der Taste Pause geht sie weiter.</translation>
    </message>
    <message>
        <source>Продолжить</source>
        <translation>Fortsetzen</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Неизвестная ошибка</source>
        <translation>Unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Поле: ионы и электроны</source>
        <translation>Modellfeld: Ionen und Elektronen</translation>
    </message>
    <message>
        <source>Запуск</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Перезапускает процесс</source>
        <translation>Startet die Simulation neu</translation>
    </message>
    <message>
        <source>Уменьшает напряженность</source>
        <translation>Verringert die Feldstärke</translation>
    </message>
    <message>
        <source>Увеличивает напряженность</source>
        <translation>Erhöht die Feldstärke</translation>
    </message>
    <message>
        <source>Обнуляет напряженность</source>
        <translation>Setzt die Feldstärke auf null</translation>
    </message>
    <message>
        <source>E(внеш)</source>
        <translation>E(ext)</translation>
    </message>
    <message>
        <source>Средняя скорость</source>
        <translation>Mittlere Geschw.</translation>
    </message>
    <message>
        <source>Дрейфовая скорость</source>
        <translation>Driftgeschwindigkeit</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>Über das Programm</translation>
    </message>
    <message>
        <source>Umbrett1.0 — пауза</source>
        <translation>Umbrett1.0 — angehalten</translation>
    </message>
    <message>
        <source>Umbrett1.0 — пауза, скорость 1/2</source>
        <translation>Umbrett1.0 — angehalten, Tempo 1/2</translation>
    </message>
    <message>
        <source>Umbrett1.0 — скорость 1/2</source>
        <translation>Umbrett1.0 — Tempo 1/2</translation>
    </message>
    <message>
        <source>Umbrett1.0 — пауза, скорость 1/4</source>
        <translation>Umbrett1.0 — angehalten, Tempo 1/4</translation>
    </message>
    <message>
        <source>Umbrett1.0 — скорость 1/4</source>
        <translation>Umbrett1.0 — Tempo 1/4</translation>
    </message>
    <message>
        <source>- Уменьшает напряженность</source>
        <translation>- Verringert die Feldstärke</translation>
    </message>
    <message>
        <source>+ Увеличивает напряженность</source>
        <translation>+ Erhöht die Feldstärke</translation>
    </message>
    <message>
        <source>0 Обнуляет напряженность</source>
        <translation>0 Setzt die Feldstärke auf null</translation>
    </message>
</context>
</TS>
