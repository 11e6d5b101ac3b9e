// Before the program: what the page holds compressed is unpacked, what the first frame needs first
// and the rest after it, and a browser that cannot run it says so in words instead of a blank page.
'use strict';

const UmbrettData = (() => {
  // The WebAssembly (compile.js), the program's script and the style, which the first frame
  // waits for, are seven-bit text of raw deflate, which the browser inflates as it comes
  // (UmbrettInflated).
  const decoder = new TextDecoder();
  // All else is LZMA, smaller, which the page unpacks itself: the catalogues at once, but for
  // Russian, the rest once the first frame is drawn.
  const unpackLzma = (element) => Promise.resolve().then(
    () => UmbrettLzma(UmbrettBytes(element.textContent)));
  const lzmaById = (id) => unpackLzma(document.getElementById(id));
  // The help files that page.py packed together, one after another, each with its name, encoding
  // and length in bytes: [name, text].
  const helpFiles = (element) => unpackLzma(element).then((data) => {
    let at = 0;
    return element.dataset.files.split(',').map((file) => file.split(' ')).map(
      ([name, encoding, length]) =>
        [name, new TextDecoder(encoding).decode(data.subarray(at, at += Number(length)))]);
  });
  // The faces of "Umbrett Serif", each with the letters it is for, decoded before the program
  // runs: the serif face and those of the page's language, whose labels wait for them; the
  // others, which only texts of other languages hold, once the first frame is drawn.
  function addFace(element) {
    const range = element.dataset.range;
    const face = new FontFace('Umbrett Serif', UmbrettBytes(element.textContent),
                              range ? { unicodeRange: range } : {});
    document.fonts.add(face);
    face.load().catch(() => {}); // a face the browser refuses: the texts take the next one
  }
  const faces = [...document.querySelectorAll('script.umbrett-font')];
  const laterFaces = faces.filter((element) => element.dataset.languages !== undefined &&
    !element.dataset.languages.split(' ').includes(UmbrettTexts.language));
  // Before the program, as it runs; where they cannot be decoded, the program does not run.
  const firstFaces = Promise.resolve().then(() => {
    for (const element of faces) if (!laterFaces.includes(element)) addFace(element);
  });

  // The program's script, unpacked, runs as an inline script would: the page's window, help,
  // measurements, commands and picture, then Emscripten's glue, which asks for the WebAssembly
  // (Module below). It runs after the texts are added, since its scripts may ask for them.
  // Russian, the program's own language, needs no catalogue; the others' is LZMA.
  const texts = UmbrettTexts.language === 'ru' ? Promise.resolve() : lzmaById('umbrett-catalogues').then(
    (data) => UmbrettTexts.add(JSON.parse(decoder.decode(data))));
  const programText = UmbrettInflated(document.getElementById('umbrett-program'))
    .then((bytes) => decoder.decode(bytes));
  const program = Promise.all([programText, texts, UmbrettStyle, firstFaces]).then(([text]) => {
    const element = document.createElement('script');
    element.textContent = text;
    document.body.append(element);
  });
  // A browser without WebAssembly or DecompressionStream, or a page that was damaged, has no
  // program to run: the first cannot decode the payloads either (bytes.js).
  program.catch((error) => {
    const box = document.getElementById('umbrett-message');
    box.textContent = typeof WebAssembly === 'object'
      ? UmbrettTexts.text('failed', String(error)) : UmbrettTexts.text('noWebAssembly');
    box.hidden = false;
  });

  // What the first frame does not show: the help files and the notices. Their text is decoded
  // only once the window has been drawn, so that the first frame waits for none of it; until they
  // are in hand a command waits (window.js), since it may ask for the help at once.
  let unpacked = false;
  let startRest = null;
  const parsed = new Promise((resolve) => {
    if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', resolve);
    else resolve();
  });
  const asked = new Promise((resolve) => { startRest = resolve; });
  const rest = Promise.all([asked, parsed]).then(() => laterFaces.forEach(addFace)).then(() => Promise.all([
    lzmaById('umbrett-notices').then((data) => UmbrettHelp.holdNotices(decoder.decode(data))),
    helpFiles(document.getElementById('umbrett-help-files')).then(UmbrettHelp.hold),
  ])).then(() => { unpacked = true; });
  // In hand, or found damaged, which is reported (Module.postRun): the commands wait no longer,
  // the window goes on without them, and the payloads' decoder is done. Before any command's own
  // wait, so that it runs first.
  let settled = false;
  const settle = () => {
    settled = true;
    UmbrettBytes.release();
  };
  rest.then(settle, settle);
  // After the frame that the window's set-up drew: a task queued from an animation frame runs
  // once that frame is painted. A page out of sight has no frames: a timer starts it there.
  function afterFirstFrame() {
    let started = false;
    const start = () => {
      if (started) return;
      started = true;
      Module._umbrett_describe(); // the canvases' names, whose numbers load the number formats
      setTimeout(startRest, 0);
    };
    requestAnimationFrame(() => setTimeout(start, 0));
    setTimeout(start, 200);
  }

  // Runs `then` once the help files and the notices are in hand (or found damaged), if they are not
  // yet: whether it had to wait. A command given before then waits, since it may ask for the help
  // at once.
  function whenUnpacked(then) {
    if (settled) return false;
    rest.then(then, then);
    return true;
  }

  return {
    // The WebAssembly that compile.js has compiled meanwhile, instantiated.
    program: (imports) => UmbrettCompiled.then((module) => WebAssembly.instantiate(module, imports)),
    afterFirstFrame,
    rest,
    unpacked: () => unpacked,
    settled: () => settled,
    whenUnpacked,
  };
})();

var Module = {
  onAbort: (what) => {
    UmbrettPage.report(typeof WebAssembly === 'object'
      ? UmbrettTexts.text('failed', what) : UmbrettTexts.text('noWebAssembly'));
  },
  print: () => {},
  printErr: (text) => console.warn(text),
  // The program's WebAssembly is inside the page, compressed: compiled as it is unpacked.
  instantiateWasm: (imports, receive) => {
    UmbrettData.program(imports)
      .then((instance) => receive(instance))
      .catch((error) => Module.onAbort(String(error)));
    return {};
  },
  postRun: [() => {
    UmbrettData.afterFirstFrame();
    UmbrettData.rest.catch((error) => Module.onAbort(String(error)));
  }],
};
