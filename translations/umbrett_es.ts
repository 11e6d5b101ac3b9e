<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="ru_RU">
<context>
    <name>Commands</name>
    <message>
        <source>Во весь экран</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Выйти из полноэкранного режима</source>
        <translation>Salir de pantalla completa</translation>
    </message>
    <message>
        <source>Увеличить</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Уменьшить</source>
        <translation>Reducir</translation>
    </message>
    <message>
        <source>Обычный размер</source>
        <translation>Tamaño normal</translation>
    </message>
    <message>
        <source>Пауза</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Один шаг</source>
        <translation>Un paso</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Медленнее</source>
        <translation>Más lento</translation>
    </message>
    <message>
        <source>Быстрее</source>
        <translation>Más rápido</translation>
    </message>
    <message>
        <source>Команды</source>
        <translation>Comandos</translation>
    </message>
    <message>
        <source>Измерения</source>
        <translation>Mediciones</translation>
    </message>
    <message>
        <source>Копировать таблицу измерений</source>
        <translation>Copiar la tabla de mediciones</translation>
    </message>
    <message>
        <source>Следить за электроном</source>
        <translation>Seguir un electrón</translation>
    </message>
    <message>
        <source>Копировать картинку</source>
        <translation>Copiar imagen</translation>
    </message>
    <message>
        <source>Сохранить картинку…</source>
        <translation>Guardar imagen…</translation>
    </message>
    <message>
        <source>Картинки PNG (*.png)</source>
        <translation>Imágenes PNG (*.png)</translation>
    </message>
    <message>
        <source>Картинка Umbrett</source>
        <translation>Imagen de Umbrett</translation>
    </message>
    <message>
        <source>Не удалось сохранить картинку в %1.</source>
        <translation>No se pudo guardar la imagen en %1.</translation>
    </message>
</context>
<context>
    <name>HelpFile</name>
    <message>
        <source>Файл справки «%1» не найден.</source>
        <translation>No se encontró el archivo de ayuda «%1».</translation>
    </message>
    <message>
        <source>Вместо файла справки «%1» найдена папка.</source>
        <translation>En lugar del archivo de ayuda «%1» hay una carpeta.</translation>
    </message>
    <message>
        <source>Файл справки «%1» не удаётся прочитать. Проверьте, что это обычный файл и что его разрешено читать.</source>
        <translation>No se puede leer el archivo de ayuda «%1». Compruebe que es un archivo normal y que se permite leerlo.</translation>
    </message>
    <message>
        <source>Файл справки «%1» слишком велик: %2 байт, а допускается не больше 1 МиБ (%3 байт).</source>
        <translation>El archivo de ayuda «%1» es demasiado grande: %2 bytes, y se admite como máximo 1 MiB (%3 bytes).</translation>
    </message>
    <message>
        <source>Файл справки «%1» не является текстом в кодировке UTF-8.</source>
        <translation>El archivo de ayuda «%1» no es texto en la codificación UTF-8.</translation>
    </message>
    <message>
        <source>В файле справки «%1» нет раздела «%2».</source>
        <translation>El archivo de ayuda «%1» no tiene la sección «%2».</translation>
    </message>
    <message>
        <source>Раздел «%2» файла справки «%1» слишком велик: допускается не больше %3 байт.</source>
        <translation>La sección «%2» del archivo de ayuda «%1» es demasiado grande: se admiten como máximo %3 bytes.</translation>
    </message>
    <message>
        <source>В разделе «%2» файла справки «%1» строка %3 длиннее %4 знаков.</source>
        <translation>En la sección «%2» del archivo de ayuda «%1», la línea %3 tiene más de %4 caracteres.</translation>
    </message>
    <message>
        <source>В разделе «%2» файла справки «%1» абзац со строки %3 длиннее %4 знаков.</source>
        <translation>En la sección «%2» del archivo de ayuda «%1», el párrafo que empieza en la línea %3 tiene más de %4 caracteres.</translation>
    </message>
    <message>
        <source>В разделе «%2» файла справки «%1» строка %3 вложена глубже %4 уровней.</source>
        <translation>En la sección «%2» del archivo de ayuda «%1», la línea %3 está anidada a más de %4 niveles.</translation>
    </message>
    <message>
        <source>Раздел «%2» файла справки «%1» не удалось подготовить за 2 секунды.</source>
        <translation>No se pudo preparar la sección «%2» del archivo de ayuda «%1» en 2 segundos.</translation>
    </message>
    <message>
        <source>В этом разделе у некоторых букв больше %1 диакритических знаков; показаны первые %1 из них.</source>
        <translation>Algunas letras de este tema llevan más de %1 signos diacríticos; solo se muestran los primeros %1.</translation>
    </message>
</context>
<context>
    <name>HelpLookup</name>
    <message>
        <source>Файл справки «%1» не найден. Он ищется в папке программы и в папке её данных: %2.</source>
        <translation>No se encontró el archivo de ayuda «%1». Se busca en la carpeta del programa y en la de sus datos: %2.</translation>
    </message>
</context>
<context>
    <name>HelpPanel</name>
    <message>
        <source>Закрыть справку (Esc)</source>
        <translation>Cerrar la ayuda (Esc)</translation>
    </message>
    <message>
        <source>Лицензии библиотек, шрифтов и среды выполнения, которые входят в эту страницу</source>
        <translation>Licencias de las bibliotecas, las fuentes y el entorno de ejecución que contiene esta página</translation>
    </message>
    <message>
        <source>Лицензии</source>
        <translation>Licencias</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Загрузка раздела «%1»…</source>
        <translation>Cargando la sección «%1»…</translation>
    </message>
    <message>
        <source>Загрузка…</source>
        <translation>Cargando…</translation>
    </message>
    <message>
        <source>Ошибка</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>%1 — Справка Umbrett</source>
        <translation>%1 — Ayuda de Umbrett</translation>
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
        <translation>Electrones a la vista: %1 de %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1, в поле %2 из %3</source>
        <translation>%1, %2 de %3 a la vista</translation>
    </message>
</context>
<context>
    <name>Measurements</name>
    <message>
        <source>Такты</source>
        <translation>Pasos</translation>
    </message>
    <message>
        <source>Пересечения x = 300</source>
        <translation>Cruces de x = 300</translation>
    </message>
    <message>
        <source>Ток, электронов/с</source>
        <translation>Corriente, electrones/s</translation>
    </message>
    <message>
        <source>Средняя скорость x, пикс./такт</source>
        <translation>Velocidad media x, px/paso</translation>
    </message>
    <message>
        <source>Такт</source>
        <translation>Paso</translation>
    </message>
    <message>
        <source>Время, с</source>
        <translation>Tiempo, s</translation>
    </message>
    <message>
        <source>Электронов в поле</source>
        <translation>Electrones a la vista</translation>
    </message>
    <message>
        <source>Тактов при этом E</source>
        <translation>Pasos con este E</translation>
    </message>
    <message>
        <source>Пересечений при этом E за %1 с: %2.</source>
        <translation>Cruces con este E en %1 s: %2.</translation>
    </message>
    <message>
        <source>Точек пока нет.</source>
        <translation>Aún no hay puntos.</translation>
    </message>
    <message>
        <source>Точек: %1, последняя при E = %2: %3 ± %4. Для прямой нужны хотя бы два разных E.</source>
        <translation>Puntos: %1, el último con E = %2: %3 ± %4. Para la recta hacen falta al menos dos valores distintos de E.</translation>
    </message>
    <message>
        <source>Точек: %1, последняя при E = %2: %3 ± %4. Прямая: наклон %5, при E = 0 она даёт %6.</source>
        <translation>Puntos: %1, el último con E = %2: %3 ± %4. Recta: pendiente %5, con E = 0 da %6.</translation>
    </message>
    <message>
        <source>Измерения</source>
        <translation>Mediciones</translation>
    </message>
    <message>
        <source>Пересечения при этом E</source>
        <translation>Cruces con este E</translation>
    </message>
    <message>
        <source>время, с</source>
        <translation>tiempo, s</translation>
    </message>
    <message>
        <source>пересечения</source>
        <translation>cruces</translation>
    </message>
    <message>
        <source>Ток против E</source>
        <translation>Corriente frente a E</translation>
    </message>
    <message>
        <source>ток, электронов/с</source>
        <translation>corriente, electrones/s</translation>
    </message>
    <message>
        <source>Средняя скорость x против E</source>
        <translation>Velocidad media x frente a E</translation>
    </message>
    <message>
        <source>скорость, пикс./такт</source>
        <translation>velocidad, px/paso</translation>
    </message>
    <message>
        <source>Таблица измерений</source>
        <translation>Tabla de mediciones</translation>
    </message>
    <message>
        <source>Копировать таблицу</source>
        <translation>Copiar tabla</translation>
    </message>
    <message>
        <source>Сохранить как CSV…</source>
        <translation>Guardar como CSV…</translation>
    </message>
    <message>
        <source>Очистить таблицу</source>
        <translation>Vaciar tabla</translation>
    </message>
    <message>
        <source>Сохранить таблицу измерений</source>
        <translation>Guardar la tabla de mediciones</translation>
    </message>
    <message>
        <source>измерения</source>
        <translation>mediciones</translation>
    </message>
    <message>
        <source>Таблицы CSV (*.csv)</source>
        <translation>Tablas CSV (*.csv)</translation>
    </message>
    <message>
        <source>Не удалось сохранить таблицу в «%1»: %2.</source>
        <translation>No se pudo guardar la tabla en «%1»: %2.</translation>
    </message>
</context>
<context>
    <name>MeasurementsPanel</name>
    <message>
        <source>Закрыть измерения (Esc)</source>
        <translation>Cerrar mediciones (Esc)</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Для работы Umbrett в браузере нужен JavaScript: разрешите его для этой страницы и откройте её снова.</source>
        <translation>Umbrett necesita JavaScript para funcionar en el navegador: actívelo para esta página y vuelva a abrirla.</translation>
    </message>
    <message>
        <source>Этот браузер не умеет выполнять WebAssembly, а без него Umbrett не работает. Откройте страницу в современном браузере: Chromium, Chrome, Firefox, Edge или Safari.</source>
        <translation>Este navegador no puede ejecutar WebAssembly y, sin él, Umbrett no funciona. Abra la página en un navegador actual: Chromium, Chrome, Firefox, Edge o Safari.</translation>
    </message>
    <message>
        <source>Umbrett не удалось запустить в этом браузере: %1</source>
        <translation>No se pudo iniciar Umbrett en este navegador: %1</translation>
    </message>
    <message>
        <source>Анимация остановлена: в настройках системы просят меньше движения на экране. Её можно продолжить этой кнопкой или клавишей Pause.</source>
        <translation>La animación está en pausa: la configuración del sistema pide menos movimiento en la pantalla. Continúa con este botón o con la tecla Pause.</translation>
    </message>
    <message>
        <source>Продолжить</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Команды окна</source>
        <translation>Comandos de la ventana</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Неизвестная ошибка</source>
        <translation>Error desconocido</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Поле: ионы и электроны</source>
        <translation>Zona del modelo: iones y electrones</translation>
    </message>
    <message>
        <source>Запуск</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Перезапускает процесс</source>
        <translation>Reinicia la simulación</translation>
    </message>
    <message>
        <source>Уменьшает напряженность</source>
        <translation>Disminuye la intensidad del campo</translation>
    </message>
    <message>
        <source>Увеличивает напряженность</source>
        <translation>Aumenta la intensidad del campo</translation>
    </message>
    <message>
        <source>Обнуляет напряженность</source>
        <translation>Pone a cero la intensidad del campo</translation>
    </message>
    <message>
        <source>E(внеш)</source>
        <translation>E(ext)</translation>
    </message>
    <message>
        <source>Средняя скорость</source>
        <translation>Velocidad media</translation>
    </message>
    <message>
        <source>Дрейфовая скорость</source>
        <translation>Velocidad de deriva</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Umbrett1.0 — пауза</source>
        <translation>Umbrett1.0 — en pausa</translation>
    </message>
    <message>
        <source>- Уменьшает напряженность</source>
        <translation>- Disminuye la intensidad del campo</translation>
    </message>
    <message>
        <source>+ Увеличивает напряженность</source>
        <translation>+ Aumenta la intensidad del campo</translation>
    </message>
    <message>
        <source>0 Обнуляет напряженность</source>
        <translation>0 Pone a cero la intensidad del campo</translation>
    </message>
    <message>
        <source>Umbrett1.0 — пауза, скорость 1/2</source>
        <translation>Umbrett1.0 — en pausa, velocidad 1/2</translation>
    </message>
    <message>
        <source>Umbrett1.0 — скорость 1/2</source>
        <translation>Umbrett1.0 — velocidad 1/2</translation>
    </message>
    <message>
        <source>Umbrett1.0 — пауза, скорость 1/4</source>
        <translation>Umbrett1.0 — en pausa, velocidad 1/4</translation>
    </message>
    <message>
        <source>Umbrett1.0 — скорость 1/4</source>
        <translation>Umbrett1.0 — velocidad 1/4</translation>
    </message>
</context>
</TS>
