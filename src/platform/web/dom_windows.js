// The page's top-level windows: a dialog's frame with its title bar, menu bar strip and client
// area, shown modal (the windows below it inert) or beside its owner, minimised to its title bar,
// and moved by the pointer on the title bar or, once asked, by the arrow keys. The page is the
// window manager here, and tells a failure that ends the program where its window would have been.

Object.assign(KadenzoDom, {
  // The windows shown modal, the top one last.
  modalStack: [],
  moving: null,
  // The stacking order's top so far: the window raised last is drawn over the others.
  topLayer: 0,
  // Pixels an arrow key moves a window by.
  moveStep: 8,

  // The title bar has a button for each name given. role is 'dialog', 'alertdialog' (a message
  // box, which screen readers read with its text) or 'beside' (a window beside its owner that is
  // no modal and does not take the keyboard, which screen readers announce as it shows).
  createWindow(id, title, closeName, minimiseName, owner, role) {
    const frame = this.make('section', 'kadenzo-window');
    frame.setAttribute('role', role === 'alertdialog' ? role : 'dialog');
    if (role === 'beside') {
      frame.setAttribute('aria-live', 'polite');
    } else {
      frame.setAttribute('aria-modal', 'true');
    }
    frame.tabIndex = -1;
    frame.hidden = true;
    const bar = this.make('div', 'kadenzo-titlebar', frame);
    const icon = this.make('img', 'kadenzo-title-icon', bar);
    icon.alt = '';
    icon.hidden = true;
    const caption = this.make('span', 'kadenzo-caption', bar);
    caption.id = `kadenzo-caption-${id}`;
    frame.setAttribute('aria-labelledby', caption.id);
    const record = this.remember(id, {
      element: frame,
      kind: 'window',
      role,
      owner,
      caption,
      titleIcon: icon,
      place: [0, 0, 0, 0],
      minimised: false,
      shown: false,
      lastFocus: null,
    });
    if (minimiseName) {
      this.titleButton(bar, 'kadenzo-minimise', minimiseName, () => this.setMinimised(id, true));
    }
    if (closeName) {
      this.titleButton(bar, 'kadenzo-close', closeName, () =>
        this.post(this.report.closeAsked, id),
      );
    }
    record.client = this.make('div', 'kadenzo-client', frame);
    record.face = this.make('div', 'kadenzo-minimised-face', frame);
    record.face.hidden = true;
    this.setText(id, title);
    this.dragByTitleBar(frame, bar);
    // A minimised window comes back as a taskbar's button brings it back: by a press on it.
    bar.addEventListener('dblclick', () => record.minimised && this.setMinimised(id, false));
    record.face.addEventListener('click', () => this.setMinimised(id, false));
    frame.addEventListener('focusin', (event) => {
      record.lastFocus = event.target;
    });
    this.desktop.append(frame);
  },

  titleButton(bar, className, name, press) {
    const button = this.make('button', `kadenzo-title-button ${className}`, bar);
    button.type = 'button';
    button.tabIndex = -1;
    button.setAttribute('aria-label', name);
    button.title = name;
    // A window manager's button does not take the keyboard from the window.
    button.addEventListener('mousedown', (event) => event.preventDefault());
    button.addEventListener('click', press);
  },

  setClientSize(id, width, height) {
    const record = this.record(id);
    if (record) {
      record.place = [0, 0, width, height];
      Object.assign(record.client.style, { width: `${width}px`, height: `${height}px` });
    }
  },

  // A minimised window's client area is its face, where the program paints its icon.
  clientSize(id) {
    const record = this.record(id);
    if (!record) {
      return [0, 0];
    }
    return record.minimised
      ? [record.face.offsetWidth, record.face.offsetHeight]
      : [record.place[2], record.place[3]];
  },

  // Shown over the others; undefined for a window that is gone.
  showOnTop(id) {
    const record = this.record(id);
    if (record) {
      record.shown = true;
      record.element.hidden = false;
      this.raise(record.element);
    }
    return record;
  },

  showModal(id) {
    const record = this.showOnTop(id);
    if (!record) {
      return;
    }
    this.centre(record.element, this.element(record.owner));
    this.modalStack = this.modalStack.filter((shown) => shown !== id).concat(id);
    this.makeTopModal();
    this.focusWithin(record);
  },

  // Over the others, without the keyboard and outside the modal stack; where it goes is the
  // program's to say.
  showBeside(id) {
    if (this.showOnTop(id)) {
      this.makeTopModal();
    }
  },

  // The frames of a window, of its owner and of the page's area, each as left, top, right and
  // bottom, for the program to place the window by.
  framesBeside(id) {
    const record = this.record(id);
    const sides = (rect) => [rect.left, rect.top, rect.right, rect.bottom].map(Math.round);
    const owner = record && this.element(record.owner);
    return [
      ...sides(record ? record.element.getBoundingClientRect() : new DOMRect()),
      ...sides(owner ? owner.getBoundingClientRect() : new DOMRect()),
      ...sides(this.desktop.getBoundingClientRect()),
    ];
  },

  move(id, left, top) {
    const frame = this.element(id);
    if (frame) {
      this.moveFrame(frame, left, top);
    }
  },

  // The keyboard goes where it was last in the window, or to the window itself.
  focusWithin(record) {
    if (!record.element.contains(document.activeElement)) {
      const last = record.lastFocus;
      (last && record.element.contains(last) ? last : record.element).focus({
        preventScroll: true,
      });
    }
  },

  hide(id) {
    const record = this.record(id);
    if (!record || !record.shown) {
      return;
    }
    record.shown = false;
    record.element.hidden = true;
    this.leaveModal(id);
  },

  // The windows below the top modal one take no input, and screen readers leave them; the
  // keyboard goes back to where it was in the window that comes up.
  leaveModal(id) {
    this.modalStack = this.modalStack.filter((shown) => shown !== id);
    this.makeTopModal();
    const top = this.record(this.modalStack[this.modalStack.length - 1]);
    if (top) {
      this.focusWithin(top);
    }
  },

  // A window beside its owner goes with its owner: live while the owner is the top modal window.
  makeTopModal() {
    const top = this.modalStack[this.modalStack.length - 1];
    this.records.forEach((record, id) => {
      if (record.kind === 'window') {
        const layer = record.role === 'beside' ? record.owner : id;
        record.element.inert = top !== undefined && layer !== top;
        record.element.classList.toggle('kadenzo-active', id === top);
      }
    });
  },

  raise(frame) {
    frame.style.zIndex = String(++this.topLayer);
  },

  centre(frame, owner) {
    const area =
      owner && !owner.hidden ? owner.getBoundingClientRect() : this.desktop.getBoundingClientRect();
    const size = frame.getBoundingClientRect();
    const left = Math.max(0, Math.round(area.left + (area.width - size.width) / 2));
    const top = Math.max(0, Math.round(area.top + (area.height - size.height) / 2));
    this.moveFrame(frame, left, top);
  },

  moveFrame(frame, left, top) {
    const desktop = this.desktop.getBoundingClientRect();
    frame.style.left = `${Math.round(left - desktop.left + this.desktop.scrollLeft)}px`;
    frame.style.top = `${Math.round(top - desktop.top + this.desktop.scrollTop)}px`;
  },

  setMinimised(id, minimised) {
    const record = this.record(id);
    if (!record || record.minimised === minimised) {
      return;
    }
    record.minimised = minimised;
    record.element.classList.toggle('kadenzo-minimised', minimised);
    record.client.hidden = minimised;
    record.face.hidden = !minimised;
    if (record.menuBar) {
      record.menuBar.hidden = minimised;
    }
    // A minimised window shows what the program paints: its icon.
    if (minimised) {
      this.post(this.report.paintAsked, id);
    }
  },

  isMinimised(id) {
    const record = this.record(id);
    return record ? record.minimised : false;
  },

  // The pointer moves a window by its title bar, as a window manager does.
  dragByTitleBar(frame, bar) {
    bar.addEventListener('pointerdown', (event) => {
      if (event.button !== 0 || event.target.closest('button')) {
        return;
      }
      const start = frame.getBoundingClientRect();
      const from = [event.clientX, event.clientY];
      bar.setPointerCapture(event.pointerId);
      const follow = (move) =>
        this.moveFrame(
          frame,
          start.left + move.clientX - from[0],
          start.top + move.clientY - from[1],
        );
      bar.addEventListener('pointermove', follow);
      bar.addEventListener('pointerup', () => bar.removeEventListener('pointermove', follow), {
        once: true,
      });
    });
  },

  startMove(id) {
    const record = this.record(id);
    if (record) {
      this.moving = { id, from: record.element.getBoundingClientRect() };
      record.element.classList.add('kadenzo-moving');
    }
  },

  // The arrow keys move the window being moved; Enter keeps the place, Escape goes back.
  moveKey(event) {
    const frame = this.element(this.moving.id);
    const now = frame.getBoundingClientRect();
    const steps = { ArrowLeft: [-1, 0], ArrowRight: [1, 0], ArrowUp: [0, -1], ArrowDown: [0, 1] };
    if (steps[event.key]) {
      const [dx, dy] = steps[event.key];
      this.moveFrame(frame, now.left + dx * this.moveStep, now.top + dy * this.moveStep);
    } else if (event.key === 'Escape') {
      this.moveFrame(frame, this.moving.from.left, this.moving.from.top);
      this.endMove();
    } else if (event.key === 'Enter') {
      this.endMove();
    }
    event.preventDefault();
    event.stopPropagation();
  },

  endMove() {
    const frame = this.element(this.moving.id);
    if (frame) {
      frame.classList.remove('kadenzo-moving');
    }
    this.moving = null;
  },

  // The window a key pressed now belongs to: the one holding the focus, else the top modal one.
  keyWindow() {
    const focused = document.activeElement && document.activeElement.closest('.kadenzo-window');
    if (focused) {
      return Number(focused.dataset.kadenzoId || 0);
    }
    return this.modalStack[this.modalStack.length - 1] || 0;
  },

  reportFailure(text, caption) {
    console.error(`${caption}: ${text}`);
    const box = this.make('p', 'kadenzo-failure', this.desktop || document.body);
    box.setAttribute('role', 'alert');
    box.textContent = `${caption}: ${text}`;
  },
});
