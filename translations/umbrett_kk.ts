<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="kk_KZ" sourcelanguage="ru_RU">
<context>
    <name>Commands</name>
    <message>
        <source>Во весь экран</source>
        <translation>Толық экран</translation>
    </message>
    <message>
        <source>Выйти из полноэкранного режима</source>
        <translation>Толық экраннан шығу</translation>
    </message>
    <message>
        <source>Увеличить</source>
        <translation>Үлкейту</translation>
    </message>
    <message>
        <source>Уменьшить</source>
        <translation>Кішірейту</translation>
    </message>
    <message>
        <source>Обычный размер</source>
        <translation>Қалыпты өлшем</translation>
    </message>
    <message>
        <source>Пауза</source>
        <translation>Үзіліс</translation>
    </message>
    <message>
        <source>Один шаг</source>
        <translation>Бір қадам</translation>
    </message>
    <message>
        <source>Медленнее</source>
        <translation>Баяуырақ</translation>
    </message>
    <message>
        <source>Быстрее</source>
        <translation>Жылдамырақ</translation>
    </message>
    <message>
        <source>Команды</source>
        <translation>Пәрмендер</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Анықтама</translation>
    </message>
    <message>
        <source>Измерения</source>
        <translation>Өлшеулер</translation>
    </message>
    <message>
        <source>Копировать таблицу измерений</source>
        <translation>Өлшеулер кестесін көшіру</translation>
    </message>
    <message>
        <source>Следить за электроном</source>
        <translation>Электронды бақылау</translation>
    </message>
    <message>
        <source>Копировать картинку</source>
        <translation>Суретті көшіру</translation>
    </message>
    <message>
        <source>Сохранить картинку…</source>
        <translation>Суретті сақтау…</translation>
    </message>
    <message>
        <source>Картинки PNG (*.png)</source>
        <translation>PNG суреттері (*.png)</translation>
    </message>
    <message>
        <source>Картинка Umbrett</source>
        <translation>Umbrett суреті</translation>
    </message>
    <message>
        <source>Не удалось сохранить картинку в %1.</source>
        <translation>Суретті %1 ішіне сақтау мүмкін болмады.</translation>
    </message>
</context>
<context>
    <name>HelpFile</name>
    <message>
        <source>Файл справки «%1» не найден.</source>
        <translation>«%1» анықтама файлы табылмады.</translation>
    </message>
    <message>
        <source>Вместо файла справки «%1» найдена папка.</source>
        <translation>«%1» анықтама файлының орнында қалта табылды.</translation>
    </message>
    <message>
        <source>Файл справки «%1» не удаётся прочитать. Проверьте, что это обычный файл и что его разрешено читать.</source>
        <translation>«%1» анықтама файлын оқу мүмкін емес. Оның кәдімгі файл екенін және оны оқуға рұқсат барын тексеріңіз.</translation>
    </message>
    <message>
        <source>Файл справки «%1» слишком велик: %2 байт, а допускается не больше 1 МиБ (%3 байт).</source>
        <translation>«%1» анықтама файлы тым үлкен: %2 байт, ал 1 МиБ-тан (%3 байттан) аспауы керек.</translation>
    </message>
    <message>
        <source>Файл справки «%1» не является текстом в кодировке UTF-8.</source>
        <translation>«%1» анықтама файлы UTF-8 кодтауындағы мәтін емес.</translation>
    </message>
    <message>
        <source>В файле справки «%1» нет раздела «%2».</source>
        <translation>«%1» анықтама файлында «%2» бөлімі жоқ.</translation>
    </message>
    <message>
        <source>Раздел «%2» файла справки «%1» слишком велик: допускается не больше %3 байт.</source>
        <translation>«%1» анықтама файлының «%2» бөлімі тым үлкен: %3 байттан аспауы керек.</translation>
    </message>
    <message>
        <source>В разделе «%2» файла справки «%1» строка %3 длиннее %4 знаков.</source>
        <translation>«%1» анықтама файлының «%2» бөлімінде %3-жол %4 таңбадан ұзын.</translation>
    </message>
    <message>
        <source>В разделе «%2» файла справки «%1» абзац со строки %3 длиннее %4 знаков.</source>
        <translation>«%1» анықтама файлының «%2» бөлімінде %3-жолдан басталатын азат жол %4 таңбадан ұзын.</translation>
    </message>
    <message>
        <source>В разделе «%2» файла справки «%1» строка %3 вложена глубже %4 уровней.</source>
        <translation>«%1» анықтама файлының «%2» бөлімінде %3-жол %4 деңгейден тереңірек кірістірілген.</translation>
    </message>
    <message>
        <source>Раздел «%2» файла справки «%1» не удалось подготовить за 2 секунды.</source>
        <translation>«%1» анықтама файлының «%2» бөлімін 2 секунд ішінде дайындау мүмкін болмады.</translation>
    </message>
    <message>
        <source>В этом разделе у некоторых букв больше %1 диакритических знаков; показаны первые %1 из них.</source>
        <translation>Бұл бөлімде кейбір әріптерде %1-дан астам диакритикалық белгі бар; олардың тек алғашқы %1 белгісі көрсетілген.</translation>
    </message>
</context>
<context>
    <name>HelpLookup</name>
    <message>
        <source>Файл справки «%1» не найден. Он ищется в папке программы и в папке её данных: %2.</source>
        <translation>«%1» анықтама файлы табылмады. Ол бағдарлама қалтасынан және оның деректер қалтасынан ізделеді: %2.</translation>
    </message>
</context>
<context>
    <name>HelpPanel</name>
    <message>
        <source>Закрыть справку (Esc)</source>
        <translation>Анықтаманы жабу (Esc)</translation>
    </message>
    <message>
        <source>Лицензии библиотек, шрифтов и среды выполнения, которые входят в эту страницу</source>
        <translation>Осы бетке кіретін кітапханалардың, қаріптердің және орындау ортасының лицензиялары</translation>
    </message>
    <message>
        <source>Лицензии</source>
        <translation>Лицензиялар</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Загрузка раздела «%1»…</source>
        <translation>«%1» бөлімі жүктелуде…</translation>
    </message>
    <message>
        <source>Загрузка…</source>
        <translation>Жүктелуде…</translation>
    </message>
    <message>
        <source>Ошибка</source>
        <translation>Қате</translation>
    </message>
    <message>
        <source>%1 — Справка Umbrett</source>
        <translation>%1 — Umbrett анықтамасы</translation>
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
        <translation>Өрістегі электрондар: %2 ішінен %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1, в поле %2 из %3</source>
        <translation>%1, өрісте %3 ішінен %2</translation>
    </message>
</context>
<context>
    <name>Measurements</name>
    <message>
        <source>Такты</source>
        <translation>Тактілер</translation>
    </message>
    <message>
        <source>Пересечения x = 300</source>
        <translation>x = 300 арқылы өтулер</translation>
    </message>
    <message>
        <source>Ток, электронов/с</source>
        <translation>Ток, электрон/с</translation>
    </message>
    <message>
        <source>Средняя скорость x, пикс./такт</source>
        <translation>Орташа жылдамдық x, пикс./такт</translation>
    </message>
    <message>
        <source>Такт</source>
        <translation>Такт</translation>
    </message>
    <message>
        <source>Время, с</source>
        <translation>Уақыт, с</translation>
    </message>
    <message>
        <source>Электронов в поле</source>
        <translation>Өрістегі электрондар</translation>
    </message>
    <message>
        <source>Тактов при этом E</source>
        <translation>Осы E кезіндегі тактілер</translation>
    </message>
    <message>
        <source>Пересечений при этом E за %1 с: %2.</source>
        <translation>Осы E кезінде %1 с ішіндегі өтулер: %2.</translation>
    </message>
    <message>
        <source>Точек пока нет.</source>
        <translation>Әзірге нүктелер жоқ.</translation>
    </message>
    <message>
        <source>Точек: %1, последняя при E = %2: %3 ± %4. Для прямой нужны хотя бы два разных E.</source>
        <translation>Нүктелер: %1, соңғысы E = %2 кезінде: %3 ± %4. Түзу үшін кемінде екі түрлі E мәні керек.</translation>
    </message>
    <message>
        <source>Точек: %1, последняя при E = %2: %3 ± %4. Прямая: наклон %5, при E = 0 она даёт %6.</source>
        <translation>Нүктелер: %1, соңғысы E = %2 кезінде: %3 ± %4. Түзу: көлбеулігі %5, E = 0 болғанда %6 береді.</translation>
    </message>
    <message>
        <source>Измерения</source>
        <translation>Өлшеулер</translation>
    </message>
    <message>
        <source>Пересечения при этом E</source>
        <translation>Осы E кезіндегі өтулер</translation>
    </message>
    <message>
        <source>время, с</source>
        <translation>уақыт, с</translation>
    </message>
    <message>
        <source>пересечения</source>
        <translation>өтулер</translation>
    </message>
    <message>
        <source>Ток против E</source>
        <translation>Токтың E-ге тәуелділігі</translation>
    </message>
    <message>
        <source>ток, электронов/с</source>
        <translation>ток, электрон/с</translation>
    </message>
    <message>
        <source>Средняя скорость x против E</source>
        <translation>Орташа жылдамдық x-тің E-ге тәуелділігі</translation>
    </message>
    <message>
        <source>скорость, пикс./такт</source>
        <translation>жылдамдық, пикс./такт</translation>
    </message>
    <message>
        <source>Таблица измерений</source>
        <translation>Өлшеулер кестесі</translation>
    </message>
    <message>
        <source>Копировать таблицу</source>
        <translation>Кестені көшіру</translation>
    </message>
    <message>
        <source>Сохранить как CSV…</source>
        <translation>CSV ретінде сақтау…</translation>
    </message>
    <message>
        <source>Очистить таблицу</source>
        <translation>Кестені тазалау</translation>
    </message>
    <message>
        <source>Сохранить таблицу измерений</source>
        <translation>Өлшеулер кестесін сақтау</translation>
    </message>
    <message>
        <source>измерения</source>
        <translation>өлшеулер</translation>
    </message>
    <message>
        <source>Таблицы CSV (*.csv)</source>
        <translation>CSV кестелері (*.csv)</translation>
    </message>
    <message>
        <source>Не удалось сохранить таблицу в «%1»: %2.</source>
        <translation>Кестені «%1» ішіне сақтау мүмкін болмады: %2.</translation>
    </message>
</context>
<context>
    <name>MeasurementsPanel</name>
    <message>
        <source>Закрыть измерения (Esc)</source>
        <translation>Өлшеулерді жабу (Esc)</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Для работы Umbrett в браузере нужен JavaScript: разрешите его для этой страницы и откройте её снова.</source>
        <translation>Umbrett браузерде жұмыс істеуі үшін JavaScript қажет: оны осы бетке рұқсат етіп, бетті қайта ашыңыз.</translation>
    </message>
    <message>
        <source>Этот браузер не умеет выполнять WebAssembly, а без него Umbrett не работает. Откройте страницу в современном браузере: Chromium, Chrome, Firefox, Edge или Safari.</source>
        <translation>Бұл браузер WebAssembly орындай алмайды, ал онсыз Umbrett жұмыс істемейді. Бетті заманауи браузерде ашыңыз: Chromium, Chrome, Firefox, Edge немесе Safari.</translation>
    </message>
    <message>
        <source>Umbrett не удалось запустить в этом браузере: %1</source>
        <translation>Umbrett бағдарламасын бұл браузерде іске қосу мүмкін болмады: %1</translation>
    </message>
    <message>
        <source>Команды окна</source>
        <translation>Терезе пәрмендері</translation>
    </message>
    <message>
        <source>Анимация остановлена: в настройках системы просят меньше движения на экране. Её можно продолжить этой кнопкой или клавишей Pause.</source>
        <translation>Анимация тоқтатылды: жүйе баптауларында экранда қозғалыс аз болсын деп сұралған. Оны осы түймемен немесе Pause пернесімен жалғастыруға болады.</translation>
    </message>
    <message>
        <source>Продолжить</source>
        <translation>Жалғастыру</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Неизвестная ошибка</source>
        <translation>Белгісіз қате</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Поле: ионы и электроны</source>
        <translation>Модель өрісі: иондар мен электрондар</translation>
    </message>
    <message>
        <source>Запуск</source>
        <translation>Бастау</translation>
    </message>
    <message>
        <source>Перезапускает процесс</source>
        <translation>Модельді қайта бастайды</translation>
    </message>
    <message>
        <source>Уменьшает напряженность</source>
        <translation>Өріс кернеулігін азайтады</translation>
    </message>
    <message>
        <source>Увеличивает напряженность</source>
        <translation>Өріс кернеулігін арттырады</translation>
    </message>
    <message>
        <source>Обнуляет напряженность</source>
        <translation>Өріс кернеулігін нөлге теңейді</translation>
    </message>
    <message>
        <source>E(внеш)</source>
        <translation>E(сырт)</translation>
    </message>
    <message>
        <source>Средняя скорость</source>
        <translation>Орт. жылдамдық</translation>
    </message>
    <message>
        <source>Дрейфовая скорость</source>
        <translation>Дрейф жылдамдығы</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Анықтама</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>Бағдарлама туралы</translation>
    </message>
    <message>
        <source>Umbrett1.0 — пауза</source>
        <translation>Umbrett1.0 — үзіліс</translation>
    </message>
    <message>
        <source>Umbrett1.0 — пауза, скорость 1/2</source>
        <translation>Umbrett1.0 — үзіліс, жылдамдық 1/2</translation>
    </message>
    <message>
        <source>Umbrett1.0 — скорость 1/2</source>
        <translation>Umbrett1.0 — жылдамдық 1/2</translation>
    </message>
    <message>
        <source>Umbrett1.0 — пауза, скорость 1/4</source>
        <translation>Umbrett1.0 — үзіліс, жылдамдық 1/4</translation>
    </message>
    <message>
        <source>Umbrett1.0 — скорость 1/4</source>
        <translation>Umbrett1.0 — жылдамдық 1/4</translation>
    </message>
    <message>
        <source>- Уменьшает напряженность</source>
        <translation>- Өріс кернеулігін азайтады</translation>
    </message>
    <message>
        <source>+ Увеличивает напряженность</source>
        <translation>+ Өріс кернеулігін арттырады</translation>
    </message>
    <message>
        <source>0 Обнуляет напряженность</source>
        <translation>0 Өріс кернеулігін нөлге теңейді</translation>
    </message>
</context>
</TS>
