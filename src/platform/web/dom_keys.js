// The page's keys: which of them the page takes from the browser for the dialog manager (the
// table key_table.cpp fills at the start), and the order in which a key is offered: a window
// being moved, an open menu, an open combo box list, then the dialog manager; every other key is
// the focused element's own.

Object.assign(KadenzoDom, {
  // "key/modifiers" of the keys taken, as key_table.cpp sends them.
  takenKeys: new Set(),
  // widgets::Key's numbers, the bits of a key's report, and which modifiers a row of the taken
  // keys asks for.
  keys: kadenzoNumbers('keys'),
  keyBits: kadenzoNumbers('keyBits'),
  modifierRows: kadenzoNumbers('modifierRows'),

  takeKey(key, modifiers) {
    this.takenKeys.add(`${key}/${modifiers}`);
  },

  installKeys() {
    window.addEventListener('keydown', (event) => this.keyDown(event), { capture: true });
  },

  // The key's number and its modifier and letter bits, as events.cpp unpacks them.
  keyOf(event) {
    const named = {
      Tab: 'tab',
      Enter: 'enter',
      Escape: 'escape',
      ' ': 'space',
      ArrowLeft: 'left',
      ArrowRight: 'right',
      ArrowUp: 'up',
      ArrowDown: 'down',
      Home: 'home',
      End: 'end',
      F1: 'f1',
      F4: 'f4',
      F10: 'f10',
    };
    const name = named[event.key];
    let key = name ? this.keys[name] : this.keys.other;
    let letter = 0;
    const code = /^(?:Key([A-Z])|Digit([0-9]))$/.exec(event.code);
    if (!name && code) {
      key = this.keys.letter;
      letter = (code[1] || code[2]).charCodeAt(0);
    }
    const bits = this.keyBits;
    const held =
      (event.shiftKey ? bits.shift : 0) |
      (event.ctrlKey ? bits.control : 0) |
      (event.altKey ? bits.alt : 0);
    return [key, held | (letter << bits.letterShift)];
  },

  // A key an input method composes a text with is the method's: the Enter that ends the text
  // presses no button.
  isTaken(event, key) {
    const rows = this.modifierRows;
    if (event.isComposing || event.ctrlKey || event.metaKey) {
      return false;
    }
    if (event.altKey) {
      return !event.shiftKey && this.takenKeys.has(`${key}/${rows.alt}`);
    }
    const withAnyShift = this.takenKeys.has(`${key}/${rows.anyShift}`);
    return event.shiftKey
      ? withAnyShift
      : withAnyShift || this.takenKeys.has(`${key}/${rows.none}`);
  },

  keyDown(event) {
    if (this.moving) {
      this.moveKey(event);
      return;
    }
    if (this.menuBarMode) {
      this.menuBarKey(event);
      return;
    }
    if (this.menuKey(event) || this.openListKey(event)) {
      return;
    }
    const [key, bits] = this.keyOf(event);
    const window = this.keyWindow();
    if (!window || key === this.keys.other || !this.isTaken(event, key)) {
      return;
    }
    event.preventDefault();
    event.stopPropagation();
    this.post(this.report.keyPressed, window, key, bits);
  },

  openListKey(event) {
    const id = this.focused();
    if (!this.listIsOpen(id)) {
      return false;
    }
    this.comboKey(id, event);
    return event.defaultPrevented;
  },
});
