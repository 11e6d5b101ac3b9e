// The classroom keys on the page: pause and single steps, whole-number zoom and full screen, from
// wherever the focus is and kept from the browser; a run's pictures are the same with them.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { blockFaults, desktopSurfaces, difference, emulateScreen, launch, open, press, snapshot,
  ticks, waitForTicks } from './browser.mjs';

const Images = ['Image1', 'Image2', 'Image3', 'Image4'];
const Client = { width: 787, height: 512 }; // the window's client area at scale 1 [px]
const Face = '239,239,239';

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

function assertDesktopPictures(shot) {
  const surfaces = desktopSurfaces(shot.ticks, shot.journal);
  for (const image of Images) {
    assert.equal(difference(shot.canvases[image], surfaces[image]), '', `${image} after ${shot.ticks} ticks`);
  }
}

// The ticks a key runs at once, pressed where the focus is; from the page's own count.
async function ticksOfKey(page, init) {
  return page.evaluate((options) => {
    const before = UmbrettPage.status().ticks;
    (document.activeElement || document.body).dispatchEvent(
      new KeyboardEvent('keydown', { bubbles: true, cancelable: true, ...options }));
    return UmbrettPage.status().ticks - before;
  }, init);
}

async function windowPlace(page) {
  return page.evaluate(() => {
    const r = document.getElementById('TForm1').getBoundingClientRect();
    return { left: r.left, top: r.top, width: r.width, height: r.height,
      fullScreen: document.fullscreenElement !== null };
  });
}

for (const keys of ['Pause', 'Control+Space']) {
  test(`${keys} pauses: no tick for a second, the title says so; again, and the ticks go on`, async () => {
    const { page, errors } = await open(browser);
    await waitForTicks(page, 3);
    await press(page, keys);
    const paused = await snapshot(page);
    assert.equal(await page.title(), 'Umbrett1.0 — пауза');
    await sleep(1200);
    const later = await snapshot(page);
    assert.equal(later.ticks, paused.ticks, 'a tick ran while paused');
    for (const image of Images) {
      assert.ok(later.canvases[image].rgba.equals(paused.canvases[image].rgba), `${image} changed while paused`);
    }
    assertDesktopPictures(paused);
    await press(page, keys);
    assert.equal(await page.title(), 'Umbrett1.0');
    await waitForTicks(page, paused.ticks + 2);
    assert.deepEqual(errors, []);
    await page.close();
  });
}

test('while paused the field buttons and Start draw as always, and the ticks go on from there', async () => {
  const { page } = await open(browser);
  await waitForTicks(page, 4);
  await press(page, 'Pause');
  const paused = await snapshot(page);
  await page.click('#Button3');
  await page.click('#Button3');
  const pressed = await snapshot(page);
  assert.equal(pressed.ticks, paused.ticks);
  assert.ok(!pressed.canvases.Image2.rgba.equals(paused.canvases.Image2.rgba), 'the bar did not move');
  assertDesktopPictures(pressed);
  await page.click('#Button1');
  assertDesktopPictures(await snapshot(page));
  await press(page, 'Pause');
  await waitForTicks(page, paused.ticks + 3);
  await press(page, 'Pause');
  assertDesktopPictures(await snapshot(page));
  await page.close();
});

test('Ctrl+Right while paused runs exactly one tick, the desktop\'s; outside a pause nothing', async () => {
  const { page } = await open(browser);
  await waitForTicks(page, 3);
  await press(page, 'Pause');
  const paused = await snapshot(page);
  await press(page, 'Control+ArrowRight');
  const stepped = await snapshot(page);
  assert.equal(stepped.ticks, paused.ticks + 1);
  assert.ok(!stepped.canvases.Image1.rgba.equals(paused.canvases.Image1.rgba), 'the field stood still');
  assertDesktopPictures(stepped);
  await sleep(300);
  assert.equal(await ticks(page), stepped.ticks, 'a single step went on ticking');
  assert.equal(await ticksOfKey(page, { key: 'ArrowRight', ctrlKey: true }), 1);

  await press(page, 'Pause');
  assert.equal(await ticksOfKey(page, { key: 'ArrowRight', ctrlKey: true }), 0);
  assert.equal(await page.title(), 'Umbrett1.0');
  await page.close();
});

// Wherever the focus is, the keys are the window's: a focused button does not take Ctrl+Space.
const focuses = [
  { name: 'Start', select: '#Button1' },
  { name: '"+"', select: '#Button3' },
  { name: 'the help panel\'s text', select: '#umbrett-help .topic', help: true },
  { name: 'nothing', select: null },
];
for (const { name, select, help } of focuses) {
  test(`with the focus on ${name} the keys pause, step and continue, and nothing else`, async () => {
    const { page } = await open(browser);
    await waitForTicks(page, 2);
    if (help) await press(page, 'F1');
    if (select) await page.focus(select);
    assert.ok(await page.evaluate((s) => document.activeElement === (s ? document.querySelector(s) : document.body),
      select), 'the focus is not there');
    await press(page, 'Control+Space');
    await sleep(50); // a button would click as the space bar comes up
    const paused = await ticks(page);
    assert.equal(await page.title(), 'Umbrett1.0 — пауза');
    await press(page, 'Control+ArrowRight');
    assert.equal(await ticks(page), paused + 1);
    await press(page, 'Pause');
    assert.equal(await page.title(), 'Umbrett1.0');
    const commands = (await snapshot(page)).journal.map((entry) => entry.command);
    assert.deepEqual(commands, [...(help ? ['F1'] : []), 'Ctrl+Space', 'Ctrl+Right', 'Pause']);
    await page.close();
  });
}

test('a run with pauses, single steps and presses shows the pictures of a run without them', async () => {
  const { page } = await open(browser);
  await waitForTicks(page, 5);
  await press(page, 'Pause');
  for (let i = 0; i < 3; ++i) await press(page, 'Control+ArrowRight');
  await page.click('#Button3');
  await press(page, 'Control+ArrowRight');
  await press(page, 'Pause');
  await waitForTicks(page, (await ticks(page)) + 4);
  await press(page, 'Control+Space');
  await page.click('#Button2');
  await press(page, 'Control+ArrowRight');
  await press(page, 'Control+Space');
  await waitForTicks(page, (await ticks(page)) + 3);
  await press(page, 'Pause');
  const shot = await snapshot(page);
  assert.deepEqual(shot.journal.filter((entry) => entry.command === 'Ctrl+Right').length, 5);
  assertDesktopPictures(shot);
  await page.close();
});

test('the browser never sees the keys: no zoom of its own, no full screen of its window', async () => {
  const { page } = await open(browser);
  await waitForTicks(page, 1);
  const kept = await page.evaluate(() => [
    { key: '+', ctrlKey: true }, { key: '+', ctrlKey: true, shiftKey: true }, { key: '=', ctrlKey: true },
    { key: '-', ctrlKey: true }, { key: '0', ctrlKey: true }, { key: 'F11' }, { key: 'Pause' },
    { key: ' ', ctrlKey: true }, { key: 'ArrowRight', ctrlKey: true }, { key: '1', ctrlKey: true },
  ].map((options) => {
    const event = new KeyboardEvent('keydown', { bubbles: true, cancelable: true, ...options });
    document.getElementById('Button1').dispatchEvent(event);
    return event.defaultPrevented;
  }));
  assert.deepEqual(kept, [true, true, true, true, true, true, true, true, true, false]);
  await page.close();
});

// Zoom in the page: each step a whole number, up to the largest that fits the browser's view.
const zooms = [
  { name: 'Ctrl+Plus where there is room: twice the size', view: [1700, 1100],
    keys: ['Control+Shift+Equal'], scale: 2 },
  { name: 'Ctrl+= and the keypad\'s plus: up to the largest that fits, and no further',
    view: [2500, 1700], keys: ['Control+Equal', 'Control+NumpadAdd', 'Control+Equal'], scale: 3 },
  { name: 'Ctrl+Minus: one step down', view: [2500, 1700],
    keys: ['Control+Equal', 'Control+Equal', 'Control+Minus'], scale: 2 },
  { name: 'Ctrl+Minus at the layout\'s size: it stays', view: [1024, 700], keys: ['Control+Minus'], scale: 1 },
  { name: 'Ctrl+0: back to the layout\'s size', view: [2500, 1700],
    keys: ['Control+Equal', 'Control+Equal', 'Control+Digit0'], scale: 1 },
  { name: 'no room for twice the size: it stays', view: [1280, 800], keys: ['Control+Equal'], scale: 1 },
  // The view holds the window twice over with the page's toolbar below it.
  { name: 'at 150 % zoom of the browser twice the size is 4 device pixels a pixel', view: [2100, 1450],
    ratio: 1.5, keys: ['Control+Equal'], scale: 2 },
];
for (const { name, view, ratio = 1, keys, scale } of zooms) {
  test(`zoom, ${name}`, async () => {
    const { page } = await open(browser);
    await page.setViewport({ width: view[0], height: view[1], deviceScaleFactor: ratio });
    await waitForTicks(page, 3);
    await press(page, 'Pause'); // the canvases stand still for the screenshot
    for (const key of keys) await press(page, key);
    const block = scale * Math.round(ratio);
    const place = await windowPlace(page);
    assert.deepEqual([place.left, place.top], [0, 0]);
    assert.deepEqual([place.width, place.height].map((v) => Math.round(v * ratio)),
      [Client.width * block, Client.height * block]);
    const shot = await snapshot(page);
    assert.deepEqual((await blockFaults(page, block, shot.canvases)).faults, []);
    // A click in the middle of the drawn "+" presses "+".
    await page.click('#Button3');
    const pressed = await snapshot(page);
    assert.deepEqual(pressed.journal.at(-1).command, 'Button3');
    assertDesktopPictures(pressed);
    await page.close();
  });
}

// Full screen at a whole scale: the whole screen, the window at the scale that fits above the
// page's toolbar along the foot, centred there on the face colour in whole device pixels (a
// fraction: fit.test.mjs).
const screens = [
  { name: 'a 1920 by 1080 screen: twice the size', screen: [1920, 1080], scale: 2 },
  { name: 'an 800 by 600 screen, 1.016 times the window: the layout\'s size, centred',
    screen: [800, 600], scale: 1 },
  { name: 'a 4K projector: four times the size', screen: [3840, 2160], scale: 4 },
  { name: 'a 1720 by 1440 screen at 200 %: 2 device pixels a pixel', screen: [860, 720], ratio: 2,
    scale: 1 },
];
for (const { name, screen, ratio = 1, scale } of screens) {
  test(`F11 on ${name}, and Esc leaves it`, async () => {
    const { page } = await open(browser);
    await emulateScreen(page, { width: screen[0], height: screen[1], deviceScaleFactor: ratio });
    await waitForTicks(page, 3);
    await press(page, 'Pause');
    await press(page, 'F11');
    const block = scale * Math.round(ratio);
    const device = [screen[0] * ratio, screen[1] * ratio];
    const content = [Client.width * block, Client.height * block];
    const bar = await page.evaluate(() => document.getElementById('umbrett-toolbar').offsetHeight) * ratio;
    // Centred once the page is full screen, which the browser tells after a frame.
    await page.waitForFunction((left) => document.fullscreenElement !== null &&
      Math.round(document.getElementById('TForm1').getBoundingClientRect().left * devicePixelRatio) === left,
    { timeout: 5000 }, Math.floor((device[0] - content[0]) / 2));
    const place = await windowPlace(page);
    assert.deepEqual([place.left, place.top, place.width, place.height].map((v) => Math.round(v * ratio)),
      [Math.floor((device[0] - content[0]) / 2), Math.floor((device[1] - bar - content[1]) / 2), ...content]);
    const toolbarTop = await page.evaluate(() => document.getElementById('umbrett-toolbar').getBoundingClientRect().top);
    assert.ok(toolbarTop * ratio >= place.top * ratio + content[1] - 0.5, 'the toolbar hides the window');
    const shot = await snapshot(page);
    const { screen: picture, faults } = await blockFaults(page, block, shot.canvases);
    assert.deepEqual(faults, []);
    const at = (x, y) => [...picture.rgba.subarray(4 * (y * picture.width + x), 4 * (y * picture.width + x) + 3)].join();
    assert.deepEqual([picture.width, picture.height], device);
    for (const [x, y] of [[0, 0], [device[0] - 1, 0], [0, device[1] - 1 - bar], [device[0] - 1, device[1] - 1 - bar]]) {
      assert.equal(at(x, y), Face, `the screen at ${x}, ${y}`);
    }

    await press(page, 'Escape');
    await page.waitForFunction(() => document.fullscreenElement === null);
    assert.deepEqual(await windowPlace(page), { left: 0, top: 0, width: Client.width * Math.round(ratio) / ratio,
      height: Client.height * Math.round(ratio) / ratio, fullScreen: false });
    await page.close();
  });
}

// Leaving full screen returns to the scale of before, however it is left.
const leavings = [
  { name: 'F11 again', leave: (page) => press(page, 'F11') },
  { name: 'Esc', leave: (page) => press(page, 'Escape') },
  { name: 'the browser itself', leave: (page) => page.evaluate(() => document.exitFullscreen()) },
];
for (const { name, leave } of leavings) {
  test(`full screen left by ${name} returns to the window's scale`, async () => {
    const { page } = await open(browser);
    await emulateScreen(page, { width: 2500, height: 1700 });
    await waitForTicks(page, 2);
    await press(page, 'Control+Equal');
    await press(page, 'F11');
    await page.waitForFunction(() => document.fullscreenElement !== null);
    assert.equal(Math.round((await windowPlace(page)).width), Client.width * 3);
    await leave(page);
    await page.waitForFunction(() => document.fullscreenElement === null);
    await page.waitForFunction((width) => document.getElementById('TForm1').getBoundingClientRect().width === width,
      { timeout: 5000 }, Client.width * 2);
    assert.deepEqual(await windowPlace(page), { left: 0, top: 0, width: Client.width * 2,
      height: Client.height * 2, fullScreen: false });
    // In the window again: F11 enters full screen, Ctrl+0 zooms.
    await press(page, 'F11');
    await page.waitForFunction(() => document.fullscreenElement !== null);
    await press(page, 'Escape');
    await page.waitForFunction(() => document.fullscreenElement === null);
    await press(page, 'Control+Digit0');
    assert.equal((await windowPlace(page)).width, Client.width);
    await page.close();
  });
}

test('F11 twice before the browser has gone full screen leaves the page as it was', async () => {
  const { page } = await open(browser);
  await emulateScreen(page, { width: 1920, height: 1080 });
  await waitForTicks(page, 2);
  await Promise.all([press(page, 'F11'), press(page, 'F11')]);
  await sleep(500);
  assert.deepEqual(await windowPlace(page), { left: 0, top: 0, ...Client, fullScreen: false });
  await page.close();
});

test('a browser that refuses full screen leaves the window as it was, zooming still', async () => {
  const { page } = await open(browser, {
    before: () => {
      Element.prototype.requestFullscreen = () => Promise.reject(new TypeError('not allowed'));
    },
  });
  await page.setViewport({ width: 1700, height: 1100 });
  await waitForTicks(page, 2);
  await press(page, 'F11');
  await sleep(100);
  assert.deepEqual(await windowPlace(page), { left: 0, top: 0, ...Client, fullScreen: false });
  await press(page, 'Control+Equal'); // ignored in full screen: the window is not in it
  assert.equal((await windowPlace(page)).width, Client.width * 2);
  await page.close();
});
