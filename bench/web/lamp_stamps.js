// Stamps from inside the page measured, installed before its own scripts: when a watched lamp's
// checked was set (the setter is wrapped: no event tells of it), when each key came in, and, on
// the driver's asking, the times of some frames, to tell where the frames fall. Times are the
// page's performance.now(), in milliseconds.
//
// No frame is asked for while the lamps are measured: in a page that asks for every frame, the
// tasks after a key wait for the next frame, and the program, which takes a key through a
// message to itself, would see its presses up to a frame late.

(() => {
  const lamps = [];
  const stamps = { sets: [], keys: [] };
  const checked = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'checked');

  Object.defineProperty(HTMLInputElement.prototype, 'checked', {
    configurable: true,
    enumerable: true,
    get() {
      return checked.get.call(this);
    },
    set(value) {
      checked.set.call(this, value);
      const lamp = lamps.indexOf(this);
      if (lamp >= 0) {
        stamps.sets.push([performance.now(), lamp, value ? 1 : 0]);
      }
    },
  });

  window.addEventListener(
    'keydown',
    (event) => {
      stamps.keys.push([event.timeStamp, performance.now()]);
    },
    { capture: true },
  );

  window.kadenzoLampStamps = {
    watch(elements) {
      lamps.push(...elements);
    },
    take() {
      return stamps;
    },
    // The times of the next count frames.
    frameTimes(count) {
      return new Promise((done) => {
        const times = [];
        const next = (time) => {
          times.push(time);
          if (times.length < count) {
            requestAnimationFrame(next);
          } else {
            done(times);
          }
        };
        requestAnimationFrame(next);
      });
    },
  };
})();
