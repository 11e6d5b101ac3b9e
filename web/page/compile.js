// The program's WebAssembly, compiled on other threads from the page's first script on, while the
// page's texts, faces and scripts are unpacked here; start.js instantiates it.
'use strict';

const UmbrettCompiled = UmbrettInflated(document.getElementById('umbrett-wasm'))
  .then((bytes) => WebAssembly.compile(bytes));
UmbrettCompiled.catch(() => {}); // reported when the program asks for it
