// The measurements panel: the program's live values, its plots drawn from the shapes it gives,
// the table and its commands. Everything shown is written by the program; this only lays it out.
'use strict';

const UmbrettMeasure = (() => {
  const inks = ['#000', '#ddd', '#0040c0', '#c02020']; // frame, grid, data, fit
  let panel = null;
  let heading = null;
  let values = null;
  let plots = null;
  let table = null;
  let buttons = {};

  function button(name, action) {
    const b = document.createElement('button');
    b.type = 'button';
    b.addEventListener('click', () => Module.ccall(action, null, [], []));
    buttons[name] = b;
    return b;
  }

  function make() {
    ({ panel, heading } = UmbrettHelp.dialog('umbrett-measure', UmbrettTexts.text('measureClose'),
                                             () => hide()));
    const body = document.createElement('div');
    body.className = 'content';
    values = document.createElement('dl');
    plots = document.createElement('div');
    plots.className = 'plots';
    table = document.createElement('table');
    const commands = document.createElement('div');
    commands.className = 'commands';
    commands.append(button('copy', 'umbrett_measure_copy'), button('save', 'umbrett_measure_save'),
                    button('clear', 'umbrett_measure_clear'));
    body.append(values, plots, table, commands);
    panel.append(body);
    document.body.append(panel);
  }

  const setText = (element, text) => {
    if (element.textContent !== text) element.textContent = text;
  };
  const sameShape = (a, b) => a.length === b.length && a.every((value, i) => value === b[i]);

  // Shapes on the canvas, in the program's order: lines of each ink, then markers and texts.
  function drawShapes(c, shapes) {
    for (const [type, ink, x1, y1, x2, y2, alignX, alignY, label] of shapes) {
      c.strokeStyle = c.fillStyle = inks[ink];
      c.lineWidth = ink === 2 ? 1.5 : 1;
      if (type === 0) {
        c.beginPath();
        c.moveTo(x1, y1);
        c.lineTo(x2, y2);
        c.stroke();
      } else if (type === 1) {
        c.beginPath();
        c.arc(x1, y1, x2, 0, 2 * Math.PI);
        c.fill();
      } else {
        c.textAlign = ['left', 'center', 'right'][alignX + 1];
        c.textBaseline = ['top', 'middle', 'bottom'][alignY + 1];
        c.fillText(label, x1, y1);
      }
    }
  }

  // A plot: its canvas drawn from the program's shapes, its title, and its summary in words,
  // which is also the canvas's text alternative and comes every second, the shapes less often.
  // Shapes that are those drawn before cost nothing; shapes only added (the samples of a row) are
  // drawn over what is there; anything else is drawn afresh.
  function drawPlot(figure, plot) {
    let canvas = figure.querySelector('canvas');
    let caption = figure.querySelector('figcaption');
    let title = figure.querySelector('.title');
    if (!canvas) {
      title = document.createElement('div');
      title.className = 'title';
      canvas = document.createElement('canvas');
      canvas.setAttribute('role', 'img');
      caption = document.createElement('figcaption');
      figure.append(title, canvas, caption);
    }
    setText(title, plot.name);
    setText(caption, plot.summary);
    const label = `${plot.name}: ${plot.summary}`;
    if (canvas.getAttribute('aria-label') !== label) canvas.setAttribute('aria-label', label);
    if (!plot.shapes) return; // the summary only, between drawings
    const scale = window.devicePixelRatio || 1;
    const width = Math.round(plot.width * scale), height = Math.round(plot.height * scale);
    const drawn = figure.shapes || [];
    let kept = 0;
    if (canvas.width === width && canvas.height === height && figure.font === plot.font) {
      while (kept < drawn.length && kept < plot.shapes.length &&
             sameShape(drawn[kept], plot.shapes[kept])) ++kept;
    }
    figure.shapes = plot.shapes;
    figure.font = plot.font;
    if (kept === drawn.length && kept === plot.shapes.length && drawn.length) return;
    const c = canvas.getContext('2d');
    if (kept < drawn.length || !drawn.length) { // a shape changed or went: all of them again
      kept = 0;
      canvas.width = width; // clears the canvas
      canvas.height = height;
      canvas.style.width = `${plot.width}px`;
      canvas.style.height = `${plot.height}px`;
      c.setTransform(scale, 0, 0, scale, 0, 0);
      c.fillStyle = '#fff';
      c.fillRect(0, 0, plot.width, plot.height);
    }
    c.font = `${plot.font}px sans-serif`;
    drawShapes(c, plot.shapes.slice(kept));
  }

  // A row's cells as the given texts: a cell is written only when its text changed.
  function fillRow(row, texts, tag) {
    while (row.children.length > texts.length) row.lastChild.remove();
    texts.forEach((text, i) => {
      let cell = row.children[i];
      if (!cell) {
        cell = document.createElement(tag);
        if (tag === 'th') cell.scope = 'col';
        row.append(cell);
      }
      setText(cell, text);
    });
  }

  function show(content) {
    const opening = !panel || panel.hidden;
    if (!panel) make();
    setText(heading, content.title);
    // Each value in its own element, written only when it changed.
    while (values.children.length > 2 * content.values.length) values.lastChild.remove();
    content.values.forEach(([label, value], i) => {
      if (!values.children[2 * i]) {
        values.append(document.createElement('dt'), document.createElement('dd'));
      }
      setText(values.children[2 * i], label);
      setText(values.children[2 * i + 1], value);
    });
    (content.plots || []).forEach((plot, i) => {
      let figure = plots.children[i];
      if (!figure) {
        figure = document.createElement('figure');
        plots.append(figure);
      }
      drawPlot(figure, plot);
    });
    const [header, ...rows] = content.table.split('\n').filter((line) => line);
    if (table.getAttribute('aria-label') !== content.tableName) {
      table.setAttribute('aria-label', content.tableName);
    }
    // The header, then the rows: a new row is appended, the open row's changed cells written.
    while (table.rows.length > rows.length + 1) table.lastChild.remove();
    [header, ...rows].forEach((line, r) => {
      let row = table.rows[r];
      if (!row) {
        row = document.createElement('tr');
        table.append(row);
      }
      fillRow(row, line.split('\t'), r === 0 ? 'th' : 'td');
    });
    for (const name of ['copy', 'save', 'clear']) setText(buttons[name], content[name]);
    buttons.copy.title = 'Ctrl+Shift+C';
    panel.hidden = false;
    if (opening) {
      UmbrettHelp.placeBeside(panel);
      UmbrettHelp.takeFocus(panel, heading);
    }
  }

  function hide() {
    if (!panel || panel.hidden) return false;
    const hadFocus = panel.contains(document.activeElement) || document.activeElement === document.body;
    panel.hidden = true;
    UmbrettHelp.giveFocusBack(panel, hadFocus);
    return true;
  }

  const open = () => Boolean(panel && !panel.hidden);

  // The clipboard, or where the browser refuses it (a page from file:// in some browsers), a
  // selection copied the old way.
  function copy(text) {
    UmbrettPage.copied(text);
    const fallback = () => {
      const area = document.createElement('textarea');
      area.value = text;
      document.body.append(area);
      area.select();
      document.execCommand('copy');
      area.remove();
    };
    if (navigator.clipboard && navigator.clipboard.writeText) {
      navigator.clipboard.writeText(text).catch(fallback);
    } else {
      fallback();
    }
  }

  // A file offered as a download: nothing is written unless the user asks.
  function download(name, type, text) {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([text], { type }));
    link.download = name;
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 1000);
  }

  // The decimal point of the page's language, as the browser writes it: found once, since a
  // number format costs a few hundred microseconds to make and the texts ask for it every second.
  let point = null;
  function decimalPoint() {
    if (point === null) {
      try {
        const part = new Intl.NumberFormat(UmbrettTexts.language).formatToParts(1.5)
          .find((p) => p.type === 'decimal');
        point = part ? part.value : '.';
      } catch (error) {
        point = '.';
      }
    }
    return point;
  }

  return { show, close: hide, open, copy, download, decimalPoint,
           place: () => open() && UmbrettHelp.placeBeside(panel) };
})();
