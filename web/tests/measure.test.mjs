// The page's measurements: Ctrl+Shift+C after ticks and presses puts the desktop's table for the
// same run on the clipboard; Ctrl+M opens the panel with the live values, the plots with their text
// and the table, Esc or Ctrl+M closes it; numbers as the page's language writes them.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { desktopSurfaces, launch, open, press, snapshot, waitForTicks } from './browser.mjs';

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

const panelOpen = (page) => page.evaluate(() => {
  const panel = document.getElementById('umbrett-measure');
  return Boolean(panel && !panel.hidden);
});

test('Ctrl+Shift+C: the table of the desktop for the same ticks and presses', async () => {
  const { page, errors } = await open(browser);
  await waitForTicks(page, 25);
  await page.click('#Button3'); // E + 1: a row of its own
  await waitForTicks(page, (await snapshot(page)).ticks + 15);
  await press(page, 'Control+Space');
  await press(page, 'Control+Shift+KeyC');
  const shot = await snapshot(page);
  const desktop = desktopSurfaces(shot.ticks, shot.journal);
  assert.equal(shot.copied, desktop.table);
  const lines = shot.copied.split('\n');
  assert.equal(lines[0], 'E\tТакты\tПересечения x = 300\tТок, электронов/с\tСредняя скорость x, пикс./такт');
  assert.match(lines[1], /^3,01\t\d+\t-?\d+\t-?\d+,\d{3}\t-?\d+,\d{3}$/);
  assert.match(lines[2], /^4,01\t/);
  assert.equal(lines.length, 4);
  assert.deepEqual(errors, []);
  await page.close();
});

test('Ctrl+M: the panel beside the window, its values, plots and table; Esc closes it', async () => {
  const { page, errors } = await open(browser);
  await page.setViewport({ width: 1280, height: 800 });
  await waitForTicks(page, 12);
  await press(page, 'Control+Space');
  await press(page, 'Control+KeyM');
  assert.ok(await panelOpen(page));
  const seen = await page.evaluate(() => {
    const panel = document.getElementById('umbrett-measure');
    const window_ = document.getElementById('TForm1').getBoundingClientRect();
    return {
      title: panel.querySelector('h2').textContent,
      left: panel.getBoundingClientRect().left,
      windowRight: window_.right,
      terms: [...panel.querySelectorAll('dt')].map((e) => e.textContent),
      ticks: panel.querySelector('dd').textContent,
      plots: [...panel.querySelectorAll('canvas')].map((c) => c.getAttribute('aria-label')),
      header: [...panel.querySelectorAll('th')].map((e) => e.textContent),
      rows: panel.querySelectorAll('tr').length,
      ticksRun: UmbrettPage.status().ticks,
    };
  });
  assert.equal(seen.title, 'Измерения');
  assert.ok(seen.left >= seen.windowRight, `the panel at ${seen.left} covers the window`);
  assert.deepEqual(seen.terms.slice(0, 3), ['Такт', 'Время, с', 'E']);
  assert.equal(seen.ticks, String(seen.ticksRun));
  assert.equal(seen.plots.length, 3);
  assert.match(seen.plots[0], /^Пересечения при этом E: Пересечений при этом E за \d+,\d с: -?\d+\.$/);
  assert.match(seen.plots[1], /^Ток против E: Точек: 1, последняя при E = 3,01: /);
  assert.equal(seen.header[0], 'E');
  assert.equal(seen.rows, 2);
  await press(page, 'Escape');
  assert.ok(!(await panelOpen(page)));
  await press(page, 'Control+KeyM');
  assert.ok(await panelOpen(page));
  await press(page, 'Control+KeyM');
  assert.ok(!(await panelOpen(page)));
  assert.deepEqual(errors, []);
  await page.close();
});

test('the open panel writes what changed into the elements it has', async () => {
  const { page, errors } = await open(browser);
  await page.setViewport({ width: 1280, height: 800 });
  await waitForTicks(page, 12);
  await press(page, 'Control+KeyM');
  const mark = () => page.evaluate(() => {
    const panel = document.getElementById('umbrett-measure');
    const elements = [...panel.querySelectorAll('dd, td, th, canvas')];
    elements.forEach((e) => { e.kept = true; });
    return elements.length;
  });
  const look = () => page.evaluate(() => {
    const panel = document.getElementById('umbrett-measure');
    const elements = [...panel.querySelectorAll('dd, td, th, canvas')];
    return {
      count: elements.length,
      kept: elements.filter((e) => e.kept).length,
      tick: Number(panel.querySelector('dd').textContent),
      rowTicks: Number(panel.querySelectorAll('tr')[1].children[1].textContent),
      ticks: UmbrettPage.status().ticks,
    };
  });
  const marked = await mark();
  const first = await look();
  await waitForTicks(page, first.ticks + 25);
  const later = await look();
  assert.equal(later.count, marked);
  assert.equal(later.kept, marked); // none made again
  // Shown once a second of ticks: the last whole second's.
  assert.ok(later.tick > first.tick && later.tick % 10 === 0 && later.ticks - later.tick < 10,
    `${first.tick} then ${later.tick} after ${later.ticks} ticks`);
  assert.ok(later.rowTicks > first.rowTicks, `${first.rowTicks} then ${later.rowTicks}`);
  // A new row is a row more, the others kept.
  await page.click('#Button3');
  await waitForTicks(page, later.ticks + 15);
  const grown = await look();
  assert.equal(grown.count, marked + 5);
  assert.equal(grown.kept, marked);
  assert.deepEqual(errors, []);
  await page.close();
});

// The plots' summaries are what a screen reader reads of them: each second's refresh brings them
// up to date, not only the plots' drawing every five seconds.
test('the plots\' summaries are those of the last refresh, in the page and its accessibility tree',
  async () => {
    const { page, errors } = await open(browser);
    await page.setViewport({ width: 1280, height: 800 });
    await press(page, 'Control+KeyM');
    // Paused after a refresh that is not one of the plots' drawings.
    const shownTick = () => page.evaluate(
      () => Number(document.querySelector('#umbrett-measure dd').textContent));
    for (;;) {
      await page.waitForFunction(() => {
        const shown = Number(document.querySelector('#umbrett-measure dd').textContent);
        return shown >= 20 && shown % 50 !== 0;
      }, { timeout: 60000, polling: 20 });
      await press(page, 'Control+Space');
      if ((await shownTick()) % 50 !== 0) break;
      await press(page, 'Control+Space'); // a drawing came first: on to the next second
    }
    const seen = await page.evaluate(() => {
      const panel = document.getElementById('umbrett-measure');
      const row = [...panel.querySelectorAll('tr')][1].children;
      return {
        shown: Number(panel.querySelector('dd').textContent),
        row: [...row].map((cell) => cell.textContent),
        captions: [...panel.querySelectorAll('figcaption')].map((e) => e.textContent),
        labels: [...panel.querySelectorAll('canvas')].map((c) => c.getAttribute('aria-label')),
      };
    });
    const [, rowTicks, crossings, current, velocity] = seen.row;
    assert.equal(Number(rowTicks), seen.shown); // the row began with the page
    const seconds = (Number(rowTicks) / 10).toFixed(1).replace('.', ',');
    assert.equal(seen.captions[0], `Пересечений при этом E за ${seconds} с: ${crossings}.`);
    assert.match(seen.captions[1], new RegExp(`^Точек: 1, последняя при E = 3,01: ${current} ± `));
    assert.match(seen.captions[2], new RegExp(`^Точек: 1, последняя при E = 3,01: ${velocity} ± `));
    assert.equal(seen.labels[0], `Пересечения при этом E: ${seen.captions[0]}`);
    // What the browser gives an assistive technology: the images named by those summaries.
    const tree = await page.accessibility.snapshot({ interestingOnly: true });
    const names = [];
    const walk = (node) => {
      if (node.role === 'image') names.push(node.name);
      (node.children || []).forEach(walk);
    };
    walk(tree);
    for (const label of seen.labels) assert.ok(names.includes(label), `${label} not in ${names}`);
    assert.deepEqual(errors, []);
    await page.close();
  });

test('an English page writes a decimal point and English columns', async () => {
  const { page, errors } = await open(browser, { languages: ['en-US', 'en'] });
  await waitForTicks(page, 5);
  await press(page, 'Control+Space');
  await press(page, 'Control+Shift+KeyC');
  const shot = await snapshot(page);
  const lines = shot.copied.split('\n');
  assert.equal(lines[0], 'E\tTicks\tCrossings of x = 300\tCurrent, electrons/s\tMean velocity x, px/tick');
  assert.equal(lines[1], desktopSurfaces(shot.ticks, shot.journal).table.split('\n')[1].replaceAll(',', '.'));
  assert.deepEqual(errors, []);
  await page.close();
});
