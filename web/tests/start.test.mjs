// The page's start: the first frame waits for nothing it does not show, nothing asked for
// meanwhile is lost, and the program runs wherever the browser lets it be compiled.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { launch, open, waitForTicks } from './browser.mjs';

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

const Polling = { polling: 20, timeout: 30000 };

// Before the page's scripts: counts the number formats made, and at the moment the window is
// shown notes what is in hand and asks for the help at once, from the menu or by F1.
function watchStart() {
  let made = 0;
  const Original = Intl.NumberFormat;
  Intl.NumberFormat = new Proxy(Original, {
    construct: (target, args) => { made += 1; return new target(...args); },
    apply: (target, self, args) => { made += 1; return target(...args); },
  });
  new MutationObserver((changes, observer) => {
    const form = document.getElementById('TForm1');
    if (!form || form.hidden) return;
    observer.disconnect();
    window.atShow = { numberFormats: made, unpacked: UmbrettData.unpacked(),
      names: document.getElementById('Image2').getAttribute('aria-label') };
    if (window.name !== 'F1') {
      document.getElementById('N2').click();
      return;
    }
    const key = new KeyboardEvent('keydown', { key: 'F1', code: 'F1', bubbles: true, cancelable: true });
    document.body.dispatchEvent(key);
    window.atShow.keyKeptFromBrowser = key.defaultPrevented;
  }).observe(document, { subtree: true, childList: true, attributes: true, attributeFilter: ['hidden'] });
}

test('the window is shown before the help is unpacked, and a command given then still runs', async () => {
  const { page, errors } = await open(browser, { before: watchStart });
  await page.waitForFunction(() => window.atShow !== undefined, Polling);
  const atShow = await page.evaluate(() => window.atShow);
  assert.equal(atShow.unpacked, false);
  assert.equal(atShow.numberFormats, 0, 'the first frame loaded the number formats');
  // The command waited for the help, then ran once, as if chosen a moment later.
  await page.waitForFunction(() => document.getElementById('umbrett-help')?.hidden === false, Polling);
  assert.equal(await page.evaluate(() => document.getElementById('umbrett-help').dataset.topic), 'F1');
  const journal = await page.evaluate(() => UmbrettPage.status().journal);
  assert.deepEqual(journal.map((entry) => entry.command), ['N2']);
  assert.equal(await page.evaluate(() => UmbrettData.unpacked()), true);
  // The canvases' names come once the first frame is drawn.
  await waitForTicks(page, 1);
  const names = await page.evaluate(() => ['Image2', 'Image4'].map(
    (id) => document.getElementById(id).getAttribute('aria-label')));
  for (const name of names) assert.match(name ?? '', /\d/);
  assert.deepEqual(errors, []);
  await page.close();
});

test('F1 pressed before the help is unpacked is kept from the browser and opens the help', async () => {
  const { page, errors } = await open(browser, {
    before: `window.name = 'F1'; (${watchStart.toString()})();`,
  });
  await page.waitForFunction(() => window.atShow !== undefined, Polling);
  const atShow = await page.evaluate(() => window.atShow);
  assert.equal(atShow.unpacked, false);
  assert.equal(atShow.keyKeptFromBrowser, true);
  await page.waitForFunction(() => document.getElementById('umbrett-help')?.hidden === false, Polling);
  assert.equal(await page.evaluate(() => document.getElementById('umbrett-help').dataset.topic), 'F1');
  const journal = await page.evaluate(() => UmbrettPage.status().journal);
  assert.deepEqual(journal.map((entry) => entry.command), ['F1']);
  assert.deepEqual(errors, []);
  await page.close();
});

// Before the page's scripts: the faces that the browser has when the window is first shown.
function watchFaces() {
  new MutationObserver((changes, observer) => {
    const form = document.getElementById('TForm1');
    if (!form || form.hidden) return;
    observer.disconnect();
    window.facesAtShow = [...document.fonts].map((face) => face.unicodeRange);
  }).observe(document, { subtree: true, childList: true, attributes: true, attributeFilter: ['hidden'] });
}

test('the first frame decodes the faces of its own language alone, the others come after it', async () => {
  const cases = [
    { languages: ['ru'], atShow: 1, letter: null },
    { languages: ['zh-CN', 'zh'], atShow: 2, letter: '中' },
    { languages: ['kk-KZ', 'kk'], atShow: 2, letter: 'ә' },
    { languages: ['en-US', 'en'], atShow: 1, letter: null },
  ];
  for (const { languages, atShow, letter } of cases) {
    const { page, errors } = await open(browser, { languages, before: watchFaces });
    await page.waitForFunction(() => window.facesAtShow !== undefined, Polling);
    const ranges = await page.evaluate(() => window.facesAtShow);
    assert.equal(ranges.length, atShow, `${languages[0]}: ${ranges.join('; ')}`);
    assert.equal(ranges.filter((range) => range === 'U+0-10FFFF').length, 1, 'the serif face for all');
    if (letter) {
      const code = letter.codePointAt(0);
      const holds = (range) => range.split(',').some((part) => {
        const [from, to = from] = part.trim().slice(2).split('-').map((hex) => parseInt(hex, 16));
        return from <= code && code <= to;
      });
      assert.ok(ranges.some((range) => range !== 'U+0-10FFFF' && holds(range)),
        `${languages[0]}: no face for ${letter} at the first frame`);
    }
    // Once the rest is unpacked, every face is in hand, whatever the language.
    await page.waitForFunction(() => UmbrettData.unpacked(), Polling);
    assert.equal(await page.evaluate(() => document.fonts.size),
      await page.evaluate(() => document.querySelectorAll('script.umbrett-font').length));
    assert.ok(await page.evaluate(() => document.fonts.size) >= 3);
    assert.deepEqual(errors, []);
    await page.close();
  }
});

// Before the page's scripts: every WebAssembly memory that a script of the page makes, held weakly.
function watchMemories() {
  const Original = WebAssembly.Memory;
  window.memoriesMade = [];
  WebAssembly.Memory = function Memory(descriptor) {
    const memory = new Original(descriptor);
    window.memoriesMade.push(new WeakRef(memory));
    return memory;
  };
  WebAssembly.Memory.prototype = Original.prototype;
}

test('once the rest is unpacked, the payloads\' decoder holds no memory', async () => {
  const { page, errors } = await open(browser, { before: watchMemories });
  await page.waitForFunction(() => UmbrettData.unpacked(), Polling);
  await waitForTicks(page, 2);
  assert.equal(await page.evaluate(() => window.memoriesMade.length), 1, 'the decoder\'s memory');
  const session = await page.createCDPSession();
  await session.send('HeapProfiler.collectGarbage');
  assert.equal(await page.evaluate(() => window.memoriesMade[0].deref()), undefined);
  // A payload unpacked later still is: "Umbrett" as seven-bit text.
  assert.equal(await page.evaluate(
    () => new TextDecoder().decode(UmbrettBytes("*[,'\x13\x15ht"))), 'Umbrett');
  assert.deepEqual(errors, []);
  await page.close();
});

// A number format costs some hundred microseconds to make: the page makes each it needs once, not
// again for the texts that the ticks renew every second.
test('the running window makes no number format once it has its first ones', async () => {
  const { page, errors } = await open(browser, { before: () => {
    window.formatsMade = 0;
    const Original = Intl.NumberFormat;
    Intl.NumberFormat = new Proxy(Original, {
      construct: (target, args) => { window.formatsMade += 1; return new target(...args); },
      apply: (target, self, args) => { window.formatsMade += 1; return target(...args); },
    });
  } });
  await waitForTicks(page, 5);
  const early = await page.evaluate(() => window.formatsMade);
  assert.ok(early >= 1, 'the texts have numbers');
  // The canvases' names are renewed once a second: three times or more in these ticks.
  const before = await page.evaluate(() => document.getElementById('Image3').getAttribute('aria-label'));
  await waitForTicks(page, 40);
  assert.notEqual(await page.evaluate(() => document.getElementById('Image3').getAttribute('aria-label')), before);
  assert.equal(await page.evaluate(() => window.formatsMade), early);
  assert.deepEqual(errors, []);
  await page.close();
});

// Before the page's scripts: the page's thread compiles no module above 4 kB, as Chromium once
// refused; with `nowhere`, no thread compiles one, as with a damaged program.
function refuseLargeModules(nowhere) {
  const Original = WebAssembly.Module;
  window.refused = 0;
  WebAssembly.Module = function Module(bytes) {
    if (bytes.byteLength <= 4096) return new Original(bytes);
    window.refused += 1;
    throw new RangeError('WebAssembly.Module(): too large for the main thread');
  };
  WebAssembly.Module.prototype = Original.prototype;
  if (nowhere) {
    WebAssembly.compile = () => Promise.reject(new WebAssembly.CompileError('not compiled'));
  }
}

test('a browser that compiles no large module on the page\'s thread runs the program all the same', async () => {
  const { page, errors } = await open(browser, { before: `(${refuseLargeModules.toString()})(false);` });
  await waitForTicks(page, 3);
  assert.equal(await page.evaluate(() => window.refused), 1);
  assert.equal(await page.evaluate(() => document.getElementById('umbrett-message').hidden), true);
  assert.deepEqual(errors, []);
  await page.close();
});

test('a program that no thread compiles is reported, not a blank page', async () => {
  const { page } = await open(browser, { before: `(${refuseLargeModules.toString()})(true);` });
  await page.waitForSelector('#umbrett-message:not([hidden])', Polling);
  assert.equal(await page.evaluate(() => document.getElementById('umbrett-message').textContent),
    'Umbrett не удалось запустить в этом браузере: CompileError: not compiled');
  assert.equal(await page.evaluate(() => window.refused), 1);
  await page.close();
});
