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

// A Response of the payload of an element that holds raw deflate, which the browser inflates as it
// is read: made of the bytes in hand (a Blob's stream would be read through the browser's
// process). A browser without DecompressionStream rejects it.
const UmbrettInflated = (element, headers = {}) => Promise.resolve().then(() => new Response(
  new Response(UmbrettBytes(element.textContent)).body
    .pipeThrough(new DecompressionStream('deflate-raw')), { headers }));
