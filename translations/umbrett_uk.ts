<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA" sourcelanguage="ru_RU">
<context>
    <name>Commands</name>
    <message>
        <source>Во весь экран</source>
        <translation>На весь екран</translation>
    </message>
    <message>
        <source>Выйти из полноэкранного режима</source>
        <translation>Вийти з повноекранного режиму</translation>
    </message>
    <message>
        <source>Увеличить</source>
        <translation>Збільшити</translation>
    </message>
    <message>
        <source>Уменьшить</source>
        <translation>Зменшити</translation>
    </message>
    <message>
        <source>Обычный размер</source>
        <translation>Звичайний розмір</translation>
    </message>
    <message>
        <source>Пауза</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Один шаг</source>
        <translation>Один крок</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>Медленнее</source>
        <translation>Повільніше</translation>
    </message>
    <message>
        <source>Быстрее</source>
        <translation>Швидше</translation>
    </message>
    <message>
        <source>Команды</source>
        <translation>Команди</translation>
    </message>
    <message>
        <source>Измерения</source>
        <translation>Вимірювання</translation>
    </message>
    <message>
        <source>Копировать таблицу измерений</source>
        <translation>Копіювати таблицю вимірювань</translation>
    </message>
    <message>
        <source>Следить за электроном</source>
        <translation>Стежити за електроном</translation>
    </message>
    <message>
        <source>Копировать картинку</source>
        <translation>Копіювати зображення</translation>
    </message>
    <message>
        <source>Сохранить картинку…</source>
        <translation>Зберегти зображення…</translation>
    </message>
    <message>
        <source>Картинки PNG (*.png)</source>
        <translation>Зображення PNG (*.png)</translation>
    </message>
    <message>
        <source>Картинка Umbrett</source>
        <translation>Зображення Umbrett</translation>
    </message>
    <message>
        <source>Не удалось сохранить картинку в %1.</source>
        <translation>Не вдалося зберегти зображення в %1.</translation>
    </message>
</context>
<context>
    <name>HelpFile</name>
    <message>
        <source>Файл справки «%1» не найден.</source>
        <translation>Файл довідки «%1» не знайдено.</translation>
    </message>
    <message>
        <source>Вместо файла справки «%1» найдена папка.</source>
        <translation>Замість файлу довідки «%1» знайдено теку.</translation>
    </message>
    <message>
        <source>Файл справки «%1» не удаётся прочитать. Проверьте, что это обычный файл и что его разрешено читать.</source>
        <translation>Файл довідки «%1» не вдається прочитати. Перевірте, що це звичайний файл і що його дозволено читати.</translation>
    </message>
    <message>
        <source>Файл справки «%1» слишком велик: %2 байт, а допускается не больше 1 МиБ (%3 байт).</source>
        <translation>Файл довідки «%1» завеликий: %2 байтів, а допускається не більше 1 МіБ (%3 байтів).</translation>
    </message>
    <message>
        <source>Файл справки «%1» не является текстом в кодировке UTF-8.</source>
        <translation>Файл довідки «%1» не є текстом у кодуванні UTF-8.</translation>
    </message>
    <message>
        <source>В файле справки «%1» нет раздела «%2».</source>
        <translation>У файлі довідки «%1» немає розділу «%2».</translation>
    </message>
    <message>
        <source>Раздел «%2» файла справки «%1» слишком велик: допускается не больше %3 байт.</source>
        <translation>Розділ «%2» файлу довідки «%1» завеликий: допускається не більше %3 байтів.</translation>
    </message>
    <message>
        <source>В разделе «%2» файла справки «%1» строка %3 длиннее %4 знаков.</source>
        <translation>У розділі «%2» файлу довідки «%1» рядок %3 довший за %4 знаків.</translation>
    </message>
    <message>
        <source>В разделе «%2» файла справки «%1» абзац со строки %3 длиннее %4 знаков.</source>
        <translation>У розділі «%2» файлу довідки «%1» абзац із рядка %3 довший за %4 знаків.</translation>
    </message>
    <message>
        <source>В разделе «%2» файла справки «%1» строка %3 вложена глубже %4 уровней.</source>
        <translation>У розділі «%2» файлу довідки «%1» рядок %3 вкладено глибше за %4 рівнів.</translation>
    </message>
    <message>
        <source>Раздел «%2» файла справки «%1» не удалось подготовить за 2 секунды.</source>
        <translation>Розділ «%2» файлу довідки «%1» не вдалося підготувати за 2 секунди.</translation>
    </message>
    <message>
        <source>В этом разделе у некоторых букв больше %1 диакритических знаков; показаны первые %1 из них.</source>
        <translation>У цьому розділі деякі літери мають понад %1 діакритичних знаків; показано лише перші %1 з них.</translation>
    </message>
</context>
<context>
    <name>HelpLookup</name>
    <message>
        <source>Файл справки «%1» не найден. Он ищется в папке программы и в папке её данных: %2.</source>
        <translation>Файл довідки «%1» не знайдено. Його шукають у теці програми та в теці її даних: %2.</translation>
    </message>
</context>
<context>
    <name>HelpPanel</name>
    <message>
        <source>Закрыть справку (Esc)</source>
        <translation>Закрити довідку (Esc)</translation>
    </message>
    <message>
        <source>Лицензии библиотек, шрифтов и среды выполнения, которые входят в эту страницу</source>
        <translation>Ліцензії бібліотек, шрифтів і середовища виконання, що входять до цієї сторінки</translation>
    </message>
    <message>
        <source>Лицензии</source>
        <translation>Ліцензії</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Загрузка раздела «%1»…</source>
        <translation>Завантаження розділу «%1»…</translation>
    </message>
    <message>
        <source>Загрузка…</source>
        <translation>Завантаження…</translation>
    </message>
    <message>
        <source>Ошибка</source>
        <translation>Помилка</translation>
    </message>
    <message>
        <source>%1 — Справка Umbrett</source>
        <translation>%1 — Довідка Umbrett</translation>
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
        <translation>Електронів у полі: %1 з %2</translation>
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
        <translation>Такти</translation>
    </message>
    <message>
        <source>Пересечения x = 300</source>
        <translation>Перетини x = 300</translation>
    </message>
    <message>
        <source>Ток, электронов/с</source>
        <translation>Струм, електронів/с</translation>
    </message>
    <message>
        <source>Средняя скорость x, пикс./такт</source>
        <translation>Середня швидкість x, пікс./такт</translation>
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
        <translation>Електронів у полі</translation>
    </message>
    <message>
        <source>Тактов при этом E</source>
        <translation>Тактів при цьому E</translation>
    </message>
    <message>
        <source>Пересечений при этом E за %1 с: %2.</source>
        <translation>Перетинів при цьому E за %1 с: %2.</translation>
    </message>
    <message>
        <source>Точек пока нет.</source>
        <translation>Точок поки немає.</translation>
    </message>
    <message>
        <source>Точек: %1, последняя при E = %2: %3 ± %4. Для прямой нужны хотя бы два разных E.</source>
        <translation>Точок: %1, остання при E = %2: %3 ± %4. Для прямої потрібні щонайменше два різні E.</translation>
    </message>
    <message>
        <source>Точек: %1, последняя при E = %2: %3 ± %4. Прямая: наклон %5, при E = 0 она даёт %6.</source>
        <translation>Точок: %1, остання при E = %2: %3 ± %4. Пряма: нахил %5, при E = 0 вона дає %6.</translation>
    </message>
    <message>
        <source>Измерения</source>
        <translation>Вимірювання</translation>
    </message>
    <message>
        <source>Пересечения при этом E</source>
        <translation>Перетини при цьому E</translation>
    </message>
    <message>
        <source>время, с</source>
        <translation>час, с</translation>
    </message>
    <message>
        <source>пересечения</source>
        <translation>перетини</translation>
    </message>
    <message>
        <source>Ток против E</source>
        <translation>Струм залежно від E</translation>
    </message>
    <message>
        <source>ток, электронов/с</source>
        <translation>струм, електронів/с</translation>
    </message>
    <message>
        <source>Средняя скорость x против E</source>
        <translation>Середня швидкість x залежно від E</translation>
    </message>
    <message>
        <source>скорость, пикс./такт</source>
        <translation>швидкість, пікс./такт</translation>
    </message>
    <message>
        <source>Таблица измерений</source>
        <translation>Таблиця вимірювань</translation>
    </message>
    <message>
        <source>Копировать таблицу</source>
        <translation>Копіювати таблицю</translation>
    </message>
    <message>
        <source>Сохранить как CSV…</source>
        <translation>Зберегти як CSV…</translation>
    </message>
    <message>
        <source>Очистить таблицу</source>
        <translation>Очистити таблицю</translation>
    </message>
    <message>
        <source>Сохранить таблицу измерений</source>
        <translation>Зберегти таблицю вимірювань</translation>
    </message>
    <message>
        <source>измерения</source>
        <translation>вимірювання</translation>
    </message>
    <message>
        <source>Таблицы CSV (*.csv)</source>
        <translation>Таблиці CSV (*.csv)</translation>
    </message>
    <message>
        <source>Не удалось сохранить таблицу в «%1»: %2.</source>
        <translation>Не вдалося зберегти таблицю у «%1»: %2.</translation>
    </message>
</context>
<context>
    <name>MeasurementsPanel</name>
    <message>
        <source>Закрыть измерения (Esc)</source>
        <translation>Закрити вимірювання (Esc)</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Для работы Umbrett в браузере нужен JavaScript: разрешите его для этой страницы и откройте её снова.</source>
        <translation>Щоб Umbrett працював у браузері, потрібен JavaScript: дозвольте його для цієї сторінки й відкрийте її знову.</translation>
    </message>
    <message>
        <source>Этот браузер не умеет выполнять WebAssembly, а без него Umbrett не работает. Откройте страницу в современном браузере: Chromium, Chrome, Firefox, Edge или Safari.</source>
        <translation>Цей браузер не вміє виконувати WebAssembly, а без нього Umbrett не працює. Відкрийте сторінку в сучасному браузері: Chromium, Chrome, Firefox, Edge або Safari.</translation>
    </message>
    <message>
        <source>Umbrett не удалось запустить в этом браузере: %1</source>
        <translation>Не вдалося запустити Umbrett у цьому браузері: %1</translation>
    </message>
    <message>
        <source>Анимация остановлена: в настройках системы просят меньше движения на экране. Её можно продолжить этой кнопкой или клавишей Pause.</source>
        <translation>Анімацію зупинено: у налаштуваннях системи просять менше руху на екрані. Її можна продовжити цією кнопкою або клавішею Pause.</translation>
    </message>
    <message>
        <source>Продолжить</source>
        <translation>Продовжити</translation>
    </message>
    <message>
        <source>Команды окна</source>
        <translation>Команди вікна</translation>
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
        <translation>Перезапускає модель</translation>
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
        <translation>E(зовн.)</translation>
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
    <message>
        <source>- Уменьшает напряженность</source>
        <translation>- Зменшує напруженість</translation>
    </message>
    <message>
        <source>+ Увеличивает напряженность</source>
        <translation>+ Збільшує напруженість</translation>
    </message>
    <message>
        <source>0 Обнуляет напряженность</source>
        <translation>0 Обнуляє напруженість</translation>
    </message>
    <message>
        <source>Umbrett1.0 — пауза, скорость 1/2</source>
        <translation>Umbrett1.0 — пауза, швидкість 1/2</translation>
    </message>
    <message>
        <source>Umbrett1.0 — скорость 1/2</source>
        <translation>Umbrett1.0 — швидкість 1/2</translation>
    </message>
    <message>
        <source>Umbrett1.0 — пауза, скорость 1/4</source>
        <translation>Umbrett1.0 — пауза, швидкість 1/4</translation>
    </message>
    <message>
        <source>Umbrett1.0 — скорость 1/4</source>
        <translation>Umbrett1.0 — швидкість 1/4</translation>
    </message>
</context>
</TS>
