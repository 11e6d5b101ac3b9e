// The help panel: a topic's Markdown rendered by markdown-it, links between topics, nothing else.
'use strict';

const UmbrettHelp = (() => {
  // The desktop's dialect, GitHub's: tables, strikethrough, bare links. HTML in the file is text.
  // Made at the first topic: start.js unpacks the renderer while the program starts.
  let markdown = null;
  const Gap = 4; // [px] between the window and the panel beside it
  // The topics of the file last read, one a line; made a set at the first link looked up, since a
  // file may hold tens of thousands of them.
  let topicList = '';
  let topics = null;
  const isTopic = (topic) => {
    if (!topics) topics = new Set(topicList.split('\n').filter((line) => line));
    return topics.has(topic);
  };
  // [ms] of work on a larger topic in one turn of the page: the window stands still for no more
  // than a tick and this.
  const Slice = 20;
  // [characters] of a topic shown whole at once, as every topic of the shipped help is: none can
  // cost a slice's worth.
  const Whole = 8000;
  let showing = 0; // counts the topics shown: a newer one ends the work on an older one
  let panel = null;
  let heading = null;
  let body = null;
  const returns = new Map(); // a panel open as a dialog -> what had the focus before it took it

  const escape = (text) => markdown.utils.escapeHtml(text);
  const files = new Map(); // name -> bytes of the help files in the page

  function topicOf(href) {
    if (!href.startsWith('#')) return null;
    try {
      return decodeURIComponent(href.slice(1)); // markdown-it percent-encodes what it keeps
    } catch (error) {
      return href.slice(1);
    }
  }

  // A link stays a link only when it names a topic of the file; any other is shown as its text.
  const kept = [];
  let rendererSource = null; // markdown-it's script, unpacked, until it has run
  function runRenderer() {
    if (rendererSource === null) return;
    const script = document.createElement('script');
    script.textContent = rendererSource;
    rendererSource = null;
    document.head.append(script); // runs at once, as an inline script
  }
  // Compiling it costs milliseconds that the first frame need not wait for: once the page is idle,
  // or at the first topic, whichever comes first.
  function holdRenderer(source) {
    rendererSource = source;
    if (window.requestIdleCallback) requestIdleCallback(runRenderer, { timeout: 1000 });
    else setTimeout(runRenderer, 500);
  }

  function renderer() {
    if (markdown) return markdown;
    runRenderer();
    markdown = window.markdownit({ html: false, linkify: true });
    markdown.renderer.rules.link_open = (tokens, i) => {
      const topic = topicOf(tokens[i].attrGet('href') || '');
      const keep = topic !== null && isTopic(topic);
      kept.push(keep);
      return keep ? `<a href="#${escape(topic)}" data-topic="${escape(topic)}">` : '';
    };
    markdown.renderer.rules.link_close = () => (kept.pop() ? '</a>' : '');
    // A picture is never loaded: its description stands in its place.
    markdown.renderer.rules.image = (tokens, i, options, env, self) =>
      escape(self.renderInlineAsText(tokens[i].children, options, env));
    return markdown;
  }

  function make() {
    panel = document.createElement('section');
    panel.id = 'umbrett-help';
    panel.setAttribute('role', 'dialog');
    panel.setAttribute('aria-labelledby', 'umbrett-help-title');
    asDialog(panel);
    panel.dir = UmbrettTexts.direction; // the Arabic help reads right to left
    const header = document.createElement('header');
    heading = document.createElement('h2');
    heading.id = 'umbrett-help-title';
    heading.tabIndex = -1; // where the focus lands, so that the title is read first
    const close = document.createElement('button');
    close.type = 'button';
    close.textContent = '×';
    close.title = UmbrettTexts.text('helpClose');
    close.setAttribute('aria-label', close.title);
    close.addEventListener('click', () => hide());
    header.append(heading, close);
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
    panel.append(header, body);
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

  function asDialog(element) {
    element.setAttribute('aria-modal', 'true'); // the keyboard stays in it until Esc
    element.addEventListener('keydown', keepTabInside);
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

  // What markdown-it's parse does, a paragraph's inline content at a time: emphasis that never
  // closes costs it far more than the text's length says. The first heading goes first and
  // yields 'heading', for the title.
  function* parse(state) {
    for (const rule of markdown.core.ruler.__rules__.filter((r) => r.enabled)) {
      if (rule.name !== 'inline') {
        rule.fn(state);
        yield;
        continue;
      }
      const at = state.tokens.findIndex((token) => token.type === 'heading_open');
      const heading = at < 0 ? null : state.tokens[at + 1];
      if (heading) markdown.inline.parse(heading.content, markdown, state.env, heading.children);
      yield 'heading';
      for (const token of state.tokens) {
        if (token.type !== 'inline' || token === heading) continue;
        markdown.inline.parse(token.content, markdown, state.env, token.children);
        yield;
      }
    }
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

  function showTopic(id, text, fileTopics) {
    const generation = ++showing;
    topicList = fileTopics;
    topics = null;
    renderer();
    const state = new markdown.core.State(text, markdown, {});
    const parsing = parse(state);
    // Up to the first heading at once, so that the panel has its title before this returns.
    for (let step = parsing.next(); !step.done && step.value !== 'heading'; step = parsing.next());
    const at = state.tokens.findIndex((token) => token.type === 'heading_open');
    // The title is the first heading, made clean by the program's rules, or the topic's name.
    const headingText = at < 0 ? '' : markdown.renderer.renderInlineAsText(
      state.tokens[at + 1].children, markdown.options, state.env);
    present(Module.ccall('umbrett_help_title', 'string', ['string'], [headingText.trim() || id]));
    body.classList.remove('message');
    body.replaceChildren();
    body.setAttribute('aria-busy', 'true'); // until the topic is there whole
    panel.dataset.topic = id;
    const whole = text.length <= Whole;
    let placing = null;
    inSlices(generation, () => {
      if (placing) return !placing.next().done;
      if (!parsing.next().done) return true;
      kept.length = 0;
      // Escaped throughout.
      const html = markdown.renderer.render(state.tokens, markdown.options, state.env);
      if (whole) {
        body.innerHTML = html;
        return false;
      }
      const template = document.createElement('template');
      template.innerHTML = html;
      placing = moveInto(template.content, body);
      return true;
    }, () => {
      if (id === 'About') body.append(noticesLink());
      body.removeAttribute('aria-busy');
    }, whole ? Infinity : Slice);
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
    topicList = '';
    topics = null;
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
    topicList = '';
    topics = null;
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

  // A help file embedded in the page, unpacked before the program starts and read afresh at every
  // jump; null for a name it lacks.
  const file = (name) => (files.has(name) ? files.get(name) : null);
  const hold = (name, bytes) => files.set(name, bytes);
  let notices = ''; // the licences of what the page holds, unpacked with the help files
  const holdNotices = (text) => { notices = text; };

  return {
    showTopic, showMessage, close: hide, file, hold, holdRenderer, holdNotices, place, placeBeside,
    asDialog, takeFocus, giveFocusBack,
  };
})();
