// The page's style, raw deflate as seven-bit text, put in place as the browser inflates it; the
// program runs once it is (start.js).
'use strict';

const UmbrettStyle = UmbrettInflated(document.getElementById('umbrett-style'))
  .then((bytes) => new TextDecoder().decode(bytes))
  .then((text) => {
    const style = document.createElement('style');
    style.textContent = text;
    document.head.append(style);
  });
