// What the page says instead of a topic or instead of the program: in Russian, never a blank page.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { launch, open, pageWithDamaged, pageWithHelp, ticks, waitForTicks } from './browser.mjs';

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

async function helpText(page) {
  return page.evaluate(() => {
    const panel = document.getElementById('umbrett-help');
    return panel && !panel.hidden
      ? [panel.querySelector('h2').textContent, panel.querySelector('.topic').textContent] : null;
  });
}

// A file or a topic over a limit never reaches the page: the build refuses it (helpbuild.test.mjs).
const files = [
  { name: 'a file without the topic asked for', text: '@topic F1\n# Справка\n',
    item: 'N3', message: 'В файле справки «Umbrett.hlp» нет раздела «About».' },
  { name: 'no file of that name in the page', text: '@topic F1\n', file: 'Other.hlp',
    item: 'N2', message: 'Файл справки «Umbrett.hlp» не найден.' },
];

for (const { name, text, file, item, message } of files) {
  test(`${name}: the desktop's message, and the animation goes on`, async () => {
    const fixture = pageWithHelp(file ? { 'Umbrett.hlp': null, [file]: text } : { 'Umbrett.hlp': text });
    const { page } = await open(browser, { url: fixture.url });
    await waitForTicks(page, 1);
    await page.click('#N1 > [role="menuitem"]');
    await page.click(`#${item}`);
    assert.deepEqual(await helpText(page), ['Ошибка — Справка Umbrett', message]);
    await waitForTicks(page, (await ticks(page)) + 3);
    await page.close();
    fixture.remove();
  });
}

test('with JavaScript off the page says that it needs it', async () => {
  const { page } = await open(browser, { javaScript: false });
  const text = await page.evaluate(() => document.body.innerText);
  assert.match(text, /^Для работы Umbrett в браузере нужен JavaScript/);
  await page.close();
});

test('without WebAssembly the page says so in Russian', async () => {
  const { page } = await open(browser, { before: () => { delete globalThis.WebAssembly; } });
  await page.waitForSelector('#umbrett-message:not([hidden])', { timeout: 10000 });
  const text = await page.evaluate(() => document.getElementById('umbrett-message').textContent);
  assert.match(text, /^Этот браузер не умеет выполнять WebAssembly/);
  assert.equal(await page.evaluate(() => document.getElementById('TForm1')), null);
  await page.close();
});

// The messages before the program runs are packed: where they do not unpack, the Russian ones.
test('a page whose own texts are damaged still says in Russian that the program could not start', async () => {
  const fixture = pageWithDamaged('umbrett-page-texts');
  try {
    const { page, errors } = await open(browser, {
      url: fixture.url, languages: ['en-US', 'en'],
      before: () => {
        WebAssembly.instantiate = WebAssembly.instantiateStreaming = () => Promise.reject(new Error('refused'));
      },
    });
    await page.waitForSelector('#umbrett-message:not([hidden])', { timeout: 10000 });
    assert.equal(await page.evaluate(() => document.getElementById('umbrett-message').textContent),
      'Umbrett не удалось запустить в этом браузере: Error: refused');
    assert.deepEqual(errors, []);
    await page.close();
  } finally {
    fixture.remove();
  }
});

// The help files and the notices come after the first frame: where they do not unpack, the page
// says so, and the commands, which wait for them, run all the same.
test('a page whose help files are damaged says so, and its commands still run', async () => {
  const fixture = pageWithDamaged('umbrett-help-files');
  try {
    const { page } = await open(browser, { url: fixture.url });
    await page.waitForSelector('#umbrett-message:not([hidden])', { timeout: 10000 });
    assert.match(await page.evaluate(() => document.getElementById('umbrett-message').textContent),
      /^Umbrett не удалось запустить в этом браузере: Error: the page is damaged/);
    await page.click('#umbrett-toolbar button[data-command="Pause"]');
    await page.waitForFunction(() => UmbrettPage.status().journal.some((entry) => entry.command === 'Pause'),
      { polling: 20, timeout: 10000 });
    // A key of a command that is not the one its button shows (Pause's Ctrl+Space) reaches it too.
    await page.keyboard.down('Control');
    await page.keyboard.press('Space');
    await page.keyboard.up('Control');
    await page.waitForFunction(() => UmbrettPage.status().journal.some((entry) => entry.command === 'Ctrl+Space'),
      { polling: 20, timeout: 10000 });
    await page.close();
  } finally {
    fixture.remove();
  }
});

test('an exception thrown in a handler is shown in the page as the desktop shows it, and the ticks go on', async () => {
  const { page, errors } = await open(browser);
  await waitForTicks(page, 1);
  // A text too large for the program's memory: the help's handler fails with std::bad_alloc.
  await page.evaluate(() => {
    const translate = UmbrettTexts.translate;
    UmbrettTexts.translate = (context, source) => (context === 'HelpViewer'
      ? 'x'.repeat(32 * 1024 * 1024) : translate(context, source));
  });
  await page.keyboard.press('F1');
  await page.waitForSelector('#umbrett-message:not([hidden])', { timeout: 10000 });
  const text = await page.evaluate(() => document.getElementById('umbrett-message').textContent);
  assert.equal(text, 'std::bad_alloc'); // what() of a standard exception, as the desktop's box says
  await waitForTicks(page, (await ticks(page)) + 5);
  assert.deepEqual(errors, []); // caught by the program, not left to the browser
  await page.close();
});
