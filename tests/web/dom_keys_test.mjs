// Which keys the page takes from the browser for the dialog manager, decided in the page before
// the program sees the key: the modifiers each row of the taken keys allows, the letter of an
// access key by the key that types it, and the keys of an input method composing a text.

import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { launchChromium } from './browser.mjs';
import { kNumbers, keyOf, openDomPage, press, showWindowWith } from './dom_page.mjs';

// One row of each kind of modifiers.
const kTaken = [
  ['tab', 'anyShift'],
  ['enter', 'none'],
  ['letter', 'alt'],
];

// taken: the key and modifiers reported to the dialog manager, or null for a key the page leaves
// to the browser and the focused control.
const kPresses = [
  { chord: 'Tab', taken: { key: 'tab', held: [] } },
  { chord: 'Shift+Tab', taken: { key: 'tab', held: ['shift'] } },
  { chord: 'Ctrl+Tab', taken: null },
  { chord: 'Alt+Tab', taken: null },
  { chord: 'Enter', taken: { key: 'enter', held: [] } },
  { chord: 'Shift+Enter', taken: null },
  { chord: 'Meta+Enter', taken: null },
  { chord: 'Alt+P', taken: { key: 'letter', held: ['alt'], letter: 'P' } },
  { chord: 'Alt+7', taken: { key: 'letter', held: ['alt'], letter: '7' } },
  { chord: 'Alt+Shift+P', taken: null },
  { chord: 'Ctrl+Alt+P', taken: null },
  { chord: 'P', taken: null },
  { chord: 'Escape', taken: null },
  {
    chord: 'Alt+P where the layout types π',
    init: { key: 'π', code: 'KeyP', altKey: true },
    taken: { key: 'letter', held: ['alt'], letter: 'P' },
  },
  {
    chord: 'Enter ending an input method’s text',
    init: { key: 'Enter', code: 'Enter', isComposing: true },
    taken: null,
  },
];

function bitsOf({ held, letter }) {
  const bits = kNumbers.keyBits;
  const modifiers = held.reduce((sum, modifier) => sum | bits[modifier], 0);
  return modifiers | (letter ? letter.charCodeAt(0) << bits.letterShift : 0);
}

let browser;
let page;

before(async () => {
  browser = await launchChromium();
  page = await openDomPage(browser, kTaken);
  await showWindowWith(page, 'edit');
});

after(() => browser.close());

for (const row of kPresses) {
  test(row.chord, async () => {
    const { prevented, reports } = await press(page, row.init || keyOf(row.chord));
    const { taken } = row;
    const expected = taken
      ? [[kNumbers.report.keyPressed, 1, kNumbers.keys[taken.key], bitsOf(taken)]]
      : [];
    assert.deepEqual(reports, expected);
    assert.equal(prevented, taken !== null);
    assert.deepEqual(page.kadenzoErrors, []);
  });
}

test('no window, no key taken', async () => {
  await page.evaluate(() => KadenzoDom.destroy(1));
  assert.deepEqual(await press(page, keyOf('Tab')), { prevented: false, reports: [] });
});
