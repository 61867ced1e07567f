// The page's controls, absolutely placed in their window's client area in client pixels: a
// button, a radio button (an input in its label), a group box, a label, an icon, an edit box, a
// drop-down combo box (an edit field with its list), a progress bar, a read-only text of several
// lines and a message box's icon. What the user does to them is queued for the program; a request
// of the program's changes them without a report.

Object.assign(KadenzoDom, {
  // widgets::Kind's numbers, by the names the controls are made and styled by.
  kinds: kadenzoNumbers('kinds'),
  // The glyphs of a message box's icons, by the names controls.cpp gives them, with what screen
  // readers say of them.
  boxIconGlyphs: { error: '✖', exclamation: '!' },

  kindName(kind) {
    return Object.keys(this.kinds).find((name) => this.kinds[name] === kind);
  },

  createControl(id, window, kind, text, place) {
    const name = this.kindName(kind);
    this.addControl(id, window, name, this[`make_${name}`](id), text, place);
  },

  addControl(id, window, name, record, text, place) {
    const owner = this.record(window);
    if (!owner) {
      return;
    }
    record.kind = name;
    record.window = window;
    record.text = '';
    record.takesFocus = true;
    record.element.classList.add('kadenzo-control', `kadenzo-${name}`);
    this.remember(id, record);
    this.setText(id, text);
    this.setGeometry(id, place);
    // The dialog manager walks the tab stops; the browser walks none.
    this.focusTarget(record).tabIndex = -1;
    this.keepFocusUnlessTaken(record);
    owner.client.append(record.element);
    // A message box is described by its text, which screen readers read as it shows.
    if (record.read && owner.role === 'alertdialog') {
      owner.element.setAttribute('aria-describedby', record.read.id);
    }
  },

  make_push(id) {
    const element = this.make('button');
    element.type = 'button';
    element.addEventListener('click', () => this.post(this.report.clicked, id));
    return { element, label: element };
  },

  // The dialog manager checks radio buttons: the browser's own check of a click is taken back.
  make_radio(id) {
    const element = this.make('label');
    const input = this.make('input', '', element);
    input.type = 'radio';
    const label = this.make('span', '', element);
    input.addEventListener('click', (event) => {
      event.preventDefault();
      this.post(this.report.clicked, id);
    });
    return { element, input, label };
  },

  make_group() {
    const element = this.make('div');
    element.setAttribute('role', 'group');
    return { element, label: this.make('span', 'kadenzo-group-title', element) };
  },

  make_label() {
    const element = this.make('div');
    return { element, label: element };
  },

  make_icon() {
    const element = this.make('img');
    element.alt = '';
    return { element };
  },

  make_edit(id) {
    const input = this.make('input');
    input.type = 'text';
    input.spellcheck = false;
    input.autocomplete = 'off';
    input.addEventListener('input', () => this.post(this.report.textEdited, id));
    this.keepFirstLineOfPaste(input);
    return { element: input, input };
  },

  make_meter() {
    const element = this.make('div');
    element.setAttribute('role', 'progressbar');
    return { element, bar: this.make('div', 'kadenzo-meter-bar', element) };
  },

  // The lines as the program broke them are shown; screen readers read a copy of their own,
  // unbroken, as a break inside a word would part it in two.
  make_text(id) {
    const element = this.make('div');
    const lines = this.make('div', 'kadenzo-text-lines', element);
    lines.setAttribute('aria-hidden', 'true');
    const read = this.make('div', 'kadenzo-screen-reader-only', element);
    read.id = `kadenzo-text-${id}`;
    return { element, lines, read, name: '' };
  },

  // Read out by its name, the icon takes no focus.
  createBoxIcon(id, window, icon, name, place) {
    const element = this.make('span', `kadenzo-box-icon-${icon}`);
    element.textContent = this.boxIconGlyphs[icon];
    element.setAttribute('role', 'img');
    element.setAttribute('aria-label', name);
    this.addControl(id, window, 'box-icon', { element, icon }, '', place);
    this.setTakesFocus(id, false);
  },

  createIconControl(id, window, bytes, place) {
    this.createControl(id, window, this.kinds.icon, '', place);
    const record = this.record(id);
    if (record) {
      record.element.src = this.iconUrl(this.createIcon(bytes));
    }
  },

  // A single-line box keeps what a pasted text has before its first line break, as the desktop
  // platform's does; the browser would join the lines with spaces.
  keepFirstLineOfPaste(input) {
    input.addEventListener('paste', (event) => {
      const text = event.clipboardData.getData('text/plain');
      const line = text.split(/[\r\n\0]/)[0];
      if (line !== text) {
        event.preventDefault();
        document.execCommand('insertText', false, line);
      }
    });
  },

  // The element that takes the keyboard for the control.
  focusTarget(record) {
    return record.input || record.element;
  },

  // A control that takes no focus keeps it where it is when the pointer presses it.
  keepFocusUnlessTaken(record) {
    record.element.addEventListener('mousedown', (event) => {
      if (!record.takesFocus) {
        event.preventDefault();
      }
    });
  },

  destroy(id) {
    const record = this.record(id);
    if (!record) {
      return;
    }
    if (record.kind === 'window') {
      this.hide(id);
      this.closeMenus(id);
      this.records.forEach((inner, control) => {
        if (inner.window === id) {
          this.records.delete(control);
        }
      });
    }
    record.element.remove();
    this.records.delete(id);
  },

  text(id) {
    const record = this.record(id);
    if (!record) {
      return '';
    }
    return record.input && record.input.type === 'text' ? record.input.value : record.text;
  },

  setText(id, text) {
    const record = this.record(id);
    if (!record) {
      return;
    }
    record.text = text;
    if (record.kind === 'window') {
      record.caption.textContent = text;
    } else if (record.input && record.input.type === 'text') {
      record.input.value = text;
    } else if (record.lines) {
      record.lines.textContent = text;
      this.showReadText(record);
    } else if (record.label) {
      this.showAccessKey(record.label, text);
    }
  },

  setChecked(id, checked) {
    const record = this.record(id);
    if (record && record.input && record.input.type === 'radio') {
      record.input.checked = checked;
    }
  },

  isChecked(id) {
    const record = this.record(id);
    return !!(record && record.input && record.input.type === 'radio' && record.input.checked);
  },

  setDefaultLook(id, isDefault) {
    const element = this.element(id);
    if (element) {
      element.classList.toggle('kadenzo-default', isDefault);
    }
  },

  setEnabled(id, enabled) {
    const record = this.record(id);
    if (!record) {
      return;
    }
    record.disabled = !enabled;
    const target = this.focusTarget(record);
    if ('disabled' in target) {
      target.disabled = !enabled;
    }
    if (record.arrow) {
      record.arrow.disabled = !enabled;
    }
    record.element.classList.toggle('kadenzo-disabled', !enabled);
    if (!('disabled' in target) && record.kind !== 'window') {
      target.setAttribute('aria-disabled', String(!enabled));
    }
  },

  isEnabled(id) {
    const record = this.record(id);
    return !!record && !record.disabled;
  },

  setShown(id, shown) {
    const record = this.record(id);
    if (!record) {
      return;
    }
    if (record.kind === 'window') {
      shown ? this.showModal(id) : this.hide(id);
      return;
    }
    record.element.hidden = !shown;
  },

  isShown(id) {
    const record = this.record(id);
    if (!record) {
      return false;
    }
    return record.kind === 'window' ? record.shown : !record.element.hidden;
  },

  setGeometry(id, place) {
    const record = this.record(id);
    if (!record) {
      return;
    }
    if (record.kind === 'window') {
      this.setClientSize(id, place[2], place[3]);
      return;
    }
    record.place = place;
    this.place(record.element, place);
  },

  geometry(id) {
    const record = this.record(id);
    if (record && record.kind === 'window') {
      return [0, 0].concat(this.clientSize(id));
    }
    return record ? record.place : [0, 0, 0, 0];
  },

  setTakesFocus(id, takesFocus) {
    const record = this.record(id);
    if (record) {
      record.takesFocus = takesFocus;
    }
  },

  // A control of a window not shown yet gets the focus when the window shows.
  focus(id) {
    const record = this.record(id);
    const window = record && this.record(record.window);
    if (window && !window.shown) {
      window.lastFocus = this.focusTarget(record);
    } else if (record) {
      this.focusTarget(record).focus({ preventScroll: true });
    }
  },

  focused() {
    return this.idOf(document.activeElement);
  },

  // The name and description screen readers give the control: on the element that takes the
  // keyboard, or that has the role.
  setAccessibleText(id, name, description) {
    const record = this.record(id);
    if (record && record.read) {
      record.name = name;
      this.showReadText(record);
    } else {
      this.setAccessibleAttribute(id, 'aria-label', name);
    }
    this.setAccessibleAttribute(id, 'aria-description', description);
  },

  // A text of several lines is read by its name, or else by its lines.
  showReadText(record) {
    record.read.textContent = record.name || record.text;
  },

  setAccessibleDescription(id, description) {
    this.setAccessibleAttribute(id, 'aria-description', description);
  },

  // An empty text leaves the attribute out, so the element's own text names it.
  setAccessibleAttribute(id, attribute, text) {
    const record = this.record(id);
    if (!record) {
      return;
    }
    const target = this.focusTarget(record);
    if (text) {
      target.setAttribute(attribute, text);
    } else {
      target.removeAttribute(attribute);
    }
  },

  setReadOnly(id, readOnly) {
    const record = this.record(id);
    if (record && record.input) {
      record.input.readOnly = readOnly;
      record.element.classList.toggle('kadenzo-read-only', readOnly);
    }
  },

  selection(id) {
    const record = this.record(id);
    const input = record && record.input;
    return input && input.type === 'text' ? [input.selectionStart, input.selectionEnd] : [0, 0];
  },

  select(id, start, end) {
    const record = this.record(id);
    const input = record && record.input;
    if (input && input.type === 'text') {
      const length = input.value.length;
      input.setSelectionRange(Math.min(start, length), Math.min(end < 0 ? length : end, length));
    }
  },

  setMeter(id, position, minimum, maximum) {
    const record = this.record(id);
    if (!record || record.kind !== 'meter') {
      return;
    }
    const span = Math.max(1, maximum - minimum);
    const share = Math.min(1, Math.max(0, (position - minimum) / span));
    record.bar.style.width = `${share * 100}%`;
    record.element.setAttribute('aria-valuemin', String(minimum));
    record.element.setAttribute('aria-valuemax', String(maximum));
    record.element.setAttribute('aria-valuenow', String(position));
  },
});
