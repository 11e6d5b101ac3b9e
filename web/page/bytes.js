// The bytes of a payload that page.py wrote as seven-bit text (tools/sevenbit.py): seven bits to a
// character, NUL, CR and "<" each written with the next seven bits in one character from U+0100;
// and a payload of raw deflate inflated.
'use strict';

const UmbrettBytes = (() => {
  const escaped = [0, 13, 60];
  return (text) => {
    const out = new Uint8Array((text.length * 14) >> 3);
    let bits = 0;
    let count = 0;
    let length = 0;
    const last = text.length - 1;
    // The seven bits of each character go into the bit buffer in line: a call a character made
    // decoding the first frame's payloads half as fast.
    for (let i = 0; i <= last; ++i) {
      const code = text.charCodeAt(i);
      const tag = code >> 7;
      if (tag === 0 && code !== 0 && code !== 13 && code !== 60) {
        bits = ((bits << 7) | code) & 0x7fff;
        count += 7;
        if (count >= 8) out[length++] = bits >> (count -= 8);
      } else if (tag >= 2 && tag <= 4) {
        bits = ((bits << 7) | escaped[tag - 2]) & 0x7fff;
        count += 7;
        if (count >= 8) out[length++] = bits >> (count -= 8);
        bits = ((bits << 7) | (code & 127)) & 0x7fff;
        count += 7;
        if (count >= 8) out[length++] = bits >> (count -= 8);
      } else if (tag >= 5 && tag <= 7 && (code & 127) === 0 && i === last) {
        bits = ((bits << 7) | escaped[tag - 5]) & 0x7fff;
        count += 7;
        if (count >= 8) out[length++] = bits >> (count -= 8);
      } else {
        throw new Error(`the page is damaged: U+${code.toString(16)} at ${i} of a payload`);
      }
    }
    return out.subarray(0, length);
  };
})();

// The bytes of a payload of raw deflate, inflated by the browser. Read through the stream's own
// reader, which needs microtasks alone: a Response read it in tasks, which at the start wait
// behind the parser's and the fonts' (some 3 ms). A browser without DecompressionStream rejects it.
const UmbrettInflated = (element) => Promise.resolve().then(async () => {
  const stream = new DecompressionStream('deflate-raw');
  const writer = stream.writable.getWriter();
  writer.write(UmbrettBytes(element.textContent)).catch(() => {}); // damage: the reader says so
  writer.close().catch(() => {});
  const reader = stream.readable.getReader();
  const chunks = [];
  let length = 0;
  for (;;) {
    const { value, done } = await reader.read();
    if (done) break;
    chunks.push(value);
    length += value.length;
  }
  if (chunks.length === 1) return chunks[0];
  const out = new Uint8Array(length);
  let at = 0;
  for (const chunk of chunks) {
    out.set(chunk, at);
    at += chunk.length;
  }
  return out;
});
