// The page's four canvases against the desktop's surfaces of the same tick, after presses too.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { desktopSurfaces, difference, launch, open, snapshot, ticks, waitForTicks } from './browser.mjs';

const cases = [
  { name: 'after the set-up and a few ticks', presses: [] },
  { name: 'after a click on "+"', presses: ['Button3'] },
  { name: 'after a click on "-"', presses: ['Button2'] },
  { name: 'after a click on "0"', presses: ['Button4'] },
  { name: 'after Start', presses: ['Button1'] },
  { name: 'after "+" twice, Start, "0" and "-"', presses: ['Button3', 'Button3', 'Button1', 'Button4', 'Button2'] },
  // The pictures do not depend on the language.
  { name: 'after "+" under a German browser, which the program has no translation for',
    presses: ['Button3'], languages: ['de-DE', 'de'] },
  { name: 'after "+" under an English browser', presses: ['Button3'], languages: ['en-US', 'en'] },
];

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

for (const { name, presses, languages } of cases) {
  test(name, async () => {
    const { page, errors } = await open(browser, { languages });
    await waitForTicks(page, 3);
    for (const button of presses) {
      await page.click(`#${button}`); // a real click in the middle of the drawn button
      await waitForTicks(page, (await ticks(page)) + 2);
    }
    const shot = await snapshot(page);
    assert.deepEqual(shot.journal.map((entry) => entry.command), presses);
    const surfaces = desktopSurfaces(shot.ticks, shot.journal);
    for (const image of ['Image1', 'Image2', 'Image3', 'Image4']) {
      assert.equal(difference(shot.canvases[image], surfaces[image]), '',
        `${image} after ${shot.ticks} ticks`);
    }
    assert.deepEqual(errors, []);
    await page.close();
  });
}
