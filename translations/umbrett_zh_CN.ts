<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="ru_RU">
<context>
    <name>Commands</name>
    <message>
        <source>Во весь экран</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Выйти из полноэкранного режима</source>
        <translation>退出全屏</translation>
    </message>
    <message>
        <source>Увеличить</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Уменьшить</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Обычный размер</source>
        <translation>正常大小</translation>
    </message>
    <message>
        <source>Пауза</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Один шаг</source>
        <translation>单步</translation>
    </message>
    <message>
        <source>Медленнее</source>
        <translation>减慢</translation>
    </message>
    <message>
        <source>Быстрее</source>
        <translation>加快</translation>
    </message>
    <message>
        <source>Команды</source>
        <translation>命令</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Измерения</source>
        <translation>测量</translation>
    </message>
    <message>
        <source>Копировать таблицу измерений</source>
        <translation>复制测量表</translation>
    </message>
    <message>
        <source>Следить за электроном</source>
        <translation>跟踪一个电子</translation>
    </message>
    <message>
        <source>Копировать картинку</source>
        <translation>复制图片</translation>
    </message>
    <message>
        <source>Сохранить картинку…</source>
        <translation>保存图片…</translation>
    </message>
    <message>
        <source>Картинки PNG (*.png)</source>
        <translation>PNG 图片 (*.png)</translation>
    </message>
    <message>
        <source>Картинка Umbrett</source>
        <translation>Umbrett 图片</translation>
    </message>
    <message>
        <source>Не удалось сохранить картинку в %1.</source>
        <translation>无法将图片保存到 %1。</translation>
    </message>
</context>
<context>
    <name>HelpFile</name>
    <message>
        <source>Файл справки «%1» не найден.</source>
        <translation>找不到帮助文件“%1”。</translation>
    </message>
    <message>
        <source>Вместо файла справки «%1» найдена папка.</source>
        <translation>在帮助文件“%1”的位置上找到的是一个文件夹。</translation>
    </message>
    <message>
        <source>Файл справки «%1» не удаётся прочитать. Проверьте, что это обычный файл и что его разрешено читать.</source>
        <translation>无法读取帮助文件“%1”。请检查它是否为普通文件，以及是否允许读取。</translation>
    </message>
    <message>
        <source>Файл справки «%1» слишком велик: %2 байт, а допускается не больше 1 МиБ (%3 байт).</source>
        <translation>帮助文件“%1”太大：%2 字节，而最多只允许 1 MiB（%3 字节）。</translation>
    </message>
    <message>
        <source>Файл справки «%1» не является текстом в кодировке UTF-8.</source>
        <translation>帮助文件“%1”不是 UTF-8 编码的文本。</translation>
    </message>
    <message>
        <source>В файле справки «%1» нет раздела «%2».</source>
        <translation>帮助文件“%1”中没有“%2”主题。</translation>
    </message>
    <message>
        <source>Раздел «%2» файла справки «%1» слишком велик: допускается не больше %3 байт.</source>
        <translation>帮助文件“%1”的“%2”主题太大：最多只允许 %3 字节。</translation>
    </message>
    <message>
        <source>В разделе «%2» файла справки «%1» строка %3 длиннее %4 знаков.</source>
        <translation>帮助文件“%1”的“%2”主题中，第 %3 行超过了 %4 个字符。</translation>
    </message>
    <message>
        <source>В разделе «%2» файла справки «%1» абзац со строки %3 длиннее %4 знаков.</source>
        <translation>帮助文件“%1”的“%2”主题中，从第 %3 行开始的段落超过了 %4 个字符。</translation>
    </message>
    <message>
        <source>В разделе «%2» файла справки «%1» строка %3 вложена глубже %4 уровней.</source>
        <translation>帮助文件“%1”的“%2”主题中，第 %3 行的嵌套超过了 %4 层。</translation>
    </message>
    <message>
        <source>Раздел «%2» файла справки «%1» не удалось подготовить за 2 секунды.</source>
        <translation>未能在 2 秒内准备好帮助文件“%1”的“%2”主题。</translation>
    </message>
    <message>
        <source>В этом разделе у некоторых букв больше %1 диакритических знаков; показаны первые %1 из них.</source>
        <translation>本主题中有些字母带有超过 %1 个变音符号；只显示其中前 %1 个。</translation>
    </message>
</context>
<context>
    <name>HelpLookup</name>
    <message>
        <source>Файл справки «%1» не найден. Он ищется в папке программы и в папке её данных: %2.</source>
        <translation>找不到帮助文件“%1”。程序会在它自己的文件夹和它的数据文件夹中查找：%2。</translation>
    </message>
</context>
<context>
    <name>HelpPanel</name>
    <message>
        <source>Закрыть справку (Esc)</source>
        <translation>关闭帮助（Esc）</translation>
    </message>
    <message>
        <source>Лицензии библиотек, шрифтов и среды выполнения, которые входят в эту страницу</source>
        <translation>本页面所含的库、字体和运行环境的许可证</translation>
    </message>
    <message>
        <source>Лицензии</source>
        <translation>许可证</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Загрузка раздела «%1»…</source>
        <translation>正在加载主题“%1”…</translation>
    </message>
    <message>
        <source>Загрузка…</source>
        <translation>正在加载…</translation>
    </message>
    <message>
        <source>Ошибка</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>%1 — Справка Umbrett</source>
        <translation>%1 — Umbrett 帮助</translation>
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
        <translation>场中的电子：%1 / %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>%1, в поле %2 из %3</source>
        <translation>%1，场中 %2 / %3</translation>
    </message>
</context>
<context>
    <name>Measurements</name>
    <message>
        <source>Такты</source>
        <translation>步数</translation>
    </message>
    <message>
        <source>Пересечения x = 300</source>
        <translation>穿过 x = 300 的次数</translation>
    </message>
    <message>
        <source>Ток, электронов/с</source>
        <translation>电流，电子/秒</translation>
    </message>
    <message>
        <source>Средняя скорость x, пикс./такт</source>
        <translation>平均速度 x，像素/步</translation>
    </message>
    <message>
        <source>Такт</source>
        <translation>步</translation>
    </message>
    <message>
        <source>Время, с</source>
        <translation>时间，秒</translation>
    </message>
    <message>
        <source>Электронов в поле</source>
        <translation>场中的电子</translation>
    </message>
    <message>
        <source>Тактов при этом E</source>
        <translation>此 E 下的步数</translation>
    </message>
    <message>
        <source>Пересечений при этом E за %1 с: %2.</source>
        <translation>此 E 下 %1 秒内的穿过次数：%2。</translation>
    </message>
    <message>
        <source>Точек пока нет.</source>
        <translation>还没有数据点。</translation>
    </message>
    <message>
        <source>Точек: %1, последняя при E = %2: %3 ± %4. Для прямой нужны хотя бы два разных E.</source>
        <translation>数据点：%1 个，最后一个在 E = %2 时：%3 ± %4。画直线至少需要两个不同的 E 值。</translation>
    </message>
    <message>
        <source>Точек: %1, последняя при E = %2: %3 ± %4. Прямая: наклон %5, при E = 0 она даёт %6.</source>
        <translation>数据点：%1 个，最后一个在 E = %2 时：%3 ± %4。直线：斜率 %5，E = 0 时为 %6。</translation>
    </message>
    <message>
        <source>Измерения</source>
        <translation>测量</translation>
    </message>
    <message>
        <source>Пересечения при этом E</source>
        <translation>此 E 下的穿过次数</translation>
    </message>
    <message>
        <source>время, с</source>
        <translation>时间，秒</translation>
    </message>
    <message>
        <source>пересечения</source>
        <translation>穿过次数</translation>
    </message>
    <message>
        <source>Ток против E</source>
        <translation>电流随 E 的变化</translation>
    </message>
    <message>
        <source>ток, электронов/с</source>
        <translation>电流，电子/秒</translation>
    </message>
    <message>
        <source>Средняя скорость x против E</source>
        <translation>平均速度 x 随 E 的变化</translation>
    </message>
    <message>
        <source>скорость, пикс./такт</source>
        <translation>速度，像素/步</translation>
    </message>
    <message>
        <source>Таблица измерений</source>
        <translation>测量表</translation>
    </message>
    <message>
        <source>Копировать таблицу</source>
        <translation>复制表格</translation>
    </message>
    <message>
        <source>Сохранить как CSV…</source>
        <translation>另存为 CSV…</translation>
    </message>
    <message>
        <source>Очистить таблицу</source>
        <translation>清空表格</translation>
    </message>
    <message>
        <source>Сохранить таблицу измерений</source>
        <translation>保存测量表</translation>
    </message>
    <message>
        <source>измерения</source>
        <translation>测量</translation>
    </message>
    <message>
        <source>Таблицы CSV (*.csv)</source>
        <translation>CSV 表格 (*.csv)</translation>
    </message>
    <message>
        <source>Не удалось сохранить таблицу в «%1»: %2.</source>
        <translation>无法把表格保存到“%1”：%2。</translation>
    </message>
</context>
<context>
    <name>MeasurementsPanel</name>
    <message>
        <source>Закрыть измерения (Esc)</source>
        <translation>关闭测量（Esc）</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Для работы Umbrett в браузере нужен JavaScript: разрешите его для этой страницы и откройте её снова.</source>
        <translation>Umbrett 在浏览器中运行需要 JavaScript：请为此页面启用它，然后重新打开页面。</translation>
    </message>
    <message>
        <source>Этот браузер не умеет выполнять WebAssembly, а без него Umbrett не работает. Откройте страницу в современном браузере: Chromium, Chrome, Firefox, Edge или Safari.</source>
        <translation>此浏览器无法运行 WebAssembly，而没有它 Umbrett 无法工作。请在新版浏览器中打开此页面：Chromium、Chrome、Firefox、Edge 或 Safari。</translation>
    </message>
    <message>
        <source>Umbrett не удалось запустить в этом браузере: %1</source>
        <translation>无法在此浏览器中启动 Umbrett：%1</translation>
    </message>
    <message>
        <source>Команды окна</source>
        <translation>窗口命令</translation>
    </message>
    <message>
        <source>Анимация остановлена: в настройках системы просят меньше движения на экране. Её можно продолжить этой кнопкой или клавишей Pause.</source>
        <translation>动画已暂停：系统设置要求减少屏幕上的动态效果。可以用此按钮或 Pause 键继续。</translation>
    </message>
    <message>
        <source>Продолжить</source>
        <translation>继续</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Неизвестная ошибка</source>
        <translation>未知错误</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Поле: ионы и электроны</source>
        <translation>模型区：离子和电子</translation>
    </message>
    <message>
        <source>Запуск</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Перезапускает процесс</source>
        <translation>重新开始模拟</translation>
    </message>
    <message>
        <source>Уменьшает напряженность</source>
        <translation>减小电场强度</translation>
    </message>
    <message>
        <source>Увеличивает напряженность</source>
        <translation>增大电场强度</translation>
    </message>
    <message>
        <source>Обнуляет напряженность</source>
        <translation>将电场强度归零</translation>
    </message>
    <message>
        <source>E(внеш)</source>
        <translation>E(外)</translation>
    </message>
    <message>
        <source>Средняя скорость</source>
        <translation>平均速度</translation>
    </message>
    <message>
        <source>Дрейфовая скорость</source>
        <translation>漂移速度</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Umbrett1.0 — пауза</source>
        <translation>Umbrett1.0 — 已暂停</translation>
    </message>
    <message>
        <source>Umbrett1.0 — пауза, скорость 1/2</source>
        <translation>Umbrett1.0 — 已暂停，速度 1/2</translation>
    </message>
    <message>
        <source>Umbrett1.0 — скорость 1/2</source>
        <translation>Umbrett1.0 — 速度 1/2</translation>
    </message>
    <message>
        <source>Umbrett1.0 — пауза, скорость 1/4</source>
        <translation>Umbrett1.0 — 已暂停，速度 1/4</translation>
    </message>
    <message>
        <source>Umbrett1.0 — скорость 1/4</source>
        <translation>Umbrett1.0 — 速度 1/4</translation>
    </message>
    <message>
        <source>- Уменьшает напряженность</source>
        <translation>- 减小电场强度</translation>
    </message>
    <message>
        <source>+ Увеличивает напряженность</source>
        <translation>+ 增大电场强度</translation>
    </message>
    <message>
        <source>0 Обнуляет напряженность</source>
        <translation>0 将电场强度归零</translation>
    </message>
</context>
</TS>
