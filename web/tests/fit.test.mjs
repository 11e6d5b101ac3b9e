// The page in views smaller than the window and full screen at a fractional scale: all of the
// window and the page's toolbar in sight, no scroll bar, and canvases sharply scaled by the rule,
// shown 1:1.
import assert from 'node:assert/strict';
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { desktopSurfaces, emulateScreen, launch, open, press, snapshot, waitForTicks } from './browser.mjs';
import { decodePng } from './png.mjs';

const Images = ['Image1', 'Image2', 'Image3', 'Image4'];
const Client = { width: 787, height: 512 }; // the window's client area at scale 1 [px]

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

// The sharp scaling rule as it is stated: the surface enlarged k times with nearest neighbour, k
// the next whole scale (1 below 1), then each shown pixel the mean of the enlarged pixels it
// covers, weighted by area, rounded to the nearest with a half up.
function byTheRule(surface, width, height) {
  const k = Math.max(1, Math.ceil(Math.max(width / surface.width, height / surface.height)));
  // Along one axis: for each shown pixel, [enlarged pixel, overlap] in units of which an enlarged
  // pixel has `shown` and a shown pixel `big`.
  const cover = (big, shown) => Array.from({ length: shown }, (_, i) => {
    const from = i * big;
    const to = from + big;
    const taps = [];
    for (let b = Math.floor(from / shown); b * shown < to; ++b) {
      taps.push([Math.floor(b / k), Math.min(to, (b + 1) * shown) - Math.max(from, b * shown)]);
    }
    return taps;
  });
  const columns = cover(surface.width * k, width);
  const rows = cover(surface.height * k, height);
  const whole = surface.width * k * surface.height * k;
  const rgba = Buffer.alloc(width * height * 4);
  for (let y = 0; y < height; ++y) {
    for (let x = 0; x < width; ++x) {
      const sums = [0, 0, 0];
      for (const [sy, wy] of rows[y]) {
        for (const [sx, wx] of columns[x]) {
          const p = 3 * (sy * surface.width + sx);
          for (let c = 0; c < 3; ++c) sums[c] += wx * wy * surface.rgb[p + c];
        }
      }
      const p = 4 * (y * width + x);
      for (let c = 0; c < 3; ++c) rgba[p + c] = Math.floor((sums[c] + Math.floor(whole / 2)) / whole);
      rgba[p + 3] = 255;
    }
  }
  return rgba;
}

function firstDifference(got, expected, width) {
  for (let i = 0; i < expected.length; ++i) {
    if (got[i] !== expected[i]) {
      const p = Math.floor(i / 4);
      return `(${p % width}, ${Math.floor(p / width)}) is ${[...got.subarray(4 * p, 4 * p + 4)]}, ` +
        `the rule gives ${[...expected.subarray(4 * p, 4 * p + 4)]}`;
    }
  }
  return '';
}

// Paused, so that the page, the desktop's surfaces and the screenshot show the same tick: each
// canvas holds its surface sharply scaled to its size on the screen, and the screen shows each of
// its pixels as one device pixel.
async function assertSharp(page, scale) {
  const shot = await snapshot(page);
  const surfaces = desktopSurfaces(shot.ticks, shot.journal);
  const places = await page.evaluate((ids) => ids.map((id) => {
    const r = document.getElementById(id).getBoundingClientRect();
    return [r.left, r.top, r.width, r.height].map((v) => v * devicePixelRatio);
  }), Images);
  const screen = decodePng(Buffer.from(await page.screenshot({ type: 'png' })));
  Images.forEach((id, i) => {
    const canvas = shot.canvases[id];
    const surface = surfaces[id];
    assert.deepEqual([canvas.width, canvas.height],
      [Math.round(surface.width * scale), Math.round(surface.height * scale)], `${id}'s size`);
    assert.equal(firstDifference(canvas.rgba, byTheRule(surface, canvas.width, canvas.height),
      canvas.width), '', `${id} against the rule`);
    const [left, top, width, height] = places[i];
    assert.ok(Math.abs(width - canvas.width) < 0.05 && Math.abs(height - canvas.height) < 0.05,
      `${id} is ${width} by ${height} device pixels`);
    const x0 = Math.round(left);
    const y0 = Math.round(top);
    for (let y = 0; y < canvas.height; ++y) {
      for (let x = 0; x < canvas.width; ++x) {
        const s = 4 * ((y0 + y) * screen.width + x0 + x);
        const c = 4 * (y * canvas.width + x);
        const shown = [...screen.rgba.subarray(s, s + 3)].join();
        const held = [...canvas.rgba.subarray(c, c + 3)].join();
        if (shown !== held) assert.fail(`${id}: the screen shows ${shown} for its (${x}, ${y}), ${held}`);
      }
    }
  });
}

async function view(page) {
  return page.evaluate(() => {
    const inside = (e) => {
      const r = e.getBoundingClientRect();
      return r.left >= 0 && r.top >= 0 && r.right <= innerWidth + 0.01 && r.bottom <= innerHeight + 0.01;
    };
    const parts = [...document.querySelectorAll(
      '.umbrett-window, .umbrett-window *, #umbrett-toolbar, #umbrett-toolbar *')];
    const root = document.scrollingElement;
    const bar = document.getElementById('umbrett-toolbar').getBoundingClientRect();
    return {
      width: document.getElementById('TForm1').getBoundingClientRect().width,
      below: bar.top >= document.getElementById('TForm1').getBoundingClientRect().bottom - 0.5,
      outside: parts.filter((e) => e.getClientRects().length && !inside(e)).map((e) => e.id || e.className),
      scrolls: root.scrollWidth > innerWidth || root.scrollHeight > innerHeight,
    };
  });
}

const views = [
  { name: 'a tablet in portrait', size: [768, 1024] },
  { name: 'a phone', size: [390, 844] },
  { name: 'a phone at 3 device pixels a pixel', size: [390, 844], ratio: 3 },
  { name: 'a window lower than the page', size: [1000, 400] },
];
for (const { name, size, ratio = 1 } of views) {
  test(`${name}: the whole window in the view, below its size, sharp`, async () => {
    const { page, errors } = await open(browser);
    await page.setViewport({ width: size[0], height: size[1], deviceScaleFactor: ratio });
    await waitForTicks(page, 3);
    await press(page, 'Pause');
    // The largest scale that fits the view less the page's toolbar, in layout pixels of
    // round(ratio) device pixels each.
    const bar = await page.evaluate(() => document.getElementById('umbrett-toolbar').offsetHeight);
    assert.ok(bar >= 44);
    const room = [size[0], size[1] - bar].map((v) => Math.floor(v * ratio / Math.round(ratio)));
    const scale = Math.min(room[0] / Client.width, room[1] / Client.height);
    assert.ok(scale < 1);
    await page.waitForFunction((w) => Math.abs(document.getElementById('TForm1').getBoundingClientRect().width - w) < 0.5,
      { timeout: 5000 }, Client.width * scale * Math.round(ratio) / ratio);
    const seen = await view(page);
    assert.deepEqual(seen.outside, [], 'parts out of sight');
    assert.ok(seen.below, 'the toolbar is not below the window');
    assert.equal(seen.scrolls, false, 'a scroll bar');
    await assertSharp(page, scale * Math.round(ratio));

    // A press where it is drawn, and the view back to the window's size: scale 1 again.
    await page.click('#Button3');
    await page.setViewport({ width: 1024, height: 700, deviceScaleFactor: 1 });
    await page.waitForFunction(() => document.getElementById('TForm1').getBoundingClientRect().width === 787,
      { timeout: 5000 });
    const back = await snapshot(page);
    assert.deepEqual([back.canvases.Image1.width, back.canvases.Image1.height], [600, 350]);
    assert.equal(back.journal.at(-1).command, 'Button3');
    assert.deepEqual(errors, []);
    await page.close();
  });
}

test('full screen on a 1024 by 768 projector: the width fills the screen, the canvases sharp', async () => {
  const { page, errors } = await open(browser);
  await emulateScreen(page, { width: 1024, height: 768 });
  await waitForTicks(page, 3);
  await press(page, 'Pause');
  await press(page, 'F11');
  const scale = 1024 / Client.width;
  // Centred once the browser has said it is full screen.
  await page.waitForFunction(() => {
    const r = document.getElementById('TForm1').getBoundingClientRect();
    return document.fullscreenElement !== null && Math.abs(r.width - 1024) < 0.5 && r.top > 0;
  }, { timeout: 5000 });
  const place = await page.evaluate(() => {
    const r = document.getElementById('TForm1').getBoundingClientRect();
    return [r.left, r.top, r.height];
  });
  // Centred above the page's toolbar, which lies along the screen's foot.
  const bar = await page.evaluate(() => document.getElementById('umbrett-toolbar').getBoundingClientRect().toJSON());
  assert.equal(place[0], 0);
  assert.ok(Math.abs(place[1] - Math.floor((768 - bar.height - Client.height * scale) / 2)) <= 1,
    `top ${place[1]}, the toolbar ${bar.height} high`);
  assert.ok(bar.top >= place[1] + place[2] - 0.5, 'the toolbar hides the window');
  assert.ok(Math.abs(place[2] - Client.height * scale) < 0.5);
  await assertSharp(page, scale);
  // Where a test may leave its pictures for people to look at: UMBRETT_SHOTS, if set.
  if (process.env.UMBRETT_SHOTS) {
    writeFileSync(join(process.env.UMBRETT_SHOTS, 'web-full-screen-1024x768.png'),
      await page.screenshot({ type: 'png' }));
  }
  await press(page, 'Escape');
  await page.waitForFunction(() => document.fullscreenElement === null);
  await page.waitForFunction(() => document.getElementById('TForm1').getBoundingClientRect().width === 787,
    { timeout: 5000 });
  assert.deepEqual(errors, []);
  await page.close();
});
