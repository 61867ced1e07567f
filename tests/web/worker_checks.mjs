// What the site's tests share: a check that says what it saw, a bound on every wait, the site's
// files, and what the page's service worker and caches are.

import { readdir, stat } from 'node:fs/promises';
import { join } from 'node:path';

export const kWaitMs = 20000;
export const kWorker = 'service_worker.js';

export function check(condition, what) {
  if (!condition) {
    throw new Error(what);
  }
  console.log(`ok: ${what}`);
}

export function withinWait(promise, what) {
  let timer;
  const late = new Promise((_, reject) => {
    timer = setTimeout(() => reject(new Error(`no ${what} within ${kWaitMs} ms`)), kWaitMs);
  });
  return Promise.race([promise, late]).finally(() => clearTimeout(timer));
}

// The files of the site in its folder but the worker, which lists them: paths under it, sorted.
export async function siteFiles(site) {
  const files = [];
  for (const file of await readdir(site, { recursive: true })) {
    if (file !== kWorker && (await stat(join(site, file))).isFile()) {
      files.push(file);
    }
  }
  return files.sort();
}

// Resolves once a worker is active and controls the page: the worker's script and state.
export function workerInControl(page) {
  return withinWait(
    page.evaluate(async () => {
      const registration = await navigator.serviceWorker.ready;
      if (!navigator.serviceWorker.controller) {
        await new Promise((done) => {
          navigator.serviceWorker.addEventListener('controllerchange', done, { once: true });
        });
      }
      const worker = registration.active;
      while (worker.state !== 'activated') {
        await new Promise((done) => worker.addEventListener('statechange', done, { once: true }));
      }
      return { script: navigator.serviceWorker.controller.scriptURL, state: worker.state };
    }),
    'service worker in control',
  );
}

// The page's caches by name, each as the sorted paths of what it holds.
export function cachedPaths(page) {
  return page.evaluate(async () => {
    const listing = {};
    for (const name of await caches.keys()) {
      const requests = await (await caches.open(name)).keys();
      listing[name] = requests.map((request) => new URL(request.url).pathname).sort();
    }
    return listing;
  });
}

// Runs the check and the program's end for a test: its status is not zero when a check failed.
export async function runTest(test, success) {
  try {
    await test();
    console.log(success);
  } catch (error) {
    console.error(`FAILED: ${error.message}`);
    process.exitCode = 1;
  }
}
