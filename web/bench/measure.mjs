// The web edition's CPU beside the yardstick page's, both at once, each in a headless chromium of
// its own: the CPU seconds of each browser's processes over the same stretch of time.
//   node web/bench/measure.mjs [SECONDS] [PAGE]     (30 s; build-web/umbrett.html)
import { readFileSync, readdirSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
const seconds = Number(process.argv[2] || 30);
const pagePath = resolve(process.argv[3] || join(here, '..', '..', 'build-web', 'umbrett.html'));
process.env.UMBRETT_PAGE = pagePath;
const { launch, open } = await import('../tests/browser.mjs');

const ticksPerSecond = 100; // USER_HZ, the kernel's unit in /proc/PID/stat

// utime + stime of a process and all its descendants [s].
function treeCpu(root) {
  const parents = new Map();
  const cpu = new Map();
  for (const entry of readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = readFileSync(`/proc/${entry}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      parents.set(Number(entry), Number(fields[1]));
      cpu.set(Number(entry), (Number(fields[11]) + Number(fields[12])) / ticksPerSecond);
    } catch {
      // gone meanwhile
    }
  }
  let total = 0;
  for (const [pid, seconds_] of cpu) {
    for (let p = pid; p; p = parents.get(p)) {
      if (p === root) {
        total += seconds_;
        break;
      }
    }
  }
  return total;
}

const runs = [
  { name: 'Umbrett', url: pathToFileURL(pagePath).href },
  { name: 'yardstick', url: pathToFileURL(join(here, 'yardstick.html')).href },
];
for (const run of runs) {
  run.browser = await launch();
  run.page = (await open(run.browser, { url: run.url })).page;
}
await new Promise((r) => setTimeout(r, 3000)); // past start-up
// The renderer's main thread, as the page's own metrics count it [s].
const busy = async (page) => (await page.metrics()).TaskDuration;
for (const run of runs) {
  run.start = treeCpu(run.browser.process().pid);
  run.busyStart = await busy(run.page);
}
await new Promise((r) => setTimeout(r, seconds * 1000));
for (const run of runs) {
  run.cpu = treeCpu(run.browser.process().pid) - run.start;
  run.busy = (await busy(run.page)) - run.busyStart;
}
for (const run of runs) await run.browser.close();

for (const run of runs) {
  console.log(`${run.name}: ${run.cpu.toFixed(2)} CPU seconds in ${seconds} s, the page's main ` +
    `thread busy ${(run.busy * 1000).toFixed(0)} ms`);
}
console.log(`ratio: ${(runs[0].cpu / runs[1].cpu).toFixed(2)} (goal: 1.3 or less)`);
