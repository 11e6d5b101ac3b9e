// The page's language and its texts: the program's catalogues from translations/*.ts, built into
// the page, and the page's own texts, marked for Qt's lupdate as the program's are. Russian, the
// program's own language, is the source of every text.
'use strict';

// Marks a text for lupdate, which reads this file; here it keeps the text's context and its
// Russian source, which the catalogues look the translation up by.
const QT_TRANSLATE_NOOP = (context, source) => ({ context, source });

const UmbrettTexts = (() => {
  // page.py writes the first into the page for a browser without JavaScript, in every language,
  // since such a page cannot choose one.
  const own = {
    noScript: QT_TRANSLATE_NOOP('Page', 'Для работы Umbrett в браузере нужен JavaScript: разрешите его для этой страницы и откройте её снова.'),
    noWebAssembly: QT_TRANSLATE_NOOP('Page', 'Этот браузер не умеет выполнять WebAssembly, а без него Umbrett не работает. Откройте страницу в современном браузере: Chromium, Chrome, Firefox, Edge или Safari.'),
    failed: QT_TRANSLATE_NOOP('Page', 'Umbrett не удалось запустить в этом браузере: %1'),
    helpClose: QT_TRANSLATE_NOOP('HelpPanel', 'Закрыть справку (Esc)'),
    reducedMotion: QT_TRANSLATE_NOOP('Page', 'Анимация остановлена: в настройках системы просят меньше движения на экране. Её можно продолжить этой кнопкой или клавишей Pause.'),
    continue: QT_TRANSLATE_NOOP('Page', 'Продолжить'),
    measureClose: QT_TRANSLATE_NOOP('MeasurementsPanel', 'Закрыть измерения (Esc)'),
    toolbar: QT_TRANSLATE_NOOP('Page', 'Команды окна'),
    licences: QT_TRANSLATE_NOOP('HelpPanel', 'Лицензии библиотек, шрифтов и среды выполнения, которые входят в эту страницу'),
    licencesTitle: QT_TRANSLATE_NOOP('HelpPanel', 'Лицензии'),
  };

  // The messages before the program runs, in every language that has a catalogue, are unpacked
  // only when one is shown: the choice of language needs only the languages' names. All other
  // texts come with the program (add), unpacked from the page. Russian itself has none.
  const packedTexts = document.getElementById('umbrett-page-texts');
  const names = packedTexts.dataset.languages.split(' ').filter((name) => name);
  const packedNames = ['noWebAssembly', 'failed']; // page.py packs these
  let unpackedTexts = false;
  const has = (object, key) => Object.prototype.hasOwnProperty.call(object, key);

  // As the desktop chooses: the first of the user's languages that is Russian or that the program
  // has a translation into, the one catalogue of that language ("pt-PT" takes "pt_BR"); with none
  // of them, Russian. Returns the catalogue's name and the tag asked for, whose numbers are shown.
  function choose(wanted) {
    for (const tag of wanted) {
      const language = String(tag).toLowerCase().split(/[-_]/)[0];
      if (language === 'ru') return { language: 'ru', tag: 'ru' };
      const name = names.find((c) => c.toLowerCase().split('_')[0] === language);
      if (name) return { language: name, tag: String(tag) };
    }
    return { language: 'ru', tag: 'ru' };
  }

  const wanted = navigator.languages && navigator.languages.length
    ? navigator.languages : [navigator.language || ''];
  const { language, tag } = choose(wanted);
  const catalogue = {}; // context -> Russian source -> translation, of the page's language
  document.documentElement.lang = language.replace('_', '-');
  // Arabic reads right to left: the texts, the menus and the help, never the window's places.
  const direction = language === 'ar' ? 'rtl' : 'ltr';

  // A whole number as the page's language writes it, without grouping, as the desktop's QLocale.
  // Made at the first number: loading the browser's number formats costs milliseconds that the
  // first frame need not wait for.
  let numbers = null;
  function number(n) {
    if (!numbers) {
      try {
        numbers = new Intl.NumberFormat(tag, { useGrouping: false });
      } catch (error) {
        numbers = new Intl.NumberFormat(language.replace('_', '-'), { useGrouping: false });
      }
    }
    return numbers.format(n);
  }

  function translate(context, source) {
    const texts = has(catalogue, context) ? catalogue[context] : {};
    return has(texts, source) ? texts[source] : source;
  }

  // %1 to %9 all at once, as Qt's arg() with several arguments: an argument is never searched.
  function fillIn(text, ...args) {
    return text.replace(/%([1-9])/g, (mark, n) => (n <= args.length ? String(args[n - 1]) : mark));
  }

  // The messages before the program runs, of the page's language. A damaged page still says that
  // the program could not start, in Russian.
  function unpackTexts() {
    unpackedTexts = true;
    let all;
    try {
      all = JSON.parse(new TextDecoder().decode(UmbrettLzma(UmbrettBase64(packedTexts.textContent))));
    } catch (error) {
      return;
    }
    for (const [context, texts] of Object.entries(has(all, language) ? all[language] : {})) {
      catalogue[context] = Object.assign(catalogue[context] || {}, texts);
    }
  }

  // One of the page's own texts in its language, its %1... filled in.
  function text(name, ...args) {
    if (!unpackedTexts && packedNames.includes(name)) unpackTexts();
    return fillIn(translate(own[name].context, own[name].source), ...args);
  }

  // The program's texts, beside the page's own: every context and Russian source once, and each
  // language's translations in their order, null where it has none (page.py).
  function add({ sources, translations }) {
    if (!has(translations, language)) return;
    translations[language].forEach((translation, i) => {
      if (translation === null) return;
      const [context, source] = sources[i];
      if (!has(catalogue, context)) catalogue[context] = {};
      catalogue[context][source] = translation;
    });
  }

  return { language, direction, number, translate, text, add };
})();
