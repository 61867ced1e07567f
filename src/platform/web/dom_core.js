// The page's half of the widget set: the elements by number, the queue of what the user did, the
// wait that hands the page back to the browser, and the alarm. The program reaches it through
// the EM_JS calls of the widget set's C++ files; the other dom_*.js files add to it.

// A table of the numbers the page shares with the program, empty until the program hands them
// over at its start (page_numbers.cpp), by name: the page holds no number of its own. Reading a
// name the program never gave throws, so that a name spelt otherwise on either side shows.
function kadenzoNumbers(group) {
  return new Proxy(
    {},
    {
      get(numbers, name) {
        if (typeof name === 'string' && !(name in numbers)) {
          throw new Error(`the program gave no number for ${group}.${name}`);
        }
        return numbers[name];
      },
    },
  );
}

var KadenzoDom = {
  records: new Map(),
  queue: [],
  waiter: null,
  waitHop: null,
  alarm: null,
  alarmAt: -1,
  alarmHop: null,
  desktop: null,

  // The reports' numbers, as events.cpp reads them.
  report: kadenzoNumbers('report'),

  // One of the numbers the program shares, handed over before the page starts.
  nameNumber(group, name, number) {
    this[group][name] = number;
  },

  start() {
    this.desktop = document.getElementById('kadenzo-desktop') || document.body;
    this.waitHop = this.makeHop(() => this.release());
    this.alarmHop = this.makeHop(() => this.alarmHopped());
    this.installKeys();
    // A press in a window brings it over the others, as on the desktop.
    this.desktop.addEventListener(
      'pointerdown',
      (event) => {
        const frame = event.target.closest('.kadenzo-window');
        if (frame && !frame.inert) {
          this.raise(frame);
        }
      },
      { capture: true },
    );
  },

  finish() {
    this.wakeAt(-1);
  },

  record(id) {
    return this.records.get(id);
  },

  element(id) {
    const record = this.records.get(id);
    return record ? record.element : null;
  },

  // The number of the widget an element belongs to, climbing to its control or window; 0 for none.
  idOf(element) {
    const owner = element && element.closest ? element.closest('[data-kadenzo-id]') : null;
    return owner ? Number(owner.dataset.kadenzoId) : 0;
  },

  remember(id, record) {
    record.element.dataset.kadenzoId = String(id);
    this.records.set(id, record);
    return record;
  },

  // A report goes to the waiting program in the task of the event that made it: a message would
  // wait behind the frame that the browser draws first after input while the page changes, up to
  // a frame. A hop already on its way takes it along.
  post(...report) {
    this.queue.push(report);
    if (this.waiter && !this.waitHop.pending) {
      this.release();
    }
  },

  takeEvent() {
    return this.queue.shift();
  },

  // With something waiting already, resolves in a task of its own: a message through a channel,
  // which no timer clamp delays. Else post or the alarm resolves it.
  waitForEvent(soon) {
    return new Promise((resolve) => {
      this.waiter = resolve;
      if (soon || this.queue.length > 0) {
        this.waitHop.send();
      }
    });
  },

  // A hop to a task of its own through a channel, which no timer clamp delays: sent once, until
  // it arrives.
  makeHop(arrive) {
    const channel = new MessageChannel();
    const hop = {
      pending: false,
      send() {
        if (!hop.pending) {
          hop.pending = true;
          channel.port2.postMessage(0);
        }
      },
    };
    channel.port1.onmessage = () => {
      hop.pending = false;
      arrive();
    };
    return hop;
  },

  release() {
    const waiter = this.waiter;
    this.waiter = null;
    if (waiter) {
      waiter();
    }
  },

  // A browser's timer counts whole milliseconds, so it may end up to one early, and one set again
  // from its own callback waits 4 ms at least from the fifth time on. The timer wakes the page
  // within a millisecond of the moment, and the rest is waited out in hops through a channel of
  // the alarm's own, which no clamp delays. The alarm rings in a task of its own, as a report.
  wakeAt(milliseconds) {
    clearTimeout(this.alarm);
    this.alarm = null;
    this.alarmAt = milliseconds;
    if (milliseconds >= 0) {
      this.alarmHop.send();
    }
  },

  armAlarm() {
    const left = this.alarmAt - performance.now();
    if (left >= 1) {
      this.alarm = setTimeout(() => {
        this.alarm = null;
        this.armAlarm();
      }, left);
    } else if (left > 0) {
      this.alarmHop.send();
    } else {
      this.alarmAt = -1;
      this.post(this.report.wakeUp, 0);
    }
  },

  // A hop sent before the alarm was set again or stopped goes on to the alarm as it stands.
  alarmHopped() {
    if (this.alarmAt >= 0 && this.alarm === null) {
      this.armAlarm();
    }
  },

  newString(text) {
    const size = lengthBytesUTF8(text) + 1;
    const memory = _malloc(size);
    stringToUTF8(text, memory, size);
    return memory;
  },

  // A text with its access key marked by & shown with the key underlined; && is an &.
  showAccessKey(element, text) {
    element.textContent = '';
    let plain = '';
    for (let i = 0; i < text.length; ++i) {
      if (text[i] === '&' && i + 1 < text.length) {
        ++i;
        if (text[i] !== '&') {
          element.append(plain);
          plain = '';
          const key = document.createElement('u');
          key.textContent = text[i];
          element.append(key);
          continue;
        }
      }
      plain += text[i];
    }
    element.append(plain);
  },

  make(tag, className, parent) {
    const element = document.createElement(tag);
    if (className) {
      element.className = className;
    }
    if (parent) {
      parent.append(element);
    }
    return element;
  },

  place(element, [x, y, width, height]) {
    Object.assign(element.style, {
      left: `${x}px`,
      top: `${y}px`,
      width: `${width}px`,
      height: `${height}px`,
    });
  },
};

// The program's main waits through the browser's tasks, so the call that starts it returns at its
// first wait: it is started here instead, and its end, however late, ends the runtime with its
// status, as a program's exit does.
Module.noInitialRun = true;
Module.onRuntimeInitialized = () => {
  const args = [thisProgram].concat(Module.arguments || []);
  const argv = _malloc(4 * (args.length + 1));
  args.forEach((arg, i) => {
    HEAP32[(argv >> 2) + i] = KadenzoDom.newString(arg);
  });
  HEAP32[(argv >> 2) + args.length] = 0;
  // exit unwinds by throwing, which the runtime's own call of a callback catches.
  const status = Module._main(args.length, argv);
  if (Asyncify.currData) {
    Asyncify.whenDone().then((end) => callUserCallback(() => exit(end)));
  } else {
    callUserCallback(() => exit(status));
  }
};
