// The page's toolbar and the field view's commands, by a finger as on a tablet or a whiteboard:
// buttons a finger can hit, each named and with its key, that do what the keys do; a tap is a
// click at once, and a long press on the field view opens the same commands.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { launch, open, press, waitForTicks } from './browser.mjs';

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// The page in a browser with a touch screen, running.
async function touchPage(languages) {
  const opened = await open(browser, languages ? { languages } : {});
  await opened.page.setViewport({ width: 1024, height: 800, hasTouch: true });
  await waitForTicks(opened.page, 2);
  return opened;
}

async function centre(page, selector) {
  return page.evaluate((s) => {
    const r = document.querySelector(s).getBoundingClientRect();
    return [r.left + r.width / 2, r.top + r.height / 2];
  }, selector);
}

async function tap(page, selector) {
  const [x, y] = await centre(page, selector);
  await page.touchscreen.tap(x, y);
}

async function windowWidth(page) {
  return page.evaluate(() => Math.round(document.getElementById('TForm1').getBoundingClientRect().width));
}

test('the toolbar lies below the window, its buttons 44 by 44 at least, each named with its key', async () => {
  const { page, errors } = await touchPage();
  const buttons = await page.evaluate(() => {
    const window_ = document.getElementById('TForm1').getBoundingClientRect();
    return [...document.querySelectorAll('#umbrett-toolbar button')].map((b) => {
      const r = b.getBoundingClientRect();
      return { command: b.dataset.command, width: r.width, height: r.height, below: r.top >= window_.bottom,
        name: b.getAttribute('aria-label'), tip: b.title, keys: b.getAttribute('aria-keyshortcuts') };
    });
  });
  const commands = buttons.map((b) => b.command);
  for (const expected of ['FullScreen', 'ZoomIn', 'ZoomOut', 'ZoomToNormal', 'Pause', 'Step', 'Slower',
    'Faster', 'Help']) {
    assert.ok(commands.includes(expected), `no button for ${expected}`);
  }
  assert.ok(!commands.includes('LeaveFullScreen') && !commands.includes('Commands'));
  for (const b of buttons) {
    assert.ok(b.width >= 44 && b.height >= 44, `${b.command} is ${b.width} by ${b.height}`);
    assert.ok(b.below, `${b.command} lies over the window`);
    assert.ok(b.name && b.tip.startsWith(b.name), `${b.command}: "${b.name}", "${b.tip}"`);
  }
  const zoomIn = buttons.find((b) => b.command === 'ZoomIn');
  assert.deepEqual([zoomIn.name, zoomIn.tip, zoomIn.keys], ['Увеличить', 'Увеличить (Ctrl++)', 'Control+Plus']);
  assert.equal(buttons.find((b) => b.command === 'FullScreen').tip, 'Во весь экран (F11)');
  assert.equal(await page.$eval('#umbrett-toolbar', (e) => e.getAttribute('aria-label')), 'Команды окна');
  assert.deepEqual(errors, []);
  await page.close();
});

test("the toolbar speaks the page's language", async () => {
  const { page } = await touchPage(['en-GB', 'en']);
  const names = await page.$$eval('#umbrett-toolbar button', (all) => all.map((b) => b.getAttribute('aria-label')));
  assert.ok(names.includes('Pause') && names.includes('Zoom in') && names.includes('Help'), names.join(', '));
  assert.equal(await page.$eval('#umbrett-toolbar', (e) => e.getAttribute('aria-label')), 'Window commands');
  await page.close();
});

test('a tap on the pause button pauses, the title says so, and the button shows it pressed', async () => {
  const { page, errors } = await touchPage();
  const step = '#umbrett-toolbar [data-command="Step"]';
  assert.equal(await page.$eval(step, (b) => b.getAttribute('aria-disabled')), 'true');
  await tap(page, '#umbrett-toolbar [data-command="Pause"]');
  assert.equal(await page.title(), 'Umbrett1.0 — пауза');
  assert.equal(await page.$eval('#umbrett-toolbar [data-command="Pause"]', (b) => b.getAttribute('aria-pressed')), 'true');
  assert.equal(await page.$eval(step, (b) => b.getAttribute('aria-disabled')), 'false');
  const paused = await page.evaluate(() => UmbrettPage.status().ticks);
  await tap(page, step);
  await tap(page, step);
  await sleep(400);
  assert.equal(await page.evaluate(() => UmbrettPage.status().ticks), paused + 2, 'a step is one tick');
  await tap(page, '#umbrett-toolbar [data-command="Pause"]');
  assert.equal(await page.title(), 'Umbrett1.0');
  const journal = await page.evaluate(() => UmbrettPage.status().journal.map((e) => e.command));
  assert.deepEqual(journal, ['Pause', 'Step', 'Step', 'Pause']);
  assert.deepEqual(errors, []);
  await page.close();
});

test('the zoom buttons do what Ctrl+Plus and Ctrl+0 do, and say when they can', async () => {
  const { page } = await touchPage();
  await page.setViewport({ width: 1700, height: 1200, hasTouch: true });
  await sleep(100);
  const normal = await windowWidth(page);
  await tap(page, '#umbrett-toolbar [data-command="ZoomIn"]');
  assert.equal(await windowWidth(page), 2 * normal);
  assert.equal(await page.$eval('#umbrett-toolbar [data-command="ZoomIn"]', (b) => b.getAttribute('aria-disabled')), 'true');
  await tap(page, '#umbrett-toolbar [data-command="ZoomToNormal"]');
  assert.equal(await windowWidth(page), normal);
  await press(page, 'Control+Equal');
  assert.equal(await windowWidth(page), 2 * normal);
  assert.equal(await page.$eval('#umbrett-toolbar [data-command="ZoomOut"]', (b) => b.getAttribute('aria-disabled')), 'false');
  await page.close();
});

test('a tap on the field buttons, Start and the menu is a click at once, never a zoom of the page', async () => {
  const { page } = await touchPage();
  const actions = await page.evaluate(() => ['#Button1', '#Button3', '[role="menubar"]', '#Image1',
    '#umbrett-toolbar'].map((s) => getComputedStyle(document.querySelector(s)).touchAction));
  assert.deepEqual(actions, Array(5).fill('manipulation'));
  await tap(page, '#Button3');
  await tap(page, '#Button3');
  await tap(page, '#Button1');
  const journal = await page.evaluate(() => UmbrettPage.status().journal.map((e) => e.command));
  assert.deepEqual(journal, ['Button3', 'Button3', 'Button1']);
  await tap(page, '[role="menubar"] [aria-haspopup]');
  assert.equal(await page.$eval('[role="menubar"] [aria-haspopup]', (e) => e.getAttribute('aria-expanded')), 'true');
  await page.close();
});

// A finger held on the field view, or the right button, or the Menu key.
const openings = {
  'a long press of a finger': async (page) => {
    const [x, y] = await centre(page, '#Image1');
    await page.touchscreen.touchStart(x, y);
    await sleep(900);
    await page.touchscreen.touchEnd();
  },
  'the right button': async (page) => {
    const [x, y] = await centre(page, '#Image1');
    await page.mouse.click(x, y, { button: 'right' });
  },
  'the Menu key': async (page) => press(page, 'ContextMenu'),
};

for (const [how, openIt] of Object.entries(openings)) {
  test(`${how} on the field view opens the commands of the toolbar`, async () => {
    const { page, errors } = await touchPage();
    assert.ok(await page.$eval('#umbrett-commands', (m) => m.hidden));
    await openIt(page);
    await page.waitForFunction(() => !document.getElementById('umbrett-commands').hidden, { timeout: 5000 });
    const items = await page.$$eval('#umbrett-commands [tabindex]', (all) => all.map((i) => i.dataset.command));
    const buttons = await page.$$eval('#umbrett-toolbar button', (all) => all.map((b) => b.dataset.command));
    assert.deepEqual(items, buttons);
    const inView = await page.$eval('#umbrett-commands', (m) => {
      const r = m.getBoundingClientRect();
      return r.left >= 0 && r.top >= 0 && r.right <= innerWidth && r.bottom <= innerHeight;
    });
    assert.ok(inView, 'the commands reach out of the view');
    await tap(page, '#umbrett-commands [data-command="Pause"]');
    assert.ok(await page.$eval('#umbrett-commands', (m) => m.hidden));
    assert.equal(await page.title(), 'Umbrett1.0 — пауза');
    assert.deepEqual(errors, []);
    await page.close();
  });
}

test('Esc closes the commands and changes nothing else', async () => {
  const { page } = await touchPage();
  await press(page, 'Shift+F10');
  await page.waitForFunction(() => !document.getElementById('umbrett-commands').hidden, { timeout: 5000 });
  await press(page, 'Escape');
  assert.ok(await page.$eval('#umbrett-commands', (m) => m.hidden));
  assert.equal(await page.title(), 'Umbrett1.0');
  await page.close();
});
