// The page's drop-down combo box, which decides its list's keys, clicks and wheel itself: what
// the field shows, whether the list is open and which item it marks, and what the program hears
// (the items chosen, the keys handed to the dialog manager).

import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { launchChromium } from './browser.mjs';
import {
  kNumbers,
  keyOf,
  openDomPage,
  press,
  restartDomPage,
  showWindowWith,
  takeReports,
} from './dom_page.mjs';

const kItems = ['2/x', '3/x', '4/x'];
// The dialog manager's Enter and Escape, which the open list keeps from it.
const kTaken = [
  ['enter', 'none'],
  ['escape', 'none'],
];
const kComposingDown = { init: { key: 'ArrowDown', code: 'ArrowDown', isComposing: true } };

// current: the item shown at the start (-1 for none); a step is a key or what the pointer does.
// marked: the item the open list marks for Enter; wheelHeld: for each turn of the wheel, whether
// the box kept it from scrolling the page.
const kRows = [
  {
    name: 'Down with the list closed chooses the next item',
    current: 0,
    steps: ['ArrowDown'],
    value: '3/x',
    chosen: [1],
  },
  { name: 'Up at the first item chooses none', current: 0, steps: ['ArrowUp'], value: '2/x' },
  { name: 'Down at the last item chooses none', current: 2, steps: ['ArrowDown'], value: '4/x' },
  {
    name: 'Alt+Down opens the list at the current item',
    current: 1,
    steps: ['Alt+ArrowDown'],
    value: '3/x',
    open: true,
    marked: 1,
  },
  { name: 'F4 opens the list and closes it again', current: 0, steps: ['F4', 'F4'], value: '2/x' },
  { name: 'Alt+F4 is not the list’s', current: 0, steps: ['Alt+F4'], value: '2/x' },
  {
    name: 'with no item shown the open list marks the first',
    current: -1,
    steps: ['F4'],
    value: '',
    open: true,
    marked: 0,
  },
  {
    name: 'Down in the open list marks the next item and chooses none',
    current: 0,
    steps: ['F4', 'ArrowDown'],
    value: '2/x',
    open: true,
    marked: 1,
  },
  {
    name: 'Down stops at the open list’s last item',
    current: 1,
    steps: ['F4', 'ArrowDown', 'ArrowDown', 'ArrowDown'],
    value: '3/x',
    open: true,
    marked: 2,
  },
  {
    name: 'Enter in the open list chooses the marked item, and no button',
    current: 0,
    steps: ['F4', 'ArrowDown', 'ArrowDown', 'Enter'],
    value: '4/x',
    chosen: [2],
  },
  {
    name: 'Escape in the open list closes it, and cancels no dialog',
    current: 0,
    steps: ['F4', 'ArrowDown', 'Escape'],
    value: '2/x',
  },
  {
    name: 'Enter with the list closed is the dialog manager’s',
    current: 0,
    steps: ['Enter'],
    value: '2/x',
    dialogKeys: ['enter'],
  },
  {
    name: 'the arrow opens the list and a click on an item chooses it',
    current: 0,
    steps: [{ click: 'arrow' }, { click: 'item', index: 2 }],
    value: '4/x',
    chosen: [2],
  },
  {
    name: 'the list closes when the keyboard leaves the box',
    current: 0,
    steps: ['F4', { blur: true }],
    value: '2/x',
  },
  {
    name: 'a disabled box’s arrow opens no list',
    current: 0,
    steps: [{ disable: true }, { click: 'arrow' }],
    value: '2/x',
  },
  {
    name: 'the wheel towards the user chooses the next item',
    current: 0,
    steps: [{ wheel: 100 }],
    value: '3/x',
    chosen: [1],
    wheelHeld: [true],
  },
  {
    name: 'the wheel away from the user chooses the item before',
    current: 1,
    steps: [{ wheel: -100 }],
    value: '2/x',
    chosen: [0],
    wheelHeld: [true],
  },
  {
    name: 'the wheel passes a box without the keyboard',
    current: 0,
    steps: [{ blur: true }, { wheel: 100 }],
    value: '2/x',
    wheelHeld: [false],
  },
  {
    name: 'the keys of an input method composing in the field are its own',
    current: 0,
    steps: [kComposingDown],
    value: '2/x',
  },
];

// What the pointer does to the box, and the wheel: whether the page held the browser's own
// action back.
function point(page, step) {
  return page.evaluate((action) => {
    const record = KadenzoDom.record(2);
    if (action.click === 'arrow') {
      record.arrow.click();
    } else if (action.click === 'item') {
      record.list.children[action.index].click();
    } else if (action.blur) {
      record.input.blur();
    } else if (action.disable) {
      KadenzoDom.setEnabled(2, false);
    } else {
      const wheel = new WheelEvent('wheel', { deltaY: action.wheel, cancelable: true });
      record.element.dispatchEvent(wheel);
      return wheel.defaultPrevented;
    }
    return false;
  }, step);
}

// The box as the user and a screen reader find it: the list's state must agree with what the
// field tells of it.
function boxState(page) {
  return page.evaluate(() => {
    const { input, list } = KadenzoDom.record(2);
    const options = [...list.children];
    const marked = options.findIndex((option) => option.getAttribute('aria-selected') === 'true');
    const described = input.getAttribute('aria-activedescendant');
    return {
      value: input.value,
      open: !list.hidden,
      marked,
      expandedTold: input.getAttribute('aria-expanded') === String(!list.hidden),
      markTold: list.hidden ? described === null : described === options[marked].id,
    };
  });
}

let browser;
let page;

before(async () => {
  browser = await launchChromium();
  page = await openDomPage(browser, kTaken);
});

after(() => browser.close());

for (const row of kRows) {
  test(row.name, async () => {
    await restartDomPage(page, kTaken);
    await showWindowWith(page, 'combo');
    await page.evaluate(
      ({ items, current }) => {
        items.forEach((item) => KadenzoDom.addItem(2, item));
        KadenzoDom.setCurrentItem(2, current);
      },
      { items: kItems, current: row.current },
    );
    const reports = [];
    const wheelHeld = [];
    for (const step of row.steps) {
      if (typeof step === 'string' || step.init) {
        reports.push(...(await press(page, step.init || keyOf(step))).reports);
        continue;
      }
      const held = await point(page, step);
      if (step.wheel) {
        wheelHeld.push(held);
      }
      reports.push(...(await takeReports(page)));
    }
    assert.deepEqual(wheelHeld, row.wheelHeld || []);
    const state = await boxState(page);
    assert.equal(state.value, row.value);
    assert.equal(state.open, row.open || false);
    if (row.marked !== undefined) {
      assert.equal(state.marked, row.marked);
    }
    assert.ok(state.expandedTold && state.markTold, JSON.stringify(state));
    const { report, keys } = kNumbers;
    const chosen = reports.filter(([kind]) => kind === report.itemChosen).map((r) => r[2]);
    assert.deepEqual(chosen, row.chosen || []);
    const dialogKeys = reports.filter(([kind]) => kind === report.keyPressed).map((r) => r[2]);
    assert.deepEqual(
      dialogKeys,
      (row.dialogKeys || []).map((name) => keys[name]),
    );
    assert.deepEqual(page.kadenzoErrors, []);
  });
}
