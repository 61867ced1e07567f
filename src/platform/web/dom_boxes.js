// The page's boxes of the platform's own: the message box, modal over every window with its OK
// button; the help, a window beside its owner that does not take the keyboard; and the failure
// that ends the program, told where its window would have been.

Object.assign(KadenzoDom, {
  // The glyphs the box shows for widgets::BoxIcon, with what screen readers say of them.
  boxIcons: [null, { glyph: '✖', name: 'エラー' }, { glyph: '!', name: '警告' }],
  help: null,

  createMessageBox(id, owner, text, caption, icon) {
    const frame = this.make('section', 'kadenzo-window kadenzo-message-box');
    frame.setAttribute('role', 'alertdialog');
    frame.setAttribute('aria-modal', 'true');
    frame.tabIndex = -1;
    const bar = this.make('div', 'kadenzo-titlebar', frame);
    const title = this.make('span', 'kadenzo-caption', bar);
    title.textContent = caption;
    title.id = `kadenzo-caption-${id}`;
    frame.setAttribute('aria-labelledby', title.id);
    const body = this.make('div', 'kadenzo-box-body', frame);
    const shown = this.boxIcons[icon];
    if (shown) {
      const mark = this.make('span', `kadenzo-box-icon kadenzo-box-icon-${icon}`, body);
      mark.textContent = shown.glyph;
      mark.setAttribute('role', 'img');
      mark.setAttribute('aria-label', shown.name);
    }
    const message = this.make('p', 'kadenzo-box-text', body);
    message.textContent = text;
    message.id = `kadenzo-box-text-${id}`;
    frame.setAttribute('aria-describedby', message.id);
    const ok = this.make('button', 'kadenzo-box-ok kadenzo-default', frame);
    ok.type = 'button';
    ok.textContent = 'OK';
    ok.addEventListener('click', () => this.closeMessageBox(id));
    this.titleButton(bar, 'kadenzo-close', '閉じる', () => this.closeMessageBox(id));
    this.remember(id, { element: frame, kind: 'box', owner, ok, shown: true, place: [0, 0, 0, 0] });
    this.desktop.append(frame);
    this.raise(frame);
    this.centre(frame, this.element(owner));
    this.modalStack.push(id);
    this.makeTopModal();
    ok.focus({ preventScroll: true });
  },

  closeMessageBox(id) {
    const record = this.record(id);
    if (record && record.shown) {
      this.hide(id);
      this.post(this.report.messageBoxClosed, id);
    }
  },

  // The message box on top has the keyboard: Enter, Space and Escape answer it, Tab stays.
  messageBoxKey(event) {
    const top = this.record(this.modalStack[this.modalStack.length - 1]);
    if (!top || top.kind !== 'box') {
      return false;
    }
    if (['Enter', ' ', 'Escape'].includes(event.key)) {
      this.closeMessageBox(this.modalStack[this.modalStack.length - 1]);
    } else if (event.key !== 'Tab') {
      return true;
    }
    event.preventDefault();
    event.stopPropagation();
    return true;
  },

  messageBoxOpen() {
    const top = this.record(this.modalStack[this.modalStack.length - 1]);
    return top && top.kind === 'box' ? top : null;
  },

  // One help at a time: asked again, it comes back as it was.
  showHelp(owner, title, text, lines, close, width) {
    if (!this.help) {
      this.help = this.makeHelp(title, text, lines, close, width);
    }
    this.help.hidden = false;
    this.desktop.append(this.help);
    this.raise(this.help);
  },

  makeHelp(title, text, lines, close, width) {
    const frame = this.make('section', 'kadenzo-window kadenzo-help');
    frame.setAttribute('role', 'dialog');
    const bar = this.make('div', 'kadenzo-titlebar', frame);
    const caption = this.make('span', 'kadenzo-caption', bar);
    caption.textContent = title;
    caption.id = 'kadenzo-help-caption';
    frame.setAttribute('aria-labelledby', caption.id);
    // Screen readers read the text as written: a line break inside a word would part it in two.
    const shown = this.make('p', 'kadenzo-help-text', frame);
    shown.textContent = lines;
    shown.style.width = `${width}px`;
    shown.setAttribute('aria-hidden', 'true');
    const read = this.make('p', 'kadenzo-screen-reader-only', frame);
    read.textContent = text;
    const button = this.make('button', 'kadenzo-help-close', frame);
    button.type = 'button';
    this.showAccessKey(button, close);
    const hide = () => {
      frame.hidden = true;
    };
    button.addEventListener('click', hide);
    frame.addEventListener('keydown', (event) => {
      if (event.key === 'Escape' && !event.altKey && !event.ctrlKey && !event.shiftKey) {
        hide();
        event.preventDefault();
        event.stopPropagation();
      }
    });
    // Announced as it appears, without taking the keyboard.
    frame.setAttribute('aria-live', 'polite');
    return frame;
  },

  helpFrames(owner) {
    const sides = (rect) => [rect.left, rect.top, rect.right, rect.bottom].map(Math.round);
    const ownerFrame = this.element(owner);
    return [
      ...sides(this.help.getBoundingClientRect()),
      ...sides(ownerFrame ? ownerFrame.getBoundingClientRect() : new DOMRect()),
      ...sides(this.desktop.getBoundingClientRect()),
    ];
  },

  moveHelp(left, top) {
    this.moveFrame(this.help, left, top);
  },

  reportFailure(text, caption) {
    console.error(`${caption}: ${text}`);
    const box = this.make('p', 'kadenzo-failure', this.desktop || document.body);
    box.setAttribute('role', 'alert');
    box.textContent = `${caption}: ${text}`;
  },
});
