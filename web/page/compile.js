// The program's WebAssembly, compiled as soon as the page's first script has it inflated, while
// the page's texts, faces and scripts are still to be unpacked; start.js instantiates it.
'use strict';

// Compiled on this thread, at once: under a millisecond. A compile on other threads waited for
// this one between the tasks of the page's start, which keep it busy, and ended some 6 ms later.
// A browser that will not compile so large a module on this thread (Chromium once refused more
// than 4 kB) compiles it on other threads; damaged bytes fail there too, and that is reported.
const UmbrettCompiled = UmbrettInflated(document.getElementById('umbrett-wasm'))
  .then((bytes) => {
    try {
      return new WebAssembly.Module(bytes);
    } catch {
      return WebAssembly.compile(bytes);
    }
  });
UmbrettCompiled.catch(() => {}); // reported when the program asks for it
