// The help panel: a topic of the help as the build rendered it, links between topics, nothing else.
'use strict';

const UmbrettHelp = (() => {
  const Gap = 4; // [px] between the window and the panel beside it
  // [ms] of work on a larger topic in one turn of the page: the window stands still for no more
  // than a tick and this.
  const Slice = 20;
  let showing = 0; // counts the topics shown: a newer one ends the work on an older one
  let panel = null;
  let heading = null;
  let body = null;
  const returns = new Map(); // a panel open as a dialog -> what had the focus before it took it

  // The help files in the page, rendered when the page was built (web/tools/help.mjs): name -> its
  // JSON until a topic of it is first asked for, then identifier -> [identifier, title, 1 where
  // marks were left out, HTML...]. A file may hold tens of thousands of topics.
  let files = new Map();
  function topicsOf(name) {
    let topics = files.get(name);
    if (typeof topics === 'string') {
      topics = new Map(JSON.parse(topics).map((topic) => [topic[0], topic]));
      files.set(name, topics);
    }
    return topics;
  }

  function make() {
    ({ panel, heading } = dialog('umbrett-help', UmbrettTexts.text('helpClose'), () => hide()));
    panel.dir = UmbrettTexts.direction; // the Arabic help reads right to left
    body = document.createElement('div');
    body.className = 'topic';
    body.tabIndex = 0; // scrolled with the keyboard
    body.addEventListener('click', (event) => {
      const link = event.target.closest('a');
      if (!link) return;
      event.preventDefault();
      if (link.dataset.topic) {
        Module.ccall('umbrett_help_link', null, ['string'], [link.dataset.topic]);
      } else if (link.dataset.notices !== undefined) {
        showNotices();
      }
    });
    panel.append(body);
    document.body.append(panel);
  }

  // Beside the window where the page has room; else over the window's left, so that Start and
  // both panels stay in sight, as the desktop places its help window; where not even that fits,
  // at the page's right edge. Again when the window changes its scale. The measurements panel
  // is placed the same way.
  function placeBeside(element) {
    const window_ = document.querySelector('.umbrett-window');
    const frame = window_ ? window_.getBoundingClientRect() : new DOMRect(0, 0, 0, 512);
    const width = element.offsetWidth;
    const room = document.documentElement.clientWidth;
    const keep = [...document.querySelectorAll('[data-help-keeps-clear]')].map(
      (e) => e.getBoundingClientRect().left);
    const beforeKept = keep.length ? Math.min(...keep) - Gap - width : -1;
    let left = Math.max(0, room - width);
    if (frame.right + Gap + width <= room) left = frame.right + Gap;
    else if (beforeKept >= 0 && beforeKept + width <= room) left = beforeKept;
    element.style.left = `${left + window.scrollX}px`;
    element.style.top = `${frame.top + window.scrollY}px`;
    element.style.height = `${frame.height}px`;
  }

  function place() {
    if (panel && !panel.hidden) placeBeside(panel);
  }

  // A panel of the page as a dialog for the keyboard (the help, the measurements): Tab and
  // Shift+Tab go round what takes the focus in it and never leave it; opened, it takes the focus;
  // closed, it gives the focus back where it was.
  function keepTabInside(event) {
    if (event.key !== 'Tab' || event.ctrlKey || event.altKey || event.metaKey) return;
    const stops = [...event.currentTarget.querySelectorAll('button, a[href], [tabindex="0"]')]
      .filter((e) => e.getClientRects().length);
    if (!stops.length) return;
    const at = stops.indexOf(document.activeElement);
    const next = event.shiftKey ? (at <= 0 ? stops.length - 1 : at - 1)
      : (at < 0 || at === stops.length - 1 ? 0 : at + 1);
    stops[next].focus();
    event.preventDefault();
  }

  // A panel that is a dialog, its header made: its title, where the focus lands, and a button
  // that closes it. The keyboard stays in it until Esc.
  function dialog(id, closeTitle, onClose) {
    const element = document.createElement('section');
    element.id = id;
    element.setAttribute('role', 'dialog');
    element.setAttribute('aria-labelledby', `${id}-title`);
    element.setAttribute('aria-modal', 'true');
    element.addEventListener('keydown', keepTabInside);
    const header = document.createElement('header');
    const title = document.createElement('h2');
    title.id = `${id}-title`;
    title.tabIndex = -1; // so that the title is read first
    const close = document.createElement('button');
    close.type = 'button';
    close.textContent = '×';
    close.title = closeTitle;
    close.setAttribute('aria-label', closeTitle);
    close.addEventListener('click', onClose);
    header.append(title, close);
    element.append(header);
    return { panel: element, heading: title };
  }

  function takeFocus(element, target) {
    const from = document.activeElement;
    if (!element.contains(from)) returns.set(element, from);
    target.focus();
  }

  // Called as it hides, before the hidden panel has lost the focus.
  function giveFocusBack(element, hadFocus) {
    const back = returns.get(element);
    returns.delete(element);
    if (hadFocus && back && back.isConnected && back !== document.body) back.focus();
  }

  // The focus goes into the panel, to its title, and comes back where it was when it closes.
  function present(title) {
    if (!panel) make();
    heading.textContent = title;
    panel.hidden = false;
    place();
    body.scrollTop = 0;
    takeFocus(panel, heading);
  }

  // Runs step until it says it is done or the slice is spent, then again in a later turn of the
  // page, unless another topic is shown meanwhile.
  function inSlices(generation, step, done, slice) {
    const run = () => {
      if (generation !== showing) return;
      const start = performance.now();
      while (performance.now() - start < slice) {
        if (!step()) {
          done();
          return;
        }
      }
      setTimeout(run, 0);
    };
    run();
  }

  // Moves the rendered nodes into the page one by one, into lists, quotes and tables too, each
  // laid out before the next, so that a slice also pays for the layout of what it added.
  function* moveInto(from, to) {
    for (const node of [...from.childNodes]) {
      if (node.nodeType === Node.ELEMENT_NODE && node.childElementCount > 1 &&
          /^(UL|OL|LI|BLOCKQUOTE|TABLE|THEAD|TBODY)$/.test(node.tagName)) {
        const shell = node.cloneNode(false);
        to.append(shell);
        yield* moveInto(node, shell);
      } else {
        to.append(node);
        void body.scrollHeight; // laid out now, within the slice
        yield;
      }
    }
  }

  // A topic of a file in the page, under the panel's title, with the program's note below it where
  // marks were left out. A larger topic goes in a piece at a time, each laid out in its slice.
  function showTopic(name, id, title, note) {
    const generation = ++showing;
    const [, , , ...pieces] = topicsOf(name).get(id);
    present(title);
    body.classList.remove('message');
    body.replaceChildren();
    body.setAttribute('aria-busy', 'true'); // until the topic is there whole
    panel.dataset.topic = id;
    const done = () => {
      if (note) {
        const paragraph = document.createElement('p');
        paragraph.textContent = note;
        body.append(paragraph);
      }
      if (id === 'About') body.append(noticesLink());
      body.removeAttribute('aria-busy');
    };
    if (pieces.length <= 1) {
      body.innerHTML = pieces.join(''); // escaped throughout by the build
      done();
      return;
    }
    let next = 0;
    let placing = null;
    inSlices(generation, () => {
      if (placing && !placing.next().done) return true;
      if (next === pieces.length) return false;
      const template = document.createElement('template');
      template.innerHTML = pieces[next++];
      placing = moveInto(template.content, body);
      return true;
    }, done, Slice);
  }

  // The page holds works of others; their licences ask that their notices go with it.
  function noticesLink() {
    const paragraph = document.createElement('p');
    const link = document.createElement('a');
    link.href = '#';
    link.dataset.notices = '';
    link.textContent = UmbrettTexts.text('licences');
    paragraph.append(link);
    return paragraph;
  }

  function showNotices() {
    ++showing;
    body?.removeAttribute('aria-busy');
    present(UmbrettTexts.text('licencesTitle'));
    const text = document.createElement('pre');
    text.className = 'notices';
    text.textContent = notices;
    body.classList.remove('message');
    body.replaceChildren(text);
    delete panel.dataset.topic;
  }

  // A message of the program, as text: a file name is never markup.
  function showMessage(title, message) {
    ++showing;
    body?.removeAttribute('aria-busy');
    present(title);
    body.classList.add('message');
    body.textContent = message;
    delete panel.dataset.topic;
  }

  function hide() {
    if (!panel || panel.hidden) return false;
    const hadFocus = panel.contains(document.activeElement) || document.activeElement === document.body;
    panel.hidden = true;
    giveFocusBack(panel, hadFocus);
    return true;
  }

  // The help files of the page, [name, JSON], unpacked once the first frame is drawn (start.js).
  const hold = (list) => { files = new Map(list); };
  const has = (name) => files.has(name);
  // [identifier, title, 1 where marks were left out, HTML...], or null where the file lacks it.
  const topic = (name, id) => (files.has(name) ? topicsOf(name).get(id) ?? null : null);
  let notices = ''; // the licences of what the page holds, unpacked with the help files
  const holdNotices = (text) => { notices = text; };

  return {
    showTopic, showMessage, close: hide, has, topic, hold, holdNotices, place, placeBeside,
    dialog, takeFocus, giveFocusBack,
  };
})();
