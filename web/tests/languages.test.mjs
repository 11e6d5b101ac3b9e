// The page in the browser's language: the window's texts, the help and its messages and the page's
// own texts in English, Ukrainian and Spanish; Russian, the program's own language, where the
// browser asks for Russian or for no language the program has, pixel for pixel the same page.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { launch, open, pageWithHelp, press, ticks, waitForTicks } from './browser.mjs';
import { decodePng } from './png.mjs';

const russian = {
  lang: 'ru', start: 'Запуск', startHint: 'Перезапускает процесс', minusHint: 'Уменьшает напряженность',
  plusHint: 'Увеличивает напряженность', zeroHint: 'Обнуляет напряженность', field: 'E(внеш)',
  mean: 'Средняя скорость', drift: 'Дрейфовая скорость', help: 'Справка', about: 'О программе',
  fieldName: 'Поле: ионы и электроны', paused: 'Umbrett1.0 — пауза', helpTitle: '%1 — Справка Umbrett',
  error: 'Ошибка', close: 'Закрыть справку (Esc)', helpFile: 'Umbrett.hlp',
  f1: 'Электрический ток в металле', aboutTopic: 'О программе',
  noTopic: 'В файле справки «%1» нет раздела «%2».',
  lineTooLong: 'В разделе «%2» файла справки «%1» строка %3 длиннее %4 знаков.',
  noWebAssembly: 'Этот браузер не умеет выполнять WebAssembly, а без него Umbrett не работает. ' +
    'Откройте страницу в современном браузере: Chromium, Chrome, Firefox, Edge или Safari.',
  failed: 'Umbrett не удалось запустить в этом браузере: %1',
  noScript: 'Для работы Umbrett в браузере нужен JavaScript: разрешите его для этой страницы и ' +
    'откройте её снова.',
};
const english = {
  lang: 'en', start: 'Start', startHint: 'Restarts the simulation', minusHint: 'Decreases the field strength',
  plusHint: 'Increases the field strength', zeroHint: 'Sets the field strength to zero', field: 'E(ext)',
  mean: 'Mean velocity', drift: 'Drift velocity', help: 'Help', about: 'About',
  fieldName: 'Model area: ions and electrons', paused: 'Umbrett1.0 — paused', helpTitle: '%1 — Umbrett Help',
  error: 'Error', close: 'Close help (Esc)', helpFile: 'Umbrett.en.hlp',
  f1: 'Electric current in a metal', aboutTopic: 'About Umbrett',
  noTopic: 'The help file “%1” has no topic “%2”.',
  lineTooLong: 'In the topic “%2” of the help file “%1”, line %3 is longer than %4 characters.',
  noWebAssembly: 'This browser cannot run WebAssembly, and Umbrett does not work without it. Open ' +
    'the page in a current browser: Chromium, Chrome, Firefox, Edge or Safari.',
  failed: 'Umbrett could not be started in this browser: %1',
  noScript: 'Umbrett needs JavaScript to run in a browser: allow it for this page and open the page again.',
};
const ukrainian = {
  lang: 'uk', start: 'Запуск', startHint: 'Перезапускає модель', minusHint: 'Зменшує напруженість',
  plusHint: 'Збільшує напруженість', zeroHint: 'Обнуляє напруженість', field: 'E(зовн.)',
  mean: 'Середня швидкість', drift: 'Дрейфова швидкість', help: 'Довідка', about: 'Про програму',
  fieldName: 'Поле: іони й електрони', paused: 'Umbrett1.0 — пауза', helpTitle: '%1 — Довідка Umbrett',
  error: 'Помилка', close: 'Закрити довідку (Esc)', helpFile: 'Umbrett.uk.hlp',
  f1: 'Електричний струм у металі', aboutTopic: 'Про програму',
  noTopic: 'У файлі довідки «%1» немає розділу «%2».',
  lineTooLong: 'У розділі «%2» файлу довідки «%1» рядок %3 довший за %4 знаків.',
  noWebAssembly: 'Цей браузер не вміє виконувати WebAssembly, а без нього Umbrett не працює. ' +
    'Відкрийте сторінку в сучасному браузері: Chromium, Chrome, Firefox, Edge або Safari.',
  failed: 'Не вдалося запустити Umbrett у цьому браузері: %1',
  noScript: 'Щоб Umbrett працював у браузері, потрібен JavaScript: дозвольте його для цієї сторінки ' +
    'й відкрийте її знову.',
};
const spanish = {
  lang: 'es', start: 'Reiniciar', startHint: 'Reinicia la simulación', minusHint: 'Disminuye la intensidad del campo',
  plusHint: 'Aumenta la intensidad del campo', zeroHint: 'Pone a cero la intensidad del campo',
  field: 'E(ext)', mean: 'Velocidad media', drift: 'Velocidad de deriva', help: 'Ayuda', about: 'Acerca de',
  fieldName: 'Zona del modelo: iones y electrones', paused: 'Umbrett1.0 — en pausa', helpTitle: '%1 — Ayuda de Umbrett',
  error: 'Error', close: 'Cerrar la ayuda (Esc)', helpFile: 'Umbrett.es.hlp',
  f1: 'La corriente eléctrica en un metal', aboutTopic: 'Acerca de Umbrett',
  noTopic: 'El archivo de ayuda «%1» no tiene la sección «%2».',
  lineTooLong: 'En la sección «%2» del archivo de ayuda «%1», la línea %3 tiene más de %4 caracteres.',
  noWebAssembly: 'Este navegador no puede ejecutar WebAssembly y, sin él, Umbrett no funciona. Abra ' +
    'la página en un navegador actual: Chromium, Chrome, Firefox, Edge o Safari.',
  failed: 'No se pudo iniciar Umbrett en este navegador: %1',
  noScript: 'Umbrett necesita JavaScript para funcionar en el navegador: actívelo para esta página y ' +
    'vuelva a abrirla.',
};

// As the desktop chooses: the first of the user's languages that is Russian or translated.
const browsers = [
  { name: 'a Russian browser', languages: ['ru-RU', 'ru', 'en'], texts: russian },
  { name: 'an English browser', languages: ['en-US', 'en'], texts: english },
  { name: 'a Ukrainian browser', languages: ['uk-UA', 'uk', 'ru'], texts: ukrainian },
  { name: 'a Spanish browser', languages: ['es-419', 'es'], texts: spanish },
  { name: 'a browser for Esperanto, then Ukrainian', languages: ['eo', 'uk'], texts: ukrainian },
  { name: 'a German browser, which the program lacks', languages: ['de-DE', 'de'], texts: russian },
];

const fill = (text, ...args) => text.replace(/%([1-9])/g, (mark, n) => args[n - 1]);

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

async function windowTexts(page) {
  return page.evaluate(() => {
    const e = (id) => document.getElementById(id);
    return {
      lang: document.documentElement.lang,
      title: document.title,
      captions: ['Button1', 'Button2', 'Button3', 'Button4', 'Label1', 'Label2', 'Label3'].map((id) => e(id).textContent),
      hints: ['Button1', 'Button2', 'Button3', 'Button4'].map((id) => e(id).title),
      names: ['Image1', 'Image2', 'Image3', 'Image4', 'Button1', 'Button2', 'Button3', 'Button4']
        .map((id) => e(id).getAttribute('aria-label')),
      menu: [e('N1').querySelector('[role="menuitem"]').textContent,
        ...['N2', 'N3'].map((id) => e(id).querySelector('.caption').textContent)],
    };
  });
}

async function helpShown(page) {
  return page.evaluate(() => {
    const panel = document.getElementById('umbrett-help');
    return panel.hidden ? null : { title: panel.querySelector('h2').textContent,
      text: panel.querySelector('.topic').textContent, close: panel.querySelector('button').title };
  });
}

async function choose(page, item) {
  await page.click('#N1 > [role="menuitem"]');
  await page.click(`#${item}`);
}

for (const { name, languages, texts: t } of browsers) {
  test(`under ${name} the window, the help and the pause speak ${t.lang}`, async () => {
    const { page, errors } = await open(browser, { languages });
    await waitForTicks(page, 1);
    assert.deepEqual(await windowTexts(page), {
      lang: t.lang, title: 'Umbrett1.0',
      captions: [t.start, '-', '+', '0', t.field, t.mean, t.drift],
      hints: [t.startHint, t.minusHint, t.plusHint, t.zeroHint],
      names: [t.fieldName, t.field, t.mean, t.drift, t.start, t.minusHint, t.plusHint, t.zeroHint],
      menu: [t.help, t.help, t.about],
    });
    await press(page, 'F1');
    const help = await helpShown(page);
    assert.equal(help.title, fill(t.helpTitle, t.f1));
    assert.equal(help.close, t.close);
    await choose(page, 'N3');
    assert.equal((await helpShown(page)).title, fill(t.helpTitle, t.aboutTopic));
    await press(page, 'Pause');
    assert.equal(await page.title(), t.paused);
    await press(page, 'Pause');
    assert.equal(await page.title(), 'Umbrett1.0');
    assert.deepEqual(errors, []);
    await page.close();
  });

  test(`under ${name} the help's messages speak ${t.lang} and name ${t.helpFile}`, async () => {
    // A line too long on the file's line 4, and no topic "About".
    const fixture = pageWithHelp({ [t.helpFile]: `@topic F1\n# T\n\n${'x'.repeat(1001)}\n` });
    const { page } = await open(browser, { url: fixture.url, languages });
    await waitForTicks(page, 1);
    await press(page, 'F1');
    const error = fill(t.helpTitle, t.error);
    assert.deepEqual(await helpShown(page),
      { title: error, text: fill(t.lineTooLong, t.helpFile, 'F1', 4, 1000), close: t.close });
    await choose(page, 'N3');
    assert.deepEqual(await helpShown(page),
      { title: error, text: fill(t.noTopic, t.helpFile, 'About'), close: t.close });
    await page.close();
    fixture.remove();
  });

  const starts = [
    { what: 'without WebAssembly', before: () => { delete globalThis.WebAssembly; }, said: t.noWebAssembly },
    { what: 'whose WebAssembly refuses the program', said: fill(t.failed, 'Error: refused'),
      before: () => { WebAssembly.instantiate = () => Promise.reject(new Error('refused')); } },
  ];
  for (const { what, before: prepare, said } of starts) {
    test(`under ${name} a browser ${what} says so in ${t.lang}`, async () => {
      const { page } = await open(browser, { languages, before: prepare });
      await page.waitForSelector('#umbrett-message:not([hidden])', { timeout: 10000 });
      assert.equal(await page.evaluate(() => document.getElementById('umbrett-message').textContent), said);
      await page.close();
    });
  }
}

// A translation of the help left out of the page: the Russian file, as on the desktop.
for (const { name, languages, texts: t } of browsers.filter((b) => b.texts !== russian)) {
  test(`under ${name} without ${t.helpFile} in the page the help is the Russian one`, async () => {
    const fixture = pageWithHelp({ [t.helpFile]: null });
    const { page } = await open(browser, { url: fixture.url, languages });
    await waitForTicks(page, 1);
    await press(page, 'F1');
    assert.equal((await helpShown(page)).title, fill(t.helpTitle, russian.f1));
    await page.close();
    fixture.remove();
  });
}

// Russian first, then the translations in the order of their files' names.
test('with JavaScript off the page says that it needs it in all four languages', async () => {
  const { page } = await open(browser, { javaScript: false, languages: ['en-US', 'en'] });
  const said = await page.evaluate(() => [...document.querySelectorAll('noscript p, p.umbrett-message')]
    .filter((p) => p.offsetParent !== null).map((p) => [p.lang, p.textContent]));
  assert.deepEqual(said, [russian, english, spanish, ukrainian].map((t) => [t.lang, t.noScript]));
  await page.close();
});

// The window at the same tick under two browsers: pause, then single steps to the tick.
async function windowAtTick(languages, tick) {
  const { page } = await open(browser, { languages });
  await waitForTicks(page, 2);
  await press(page, 'Pause');
  assert.ok((await ticks(page)) <= tick, 'the page ran past the tick before it paused');
  while ((await ticks(page)) < tick) await press(page, 'Control+ArrowRight');
  const picture = decodePng(Buffer.from(await page.screenshot({ type: 'png' })));
  await page.close();
  return picture;
}

test('a German browser gets the Russian window pixel for pixel, an English one does not', async () => {
  const tick = 30;
  const ru = await windowAtTick(['ru-RU', 'ru'], tick);
  const de = await windowAtTick(['de-DE', 'de'], tick);
  const en = await windowAtTick(['en-US', 'en'], tick);
  assert.deepEqual([de.width, de.height], [ru.width, ru.height]);
  assert.ok(de.rgba.equals(ru.rgba), 'the German page differs from the Russian one');
  assert.ok(!en.rgba.equals(ru.rgba), 'the English page shows the Russian texts');
});
