// The site installs and keeps working offline: served once, its service worker takes the page and
// caches every file of the site; with the server gone and the browser offline, a reload brings
// the program's window back from the cache. The manifest is read as Chromium reads it to install
// the site as an app.
//
//   node tests/web/offline_test.mjs [SITE]      SITE is build/web/site unless named

import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { launchPersistentChromium } from './browser.mjs';
import { serveSite } from './site_server.mjs';
import {
  cachedPaths,
  check,
  kWaitMs,
  kWorker,
  runTest,
  siteFiles,
  workerInControl,
} from './worker_checks.mjs';

const kDefaultSite = fileURLToPath(new URL('../../build/web/site', import.meta.url));

// What the worker should keep: the start page and every file of the site but the worker, as
// paths on the server.
async function expectedPaths(site) {
  return ['/'].concat((await siteFiles(site)).map((file) => `/${file}`));
}

// A PNG's width and height, from its header chunk.
function pngSize(bytes) {
  const view = new DataView(bytes);
  return `${view.getUint32(16)}x${view.getUint32(20)}`;
}

async function checkManifest(siteUrl) {
  const response = await fetch(new URL('manifest.webmanifest', siteUrl));
  check(
    response.ok && response.headers.get('content-type') === 'application/manifest+json',
    'the manifest is served as application/manifest+json',
  );
  const manifest = JSON.parse(await response.text());
  check(
    manifest.name === 'Kadenzo' && manifest.display === 'standalone',
    `the manifest parses: "${manifest.name}", ${manifest.display}`,
  );
  for (const icon of manifest.icons) {
    const image = await fetch(new URL(icon.src, response.url));
    const size = image.ok ? pngSize(await image.arrayBuffer()) : `HTTP ${image.status}`;
    check(
      image.headers.get('content-type') === 'image/png' && size === icon.sizes,
      `icon ${icon.src} (${icon.purpose || 'any'}) is a PNG of ${icon.sizes}: ${size}`,
    );
  }
}

async function checkInstallable(context, page) {
  const cdp = await context.newCDPSession(page);
  const manifest = await cdp.send('Page.getAppManifest');
  check(
    manifest.url.endsWith('/manifest.webmanifest') && manifest.errors.length === 0,
    `Chromium reads the manifest the page links, without errors: ${JSON.stringify(
      manifest.errors,
    )}`,
  );
  const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
  check(
    installabilityErrors.length === 0,
    `Chromium finds the site installable: ${JSON.stringify(installabilityErrors)}`,
  );
}

async function stopServing(server, siteUrl) {
  server.closeAllConnections();
  await new Promise((done) => server.close(done));
  const answer = await fetch(siteUrl).then(
    () => 'an answer',
    (error) => (error.cause && error.cause.code) || error.message,
  );
  check(answer !== 'an answer', `the server no longer answers: ${answer}`);
}

async function checkWorkerAndCache(page, url, site) {
  const worker = await workerInControl(page);
  check(worker.script === `${url}${kWorker}`, `${worker.script} is ${worker.state}, in control`);
  const cached = await cachedPaths(page);
  const names = Object.keys(cached);
  check(
    names.length === 1 && /^kadenzo-[0-9a-f]{16}$/.test(names[0]),
    `one cache, named for the build: ${names.join(', ')}`,
  );
  const expected = await expectedPaths(site);
  check(
    JSON.stringify(cached[names[0]]) === JSON.stringify(expected),
    `it holds the start page and every file of the site: ${cached[names[0]].join(' ')}`,
  );
}

async function checkReloadOffline(page) {
  const failed = [];
  page.on('requestfailed', (request) => failed.push(request.url()));
  page.on('pageerror', (error) => failed.push(error.message));
  const reloaded = await page.reload();
  check(
    reloaded && reloaded.ok() && reloaded.fromServiceWorker(),
    'offline, the reloaded page comes from the service worker',
  );
  const beat = page.getByRole('button', { name: 'ビート' });
  await beat.waitFor({ timeout: kWaitMs });
  check(await beat.isVisible(), 'offline, the program\'s window is back with "ビート"');
  check(failed.length === 0, `offline, no request failed and the page raised no error: ${failed}`);
}

async function checkOffline(site, userDataDir) {
  const { server, url } = await serveSite(site);
  const context = await launchPersistentChromium(userDataDir);
  try {
    const page = context.pages()[0] || (await context.newPage());
    await page.goto(url);
    await checkWorkerAndCache(page, url, site);
    await checkManifest(url);
    await checkInstallable(context, page);
    await stopServing(server, url);
    await context.setOffline(true);
    await checkReloadOffline(page);
  } finally {
    await context.close();
    server.close();
  }
}

async function main() {
  const site = resolve(process.argv[2] || kDefaultSite);
  const userDataDir = await mkdtemp(join(tmpdir(), 'kadenzo-offline-'));
  await runTest(() => checkOffline(site, userDataDir), 'The site works offline.');
  await rm(userDataDir, { recursive: true, force: true });
}

await main();
