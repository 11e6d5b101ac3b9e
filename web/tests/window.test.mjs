// The page as the desktop window's client area: texts, hints, places, fonts, tab order, menu,
// the canvases 1:1 and in whole device-pixel blocks, offline from file://.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { readFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { blockFaults, foreignRequests, launch, open, pagePath, ticks, waitForTicks } from './browser.mjs';

const MenuHeight = 19; // [px], the desktop's menu bar

// Positions in the client area below the menu bar; the field view at its run-time size.
const components = [
  { id: 'Image1', left: 10, top: 86, width: 600, height: 350, label: 'Поле: ионы и электроны' },
  { id: 'Image2', left: 190, top: 60, width: 302, height: 19, label: 'E(внеш)' },
  { id: 'Image3', left: 658, top: 112, width: 113, height: 79, label: 'Средняя скорость' },
  { id: 'Image4', left: 658, top: 233, width: 113, height: 78, label: 'Дрейфовая скорость' },
  { id: 'Button1', left: 666, top: 17, width: 87, height: 44, text: 'Запуск',
    hint: 'Перезапускает процесс', font: ['Times New Roman', 16] },
  { id: 'Button2', left: 190, top: 26, width: 18, height: 27, text: '-',
    hint: 'Уменьшает напряженность', font: ['Serifa Th BT', 11] },
  { id: 'Button3', left: 474, top: 26, width: 18, height: 27, text: '+',
    hint: 'Увеличивает напряженность', font: ['Serifa Th BT', 11] },
  { id: 'Button4', left: 328, top: 26, width: 18, height: 27, text: '0',
    hint: 'Обнуляет напряженность', font: ['Serifa Th BT', 11] },
  { id: 'Label2', left: 658, top: 86, text: 'Средняя скорость', font: ['Times New Roman', 13] },
  { id: 'Label3', left: 658, top: 207, text: 'Дрейфовая скорость', font: ['Times New Roman', 13] },
  { id: 'Label1', left: 128, top: 64, text: 'E(внеш)', font: ['Serifa Th BT', 13] },
];

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

async function layout(page) {
  return page.evaluate((ids) => {
    const origin = document.getElementById('TForm1').getBoundingClientRect();
    const found = {};
    for (const id of ids) {
      const e = document.getElementById(id);
      const r = e.getBoundingClientRect();
      const style = getComputedStyle(e);
      found[id] = { left: r.left - origin.left, top: r.top - origin.top, width: r.width,
        height: r.height, text: e.textContent, hint: e.getAttribute('title'),
        label: e.getAttribute('aria-label'), family: style.fontFamily, size: style.fontSize,
        fontWeight: style.fontWeight, fontStyle: style.fontStyle, tabIndex: e.tabIndex,
        rendering: style.imageRendering, surface: e.width && [e.width, e.height] };
    }
    return found;
  }, components.map((c) => c.id));
}

test('from file:// with the network cut off: no request, no error, the title and the window', async () => {
  const { page, requests, errors } = await open(browser);
  await waitForTicks(page, 2);
  assert.deepEqual(foreignRequests(requests), []);
  assert.deepEqual(errors, []);
  const window = await page.evaluate(() => {
    const r = document.getElementById('TForm1').getBoundingClientRect();
    const bar = document.getElementById('MainMenu1').getBoundingClientRect();
    return { title: document.title, width: r.width, height: r.height, bar: bar.height,
      face: getComputedStyle(document.body).backgroundColor,
      windowFace: getComputedStyle(document.getElementById('TForm1')).backgroundColor,
      fonts: document.fonts.check('16px "Umbrett Serif"') };
  });
  assert.deepEqual(window, { title: 'Umbrett1.0', width: 787, height: 512, bar: MenuHeight,
    face: 'rgb(239, 239, 239)', windowFace: 'rgb(239, 239, 239)', fonts: true });
  await page.close();
});

test('served as a static page it runs the same, asking for nothing but the page', async () => {
  // A server on the loopback address that serves the one file and logs every request.
  const served = [];
  const server = createServer((request, response) => {
    served.push(request.url);
    if (request.url !== '/umbrett.html') {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8' });
    response.end(readFileSync(pagePath));
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  try {
    const url = `http://127.0.0.1:${server.address().port}/umbrett.html`;
    const page = await browser.newPage();
    const requests = [];
    page.on('request', (request) => requests.push(request.url()));
    await page.goto(url, { waitUntil: 'load' });
    await waitForTicks(page, 3);
    assert.deepEqual(foreignRequests(requests, url), []);
    assert.deepEqual(served, ['/umbrett.html']);
    assert.equal(await page.title(), 'Umbrett1.0');
    await page.close();
  } finally {
    server.close();
  }
});

test('every component at its place with its texts, hints and font', async () => {
  const { page } = await open(browser);
  await waitForTicks(page, 1);
  const found = await layout(page);
  for (const c of components) {
    const got = found[c.id];
    assert.equal(got.left, c.left, `${c.id} left`);
    assert.equal(got.top, c.top + MenuHeight, `${c.id} top`);
    if (c.width) assert.deepEqual([got.width, got.height], [c.width, c.height], `${c.id} size`);
    if (c.text !== undefined) assert.equal(got.text, c.text, `${c.id} caption`);
    assert.equal(got.hint, c.hint ?? null, `${c.id} hint`);
    // An image's name is its title, then its value.
    if (c.label && c.id.startsWith('Image')) {
      assert.ok([': ', ', '].some((after) => got.label.startsWith(c.label + after)), `${c.id}: ${got.label}`);
    } else if (c.label) {
      assert.equal(got.label, c.label, `${c.id} accessible name`);
    }
    if (c.font) {
      assert.ok(got.family.startsWith(`"${c.font[0]}", "Umbrett Serif"`), `${c.id}: ${got.family}`);
      assert.equal(got.size, `${c.font[1]}px`, `${c.id} font size`);
      assert.deepEqual([got.fontWeight, got.fontStyle], ['400', 'normal'], `${c.id} regular`);
    }
    if (c.id.startsWith('Image')) {
      assert.deepEqual(got.surface, [c.width, c.height], `${c.id}: one surface pixel a CSS pixel`);
      assert.equal(got.rendering, 'pixelated', `${c.id} never smoothed`);
    }
    if (c.id.startsWith('Label')) assert.ok(got.width > 0 && got.height > 0, `${c.id} has its text's size`);
  }
  await page.close();
});

test('the tab order runs Start, "-", "+", "0", and only the buttons take the focus', async () => {
  const { page } = await open(browser);
  await waitForTicks(page, 1);
  const order = [];
  for (let i = 0; i < 4; ++i) {
    await page.keyboard.press('Tab');
    order.push(await page.evaluate(() => document.activeElement.id));
  }
  assert.deepEqual(order, ['Button1', 'Button2', 'Button3', 'Button4']);
  await page.close();
});

test('the menu "Справка" with its two items, F1 shown beside the first', async () => {
  const { page } = await open(browser);
  await waitForTicks(page, 1);
  const menu = await page.evaluate(() => {
    const bar = document.getElementById('MainMenu1');
    const titles = [...bar.children].map((m) => m.querySelector('[role="menuitem"]').textContent);
    const items = [...document.querySelectorAll('#N1 [role="menu"] [role="menuitem"]')].map(
      (item) => [item.id, item.querySelector('.caption').textContent,
        item.querySelector('.shortcut').textContent]);
    return { titles, items };
  });
  assert.deepEqual(menu, { titles: ['Справка'],
    items: [['N2', 'Справка', 'F1'], ['N3', 'О программе', '']] });
  await page.close();
});

test('the window stays whole on a 1024 by 768 screen', async () => {
  const { page } = await open(browser);
  await page.setViewport({ width: 1024, height: 600 }); // 768 less the browser's own bars
  await waitForTicks(page, 1);
  const r = await page.evaluate(() => document.getElementById('TForm1').getBoundingClientRect().toJSON());
  assert.ok(r.left >= 0 && r.top >= 0 && r.right <= 1024 && r.bottom <= 600, JSON.stringify(r));
  await page.close();
});

test('a tick copies only the rectangles that changed to the canvases', async () => {
  const { page } = await open(browser, {
    before: () => {
      // Every copy to a canvas, with the tick it fell in.
      const put = CanvasRenderingContext2D.prototype.putImageData;
      window.copies = [];
      CanvasRenderingContext2D.prototype.putImageData = function (image, x, y, ...dirty) {
        const ticks = typeof UmbrettPage === 'object' ? UmbrettPage.status().ticks : -1;
        window.copies.push({ canvas: this.canvas.id, ticks, dirty });
        return put.call(this, image, x, y, ...dirty);
      };
    },
  });
  await waitForTicks(page, 12);
  const copies = await page.evaluate(() => window.copies);
  const field = copies.filter((c) => c.canvas === 'Image1');
  // The set-up paints the field once, whole; no tick after it does.
  const first = field[0].dirty;
  assert.deepEqual([first[2], first[3]], [600, 350]);
  const byTick = new Map();
  for (const { ticks: tick, dirty: [, , width, height] } of field.slice(1)) {
    assert.ok(width * height < 600 * 350, `tick ${tick} copied the whole field`);
    byTick.set(tick, (byTick.get(tick) || 0) + width * height);
  }
  for (const [tick, area] of byTick) {
    assert.ok(area <= 15 * 2 * 21 * 21, `tick ${tick} copied ${area} pixels of the field`);
  }
  assert.ok(byTick.size >= 10, 'the ticks copy to the field');
  // The bar does not change while nobody presses a button.
  assert.equal(copies.filter((c) => c.canvas === 'Image2').length, 1);
  await page.close();
});

test('a window that whole device pixels would take past the edges of the page fits it instead', async () => {
  const { page } = await open(browser);
  // At 150 % a layout pixel takes 2 device pixels: 1049 by 683 CSS pixels, more than the view.
  await page.setViewport({ width: 800, height: 600, deviceScaleFactor: 1.5 });
  await waitForTicks(page, 2);
  await waitForTicks(page, (await ticks(page)) + 2);
  const sizes = await page.evaluate(() => {
    const r = document.getElementById('TForm1').getBoundingClientRect();
    const bar = document.getElementById('umbrett-toolbar').getBoundingClientRect();
    return [document.documentElement.scrollWidth, document.documentElement.scrollHeight,
      Math.round(r.width), Math.round(r.height), Math.round(bar.top), Math.round(bar.bottom)];
  });
  // The room is 600 pixels of the layout across, of 2 device pixels each, and down what the
  // toolbar leaves: the window at the scale that fits it, the toolbar just below, all in the view.
  const bar = sizes[5] - sizes[4];
  const scale = Math.min(600 / 787, Math.floor(((600 - bar) * 1.5) / 2) / 512);
  const height = (512 * scale * 2) / 1.5;
  assert.deepEqual(sizes.slice(0, 5), [800, 600, Math.round((787 * scale * 2) / 1.5), Math.round(height),
    Math.round(height)]);
  assert.ok(sizes[5] <= 600, 'the toolbar reaches out of the view');
  await page.close();
});

// Zoom and screen density: at device pixel ratios 1, 1.25, 1.5, 2 and 3 the window is drawn at
// 1, 1, 2, 2 and 3 device pixels per pixel of the layout. On the screen each image is then a grid
// of exact blocks in the model's four colours, never a smoothed or shifted mix.
for (const [ratio, block] of [[1, 1], [1.25, 1], [1.5, 2], [2, 2], [3, 3]]) {
  test(`at a device pixel ratio of ${ratio} every surface pixel is a ${block} by ${block} block`, async () => {
    const { page } = await open(browser);
    await page.setViewport({ width: 1280, height: 800, deviceScaleFactor: ratio }); // room at 2:1
    await waitForTicks(page, 3);
    await waitForTicks(page, (await ticks(page)) + 2); // a tick after the change of ratio
    const reach = await page.evaluate(() => {
      const r = document.getElementById('TForm1').getBoundingClientRect();
      const page_ = document.documentElement;
      return page_.scrollWidth >= Math.floor(r.right) && page_.scrollHeight >= Math.floor(r.bottom);
    });
    assert.ok(reach, 'the page does not scroll to the whole scaled window');
    assert.deepEqual((await blockFaults(page, block)).faults, []);
    await page.close();
  });
}
