// The real page in Chromium, driven as a user drives it, through Playwright's keyboard, pointer
// and touch: eight presses on a 500 ms grid, the lamps in 3/x, manual entry, the help, the About
// box, and the three ways the program ends. Every value is read by the name screen readers give
// its control.

import {
  becomes,
  checkList,
  holdsFocus,
  isFocused,
  litLamp,
  mainWindow,
  nowMs,
  openKadenzo,
  settle,
  startBrowser,
  valueBox,
  waitUntil,
  watchLamps,
} from './kadenzo_page.mjs';

const kPressPeriodMs = 500;
const kPresses = 8;
const kBoxNames = ['テンポ', '時間', '最終データ', '間隔', '間隔平均', 'ビート'];
// How far a lamp's change may stray from the period: the sampling's step and a busy machine.
const kLampGapSlackMs = 60;
const kLampMeanSlackMs = 20;
// How soon the program acts on a choice the page has shown.
const kChoiceHeardMs = 200;

const checks = checkList();
const opened = [];

function beatButton(page) {
  return mainWindow(page).getByRole('button', { name: 'ビート', exact: true });
}

function signatureBox(page) {
  return mainWindow(page).getByRole('combobox', { name: '拍子', exact: true });
}

async function open(session, contextOptions) {
  const page = await openKadenzo(session, contextOptions);
  opened.push(page);
  return page;
}

async function boxTexts(page) {
  const texts = {};
  for (const name of kBoxNames) {
    texts[name] = await valueBox(page, name).inputValue();
  }
  return texts;
}

function within(value, low, high) {
  const number = Number(value);
  return value !== '' && number >= low && number <= high;
}

// Presses the key count times, each at its own absolute deadline on a grid of period ms, so that
// one late press does not move the ones after it; gives when each press was sent.
async function pressOnGrid(page, key, count, periodMs) {
  const start = nowMs() + 50;
  const sent = [];
  for (let i = 0; i < count; ++i) {
    await waitUntil(start + i * periodMs);
    sent.push(nowMs());
    await page.keyboard.press(key);
  }
  return sent;
}

// The tempo the program's rule gives for presses sent at these moments: beats in elapsed ms,
// truncated to whole BPM.
function tempoOf(sent) {
  return Math.trunc(((sent.length - 1) / (sent[sent.length - 1] - sent[0])) * 60000);
}

async function checkOpening(page) {
  checks.check(
    'the window opens with the keyboard on ビート',
    await isFocused(beatButton(page)),
    await page.evaluate(() => document.activeElement.outerHTML.slice(0, 80)),
  );
  const texts = await boxTexts(page);
  checks.check(
    'every value box reads 0 at the start',
    Object.values(texts).every((text) => text === '0'),
    JSON.stringify(texts),
  );
}

async function checkEightPresses(page) {
  const sent = await pressOnGrid(page, 'Enter', kPresses, kPressPeriodMs);
  const gaps = sent.slice(1).map((at, i) => at - sent[i]);
  const stray = Math.max(...gaps.map((gap) => Math.abs(gap - kPressPeriodMs)));
  const driver =
    `sent ${Math.round(sent[sent.length - 1] - sent[0])} ms first to last, ` +
    `gaps within ${stray.toFixed(1)} ms of ${kPressPeriodMs}, ${tempoOf(sent)} BPM`;
  await settle(
    () => valueBox(page, 'ビート').inputValue(),
    (text) => text === '7',
  );
  const texts = await boxTexts(page);
  const label = `${kPresses} Enter presses ${kPressPeriodMs} ms apart`;
  checks.check(
    `${label}: テンポ reads 119-121`,
    within(texts['テンポ'], 119, 121),
    `${texts['テンポ']} (${driver})`,
  );
  checks.check(`${label}: 間隔 reads 500±5 ms`, within(texts['間隔'], 495, 505), texts['間隔']);
  checks.check(
    `${label}: 間隔平均 reads 500±5 ms`,
    within(texts['間隔平均'], 495, 505),
    texts['間隔平均'],
  );
  checks.check(`${label}: ビート counts 7`, texts['ビート'] === '7', texts['ビート']);
  checks.check(`${label}: 最終データ reads 3 s`, texts['最終データ'] === '3', texts['最終データ']);
}

// What the lamps did, and what is wrong with it for a bar of that many beats at that period.
// A watch may begin before the first lamp lights: a leading dark entry is no fault.
function judgeLamps(changes, bar, periodMs) {
  const lit = changes[0] && changes[0].lamp === 0 ? changes.slice(1) : changes;
  const lamps = lit.map((change) => change.lamp);
  const faults = [];
  if (lamps.some((lamp) => lamp < 1 || lamp > bar)) {
    faults.push(`a lamp outside 1-${bar}, none or two lit`);
  }
  if (lamps.some((lamp, i) => i > 0 && lamp !== (lamps[i - 1] % bar) + 1)) {
    faults.push('out of turn');
  }
  if (new Set(lamps).size < bar) {
    faults.push(`not every lamp of 1-${bar} lit`);
  }
  const gaps = lit.slice(2).map((change, i) => change.at - lit[i + 1].at);
  const mean = gaps.reduce((sum, gap) => sum + gap, 0) / gaps.length;
  if (
    gaps.length === 0 ||
    Math.abs(mean - periodMs) > kLampMeanSlackMs ||
    gaps.some((gap) => Math.abs(gap - periodMs) > kLampGapSlackMs)
  ) {
    faults.push(`not one lamp each ${periodMs} ms`);
  }
  return { faults, seen: `lamps ${lamps.join(' ')}, gaps ${gaps.join(' ')} ms` };
}

async function checkLampsInThree(page, what, periodMs, watchMs) {
  const { faults, seen } = judgeLamps(await watchLamps(page, watchMs), 3, periodMs);
  checks.check(
    `${what}: lamps 1-3 light in turn, one each ${periodMs} ms`,
    faults.length === 0,
    faults.length ? `${faults.join('; ')} (${seen})` : seen,
  );
}

// The program moves the focus on Tab in a task of its own, a moment after the key.
async function pressTab(page) {
  const before = await page.evaluateHandle(() => document.activeElement);
  await page.keyboard.press('Tab');
  await page.waitForFunction((element) => document.activeElement !== element, before, {
    timeout: kChoiceHeardMs,
  });
  await before.dispose();
}

// Tab walks the tab stops in the window's order until it reaches the combo box; then Up or
// Down, with the list closed, chooses the item before or after, as on the desktop.
async function chooseByKeys(page, item) {
  const box = signatureBox(page);
  for (let tabs = 0; tabs < 12 && !(await isFocused(box)); ++tabs) {
    await pressTab(page);
  }
  if (!(await isFocused(box))) {
    throw new Error('Tab never reached 拍子');
  }
  const items = ['OFF', '2/x', '3/x', '4/x'];
  const later = items.indexOf(item) > items.indexOf(await box.inputValue());
  const step = later ? 'ArrowDown' : 'ArrowUp';
  for (let presses = 0; presses < items.length && (await box.inputValue()) !== item; ++presses) {
    await page.keyboard.press(step);
  }
}

async function chooseByPointer(page, item) {
  await mainWindow(page).locator('.kadenzo-combo-arrow').click();
  const list = mainWindow(page).getByRole('listbox');
  if (!(await becomes(list))) {
    throw new Error('the arrow opened no list');
  }
  await list.getByRole('option', { name: item, exact: true }).click();
  if (!(await becomes(list, 'hidden'))) {
    throw new Error('the list stayed open after the choice');
  }
}

const kWaysToChoose = [
  { name: 'by the keys (Tab to it, Down)', choose: chooseByKeys },
  { name: 'by the pointer (its arrow, then the item)', choose: chooseByPointer },
];

async function checkSignatures(page) {
  const periodMs = Number(await valueBox(page, '間隔').inputValue());
  for (const way of kWaysToChoose) {
    await checks.step(`3/x chosen ${way.name}`, async () => {
      await way.choose(page, '3/x');
      const shown = await signatureBox(page).inputValue();
      checks.check(`3/x chosen ${way.name}: 拍子 reads 3/x`, shown === '3/x', shown);
      await checkLampsInThree(page, `3/x chosen ${way.name}`, periodMs, 2200);
      await way.choose(page, 'OFF');
      // The box shows the item as it is chosen; the program hears of it a moment later.
      const darkAt = nowMs();
      await settle(
        () => litLamp(page),
        (lamp) => lamp === 0,
        kChoiceHeardMs,
      );
      const waited = Math.round(nowMs() - darkAt);
      const lamps = (await watchLamps(page, 2 * periodMs)).map((change) => change.lamp);
      checks.check(
        `OFF chosen ${way.name} darkens the lamps within ${kChoiceHeardMs} ms, for good`,
        waited < kChoiceHeardMs && lamps.every((lamp) => lamp === 0),
        `dark after ${waited} ms, then ${lamps.join(' ')}`,
      );
    });
  }
}

async function openManualByKeys(page) {
  await page.keyboard.press('Alt+P');
  if (!(await becomes(mainWindow(page).getByRole('menu', { name: 'プログラム(P)' })))) {
    throw new Error('Alt+P opened no menu');
  }
  await page.keyboard.press('s');
}

async function openManualByPointer(page) {
  await mainWindow(page).getByRole('menuitem', { name: 'プログラム(P)' }).click();
  await mainWindow(page).getByRole('menuitem', { name: 'テンポを手動設定(S)' }).click();
}

const kWaysToManualEntry = [
  { name: 'Alt+P, S', open: openManualByKeys },
  { name: 'the pointer on プログラム(P), then its entry', open: openManualByPointer },
];

// Manual entry is refused while a measurement runs, in the program's error box.
async function checkManualRefused(page) {
  await openManualByKeys(page);
  const box = page.getByRole('alertdialog', { name: 'エラー' });
  const shown = await becomes(box);
  checks.check(
    'manual entry while measuring is refused in the error box',
    shown && (await box.textContent()).includes('テンポ計測中に行うことのできない操作です。'),
  );
  if (shown) {
    const describedBy = await box.getAttribute('aria-describedby');
    const description = describedBy && (await page.locator(`[id="${describedBy}"]`).textContent());
    checks.check(
      'screen readers hear the box described by its text, unbroken',
      description === 'テンポ計測中に行うことのできない操作です。',
      description,
    );
    await box.getByRole('button', { name: 'OK' }).click();
    checks.check(
      'its OK closes it and the keyboard goes back to the window',
      (await becomes(box, 'hidden')) && (await holdsFocus(mainWindow(page))),
    );
  }
}

async function checkReset(page) {
  await mainWindow(page).getByRole('button', { name: 'リセット', exact: true }).click();
  const texts = await settle(
    () => boxTexts(page),
    (read) => Object.values(read).every((text) => text === '0'),
  );
  const changes = await watchLamps(page, 700);
  checks.check(
    'リセット returns every box to 0 and darkens the lamps',
    Object.values(texts).every((text) => text === '0') &&
      changes.every((change) => change.lamp === 0),
    `${JSON.stringify(texts)}, lamps ${changes.map((change) => change.lamp).join(' ')}`,
  );
}

async function checkManualTempo(page) {
  const tempo = valueBox(page, 'テンポ');
  const set = mainWindow(page).getByRole('button', { name: 'テンポを設定', exact: true });
  for (const way of kWaysToManualEntry) {
    await checks.step(`manual entry by ${way.name}`, async () => {
      await mainWindow(page).getByRole('button', { name: 'リセット', exact: true }).click();
      await way.open(page);
      await becomes(set);
      const state = {
        tempoEditable: await tempo.isEditable(),
        tempoFocused: await isFocused(tempo),
        beatDisabled: await beatButton(page).isDisabled(),
        setShown: await set.isVisible(),
      };
      checks.check(
        `manual entry by ${way.name}: テンポ editable and focused, ビート disabled, ` +
          '設定 shown',
        Object.values(state).every(Boolean),
        JSON.stringify(state),
      );
      await page.keyboard.press('Control+A');
      await page.keyboard.type('90');
      await set.click();
      const shown = await settle(
        () => tempo.inputValue(),
        (text) => text === '90',
      );
      checks.check(
        `manual entry by ${way.name}: テンポ reads 90 after 設定`,
        shown === '90',
        shown,
      );
      await checkLampsInThree(page, `90 BPM set by ${way.name}`, 666, 3200);
    });
  }
}

function overlaps(a, b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// The help of a fresh page of that size, once F1 has shown it; null when it did not show.
async function showHelp(session, viewport) {
  const page = await open(session, { viewport });
  await page.keyboard.press('F1');
  const help = page.getByRole('dialog', { name: /のヘルプ$/ });
  const shown = await becomes(help);
  checks.check(`F1 shows the help on a page of ${viewport.width}x${viewport.height}`, shown);
  return shown ? { page, help } : null;
}

async function checkHelp(session) {
  const shown = await showHelp(session, { width: 1920, height: 1080 });
  if (!shown) {
    return;
  }
  const { page, help } = shown;
  const main = mainWindow(page);
  const title = await page
    .locator(`[id="${await help.getAttribute('aria-labelledby')}"]`)
    .textContent();
  checks.check('the help is titled Kadenzo のヘルプ', title === 'Kadenzo のヘルプ', title);
  const text = await help.textContent();
  checks.check('its text begins with Kadenzo の使い方', text.includes('Kadenzo の使い方'));
  checks.check('it tells the keys the browser may keep', text.includes('Ctrl+W'));
  const [helpBox, mainBox] = [await help.boundingBox(), await main.boundingBox()];
  checks.check(
    'it stands beside the main window, top to top, where the page has room',
    !overlaps(helpBox, mainBox) && Math.abs(helpBox.y - mainBox.y) <= 1,
    `help ${JSON.stringify(helpBox)}, window ${JSON.stringify(mainBox)}`,
  );
  checks.check(
    'the keyboard stays in the main window',
    (await holdsFocus(main)) && !(await holdsFocus(help)),
  );
  await page.keyboard.press('Enter');
  await page.keyboard.press('Enter');
  const beats = await settle(
    () => valueBox(page, 'ビート').inputValue(),
    (text) => text === '1',
  );
  checks.check('Enter still presses ビート with the help shown', beats === '1', beats);
  await help.getByRole('button', { name: '閉じる(C)', exact: true }).click();
  checks.check('its 閉じる(C) button closes it', await becomes(help, 'hidden'));
  await page.close();
}

// Where neither side has room, the help is pushed into the page, never off it.
async function checkHelpOnNarrowPage(session) {
  const viewport = { width: 1024, height: 768 };
  const shown = await showHelp(session, viewport);
  if (!shown) {
    return;
  }
  const helpBox = await shown.help.boundingBox();
  const mainBox = await mainWindow(shown.page).boundingBox();
  checks.check(
    `on a page of ${viewport.width} px the help stays inside it, top to top`,
    helpBox.x >= 0 &&
      helpBox.x + helpBox.width <= viewport.width &&
      Math.abs(helpBox.y - mainBox.y) <= 1,
    `help ${JSON.stringify(helpBox)}, window ${JSON.stringify(mainBox)}`,
  );
  await shown.page.close();
}

async function aboutByPointer(page) {
  await mainWindow(page).getByRole('button', { name: 'システム メニュー' }).click();
  await mainWindow(page).getByRole('menuitem', { name: 'Kadenzoについて...(A)' }).click();
}

async function aboutByKeys(page) {
  await page.keyboard.press('Alt+Space');
  if (!(await becomes(mainWindow(page).getByRole('menuitem', { name: 'Kadenzoについて...(A)' })))) {
    throw new Error('Alt+Space showed no window menu with the About entry');
  }
  await page.keyboard.press('a');
}

const kWaysToAbout = [
  { name: 'the window menu button, then its entry', open: aboutByPointer, close: 'click' },
  { name: 'Alt+Space, A', open: aboutByKeys, close: 'Enter' },
];

async function checkAbout(page) {
  const about = page.getByRole('dialog', { name: 'Kadenzoについて', exact: true });
  for (const way of kWaysToAbout) {
    await checks.step(`About box by ${way.name}`, async () => {
      await way.open(page);
      const shown = await becomes(about);
      checks.check(
        `About box by ${way.name} shows its version`,
        shown && (await about.textContent()).includes('Kadenzo バージョン 2.0'),
      );
      const ok = about.getByRole('button', { name: 'OK' });
      checks.check(
        `About box by ${way.name} has the keyboard on OK`,
        shown && (await isFocused(ok)),
      );
      if (!shown) {
        return;
      }
      await (way.close === 'click' ? ok.click() : page.keyboard.press(way.close));
      checks.check(
        `About box by ${way.name} closes by OK (${way.close}), the keyboard back in ` +
          'the window',
        (await becomes(about, 'hidden')) && (await holdsFocus(mainWindow(page))),
      );
    });
  }
}

async function checkEnded(page, how) {
  const ended = page.locator('#kadenzo-ended');
  const shown = await becomes(ended);
  const status = await page.evaluate(() => document.documentElement.dataset.kadenzoExit);
  checks.check(
    `${how} ends the program with status 0, the page says so`,
    shown && status === '0' && (await mainWindow(page).isHidden()),
    `ended line shown ${shown}, exit status ${status}`,
  );
}

const kWaysToEnd = [
  {
    name: 'the close box',
    end: (page) => mainWindow(page).getByRole('button', { name: '閉じる', exact: true }).click(),
  },
  {
    name: "the window menu's 閉じる(C)",
    end: async (page) => {
      await mainWindow(page).getByRole('button', { name: 'システム メニュー' }).click();
      await mainWindow(page)
        .getByRole('menuitem', { name: /^閉じる\(C\)/ })
        .click();
    },
  },
  {
    name: 'Alt+P, X (終了)',
    end: async (page) => {
      await page.keyboard.press('Alt+P');
      await page.keyboard.press('x');
    },
  },
];

async function checkWaysToEnd(session) {
  for (const way of kWaysToEnd) {
    await checks.step(way.name, async () => {
      const page = await open(session);
      await way.end(page);
      await checkEnded(page, way.name);
      await page.close();
    });
  }
}

// The ended page offers to start again, which loads the program anew.
async function checkStartAgain(page) {
  await page.getByRole('button', { name: 'もう一度開く' }).click();
  checks.check(
    'もう一度開く starts the program again',
    await becomes(mainWindow(page), 'visible', 20000),
  );
}

async function checkTouch(session) {
  const page = await open(session, { hasTouch: true });
  await beatButton(page).tap();
  await beatButton(page).tap();
  const beats = await settle(
    () => valueBox(page, 'ビート').inputValue(),
    (text) => text === '1',
  );
  checks.check('two taps on ビート count as two presses (ビート reads 1)', beats === '1', beats);
  await page.close();
}

async function main() {
  const session = await startBrowser();
  try {
    await checks.step('measuring', async () => {
      const page = await open(session);
      await checkOpening(page);
      await checkEightPresses(page);
      await checkSignatures(page);
      await chooseByPointer(page, '3/x');
      await checkManualRefused(page);
      await checkReset(page);
      await checkManualTempo(page);
      await page.close();
    });
    await checks.step('the help', () => checkHelp(session));
    await checks.step('the help on a narrow page', () => checkHelpOnNarrowPage(session));
    await checks.step('the About box and Escape', async () => {
      const page = await open(session);
      await checkAbout(page);
      await page.keyboard.press('Escape');
      await checkEnded(page, 'Escape');
      await checkStartAgain(page);
      await page.close();
    });
    await checkWaysToEnd(session);
    await checks.step('a tap', () => checkTouch(session));
    const missing = [...new Set(opened.flatMap((page) => page.kadenzoMissing))];
    checks.check(
      'the site serves every file the page asks for',
      missing.length === 0,
      missing.join(', '),
    );
    const errors = [...new Set(opened.flatMap((page) => page.kadenzoErrors))];
    checks.check('no page raised an error', errors.length === 0, errors.join(' | '));
  } finally {
    await session.close();
    checks.finish();
  }
}

await main();
