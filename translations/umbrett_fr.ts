<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="ru_RU">
<context>
    <name>Commands</name>
    <message>
        <source>Во весь экран</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Выйти из полноэкранного режима</source>
        <translation>Quitter le plein écran</translation>
    </message>
    <message>
        <source>Увеличить</source>
        <translation>Agrandir</translation>
    </message>
    <message>
        <source>Уменьшить</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Обычный размер</source>
        <translation>Taille normale</translation>
    </message>
    <message>
        <source>Пауза</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Один шаг</source>
        <translation>Un pas</translation>
    </message>
    <message>
        <source>Медленнее</source>
        <translation>Plus lent</translation>
    </message>
    <message>
        <source>Быстрее</source>
        <translation>Plus rapide</translation>
    </message>
    <message>
        <source>Команды</source>
        <translation>Commandes</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Измерения</source>
        <translation>Mesures</translation>
    </message>
    <message>
        <source>Копировать таблицу измерений</source>
        <translation>Copier le tableau des mesures</translation>
    </message>
    <message>
        <source>Следить за электроном</source>
        <translation>Suivre un électron</translation>
    </message>
    <message>
        <source>Копировать картинку</source>
        <translation>Copier l’image</translation>
    </message>
    <message>
        <source>Сохранить картинку…</source>
        <translation>Enregistrer l’image…</translation>
    </message>
    <message>
        <source>Картинки PNG (*.png)</source>
        <translation>Images PNG (*.png)</translation>
    </message>
    <message>
        <source>Картинка Umbrett</source>
        <translation>Image d’Umbrett</translation>
    </message>
    <message>
        <source>Не удалось сохранить картинку в %1.</source>
        <translation>Impossible d’enregistrer l’image dans %1.</translation>
    </message>
</context>
<context>
    <name>HelpFile</name>
    <message>
        <source>Файл справки «%1» не найден.</source>
        <translation>Le fichier d’aide « %1 » est introuvable.</translation>
    </message>
    <message>
        <source>Вместо файла справки «%1» найдена папка.</source>
        <translation>Un dossier a été trouvé à la place du fichier d’aide « %1 ».</translation>
    </message>
    <message>
        <source>Файл справки «%1» не удаётся прочитать. Проверьте, что это обычный файл и что его разрешено читать.</source>
        <translation>Impossible de lire le fichier d’aide « %1 ». Vérifiez qu’il s’agit d’un fichier ordinaire et que sa lecture est autorisée.</translation>
    </message>
    <message>
        <source>Файл справки «%1» слишком велик: %2 байт, а допускается не больше 1 МиБ (%3 байт).</source>
        <translation>Le fichier d’aide « %1 » est trop volumineux : %2 octets, alors que 1 Mio (%3 octets) au plus est autorisé.</translation>
    </message>
    <message>
        <source>Файл справки «%1» не является текстом в кодировке UTF-8.</source>
        <translation>Le fichier d’aide « %1 » n’est pas un texte codé en UTF-8.</translation>
    </message>
    <message>
        <source>В файле справки «%1» нет раздела «%2».</source>
        <translation>Le fichier d’aide « %1 » ne contient pas de rubrique « %2 ».</translation>
    </message>
    <message>
        <source>Раздел «%2» файла справки «%1» слишком велик: допускается не больше %3 байт.</source>
        <translation>La rubrique « %2 » du fichier d’aide « %1 » est trop volumineuse : %3 octets au plus sont autorisés.</translation>
    </message>
    <message>
        <source>В разделе «%2» файла справки «%1» строка %3 длиннее %4 знаков.</source>
        <translation>Dans la rubrique « %2 » du fichier d’aide « %1 », la ligne %3 dépasse %4 caractères.</translation>
    </message>
    <message>
        <source>В разделе «%2» файла справки «%1» абзац со строки %3 длиннее %4 знаков.</source>
        <translation>Dans la rubrique « %2 » du fichier d’aide « %1 », le paragraphe commençant à la ligne %3 dépasse %4 caractères.</translation>
    </message>
    <message>
        <source>В разделе «%2» файла справки «%1» строка %3 вложена глубже %4 уровней.</source>
        <translation>Dans la rubrique « %2 » du fichier d’aide « %1 », la ligne %3 est imbriquée sur plus de %4 niveaux.</translation>
    </message>
    <message>
        <source>Раздел «%2» файла справки «%1» не удалось подготовить за 2 секунды.</source>
        <translation>La rubrique « %2 » du fichier d’aide « %1 » n’a pas pu être préparée en 2 secondes.</translation>
    </message>
    <message>
        <source>В этом разделе у некоторых букв больше %1 диакритических знаков; показаны первые %1 из них.</source>
        <translation>Certaines lettres de cette rubrique portent plus de %1 signes diacritiques ; seuls les %1 premiers sont affichés.</translation>
    </message>
</context>
<context>
    <name>HelpLookup</name>
    <message>
        <source>Файл справки «%1» не найден. Он ищется в папке программы и в папке её данных: %2.</source>
        <translation>Le fichier d’aide « %1 » est introuvable. Il est cherché dans le dossier du programme et dans son dossier de données : %2.</translation>
    </message>
</context>
<context>
    <name>HelpPanel</name>
    <message>
        <source>Закрыть справку (Esc)</source>
        <translation>Fermer l’aide (Échap)</translation>
    </message>
    <message>
        <source>Лицензии библиотек, шрифтов и среды выполнения, которые входят в эту страницу</source>
        <translation>Licences des bibliothèques, des polices et de l’environnement d’exécution que contient cette page</translation>
    </message>
    <message>
        <source>Лицензии</source>
        <translation>Licences</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Загрузка раздела «%1»…</source>
        <translation>Chargement de la rubrique « %1 »…</translation>
    </message>
    <message>
        <source>Загрузка…</source>
        <translation>Chargement…</translation>
    </message>
    <message>
        <source>Ошибка</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>%1 — Справка Umbrett</source>
        <translation>%1 — Aide d’Umbrett</translation>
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
        <translation>vx = %1 ; vy = %2</translation>
    </message>
    <message>
        <source>Электронов в поле: %1 из %2</source>
        <translation>Électrons dans le champ : %1 sur %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>%1, в поле %2 из %3</source>
        <translation>%1, dans le champ %2 sur %3</translation>
    </message>
</context>
<context>
    <name>Measurements</name>
    <message>
        <source>Такты</source>
        <translation>Pas</translation>
    </message>
    <message>
        <source>Пересечения x = 300</source>
        <translation>Passages en x = 300</translation>
    </message>
    <message>
        <source>Ток, электронов/с</source>
        <translation>Courant, électrons/s</translation>
    </message>
    <message>
        <source>Средняя скорость x, пикс./такт</source>
        <translation>Vitesse moyenne x, px/pas</translation>
    </message>
    <message>
        <source>Такт</source>
        <translation>Pas</translation>
    </message>
    <message>
        <source>Время, с</source>
        <translation>Temps, s</translation>
    </message>
    <message>
        <source>Электронов в поле</source>
        <translation>Électrons dans le champ</translation>
    </message>
    <message>
        <source>Тактов при этом E</source>
        <translation>Pas à ce E</translation>
    </message>
    <message>
        <source>Пересечений при этом E за %1 с: %2.</source>
        <translation>Passages à ce E en %1 s : %2.</translation>
    </message>
    <message>
        <source>Точек пока нет.</source>
        <translation>Pas encore de points.</translation>
    </message>
    <message>
        <source>Точек: %1, последняя при E = %2: %3 ± %4. Для прямой нужны хотя бы два разных E.</source>
        <translation>Points : %1, le dernier à E = %2 : %3 ± %4. Une droite demande au moins deux valeurs différentes de E.</translation>
    </message>
    <message>
        <source>Точек: %1, последняя при E = %2: %3 ± %4. Прямая: наклон %5, при E = 0 она даёт %6.</source>
        <translation>Points : %1, le dernier à E = %2 : %3 ± %4. Droite : pente %5, pour E = 0 elle donne %6.</translation>
    </message>
    <message>
        <source>Измерения</source>
        <translation>Mesures</translation>
    </message>
    <message>
        <source>Пересечения при этом E</source>
        <translation>Passages à ce E</translation>
    </message>
    <message>
        <source>время, с</source>
        <translation>temps, s</translation>
    </message>
    <message>
        <source>пересечения</source>
        <translation>passages</translation>
    </message>
    <message>
        <source>Ток против E</source>
        <translation>Courant en fonction de E</translation>
    </message>
    <message>
        <source>ток, электронов/с</source>
        <translation>courant, électrons/s</translation>
    </message>
    <message>
        <source>Средняя скорость x против E</source>
        <translation>Vitesse moyenne x en fonction de E</translation>
    </message>
    <message>
        <source>скорость, пикс./такт</source>
        <translation>vitesse, px/pas</translation>
    </message>
    <message>
        <source>Таблица измерений</source>
        <translation>Tableau des mesures</translation>
    </message>
    <message>
        <source>Копировать таблицу</source>
        <translation>Copier le tableau</translation>
    </message>
    <message>
        <source>Сохранить как CSV…</source>
        <translation>Enregistrer en CSV…</translation>
    </message>
    <message>
        <source>Очистить таблицу</source>
        <translation>Vider le tableau</translation>
    </message>
    <message>
        <source>Сохранить таблицу измерений</source>
        <translation>Enregistrer le tableau des mesures</translation>
    </message>
    <message>
        <source>измерения</source>
        <translation>mesures</translation>
    </message>
    <message>
        <source>Таблицы CSV (*.csv)</source>
        <translation>Tableaux CSV (*.csv)</translation>
    </message>
    <message>
        <source>Не удалось сохранить таблицу в «%1»: %2.</source>
        <translation>Impossible d’enregistrer le tableau dans « %1 » : %2.</translation>
    </message>
</context>
<context>
    <name>MeasurementsPanel</name>
    <message>
        <source>Закрыть измерения (Esc)</source>
        <translation>Fermer les mesures (Échap)</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Для работы Umbrett в браузере нужен JavaScript: разрешите его для этой страницы и откройте её снова.</source>
        <translation>Umbrett a besoin de JavaScript pour fonctionner dans le navigateur : autorisez-le pour cette page, puis rouvrez-la.</translation>
    </message>
    <message>
        <source>Этот браузер не умеет выполнять WebAssembly, а без него Umbrett не работает. Откройте страницу в современном браузере: Chromium, Chrome, Firefox, Edge или Safari.</source>
        <translation>Ce navigateur ne sait pas exécuter WebAssembly, et Umbrett ne fonctionne pas sans lui. Ouvrez la page dans un navigateur récent : Chromium, Chrome, Firefox, Edge ou Safari.</translation>
    </message>
    <message>
        <source>Umbrett не удалось запустить в этом браузере: %1</source>
        <translation>Impossible de démarrer Umbrett dans ce navigateur : %1</translation>
    </message>
    <message>
        <source>Команды окна</source>
        <translation>Commandes de la fenêtre</translation>
    </message>
    <message>
        <source>Анимация остановлена: в настройках системы просят меньше движения на экране. Её можно продолжить этой кнопкой или клавишей Pause.</source>
        <translation>L’animation est en pause : les réglages du système demandent moins de mouvement à l’écran. Elle reprend avec ce bouton ou la touche Pause.</translation>
    </message>
    <message>
        <source>Продолжить</source>
        <translation>Reprendre</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Неизвестная ошибка</source>
        <translation>Erreur inconnue</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Поле: ионы и электроны</source>
        <translation>Champ du modèle : ions et électrons</translation>
    </message>
    <message>
        <source>Запуск</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Перезапускает процесс</source>
        <translation>Relance la simulation</translation>
    </message>
    <message>
        <source>Уменьшает напряженность</source>
        <translation>Diminue l’intensité du champ</translation>
    </message>
    <message>
        <source>Увеличивает напряженность</source>
        <translation>Augmente l’intensité du champ</translation>
    </message>
    <message>
        <source>Обнуляет напряженность</source>
        <translation>Met l’intensité du champ à zéro</translation>
    </message>
    <message>
        <source>E(внеш)</source>
        <translation>E(ext)</translation>
    </message>
    <message>
        <source>Средняя скорость</source>
        <translation>Vitesse moyenne</translation>
    </message>
    <message>
        <source>Дрейфовая скорость</source>
        <translation>Vitesse de dérive</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Umbrett1.0 — пауза</source>
        <translation>Umbrett1.0 — en pause</translation>
    </message>
    <message>
        <source>Umbrett1.0 — пауза, скорость 1/2</source>
        <translation>Umbrett1.0 — en pause, vitesse 1/2</translation>
    </message>
    <message>
        <source>Umbrett1.0 — скорость 1/2</source>
        <translation>Umbrett1.0 — vitesse 1/2</translation>
    </message>
    <message>
        <source>Umbrett1.0 — пауза, скорость 1/4</source>
        <translation>Umbrett1.0 — en pause, vitesse 1/4</translation>
    </message>
    <message>
        <source>Umbrett1.0 — скорость 1/4</source>
        <translation>Umbrett1.0 — vitesse 1/4</translation>
    </message>
    <message>
        <source>- Уменьшает напряженность</source>
        <translation>- Diminue l’intensité du champ</translation>
    </message>
    <message>
        <source>+ Увеличивает напряженность</source>
        <translation>+ Augmente l’intensité du champ</translation>
    </message>
    <message>
        <source>0 Обнуляет напряженность</source>
        <translation>0 Met l’intensité du champ à zéro</translation>
    </message>
</context>
</TS>
