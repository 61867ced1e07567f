// The page's half of the widget set alone, for its unit tests: the dom_*.js scripts in a blank
// page of Debian's Chromium, without the program. The numbers the program hands over at its start
// are handed over here too, under the names page_numbers.cpp gives them but unlike the program's
// own, so that a number a script held of its own would show. What the scripts report stays in KadenzoDom.queue for a test to read.

import { readdir, readFile } from 'node:fs/promises';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const kScripts = resolve(dirname(fileURLToPath(import.meta.url)), '..', '..', 'src/platform/web');

// Each group numbered from a base of its own.
function numbered(base, names) {
  return Object.fromEntries(names.map((name, i) => [name, base + i]));
}

export const kNumbers = {
  report: numbered(101, [
    'clicked',
    'textEdited',
    'itemChosen',
    'keyPressed',
    'menuKeyPressed',
    'menuChosen',
    'menuClosed',
    'windowMenuAsked',
    'closeAsked',
    'paintAsked',
    'wakeUp',
  ]),
  keys: numbered(201, [
    'other',
    'tab',
    'enter',
    'escape',
    'space',
    'left',
    'right',
    'f1',
    'f4',
    'f10',
    'letter',
    'up',
    'down',
    'home',
    'end',
  ]),
  keyBits: { shift: 2, control: 8, alt: 32, letterShift: 10 },
  kinds: numbered(301, [
    'push',
    'radio',
    'group',
    'label',
    'icon',
    'edit',
    'combo',
    'meter',
    'text',
  ]),
  modifierRows: numbered(401, ['none', 'anyShift', 'alt']),
  menuSteps: numbered(501, ['nothing', 'walk', 'openPopup', 'choose', 'close', 'leave']),
};

// One script, as the program's output holds them: dom_core.js first, which makes KadenzoDom, then
// the others, which add to it, after the Module that emscripten's output defines.
async function domScript() {
  const names = (await readdir(kScripts)).filter((name) => /^dom_.*\.js$/.test(name));
  const core = 'dom_core.js';
  const ordered = [core, ...names.filter((name) => name !== core).sort()];
  const texts = await Promise.all(ordered.map((name) => readFile(join(kScripts, name), 'utf8')));
  return ['var Module = {};', ...texts].join('\n');
}

let script = null;

// A page with the scripts started as the program starts them, taking the keys of taken: [key,
// modifiers] by name. The uncaught errors of its scripts are kept in page.kadenzoErrors.
export async function openDomPage(browser, taken = []) {
  const page = await browser.newPage();
  page.kadenzoErrors = [];
  page.on('pageerror', (error) => page.kadenzoErrors.push(error.message));
  await restartDomPage(page, taken);
  return page;
}

// The page anew, nothing of what the scripts held before kept.
export async function restartDomPage(page, taken = []) {
  await page.goto('about:blank');
  await page.setContent('<main id="kadenzo-desktop"></main>');
  script ??= await domScript();
  await page.addScriptTag({ content: script });
  await page.evaluate(
    ({ numbers, keys }) => {
      for (const [group, names] of Object.entries(numbers)) {
        for (const [name, number] of Object.entries(names)) {
          KadenzoDom.nameNumber(group, name, number);
        }
      }
      KadenzoDom.start();
      for (const [key, modifiers] of keys) {
        KadenzoDom.takeKey(KadenzoDom.keys[key], KadenzoDom.modifierRows[modifiers]);
      }
    },
    { numbers: kNumbers, keys: taken },
  );
}

// A shown window (number 1) with one control of that kind (number 2), which has the keyboard.
export async function showWindowWith(page, kind) {
  await page.evaluate((kindName) => {
    KadenzoDom.createWindow(1, 'Test', '', '', 0);
    KadenzoDom.setClientSize(1, 200, 100);
    KadenzoDom.createControl(2, 1, KadenzoDom.kinds[kindName], '', [10, 10, 120, 24]);
    KadenzoDom.showModal(1);
    KadenzoDom.focus(2);
  }, kind);
}

// The key of "Alt+P", "Shift+Tab", "7" or "ArrowDown" as the browser reports its press:
// letters and digits by the keys that type them.
export function keyOf(chord) {
  const parts = chord.split('+');
  const name = parts.pop();
  const held = {
    shiftKey: parts.includes('Shift'),
    ctrlKey: parts.includes('Ctrl'),
    altKey: parts.includes('Alt'),
    metaKey: parts.includes('Meta'),
  };
  if (/^[A-Z]$/.test(name)) {
    return { ...held, key: name.toLowerCase(), code: `Key${name}` };
  }
  if (/^[0-9]$/.test(name)) {
    return { ...held, key: name, code: `Digit${name}` };
  }
  return name === 'Space'
    ? { ...held, key: ' ', code: 'Space' }
    : { ...held, key: name, code: name };
}

// Presses a key where the keyboard is: whether the browser's own action was held back, and the
// reports the press made, each a list of numbers.
export function press(page, key) {
  return page.evaluate((init) => {
    const event = new KeyboardEvent('keydown', { bubbles: true, cancelable: true, ...init });
    (document.activeElement || document.body).dispatchEvent(event);
    return { prevented: event.defaultPrevented, reports: KadenzoDom.queue.splice(0) };
  }, key);
}

// The reports made since the last press or take.
export function takeReports(page) {
  return page.evaluate(() => KadenzoDom.queue.splice(0));
}
