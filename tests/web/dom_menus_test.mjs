// The keyboard in the page's menus: every key of an open menu goes to the dialog manager, and the
// page carries out its answer (a walk of Up, Down, Home and End over the enabled entries, the
// menu bar's mode after Escape); in the menu bar's mode, which the page keeps itself, Left and
// Right walk the titles, Down, Enter or a title's access key open a menu, and any other key
// leaves.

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
} from './dom_page.mjs';

// Each popup's title, its access key and its entries: [command, text, enabled]; an empty text is
// a separator.
const kMenuBar = [
  [
    '&Program',
    'P',
    [
      [101, '&Beat', true],
      [0, '', true],
      [102, '&Greyed', false],
      [103, 'E&xit', true],
    ],
  ],
  ['&View', 'V', [[201, '&Lamps', true]]],
  ['&Help', 'H', [[301, '&About', true]]],
];

// From the menu bar's first menu, opened by the keyboard: the entry the keyboard is on.
const kWalks = [
  { name: 'a menu opens on its first entry', steps: [], focus: 'Beat' },
  { name: 'Down passes the separator and the greyed entry', steps: ['ArrowDown'], focus: 'Exit' },
  { name: 'Down from the last entry wraps', steps: ['ArrowDown', 'ArrowDown'], focus: 'Beat' },
  { name: 'Up from the first entry wraps', steps: ['ArrowUp'], focus: 'Exit' },
  { name: 'End goes to the last entry', steps: ['End'], focus: 'Exit' },
  { name: 'Home goes to the first entry', steps: ['End', 'Home'], focus: 'Beat' },
];

// From the menu bar's mode on its first title, which Escape left to the menu gives: the title
// marked, the menu open and where the keyboard is.
const kMenuBarModes = [
  { name: 'Escape leaves the title marked', steps: [], mode: 0, open: null, focus: 'Program' },
  { name: 'Right marks the next title', steps: ['ArrowRight'], mode: 1, open: null, focus: 'View' },
  {
    name: 'Left from the first title wraps',
    steps: ['ArrowLeft'],
    mode: 2,
    open: null,
    focus: 'Help',
  },
  {
    name: 'Right from the last title wraps',
    steps: ['ArrowLeft', 'ArrowRight'],
    mode: 0,
    open: null,
    focus: 'Program',
  },
  { name: 'Down opens the marked menu', steps: ['ArrowDown'], mode: null, open: 0, focus: 'Beat' },
  {
    name: 'Enter opens the marked menu',
    steps: ['ArrowRight', 'Enter'],
    mode: null,
    open: 1,
    focus: 'Lamps',
  },
  { name: 'an access key opens its menu', steps: ['H'], mode: null, open: 2, focus: 'About' },
  {
    name: 'another key leaves the mode, the keyboard back where it was',
    steps: ['Tab'],
    mode: null,
    open: null,
    focus: 'the edit box',
  },
];

let browser;
let page;

before(async () => {
  browser = await launchChromium();
  page = await openDomPage(browser);
});

after(() => browser.close());

// The window with its menu bar, the keyboard in its edit box, then the first menu opened by the
// keyboard.
async function openFirstMenu() {
  await restartDomPage(page);
  await showWindowWith(page, 'edit');
  await page.evaluate((popups) => {
    KadenzoDom.createMenuBar(1, true, 'Window menu', '');
    popups.forEach(([title, accessKey, entries], popup) => {
      KadenzoDom.addMenuBarPopup(1, title, accessKey.charCodeAt(0));
      for (const [id, text, enabled] of entries) {
        KadenzoDom.addMenuItem(1, popup, id, text, enabled);
      }
    });
    KadenzoDom.openMenuBarPopup(1, 0);
  }, kMenuBar);
}

// Where the keyboard is, the menu bar's mode and the open menu, as popup numbers or null.
function menuState() {
  return page.evaluate(() => {
    const focus = document.activeElement;
    const entry = focus.closest('.kadenzo-menu-item, .kadenzo-menubar-item');
    return {
      focus: entry ? entry.textContent : focus.localName === 'input' ? 'the edit box' : 'elsewhere',
      mode: KadenzoDom.menuBarMode ? KadenzoDom.menuBarMode.popup : null,
      open: KadenzoDom.openMenu ? KadenzoDom.openMenu.popup : null,
    };
  });
}

async function pressAll(steps) {
  const reports = [];
  for (const step of steps) {
    const pressed = await press(page, keyOf(step));
    assert.ok(pressed.prevented, `${step} went on to the browser`);
    reports.push(...pressed.reports);
  }
  return reports;
}

// Each key goes to the dialog manager, which answers it with the menu's walk.
async function walkAll(steps) {
  for (const step of steps) {
    const pressed = await press(page, keyOf(step));
    assert.ok(pressed.prevented, `${step} went on to the browser`);
    assert.equal(pressed.reports.length, 1, `${step} reports once`);
    const [report, window, key, , popup] = pressed.reports[0];
    assert.deepEqual([report, window, popup], [kNumbers.report.menuKeyPressed, 1, 0]);
    await page.evaluate(
      ([key, walk]) => KadenzoDom.menuAnswer(1, 0, key, walk, -1),
      [key, kNumbers.menuSteps.walk],
    );
  }
}

for (const row of kWalks) {
  test(row.name, async () => {
    await openFirstMenu();
    await walkAll(row.steps);
    assert.deepEqual(await menuState(), { focus: row.focus, mode: null, open: 0 });
    assert.deepEqual(page.kadenzoErrors, []);
  });
}

for (const row of kMenuBarModes) {
  test(row.name, async () => {
    await openFirstMenu();
    await page.evaluate(
      ([escape, close]) => KadenzoDom.menuAnswer(1, 0, escape, close, -1),
      [kNumbers.keys.escape, kNumbers.menuSteps.close],
    );
    const reports = await pressAll(row.steps);
    assert.deepEqual(await menuState(), { focus: row.focus, mode: row.mode, open: row.open });
    assert.deepEqual(reports, [], 'the mode reports nothing');
    assert.deepEqual(page.kadenzoErrors, []);
  });
}
