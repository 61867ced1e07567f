// The scenario runner's input in the browser: what a script does is done by the driver outside
// the page (tools/web-scenario) through the browser's own keyboard and pointer, so that it
// travels the way a user's input does. Each request resolves to '' or to what went wrong.

var KadenzoRunnerInput = {
  // The runner's key names that the browser names otherwise.
  keyNames: {
    Return: 'Enter',
    Up: 'ArrowUp',
    Down: 'ArrowDown',
    Left: 'ArrowLeft',
    Right: 'ArrowRight',
    Ctrl: 'Control',
  },

  send(request) {
    return window.kadenzoInput(request);
  },

  // "Alt+P", "Shift+Tab", "a", "7": letters and digits by their keys, as a keyboard sends them.
  press(keys) {
    const parts = keys.split('+').map((part) => this.keyNames[part] || part);
    const last = parts.length - 1;
    if (/^[A-Za-z]$/.test(parts[last]) && last > 0) {
      parts[last] = `Key${parts[last].toUpperCase()}`;
    } else if (/^[0-9]$/.test(parts[last])) {
      parts[last] = `Digit${parts[last]}`;
    }
    return this.send({ op: 'press', keys: parts.join('+') });
  },

  type(text) {
    return this.send({ op: 'type', text });
  },

  centre(element) {
    const place = element.getBoundingClientRect();
    return { x: place.left + place.width / 2, y: place.top + place.height / 2 };
  },

  clickElement(element) {
    return this.send(Object.assign({ op: 'click' }, this.centre(element)));
  },

  // The pointer presses the control where it shows: a radio button's circle, a box's field.
  click(id) {
    const record = KadenzoDom.record(id);
    if (!record) {
      return Promise.resolve('the control is gone');
    }
    return this.clickElement(record.input || record.element);
  },

  async chooseItem(id, index) {
    const record = KadenzoDom.record(id);
    if (!record || record.kind !== 'combo' || index < 0 || index >= record.items.length) {
      return `the control has no item ${index}`;
    }
    const opened = await this.clickElement(record.arrow);
    if (opened || record.list.hidden) {
      return opened || 'the list did not open';
    }
    return this.clickElement(record.list.children[index]);
  },

  wheel(id, notches) {
    const record = KadenzoDom.record(id);
    if (!record) {
      return Promise.resolve('the control is gone');
    }
    return this.send(
      Object.assign({ op: 'wheel', deltaY: -100 * notches }, this.centre(record.element)),
    );
  },

  async menuCommand(window, command) {
    const record = KadenzoDom.record(window);
    const popup =
      record &&
      record.popups &&
      record.popups.find((menu) => menu.items.some((item) => item.id === command));
    if (!popup) {
      return `the menu bar has no command ${command}`;
    }
    const opened = await this.clickElement(popup.button);
    if (opened || popup.menu.hidden) {
      return opened || 'the menu did not open';
    }
    return this.clickElement(popup.items.find((item) => item.id === command).element);
  },

  // The close box of the box on top: a message box, a dialog, else the main window.
  closeBox(main) {
    const top =
      KadenzoDom.record(KadenzoDom.modalStack[KadenzoDom.modalStack.length - 1]) ||
      KadenzoDom.record(main);
    const box = top && top.element.querySelector('.kadenzo-titlebar .kadenzo-close');
    return box ? this.clickElement(box) : Promise.resolve('the window has no close box');
  },

  screenshot(path, main) {
    const open = KadenzoDom.openMenu;
    const menu = open && KadenzoDom.openMenuOf(open.window);
    const top =
      KadenzoDom.record(KadenzoDom.modalStack[KadenzoDom.modalStack.length - 1]) ||
      KadenzoDom.record(main);
    const shown = menu ? menu.menu : top && top.element;
    if (!shown) {
      return Promise.resolve('the window is closed');
    }
    const place = shown.getBoundingClientRect();
    return this.send({
      op: 'screenshot',
      path,
      clip: { x: place.left, y: place.top, width: place.width, height: place.height },
    });
  },

  async putOnClipboard(text) {
    await navigator.clipboard.writeText(text);
    return (await navigator.clipboard.readText()) === text
      ? ''
      : 'the clipboard did not take the text';
  },

  // Moves the keyboard into the window on top where it has left it, as a window manager's
  // activation does; an open menu keeps it.
  activateTop(main) {
    if (KadenzoDom.openMenu) {
      return;
    }
    const top =
      KadenzoDom.record(KadenzoDom.modalStack[KadenzoDom.modalStack.length - 1]) ||
      KadenzoDom.record(main);
    if (top && !top.element.hidden && !top.element.contains(document.activeElement)) {
      const last = top.lastFocus;
      (last && top.element.contains(last) ? last : top.element).focus({ preventScroll: true });
    }
  },
};
