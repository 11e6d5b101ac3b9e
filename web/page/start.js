// Before the program: what the page holds compressed is unpacked while the program compiles, and a
// browser that cannot run it says so in words instead of a blank page.
'use strict';

const UmbrettData = (() => {
  // The bytes of an element that page.py wrote as base64 of raw deflate, as they come.
  function stream(element) {
    const text = atob(element.textContent.trim());
    const packed = new Uint8Array(text.length);
    for (let i = 0; i < text.length; ++i) packed[i] = text.charCodeAt(i);
    return new Blob([packed]).stream().pipeThrough(new DecompressionStream('deflate-raw'));
  }
  const unpack = async (element) => new Uint8Array(await new Response(stream(element)).arrayBuffer());
  const decoder = new TextDecoder();
  // The window's labels wait for the embedded font: it is decoded while the program compiles.
  document.fonts.load('16px "Umbrett Serif"');
  const byId = (id) => unpack(document.getElementById(id));

  // Everything but the program itself, before its main runs: its texts, the Markdown renderer and
  // the help files, which the program asks for at once when asked for them.
  const ready = Promise.all([
    byId('umbrett-catalogues').then((bytes) => UmbrettTexts.add(JSON.parse(decoder.decode(bytes)))),
    byId('umbrett-markdown-it').then((bytes) => {
      const renderer = document.createElement('script');
      renderer.textContent = decoder.decode(bytes);
      document.head.append(renderer); // runs at once, as an inline script
    }),
    ...[...document.querySelectorAll('script.umbrett-help-file')].map(
      (element) => unpack(element).then((bytes) => UmbrettHelp.hold(element.dataset.name, bytes))),
  ]);
  // The WebAssembly is compiled as it is unpacked, from the start.
  const wasm = new Response(stream(document.getElementById('umbrett-wasm')),
                            { headers: { 'Content-Type': 'application/wasm' } });
  return { ready, program: (imports) => WebAssembly.instantiateStreaming(wasm, imports) };
})();

var Module = {
  onAbort: (what) => {
    UmbrettPage.report(typeof WebAssembly === 'object'
      ? UmbrettTexts.text('failed', what) : UmbrettTexts.text('noWebAssembly'));
  },
  print: () => {},
  printErr: (text) => console.warn(text),
  // The program's WebAssembly is inside the page, compressed: compiled once unpacked.
  instantiateWasm: (imports, receive) => {
    UmbrettData.program(imports)
      .then((result) => receive(result.instance, result.module))
      .catch((error) => Module.onAbort(String(error)));
    return {};
  },
  preRun: [() => {
    addRunDependency('umbrett-data');
    UmbrettData.ready.then(() => removeRunDependency('umbrett-data'),
                           (error) => Module.onAbort(String(error)));
  }],
};
