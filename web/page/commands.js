// The page's own toolbar below the window and the field view's commands: the window's commands
// for a finger, a pen or a mouse, each with its key in its tooltip.
'use strict';

const UmbrettCommands = (() => {
  // What each button shows, drawn here so that no font has to hold a sign; the caption is its
  // accessible name. A command without a picture here shows its caption's first letter.
  const pictures = {
    FullScreen: '<path d="M3 9V3h6M15 3h6v6M21 15v6h-6M9 21H3v-6"/>',
    ZoomIn: '<circle cx="10" cy="10" r="6"/><path d="M14.5 14.5 21 21M7 10h6M10 7v6"/>',
    ZoomOut: '<circle cx="10" cy="10" r="6"/><path d="M14.5 14.5 21 21M7 10h6"/>',
    ZoomToNormal: '<path d="M5 8l2-2v12M17 8l2-2v12"/><path d="M12 9.5v.1M12 14.5v.1" stroke-width="3"/>',
    Pause: '<path d="M8 5v14M16 5v14" stroke-width="3"/>',
    Step: '<path d="M6 5l9 7-9 7z" fill="currentColor"/><path d="M18 5v14" stroke-width="3"/>',
    Slower: '<path d="M20 5l-8 7 8 7M12 5l-8 7 8 7"/>',
    Faster: '<path d="M4 5l8 7-8 7M12 5l8 7-8 7"/>',
    Trace: '<path d="M3 17c3-9 5-9 7-1s5 6 6-2 3-7 5-7"/><circle cx="21" cy="7" r="2" fill="currentColor"/>',
    CopyPicture: '<path d="M8 8h12v12H8zM4 16V4h12"/>',
    SavePicture: '<path d="M12 3v12M7 10l5 5 5-5M4 20h16"/>',
    Measurements: '<path d="M4 3v17h17"/><path d="M7 16l4-5 3 3 6-7"/>',
    CopyMeasurements: '<path d="M8 8h12v12H8zM4 16V4h12M8 12h12M8 16h12M14 8v12"/>',
    Help: '<path d="M9 9a3 3 0 1 1 4 2.8c-.7.3-1 1-1 1.7V15"/><path d="M12 19v.1" stroke-width="3"/>',
  };
  // The pictures are parsed all at once, the first time one is asked for: a parse of its own for
  // each cost more than all the rest of the toolbar.
  let parsed = null; // name -> the picture's svg element, to be copied
  function picture(name, caption) {
    if (!pictures[name]) return document.createTextNode(caption.charAt(0));
    if (!parsed) {
      const names = Object.keys(pictures);
      const template = document.createElement('template');
      template.innerHTML = names.map(
        (n) => `<svg viewBox="0 0 24 24" aria-hidden="true">${pictures[n]}</svg>`).join('');
      parsed = new Map(names.map((n, i) => [n, template.content.children[i]]));
    }
    return document.importNode(parsed.get(name), true);
  }
  const LongPress = 500; // [ms] a finger or pen held that long on the field view opens the commands
  const Slop = 10; // [CSS px] it may move that far meanwhile

  const commands = new Map(); // row of the table -> { name, caption, key, checkable, button, item }
  let toolbar = null;
  let menu = null;

  // The keys as the layout names them, written as the desktop's menus show them.
  const shownKey = (key) => key.replace(/Plus$/, '+').replace(/Minus$/, '-');
  const ariaKey = (key) => key.replace(/^Ctrl\+/, 'Control+').replace(/Esc$/, 'Escape');

  function run(index) {
    const command = commands.get(index);
    if (!command || command.button.getAttribute('aria-disabled') === 'true') return;
    UmbrettPage.runCommand(index, command.name);
  }

  function makeToolbar() {
    toolbar = document.createElement('div');
    toolbar.id = 'umbrett-toolbar';
    toolbar.setAttribute('role', 'toolbar');
    toolbar.setAttribute('aria-label', UmbrettTexts.text('toolbar'));
    document.body.append(toolbar);
    menu = document.createElement('div');
    menu.id = 'umbrett-commands';
    menu.setAttribute('role', 'menu');
    menu.setAttribute('aria-label', UmbrettTexts.text('toolbar'));
    menu.hidden = true;
    menu.addEventListener('keydown', onMenuKey);
    document.body.append(menu);
  }

  function add(index, name, caption, key, checkable) {
    if (!toolbar) makeToolbar();
    const button = document.createElement('button');
    button.type = 'button';
    button.className = 'command';
    button.dataset.command = name;
    button.append(picture(name, caption));
    button.setAttribute('aria-label', caption);
    button.title = key ? `${caption} (${shownKey(key)})` : caption;
    if (key) button.setAttribute('aria-keyshortcuts', ariaKey(key));
    if (checkable) button.setAttribute('aria-pressed', 'false');
    button.addEventListener('click', () => run(index));
    toolbar.append(button);

    commands.set(index, { name, caption, key, checkable, button, item: null });
  }

  // The field view's commands, made the first time they are shown: nobody sees them before, and
  // the window's first frame need not wait for them. Their states come with the refresh after.
  function makeItems() {
    for (const [index, command] of commands) {
      if (command.item) continue;
      const { name, caption, key, checkable } = command;
      const item = document.createElement('div');
      item.setAttribute('role', checkable ? 'menuitemcheckbox' : 'menuitem');
      item.tabIndex = -1;
      item.dataset.command = name;
      const text = document.createElement('span');
      text.className = 'caption';
      text.textContent = caption;
      const shortcut = document.createElement('span');
      shortcut.className = 'shortcut';
      shortcut.textContent = key ? shownKey(key) : '';
      item.append(text, shortcut);
      if (key) item.setAttribute('aria-keyshortcuts', ariaKey(key));
      item.addEventListener('click', () => {
        if (item.getAttribute('aria-disabled') === 'true') return;
        closeMenu();
        run(index);
      });
      menu.append(item);
      command.item = item;
    }
  }

  function state(index, available, checked) {
    const command = commands.get(index);
    if (!command) return;
    for (const e of [command.button, command.item]) {
      if (!e) continue;
      e.setAttribute('aria-disabled', available ? 'false' : 'true');
    }
    if (command.button.hasAttribute('aria-pressed')) {
      command.button.setAttribute('aria-pressed', checked ? 'true' : 'false');
      if (command.item) command.item.setAttribute('aria-checked', checked ? 'true' : 'false');
    }
  }

  // Whether a key is that of a command of the table, as the layout names keys.
  function hasKey(name) {
    for (const command of commands.values()) if (command.key === name) return true;
    return false;
  }

  // How each command stands after anything that may have changed it.
  function refresh() {
    if (typeof Module === 'object' && Module.calledRun) Module._umbrett_refresh_commands();
  }

  // At that point of the view, or over the field view's centre; kept inside the view.
  function showMenu(x, y) {
    if (!menu) return;
    if (x === undefined) {
      const field = document.getElementById('Image1').getBoundingClientRect();
      x = field.left + field.width / 2;
      y = field.top + field.height / 2;
    }
    makeItems();
    refresh();
    menu.hidden = false;
    const width = menu.offsetWidth;
    const height = menu.offsetHeight;
    menu.style.left = `${Math.max(0, Math.min(x, window.innerWidth - width)) + window.scrollX}px`;
    menu.style.top = `${Math.max(0, Math.min(y, window.innerHeight - height)) + window.scrollY}px`;
    const first = menu.querySelector('[aria-disabled="false"]');
    if (first) first.focus({ preventScroll: true });
  }

  function closeMenu() {
    if (!menu || menu.hidden) return false;
    menu.hidden = true;
    return true;
  }

  // Up and Down move among the items, Enter and Space run one; the page's handler closes on Esc.
  function onMenuKey(event) {
    const items = [...menu.querySelectorAll('[tabindex]')];
    const at = items.indexOf(document.activeElement);
    if (event.key === 'ArrowDown' || event.key === 'ArrowUp') {
      const step = event.key === 'ArrowDown' ? 1 : items.length - 1;
      items[(at + step + items.length) % items.length].focus();
      event.preventDefault();
    } else if ((event.key === 'Enter' || event.key === ' ') && at >= 0) {
      items[at].click();
      event.preventDefault();
    }
  }

  // Below the window, which lies at (left, top) with that size on the page; at full screen along
  // the screen's foot, over the face colour.
  function place(left, top, height, fullScreen) {
    if (!toolbar) return;
    toolbar.classList.toggle('full-screen', fullScreen);
    toolbar.style.left = fullScreen ? '' : `${left}px`;
    toolbar.style.top = fullScreen ? '' : `${top + height}px`;
  }

  // The room the toolbar takes below the window. [CSS px]
  function height() {
    return toolbar ? toolbar.offsetHeight : 0;
  }

  // A long press of a finger or a pen on the field view, or its context menu (the right button,
  // a long touch in some browsers): the commands at that point.
  function watchField(field) {
    let timer = 0;
    let start = null;
    const cancel = () => {
      clearTimeout(timer);
      timer = 0;
    };
    field.addEventListener('pointerdown', (event) => {
      if (event.button !== 0) return;
      cancel();
      start = [event.clientX, event.clientY];
      timer = setTimeout(() => {
        timer = 0;
        showMenu(...start);
        field.suppressClick = true;
      }, LongPress);
    });
    field.addEventListener('pointermove', (event) => {
      if (timer && Math.hypot(event.clientX - start[0], event.clientY - start[1]) > Slop) cancel();
    });
    for (const type of ['pointerup', 'pointercancel', 'pointerleave']) {
      field.addEventListener(type, cancel);
    }
    // While tracing, a click follows the electron nearest it.
    field.addEventListener('click', (event) => {
      if (field.suppressClick) {
        field.suppressClick = false;
        return;
      }
      // In the surface's pixels, which a sharply scaled canvas does not hold.
      const r = field.getBoundingClientRect();
      const [width, height] = field.surfaceSize || [field.width, field.height];
      Module._umbrett_field_click(Math.floor((event.clientX - r.left) * width / r.width),
                                  Math.floor((event.clientY - r.top) * height / r.height));
    });
    field.addEventListener('contextmenu', (event) => {
      event.preventDefault();
      cancel();
      if (menu.hidden) showMenu(event.clientX, event.clientY);
    });
  }

  window.addEventListener('pointerdown', (event) => {
    if (menu && !menu.hidden && !menu.contains(event.target)) closeMenu();
  });

  return { add, state, refresh, hasKey, showMenu, closeMenu, place, height, watchField };
})();
