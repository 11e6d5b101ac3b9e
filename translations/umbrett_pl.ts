<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="ru_RU">
<context>
    <name>Commands</name>
    <message>
        <source>Во весь экран</source>
        <translation>Pełny ekran</translation>
    </message>
    <message>
        <source>Выйти из полноэкранного режима</source>
        <translation>Opuść pełny ekran</translation>
    </message>
    <message>
        <source>Увеличить</source>
        <translation>Powiększ</translation>
    </message>
    <message>
        <source>Уменьшить</source>
        <translation>Pomniejsz</translation>
    </message>
    <message>
        <source>Обычный размер</source>
        <translation>Zwykły rozmiar</translation>
    </message>
    <message>
        <source>Пауза</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>Один шаг</source>
        <translation>Jeden krok</translation>
    </message>
    <message>
        <source>Медленнее</source>
        <translation>Wolniej</translation>
    </message>
    <message>
        <source>Быстрее</source>
        <translation>Szybciej</translation>
    </message>
    <message>
        <source>Команды</source>
        <translation>Polecenia</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Измерения</source>
        <translation>Pomiary</translation>
    </message>
    <message>
        <source>Копировать таблицу измерений</source>
        <translation>Kopiuj tabelę pomiarów</translation>
    </message>
    <message>
        <source>Следить за электроном</source>
        <translation>Śledź elektron</translation>
    </message>
    <message>
        <source>Копировать картинку</source>
        <translation>Kopiuj obraz</translation>
    </message>
    <message>
        <source>Сохранить картинку…</source>
        <translation>Zapisz obraz…</translation>
    </message>
    <message>
        <source>Картинки PNG (*.png)</source>
        <translation>Obrazy PNG (*.png)</translation>
    </message>
    <message>
        <source>Картинка Umbrett</source>
        <translation>Obraz Umbrett</translation>
    </message>
    <message>
        <source>Не удалось сохранить картинку в %1.</source>
        <translation>Nie udało się zapisać obrazu w %1.</translation>
    </message>
</context>
<context>
    <name>HelpFile</name>
    <message>
        <source>Файл справки «%1» не найден.</source>
        <translation>Nie znaleziono pliku pomocy „%1”.</translation>
    </message>
    <message>
        <source>Вместо файла справки «%1» найдена папка.</source>
        <translation>Zamiast pliku pomocy „%1” znaleziono folder.</translation>
    </message>
    <message>
        <source>Файл справки «%1» не удаётся прочитать. Проверьте, что это обычный файл и что его разрешено читать.</source>
        <translation>Nie można odczytać pliku pomocy „%1”. Sprawdź, czy jest to zwykły plik i czy wolno go czytać.</translation>
    </message>
    <message>
        <source>Файл справки «%1» слишком велик: %2 байт, а допускается не больше 1 МиБ (%3 байт).</source>
        <translation>Plik pomocy „%1” jest za duży: ma %2 bajtów, a dozwolony jest najwyżej 1 MiB (%3 bajtów).</translation>
    </message>
    <message>
        <source>Файл справки «%1» не является текстом в кодировке UTF-8.</source>
        <translation>Plik pomocy „%1” nie jest tekstem w kodowaniu UTF-8.</translation>
    </message>
    <message>
        <source>В файле справки «%1» нет раздела «%2».</source>
        <translation>W pliku pomocy „%1” nie ma rozdziału „%2”.</translation>
    </message>
    <message>
        <source>Раздел «%2» файла справки «%1» слишком велик: допускается не больше %3 байт.</source>
        <translation>Rozdział „%2” pliku pomocy „%1” jest za duży: dozwolone jest najwyżej %3 bajtów.</translation>
    </message>
    <message>
        <source>В разделе «%2» файла справки «%1» строка %3 длиннее %4 знаков.</source>
        <translation>W rozdziale „%2” pliku pomocy „%1” wiersz %3 jest dłuższy niż %4 znaków.</translation>
    </message>
    <message>
        <source>В разделе «%2» файла справки «%1» абзац со строки %3 длиннее %4 знаков.</source>
        <translation>W rozdziale „%2” pliku pomocy „%1” akapit od wiersza %3 jest dłuższy niż %4 znaków.</translation>
    </message>
    <message>
        <source>В разделе «%2» файла справки «%1» строка %3 вложена глубже %4 уровней.</source>
        <translation>W rozdziale „%2” pliku pomocy „%1” wiersz %3 jest zagnieżdżony głębiej niż na %4 poziomach.</translation>
    </message>
    <message>
        <source>Раздел «%2» файла справки «%1» не удалось подготовить за 2 секунды.</source>
        <translation>Nie udało się przygotować rozdziału „%2” pliku pomocy „%1” w ciągu 2 sekund.</translation>
    </message>
    <message>
        <source>В этом разделе у некоторых букв больше %1 диакритических знаков; показаны первые %1 из них.</source>
        <translation>Niektóre litery w tym temacie mają ponad %1 znaków diakrytycznych; pokazano tylko pierwsze %1 z nich.</translation>
    </message>
</context>
<context>
    <name>HelpLookup</name>
    <message>
        <source>Файл справки «%1» не найден. Он ищется в папке программы и в папке её данных: %2.</source>
        <translation>Nie znaleziono pliku pomocy „%1”. Jest on szukany w folderze programu i w folderze jego danych: %2.</translation>
    </message>
</context>
<context>
    <name>HelpPanel</name>
    <message>
        <source>Закрыть справку (Esc)</source>
        <translation>Zamknij pomoc (Esc)</translation>
    </message>
    <message>
        <source>Лицензии библиотек, шрифтов и среды выполнения, которые входят в эту страницу</source>
        <translation>Licencje bibliotek, czcionek i środowiska uruchomieniowego zawartych w tej stronie</translation>
    </message>
    <message>
        <source>Лицензии</source>
        <translation>Licencje</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Загрузка раздела «%1»…</source>
        <translation>Wczytywanie rozdziału „%1”…</translation>
    </message>
    <message>
        <source>Загрузка…</source>
        <translation>Wczytywanie…</translation>
    </message>
    <message>
        <source>Ошибка</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>%1 — Справка Umbrett</source>
        <translation>%1 — Pomoc programu Umbrett</translation>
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
        <translation>Elektronów w polu: %1 z %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1, в поле %2 из %3</source>
        <translation>%1, w polu %2 z %3</translation>
    </message>
</context>
<context>
    <name>Measurements</name>
    <message>
        <source>Такты</source>
        <translation>Takty</translation>
    </message>
    <message>
        <source>Пересечения x = 300</source>
        <translation>Przejścia przez x = 300</translation>
    </message>
    <message>
        <source>Ток, электронов/с</source>
        <translation>Prąd, elektrony/s</translation>
    </message>
    <message>
        <source>Средняя скорость x, пикс./такт</source>
        <translation>Prędkość średnia x, piks./takt</translation>
    </message>
    <message>
        <source>Такт</source>
        <translation>Takt</translation>
    </message>
    <message>
        <source>Время, с</source>
        <translation>Czas, s</translation>
    </message>
    <message>
        <source>Электронов в поле</source>
        <translation>Elektronów w polu</translation>
    </message>
    <message>
        <source>Тактов при этом E</source>
        <translation>Taktów przy tym E</translation>
    </message>
    <message>
        <source>Пересечений при этом E за %1 с: %2.</source>
        <translation>Przejść przy tym E w ciągu %1 s: %2.</translation>
    </message>
    <message>
        <source>Точек пока нет.</source>
        <translation>Nie ma jeszcze punktów.</translation>
    </message>
    <message>
        <source>Точек: %1, последняя при E = %2: %3 ± %4. Для прямой нужны хотя бы два разных E.</source>
        <translation>Punktów: %1, ostatni przy E = %2: %3 ± %4. Do prostej potrzeba co najmniej dwóch różnych wartości E.</translation>
    </message>
    <message>
        <source>Точек: %1, последняя при E = %2: %3 ± %4. Прямая: наклон %5, при E = 0 она даёт %6.</source>
        <translation>Punktów: %1, ostatni przy E = %2: %3 ± %4. Prosta: nachylenie %5, przy E = 0 daje %6.</translation>
    </message>
    <message>
        <source>Измерения</source>
        <translation>Pomiary</translation>
    </message>
    <message>
        <source>Пересечения при этом E</source>
        <translation>Przejścia przy tym E</translation>
    </message>
    <message>
        <source>время, с</source>
        <translation>czas, s</translation>
    </message>
    <message>
        <source>пересечения</source>
        <translation>przejścia</translation>
    </message>
    <message>
        <source>Ток против E</source>
        <translation>Prąd w zależności od E</translation>
    </message>
    <message>
        <source>ток, электронов/с</source>
        <translation>prąd, elektrony/s</translation>
    </message>
    <message>
        <source>Средняя скорость x против E</source>
        <translation>Prędkość średnia x w zależności od E</translation>
    </message>
    <message>
        <source>скорость, пикс./такт</source>
        <translation>prędkość, piks./takt</translation>
    </message>
    <message>
        <source>Таблица измерений</source>
        <translation>Tabela pomiarów</translation>
    </message>
    <message>
        <source>Копировать таблицу</source>
        <translation>Kopiuj tabelę</translation>
    </message>
    <message>
        <source>Сохранить как CSV…</source>
        <translation>Zapisz jako CSV…</translation>
    </message>
    <message>
        <source>Очистить таблицу</source>
        <translation>Wyczyść tabelę</translation>
    </message>
    <message>
        <source>Сохранить таблицу измерений</source>
        <translation>Zapisz tabelę pomiarów</translation>
    </message>
    <message>
        <source>измерения</source>
        <translation>pomiary</translation>
    </message>
    <message>
        <source>Таблицы CSV (*.csv)</source>
        <translation>Tabele CSV (*.csv)</translation>
    </message>
    <message>
        <source>Не удалось сохранить таблицу в «%1»: %2.</source>
        <translation>Nie udało się zapisać tabeli w „%1”: %2.</translation>
    </message>
</context>
<context>
    <name>MeasurementsPanel</name>
    <message>
        <source>Закрыть измерения (Esc)</source>
        <translation>Zamknij pomiary (Esc)</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Для работы Umbrett в браузере нужен JavaScript: разрешите его для этой страницы и откройте её снова.</source>
        <translation>Umbrett potrzebuje JavaScriptu, aby działać w przeglądarce: zezwól na niego dla tej strony i otwórz ją ponownie.</translation>
    </message>
    <message>
        <source>Этот браузер не умеет выполнять WebAssembly, а без него Umbrett не работает. Откройте страницу в современном браузере: Chromium, Chrome, Firefox, Edge или Safari.</source>
        <translation>Ta przeglądarka nie potrafi uruchamiać WebAssembly, a bez niego Umbrett nie działa. Otwórz stronę w aktualnej przeglądarce: Chromium, Chrome, Firefox, Edge lub Safari.</translation>
    </message>
    <message>
        <source>Umbrett не удалось запустить в этом браузере: %1</source>
        <translation>Nie udało się uruchomić programu Umbrett w tej przeglądarce: %1</translation>
    </message>
    <message>
        <source>Команды окна</source>
        <translation>Polecenia okna</translation>
    </message>
    <message>
        <source>Анимация остановлена: в настройках системы просят меньше движения на экране. Её можно продолжить этой кнопкой или клавишей Pause.</source>
        <translation>Animacja jest wstrzymana: ustawienia systemu proszą o mniej ruchu na ekranie. Można ją wznowić tym przyciskiem lub klawiszem Pause.</translation>
    </message>
    <message>
        <source>Продолжить</source>
        <translation>Wznów</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Неизвестная ошибка</source>
        <translation>Nieznany błąd</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Поле: ионы и электроны</source>
        <translation>Pole modelu: jony i elektrony</translation>
    </message>
    <message>
        <source>Запуск</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Перезапускает процесс</source>
        <translation>Uruchamia symulację od nowa</translation>
    </message>
    <message>
        <source>Уменьшает напряженность</source>
        <translation>Zmniejsza natężenie pola</translation>
    </message>
    <message>
        <source>Увеличивает напряженность</source>
        <translation>Zwiększa natężenie pola</translation>
    </message>
    <message>
        <source>Обнуляет напряженность</source>
        <translation>Zeruje natężenie pola</translation>
    </message>
    <message>
        <source>E(внеш)</source>
        <translation>E(zewn)</translation>
    </message>
    <message>
        <source>Средняя скорость</source>
        <translation>Prędkość średnia</translation>
    </message>
    <message>
        <source>Дрейфовая скорость</source>
        <translation>Prędkość dryfu</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Umbrett1.0 — пауза</source>
        <translation>Umbrett1.0 — pauza</translation>
    </message>
    <message>
        <source>Umbrett1.0 — пауза, скорость 1/2</source>
        <translation>Umbrett1.0 — pauza, tempo 1/2</translation>
    </message>
    <message>
        <source>Umbrett1.0 — скорость 1/2</source>
        <translation>Umbrett1.0 — tempo 1/2</translation>
    </message>
    <message>
        <source>Umbrett1.0 — пауза, скорость 1/4</source>
        <translation>Umbrett1.0 — pauza, tempo 1/4</translation>
    </message>
    <message>
        <source>Umbrett1.0 — скорость 1/4</source>
        <translation>Umbrett1.0 — tempo 1/4</translation>
    </message>
    <message>
        <source>- Уменьшает напряженность</source>
        <translation>- Zmniejsza natężenie pola</translation>
    </message>
    <message>
        <source>+ Увеличивает напряженность</source>
        <translation>+ Zwiększa natężenie pola</translation>
    </message>
    <message>
        <source>0 Обнуляет напряженность</source>
        <translation>0 Zeruje natężenie pola</translation>
    </message>
</context>
</TS>
