// The window's picture for Ctrl+C and Ctrl+S: its client area at scale 1, drawn as the page
// shows it (the face, the menu bar's titles, the labels and buttons with their texts, the trace),
// with every canvas copied pixel for pixel; then on the clipboard or downloaded as a PNG file.
'use strict';

const UmbrettPicture = (() => {
  const FileName = 'umbrett.png';

  function draw() {
    const win = document.querySelector('.umbrett-window');
    const width = win.offsetWidth;
    const height = win.offsetHeight;
    const picture = document.createElement('canvas');
    picture.width = width;
    picture.height = height;
    const g = picture.getContext('2d');
    g.fillStyle = getComputedStyle(win).backgroundColor;
    g.fillRect(0, 0, width, height);
    // Places in pixels of the layout at scale 1, whatever the window's scale on the page.
    const origin = win.getBoundingClientRect();
    const factor = origin.width / width;
    const place = (e) => {
      const r = e.getBoundingClientRect();
      return [Math.round((r.left - origin.left) / factor), Math.round((r.top - origin.top) / factor),
        Math.round(r.width / factor), Math.round(r.height / factor)];
    };
    const text = (e, [x, y, w, h], centred) => {
      const style = getComputedStyle(e);
      g.font = `${style.fontSize} ${style.fontFamily}`;
      g.fillStyle = style.color;
      g.textBaseline = 'middle';
      g.textAlign = centred ? 'center' : 'left';
      g.fillText(e.textContent, centred ? x + w / 2 : x, y + h / 2);
    };
    for (const e of win.querySelectorAll('[role="menubar"] > .menu > [role="menuitem"]')) {
      text(e.querySelector('.caption') || e, place(e), true);
    }
    for (const e of win.querySelectorAll('.label')) text(e, place(e), false);
    for (const e of win.querySelectorAll('button')) {
      const [x, y, w, h] = place(e);
      const style = getComputedStyle(e);
      g.fillStyle = style.backgroundColor;
      g.fillRect(x, y, w, h);
      g.strokeStyle = style.borderTopColor;
      g.strokeRect(x + 0.5, y + 0.5, w - 1, h - 1);
      text(e, [x, y, w, h], true);
    }
    for (const e of win.querySelectorAll('canvas')) {
      const [x, y] = place(e);
      if (e.surface) g.drawImage(e, x, y); // the surface's own pixels, never scaled
      if (e.trace && !e.trace.hidden) {
        const style = getComputedStyle(e.trace.firstChild);
        g.save();
        g.translate(x, y);
        g.strokeStyle = style.stroke;
        g.lineWidth = 1;
        g.lineJoin = 'round';
        g.stroke(new Path2D(e.trace.firstChild.getAttribute('d')));
        g.restore();
      }
    }
    return picture;
  }

  // Within the key's or the click's own event, which lets the page write to the clipboard.
  function take(download) {
    const picture = draw();
    if (download) {
      const link = document.createElement('a');
      link.download = FileName;
      link.href = picture.toDataURL('image/png');
      link.click();
      return;
    }
    if (!navigator.clipboard || typeof ClipboardItem !== 'function') return;
    const png = new Promise((resolve) => picture.toBlob(resolve, 'image/png'));
    navigator.clipboard.write([new ClipboardItem({ 'image/png': png })])
      .catch((error) => console.warn(`the picture is not on the clipboard: ${error}`));
  }

  return { draw, take };
})();
