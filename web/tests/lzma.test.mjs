// The page's LZMA decoder against Python's lzma, which the build packs with: every kind of
// literal, match and distance, every setting of the properties byte, and damaged streams.
import assert from 'node:assert/strict';
import { readFileSync, readdirSync } from 'node:fs';
import { join } from 'node:path';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { lzmaPacked as pack, unpackLzma as unpack } from './browser.mjs';

const web = fileURLToPath(new URL('..', import.meta.url));

function noise(length, seed) {
  const out = Buffer.alloc(length);
  let state = seed;
  for (let i = 0; i < length; ++i) {
    state = (state * 1103515245 + 12345) >>> 0;
    out[i] = state >>> 24;
  }
  return out;
}

const help = join(web, '..', 'help');
const blocks = [noise(300, 1), noise(300, 2), noise(300, 3), noise(300, 4), noise(300, 5)];
const cases = [
  { name: 'nothing', bytes: Buffer.alloc(0) },
  { name: 'one byte', bytes: Buffer.from([0x5a]) },
  { name: 'every byte value', bytes: Buffer.from(Array.from({ length: 256 }, (_, i) => i)) },
  { name: 'noise, all literals', bytes: noise(50000, 7) },
  { name: 'one byte again and again', bytes: Buffer.alloc(100000, 0x41) },
  { name: 'a short pattern again and again', bytes: Buffer.from('ab\u00ff'.repeat(40000), 'latin1') },
  // Blocks taken up again in turn: matches at the last four distances.
  { name: 'blocks taken up again', bytes: Buffer.concat([0, 1, 2, 3, 4, 1, 0, 2, 3, 1, 4, 4, 2, 0, 3, 1, 2]
    .map((i) => blocks[i].subarray(0, 100 + i * 37))) },
  // A match 300,000 bytes back: the distance's direct bits and its aligned low bits.
  { name: 'a match from far back', bytes: (() => { const n = noise(300000, 9); return Buffer.concat([n, n.subarray(0, 5000)]); })() },
  ...readdirSync(help).filter((name) => name.endsWith('.hlp')).sort().slice(0, 4).map((name) => (
    { name, bytes: readFileSync(join(help, name)) })),
];

test('what Python\'s lzma packs comes back byte for byte', () => {
  for (const { name, bytes } of cases) {
    const packed = pack(bytes);
    const back = Buffer.from(unpack(packed));
    assert.ok(back.equals(bytes), `${name}: ${back.length} bytes back of ${bytes.length}, ` +
      `first difference at ${back.findIndex((b, i) => b !== bytes[i])}`);
  }
});

test('every literal context and position state unpacks', () => {
  const text = readFileSync(join(help, 'Umbrett.hlp')).subarray(0, 12000);
  const bytes = Buffer.concat([text, noise(3000, 11), text.subarray(5000)]);
  for (const properties of [[0, 0, 0], [3, 0, 2], [4, 0, 4], [0, 4, 0], [1, 3, 1], [2, 2, 3]]) {
    const back = Buffer.from(unpack(pack(bytes, properties)));
    assert.ok(back.equals(bytes), `lc, lp, pb ${properties}`);
  }
});

test('a damaged stream is refused', () => {
  const bytes = readFileSync(join(help, 'Umbrett.en.hlp'));
  const packed = pack(bytes);
  for (const [name, damaged] of [
    ['cut short', packed.subarray(0, packed.length - 200)],
    ['cut to its header', packed.subarray(0, 7)],
    ['longer than it holds', Buffer.concat([packed.subarray(0, 1), Buffer.from([0xff, 0xff, 0x0f, 0]), packed.subarray(5)])],
    ['properties out of range', Buffer.concat([Buffer.from([225]), packed.subarray(1)])],
  ]) {
    assert.throws(() => unpack(damaged), /damaged/, name);
  }
});
