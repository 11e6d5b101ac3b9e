// The web edition beside the yardstick page: the size of each file; the first frame of each from
// file://, the median of loads taken by turns; and the CPU of both, in rounds: in each, both run at
// once, each in a headless chromium of its own, and give the CPU seconds of each browser's
// processes over the same stretch of time. The CPU ratio is the median of the rounds' ratios, with
// their spread: the machine's load moves a single round's ratio by a tenth and more.
//   node web/bench/measure.mjs [SECONDS] [PAGE] [LOADS] [ROUNDS]
//   (30 s a round; build-web/umbrett.html; 15 loads; 5 rounds)
import { statSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
const seconds = Number(process.argv[2] || 30);
const pagePath = resolve(process.argv[3] || join(here, '..', '..', 'build-web', 'umbrett.html'));
process.env.UMBRETT_PAGE = pagePath;
const { launch, open } = await import('../tests/browser.mjs');
const { treeCpu } = await import('./cpu.mjs');

const loads = Number(process.argv[4] || 15);
const rounds = Number(process.argv[5] || 5);
const runs = [
  { name: 'Umbrett', path: pagePath },
  { name: 'yardstick', path: join(here, 'yardstick.html') },
];
for (const run of runs) run.url = pathToFileURL(run.path).href;

// The first frame: when the browser first paints the page's content (its first contentful paint),
// after navigation [ms]. The pages take turns, so that the load of the machine falls on both.
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
{
  const browser = await launch();
  for (const run of runs) run.frames = [];
  for (let k = 0; k < loads; ++k) {
    for (const run of runs) {
      const { page } = await open(browser, { url: run.url });
      const frame = await page.evaluate(() => new Promise((resolve) => {
        new PerformanceObserver((list, observer) => {
          const paint = list.getEntriesByName('first-contentful-paint')[0];
          if (paint) {
            observer.disconnect();
            resolve(paint.startTime);
          }
        }).observe({ type: 'paint', buffered: true });
      }));
      run.frames.push(frame);
      await page.close();
    }
  }
  await browser.close();
}

// A round: both pages at once, each in its own browser, which of them starts first by turns.
async function cpuRound(round) {
  const order = round % 2 ? [...runs].reverse() : runs;
  for (const run of order) {
    run.browser = await launch();
    run.page = (await open(run.browser, { url: run.url })).page;
  }
  await new Promise((r) => setTimeout(r, 3000)); // past start-up
  // The renderer's main thread, as the page's own metrics count it [s].
  const busy = async (page) => (await page.metrics()).TaskDuration;
  for (const run of order) {
    run.start = treeCpu(run.browser.process().pid);
    run.busyStart = await busy(run.page);
  }
  await new Promise((r) => setTimeout(r, seconds * 1000));
  for (const run of order) {
    run.cpus.push(treeCpu(run.browser.process().pid) - run.start);
    run.busies.push((await busy(run.page)) - run.busyStart);
  }
  for (const run of order) await run.browser.close();
}
for (const run of runs) {
  run.cpus = [];
  run.busies = [];
}
for (let round = 0; round < rounds; ++round) await cpuRound(round);
for (const run of runs) {
  run.cpu = median(run.cpus);
  run.busy = median(run.busies);
}

for (const run of runs) {
  console.log(`${run.name}: ${statSync(run.path).size} bytes; first frame ${median(run.frames).toFixed(0)} ms ` +
    `after navigation (median of ${loads}, ${Math.min(...run.frames).toFixed(0)}-` +
    `${Math.max(...run.frames).toFixed(0)} ms); ${run.cpu.toFixed(2)} CPU seconds in ${seconds} s ` +
    `(median of ${rounds} rounds: ${run.cpus.map((cpu) => cpu.toFixed(2)).join(' ')}), ` +
    `the page's main thread busy ${(run.busy * 1000).toFixed(0)} ms`);
}
const [umbrett, yardstick] = runs;
const ratios = umbrett.cpus.map((cpu, round) => cpu / yardstick.cpus[round]);
const total = (values) => values.reduce((sum, value) => sum + value, 0);
console.log(`size: ${(statSync(umbrett.path).size / 1000).toFixed(0)} kB (goal: 300 kB or less)`);
console.log(`first frame ratio: ${(median(umbrett.frames) / median(yardstick.frames)).toFixed(2)} ` +
  '(goal: 1.5 or less)');
console.log(`CPU ratio: ${median(ratios).toFixed(2)}, the median of ${rounds} rounds ` +
  `(${Math.min(...ratios).toFixed(2)}-${Math.max(...ratios).toFixed(2)}; all rounds together ` +
  `${(total(umbrett.cpus) / total(yardstick.cpus)).toFixed(2)}) (goal: 1.15 or less)`);
