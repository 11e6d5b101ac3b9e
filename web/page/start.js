// Before the program: a browser that cannot run it says so in words instead of a blank page.
'use strict';

var Module = {
  onAbort: (what) => {
    UmbrettPage.report(typeof WebAssembly === 'object'
      ? UmbrettTexts.text('failed', what) : UmbrettTexts.text('noWebAssembly'));
  },
  print: () => {},
  printErr: (text) => console.warn(text),
};
