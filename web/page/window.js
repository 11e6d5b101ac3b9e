// The page side of the web toolkit: the window's elements, its clock, its keys and its scale.
'use strict';

const UmbrettPage = (() => {
  const components = []; // the elements, by the toolkit's component index
  const timers = new Map(); // component index -> interval id
  const journal = []; // the commands run, each with the number of ticks run before it
  let ticks = 0; // of the window's clock that ran, and single steps
  let windowElement = null;
  let openMenu = null;
  let fittedRatio = 0; // the device pixel ratio that the window's scale was last fitted to
  let scale = 1; // the program's shown scale: in a window whole, or below 1 in a small view
  let fullScreen = false; // as the program asked for it
  let windowedScroll = [0, 0]; // where the page stood before full screen
  let menuReturn = null; // what had the focus before the keyboard took it to the menu bar
  let altAlone = false; // Alt is down, and no other key since
  let announceTimer = 0;
  let motionNotice = null; // the sentence and the button of a start paused for reduced motion
  let copied = null; // the text last put on the clipboard, for the tests

  function element(index) {
    return components[index];
  }

  // Every call into the program goes through here; a command is noted for those who pair the
  // page's pictures with the desktop's. A command waits until the help is unpacked (start.js),
  // since it may open it at once; the clock's ticks do not.
  function fire(index, command) {
    if (command && UmbrettData.whenUnpacked(() => fire(index, command))) return;
    if (command) journal.push({ ticks, command });
    Module._umbrett_fire(index);
    if (command) UmbrettCommands.refresh();
  }

  // A command of the table, from the page's toolbar or the field view's commands.
  function runCommand(index, name) {
    if (UmbrettData.whenUnpacked(() => runCommand(index, name))) return;
    journal.push({ ticks, command: name });
    Module._umbrett_command(index);
    if (name === 'Pause') endReducedMotion(); // the user has chosen
  }

  function closeMenu() {
    if (!openMenu) return;
    openMenu.classList.remove('open');
    openMenu.querySelector('[role="menuitem"]').setAttribute('aria-expanded', 'false');
    openMenu = null;
  }

  // The menu bar from the keyboard, as WAI-ARIA's menubar pattern has it: F10 or Alt takes the
  // focus to the first title, Enter, Space or Down opens its drop-down, the arrows move, Esc
  // closes it and returns the focus where it was.
  const barTitles = () => [...document.querySelectorAll('[role="menubar"] > .menu > [role="menuitem"]')];
  const inMenuBar = (e) => !!(e && e.closest && e.closest('[role="menubar"]'));

  function openMenuOf(holder, at) {
    closeMenu();
    holder.classList.add('open');
    holder.querySelector('[role="menuitem"]').setAttribute('aria-expanded', 'true');
    openMenu = holder;
    const items = [...holder.items.querySelectorAll('[role="menuitem"]')];
    if (items.length) items[(at + items.length) % items.length].focus();
  }

  function enterMenuBar() {
    const titles = barTitles();
    if (!titles.length) return;
    if (!inMenuBar(document.activeElement)) menuReturn = document.activeElement;
    titles[0].focus();
  }

  function leaveMenuBar() {
    closeMenu();
    const back = menuReturn;
    menuReturn = null;
    if (back && back.isConnected && back !== document.body && typeof back.focus === 'function') {
      back.focus();
    } else if (inMenuBar(document.activeElement)) {
      document.activeElement.blur();
    }
  }

  // A key while the focus is in the menu bar: whether the menus took it.
  function menuKey(event) {
    const at = document.activeElement;
    const titles = barTitles();
    const holder = at.closest('.menu');
    const onTitle = titles.includes(at);
    const items = holder ? [...holder.items.querySelectorAll('[role="menuitem"]')] : [];
    const nextTitle = (step) => titles[(titles.indexOf(holder.firstChild) + step + titles.length) % titles.length];
    switch (event.key) {
      case 'Escape':
      case 'Tab':
        leaveMenuBar();
        return true;
      case 'Enter':
      case ' ':
        if (onTitle) openMenuOf(holder, 0);
        else at.click();
        return true;
      case 'ArrowDown':
        if (onTitle) openMenuOf(holder, 0);
        else items[(items.indexOf(at) + 1) % items.length].focus();
        return true;
      case 'ArrowUp':
        if (onTitle) openMenuOf(holder, -1);
        else items[(items.indexOf(at) - 1 + items.length) % items.length].focus();
        return true;
      case 'Home':
      case 'End':
        if (!onTitle) items[event.key === 'Home' ? 0 : items.length - 1].focus();
        return true;
      case 'ArrowLeft':
      case 'ArrowRight': {
        const title = nextTitle(event.key === 'ArrowRight' ? 1 : -1);
        if (onTitle) title.focus();
        else openMenuOf(title.parentElement, 0);
        return true;
      }
      default:
        return false;
    }
  }

  function menuItem(index, name, parent) {
    const item = document.createElement('div');
    item.setAttribute('role', 'menuitem');
    item.tabIndex = -1; // the keyboard reaches it through the menu bar's keys
    const caption = document.createElement('span');
    caption.className = 'caption';
    item.append(caption);
    if (parent.getAttribute('role') === 'menubar') {
      // On the bar: a title that opens its drop-down.
      const holder = document.createElement('div');
      holder.className = 'menu';
      holder.id = name;
      item.setAttribute('aria-haspopup', 'menu');
      item.setAttribute('aria-expanded', 'false');
      const list = document.createElement('div');
      list.setAttribute('role', 'menu');
      holder.append(item, list);
      item.addEventListener('mousedown', (event) => {
        event.preventDefault(); // the focus stays where it was, as with the desktop's menus
        const wasOpen = openMenu === holder;
        closeMenu();
        if (!wasOpen) {
          holder.classList.add('open');
          item.setAttribute('aria-expanded', 'true');
          openMenu = holder;
        }
      });
      holder.items = list;
      parent.append(holder);
      return holder;
    }
    item.id = name;
    const shortcut = document.createElement('span');
    shortcut.className = 'shortcut';
    item.append(shortcut);
    item.addEventListener('mousedown', (event) => event.preventDefault());
    item.addEventListener('click', () => {
      closeMenu();
      if (inMenuBar(document.activeElement)) leaveMenuBar(); // before the command moves the focus
      fire(index, name);
    });
    (parent.items || parent).append(item);
    return item;
  }

  function create(index, kind, name, parentIndex) {
    const parent = parentIndex >= 0 ? element(parentIndex) : document.body;
    const into = parent && parent.client ? parent.client : parent;
    // An element of that tag and the component's name, at the end of the client area or where
    // place puts it.
    const add = (tag, place = (e) => into.append(e)) => {
      const e = document.createElement(tag);
      e.id = name;
      place(e);
      return e;
    };
    let made = null;
    switch (kind) {
      case 'form':
        made = add('div', (e) => document.body.append(e));
        made.className = 'umbrett-window';
        // Texts and menus in the language's direction; the components keep the layout's places.
        made.dir = UmbrettTexts.direction;
        made.hidden = true; // until the set-up has drawn
        made.client = document.createElement('div');
        made.client.className = 'client';
        made.append(made.client);
        windowElement = made;
        break;
      case 'menubar':
        made = add('div', (e) => parent.prepend(e));
        made.setAttribute('role', 'menubar');
        break;
      case 'menuitem':
        made = menuItem(index, name, parent);
        break;
      case 'image':
        made = add('canvas');
        made.setAttribute('role', 'img');
        if (name === 'Image1') UmbrettCommands.watchField(made);
        break;
      case 'button':
        made = add('button');
        made.type = 'button';
        made.tabIndex = -1; // only the tab order of the layout takes the focus
        made.addEventListener('click', () => fire(index, name));
        break;
      case 'label':
        made = add('span');
        made.className = 'label';
        break;
      default: // a timer: no element
        made = { kind };
    }
    components[index] = made;
  }

  // The desktop window's frame around its client area: a border of 1 px and a caption of 23 px.
  const Frame = { side: 1, caption: 23 };

  function setBounds(index, left, top, width, height) {
    const e = element(index);
    if (e === windowElement) {
      e.style.width = `${width - 2 * Frame.side}px`;
      e.style.height = `${height - 2 * Frame.side - Frame.caption}px`;
      return;
    }
    e.layout = { left, top }; // where a sharply scaled canvas is placed from
    e.style.left = `${left}px`;
    e.style.top = `${top}px`;
    if (e.className === 'label') {
      // A label takes the size of its text; right to left, its text ends at the right of the
      // layout's box, as the desktop aligns it.
      if (UmbrettTexts.direction === 'rtl') e.style.width = `${width}px`;
      return;
    }
    setSize(index, width, height);
  }

  function setSize(index, width, height) {
    const e = element(index);
    e.style.width = `${width}px`;
    e.style.height = `${height}px`;
    if (e instanceof HTMLCanvasElement && !e.surface) {
      e.width = width;
      e.height = height;
    }
  }

  function setText(index, property, text) {
    const e = element(index);
    if (property === 'title') {
      document.title = text;
    } else if (property === 'caption') {
      const caption = e.querySelector ? e.querySelector('.caption') : null;
      (caption || e).textContent = text;
    } else if (property === 'hint') {
      e.title = text;
    } else if (property === 'label') {
      e.setAttribute('aria-label', text);
    } else if (property === 'shortcut') {
      e.querySelector('.shortcut').textContent = text;
      e.setAttribute('aria-keyshortcuts', text);
    }
  }

  // The layout's faces where they are installed, else the serif face embedded in the page.
  function setFont(index, family, pixels) {
    const e = element(index);
    e.style.fontFamily = `"${family}", "Umbrett Serif"`;
    e.style.fontSize = `${pixels}px`;
  }

  function setTabOrder(index, order) {
    element(index).tabIndex = order + 1;
  }

  function keepClear(index) {
    element(index).dataset.helpKeepsClear = '';
  }

  function canvasSize(index, width, height, rgba) {
    const canvas = element(index);
    canvas.width = width;
    canvas.height = height;
    canvas.style.width = `${width}px`;
    canvas.style.height = `${height}px`;
    canvas.surface = canvas.getContext('2d');
    canvas.pixels = new ImageData(rgba, width, height); // the program's copy, never copied here
    canvas.surfaceSize = [width, height];
    canvas.index = index;
    canvas.shownSize = [width, height];
    queueMicrotask(fit); // at a scale that is not whole, once the program has it in hand
  }

  // The canvas holds the surface sharply scaled to that many device pixels, or, at its own size,
  // the surface 1:1 again.
  function canvasShown(index, width, height, rgba) {
    const canvas = element(index);
    canvas.width = width;
    canvas.height = height;
    canvas.pixels = new ImageData(rgba, width, height);
    canvas.shownSize = [width, height];
    canvas.surface.putImageData(canvas.pixels, 0, 0);
  }

  // Each canvas at `block` device pixels a layout pixel, in a window whose top left lies at
  // `origin` device pixels. At a whole number its surface 1:1, each pixel a block the browser
  // enlarges without smoothing; at any other the program's sharply scaled picture, each of its
  // pixels one device pixel. Its place is then all in its own transform, which undoes the
  // window's scale: a transform is exact, a length of the layout rounds to 1/64 of a pixel, and a
  // canvas a fraction off a device pixel would be filtered again.
  function placeCanvases(block, origin) {
    const ratio = window.devicePixelRatio || 1;
    const whole = Math.abs(block - Math.round(block)) < 1e-9;
    const canvases = components.filter((c) => c instanceof HTMLCanvasElement && c.surface);
    // Where the client area lies below the menu bar, which only a scale that is not whole needs,
    // read before any canvas is moved: a read after a move lays the page out again.
    const menus = whole ? null
      : new Map(canvases.map((c) => [c.parentElement, c.parentElement.offsetTop]));
    for (const canvas of canvases) {
      const [width, height] = canvas.surfaceSize;
      const shown = whole ? [width, height]
        : [Math.max(1, Math.round(width * block)), Math.max(1, Math.round(height * block))];
      if (shown[0] !== canvas.shownSize[0] || shown[1] !== canvas.shownSize[1]) {
        Module._umbrett_image_shown(canvas.index, shown[0], shown[1]);
      }
      const { left, top } = canvas.layout;
      if (whole) {
        canvas.style.left = `${left}px`;
        canvas.style.top = `${top}px`;
        canvas.style.width = `${width}px`;
        canvas.style.height = `${height}px`;
        canvas.style.transform = '';
      } else {
        // Device pixels from the window's top left to where the canvas begins, and the same in
        // the canvas's own transform, before the window's scale.
        const menu = menus.get(canvas.parentElement);
        const at = [Math.round(origin[0] + left * block) - origin[0],
          Math.round(origin[1] + (top + menu) * block) - origin[1] - menu * block];
        canvas.style.left = '0px';
        canvas.style.top = '0px';
        canvas.style.width = `${shown[0]}px`;
        canvas.style.height = `${shown[1]}px`;
        canvas.style.transformOrigin = '0 0';
        canvas.style.transform = `translate(${at[0] / block}px, ${at[1] / block}px) scale(${1 / block})`;
      }
    }
  }

  // Only the rectangle that changed: putImageData's dirty rectangle.
  function paint(index, left, top, width, height) {
    const canvas = element(index);
    canvas.surface.putImageData(canvas.pixels, 0, 0, left, top, width, height);
  }

  // The trace over a canvas, on the screen only: an SVG line at the canvas's place, in its pixels.
  function setTrace(index, path) {
    const canvas = element(index);
    if (!canvas.trace) {
      if (!path) return;
      const svg = document.createElementNS('http://www.w3.org/2000/svg', 'svg');
      svg.setAttribute('class', 'trace');
      svg.setAttribute('aria-hidden', 'true');
      // In the surface's pixels at the layout's place: a canvas sharply scaled holds other ones.
      const [width, height] = canvas.surfaceSize || [canvas.width, canvas.height];
      svg.setAttribute('viewBox', `0 0 ${width} ${height}`);
      svg.style.left = `${canvas.layout.left}px`;
      svg.style.top = `${canvas.layout.top}px`;
      svg.style.width = `${width}px`;
      svg.style.height = `${height}px`;
      svg.append(document.createElementNS('http://www.w3.org/2000/svg', 'path'));
      canvas.after(svg);
      canvas.trace = svg;
    }
    canvas.trace.hidden = !path;
    canvas.trace.firstChild.setAttribute('d', path);
  }

  function startTimer(index, interval) {
    stopTimer(index);
    timers.set(index, setInterval(() => {
      fire(index, null);
      // Not every change of zoom or screen tells the page: a tick looks too.
      if ((window.devicePixelRatio || 1) !== fittedRatio) viewChanged();
    }, interval));
  }

  function stopTimer(index) {
    if (timers.has(index)) clearInterval(timers.get(index));
    timers.delete(index);
  }

  // Device pixels for each pixel of the layout at scale 1: whole ones, as the desktop rounds its
  // scale factor. 150 % zoom shows the window at twice its size, 125 % at its own.
  function devicePixels(ratio) {
    return Math.max(1, Math.round(ratio));
  }

  // The window at the program's scale, each pixel of the layout a block of scale times whole
  // device pixels; in full screen centred on the face colour, at a whole device pixel too.
  function fit() {
    if (!windowElement) return;
    const ratio = window.devicePixelRatio || 1;
    fittedRatio = ratio;
    const block = scale * devicePixels(ratio); // device pixels
    const factor = block / ratio;
    const width = windowElement.offsetWidth;
    const height = windowElement.offsetHeight;
    let left = 0;
    let top = 0;
    if (fullScreen && document.fullscreenElement) {
      // Centred in what the toolbar leaves of the screen above it, so that it hides nothing.
      const room = window.innerHeight - UmbrettCommands.height();
      left = Math.max(0, Math.floor((window.innerWidth * ratio - Math.round(width * block)) / 2)) / ratio;
      top = Math.max(0, Math.floor((room * ratio - Math.round(height * block)) / 2)) / ratio;
    }
    windowElement.style.transform = factor === 1 && !left && !top ? ''
      : `translate(${left}px, ${top}px) scale(${factor})`;
    // Below scale 1 the page ends where the scaled window does: no scroll bar.
    windowElement.style.marginBottom = factor < 1 ? `${height * factor - height}px` : '';
    placeCanvases(block, [Math.round(left * ratio), Math.round(top * ratio)]);
    // A transform leaves the page's size as it was: the page reaches to the scaled window's edges
    // and the toolbar below it, no further, so that a window fitted to the view needs no scroll bar.
    const full = fullScreen && Boolean(document.fullscreenElement);
    UmbrettCommands.place(left, top, height * factor, full);
    document.body.style.minWidth = `${Math.floor(left + width * factor)}px`;
    document.body.style.minHeight =
      `${Math.floor(top + height * factor + (full ? 0 : UmbrettCommands.height()))}px`;
    if (typeof UmbrettHelp === 'object') UmbrettHelp.place();
    if (typeof UmbrettMeasure === 'object') UmbrettMeasure.place();
  }

  // The view, its zoom or the screen changed: the program chooses the scale that holds.
  function viewChanged() {
    if (Module.calledRun) Module._umbrett_view_changed();
    else fit();
  }

  // The window's sizes in pixels of the layout at scale 1.
  function area(index, which) {
    const ratio = window.devicePixelRatio || 1;
    const inLayout = (cssPixels) => Math.floor(cssPixels * ratio / devicePixels(ratio));
    if (which === 'client') return [windowElement.offsetWidth, windowElement.offsetHeight];
    // The screen less the page's toolbar, which lies along its foot in full screen.
    if (which === 'screen') {
      return [inLayout(screen.width), inLayout(screen.height - UmbrettCommands.height())];
    }
    // The view less the page's toolbar below the window, which keeps its size at every scale.
    return [inLayout(window.innerWidth), inLayout(window.innerHeight - UmbrettCommands.height())];
  }

  // The program's scale, in the page or full screen. The whole page goes full screen, so that
  // the face colour fills the screen around the window and the help panel stays at hand.
  function setScale(index, newScale, full) {
    scale = newScale;
    if (full && !fullScreen) {
      fullScreen = true;
      windowedScroll = [window.scrollX, window.scrollY];
      const page = document.documentElement;
      const asked = page.requestFullscreen ? page.requestFullscreen({ navigationUI: 'hide' })
        : Promise.reject(new Error('no full screen in this browser'));
      asked.catch(() => Module._umbrett_full_screen_left()); // the window stays as it was
    } else if (!full && fullScreen) {
      fullScreen = false;
      if (document.fullscreenElement) document.exitFullscreen().catch(() => {});
    }
    fit();
  }

  document.addEventListener('fullscreenchange', () => {
    if (!document.fullscreenElement && fullScreen) {
      Module._umbrett_full_screen_left(); // the browser's own Esc or controls
    } else if (document.fullscreenElement && !fullScreen) {
      document.exitFullscreen().catch(() => {}); // left again before the browser had entered
    }
    viewChanged(); // the view is the screen, or the window again
    UmbrettCommands.refresh();
    if (!document.fullscreenElement) window.scrollTo(...windowedScroll);
  });

  function watchScale() {
    const query = window.matchMedia(`(resolution: ${window.devicePixelRatio || 1}dppx)`);
    query.addEventListener('change', () => {
      viewChanged();
      watchScale();
    }, { once: true });
  }

  function show(index) {
    element(index).hidden = false;
    startForReducedMotion();
    viewChanged();
    watchScale();
    window.addEventListener('resize', () => {
      viewChanged();
      UmbrettCommands.refresh(); // zooming in depends on the room
    });
    UmbrettCommands.refresh();
  }

  // The page's one polite live region. The same text again is told again: the region is emptied
  // and filled a moment later, when a screen reader notices the change.
  function announce(text) {
    const region = document.getElementById('umbrett-announcer');
    region.textContent = '';
    clearTimeout(announceTimer);
    announceTimer = setTimeout(() => { region.textContent = text; }, 100);
  }

  // Where the system asks for less motion the page starts paused, and says why in the toolbar,
  // beside a button that lets the animation go on.
  function startForReducedMotion() {
    if (!window.matchMedia || !window.matchMedia('(prefers-reduced-motion: reduce)').matches) return;
    runKey('Pause');
    motionNotice = document.createElement('div');
    motionNotice.id = 'umbrett-motion';
    motionNotice.className = 'umbrett-motion';
    const why = document.createElement('p');
    why.textContent = UmbrettTexts.text('reducedMotion');
    const button = document.createElement('button');
    button.type = 'button';
    button.textContent = UmbrettTexts.text('continue');
    button.addEventListener('click', () => {
      endReducedMotion();
      runKey('Pause');
    });
    motionNotice.append(why, button);
    const toolbar = document.getElementById('umbrett-toolbar');
    if (toolbar) toolbar.prepend(motionNotice);
    else document.body.append(motionNotice);
    UmbrettCommands.refresh();
  }

  function endReducedMotion() {
    if (!motionNotice) return;
    const hadFocus = motionNotice.contains(document.activeElement);
    motionNotice.remove();
    motionNotice = null;
    if (hadFocus) document.querySelector('#umbrett-toolbar [data-command="Pause"], .umbrett-window button')?.focus();
    viewChanged(); // the toolbar is a line shorter
  }

  function report(message) {
    const box = document.getElementById('umbrett-message');
    box.dir = UmbrettTexts.direction;
    box.textContent = message;
    box.hidden = false;
  }

  // Keys as the layout names shortcuts: "F1", "Ctrl+Space", "Ctrl+Plus". A sign that Shift
  // gives (the "+" over "=") names its key without Shift, as the desktop matches it.
  function keyName(event) {
    const names = { ' ': 'Space', ArrowLeft: 'Left', ArrowRight: 'Right', ArrowUp: 'Up',
                    ArrowDown: 'Down', Escape: 'Esc', '+': 'Plus', '-': 'Minus',
                    ContextMenu: 'Menu' };
    let key = names[event.key] || (event.key.length === 1 ? event.key.toUpperCase() : event.key);
    // A letter of another alphabet (a Russian layout's "Е" on the T key) names the Latin letter
    // of its key, as the desktop matches shortcuts.
    if (key.length === 1 && !/[A-Z]/.test(key) && /^Key[A-Z]$/.test(event.code || '') &&
        key.toLowerCase() !== key.toUpperCase()) {
      key = event.code.slice(3);
    }
    const sign = event.key.length === 1 && event.key !== ' ' &&
      event.key.toLowerCase() === event.key.toUpperCase();
    const modifiers = [['metaKey', 'Meta'], ['ctrlKey', 'Ctrl'], ['altKey', 'Alt'],
                       ['shiftKey', 'Shift']].filter(([flag, n]) => event[flag] && !(sign && n === 'Shift'))
      .map(([, n]) => n);
    return [...modifiers, key].join('+');
  }

  // The page's one key handler: the menu's own keys, then the program's keys and shortcuts,
  // which the browser must not see (its F1 would open its own help, Ctrl+Plus zoom the page, F11
  // take the browser's window full screen). Esc closes the field view's commands or a menu,
  // leaves full screen, or else closes the measurements or the help.
  function onKey(event) {
    altAlone = event.key === 'Alt' && !event.ctrlKey && !event.shiftKey && !event.metaKey;
    const plain = !event.ctrlKey && !event.altKey && !event.shiftKey && !event.metaKey;
    if (event.key === 'F10' && plain) {
      if (inMenuBar(document.activeElement)) leaveMenuBar();
      else enterMenuBar();
      event.preventDefault();
      event.stopPropagation();
      return;
    }
    if (inMenuBar(document.activeElement)) {
      if (menuKey(event)) {
        event.preventDefault();
        event.stopPropagation();
        return;
      }
      leaveMenuBar(); // another key of the program, as from where the focus was
    }
    if (event.key === 'Escape') {
      if (UmbrettCommands.closeMenu()) {
        event.preventDefault();
        return;
      }
      if (openMenu) {
        closeMenu();
        event.preventDefault();
        return;
      }
      if (!fullScreen && (UmbrettMeasure.close() || UmbrettHelp.close())) {
        event.preventDefault();
        return;
      }
    }
    // Before the program runs a key is the browser's.
    if (!Module.calledRun || ['Control', 'Shift', 'Alt', 'Meta'].includes(event.key)) return;
    const name = keyName(event);
    // Ctrl+C copies the text selected in the help, as a browser does; else the window's picture.
    if (name === 'Ctrl+C' && String(window.getSelection()) !== '') return;
    // While the help is still packed, a command's key waits for it as the toolbar's commands do
    // (F1 may open the help at once); the browser never sees it. Once the help is in hand or found
    // damaged, every key goes to the program, a command's second key too.
    if (!UmbrettData.settled() && !UmbrettCommands.hasKey(name)) return;
    if (UmbrettData.whenUnpacked(() => runKey(name)) || runKey(name)) {
      event.preventDefault();
      event.stopPropagation();
    }
  }

  // A key of the program, as if pressed, noted with the presses: whether the program took it.
  function runKey(name) {
    const before = ticks;
    if (!Module.ccall('umbrett_key', 'number', ['string'], [name])) return false;
    journal.push({ ticks: before, command: name });
    UmbrettCommands.refresh();
    if (name === 'Pause' || name === 'Ctrl+Space') endReducedMotion(); // the user has chosen
    return true;
  }

  // Alt pressed and let go alone, as desktop menus take it.
  function onKeyUp(event) {
    if (event.key !== 'Alt' || !altAlone) return;
    altAlone = false;
    if (inMenuBar(document.activeElement)) leaveMenuBar();
    else enterMenuBar();
    event.preventDefault();
  }

  window.addEventListener('keydown', onKey, true);
  window.addEventListener('keyup', onKeyUp, true);
  window.addEventListener('mousedown', (event) => {
    if (openMenu && !openMenu.contains(event.target)) closeMenu();
  });

  return {
    create, setBounds, setSize, setText, setFont, setTabOrder, keepClear, canvasSize, canvasShown,
    paint, startTimer, stopTimer, show, report, announce, area, setScale, runCommand, setTrace,
    ticked: () => { ticks += 1; },
    // For tests that pair the page's pictures with the desktop's: ticks run and commands since.
    status: () => ({ ticks, journal: journal.slice(), copied }),
    copied: (text) => { copied = text; },
  };
})();
