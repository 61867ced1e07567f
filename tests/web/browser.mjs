// Debian's Chromium, headless, through playwright-core: nothing downloads a browser.

import { chromium } from 'playwright-core';

export const kChromium = process.env.KADENZO_CHROMIUM || '/usr/bin/chromium';

export function launchChromium(options = {}) {
  return chromium.launch({ executablePath: kChromium, headless: true, ...options });
}

// The same Chromium with a profile of its own in userDataDir, kept as an installed app's is: a
// service worker and its cache outlast a reload.
export function launchPersistentChromium(userDataDir, options = {}) {
  return chromium.launchPersistentContext(userDataDir, {
    executablePath: kChromium,
    headless: true,
    ...options,
  });
}
