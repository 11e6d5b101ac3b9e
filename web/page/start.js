// Before the program: a browser that cannot run it says so in words instead of a blank page.
'use strict';

var Module = {
  onAbort: (what) => {
    const texts = UmbrettPage.texts;
    UmbrettPage.report(typeof WebAssembly === 'object'
      ? texts.failed.replace('%1', String(what)) : texts.noWebAssembly);
  },
  print: () => {},
  printErr: (text) => console.warn(text),
};
