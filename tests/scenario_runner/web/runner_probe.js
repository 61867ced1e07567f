// What the scenario runner reads of the page in the browser: the windows shown, the message box
// on top, the open menu's entries and the focus, as a user sees them.

var KadenzoRunnerProbe = {
  topModal() {
    return KadenzoDom.modalStack[KadenzoDom.modalStack.length - 1] || 0;
  },

  // The number of the index-th window shown now, in the order they were made; 0 past the last.
  shownWindow(index) {
    const shown = [];
    KadenzoDom.records.forEach((record, id) => {
      if (record.kind === 'window' && record.shown) {
        shown.push(id);
      }
    });
    return shown[index] || 0;
  },

  // The message box on top: the top modal window that screen readers know as an alert dialog.
  box() {
    const id = this.topModal();
    const record = KadenzoDom.record(id);
    return record && record.role === 'alertdialog' ? id : 0;
  },

  // The box's control of that kind; undefined for none.
  boxControl(box, kind) {
    return [...KadenzoDom.records.values()].find(
      (record) => record.window === box && record.kind === kind,
    );
  },

  // The message box's text as screen readers read it, caption or icon (part 0, 1 or 2); null
  // when none is on top.
  boxPart(part) {
    const box = this.box();
    if (!box) {
      return null;
    }
    const text = this.boxControl(box, 'text');
    const icon = this.boxControl(box, 'box-icon');
    return [
      text ? text.read.textContent : '',
      KadenzoDom.record(box).caption.textContent,
      icon ? icon.icon : 'no icon',
    ][part];
  },

  pressBoxOk() {
    const box = this.box();
    const ok = box && this.boxControl(box, 'push');
    if (ok) {
      ok.element.click();
    }
  },

  // "-" for a separator, a greyed entry in brackets, the shortcut left off; null for no menu.
  menuEntries() {
    const open = KadenzoDom.openMenu;
    const menu = open && KadenzoDom.openMenuOf(open.window);
    if (!menu) {
      return null;
    }
    return [...menu.menu.children]
      .map((entry) => {
        if (entry.getAttribute('role') === 'separator') {
          return '-';
        }
        const text = entry.dataset.kadenzoText;
        return entry.getAttribute('aria-disabled') === 'true' ? `[${text}]` : text;
      })
      .join(' | ');
  },

  focusOutside() {
    const focus = document.activeElement;
    return !focus || focus === document.body ? 'nothing' : `a ${focus.localName} element`;
  },

  // A text for the program, or 0 for none.
  text(text) {
    return text === null ? 0 : KadenzoDom.newString(text);
  },
};
