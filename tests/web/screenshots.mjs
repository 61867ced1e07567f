// Pictures of the page's windows for a person to look at: the main window as it opens and after
// a measurement, manual entry, the window menu, the About box, the error box and the help beside
// the window.
// node screenshots.mjs [directory]; the directory defaults to build/web/screenshots.

import { mkdir } from 'node:fs/promises';
import { join } from 'node:path';
import {
  becomes,
  kBuildRoot,
  mainWindow,
  openKadenzo,
  sleep,
  startBrowser,
} from './kadenzo_page.mjs';

const kMargin = 12;
// Room for the help beside the window.
const kWidePage = { width: 1600, height: 900 };

// The part of the page that holds every one of the locators, with a margin for their shadows.
async function shoot(page, locators, file) {
  const boxes = [];
  for (const locator of locators) {
    if (!(await becomes(locator))) {
      throw new Error(`${file}: nothing to show`);
    }
    boxes.push(await locator.boundingBox());
  }
  const left = Math.max(0, Math.min(...boxes.map((box) => box.x)) - kMargin);
  const top = Math.max(0, Math.min(...boxes.map((box) => box.y)) - kMargin);
  const right = Math.max(...boxes.map((box) => box.x + box.width)) + kMargin;
  const bottom = Math.max(...boxes.map((box) => box.y + box.height)) + kMargin;
  await page.screenshot({
    path: file,
    clip: { x: left, y: top, width: right - left, height: bottom - top },
  });
  console.log(file);
}

async function measured(page) {
  for (let press = 0; press < 8; ++press) {
    await page.keyboard.press('Enter');
    await sleep(500);
  }
  await mainWindow(page).getByRole('combobox', { name: '拍子' }).click();
  await page.keyboard.press('ArrowDown');
  await page.keyboard.press('ArrowDown');
}

async function manualEntry(page) {
  await page.keyboard.press('Alt+P');
  await page.keyboard.press('s');
  await page.keyboard.press('Control+A');
  await page.keyboard.type('90');
}

async function aboutBox(page) {
  await page.keyboard.press('Alt+Space');
  await page.keyboard.press('a');
  return page.getByRole('dialog', { name: 'Kadenzoについて' });
}

// Each picture: its file, how the page gets there, and what it shows besides the main window.
const kShots = [
  { file: 'main.png', reach: async () => [] },
  { file: 'main-measured.png', reach: async (page) => (await measured(page), []) },
  { file: 'manual-entry.png', reach: async (page) => (await manualEntry(page), []) },
  {
    file: 'window-menu.png',
    reach: async (page) => {
      await mainWindow(page).getByRole('button', { name: 'システム メニュー' }).click();
      return [mainWindow(page).getByRole('menu').filter({ visible: true })];
    },
  },
  { file: 'about.png', reach: async (page) => [await aboutBox(page)] },
  {
    file: 'error-box.png',
    reach: async (page) => {
      // Manual entry while a measurement runs is refused.
      await page.keyboard.press('Enter');
      await page.keyboard.press('Alt+P');
      await page.keyboard.press('s');
      return [page.getByRole('alertdialog', { name: 'エラー' })];
    },
  },
  {
    file: 'help.png',
    viewport: kWidePage,
    reach: async (page) => {
      await page.keyboard.press('F1');
      return [page.getByRole('dialog', { name: /のヘルプ$/ })];
    },
  },
];

async function main() {
  const directory = process.argv[2] || join(kBuildRoot, 'screenshots');
  await mkdir(directory, { recursive: true });
  const session = await startBrowser();
  try {
    for (const shot of kShots) {
      const page = await openKadenzo(session, shot.viewport ? { viewport: shot.viewport } : {});
      const others = await shot.reach(page);
      // The last frame drawn after the input, not the one before it.
      await sleep(200);
      await shoot(page, [mainWindow(page), ...others], join(directory, shot.file));
      await page.close();
    }
  } finally {
    await session.close();
  }
}

await main();
