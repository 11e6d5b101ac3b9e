<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="ru_RU">
<context>
    <name>Commands</name>
    <message>
        <source>Во весь экран</source>
        <translation>Tam ekran</translation>
    </message>
    <message>
        <source>Выйти из полноэкранного режима</source>
        <translation>Tam ekrandan çık</translation>
    </message>
    <message>
        <source>Увеличить</source>
        <translation>Büyüt</translation>
    </message>
    <message>
        <source>Уменьшить</source>
        <translation>Küçült</translation>
    </message>
    <message>
        <source>Обычный размер</source>
        <translation>Normal boyut</translation>
    </message>
    <message>
        <source>Пауза</source>
        <translation>Duraklat</translation>
    </message>
    <message>
        <source>Один шаг</source>
        <translation>Tek adım</translation>
    </message>
    <message>
        <source>Медленнее</source>
        <translation>Daha yavaş</translation>
    </message>
    <message>
        <source>Быстрее</source>
        <translation>Daha hızlı</translation>
    </message>
    <message>
        <source>Команды</source>
        <translation>Komutlar</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>Измерения</source>
        <translation>Ölçümler</translation>
    </message>
    <message>
        <source>Копировать таблицу измерений</source>
        <translation>Ölçüm tablosunu kopyala</translation>
    </message>
    <message>
        <source>Следить за электроном</source>
        <translation>Bir elektronu izle</translation>
    </message>
    <message>
        <source>Копировать картинку</source>
        <translation>Resmi kopyala</translation>
    </message>
    <message>
        <source>Сохранить картинку…</source>
        <translation>Resmi kaydet…</translation>
    </message>
    <message>
        <source>Картинки PNG (*.png)</source>
        <translation>PNG resimleri (*.png)</translation>
    </message>
    <message>
        <source>Картинка Umbrett</source>
        <translation>Umbrett resmi</translation>
    </message>
    <message>
        <source>Не удалось сохранить картинку в %1.</source>
        <translation>Resim %1 dosyasına kaydedilemedi.</translation>
    </message>
</context>
<context>
    <name>HelpFile</name>
    <message>
        <source>Файл справки «%1» не найден.</source>
        <translation>“%1” yardım dosyası bulunamadı.</translation>
    </message>
    <message>
        <source>Вместо файла справки «%1» найдена папка.</source>
        <translation>“%1” yardım dosyasının yerinde bir klasör bulundu.</translation>
    </message>
    <message>
        <source>Файл справки «%1» не удаётся прочитать. Проверьте, что это обычный файл и что его разрешено читать.</source>
        <translation>“%1” yardım dosyası okunamıyor. Bunun sıradan bir dosya olduğunu ve okunmasına izin verildiğini denetleyin.</translation>
    </message>
    <message>
        <source>Файл справки «%1» слишком велик: %2 байт, а допускается не больше 1 МиБ (%3 байт).</source>
        <translation>“%1” yardım dosyası çok büyük: %2 bayt, oysa en çok 1 MiB (%3 bayt) olabilir.</translation>
    </message>
    <message>
        <source>Файл справки «%1» не является текстом в кодировке UTF-8.</source>
        <translation>“%1” yardım dosyası UTF-8 kodlamasında bir metin değil.</translation>
    </message>
    <message>
        <source>В файле справки «%1» нет раздела «%2».</source>
        <translation>“%1” yardım dosyasında “%2” bölümü yok.</translation>
    </message>
    <message>
        <source>Раздел «%2» файла справки «%1» слишком велик: допускается не больше %3 байт.</source>
        <translation>“%1” yardım dosyasının “%2” bölümü çok büyük: en çok %3 bayt olabilir.</translation>
    </message>
    <message>
        <source>В разделе «%2» файла справки «%1» строка %3 длиннее %4 знаков.</source>
        <translation>“%1” yardım dosyasının “%2” bölümünde %3. satır %4 karakterden uzun.</translation>
    </message>
    <message>
        <source>В разделе «%2» файла справки «%1» абзац со строки %3 длиннее %4 знаков.</source>
        <translation>“%1” yardım dosyasının “%2” bölümünde %3. satırdan başlayan paragraf %4 karakterden uzun.</translation>
    </message>
    <message>
        <source>В разделе «%2» файла справки «%1» строка %3 вложена глубже %4 уровней.</source>
        <translation>“%1” yardım dosyasının “%2” bölümünde %3. satır %4 düzeyden daha derine yerleştirilmiş.</translation>
    </message>
    <message>
        <source>Раздел «%2» файла справки «%1» не удалось подготовить за 2 секунды.</source>
        <translation>“%1” yardım dosyasının “%2” bölümü 2 saniye içinde hazırlanamadı.</translation>
    </message>
    <message>
        <source>В этом разделе у некоторых букв больше %1 диакритических знаков; показаны первые %1 из них.</source>
        <translation>Bu konudaki bazı harflerde %1 taneden fazla aksan işareti var; yalnızca ilk %1 tanesi gösteriliyor.</translation>
    </message>
</context>
<context>
    <name>HelpLookup</name>
    <message>
        <source>Файл справки «%1» не найден. Он ищется в папке программы и в папке её данных: %2.</source>
        <translation>“%1” yardım dosyası bulunamadı. Dosya, programın klasöründe ve veri klasöründe aranır: %2.</translation>
    </message>
</context>
<context>
    <name>HelpPanel</name>
    <message>
        <source>Закрыть справку (Esc)</source>
        <translation>Yardımı kapat (Esc)</translation>
    </message>
    <message>
        <source>Лицензии библиотек, шрифтов и среды выполнения, которые входят в эту страницу</source>
        <translation>Bu sayfanın içerdiği kitaplıkların, yazı tiplerinin ve çalışma ortamının lisansları</translation>
    </message>
    <message>
        <source>Лицензии</source>
        <translation>Lisanslar</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Загрузка раздела «%1»…</source>
        <translation>“%1” bölümü yükleniyor…</translation>
    </message>
    <message>
        <source>Загрузка…</source>
        <translation>Yükleniyor…</translation>
    </message>
    <message>
        <source>Ошибка</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>%1 — Справка Umbrett</source>
        <translation>%1 — Umbrett Yardımı</translation>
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
        <translation>Alandaki elektronlar: %1 / %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1, в поле %2 из %3</source>
        <translation>%1, alanda %2 / %3</translation>
    </message>
</context>
<context>
    <name>Measurements</name>
    <message>
        <source>Такты</source>
        <translation>Adımlar</translation>
    </message>
    <message>
        <source>Пересечения x = 300</source>
        <translation>x = 300 geçişleri</translation>
    </message>
    <message>
        <source>Ток, электронов/с</source>
        <translation>Akım, elektron/s</translation>
    </message>
    <message>
        <source>Средняя скорость x, пикс./такт</source>
        <translation>Ortalama hız x, piksel/adım</translation>
    </message>
    <message>
        <source>Такт</source>
        <translation>Adım</translation>
    </message>
    <message>
        <source>Время, с</source>
        <translation>Zaman, s</translation>
    </message>
    <message>
        <source>Электронов в поле</source>
        <translation>Alandaki elektronlar</translation>
    </message>
    <message>
        <source>Тактов при этом E</source>
        <translation>Bu E’deki adımlar</translation>
    </message>
    <message>
        <source>Пересечений при этом E за %1 с: %2.</source>
        <translation>Bu E’de %1 s içindeki geçişler: %2.</translation>
    </message>
    <message>
        <source>Точек пока нет.</source>
        <translation>Henüz nokta yok.</translation>
    </message>
    <message>
        <source>Точек: %1, последняя при E = %2: %3 ± %4. Для прямой нужны хотя бы два разных E.</source>
        <translation>Nokta sayısı: %1, sonuncusu E = %2 iken: %3 ± %4. Bir doğru için en az iki farklı E değeri gerekir.</translation>
    </message>
    <message>
        <source>Точек: %1, последняя при E = %2: %3 ± %4. Прямая: наклон %5, при E = 0 она даёт %6.</source>
        <translation>Nokta sayısı: %1, sonuncusu E = %2 iken: %3 ± %4. Doğru: eğim %5, E = 0 iken %6 verir.</translation>
    </message>
    <message>
        <source>Измерения</source>
        <translation>Ölçümler</translation>
    </message>
    <message>
        <source>Пересечения при этом E</source>
        <translation>Bu E’deki geçişler</translation>
    </message>
    <message>
        <source>время, с</source>
        <translation>zaman, s</translation>
    </message>
    <message>
        <source>пересечения</source>
        <translation>geçişler</translation>
    </message>
    <message>
        <source>Ток против E</source>
        <translation>E’ye göre akım</translation>
    </message>
    <message>
        <source>ток, электронов/с</source>
        <translation>akım, elektron/s</translation>
    </message>
    <message>
        <source>Средняя скорость x против E</source>
        <translation>E’ye göre ortalama hız x</translation>
    </message>
    <message>
        <source>скорость, пикс./такт</source>
        <translation>hız, piksel/adım</translation>
    </message>
    <message>
        <source>Таблица измерений</source>
        <translation>Ölçüm tablosu</translation>
    </message>
    <message>
        <source>Копировать таблицу</source>
        <translation>Tabloyu kopyala</translation>
    </message>
    <message>
        <source>Сохранить как CSV…</source>
        <translation>CSV olarak kaydet…</translation>
    </message>
    <message>
        <source>Очистить таблицу</source>
        <translation>Tabloyu temizle</translation>
    </message>
    <message>
        <source>Сохранить таблицу измерений</source>
        <translation>Ölçüm tablosunu kaydet</translation>
    </message>
    <message>
        <source>измерения</source>
        <translation>ölçümler</translation>
    </message>
    <message>
        <source>Таблицы CSV (*.csv)</source>
        <translation>CSV tabloları (*.csv)</translation>
    </message>
    <message>
        <source>Не удалось сохранить таблицу в «%1»: %2.</source>
        <translation>Tablo “%1” dosyasına kaydedilemedi: %2.</translation>
    </message>
</context>
<context>
    <name>MeasurementsPanel</name>
    <message>
        <source>Закрыть измерения (Esc)</source>
        <translation>Ölçümleri kapat (Esc)</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Для работы Umbrett в браузере нужен JavaScript: разрешите его для этой страницы и откройте её снова.</source>
        <translation>Umbrett’in tarayıcıda çalışması için JavaScript gerekir: bu sayfa için JavaScript’e izin verin ve sayfayı yeniden açın.</translation>
    </message>
    <message>
        <source>Этот браузер не умеет выполнять WebAssembly, а без него Umbrett не работает. Откройте страницу в современном браузере: Chromium, Chrome, Firefox, Edge или Safari.</source>
        <translation>Bu tarayıcı WebAssembly çalıştıramıyor; WebAssembly olmadan Umbrett çalışmaz. Sayfayı güncel bir tarayıcıda açın: Chromium, Chrome, Firefox, Edge ya da Safari.</translation>
    </message>
    <message>
        <source>Umbrett не удалось запустить в этом браузере: %1</source>
        <translation>Umbrett bu tarayıcıda başlatılamadı: %1</translation>
    </message>
    <message>
        <source>Команды окна</source>
        <translation>Pencere komutları</translation>
    </message>
    <message>
        <source>Анимация остановлена: в настройках системы просят меньше движения на экране. Её можно продолжить этой кнопкой или клавишей Pause.</source>
        <translation>Animasyon duraklatıldı: sistem ayarları ekranda daha az hareket istiyor. Bu düğmeyle ya da Pause tuşuyla devam eder.</translation>
    </message>
    <message>
        <source>Продолжить</source>
        <translation>Devam et</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Неизвестная ошибка</source>
        <translation>Bilinmeyen hata</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Поле: ионы и электроны</source>
        <translation>Model alanı: iyonlar ve elektronlar</translation>
    </message>
    <message>
        <source>Запуск</source>
        <translation>Başlat</translation>
    </message>
    <message>
        <source>Перезапускает процесс</source>
        <translation>Simülasyonu yeniden başlatır</translation>
    </message>
    <message>
        <source>Уменьшает напряженность</source>
        <translation>Alan şiddetini azaltır</translation>
    </message>
    <message>
        <source>Увеличивает напряженность</source>
        <translation>Alan şiddetini artırır</translation>
    </message>
    <message>
        <source>Обнуляет напряженность</source>
        <translation>Alan şiddetini sıfırlar</translation>
    </message>
    <message>
        <source>E(внеш)</source>
        <translation>E(dış)</translation>
    </message>
    <message>
        <source>Средняя скорость</source>
        <translation>Ortalama hız</translation>
    </message>
    <message>
        <source>Дрейфовая скорость</source>
        <translation>Sürüklenme hızı</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>Umbrett1.0 — пауза</source>
        <translation>Umbrett1.0 — duraklatıldı</translation>
    </message>
    <message>
        <source>Umbrett1.0 — пауза, скорость 1/2</source>
        <translation>Umbrett1.0 — duraklatıldı, hız 1/2</translation>
    </message>
    <message>
        <source>Umbrett1.0 — скорость 1/2</source>
        <translation>Umbrett1.0 — hız 1/2</translation>
    </message>
    <message>
        <source>Umbrett1.0 — пауза, скорость 1/4</source>
        <translation>Umbrett1.0 — duraklatıldı, hız 1/4</translation>
    </message>
    <message>
        <source>Umbrett1.0 — скорость 1/4</source>
        <translation>Umbrett1.0 — hız 1/4</translation>
    </message>
    <message>
        <source>- Уменьшает напряженность</source>
        <translation>- Alan şiddetini azaltır</translation>
    </message>
    <message>
        <source>+ Увеличивает напряженность</source>
        <translation>+ Alan şiddetini artırır</translation>
    </message>
    <message>
        <source>0 Обнуляет напряженность</source>
        <translation>0 Alan şiddetini sıfırlar</translation>
    </message>
</context>
</TS>
