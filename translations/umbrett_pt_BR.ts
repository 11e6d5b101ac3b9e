<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="ru_RU">
<context>
    <name>Commands</name>
    <message>
        <source>Во весь экран</source>
        <translation>Tela cheia</translation>
    </message>
    <message>
        <source>Выйти из полноэкранного режима</source>
        <translation>Sair da tela cheia</translation>
    </message>
    <message>
        <source>Увеличить</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Уменьшить</source>
        <translation>Reduzir</translation>
    </message>
    <message>
        <source>Обычный размер</source>
        <translation>Tamanho normal</translation>
    </message>
    <message>
        <source>Пауза</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Один шаг</source>
        <translation>Um passo</translation>
    </message>
    <message>
        <source>Медленнее</source>
        <translation>Mais devagar</translation>
    </message>
    <message>
        <source>Быстрее</source>
        <translation>Mais rápido</translation>
    </message>
    <message>
        <source>Команды</source>
        <translation>Comandos</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Измерения</source>
        <translation>Medições</translation>
    </message>
    <message>
        <source>Копировать таблицу измерений</source>
        <translation>Copiar a tabela de medições</translation>
    </message>
    <message>
        <source>Следить за электроном</source>
        <translation>Seguir um elétron</translation>
    </message>
    <message>
        <source>Копировать картинку</source>
        <translation>Copiar imagem</translation>
    </message>
    <message>
        <source>Сохранить картинку…</source>
        <translation>Salvar imagem…</translation>
    </message>
    <message>
        <source>Картинки PNG (*.png)</source>
        <translation>Imagens PNG (*.png)</translation>
    </message>
    <message>
        <source>Картинка Umbrett</source>
        <translation>Imagem do Umbrett</translation>
    </message>
    <message>
        <source>Не удалось сохранить картинку в %1.</source>
        <translation>Não foi possível salvar a imagem em %1.</translation>
    </message>
</context>
<context>
    <name>HelpFile</name>
    <message>
        <source>Файл справки «%1» не найден.</source>
        <translation>O arquivo de ajuda “%1” não foi encontrado.</translation>
    </message>
    <message>
        <source>Вместо файла справки «%1» найдена папка.</source>
        <translation>Foi encontrada uma pasta no lugar do arquivo de ajuda “%1”.</translation>
    </message>
    <message>
        <source>Файл справки «%1» не удаётся прочитать. Проверьте, что это обычный файл и что его разрешено читать.</source>
        <translation>Não é possível ler o arquivo de ajuda “%1”. Verifique se é um arquivo comum e se a leitura dele é permitida.</translation>
    </message>
    <message>
        <source>Файл справки «%1» слишком велик: %2 байт, а допускается не больше 1 МиБ (%3 байт).</source>
        <translation>O arquivo de ajuda “%1” é grande demais: %2 bytes, mas o máximo permitido é 1 MiB (%3 bytes).</translation>
    </message>
    <message>
        <source>Файл справки «%1» не является текстом в кодировке UTF-8.</source>
        <translation>O arquivo de ajuda “%1” não é um texto na codificação UTF-8.</translation>
    </message>
    <message>
        <source>В файле справки «%1» нет раздела «%2».</source>
        <translation>O arquivo de ajuda “%1” não tem a seção “%2”.</translation>
    </message>
    <message>
        <source>Раздел «%2» файла справки «%1» слишком велик: допускается не больше %3 байт.</source>
        <translation>A seção “%2” do arquivo de ajuda “%1” é grande demais: o máximo permitido é %3 bytes.</translation>
    </message>
    <message>
        <source>В разделе «%2» файла справки «%1» строка %3 длиннее %4 знаков.</source>
        <translation>Na seção “%2” do arquivo de ajuda “%1”, a linha %3 tem mais de %4 caracteres.</translation>
    </message>
    <message>
        <source>В разделе «%2» файла справки «%1» абзац со строки %3 длиннее %4 знаков.</source>
        <translation>Na seção “%2” do arquivo de ajuda “%1”, o parágrafo que começa na linha %3 tem mais de %4 caracteres.</translation>
    </message>
    <message>
        <source>В разделе «%2» файла справки «%1» строка %3 вложена глубже %4 уровней.</source>
        <translation>Na seção “%2” do arquivo de ajuda “%1”, a linha %3 está aninhada em mais de %4 níveis.</translation>
    </message>
    <message>
        <source>Раздел «%2» файла справки «%1» не удалось подготовить за 2 секунды.</source>
        <translation>Não foi possível preparar a seção “%2” do arquivo de ajuda “%1” em 2 segundos.</translation>
    </message>
    <message>
        <source>В этом разделе у некоторых букв больше %1 диакритических знаков; показаны первые %1 из них.</source>
        <translation>Algumas letras deste tópico têm mais de %1 sinais diacríticos; apenas os primeiros %1 são mostrados.</translation>
    </message>
</context>
<context>
    <name>HelpLookup</name>
    <message>
        <source>Файл справки «%1» не найден. Он ищется в папке программы и в папке её данных: %2.</source>
        <translation>O arquivo de ajuda “%1” não foi encontrado. Ele é procurado na pasta do programa e na pasta de dados dele: %2.</translation>
    </message>
</context>
<context>
    <name>HelpPanel</name>
    <message>
        <source>Закрыть справку (Esc)</source>
        <translation>Fechar a ajuda (Esc)</translation>
    </message>
    <message>
        <source>Лицензии библиотек, шрифтов и среды выполнения, которые входят в эту страницу</source>
        <translation>Licenças das bibliotecas, das fontes e do ambiente de execução que esta página contém</translation>
    </message>
    <message>
        <source>Лицензии</source>
        <translation>Licenças</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Загрузка раздела «%1»…</source>
        <translation>Carregando a seção “%1”…</translation>
    </message>
    <message>
        <source>Загрузка…</source>
        <translation>Carregando…</translation>
    </message>
    <message>
        <source>Ошибка</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>%1 — Справка Umbrett</source>
        <translation>%1 — Ajuda do Umbrett</translation>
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
        <translation>Elétrons no campo: %1 de %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1, в поле %2 из %3</source>
        <translation>%1, no campo %2 de %3</translation>
    </message>
</context>
<context>
    <name>Measurements</name>
    <message>
        <source>Такты</source>
        <translation>Passos</translation>
    </message>
    <message>
        <source>Пересечения x = 300</source>
        <translation>Travessias de x = 300</translation>
    </message>
    <message>
        <source>Ток, электронов/с</source>
        <translation>Corrente, elétrons/s</translation>
    </message>
    <message>
        <source>Средняя скорость x, пикс./такт</source>
        <translation>Velocidade média x, px/passo</translation>
    </message>
    <message>
        <source>Такт</source>
        <translation>Passo</translation>
    </message>
    <message>
        <source>Время, с</source>
        <translation>Tempo, s</translation>
    </message>
    <message>
        <source>Электронов в поле</source>
        <translation>Elétrons no campo</translation>
    </message>
    <message>
        <source>Тактов при этом E</source>
        <translation>Passos com este E</translation>
    </message>
    <message>
        <source>Пересечений при этом E за %1 с: %2.</source>
        <translation>Travessias com este E em %1 s: %2.</translation>
    </message>
    <message>
        <source>Точек пока нет.</source>
        <translation>Ainda não há pontos.</translation>
    </message>
    <message>
        <source>Точек: %1, последняя при E = %2: %3 ± %4. Для прямой нужны хотя бы два разных E.</source>
        <translation>Pontos: %1, o último com E = %2: %3 ± %4. Uma reta precisa de pelo menos dois valores diferentes de E.</translation>
    </message>
    <message>
        <source>Точек: %1, последняя при E = %2: %3 ± %4. Прямая: наклон %5, при E = 0 она даёт %6.</source>
        <translation>Pontos: %1, o último com E = %2: %3 ± %4. Reta: inclinação %5, com E = 0 ela dá %6.</translation>
    </message>
    <message>
        <source>Измерения</source>
        <translation>Medições</translation>
    </message>
    <message>
        <source>Пересечения при этом E</source>
        <translation>Travessias com este E</translation>
    </message>
    <message>
        <source>время, с</source>
        <translation>tempo, s</translation>
    </message>
    <message>
        <source>пересечения</source>
        <translation>travessias</translation>
    </message>
    <message>
        <source>Ток против E</source>
        <translation>Corrente em função de E</translation>
    </message>
    <message>
        <source>ток, электронов/с</source>
        <translation>corrente, elétrons/s</translation>
    </message>
    <message>
        <source>Средняя скорость x против E</source>
        <translation>Velocidade média x em função de E</translation>
    </message>
    <message>
        <source>скорость, пикс./такт</source>
        <translation>velocidade, px/passo</translation>
    </message>
    <message>
        <source>Таблица измерений</source>
        <translation>Tabela de medições</translation>
    </message>
    <message>
        <source>Копировать таблицу</source>
        <translation>Copiar a tabela</translation>
    </message>
    <message>
        <source>Сохранить как CSV…</source>
        <translation>Salvar como CSV…</translation>
    </message>
    <message>
        <source>Очистить таблицу</source>
        <translation>Limpar a tabela</translation>
    </message>
    <message>
        <source>Сохранить таблицу измерений</source>
        <translation>Salvar a tabela de medições</translation>
    </message>
    <message>
        <source>измерения</source>
        <translation>medições</translation>
    </message>
    <message>
        <source>Таблицы CSV (*.csv)</source>
        <translation>Tabelas CSV (*.csv)</translation>
    </message>
    <message>
        <source>Не удалось сохранить таблицу в «%1»: %2.</source>
        <translation>Não foi possível salvar a tabela em “%1”: %2.</translation>
    </message>
</context>
<context>
    <name>MeasurementsPanel</name>
    <message>
        <source>Закрыть измерения (Esc)</source>
        <translation>Fechar as medições (Esc)</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Для работы Umbrett в браузере нужен JavaScript: разрешите его для этой страницы и откройте её снова.</source>
        <translation>O Umbrett precisa de JavaScript para funcionar no navegador: permita-o para esta página e abra-a de novo.</translation>
    </message>
    <message>
        <source>Этот браузер не умеет выполнять WebAssembly, а без него Umbrett не работает. Откройте страницу в современном браузере: Chromium, Chrome, Firefox, Edge или Safari.</source>
        <translation>Este navegador não consegue executar WebAssembly, e sem ele o Umbrett não funciona. Abra a página em um navegador atual: Chromium, Chrome, Firefox, Edge ou Safari.</translation>
    </message>
    <message>
        <source>Umbrett не удалось запустить в этом браузере: %1</source>
        <translation>Não foi possível iniciar o Umbrett neste navegador: %1</translation>
    </message>
    <message>
        <source>Команды окна</source>
        <translation>Comandos da janela</translation>
    </message>
    <message>
        <source>Анимация остановлена: в настройках системы просят меньше движения на экране. Её можно продолжить этой кнопкой или клавишей Pause.</source>
        <translation>A animação está pausada: as configurações do sistema pedem menos movimento na tela. Ela continua com este botão ou com a tecla Pause.</translation>
    </message>
    <message>
        <source>Продолжить</source>
        <translation>Continuar</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Неизвестная ошибка</source>
        <translation>Erro desconhecido</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Поле: ионы и электроны</source>
        <translation>Campo do modelo: íons e elétrons</translation>
    </message>
    <message>
        <source>Запуск</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Перезапускает процесс</source>
        <translation>Reinicia a simulação</translation>
    </message>
    <message>
        <source>Уменьшает напряженность</source>
        <translation>Diminui a intensidade do campo</translation>
    </message>
    <message>
        <source>Увеличивает напряженность</source>
        <translation>Aumenta a intensidade do campo</translation>
    </message>
    <message>
        <source>Обнуляет напряженность</source>
        <translation>Zera a intensidade do campo</translation>
    </message>
    <message>
        <source>E(внеш)</source>
        <translation>E(ext)</translation>
    </message>
    <message>
        <source>Средняя скорость</source>
        <translation>Velocidade média</translation>
    </message>
    <message>
        <source>Дрейфовая скорость</source>
        <translation>Velocidade de deriva</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Umbrett1.0 — пауза</source>
        <translation>Umbrett1.0 — em pausa</translation>
    </message>
    <message>
        <source>Umbrett1.0 — пауза, скорость 1/2</source>
        <translation>Umbrett1.0 — em pausa, velocidade 1/2</translation>
    </message>
    <message>
        <source>Umbrett1.0 — скорость 1/2</source>
        <translation>Umbrett1.0 — velocidade 1/2</translation>
    </message>
    <message>
        <source>Umbrett1.0 — пауза, скорость 1/4</source>
        <translation>Umbrett1.0 — em pausa, velocidade 1/4</translation>
    </message>
    <message>
        <source>Umbrett1.0 — скорость 1/4</source>
        <translation>Umbrett1.0 — velocidade 1/4</translation>
    </message>
    <message>
        <source>- Уменьшает напряженность</source>
        <translation>- Diminui a intensidade do campo</translation>
    </message>
    <message>
        <source>+ Увеличивает напряженность</source>
        <translation>+ Aumenta a intensidade do campo</translation>
    </message>
    <message>
        <source>0 Обнуляет напряженность</source>
        <translation>0 Zera a intensidade do campo</translation>
    </message>
</context>
</TS>
