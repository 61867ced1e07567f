// A new build of the site replaces the one a browser keeps: on a copy of the site, the build's
// own step writes the worker, the browser takes it, one file changes and the step writes the
// worker again. The new worker must get a version of its own, wait while a page of the old build
// runs (that page keeps getting the old files), and once that page is gone take over with its own
// cache, the old one deleted.
//
//   node tests/web/update_test.mjs [SITE]      SITE is build/web/site unless named

import { execFile } from 'node:child_process';
import { appendFile, cp, mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { promisify } from 'node:util';
import { launchPersistentChromium } from './browser.mjs';
import { serveSite } from './site_server.mjs';
import {
  cachedPaths,
  check,
  kWaitMs,
  kWorker,
  runTest,
  siteFiles,
  withinWait,
  workerInControl,
} from './worker_checks.mjs';

const kDefaultSite = fileURLToPath(new URL('../../build/web/site', import.meta.url));
const kTemplate = fileURLToPath(
  new URL('../../src/platform/web/page/service_worker.js.in', import.meta.url),
);
const kWriteWorker = fileURLToPath(
  new URL('../../packaging/web/write_service_worker.cmake', import.meta.url),
);
const kChangedFile = 'kadenzo.css';
const kChange = '\n/* the next build */\n';

// The build's step that writes the worker for the files of the site.
async function writeWorker(site) {
  const files = (await siteFiles(site)).join(';');
  await promisify(execFile)('cmake', [
    `-DSITE=${site}`,
    `-DFILES=${files}`,
    `-DTEMPLATE=${kTemplate}`,
    `-DWORKER=${join(site, kWorker)}`,
    '-P',
    kWriteWorker,
  ]);
}

// Asks the browser to look for a new worker; resolves once it is installed and waiting.
function installUpdate(page) {
  return withinWait(
    page.evaluate(async () => {
      const registration = await navigator.serviceWorker.getRegistration();
      await registration.update();
      const worker = registration.installing || registration.waiting;
      while (worker && worker.state === 'installing') {
        await new Promise((done) => worker.addEventListener('statechange', done, { once: true }));
      }
      return registration.waiting !== null;
    }),
    'new worker installed',
  );
}

// A page the next build's worker controls. It takes over once no page of the first build is
// open; a page opened before the browser has seen the last one close is still the first build's,
// and holds the next one back, so it is closed and opened again.
async function pageOfNextBuild(context, url) {
  const deadline = Date.now() + kWaitMs;
  for (;;) {
    const page = await context.newPage();
    await page.goto(url);
    await workerInControl(page);
    const held = await page.evaluate(
      async () => (await navigator.serviceWorker.getRegistration()).waiting !== null,
    );
    if (!held) {
      return page;
    }
    await page.close();
    if (Date.now() >= deadline) {
      throw new Error(`the next build did not take over within ${kWaitMs} ms`);
    }
    await new Promise((done) => setTimeout(done, 100));
  }
}

function changedFileHasChange(page) {
  return page.evaluate(
    async ([file, change]) => {
      return (await (await fetch(file)).text()).endsWith(change);
    },
    [kChangedFile, kChange],
  );
}

async function checkUpdate(site, userDataDir) {
  await writeWorker(site);
  const { server, url } = await serveSite(site);
  const context = await launchPersistentChromium(userDataDir);
  try {
    const oldPage = context.pages()[0] || (await context.newPage());
    await oldPage.goto(url);
    await workerInControl(oldPage);
    const [oldCache] = Object.keys(await cachedPaths(oldPage));
    check(oldCache, `the first build is kept in ${oldCache}`);

    await appendFile(join(site, kChangedFile), kChange);
    await writeWorker(site);
    check(await installUpdate(oldPage), "the next build's worker installs and waits");
    const both = Object.keys(await cachedPaths(oldPage)).sort();
    const [newCache] = both.filter((name) => name !== oldCache);
    check(both.length === 2 && newCache, `it has a cache of its own beside the first: ${both}`);
    check(
      !(await changedFileHasChange(oldPage)),
      `the first build's page still gets the first build's ${kChangedFile}`,
    );

    await oldPage.close();
    const newPage = await pageOfNextBuild(context, url);
    const left = Object.keys(await cachedPaths(newPage));
    check(left.length === 1 && left[0] === newCache, `once that page is gone only ${left} is left`);
    check(await changedFileHasChange(newPage), `a new page gets the next build's ${kChangedFile}`);
  } finally {
    await context.close();
    server.close();
  }
}

async function main() {
  const source = resolve(process.argv[2] || kDefaultSite);
  const scratch = await mkdtemp(join(tmpdir(), 'kadenzo-update-'));
  const site = join(scratch, 'site');
  await cp(source, site, { recursive: true });
  await runTest(() => checkUpdate(site, join(scratch, 'profile')), 'A new build replaces the old.');
  await rm(scratch, { recursive: true, force: true });
}

await main();
