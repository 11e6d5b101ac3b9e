// The page's binary payloads as seven-bit text: what the build's encoder writes, read back through
// Chromium's HTML parser from a file and the page's decoder, is every byte as it was.
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { pathToFileURL } from 'node:url';
import { launch, pageScriptText, payloadBytes, sevenBit } from './browser.mjs';

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

const bytesJs = pageScriptText('bytes.js');

// The same bytes every run: a linear congruential generator.
function generated(length, seed, alphabet) {
  const out = Buffer.alloc(length);
  let state = seed;
  for (let i = 0; i < length; ++i) {
    state = (state * 1103515245 + 12345) >>> 0;
    out[i] = alphabet ? alphabet[(state >>> 16) % alphabet.length] : state >>> 24;
  }
  return out;
}

const everyByte = Buffer.from(Array.from({ length: 256 }, (_, i) => i));
const text = (s) => Buffer.from(s, 'latin1');
// The values the parser would change or end the element at, and their neighbours.
const awkward = [0x00, 0x0d, 0x3c, 0x0a, 0x1a, 0x78, 0x80, 0xff, 0x06, 0x2f];
const cases = [
  { name: 'nothing', bytes: Buffer.alloc(0) },
  ...Array.from({ length: 7 }, (_, shift) => ({
    name: `every byte value after ${shift} bytes`, bytes: Buffer.concat([Buffer.alloc(shift, 0xa5), everyByte]) })),
  { name: 'every byte value backwards', bytes: Buffer.from(everyByte).reverse() },
  { name: 'an end tag', bytes: text('</script></SCRIPT ><\/ScRiPt/>') },
  { name: 'a comment that opens a script', bytes: text('<!--<script>x</script>--></script>') },
  { name: 'NUL', bytes: Buffer.alloc(40) },
  { name: 'CR, CR LF and LF CR', bytes: text('\r\r\n\n\r\ra\r') },
  { name: 'all ones', bytes: Buffer.alloc(33, 0xff) },
  // Seven bytes end on a whole character: its value is that of the last byte's seven low bits.
  ...['\0', '\r', '<'].map((last) => ({ name: `${JSON.stringify(last)} last`, bytes: text(`abcdef${last}`) })),
  ...Array.from({ length: 48 }, (_, length) => ({
    name: `${length + 1} awkward bytes`, bytes: generated(length + 1, length * 7919 + 1, awkward) })),
  { name: '70,000 bytes of noise', bytes: generated(70000, 42) },
];

test('every payload comes back through the page\'s parser byte for byte', async () => {
  const encoded = cases.map(({ bytes }) => sevenBit(bytes));
  // Each escape, and each escape as the last character, occurs: else the cases test too little.
  const tags = new Set(encoded.flatMap((s) => [...s].map((c) => c.charCodeAt(0) >> 7)));
  assert.deepEqual([...tags].sort(), [0, 2, 3, 4, 5, 6, 7]);
  for (const s of encoded) assert.doesNotMatch(s, /[\0\r<]/);

  const folder = mkdtempSync(join(tmpdir(), 'umbrett-payloads-'));
  try {
    const file = join(folder, 'payloads.html');
    writeFileSync(file, '<!DOCTYPE html>\n<html><head><meta charset="utf-8"></head><body>\n' +
      encoded.map((s, i) => `<script id="p${i}" type="application/octet-stream">${s}</script>\n`).join('') +
      `<script>\n${bytesJs}\n</script>\n</body></html>\n`);
    const page = await browser.newPage();
    await page.goto(pathToFileURL(file).href, { waitUntil: 'load' });
    const back = await page.evaluate((count) => Array.from({ length: count }, (_, i) => {
      const bytes = UmbrettBytes(document.getElementById(`p${i}`).textContent);
      let binary = '';
      for (const b of bytes) binary += String.fromCharCode(b);
      return btoa(binary);
    }), cases.length);
    await page.close();
    cases.forEach(({ name, bytes }, i) => {
      const got = Buffer.from(back[i], 'base64');
      assert.ok(got.equals(bytes), `${name}: ${got.length} bytes back of ${bytes.length}, ` +
        `first difference at ${got.findIndex((b, j) => b !== bytes[j])}`);
    });
    // Seven bits a byte of the file, and no more.
    const noise = Buffer.byteLength(encoded.at(-1), 'utf8');
    assert.equal(noise, Math.ceil((70000 * 8) / 7));
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
});

// A damaged page says so rather than running what it is not.
test('a payload with a character that the encoder never writes is refused', () => {
  const good = sevenBit(text('<ab'));
  for (const damaged of ['\0', '\r', '<', 'a\u0100\u0080', '\u0280a', '\u0400', '\u0800', '\u{1F600}', `${good}\u0281`]) {
    assert.throws(() => payloadBytes(damaged), /damaged/, JSON.stringify(damaged));
  }
  assert.deepEqual([...payloadBytes(good)], [...text('<ab')]);
});
