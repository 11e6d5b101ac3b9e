// The page as a screen reader and the keyboard find it: the canvases' names with their values,
// the one live region, the menu bar, the help as a dialog, the panels at 320 px, reduced motion,
// and axe-core's WCAG rules in every language.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { after, before, test } from 'node:test';
import { launch, open, press, ticks, waitForTicks } from './browser.mjs';

const require = createRequire(import.meta.url);
// In the tests only, never in the page; run through the driver, which the page's content
// security policy (no script but its own) does not stop.
const axeSource = readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

// By time, not by animation frames, which a page behind the others does not get.
const Polling = { polling: 50, timeout: 30000 };
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const focused = (page) => page.evaluate(() => document.activeElement?.id || document.activeElement?.tagName);
const labels = (page) => page.evaluate(() => Object.fromEntries(['Image1', 'Image2', 'Image3', 'Image4']
  .map((id) => [id, document.getElementById(id).getAttribute('aria-label')])));
const roles = (page) => page.evaluate(() => ['Image1', 'Image2', 'Image3', 'Image4']
  .map((id) => document.getElementById(id).getAttribute('role')));

// The focus on the button of that id, by Tab from the page's start, as a keyboard user gets there.
async function tabTo(page, id) {
  for (let i = 0; i < 8 && await focused(page) !== id; ++i) await page.keyboard.press('Tab');
  assert.equal(await focused(page), id);
}

// Every text the live region was filled with, from now on.
async function listen(page) {
  await page.evaluate(() => {
    window.told = [];
    const region = document.getElementById('umbrett-announcer');
    new MutationObserver(() => { if (region.textContent) window.told.push(region.textContent); })
      .observe(region, { childList: true, characterData: true, subtree: true });
  });
  return () => page.evaluate(() => window.told.slice());
}

test('each canvas is an image named by its title with its value, as the desktop reads them', async () => {
  const { page, errors } = await open(browser);
  await waitForTicks(page, 12); // the motion is told at most once a second
  assert.deepEqual(await roles(page), ['img', 'img', 'img', 'img']);
  let named = await labels(page);
  assert.equal(named.Image2, 'E(внеш): 3,01');
  assert.equal(named.Image4, 'Дрейфовая скорость: E = 3,01');
  assert.match(named.Image3, /^Средняя скорость: vx = -?\d+(,\d)?; vy = -?\d+(,\d)?$/);
  assert.match(named.Image1, /^Поле: ионы и электроны, в поле \d+ из 15$/);
  await tabTo(page, 'Button2');
  await page.keyboard.press('Space');
  named = await labels(page);
  assert.equal(named.Image2, 'E(внеш): 2,01');
  assert.equal(named.Image4, 'Дрейфовая скорость: E = 2,01');
  assert.deepEqual(errors, []);
});

test('in English the numbers have a point', async () => {
  const { page } = await open(browser, { languages: ['en-GB', 'en'] });
  await waitForTicks(page, 12);
  const named = await labels(page);
  assert.equal(named.Image2, 'E(ext): 3.01');
  assert.match(named.Image3, /^Mean velocity: vx = -?\d+(\.\d)?; vy = -?\d+(\.\d)?$/);
  assert.match(named.Image1, /^Model area: ions and electrons, \d+ of 15 in view$/);
});

test('the one live region tells the new E after each press, and nothing on its own', async () => {
  const { page } = await open(browser);
  const told = await listen(page);
  await waitForTicks(page, 15);
  assert.deepEqual(await told(), [], 'the region spoke by itself');
  const region = await page.evaluate(() => {
    const all = document.querySelectorAll('[aria-live], [role="status"], [role="alert"], [role="log"]');
    const e = document.getElementById('umbrett-announcer');
    return { count: [...all].filter((x) => x.id !== 'umbrett-message').length,
      live: e.getAttribute('aria-live'), role: e.getAttribute('role') };
  });
  assert.deepEqual(region, { count: 1, live: 'polite', role: 'status' });
  await tabTo(page, 'Button3');
  await page.keyboard.press('Space');
  await page.waitForFunction(() => window.told.length === 1, Polling);
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => window.told.length === 2, Polling);
  await tabTo(page, 'Button4');
  await page.keyboard.press('Space');
  await page.waitForFunction(() => window.told.length === 3, Polling);
  await page.keyboard.press('Space'); // the same value again is told again
  await page.waitForFunction(() => window.told.length === 4, Polling);
  await page.click('#Button2'); // and a click
  await page.waitForFunction(() => window.told.length === 5, Polling);
  await sleep(1500);
  assert.deepEqual(await told(), ['E = 4,01', 'E = 5,01', 'E = 0', 'E = 0', 'E = -1']);
  assert.equal(await focused(page), 'Button2', 'the focus moved');
});

test('the menu bar by F10 and by Alt, its arrows, Enter and Esc', async () => {
  const { page, errors } = await open(browser);
  await waitForTicks(page, 2);
  await tabTo(page, 'Button3');
  const state = () => page.evaluate(() => ({
    focus: document.activeElement.id || document.activeElement.closest('.menu')?.id,
    expanded: document.querySelector('#N1 > [role="menuitem"]').getAttribute('aria-expanded'),
  }));
  await page.keyboard.press('F10');
  assert.deepEqual(await state(), { focus: 'N1', expanded: 'false' });
  await page.keyboard.press('ArrowDown');
  assert.deepEqual(await state(), { focus: 'N2', expanded: 'true' });
  await page.keyboard.press('ArrowDown');
  assert.deepEqual(await state(), { focus: 'N3', expanded: 'true' });
  await page.keyboard.press('ArrowDown'); // round to the first
  assert.deepEqual(await state(), { focus: 'N2', expanded: 'true' });
  await page.keyboard.press('ArrowUp');
  assert.deepEqual(await state(), { focus: 'N3', expanded: 'true' });
  await page.keyboard.press('Escape');
  assert.deepEqual(await state(), { focus: 'Button3', expanded: 'false' });
  assert.equal(await page.evaluate(() => !!document.getElementById('umbrett-help')), false);

  // Alt alone, then Space opens, Enter runs "Справка": the help takes the focus.
  await page.keyboard.press('Alt');
  assert.deepEqual(await state(), { focus: 'N1', expanded: 'false' });
  await page.keyboard.press('Space');
  assert.deepEqual(await state(), { focus: 'N2', expanded: 'true' });
  await page.keyboard.press('Enter');
  assert.equal(await focused(page), 'umbrett-help-title');
  assert.equal((await state()).expanded, 'false');
  await page.keyboard.press('Escape'); // the help closes, the focus is back where it was
  assert.equal(await focused(page), 'Button3');
  // F10 twice: in and out.
  await page.keyboard.press('F10');
  await page.keyboard.press('F10');
  assert.equal(await focused(page), 'Button3');
  assert.deepEqual(errors, []);
});

test('F1 takes the focus into the help, a named dialog; Tab stays in it; Esc returns it', async () => {
  const { page } = await open(browser);
  await page.setViewport({ width: 1280, height: 800 });
  await waitForTicks(page, 2);
  await tabTo(page, 'Button4');
  await page.keyboard.press('F1');
  const dialog = await page.evaluate(() => {
    const panel = document.getElementById('umbrett-help');
    const name = document.getElementById(panel.getAttribute('aria-labelledby')).textContent;
    return { role: panel.getAttribute('role'), modal: panel.getAttribute('aria-modal'), name,
      inside: panel.contains(document.activeElement) };
  });
  assert.deepEqual(dialog, { role: 'dialog', modal: 'true',
    name: 'Электрический ток в металле — Справка Umbrett', inside: true });
  const seen = new Set();
  for (let i = 0; i < 12; ++i) {
    await press(page, i % 3 === 2 ? 'Shift+Tab' : 'Tab');
    const where = await page.evaluate(() => ({
      inside: document.getElementById('umbrett-help').contains(document.activeElement),
      what: document.activeElement.tagName + (document.activeElement.className || '') }));
    assert.ok(where.inside, `Tab left the help for ${where.what}`);
    seen.add(where.what);
  }
  assert.ok(seen.has('BUTTON') && seen.has('DIVtopic') && seen.has('A'), [...seen].join(' '));
  // A link followed from the keyboard: the new topic's title takes the focus.
  await page.evaluate(() => document.querySelector('#umbrett-help a[data-topic="About"]').focus());
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => document.getElementById('umbrett-help').dataset.topic === 'About', Polling);
  assert.equal(await focused(page), 'umbrett-help-title');
  await page.keyboard.press('Escape');
  assert.equal(await page.evaluate(() => document.getElementById('umbrett-help').hidden), true);
  assert.equal(await focused(page), 'Button4');
});

test('Ctrl+M takes the focus into the measurements, a named dialog; Tab stays in it; Esc returns it', async () => {
  const { page } = await open(browser);
  await page.setViewport({ width: 1280, height: 800 });
  await waitForTicks(page, 2);
  await tabTo(page, 'Button3');
  await press(page, 'Control+m');
  await page.waitForFunction(() => document.getElementById('umbrett-measure')?.hidden === false, Polling);
  const dialog = await page.evaluate(() => {
    const panel = document.getElementById('umbrett-measure');
    const name = document.getElementById(panel.getAttribute('aria-labelledby')).textContent;
    const values = [...panel.querySelectorAll('dt')].map((dt) => [dt.textContent, dt.nextElementSibling?.textContent]);
    const plots = [...panel.querySelectorAll('canvas')].map((c) => [c.getAttribute('role'), c.getAttribute('aria-label')]);
    return { role: panel.getAttribute('role'), name, focus: document.activeElement.id, values, plots };
  });
  assert.equal(dialog.role, 'dialog');
  assert.equal(dialog.name, 'Измерения');
  assert.equal(dialog.focus, 'umbrett-measure-title');
  assert.ok(dialog.values.length && dialog.values.every(([label, value]) => label && value), JSON.stringify(dialog.values));
  assert.ok(dialog.plots.length && dialog.plots.every(([role, label]) => role === 'img' && /\p{Nd}|—|-/u.test(label)),
    JSON.stringify(dialog.plots));
  for (let i = 0; i < 8; ++i) {
    await press(page, i % 3 === 2 ? 'Shift+Tab' : 'Tab');
    assert.ok(await page.evaluate(() => document.getElementById('umbrett-measure').contains(document.activeElement)),
      'Tab left the measurements');
  }
  await page.keyboard.press('Escape');
  assert.equal(await page.evaluate(() => document.getElementById('umbrett-measure').hidden), true);
  assert.equal(await focused(page), 'Button3');
  await page.close();
});

test('at 320 CSS px (400 % zoom) the toolbar wraps, the help takes the width and its text wraps', async () => {
  const { page } = await open(browser);
  await page.setViewport({ width: 320, height: 480 });
  await waitForTicks(page, 2);
  const toolbar = await page.evaluate(() => {
    const bar = document.getElementById('umbrett-toolbar');
    const rows = new Set([...bar.querySelectorAll('button')].map((b) => b.getBoundingClientRect().top));
    return { right: bar.getBoundingClientRect().right, rows: rows.size, room: document.documentElement.clientWidth };
  });
  assert.ok(toolbar.right <= toolbar.room && toolbar.rows > 1, JSON.stringify(toolbar));
  await page.keyboard.press('F1');
  const fit = await page.evaluate(() => {
    const panel = document.getElementById('umbrett-help');
    const r = panel.getBoundingClientRect();
    const topic = panel.querySelector('.topic');
    return { left: r.left, right: r.right, room: document.documentElement.clientWidth,
      scrolls: topic.scrollWidth > topic.clientWidth,
      wide: [...topic.querySelectorAll('p, li, h1, h2, h3')].filter((e) => e.scrollWidth > e.clientWidth + 1).length };
  });
  assert.ok(fit.left >= 0 && fit.right <= fit.room, JSON.stringify(fit));
  assert.equal(fit.scrolls, false, 'the topic scrolls sideways');
  assert.equal(fit.wide, 0);
  await page.keyboard.press('Escape');
  await press(page, 'Control+m');
  await page.waitForFunction(() => document.getElementById('umbrett-measure')?.hidden === false, Polling);
  const measure = await page.evaluate(() => {
    const panel = document.getElementById('umbrett-measure');
    const r = panel.getBoundingClientRect();
    const content = panel.querySelector('.content');
    const table = panel.querySelector('table');
    return { left: r.left, right: r.right, room: document.documentElement.clientWidth,
      // the table alone may scroll sideways, in its own box
      scrolls: content.scrollWidth > content.clientWidth, tableInside: table.getBoundingClientRect().right <= r.right + 1 };
  });
  assert.ok(measure.left >= 0 && measure.right <= measure.room, JSON.stringify(measure));
  assert.equal(measure.scrolls, false, 'the measurements scroll sideways');
  assert.ok(measure.tableInside, JSON.stringify(measure));
});

test('with reduced motion the page starts paused and says why, beside a button that goes on', async () => {
  const { page, errors } = await open(browser, { media: [{ name: 'prefers-reduced-motion', value: 'reduce' }] });
  await page.waitForFunction(() => document.getElementById('TForm1')?.hidden === false, Polling).catch(async (e) => {
    throw new Error(`${e.message}: ${JSON.stringify(errors)} ${await page.evaluate(() => document.body.innerHTML.slice(0, 600))}`);
  });
  await sleep(1200);
  assert.equal(await ticks(page), 0, 'it moved');
  assert.equal(await page.title(), 'Umbrett1.0 — пауза');
  const notice = await page.evaluate(() => {
    const e = document.getElementById('umbrett-motion');
    const window_ = document.getElementById('TForm1').getBoundingClientRect();
    const r = e.getBoundingClientRect();
    return { text: e.querySelector('p').textContent, button: e.querySelector('button').textContent,
      inToolbar: e.parentElement.id === 'umbrett-toolbar', below: r.top >= window_.bottom,
      seen: r.width > 0 && r.height > 0 };
  });
  assert.match(notice.text, /меньше движения/);
  assert.equal(notice.button, 'Продолжить');
  assert.ok(notice.inToolbar && notice.below && notice.seen, JSON.stringify(notice));
  await page.click('#umbrett-motion button');
  await waitForTicks(page, 3);
  assert.equal(await page.title(), 'Umbrett1.0');
  assert.equal(await page.evaluate(() => document.getElementById('umbrett-motion')), null);

  // Without the wish, nothing of it.
  const { page: moving } = await open(browser);
  await waitForTicks(moving, 3);
  assert.equal(await moving.evaluate(() => document.getElementById('umbrett-motion')), null);
});

// The languages of the page: Russian and those it has a catalogue for.
async function pageLanguages() {
  const { page } = await open(browser);
  const languages = await page.evaluate(() =>
    Object.keys(JSON.parse(new TextDecoder().decode(
      UmbrettLzma(UmbrettBase64(document.getElementById('umbrett-page-texts').textContent))))));
  await page.close();
  return ['ru', ...languages];
}

async function violations(page) {
  await page.evaluate(axeSource);
  return page.evaluate(async () => {
    const result = await axe.run(document, {
      runOnly: { type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22a', 'wcag22aa'] },
      rules: { 'label-content-name-mismatch': { enabled: true } },
    });
    return result.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
  });
}

test('axe-core finds no violation of WCAG 2.2 A and AA, the panels closed and open, in every language', async () => {
  for (const language of await pageLanguages()) {
    const { page } = await open(browser, { languages: [language] });
    await waitForTicks(page, 12);
    assert.deepEqual(await violations(page), [], `${language}, help closed`);
    await page.keyboard.press('F1');
    await page.waitForFunction(() => document.getElementById('umbrett-help')?.dataset.topic === 'F1', Polling);
    assert.deepEqual(await violations(page), [], `${language}, help open`);
    await press(page, 'Control+m');
    await page.waitForFunction(() => document.getElementById('umbrett-measure')?.hidden === false, Polling);
    assert.deepEqual(await violations(page), [], `${language}, measurements open`);
    await page.keyboard.press('Escape');
    await page.keyboard.press('F10');
    await page.keyboard.press('ArrowDown');
    assert.deepEqual(await violations(page), [], `${language}, menu open`);
    await page.close();
  }
});
