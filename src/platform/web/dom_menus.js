// The page's menus: a window's menu bar (the window menu's button at its left end, then its
// popups) and the menu the program shows at that button. An open menu has the keyboard: each key
// goes to the dialog manager, and the menu does what it answers (menuAnswer).

Object.assign(KadenzoDom, {
  // The menu bar's menu mode after Escape closed its menu: the menu's title stays marked, and the
  // keyboard is the menu bar's until a second Escape.
  menuBarMode: null,
  // The menu open now: its window, its popup number (-1 for the shown menu), and where the
  // keyboard was before it opened.
  openMenu: null,
  // widgets::MenuStep's numbers.
  menuSteps: kadenzoNumbers('menuSteps'),

  createMenuBar(window, withWindowMenu, name, description) {
    const record = this.record(window);
    if (!record) {
      return;
    }
    const bar = this.make('div', 'kadenzo-menubar');
    bar.setAttribute('role', 'menubar');
    record.element.insertBefore(bar, record.client);
    record.menuBar = bar;
    record.popups = [];
    if (withWindowMenu) {
      const button = this.make('button', 'kadenzo-window-menu-button', bar);
      button.type = 'button';
      button.tabIndex = -1;
      button.setAttribute('aria-label', name);
      if (description) {
        button.setAttribute('aria-description', description);
      }
      button.addEventListener('mousedown', (event) => event.preventDefault());
      button.addEventListener('click', () => this.post(this.report.windowMenuAsked, window));
      record.windowMenuButton = button;
      record.windowMenuIcon = this.make('img', '', button);
      record.windowMenuIcon.alt = '';
    }
  },

  // The access key is the character code of the letter or digit that opens the menu from the
  // menu bar's menu mode, 0 for none.
  addMenuBarPopup(window, text, accessKey) {
    const record = this.record(window);
    if (!record || !record.menuBar) {
      return;
    }
    const popup = record.popups.length;
    const button = this.make('button', 'kadenzo-menubar-item', record.menuBar);
    button.type = 'button';
    button.tabIndex = -1;
    button.setAttribute('role', 'menuitem');
    button.setAttribute('aria-haspopup', 'menu');
    button.setAttribute('aria-expanded', 'false');
    this.showAccessKey(button, text);
    button.addEventListener('mousedown', (event) => event.preventDefault());
    button.addEventListener('click', () => {
      const open =
        this.openMenu && this.openMenu.window === window && this.openMenu.popup === popup;
      open ? this.closeMenus(window) : this.openPopup(window, popup, false);
    });
    record.popups.push(Object.assign({ button, accessKey }, this.makeMenu(record, text)));
  },

  makeMenu(record, text) {
    const menu = this.make('div', 'kadenzo-menu', record.element);
    menu.setAttribute('role', 'menu');
    if (text) {
      menu.setAttribute('aria-label', text.replace(/&(.)/g, '$1'));
    }
    menu.hidden = true;
    return { menu, items: [] };
  },

  popupOf(record, popup) {
    return popup < 0 ? record.shownMenu : record.popups && record.popups[popup];
  },

  addMenuItem(window, popup, id, text, enabled) {
    const record = this.record(window);
    const menu = record && this.popupOf(record, popup);
    if (!menu) {
      return;
    }
    // A separator takes its place among the entries, which the dialog manager counts by number.
    if (!text) {
      const separator = this.make('div', 'kadenzo-menu-separator', menu.menu);
      separator.setAttribute('role', 'separator');
      menu.items.push({ id: 0, element: separator, enabled: false });
      return;
    }
    const [label, shortcut] = text.split('\t');
    const element = this.make('div', 'kadenzo-menu-item', menu.menu);
    element.dataset.kadenzoText = label;
    element.setAttribute('role', 'menuitem');
    element.tabIndex = -1;
    this.showAccessKey(this.make('span', 'kadenzo-menu-label', element), label);
    if (shortcut) {
      const keys = this.make('span', 'kadenzo-menu-shortcut', element);
      keys.textContent = shortcut;
      element.setAttribute('aria-keyshortcuts', shortcut);
    }
    if (!enabled) {
      element.setAttribute('aria-disabled', 'true');
    }
    const item = { id, element, enabled };
    element.addEventListener('mousedown', (event) => event.preventDefault());
    element.addEventListener('click', () => this.choose(window, item));
    element.addEventListener('mousemove', () => enabled && element.focus({ preventScroll: true }));
    menu.items.push(item);
  },

  clearShownMenu(window) {
    const record = this.record(window);
    if (!record) {
      return;
    }
    if (record.shownMenu) {
      record.shownMenu.menu.remove();
    }
    record.shownMenu = this.makeMenu(record, '');
  },

  showMenu(window) {
    this.openPopup(window, -1, true);
  },

  openMenuBarPopup(window, popup) {
    this.openPopup(window, popup, true);
  },

  // Opened from the keyboard, the menu has its first entry chosen, for Enter or the arrows.
  openPopup(window, popup, fromKeyboard) {
    const record = this.record(window);
    const menu = record && this.popupOf(record, popup);
    if (!menu) {
      return;
    }
    const returnFocus = this.openMenu ? this.openMenu.returnFocus : document.activeElement;
    this.hideMenus();
    this.openMenu = { window, popup, returnFocus };
    const anchor = popup < 0 ? record.windowMenuButton || record.client : menu.button;
    if (menu.button) {
      menu.button.setAttribute('aria-expanded', 'true');
      menu.button.classList.add('kadenzo-open');
    }
    menu.menu.hidden = false;
    this.placeMenu(record.element, menu.menu, anchor, popup < 0 && !record.windowMenuButton);
    const first = menu.items.find((item) => item.enabled);
    menu.menu.tabIndex = -1;
    (first && fromKeyboard ? first.element : menu.menu).focus({ preventScroll: true });
  },

  placeMenu(frame, menu, anchor, atCorner) {
    const origin = frame.getBoundingClientRect();
    const place = anchor.getBoundingClientRect();
    menu.style.left = `${Math.round(place.left - origin.left)}px`;
    menu.style.top = `${Math.round((atCorner ? place.top : place.bottom) - origin.top)}px`;
  },

  hideMenus() {
    const open = this.openMenu;
    const record = open && this.record(open.window);
    const menu = record && this.popupOf(record, open.popup);
    if (menu) {
      menu.menu.hidden = true;
      if (menu.button) {
        menu.button.setAttribute('aria-expanded', 'false');
        menu.button.classList.remove('kadenzo-open');
      }
    }
    return open;
  },

  // The shown menu's closing is reported, chosen or not; the keyboard goes back where it was.
  closeMenus(window) {
    const open = this.openMenu;
    if (!open || open.window !== window) {
      return;
    }
    this.hideMenus();
    this.openMenu = null;
    if (open.returnFocus && open.returnFocus.isConnected) {
      open.returnFocus.focus({ preventScroll: true });
    }
    if (open.popup < 0) {
      this.post(this.report.menuClosed, window);
    }
  },

  choose(window, item) {
    if (!item.enabled) {
      return;
    }
    // The choice first, then the menu's closing, as the desktop reports them.
    this.post(this.report.menuChosen, window, item.id);
    this.closeMenus(window);
  },

  openMenuOf(window) {
    const record = this.record(window);
    return record && this.openMenu ? this.popupOf(record, this.openMenu.popup) : null;
  },

  // Every key of an open menu is the dialog manager's to answer.
  menuKey(event) {
    if (!this.openMenu) {
      return false;
    }
    const { window, popup } = this.openMenu;
    event.preventDefault();
    event.stopPropagation();
    const [key, bits] = this.keyOf(event);
    if (key !== this.keys.other) {
      this.post(this.report.menuKeyPressed, window, key, bits, popup);
    }
    return true;
  },

  enterMenuBarMode(window, popup) {
    const returnFocus = this.openMenu.returnFocus;
    this.hideMenus();
    this.openMenu = null;
    this.enterMenuBarModeAt({ window, returnFocus }, popup);
  },

  leaveMenuBarMode() {
    const mode = this.menuBarMode;
    this.menuBarMode = null;
    this.record(mode.window).popups[mode.popup].button.classList.remove('kadenzo-open');
    return mode;
  },

  // Down, Enter or the menu's access key opens a menu, Left and Right walk the titles, Escape or
  // any other key leaves the mode.
  menuBarKey(event) {
    const { window, popup } = this.menuBarMode;
    const popups = this.record(window).popups;
    const count = popups.length;
    const [key, bits] = this.keyOf(event);
    const letter = key === this.keys.letter ? bits >> this.keyBits.letterShift : 0;
    const chosen = letter ? popups.findIndex((menu) => menu.accessKey === letter) : -1;
    const step = { ArrowLeft: -1, ArrowRight: 1 }[event.key];
    event.preventDefault();
    event.stopPropagation();
    const mode = this.leaveMenuBarMode();
    if (step) {
      this.enterMenuBarModeAt(mode, (popup + step + count) % count);
    } else if (['ArrowDown', 'Enter', ' '].includes(event.key) || chosen >= 0) {
      this.openMenu = { window, popup, returnFocus: mode.returnFocus };
      this.openPopup(window, chosen >= 0 ? chosen : popup, true);
    } else if (mode.returnFocus && mode.returnFocus.isConnected) {
      mode.returnFocus.focus({ preventScroll: true });
    }
  },

  enterMenuBarModeAt(mode, popup) {
    const button = this.record(mode.window).popups[popup].button;
    button.classList.add('kadenzo-open');
    button.focus({ preventScroll: true });
    this.menuBarMode = { window: mode.window, popup, returnFocus: mode.returnFocus };
  },

  walkMenu(menu, walk) {
    const items = menu.items.filter((item) => item.enabled);
    if (items.length === 0) {
      return;
    }
    const now = items.findIndex((item) => item.element === document.activeElement);
    let next = walk === 'first' ? 0 : walk === 'last' ? items.length - 1 : now + walk;
    next = (next + items.length) % items.length;
    items[next].element.focus({ preventScroll: true });
  },

  // The dialog manager's answer to a key of the menu, if that menu is still the one open.
  menuAnswer(window, popup, key, step, index) {
    const open = this.openMenu;
    const record = this.record(window);
    if (!open || open.window !== window || open.popup !== popup || !record) {
      return;
    }
    const menu = this.popupOf(record, popup);
    const steps = this.menuSteps;
    const walk = {
      [this.keys.down]: 1,
      [this.keys.up]: -1,
      [this.keys.home]: 'first',
      [this.keys.end]: 'last',
    }[key];
    if (step === steps.walk && walk) {
      this.walkMenu(menu, walk);
    } else if (step === steps.openPopup) {
      this.closeMenus(window);
      this.openPopup(window, index, true);
    } else if (step === steps.choose) {
      const item =
        index < 0
          ? menu.items.find((entry) => entry.element === document.activeElement)
          : menu.items[index];
      if (item) {
        this.choose(window, item);
      }
    } else if (step === steps.close && popup >= 0) {
      this.enterMenuBarMode(window, popup);
    } else if (step === steps.close || step === steps.leave) {
      this.closeMenus(window);
    }
  },
});

// A press outside an open menu closes it, as it does on the desktop.
window.addEventListener(
  'pointerdown',
  (event) => {
    const open = KadenzoDom.openMenu;
    if (open && !event.target.closest('.kadenzo-menu, .kadenzo-menubar')) {
      KadenzoDom.closeMenus(open.window);
    }
  },
  { capture: true },
);
