// Debian's Chromium, headless, through playwright-core: nothing downloads a browser.

import { chromium } from 'playwright-core';

export const kChromium = process.env.KADENZO_CHROMIUM || '/usr/bin/chromium';

export function launchChromium(options = {}) {
  return chromium.launch({ executablePath: kChromium, headless: true, ...options });
}
