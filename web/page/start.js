// Before the program: a browser that cannot run it says so in words instead of a blank page.
'use strict';

var Module = {
  onAbort: (what) => {
    UmbrettPage.report(typeof WebAssembly === 'object'
      ? UmbrettTexts.text('failed', what) : UmbrettTexts.text('noWebAssembly'));
  },
  // The help files are inflated before main runs, so that F1 finds them at once.
  preRun: [() => {
    addRunDependency('umbrett-help');
    UmbrettHelp.inflate().catch((error) => console.warn(error))
      .finally(() => removeRunDependency('umbrett-help'));
  }],
  print: () => {},
  printErr: (text) => console.warn(text),
};
