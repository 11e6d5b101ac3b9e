<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="be_BY" sourcelanguage="ru_RU">
<context>
    <name>Commands</name>
    <message>
        <source>Во весь экран</source>
        <translation>На ўвесь экран</translation>
    </message>
    <message>
        <source>Выйти из полноэкранного режима</source>
        <translation>Выйсці з поўнаэкраннага рэжыму</translation>
    </message>
    <message>
        <source>Увеличить</source>
        <translation>Павялічыць</translation>
    </message>
    <message>
        <source>Уменьшить</source>
        <translation>Паменшыць</translation>
    </message>
    <message>
        <source>Обычный размер</source>
        <translation>Звычайны памер</translation>
    </message>
    <message>
        <source>Пауза</source>
        <translation>Паўза</translation>
    </message>
    <message>
        <source>Один шаг</source>
        <translation>Адзін крок</translation>
    </message>
    <message>
        <source>Медленнее</source>
        <translation>Павольней</translation>
    </message>
    <message>
        <source>Быстрее</source>
        <translation>Хутчэй</translation>
    </message>
    <message>
        <source>Команды</source>
        <translation>Каманды</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Даведка</translation>
    </message>
    <message>
        <source>Измерения</source>
        <translation>Вымярэнні</translation>
    </message>
    <message>
        <source>Копировать таблицу измерений</source>
        <translation>Капіраваць табліцу вымярэнняў</translation>
    </message>
    <message>
        <source>Следить за электроном</source>
        <translation>Сачыць за электронам</translation>
    </message>
    <message>
        <source>Копировать картинку</source>
        <translation>Капіяваць выяву</translation>
    </message>
    <message>
        <source>Сохранить картинку…</source>
        <translation>Захаваць выяву…</translation>
    </message>
    <message>
        <source>Картинки PNG (*.png)</source>
        <translation>Выявы PNG (*.png)</translation>
    </message>
    <message>
        <source>Картинка Umbrett</source>
        <translation>Выява Umbrett</translation>
    </message>
    <message>
        <source>Не удалось сохранить картинку в %1.</source>
        <translation>Не ўдалося захаваць выяву ў %1.</translation>
    </message>
</context>
<context>
    <name>HelpFile</name>
    <message>
        <source>Файл справки «%1» не найден.</source>
        <translation>Файл даведкі «%1» не знойдзены.</translation>
    </message>
    <message>
        <source>Вместо файла справки «%1» найдена папка.</source>
        <translation>Замест файла даведкі «%1» знойдзена папка.</translation>
    </message>
    <message>
        <source>Файл справки «%1» не удаётся прочитать. Проверьте, что это обычный файл и что его разрешено читать.</source>
        <translation>Файл даведкі «%1» не ўдаецца прачытаць. Праверце, што гэта звычайны файл і што яго дазволена чытаць.</translation>
    </message>
    <message>
        <source>Файл справки «%1» слишком велик: %2 байт, а допускается не больше 1 МиБ (%3 байт).</source>
        <translation>Файл даведкі «%1» завялікі: %2 байтаў, а дапускаецца не больш за 1 МіБ (%3 байтаў).</translation>
    </message>
    <message>
        <source>Файл справки «%1» не является текстом в кодировке UTF-8.</source>
        <translation>Файл даведкі «%1» не з’яўляецца тэкстам у кадоўцы UTF-8.</translation>
    </message>
    <message>
        <source>В файле справки «%1» нет раздела «%2».</source>
        <translation>У файле даведкі «%1» няма раздзела «%2».</translation>
    </message>
    <message>
        <source>Раздел «%2» файла справки «%1» слишком велик: допускается не больше %3 байт.</source>
        <translation>Раздзел «%2» файла даведкі «%1» завялікі: дапускаецца не больш за %3 байтаў.</translation>
    </message>
    <message>
        <source>В разделе «%2» файла справки «%1» строка %3 длиннее %4 знаков.</source>
        <translation>У раздзеле «%2» файла даведкі «%1» радок %3 даўжэйшы за %4 знакаў.</translation>
    </message>
    <message>
        <source>В разделе «%2» файла справки «%1» абзац со строки %3 длиннее %4 знаков.</source>
        <translation>У раздзеле «%2» файла даведкі «%1» абзац з радка %3 даўжэйшы за %4 знакаў.</translation>
    </message>
    <message>
        <source>В разделе «%2» файла справки «%1» строка %3 вложена глубже %4 уровней.</source>
        <translation>У раздзеле «%2» файла даведкі «%1» радок %3 укладзены глыбей за %4 узроўняў.</translation>
    </message>
    <message>
        <source>Раздел «%2» файла справки «%1» не удалось подготовить за 2 секунды.</source>
        <translation>Раздзел «%2» файла даведкі «%1» не ўдалося падрыхтаваць за 2 секунды.</translation>
    </message>
    <message>
        <source>В этом разделе у некоторых букв больше %1 диакритических знаков; показаны первые %1 из них.</source>
        <translation>У гэтым раздзеле некаторыя літары маюць больш за %1 дыякрытычных знакаў; паказаны толькі першыя %1 з іх.</translation>
    </message>
</context>
<context>
    <name>HelpLookup</name>
    <message>
        <source>Файл справки «%1» не найден. Он ищется в папке программы и в папке её данных: %2.</source>
        <translation>Файл даведкі «%1» не знойдзены. Ён шукаецца ў папцы праграмы і ў папцы яе даных: %2.</translation>
    </message>
</context>
<context>
    <name>HelpPanel</name>
    <message>
        <source>Закрыть справку (Esc)</source>
        <translation>Закрыць даведку (Esc)</translation>
    </message>
    <message>
        <source>Лицензии библиотек, шрифтов и среды выполнения, которые входят в эту страницу</source>
        <translation>Ліцэнзіі бібліятэк, шрыфтоў і асяроддзя выканання, якія ўваходзяць у гэтую старонку</translation>
    </message>
    <message>
        <source>Лицензии</source>
        <translation>Ліцэнзіі</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Загрузка раздела «%1»…</source>
        <translation>Загрузка раздзела «%1»…</translation>
    </message>
    <message>
        <source>Загрузка…</source>
        <translation>Загрузка…</translation>
    </message>
    <message>
        <source>Ошибка</source>
        <translation>Памылка</translation>
    </message>
    <message>
        <source>%1 — Справка Umbrett</source>
        <translation>%1 — Даведка Umbrett</translation>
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
        <translation>Электронаў у полі: %1 з %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1, в поле %2 из %3</source>
        <translation>%1, у полі %2 з %3</translation>
    </message>
</context>
<context>
    <name>Measurements</name>
    <message>
        <source>Такты</source>
        <translation>Такты</translation>
    </message>
    <message>
        <source>Пересечения x = 300</source>
        <translation>Перасячэнні x = 300</translation>
    </message>
    <message>
        <source>Ток, электронов/с</source>
        <translation>Ток, электронаў/с</translation>
    </message>
    <message>
        <source>Средняя скорость x, пикс./такт</source>
        <translation>Сярэдняя хуткасць x, пікс./такт</translation>
    </message>
    <message>
        <source>Такт</source>
        <translation>Такт</translation>
    </message>
    <message>
        <source>Время, с</source>
        <translation>Час, с</translation>
    </message>
    <message>
        <source>Электронов в поле</source>
        <translation>Электронаў у полі</translation>
    </message>
    <message>
        <source>Тактов при этом E</source>
        <translation>Тактаў пры гэтым E</translation>
    </message>
    <message>
        <source>Пересечений при этом E за %1 с: %2.</source>
        <translation>Перасячэнняў пры гэтым E за %1 с: %2.</translation>
    </message>
    <message>
        <source>Точек пока нет.</source>
        <translation>Пунктаў пакуль няма.</translation>
    </message>
    <message>
        <source>Точек: %1, последняя при E = %2: %3 ± %4. Для прямой нужны хотя бы два разных E.</source>
        <translation>Пунктаў: %1, апошні пры E = %2: %3 ± %4. Для прамой патрэбныя хаця б два розныя E.</translation>
    </message>
    <message>
        <source>Точек: %1, последняя при E = %2: %3 ± %4. Прямая: наклон %5, при E = 0 она даёт %6.</source>
        <translation>Пунктаў: %1, апошні пры E = %2: %3 ± %4. Прамая: нахіл %5, пры E = 0 яна дае %6.</translation>
    </message>
    <message>
        <source>Измерения</source>
        <translation>Вымярэнні</translation>
    </message>
    <message>
        <source>Пересечения при этом E</source>
        <translation>Перасячэнні пры гэтым E</translation>
    </message>
    <message>
        <source>время, с</source>
        <translation>час, с</translation>
    </message>
    <message>
        <source>пересечения</source>
        <translation>перасячэнні</translation>
    </message>
    <message>
        <source>Ток против E</source>
        <translation>Ток у залежнасці ад E</translation>
    </message>
    <message>
        <source>ток, электронов/с</source>
        <translation>ток, электронаў/с</translation>
    </message>
    <message>
        <source>Средняя скорость x против E</source>
        <translation>Сярэдняя хуткасць x у залежнасці ад E</translation>
    </message>
    <message>
        <source>скорость, пикс./такт</source>
        <translation>хуткасць, пікс./такт</translation>
    </message>
    <message>
        <source>Таблица измерений</source>
        <translation>Табліца вымярэнняў</translation>
    </message>
    <message>
        <source>Копировать таблицу</source>
        <translation>Капіраваць табліцу</translation>
    </message>
    <message>
        <source>Сохранить как CSV…</source>
        <translation>Захаваць як CSV…</translation>
    </message>
    <message>
        <source>Очистить таблицу</source>
        <translation>Ачысціць табліцу</translation>
    </message>
    <message>
        <source>Сохранить таблицу измерений</source>
        <translation>Захаваць табліцу вымярэнняў</translation>
    </message>
    <message>
        <source>измерения</source>
        <translation>вымярэнні</translation>
    </message>
    <message>
        <source>Таблицы CSV (*.csv)</source>
        <translation>Табліцы CSV (*.csv)</translation>
    </message>
    <message>
        <source>Не удалось сохранить таблицу в «%1»: %2.</source>
        <translation>Не ўдалося захаваць табліцу ў «%1»: %2.</translation>
    </message>
</context>
<context>
    <name>MeasurementsPanel</name>
    <message>
        <source>Закрыть измерения (Esc)</source>
        <translation>Закрыць вымярэнні (Esc)</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Для работы Umbrett в браузере нужен JavaScript: разрешите его для этой страницы и откройте её снова.</source>
        <translation>Каб Umbrett працаваў у браўзеры, патрэбен JavaScript: дазвольце яго для гэтай старонкі і адкрыйце яе зноў.</translation>
    </message>
    <message>
        <source>Этот браузер не умеет выполнять WebAssembly, а без него Umbrett не работает. Откройте страницу в современном браузере: Chromium, Chrome, Firefox, Edge или Safari.</source>
        <translation>Гэты браўзер не ўмее выконваць WebAssembly, а без яго Umbrett не працуе. Адкрыйце старонку ў сучасным браўзеры: Chromium, Chrome, Firefox, Edge або Safari.</translation>
    </message>
    <message>
        <source>Umbrett не удалось запустить в этом браузере: %1</source>
        <translation>Не ўдалося запусціць Umbrett у гэтым браўзеры: %1</translation>
    </message>
    <message>
        <source>Команды окна</source>
        <translation>Каманды акна</translation>
    </message>
    <message>
        <source>Анимация остановлена: в настройках системы просят меньше движения на экране. Её можно продолжить этой кнопкой или клавишей Pause.</source>
        <translation>Анімацыя спынена: у наладах сістэмы просяць менш руху на экране. Яе можна працягнуць гэтай кнопкай або клавішай Pause.</translation>
    </message>
    <message>
        <source>Продолжить</source>
        <translation>Працягнуць</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Неизвестная ошибка</source>
        <translation>Невядомая памылка</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Поле: ионы и электроны</source>
        <translation>Поле мадэлі: іоны і электроны</translation>
    </message>
    <message>
        <source>Запуск</source>
        <translation>Пуск</translation>
    </message>
    <message>
        <source>Перезапускает процесс</source>
        <translation>Перазапускае мадэль</translation>
    </message>
    <message>
        <source>Уменьшает напряженность</source>
        <translation>Памяншае напружанасць</translation>
    </message>
    <message>
        <source>Увеличивает напряженность</source>
        <translation>Павялічвае напружанасць</translation>
    </message>
    <message>
        <source>Обнуляет напряженность</source>
        <translation>Абнульвае напружанасць</translation>
    </message>
    <message>
        <source>E(внеш)</source>
        <translation>E(знеш)</translation>
    </message>
    <message>
        <source>Средняя скорость</source>
        <translation>Сяр. хуткасць</translation>
    </message>
    <message>
        <source>Дрейфовая скорость</source>
        <translation>Хуткасць дрэйфу</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Даведка</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>Пра праграму</translation>
    </message>
    <message>
        <source>Umbrett1.0 — пауза</source>
        <translation>Umbrett1.0 — паўза</translation>
    </message>
    <message>
        <source>Umbrett1.0 — пауза, скорость 1/2</source>
        <translation>Umbrett1.0 — паўза, хуткасць 1/2</translation>
    </message>
    <message>
        <source>Umbrett1.0 — скорость 1/2</source>
        <translation>Umbrett1.0 — хуткасць 1/2</translation>
    </message>
    <message>
        <source>Umbrett1.0 — пауза, скорость 1/4</source>
        <translation>Umbrett1.0 — паўза, хуткасць 1/4</translation>
    </message>
    <message>
        <source>Umbrett1.0 — скорость 1/4</source>
        <translation>Umbrett1.0 — хуткасць 1/4</translation>
    </message>
    <message>
        <source>- Уменьшает напряженность</source>
        <translation>- Памяншае напружанасць</translation>
    </message>
    <message>
        <source>+ Увеличивает напряженность</source>
        <translation>+ Павялічвае напружанасць</translation>
    </message>
    <message>
        <source>0 Обнуляет напряженность</source>
        <translation>0 Абнульвае напружанасць</translation>
    </message>
</context>
</TS>
