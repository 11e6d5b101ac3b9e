<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="ru_RU">
<context>
    <name>Commands</name>
    <message>
        <source>Во весь экран</source>
        <translation>ملء الشاشة</translation>
    </message>
    <message>
        <source>Выйти из полноэкранного режима</source>
        <translation>الخروج من ملء الشاشة</translation>
    </message>
    <message>
        <source>Увеличить</source>
        <translation>تكبير</translation>
    </message>
    <message>
        <source>Уменьшить</source>
        <translation>تصغير</translation>
    </message>
    <message>
        <source>Обычный размер</source>
        <translation>الحجم العادي</translation>
    </message>
    <message>
        <source>Пауза</source>
        <translation>إيقاف مؤقت</translation>
    </message>
    <message>
        <source>Один шаг</source>
        <translation>خطوة واحدة</translation>
    </message>
    <message>
        <source>Медленнее</source>
        <translation>أبطأ</translation>
    </message>
    <message>
        <source>Быстрее</source>
        <translation>أسرع</translation>
    </message>
    <message>
        <source>Команды</source>
        <translation>الأوامر</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>مساعدة</translation>
    </message>
    <message>
        <source>Измерения</source>
        <translation>القياسات</translation>
    </message>
    <message>
        <source>Копировать таблицу измерений</source>
        <translation>نسخ جدول القياسات</translation>
    </message>
    <message>
        <source>Следить за электроном</source>
        <translation>تتبّع إلكترون</translation>
    </message>
    <message>
        <source>Копировать картинку</source>
        <translation>نسخ الصورة</translation>
    </message>
    <message>
        <source>Сохранить картинку…</source>
        <translation>حفظ الصورة…</translation>
    </message>
    <message>
        <source>Картинки PNG (*.png)</source>
        <translation>صور PNG (*.png)</translation>
    </message>
    <message>
        <source>Картинка Umbrett</source>
        <translation>صورة Umbrett</translation>
    </message>
    <message>
        <source>Не удалось сохранить картинку в %1.</source>
        <translation>تعذّر حفظ الصورة في %1.</translation>
    </message>
</context>
<context>
    <name>HelpFile</name>
    <message>
        <source>Файл справки «%1» не найден.</source>
        <translation>لم يُعثَر على ملف المساعدة «%1».</translation>
    </message>
    <message>
        <source>Вместо файла справки «%1» найдена папка.</source>
        <translation>عُثر على مجلد بدلًا من ملف المساعدة «%1».</translation>
    </message>
    <message>
        <source>Файл справки «%1» не удаётся прочитать. Проверьте, что это обычный файл и что его разрешено читать.</source>
        <translation>تتعذّر قراءة ملف المساعدة «%1». تحقّق من أنه ملف عادي وأن قراءته مسموح بها.</translation>
    </message>
    <message>
        <source>Файл справки «%1» слишком велик: %2 байт, а допускается не больше 1 МиБ (%3 байт).</source>
        <translation>ملف المساعدة «%1» كبير جدًّا: %2 بايت، والحد المسموح به 1 ميبيبايت (%3 بايت).</translation>
    </message>
    <message>
        <source>Файл справки «%1» не является текстом в кодировке UTF-8.</source>
        <translation>ملف المساعدة «%1» ليس نصًّا بترميز UTF-8.</translation>
    </message>
    <message>
        <source>В файле справки «%1» нет раздела «%2».</source>
        <translation>لا يحتوي ملف المساعدة «%1» على القسم «%2».</translation>
    </message>
    <message>
        <source>Раздел «%2» файла справки «%1» слишком велик: допускается не больше %3 байт.</source>
        <translation>القسم «%2» من ملف المساعدة «%1» كبير جدًّا: الحد المسموح به %3 بايت.</translation>
    </message>
    <message>
        <source>В разделе «%2» файла справки «%1» строка %3 длиннее %4 знаков.</source>
        <translation>في القسم «%2» من ملف المساعدة «%1» يزيد طول السطر %3 على %4 حرفًا.</translation>
    </message>
    <message>
        <source>В разделе «%2» файла справки «%1» абзац со строки %3 длиннее %4 знаков.</source>
        <translation>في القسم «%2» من ملف المساعدة «%1» يزيد طول الفقرة التي تبدأ من السطر %3 على %4 حرفًا.</translation>
    </message>
    <message>
        <source>В разделе «%2» файла справки «%1» строка %3 вложена глубже %4 уровней.</source>
        <translation>في القسم «%2» من ملف المساعدة «%1» السطر %3 متداخل بعمق يزيد على %4 مستويات.</translation>
    </message>
    <message>
        <source>Раздел «%2» файла справки «%1» не удалось подготовить за 2 секунды.</source>
        <translation>تعذّر تجهيز القسم «%2» من ملف المساعدة «%1» خلال ثانيتين.</translation>
    </message>
    <message>
        <source>В этом разделе у некоторых букв больше %1 диакритических знаков; показаны первые %1 из них.</source>
        <translation>تحمل بعض الحروف في هذا الموضوع أكثر من %1 علامة تشكيل؛ تُعرض أول %1 منها فقط.</translation>
    </message>
</context>
<context>
    <name>HelpLookup</name>
    <message>
        <source>Файл справки «%1» не найден. Он ищется в папке программы и в папке её данных: %2.</source>
        <translation>لم يُعثَر على ملف المساعدة «%1». يُبحث عنه في مجلد البرنامج وفي مجلد بياناته: %2.</translation>
    </message>
</context>
<context>
    <name>HelpPanel</name>
    <message>
        <source>Закрыть справку (Esc)</source>
        <translation>إغلاق المساعدة (Esc)</translation>
    </message>
    <message>
        <source>Лицензии библиотек, шрифтов и среды выполнения, которые входят в эту страницу</source>
        <translation>تراخيص المكتبات والخطوط وبيئة التشغيل التي تحتويها هذه الصفحة</translation>
    </message>
    <message>
        <source>Лицензии</source>
        <translation>التراخيص</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Загрузка раздела «%1»…</source>
        <translation>جارٍ تحميل القسم «%1»…</translation>
    </message>
    <message>
        <source>Загрузка…</source>
        <translation>جارٍ التحميل…</translation>
    </message>
    <message>
        <source>Ошибка</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>%1 — Справка Umbrett</source>
        <translation>%1 — مساعدة Umbrett</translation>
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
        <translation>الإلكترونات في المجال: %1 من %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1, в поле %2 из %3</source>
        <translation>%1، في المجال %2 من %3</translation>
    </message>
</context>
<context>
    <name>Measurements</name>
    <message>
        <source>Такты</source>
        <translation>الخطوات</translation>
    </message>
    <message>
        <source>Пересечения x = 300</source>
        <translation>العبور عند x = 300</translation>
    </message>
    <message>
        <source>Ток, электронов/с</source>
        <translation>التيار، إلكترون/ث</translation>
    </message>
    <message>
        <source>Средняя скорость x, пикс./такт</source>
        <translation>السرعة المتوسطة x، بكسل/خطوة</translation>
    </message>
    <message>
        <source>Такт</source>
        <translation>الخطوة</translation>
    </message>
    <message>
        <source>Время, с</source>
        <translation>الزمن، ث</translation>
    </message>
    <message>
        <source>Электронов в поле</source>
        <translation>الإلكترونات في المجال</translation>
    </message>
    <message>
        <source>Тактов при этом E</source>
        <translation>الخطوات عند قيمة E هذه</translation>
    </message>
    <message>
        <source>Пересечений при этом E за %1 с: %2.</source>
        <translation>العبور عند قيمة E هذه خلال %1 ث: %2.</translation>
    </message>
    <message>
        <source>Точек пока нет.</source>
        <translation>لا توجد نقاط بعد.</translation>
    </message>
    <message>
        <source>Точек: %1, последняя при E = %2: %3 ± %4. Для прямой нужны хотя бы два разных E.</source>
        <translation>النقاط: %1، آخرها عند E = %2: %3 ± %4. يحتاج الخط المستقيم إلى قيمتين مختلفتين لـ E على الأقل.</translation>
    </message>
    <message>
        <source>Точек: %1, последняя при E = %2: %3 ± %4. Прямая: наклон %5, при E = 0 она даёт %6.</source>
        <translation>النقاط: %1، آخرها عند E = %2: %3 ± %4. الخط المستقيم: ميله %5، ويعطي عند E = 0 القيمة %6.</translation>
    </message>
    <message>
        <source>Измерения</source>
        <translation>القياسات</translation>
    </message>
    <message>
        <source>Пересечения при этом E</source>
        <translation>العبور عند قيمة E هذه</translation>
    </message>
    <message>
        <source>время, с</source>
        <translation>الزمن، ث</translation>
    </message>
    <message>
        <source>пересечения</source>
        <translation>العبور</translation>
    </message>
    <message>
        <source>Ток против E</source>
        <translation>التيار بدلالة E</translation>
    </message>
    <message>
        <source>ток, электронов/с</source>
        <translation>التيار، إلكترون/ث</translation>
    </message>
    <message>
        <source>Средняя скорость x против E</source>
        <translation>السرعة المتوسطة x بدلالة E</translation>
    </message>
    <message>
        <source>скорость, пикс./такт</source>
        <translation>السرعة، بكسل/خطوة</translation>
    </message>
    <message>
        <source>Таблица измерений</source>
        <translation>جدول القياسات</translation>
    </message>
    <message>
        <source>Копировать таблицу</source>
        <translation>نسخ الجدول</translation>
    </message>
    <message>
        <source>Сохранить как CSV…</source>
        <translation>حفظ بصيغة CSV…</translation>
    </message>
    <message>
        <source>Очистить таблицу</source>
        <translation>مسح الجدول</translation>
    </message>
    <message>
        <source>Сохранить таблицу измерений</source>
        <translation>حفظ جدول القياسات</translation>
    </message>
    <message>
        <source>измерения</source>
        <translation>القياسات</translation>
    </message>
    <message>
        <source>Таблицы CSV (*.csv)</source>
        <translation>جداول CSV (*.csv)</translation>
    </message>
    <message>
        <source>Не удалось сохранить таблицу в «%1»: %2.</source>
        <translation>تعذّر حفظ الجدول في «%1»: %2.</translation>
    </message>
</context>
<context>
    <name>MeasurementsPanel</name>
    <message>
        <source>Закрыть измерения (Esc)</source>
        <translation>إغلاق القياسات (Esc)</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Для работы Umbrett в браузере нужен JavaScript: разрешите его для этой страницы и откройте её снова.</source>
        <translation>يحتاج Umbrett إلى JavaScript ليعمل في المتصفح: اسمح به لهذه الصفحة ثم افتحها من جديد.</translation>
    </message>
    <message>
        <source>Этот браузер не умеет выполнять WebAssembly, а без него Umbrett не работает. Откройте страницу в современном браузере: Chromium, Chrome, Firefox, Edge или Safari.</source>
        <translation>لا يستطيع هذا المتصفح تشغيل WebAssembly، ولا يعمل Umbrett من دونه. افتح الصفحة في متصفح حديث: Chromium أو Chrome أو Firefox أو Edge أو Safari.</translation>
    </message>
    <message>
        <source>Umbrett не удалось запустить в этом браузере: %1</source>
        <translation>تعذّر تشغيل Umbrett في هذا المتصفح: %1</translation>
    </message>
    <message>
        <source>Команды окна</source>
        <translation>أوامر النافذة</translation>
    </message>
    <message>
        <source>Анимация остановлена: в настройках системы просят меньше движения на экране. Её можно продолжить этой кнопкой или клавишей Pause.</source>
        <translation>الحركة متوقفة مؤقتًا: تطلب إعدادات النظام حركة أقل على الشاشة. يمكن متابعتها بهذا الزر أو بمفتاح Pause.</translation>
    </message>
    <message>
        <source>Продолжить</source>
        <translation>متابعة</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Неизвестная ошибка</source>
        <translation>خطأ غير معروف</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Поле: ионы и электроны</source>
        <translation>مجال النموذج: الأيونات والإلكترونات</translation>
    </message>
    <message>
        <source>Запуск</source>
        <translation>ابدأ</translation>
    </message>
    <message>
        <source>Перезапускает процесс</source>
        <translation>يعيد تشغيل المحاكاة</translation>
    </message>
    <message>
        <source>Уменьшает напряженность</source>
        <translation>يُنقص شدة المجال</translation>
    </message>
    <message>
        <source>Увеличивает напряженность</source>
        <translation>يزيد شدة المجال</translation>
    </message>
    <message>
        <source>Обнуляет напряженность</source>
        <translation>يجعل شدة المجال صفرًا</translation>
    </message>
    <message>
        <source>E(внеш)</source>
        <translation>‏E(خارجي)</translation>
    </message>
    <message>
        <source>Средняя скорость</source>
        <translation>السرعة المتوسطة</translation>
    </message>
    <message>
        <source>Дрейфовая скорость</source>
        <translation>سرعة الانجراف</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>مساعدة</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>حول البرنامج</translation>
    </message>
    <message>
        <source>Umbrett1.0 — пауза</source>
        <translation>Umbrett1.0 — متوقف مؤقتًا</translation>
    </message>
    <message>
        <source>Umbrett1.0 — пауза, скорость 1/2</source>
        <translation>Umbrett1.0 — متوقف مؤقتًا، السرعة 1/2</translation>
    </message>
    <message>
        <source>Umbrett1.0 — скорость 1/2</source>
        <translation>Umbrett1.0 — السرعة 1/2</translation>
    </message>
    <message>
        <source>Umbrett1.0 — пауза, скорость 1/4</source>
        <translation>Umbrett1.0 — متوقف مؤقتًا، السرعة 1/4</translation>
    </message>
    <message>
        <source>Umbrett1.0 — скорость 1/4</source>
        <translation>Umbrett1.0 — السرعة 1/4</translation>
    </message>
    <message>
        <source>- Уменьшает напряженность</source>
        <translation>- يُنقص شدة المجال</translation>
    </message>
    <message>
        <source>+ Увеличивает напряженность</source>
        <translation>+ يزيد شدة المجال</translation>
    </message>
    <message>
        <source>0 Обнуляет напряженность</source>
        <translation>0 يجعل شدة المجال صفرًا</translation>
    </message>
</context>
</TS>
