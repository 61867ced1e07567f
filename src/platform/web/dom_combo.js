// The page's drop-down combo box: an edit field the user may type into, an arrow button, and the
// list it opens. The arrow, Alt+Down or F4 opens the list; Up and Down choose the next item with
// the list closed, as on the desktop; in the open list Enter or a click chooses and Escape closes.

Object.assign(KadenzoDom, {
  make_combo(id) {
    const element = this.make('div');
    const input = this.make('input', 'kadenzo-combo-field', element);
    input.type = 'text';
    input.spellcheck = false;
    input.autocomplete = 'off';
    input.setAttribute('role', 'combobox');
    input.setAttribute('aria-expanded', 'false');
    input.setAttribute('aria-autocomplete', 'none');
    const arrow = this.make('button', 'kadenzo-combo-arrow', element);
    arrow.type = 'button';
    arrow.tabIndex = -1;
    arrow.setAttribute('aria-hidden', 'true');
    const list = this.make('ul', 'kadenzo-combo-list', element);
    list.id = `kadenzo-list-${id}`;
    list.setAttribute('role', 'listbox');
    list.hidden = true;
    input.setAttribute('aria-controls', list.id);
    const record = { element, input, arrow, list, items: [], current: -1, active: -1 };
    input.addEventListener('input', () => this.post(this.report.textEdited, id));
    input.addEventListener('keydown', (event) => this.comboKey(id, event));
    element.addEventListener('wheel', (event) => this.comboWheel(id, event));
    this.keepFirstLineOfPaste(input);
    arrow.addEventListener('mousedown', (event) => event.preventDefault());
    arrow.addEventListener('click', () => {
      input.focus({ preventScroll: true });
      this.setListOpen(id, list.hidden);
    });
    input.addEventListener('blur', () => this.setListOpen(id, false));
    return record;
  },

  addItem(id, text) {
    const record = this.record(id);
    if (!record || record.kind !== 'combo') {
      return;
    }
    const index = record.items.length;
    const option = this.make('li', '', record.list);
    option.id = `kadenzo-option-${id}-${index}`;
    option.setAttribute('role', 'option');
    option.textContent = text;
    option.addEventListener('mousedown', (event) => event.preventDefault());
    option.addEventListener('click', () => this.chooseItem(id, index));
    record.items.push(text);
  },

  setCurrentItem(id, index) {
    const record = this.record(id);
    if (!record || record.kind !== 'combo') {
      return;
    }
    record.current = index;
    record.input.value = index >= 0 && index < record.items.length ? record.items[index] : '';
    this.markActive(record, index);
  },

  // A choice of the user's: the field shows the item, then the program hears of it.
  chooseItem(id, index) {
    const record = this.record(id);
    if (!record || index < 0 || index >= record.items.length) {
      return;
    }
    this.setListOpen(id, false);
    this.setCurrentItem(id, index);
    record.input.select();
    this.post(this.report.itemChosen, id, index);
  },

  setListOpen(id, open) {
    const record = this.record(id);
    if (!record || record.list.hidden === !open || (open && record.disabled)) {
      return;
    }
    record.list.hidden = !open;
    record.input.setAttribute('aria-expanded', String(open));
    this.markActive(record, open ? Math.max(record.current, 0) : record.current);
  },

  markActive(record, index) {
    record.active = index;
    [...record.list.children].forEach((option, i) => {
      option.setAttribute('aria-selected', String(i === index));
    });
    if (!record.list.hidden && index >= 0) {
      record.input.setAttribute('aria-activedescendant', record.list.children[index].id);
    } else {
      record.input.removeAttribute('aria-activedescendant');
    }
  },

  listIsOpen(id) {
    const record = this.record(id);
    return !!record && record.kind === 'combo' && !record.list.hidden;
  },

  // With the keyboard, the wheel steps the item: towards the user the next one. Without it, the
  // box lets the wheel pass.
  comboWheel(id, event) {
    const record = this.record(id);
    if (
      !record ||
      document.activeElement !== record.input ||
      event.deltaY === 0 ||
      !record.list.hidden
    ) {
      return;
    }
    event.preventDefault();
    const next = record.current + Math.sign(event.deltaY);
    if (next >= 0 && next < record.items.length) {
      this.chooseItem(id, next);
    }
  },

  // The keys of an input method composing a text in the field are the method's.
  comboKey(id, event) {
    if (event.isComposing) {
      return;
    }
    const record = this.record(id);
    const open = !record.list.hidden;
    const last = record.items.length - 1;
    const step = { ArrowDown: 1, ArrowUp: -1 }[event.key];
    if ((event.key === 'ArrowDown' && event.altKey) || (event.key === 'F4' && !event.altKey)) {
      this.setListOpen(id, !open);
    } else if (step && !event.altKey) {
      const from = open ? record.active : record.current;
      const next = Math.min(last, Math.max(0, from + step));
      if (open) {
        this.markActive(record, next);
      } else if (next !== record.current) {
        this.chooseItem(id, next);
      }
    } else if (open && event.key === 'Enter') {
      this.chooseItem(id, record.active);
    } else if (open && event.key === 'Escape') {
      this.setListOpen(id, false);
    } else {
      return;
    }
    event.preventDefault();
    event.stopPropagation();
  },
});
