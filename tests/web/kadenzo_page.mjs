// What the page tests share: the built site served on the loopback, Debian's Chromium opened on
// it, the program's main window awaited, and a list of checks that prints one line each and
// fails the process when any of them failed.

import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { launchChromium } from './browser.mjs';
import { serveSite } from './site_server.mjs';

const kRepoRoot = resolve(dirname(fileURLToPath(import.meta.url)), '..', '..');
export const kSiteRoot = process.env.KADENZO_SITE || join(kRepoRoot, 'build', 'web', 'site');
export const kBuildRoot = join(kRepoRoot, 'build', 'web');
// A laptop's screen: room for the window with its help beside it.
const kViewport = { width: 1440, height: 900 };
// The program's start: fetching and compiling the WebAssembly, then its first window.
const kStartTimeoutMs = 20000;
const kActionTimeoutMs = 5000;

// The browser and the site, shared by every page a test opens.
export async function startBrowser() {
  const site = await serveSite(kSiteRoot);
  const browser = await launchChromium();
  return {
    url: site.url,
    browser,
    async close() {
      await browser.close();
      await new Promise((done) => site.server.close(done));
    },
  };
}

// A fresh page with the program running and its main window shown. What went wrong in the page
// is kept for a test to report: its uncaught errors in page.kadenzoErrors, the paths the site
// did not serve in page.kadenzoMissing.
export async function openKadenzo(session, contextOptions = {}) {
  const context = await session.browser.newContext(
    Object.assign({ viewport: kViewport, locale: 'ja-JP' }, contextOptions),
  );
  const page = await context.newPage();
  // A control that never shows fails its check in seconds, not in Playwright's half minute.
  page.setDefaultTimeout(kActionTimeoutMs);
  page.kadenzoErrors = [];
  page.kadenzoMissing = [];
  page.on('pageerror', (error) => page.kadenzoErrors.push(error.message));
  page.on('response', (response) => {
    if (response.status() >= 400) {
      page.kadenzoMissing.push(`${new URL(response.url()).pathname} (${response.status()})`);
    }
  });
  await page.goto(session.url);
  await mainWindow(page).waitFor({ state: 'visible', timeout: kStartTimeoutMs });
  await page.getByRole('button', { name: 'ビート', exact: true }).waitFor();
  return page;
}

export function mainWindow(page) {
  return page.getByRole('dialog', { name: 'Kadenzo', exact: true });
}

// A read-only value box, by the name screen readers give it.
export function valueBox(page, name) {
  return mainWindow(page).getByRole('textbox', { name, exact: true });
}

export function lamps(page) {
  return [1, 2, 3, 4].map((n) => page.getByRole('radio', { name: `${n}拍目`, exact: true }));
}

export async function isFocused(locator) {
  return locator.evaluate((element) => element === document.activeElement);
}

// Whether the keyboard is in the window (the frame itself or one of its controls).
export async function holdsFocus(window) {
  return window.evaluate((element) => element.contains(document.activeElement));
}

// Which lamp is lit now, 1 to 4, or 0 for none; read in one go, so that no beat falls between
// two of the reads.
export async function litLamp(page) {
  const names = ['1拍目', '2拍目', '3拍目', '4拍目'];
  const checked = await page.evaluate(
    (lampNames) =>
      lampNames.map((name) => {
        const input = document.querySelector(`input[type=radio][aria-label="${name}"]`);
        return !!input && input.checked;
      }),
    names,
  );
  const lit = checked.flatMap((on, i) => (on ? [i + 1] : []));
  return lit.length === 1 ? lit[0] : lit.length === 0 ? 0 : -1;
}

// The lamps sampled every few milliseconds for a while: each change as { at, lamp }, at in
// milliseconds from the start of the watch, the first entry the state the watch found.
export async function watchLamps(page, milliseconds, sampleMs = 5) {
  const changes = [];
  const start = nowMs();
  while (nowMs() - start < milliseconds) {
    const lamp = await litLamp(page);
    if (changes.length === 0 || changes[changes.length - 1].lamp !== lamp) {
      changes.push({ at: Math.round(nowMs() - start), lamp });
    }
    await sleep(sampleMs);
  }
  return changes;
}

export function sleep(milliseconds) {
  return new Promise((done) => setTimeout(done, milliseconds));
}

// Waits until the clock of hrtime reaches deadline (milliseconds): a timer to just short of it,
// then a spin, since node's timers may come a millisecond or more late.
export async function waitUntil(deadline) {
  const spinMs = 4;
  const left = deadline - nowMs();
  if (left > spinMs) {
    await sleep(left - spinMs);
  }
  while (nowMs() < deadline) {
    // Hands the loop back so that the page's connection keeps being served.
    await new Promise((done) => setImmediate(done));
  }
}

export function nowMs() {
  return Number(process.hrtime.bigint()) / 1e6;
}

// The polled value of read() once it satisfies accept(), or the last one read when time runs out.
export async function settle(read, accept, timeoutMs = 3000) {
  const end = Date.now() + timeoutMs;
  let value = await read();
  while (!accept(value) && Date.now() < end) {
    await sleep(20);
    value = await read();
  }
  return value;
}

// Whether the locator shows (or, with state 'hidden', goes) within the time.
export async function becomes(locator, state = 'visible', timeoutMs = 3000) {
  try {
    await locator.waitFor({ state, timeout: timeoutMs });
    return true;
  } catch {
    return false;
  }
}

// One line per check: "ok - what" or "FAIL - what: why"; the process fails when any one did.
export function checkList() {
  let failed = 0;
  return {
    check(what, passed, detail = '') {
      if (!passed) {
        ++failed;
      }
      console.log(`${passed ? 'ok' : 'FAIL'} - ${what}${detail ? `: ${detail}` : ''}`);
      return passed;
    },
    // A step that threw counts as its check failing, and the test goes on with the next one.
    async step(what, run) {
      try {
        await run();
      } catch (error) {
        this.check(what, false, `threw ${error.message.split('\n')[0]}`);
      }
    },
    finish() {
      process.exitCode = failed > 0 ? 1 : 0;
      if (failed > 0) {
        console.log(`${failed} check(s) failed`);
      }
    },
  };
}
