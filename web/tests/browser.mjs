// The tests' browser: Debian's chromium from PATH, headless, offline, with a log of every request.
import { execFileSync } from 'node:child_process';
import { accessSync, constants, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { delimiter, dirname, join } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import puppeteer from 'puppeteer-core';
import { renderHelpFile } from '../tools/help.mjs';
import { decodePng } from './png.mjs';

export const pagePath = process.env.UMBRETT_PAGE;
export const pageUrl = pagePath ? pathToFileURL(pagePath).href : '';
// The build's help tool beside the page: it splits and checks a help file for help.mjs.
export const helpTopics = pagePath ? join(dirname(pagePath), 'helptopics') : '';

function onPath(name) {
  for (const folder of (process.env.PATH || '').split(delimiter)) {
    const candidate = join(folder, name);
    try {
      accessSync(candidate, constants.X_OK);
      return candidate;
    } catch {
      // not in this folder
    }
  }
  throw new Error(`${name} is not on PATH: ./scripts/install-deps installs it`);
}

export async function launch(options = {}) {
  const userDataDir = mkdtempSync(join(tmpdir(), 'umbrett-chromium-'));
  // This machine has no network: nothing of the browser's own may try to reach one.
  const args = ['--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--disable-background-timer-throttling', '--disable-renderer-backgrounding'];
  if (process.getuid?.() === 0) args.push('--no-sandbox'); // chromium refuses root otherwise
  const browser = await puppeteer.launch({
    executablePath: onPath('chromium'), headless: true, userDataDir, args,
    defaultViewport: options.viewport || { width: 1024, height: 700 },
  });
  browser.on('disconnected', () => {
    try {
      rmSync(userDataDir, { recursive: true, force: true, maxRetries: 10 });
    } catch {
      // chromium's last writes still under way; a temporary folder
    }
  });
  return browser;
}

// The languages of a Russian browser, which the tests take unless they ask for others.
export const Russian = ['ru-RU', 'ru'];

// Opens the page (or another file) offline, in a browser whose user asks for those languages, most
// wanted first (navigator.languages), with those media features of the system ({ name, value });
// requests lists every URL the page asked for.
export async function open(browser, { url = pageUrl, javaScript = true, before, languages = Russian,
  media = [] } = {}) {
  const page = await browser.newPage();
  const requests = [];
  const errors = [];
  page.on('request', (request) => requests.push(request.url()));
  page.on('pageerror', (error) => errors.push(error.message));
  // The page's Content-Security-Policy allows exactly what it uses: a violation fails the test,
  // whether it looks at the errors or not.
  const violations = [];
  page.on('console', (message) => {
    if (message.type() === 'error' && /Content Security Policy/i.test(message.text())) {
      violations.push(message.text());
      errors.push(message.text());
    }
  });
  const close = page.close.bind(page);
  page.close = async (...how) => {
    await close(...how);
    if (violations.length) throw new Error(`the page broke its policy: ${violations.join('; ')}`);
  };
  const session = await page.createCDPSession();
  await session.send('Emulation.setUserAgentOverride',
    { userAgent: await browser.userAgent(), acceptLanguage: languages.join(',') });
  await page.setOfflineMode(true);
  await page.setJavaScriptEnabled(javaScript);
  if (media.length) await page.emulateMediaFeatures(media);
  if (before) await page.evaluateOnNewDocument(before);
  await page.goto(url, { waitUntil: 'load' });
  return { page, requests, errors };
}

// The requests other than the page's own file and what is embedded in it.
export function foreignRequests(requests, url = pageUrl) {
  return requests.filter((r) => r !== url && !r.startsWith('data:'));
}

export async function waitForTicks(page, count) {
  await page.waitForFunction((n) => typeof UmbrettPage === 'object' && UmbrettPage.status().ticks >= n,
    { timeout: 60000, polling: 20 }, count);
}

export async function ticks(page) {
  return page.evaluate(() => UmbrettPage.status().ticks);
}

const tools = join(dirname(fileURLToPath(import.meta.url)), '..', 'tools');

// Bytes as the page stores them, seven bits to a character, by the build's own encoder.
export function sevenBit(bytes) {
  const folder = mkdtempSync(join(tmpdir(), 'umbrett-seven-'));
  try {
    writeFileSync(join(folder, 'in'), bytes);
    execFileSync('python3', [join(tools, 'sevenbit.py'), join(folder, 'in'), join(folder, 'out')]);
    return readFileSync(join(folder, 'out'), 'utf8');
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

// A script of the page as it runs there; bytes.js after its decoder, the build's bytes.wasm
// beside the page, as page.py puts them together.
export const pageScriptText = (name) => (name === 'bytes.js'
  ? `const UmbrettBytesWasm = '${readFileSync(join(dirname(pagePath), 'bytes.wasm')).toString('base64')}';\n`
  : '') + readFileSync(join(tools, '..', 'page', name), 'utf8');
// The bytes of a payload of the page, by the page's own decoders: seven-bit text, then LZMA.
const pageScript = (name, global) => new Function(`${pageScriptText(name)}\nreturn ${global};`)();
let sevenBitDecoder = null; // made at the first use, from the build
export const payloadBytes = (text) => {
  sevenBitDecoder ??= pageScript('bytes.js', 'UmbrettBytes');
  return sevenBitDecoder(text);
};
export const unpackLzma = pageScript('lzma.js', 'UmbrettLzma');
export const unpacked = (text) => Buffer.from(unpackLzma(payloadBytes(text)));

// Bytes as LZMA by the build's own packer, with the properties lzmapack.py takes, if any.
export function lzmaPacked(bytes, properties = []) {
  const folder = mkdtempSync(join(tmpdir(), 'umbrett-packed-'));
  try {
    writeFileSync(join(folder, 'in'), bytes);
    execFileSync('python3', [join(tools, 'lzmapack.py'), join(folder, 'in'), join(folder, 'lzma'),
      ...properties.map(String)]);
    return readFileSync(join(folder, 'lzma'));
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

// Bytes packed as the page packs them: LZMA as seven-bit text.
export const packed = (bytes) => sevenBit(lzmaPacked(bytes));

// The help files a page holds, one stream of them one after another: each with its name, the
// encoding of its JSON (named for TextDecoder) and its bytes.
const helpElement = /(<script id="umbrett-help-files" type="application\/octet-stream" data-files=")([^"]*)(">)([^<]*)(<\/script>)/;
export function heldHelp(page) {
  const found = page.match(helpElement);
  if (!found) throw new Error('the page has no help files');
  const bytes = unpacked(found[4]);
  let at = 0;
  return found[2].split(',').map((file) => file.split(' ')).map(([name, encoding, length]) =>
    ({ name, encoding, bytes: bytes.subarray(at, at += Number(length)) }));
}

// A copy of the page with other help files, as the build would render and embed them (in UTF-8):
// name -> text or bytes, or null to leave the file of that name out. A file the build refuses
// throws its message.
export function pageWithHelp(files) {
  const folder = mkdtempSync(join(tmpdir(), 'umbrett-page-'));
  const path = join(folder, 'umbrett.html');
  const original = readFileSync(pagePath, 'utf8');
  const held = heldHelp(original).filter((file) => !(file.name in files));
  try {
    for (const [name, text] of Object.entries(files)) {
      if (text === null) continue;
      const source = join(folder, name);
      writeFileSync(source, text);
      held.push({ name, encoding: 'utf-8',
        bytes: Buffer.from(JSON.stringify(renderHelpFile(helpTopics, source)), 'utf8') });
    }
  } catch (error) {
    rmSync(folder, { recursive: true });
    throw error;
  }
  const index = held.map((file) => `${file.name} ${file.encoding} ${file.bytes.length}`).join(',');
  const help = packed(Buffer.concat(held.map((file) => file.bytes)));
  writeFileSync(path, original.replace(helpElement,
    (whole, open, oldIndex, middle, oldText, close) => open + index + middle + help + close));
  return { url: pathToFileURL(path).href, remove: () => rmSync(folder, { recursive: true }) };
}

// A copy of the page whose payload of that id is damaged: it holds a single "x", which is not
// what page.py writes for any payload.
export function pageWithDamaged(id) {
  const element = new RegExp(`(<script id="${id}"[^>]*>)[^<]*(</script>)`);
  const original = readFileSync(pagePath, 'utf8');
  if (!element.test(original)) throw new Error(`the page has no payload ${id}`);
  const folder = mkdtempSync(join(tmpdir(), 'umbrett-damaged-'));
  const path = join(folder, 'umbrett.html');
  writeFileSync(path, original.replace(element, (whole, open, close) => `${open}x${close}`));
  return { url: pathToFileURL(path).href, remove: () => rmSync(folder, { recursive: true }) };
}

// The desktop edition's surfaces after that many ticks and presses: name -> {width, height, rgb};
// and under "table" its measurements' table as the Russian clipboard has it.
export function desktopSurfaces(tickCount, journal) {
  const folder = mkdtempSync(join(tmpdir(), 'umbrett-surfaces-'));
  try {
    execFileSync(process.env.UMBRETT_SURFACES,
      [folder, String(tickCount), ...journal.map((entry) => `${entry.ticks}:${entry.command}`)],
      { stdio: ['ignore', 'ignore', 'inherit'] });
    const surfaces = { table: readFileSync(join(folder, 'Table.tsv'), 'utf8') };
    for (const name of ['Image1', 'Image2', 'Image3', 'Image4']) {
      let bytes;
      try {
        bytes = readFileSync(join(folder, `${name}.ppm`));
      } catch {
        surfaces[name] = null; // never drawn on
        continue;
      }
      const header = bytes.toString('latin1', 0, 32).match(/^P6\n(\d+) (\d+)\n255\n/);
      surfaces[name] = { width: Number(header[1]), height: Number(header[2]),
        rgb: bytes.subarray(header[0].length) };
    }
    return surfaces;
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

// The page's ticks, its journal of commands and its four canvases, all at one moment.
export async function snapshot(page) {
  const taken = await page.evaluate(() => {
    const canvases = {};
    for (const name of ['Image1', 'Image2', 'Image3', 'Image4']) {
      const canvas = document.getElementById(name);
      const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
      let binary = '';
      for (let i = 0; i < data.length; i += 0x8000) {
        binary += String.fromCharCode.apply(null, data.subarray(i, i + 0x8000));
      }
      canvases[name] = { width: canvas.width, height: canvas.height, rgba: btoa(binary) };
    }
    return { ...UmbrettPage.status(), canvases };
  });
  for (const canvas of Object.values(taken.canvases)) {
    canvas.rgba = Buffer.from(canvas.rgba, 'base64');
  }
  return taken;
}

// Why a canvas is not the surface, pixel for pixel, or '' when it is. A surface never drawn on
// must leave the canvas transparent: the window's face shows, as on the desktop.
export function difference(canvas, surface) {
  if (!surface) {
    const opaque = canvas.rgba.findIndex((value, i) => i % 4 === 3 && value !== 0);
    return opaque < 0 ? '' : `painted at pixel ${(opaque - 3) / 4} though never drawn on`;
  }
  if (canvas.width !== surface.width || canvas.height !== surface.height) {
    return `${canvas.width}x${canvas.height} instead of ${surface.width}x${surface.height}`;
  }
  let count = 0;
  let first = '';
  for (let p = 0; p < surface.width * surface.height; ++p) {
    const [r, g, b, a] = canvas.rgba.subarray(4 * p, 4 * p + 4);
    const [R, G, B] = surface.rgb.subarray(3 * p, 3 * p + 3);
    if (r !== R || g !== G || b !== B || a !== 255) {
      if (!count) {
        first = `(${p % surface.width}, ${Math.floor(p / surface.width)}) is ${[r, g, b, a]}, ` +
          `not ${[R, G, B, 255]}`;
      }
      ++count;
    }
  }
  return count ? `${count} pixels differ, first ${first}` : '';
}

// Keys as puppeteer names them, held together: "Control+Equal", "F11".
export async function press(page, keys) {
  const names = keys.split('+');
  for (const name of names.slice(0, -1)) await page.keyboard.down(name);
  await page.keyboard.press(names[names.length - 1]);
  for (const name of names.slice(0, -1).reverse()) await page.keyboard.up(name);
}

// A screen of that size in CSS pixels whose whole area the page has, as a browser full screen
// gives it (headless chromium's screen is otherwise 800 by 600 whatever the view).
export async function emulateScreen(page, { width, height, deviceScaleFactor = 1 }) {
  await page.setViewport({ width, height, deviceScaleFactor }); // what puppeteer's screenshots take
  const session = await page.createCDPSession();
  await session.send('Emulation.setDeviceMetricsOverride',
    { width, height, deviceScaleFactor, mobile: false, screenWidth: width, screenHeight: height });
}

// The four images on the screen: where each lies in device pixels, and why it is not its surface
// with every pixel an exact block of `block` by `block` device pixels in the model's four colours
// (empty when it is). Given the canvases of a snapshot taken at the same tick (while paused), each
// block must be its canvas pixel's colour too.
const palette = new Set(['255,255,255', '0,0,0', '255,0,0', '0,0,255']);
export async function blockFaults(page, block, canvases = null) {
  const places = await page.evaluate(() => ['Image1', 'Image2', 'Image3', 'Image4'].map((id) => {
    const e = document.getElementById(id);
    const r = e.getBoundingClientRect();
    return { id, left: r.left * devicePixelRatio, top: r.top * devicePixelRatio,
      width: r.width * devicePixelRatio, height: r.height * devicePixelRatio,
      pixels: [e.width, e.height] };
  }));
  const screen = decodePng(Buffer.from(await page.screenshot({ type: 'png' })));
  const at = (x, y) => [...screen.rgba.subarray(4 * (y * screen.width + x), 4 * (y * screen.width + x) + 3)].join();
  const faults = [];
  const whole = (v) => Math.abs(v - Math.round(v)) < 1e-3;
  for (const place of places) {
    const { id, pixels } = place;
    if (!whole(place.left) || !whole(place.top)) {
      faults.push(`${id} at ${place.left}, ${place.top}: not on a device pixel`);
      continue;
    }
    const [left, top, width, height] = [place.left, place.top, place.width, place.height].map(Math.round);
    if (width !== pixels[0] * block || height !== pixels[1] * block) {
      faults.push(`${id} is ${place.width} by ${place.height} device pixels`);
      continue;
    }
    if (left + width > screen.width || top + height > screen.height) {
      faults.push(`${id} is not wholly on the screen`);
      continue;
    }
    const colours = new Set();
    const fault = () => {
      for (let by = 0; by < pixels[1]; ++by) {
        for (let bx = 0; bx < pixels[0]; ++bx) {
          const colour = at(left + bx * block, top + by * block);
          for (let y = 0; y < block; ++y) {
            for (let x = 0; x < block; ++x) {
              if (at(left + bx * block + x, top + by * block + y) !== colour) {
                return `${id}: block (${bx}, ${by}) is not one colour`;
              }
            }
          }
          if (!palette.has(colour)) return `${id}: block (${bx}, ${by}) is ${colour}`;
          if (canvases) {
            const p = 4 * (by * pixels[0] + bx);
            const pixel = [...canvases[id].rgba.subarray(p, p + 3)].join();
            if (pixel !== colour) return `${id}: block (${bx}, ${by}) is ${colour}, its pixel ${pixel}`;
          }
          colours.add(colour);
        }
      }
      return colours.size < 2 ? `${id} does not show its picture` : '';
    };
    const found = fault();
    if (found) faults.push(found);
  }
  return { places, screen, faults };
}
