// The bytes of a payload that page.py wrote as seven-bit text (tools/sevenbit.py): seven bits to a
// character, NUL, CR and "<" each written with the next seven bits in one character from U+0100;
// a payload of base64; and one of raw deflate inflated.
'use strict';

// The bytes of base64 text, which the browser decodes itself.
const UmbrettBase64 = (text) => Uint8Array.from(atob(text), (c) => c.charCodeAt(0));

// The text's UTF-8, which the browser makes, is decoded by bytes.c, whose WebAssembly page.py
// puts before this script as UmbrettBytesWasm (base64). Where a browser has no WebAssembly the
// page cannot run anyway; it says so with the texts of texts.js, which need no payload decoded.
const UmbrettBytes = (() => {
  const encoder = new TextEncoder();
  let memory = null;
  let decoder = null;
  const unpack = (text) => {
    if (!decoder) {
      memory = new WebAssembly.Memory({ initial: 1 });
      const code = UmbrettBase64(UmbrettBytesWasm);
      decoder = new WebAssembly.Instance(new WebAssembly.Module(code), { env: { memory } }).exports;
    }
    // The UTF-8 of a UTF-16 unit takes three bytes at most, a character two bytes of the payload.
    const at = decoder.__heap_base.value;
    const room = text.length * 3;
    const needed = at + room + text.length * 2;
    if (memory.buffer.byteLength < needed) {
      memory.grow(Math.ceil((needed - memory.buffer.byteLength) / 65536));
    }
    const { written } = encoder.encodeInto(text, new Uint8Array(memory.buffer, at, room));
    const length = decoder.unpack(at, written, at + room);
    if (length < 0) throw new Error(`the page is damaged: byte ${-1 - length} of a payload`);
    return new Uint8Array(memory.buffer, at + room, length).slice();
  };
  // Once the page has unpacked all it holds: the memory, grown to the largest payload (the help's,
  // some 512 KiB), goes instead of staying for the whole lesson. A payload unpacked after it makes
  // another.
  unpack.release = () => {
    memory = null;
    decoder = null;
  };
  return unpack;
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
