<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>Commands</name>
    <message>
        <source>Во весь экран</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <source>Выйти из полноэкранного режима</source>
        <translation>Leave full screen</translation>
    </message>
    <message>
        <source>Увеличить</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Уменьшить</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Обычный размер</source>
        <translation>Normal size</translation>
    </message>
    <message>
        <source>Пауза</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Один шаг</source>
        <translation>One step</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Медленнее</source>
        <translation>Slower</translation>
    </message>
    <message>
        <source>Быстрее</source>
        <translation>Faster</translation>
    </message>
    <message>
        <source>Команды</source>
        <translation>Commands</translation>
    </message>
    <message>
        <source>Измерения</source>
        <translation>Measurements</translation>
    </message>
    <message>
        <source>Копировать таблицу измерений</source>
        <translation>Copy the table of measurements</translation>
    </message>
    <message>
        <source>Следить за электроном</source>
        <translation>Follow an electron</translation>
    </message>
    <message>
        <source>Копировать картинку</source>
        <translation>Copy picture</translation>
    </message>
    <message>
        <source>Сохранить картинку…</source>
        <translation>Save picture…</translation>
    </message>
    <message>
        <source>Картинки PNG (*.png)</source>
        <translation>PNG pictures (*.png)</translation>
    </message>
    <message>
        <source>Картинка Umbrett</source>
        <translation>Umbrett picture</translation>
    </message>
    <message>
        <source>Не удалось сохранить картинку в %1.</source>
        <translation>Could not save the picture to %1.</translation>
    </message>
</context>
<context>
    <name>HelpFile</name>
    <message>
        <source>Файл справки «%1» не найден.</source>
        <translation>The help file “%1” was not found.</translation>
    </message>
    <message>
        <source>Вместо файла справки «%1» найдена папка.</source>
        <translation>A folder was found instead of the help file “%1”.</translation>
    </message>
    <message>
        <source>Файл справки «%1» не удаётся прочитать. Проверьте, что это обычный файл и что его разрешено читать.</source>
        <translation>The help file “%1” cannot be read. Check that it is a regular file and that you have permission to read it.</translation>
    </message>
    <message>
        <source>Файл справки «%1» слишком велик: %2 байт, а допускается не больше 1 МиБ (%3 байт).</source>
        <translation>The help file “%1” is too large: %2 bytes; the limit is 1 MiB (%3 bytes).</translation>
    </message>
    <message>
        <source>Файл справки «%1» не является текстом в кодировке UTF-8.</source>
        <translation>The help file “%1” is not text in the UTF-8 encoding.</translation>
    </message>
    <message>
        <source>В файле справки «%1» нет раздела «%2».</source>
        <translation>The help file “%1” has no topic “%2”.</translation>
    </message>
    <message>
        <source>Раздел «%2» файла справки «%1» слишком велик: допускается не больше %3 байт.</source>
        <translation>The topic “%2” of the help file “%1” is too large: the limit is %3 bytes.</translation>
    </message>
    <message>
        <source>В разделе «%2» файла справки «%1» строка %3 длиннее %4 знаков.</source>
        <translation>In the topic “%2” of the help file “%1”, line %3 is longer than %4 characters.</translation>
    </message>
    <message>
        <source>В разделе «%2» файла справки «%1» абзац со строки %3 длиннее %4 знаков.</source>
        <translation>In the topic “%2” of the help file “%1”, the paragraph starting at line %3 is longer than %4 characters.</translation>
    </message>
    <message>
        <source>В разделе «%2» файла справки «%1» строка %3 вложена глубже %4 уровней.</source>
        <translation>In the topic “%2” of the help file “%1”, line %3 is nested deeper than %4 levels.</translation>
    </message>
    <message>
        <source>Раздел «%2» файла справки «%1» не удалось подготовить за 2 секунды.</source>
        <translation>The topic “%2” of the help file “%1” could not be prepared within 2 seconds.</translation>
    </message>
    <message>
        <source>В этом разделе у некоторых букв больше %1 диакритических знаков; показаны первые %1 из них.</source>
        <translation>Some letters in this topic carry more than %1 diacritical marks; only the first %1 of them are shown.</translation>
    </message>
</context>
<context>
    <name>HelpLookup</name>
    <message>
        <source>Файл справки «%1» не найден. Он ищется в папке программы и в папке её данных: %2.</source>
        <translation>The help file “%1” was not found. The program looks for it in its own folder and in its data folder: %2.</translation>
    </message>
</context>
<context>
    <name>HelpPanel</name>
    <message>
        <source>Закрыть справку (Esc)</source>
        <translation>Close help (Esc)</translation>
    </message>
    <message>
        <source>Лицензии библиотек, шрифтов и среды выполнения, которые входят в эту страницу</source>
        <translation>Licenses of the libraries, fonts and runtime that this page contains</translation>
    </message>
    <message>
        <source>Лицензии</source>
        <translation>Licenses</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Загрузка раздела «%1»…</source>
        <translation>Loading the topic “%1”…</translation>
    </message>
    <message>
        <source>Загрузка…</source>
        <translation>Loading…</translation>
    </message>
    <message>
        <source>Ошибка</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>%1 — Справка Umbrett</source>
        <translation>%1 — Umbrett Help</translation>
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
        <translation>Electrons in view: %1 of %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1, в поле %2 из %3</source>
        <translation>%1, %2 of %3 in view</translation>
    </message>
</context>
<context>
    <name>Measurements</name>
    <message>
        <source>Такты</source>
        <translation>Ticks</translation>
    </message>
    <message>
        <source>Пересечения x = 300</source>
        <translation>Crossings of x = 300</translation>
    </message>
    <message>
        <source>Ток, электронов/с</source>
        <translation>Current, electrons/s</translation>
    </message>
    <message>
        <source>Средняя скорость x, пикс./такт</source>
        <translation>Mean velocity x, px/tick</translation>
    </message>
    <message>
        <source>Такт</source>
        <translation>Tick</translation>
    </message>
    <message>
        <source>Время, с</source>
        <translation>Time, s</translation>
    </message>
    <message>
        <source>Электронов в поле</source>
        <translation>Electrons in view</translation>
    </message>
    <message>
        <source>Тактов при этом E</source>
        <translation>Ticks at this E</translation>
    </message>
    <message>
        <source>Пересечений при этом E за %1 с: %2.</source>
        <translation>Crossings at this E in %1 s: %2.</translation>
    </message>
    <message>
        <source>Точек пока нет.</source>
        <translation>No points yet.</translation>
    </message>
    <message>
        <source>Точек: %1, последняя при E = %2: %3 ± %4. Для прямой нужны хотя бы два разных E.</source>
        <translation>Points: %1, the last at E = %2: %3 ± %4. A line needs at least two different values of E.</translation>
    </message>
    <message>
        <source>Точек: %1, последняя при E = %2: %3 ± %4. Прямая: наклон %5, при E = 0 она даёт %6.</source>
        <translation>Points: %1, the last at E = %2: %3 ± %4. Line: slope %5, at E = 0 it gives %6.</translation>
    </message>
    <message>
        <source>Измерения</source>
        <translation>Measurements</translation>
    </message>
    <message>
        <source>Пересечения при этом E</source>
        <translation>Crossings at this E</translation>
    </message>
    <message>
        <source>время, с</source>
        <translation>time, s</translation>
    </message>
    <message>
        <source>пересечения</source>
        <translation>crossings</translation>
    </message>
    <message>
        <source>Ток против E</source>
        <translation>Current against E</translation>
    </message>
    <message>
        <source>ток, электронов/с</source>
        <translation>current, electrons/s</translation>
    </message>
    <message>
        <source>Средняя скорость x против E</source>
        <translation>Mean velocity x against E</translation>
    </message>
    <message>
        <source>скорость, пикс./такт</source>
        <translation>velocity, px/tick</translation>
    </message>
    <message>
        <source>Таблица измерений</source>
        <translation>Table of measurements</translation>
    </message>
    <message>
        <source>Копировать таблицу</source>
        <translation>Copy table</translation>
    </message>
    <message>
        <source>Сохранить как CSV…</source>
        <translation>Save as CSV…</translation>
    </message>
    <message>
        <source>Очистить таблицу</source>
        <translation>Clear table</translation>
    </message>
    <message>
        <source>Сохранить таблицу измерений</source>
        <translation>Save the table of measurements</translation>
    </message>
    <message>
        <source>измерения</source>
        <translation>measurements</translation>
    </message>
    <message>
        <source>Таблицы CSV (*.csv)</source>
        <translation>CSV tables (*.csv)</translation>
    </message>
    <message>
        <source>Не удалось сохранить таблицу в «%1»: %2.</source>
        <translation>The table could not be saved to “%1”: %2.</translation>
    </message>
</context>
<context>
    <name>MeasurementsPanel</name>
    <message>
        <source>Закрыть измерения (Esc)</source>
        <translation>Close measurements (Esc)</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Для работы Umbrett в браузере нужен JavaScript: разрешите его для этой страницы и откройте её снова.</source>
        <translation>Umbrett needs JavaScript to run in a browser: allow it for this page and open the page again.</translation>
    </message>
    <message>
        <source>Этот браузер не умеет выполнять WebAssembly, а без него Umbrett не работает. Откройте страницу в современном браузере: Chromium, Chrome, Firefox, Edge или Safari.</source>
        <translation>This browser cannot run WebAssembly, and Umbrett does not work without it. Open the page in a current browser: Chromium, Chrome, Firefox, Edge or Safari.</translation>
    </message>
    <message>
        <source>Umbrett не удалось запустить в этом браузере: %1</source>
        <translation>Umbrett could not be started in this browser: %1</translation>
    </message>
    <message>
        <source>Анимация остановлена: в настройках системы просят меньше движения на экране. Её можно продолжить этой кнопкой или клавишей Pause.</source>
        <translation>The animation is paused: the system settings ask for less motion on the screen. It goes on with this button or the Pause key.</translation>
    </message>
    <message>
        <source>Продолжить</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Команды окна</source>
        <translation>Window commands</translation>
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
        <translation>Model area: ions and electrons</translation>
    </message>
    <message>
        <source>Запуск</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Перезапускает процесс</source>
        <translation>Restarts the simulation</translation>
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
    <message>
        <source>- Уменьшает напряженность</source>
        <translation>- Decreases the field strength</translation>
    </message>
    <message>
        <source>+ Увеличивает напряженность</source>
        <translation>+ Increases the field strength</translation>
    </message>
    <message>
        <source>0 Обнуляет напряженность</source>
        <translation>0 Sets the field strength to zero</translation>
    </message>
    <message>
        <source>Umbrett1.0 — пауза, скорость 1/2</source>
        <translation>Umbrett1.0 — paused, speed 1/2</translation>
    </message>
    <message>
        <source>Umbrett1.0 — скорость 1/2</source>
        <translation>Umbrett1.0 — speed 1/2</translation>
    </message>
    <message>
        <source>Umbrett1.0 — пауза, скорость 1/4</source>
        <translation>Umbrett1.0 — paused, speed 1/4</translation>
    </message>
    <message>
        <source>Umbrett1.0 — скорость 1/4</source>
        <translation>Umbrett1.0 — speed 1/4</translation>
    </message>
</context>
</TS>
