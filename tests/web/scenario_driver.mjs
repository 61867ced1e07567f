// Runs the scenario runner of the web build in Chromium: the scenario files and the web's list of
// known differences go into the page's file system, the runner's output comes out line by line,
// and what a script does is done here through Playwright's keyboard and pointer, the browser's
// own input. Exits with the runner's status.
//
//   node scenario_driver.mjs RUNNER_DIR DIFFERENCES FILE.scn...

import { readFile } from 'node:fs/promises';
import { resolve } from 'node:path';

import { launchChromium } from './browser.mjs';
import { serveSite } from './site_server.mjs';

const [runnerDir, differences, ...scenarios] = process.argv.slice(2);
if (!runnerDir || !differences || scenarios.length === 0) {
  console.error('usage: node scenario_driver.mjs RUNNER_DIR DIFFERENCES FILE.scn...');
  process.exit(2);
}

async function filesOf(paths) {
  const files = {};
  for (const path of paths) {
    files[resolve(path)] = await readFile(path, 'utf8').catch(() => null);
  }
  // A file that does not read is left out, and the runner says so as it does on the desktop.
  return Object.fromEntries(Object.entries(files).filter(([, text]) => text !== null));
}

// What the page asks of the user's keyboard and pointer; '' when done, else what went wrong.
function inputOf(page) {
  return async (source, request) => {
    switch (request.op) {
      case 'press':
        await page.keyboard.press(request.keys);
        return '';
      case 'type':
        await page.keyboard.type(request.text);
        return '';
      case 'click':
        await page.mouse.click(request.x, request.y);
        return '';
      case 'wheel':
        await page.mouse.move(request.x, request.y);
        await page.mouse.wheel(0, request.deltaY);
        return '';
      case 'screenshot':
        await page.screenshot({ path: request.path, clip: request.clip });
        return '';
      default:
        return `no such input: ${request.op}`;
    }
  };
}

const { server, url } = await serveSite(runnerDir);
const browser = await launchChromium();
let status = 1;
try {
  const context = await browser.newContext({ viewport: { width: 900, height: 700 } });
  await context.grantPermissions(['clipboard-read', 'clipboard-write']);
  const page = await context.newPage();
  const ended = new Promise((done) => {
    page.exposeFunction('kadenzoExit', (exit) => done(exit));
    page.on('pageerror', (error) => done(`page error: ${error.message}`));
    page.on('crash', () => done('the page crashed'));
  });
  await page.exposeFunction('kadenzoOutput', (line) => process.stdout.write(`${line}\n`));
  await page.exposeBinding('kadenzoInput', inputOf(page));
  const files = await filesOf([differences, ...scenarios]);
  const args = ['--known-differences', resolve(differences), ...scenarios.map((s) => resolve(s))];
  await page.addInitScript(
    (given) => {
      window.kadenzoScenario = given;
    },
    { arguments: args, files },
  );
  await page.goto(url);
  const exit = await ended;
  if (typeof exit === 'number') {
    status = exit;
  } else {
    console.log(exit);
  }
} finally {
  await browser.close();
  server.close();
}
process.exit(status);
