// The page's icons, painting and measures. An icon is a picture of the ICO file's bytes, which
// the browser reads itself; a minimised window's face holds what the program paints on it; the
// dialog font's measures are taken on the page's own style sheet.

Object.assign(KadenzoDom, {
  icons: [null],
  canvas: null,

  createIcon(bytes) {
    const url = URL.createObjectURL(new Blob([bytes], { type: 'image/x-icon' }));
    this.icons.push(url);
    return this.icons.length - 1;
  },

  iconUrl(icon) {
    return this.icons[icon] || '';
  },

  setWindowIcon(window, icon) {
    const record = this.record(window);
    if (!record) {
      return;
    }
    record.titleIcon.src = this.iconUrl(icon);
    record.titleIcon.hidden = !icon;
    if (record.windowMenuIcon) {
      record.windowMenuIcon.src = this.iconUrl(icon);
    }
  },

  clearPainting(window) {
    const record = this.record(window);
    if (record) {
      record.face.textContent = '';
    }
  },

  drawIcon(window, x, y, icon) {
    const record = this.record(window);
    if (!record || !this.icons[icon]) {
      return false;
    }
    const picture = this.make('img', 'kadenzo-painted-icon', record.face);
    picture.alt = '';
    picture.src = this.iconUrl(icon);
    Object.assign(picture.style, { left: `${x}px`, top: `${y}px` });
    return true;
  },

  // A control of that kind made for the measure in a hidden window, so that it has the style
  // sheet's font and frames.
  probe(kind) {
    let box = document.getElementById('kadenzo-probe');
    if (!box) {
      box = this.make('section', 'kadenzo-window kadenzo-probe');
      box.id = 'kadenzo-probe';
      box.setAttribute('aria-hidden', 'true');
      this.make('div', 'kadenzo-client', box);
      (this.desktop || document.body).append(box);
    }
    const client = box.firstChild;
    client.textContent = '';
    const record = this[`make_${kind}`](0);
    record.element.classList.add('kadenzo-control', `kadenzo-${kind}`);
    record.element.style.position = 'static';
    client.append(record.element);
    return { client, record };
  },

  endProbe() {
    document.getElementById('kadenzo-probe').firstChild.textContent = '';
  },

  dialogFont() {
    const { client } = this.probe('label');
    const font = getComputedStyle(client).font;
    this.endProbe();
    return font;
  },

  textWidth(text) {
    if (!this.canvas) {
      this.canvas = document.createElement('canvas').getContext('2d');
      this.canvas.font = this.dialogFont();
    }
    return Math.ceil(this.canvas.measureText(text).width);
  },

  lineHeight(sample) {
    const { record } = this.probe('label');
    record.element.textContent = sample;
    const height = Math.ceil(record.element.getBoundingClientRect().height);
    this.endProbe();
    return height;
  },

  // What a push button or a combo box draws beyond its text; nothing for the rest.
  frameAround(kind) {
    const name = this.kindName(kind);
    if (name !== 'push' && name !== 'combo') {
      return [0, 0];
    }
    const { record } = this.probe(name);
    const field = record.input || record.element;
    const style = getComputedStyle(field);
    const sides = ['paddingLeft', 'paddingRight', 'borderLeftWidth', 'borderRightWidth'].reduce(
      (sum, side) => sum + parseFloat(style[side]),
      0,
    );
    const arrow = record.arrow ? parseFloat(getComputedStyle(record.arrow).width) : 0;
    const height = ['paddingTop', 'paddingBottom', 'borderTopWidth', 'borderBottomWidth'].reduce(
      (sum, side) => sum + parseFloat(style[side]),
      0,
    );
    this.endProbe();
    return [Math.ceil(sides + arrow), Math.ceil(height)];
  },
});
