// The page's toolbar and the field view's commands, by a finger as on a tablet or a whiteboard:
// buttons a finger can hit, each named and with its key, that do what the keys do; a tap is a
// click at once, and a long press on the field view opens the same commands.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { blockFaults, desktopSurfaces, difference, emulateScreen, launch, open, press, snapshot, ticks,
  waitForTicks } from './browser.mjs';
import { decodePng } from './png.mjs';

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

// Trace, slow motion and the picture, from the keys; the toolbar runs the same commands.
const Images = ['Image1', 'Image2', 'Image3', 'Image4'];

function assertDesktopPictures(shot) {
  const surfaces = desktopSurfaces(shot.ticks, shot.journal);
  for (const image of Images) {
    assert.equal(difference(shot.canvases[image], surfaces[image]), '', `${image} after ${shot.ticks} ticks`);
  }
}

test('the commands, first opened while paused, stand as the toolbar\'s buttons do', async () => {
  const { page } = await touchPage();
  await tap(page, '#umbrett-toolbar [data-command="Pause"]');
  await openings['the right button'](page); // which asks for no states but those of the opening
  await page.waitForFunction(() => !document.getElementById('umbrett-commands').hidden, { timeout: 5000 });
  const pairs = await page.evaluate(() => [...document.querySelectorAll('#umbrett-toolbar button')].map((b) => {
    const item = document.querySelector(`#umbrett-commands [data-command="${b.dataset.command}"]`);
    const as = (e) => ({
      name: e.getAttribute('aria-label') ?? e.querySelector('.caption').textContent,
      disabled: e.getAttribute('aria-disabled'),
      on: e.getAttribute('aria-pressed') ?? e.getAttribute('aria-checked'),
      keys: e.getAttribute('aria-keyshortcuts'),
      checkable: e.hasAttribute('aria-pressed') || e.getAttribute('role') === 'menuitemcheckbox',
    });
    return [b.dataset.command, as(b), item && as(item)];
  }));
  for (const [command, button, item] of pairs) assert.deepEqual(item, button, command);
  const pause = pairs.find(([command]) => command === 'Pause');
  assert.equal(pause[2].on, 'true');
  assert.equal(pairs.find(([command]) => command === 'Step')[2].disabled, 'false');
  await page.close();
});

test('T traces an electron on the screen only, and after T again the screen is the untraced picture', async () => {
  const { page, errors } = await open(browser);
  await waitForTicks(page, 3);
  await press(page, 'KeyT');
  await waitForTicks(page, (await ticks(page)) + 6);
  await press(page, 'Pause');
  const traced = await snapshot(page);
  assertDesktopPictures(traced); // the canvases never see the line
  const path = await page.$eval('#Image1 + svg.trace path', (p) => p.getAttribute('d'));
  assert.match(path, /^M\d+\.5 \d+\.5(L\d+\.5 \d+\.5){6,}$/);
  assert.notDeepEqual((await blockFaults(page, 1, traced.canvases)).faults, [], 'the line does not show');
  await press(page, 'KeyT');
  assert.ok(await page.$eval('#Image1 + svg.trace', (s) => s.hidden));
  assert.deepEqual((await blockFaults(page, 1, traced.canvases)).faults, []);
  assert.deepEqual(errors, []);
  await page.close();
});

test('a click on the field view while tracing follows another electron, its path afresh', async () => {
  const { page } = await open(browser);
  await waitForTicks(page, 3);
  await press(page, 'KeyT');
  await waitForTicks(page, (await ticks(page)) + 3);
  await press(page, 'Pause');
  const [x, y] = await centre(page, '#Image1');
  await page.mouse.click(x - 250, y + 150);
  const path = await page.$eval('#Image1 + svg.trace path', (p) => p.getAttribute('d'));
  assert.match(path, /^M\d+\.5 \d+\.5$/);
  await page.close();
});

test('Ctrl+Down halves the speed twice, Ctrl+Up doubles it back; the pictures are those of a normal run', async () => {
  const recordIntervals = () => {
    window.intervals = [];
    const original = window.setInterval;
    window.setInterval = (f, ms, ...rest) => {
      window.intervals.push(ms);
      return original(f, ms, ...rest);
    };
  };
  const { page, errors } = await open(browser, { before: recordIntervals });
  await waitForTicks(page, 2);
  const steps = [['Control+ArrowDown', 200, 'Umbrett1.0 — скорость 1/2'],
    ['Control+ArrowDown', 400, 'Umbrett1.0 — скорость 1/4'],
    ['Control+ArrowDown', 400, 'Umbrett1.0 — скорость 1/4'],
    ['Pause', 400, 'Umbrett1.0 — пауза, скорость 1/4'],
    ['Pause', 400, 'Umbrett1.0 — скорость 1/4'],
    ['Control+ArrowUp', 200, 'Umbrett1.0 — скорость 1/2'],
    ['Control+ArrowUp', 100, 'Umbrett1.0']];
  for (const [keys, interval, title] of steps) {
    await press(page, keys);
    assert.equal(await page.title(), title, keys);
    // The clock's: the page's other timers run far more often.
    assert.equal(await page.evaluate(() => window.intervals.filter((ms) => ms >= 100).at(-1)), interval, keys);
    if (!title.includes('пауза')) await waitForTicks(page, (await ticks(page)) + 1);
  }
  await press(page, 'Pause');
  assertDesktopPictures(await snapshot(page));
  assert.deepEqual(errors, []);
  await page.close();
});

// The picture that a key gave, as a PNG: on the clipboard, or downloaded.
const catchPictures = () => {
  window.pictures = [];
  const keep = (blob, how) => blob.arrayBuffer().then((bytes) => {
    window.pictures.push({ how, bytes: [...new Uint8Array(bytes)] });
  });
  Object.defineProperty(navigator, 'clipboard', { value: {
    write: (items) => items[0].getType('image/png').then((blob) => keep(blob, 'clipboard')),
  } });
  // The link's data: URL read as it is, since the page's policy lets it fetch nothing.
  HTMLAnchorElement.prototype.click = function click() {
    const bytes = Uint8Array.from(atob(this.href.slice(this.href.indexOf(',') + 1)), (c) => c.charCodeAt(0));
    keep(new Blob([bytes]), `download ${this.download}`);
  };
};

async function pictureOf(page, keys, how) {
  await press(page, keys);
  await page.waitForFunction(() => window.pictures.length > 0, { timeout: 5000 });
  const [picture] = await page.evaluate(() => window.pictures.splice(0));
  assert.equal(picture.how, how);
  return decodePng(Buffer.from(picture.bytes));
}

test('Ctrl+C copies the client area at scale 1, Ctrl+S downloads it, each canvas pixel for pixel', async () => {
  const { page, errors } = await open(browser, { before: catchPictures });
  await waitForTicks(page, 5);
  await press(page, 'Pause');
  const shot = await snapshot(page);
  for (const [keys, how] of [['Control+KeyC', 'clipboard'], ['Control+KeyS', 'download umbrett.png']]) {
    const png = await pictureOf(page, keys, how);
    assert.deepEqual([png.width, png.height], [787, 512]);
    const places = await page.evaluate(() => ['Image1', 'Image2', 'Image3', 'Image4'].map((id) => {
      const e = document.getElementById(id);
      const w = document.getElementById('TForm1').getBoundingClientRect();
      const r = e.getBoundingClientRect();
      return [id, r.left - w.left, r.top - w.top];
    }));
    for (const [id, left, top] of places) {
      const canvas = shot.canvases[id];
      let off = 0;
      for (let y = 0; y < canvas.height; ++y) {
        for (let x = 0; x < canvas.width; ++x) {
          const p = 4 * (y * canvas.width + x);
          const q = 4 * ((top + y) * png.width + left + x);
          if (canvas.rgba.compare(png.rgba, q, q + 3, p, p + 3) !== 0) ++off;
        }
      }
      assert.equal(off, 0, `${id}: ${off} pixels of the picture are not the canvas's`);
    }
  }
  assert.deepEqual(errors, []);
  await page.close();
});

test('Ctrl+C with text of the help selected copies the text, not the picture', async () => {
  const { page } = await open(browser, { before: catchPictures });
  await waitForTicks(page, 2);
  await press(page, 'F1');
  await page.waitForFunction(() => document.querySelector('#umbrett-help .topic')?.textContent.length > 20);
  await page.evaluate(() => window.getSelection().selectAllChildren(document.querySelector('#umbrett-help .topic')));
  await press(page, 'Control+KeyC');
  await sleep(300);
  assert.deepEqual(await page.evaluate(() => window.pictures.length), 0);
  await page.close();
});

test('a tap on the full-screen button goes full screen, where the toolbar stays in sight, clear of the window', async () => {
  const { page, errors } = await open(browser);
  await emulateScreen(page, { width: 1280, height: 800 });
  await page.setViewport({ width: 1280, height: 800, hasTouch: true });
  await waitForTicks(page, 2);
  await tap(page, '#umbrett-toolbar [data-command="FullScreen"]');
  await page.waitForFunction(() => document.fullscreenElement !== null, { timeout: 5000 });
  await sleep(300);
  const place = await page.evaluate(() => {
    const w = document.getElementById('TForm1').getBoundingClientRect();
    return { window: w.toJSON(), buttons: [...document.querySelectorAll('#umbrett-toolbar button')]
      .map((b) => b.getBoundingClientRect().toJSON()), view: [innerWidth, innerHeight] };
  });
  assert.ok(place.window.width > 787, `the window is ${place.window.width} wide at full screen`);
  for (const b of place.buttons) {
    assert.ok(b.left >= 0 && b.right <= place.view[0] && b.top >= 0 && b.bottom <= place.view[1], 'a button out of sight');
    assert.ok(b.top >= Math.floor(place.window.bottom), 'a button over the window');
  }
  assert.equal(await page.$eval('#umbrett-toolbar [data-command="FullScreen"]', (b) => b.getAttribute('aria-pressed')), 'true');
  await tap(page, '#umbrett-toolbar [data-command="FullScreen"]');
  await page.waitForFunction(() => document.fullscreenElement === null, { timeout: 5000 });
  assert.equal(await page.$eval('#umbrett-toolbar [data-command="FullScreen"]', (b) => b.getAttribute('aria-pressed')), 'false');
  assert.deepEqual(errors, []);
  await page.close();
});

test('on a Russian keyboard layout the keys of letters work by the key, as on the desktop', async () => {
  const { page } = await open(browser);
  await waitForTicks(page, 2);
  const press_ = (key, code, shiftKey = false) => page.evaluate((init) => {
    document.body.dispatchEvent(new KeyboardEvent('keydown', { bubbles: true, cancelable: true, ...init }));
  }, { key, code, shiftKey });
  const traced = () => page.$eval('#umbrett-toolbar [data-command="Trace"]', (b) => b.getAttribute('aria-pressed'));
  await press_('е', 'KeyT'); // the T key of a Russian layout
  assert.equal(await traced(), 'true');
  await press_('Е', 'KeyT', true); // Shift+T is no key of the window
  assert.equal(await traced(), 'true');
  await press_('е', 'KeyT');
  assert.equal(await traced(), 'false');
  const journal = await page.evaluate(() => UmbrettPage.status().journal.map((e) => e.command));
  assert.deepEqual(journal, ['T', 'T']);
  await page.close();
});
