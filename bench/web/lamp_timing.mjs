// When the beat lamps reach the screen in Chromium: the program's page and a plain page lit by
// setInterval (baseline.html), each tapped with Enter at 60, 120 and 240 BPM, watched from
// outside through the DevTools screencast and from inside by lamp_stamps.js. It only measures:
// it prints one record a line, every time in milliseconds of the measured page's clock, and
// bench/web_lamps.py works out the figures.
//
//   node bench/web/lamp_timing.mjs SITE_DIR [--runs N] [--seconds S] [--places N]
//                                  [--tempos BPM,...]
//
// SITE_DIR is the web build's site (build/web/site). Each run taps every tempo and subject once
// for each of the places of a beat within a frame, spread evenly over the frame: 60 frames a
// second hold a whole number of beats at each tempo, so the tapped beats keep the place they
// were tapped at among the frames, and how long before the next frame a beat falls decides
// whether its lamp can be in that frame. Over evenly spread places, the lamps' figures are
// those of taps that fall anywhere in a frame, as a player's do.

import { fileURLToPath } from 'node:url';
import { dirname, join, resolve } from 'node:path';
import { parseArgs } from 'node:util';

import { launchChromium } from '../../tests/web/browser.mjs';
import { serveSite } from '../../tests/web/site_server.mjs';

const kHere = dirname(fileURLToPath(import.meta.url));
const kViewport = { width: 320, height: 600 };
const kSubjects = ['program', 'baseline'];
const kLampNames = ['1拍目', '2拍目', '3拍目', '4拍目'];
// The program reads the mean tempo of the presses, truncated to whole BPM. Presses at the middle
// of the tempo's BPM (bpm + 0.5) over this long at least leave room either way for their delivery,
// which here varies by up to 7 ms: 7 ms at 240 BPM, more at the slower tempos.
const kFewestPresses = 8;
const kShortestTapsMs = 3500;
// From the frames sampled to the first press: the page idle, as before a user's first tap.
const kLeadInMs = 1000;
const kClockTrips = 50;
// Two seconds of frames, before the presses and after the recording: where the frames fall.
const kFramesToFit = 121;

function options() {
  const { values, positionals } = parseArgs({
    allowPositionals: true,
    options: {
      runs: { type: 'string', default: '2' },
      seconds: { type: 'string', default: '10' },
      places: { type: 'string', default: '4' },
      tempos: { type: 'string', default: '60,120,240' },
    },
  });
  if (positionals.length !== 1) {
    throw new Error('usage: lamp_timing.mjs SITE_DIR [--runs N] [--seconds S] [--places N]');
  }
  const numbers = (text) => text.split(',').map(Number);
  return {
    site: resolve(positionals[0]),
    runs: Number(values.runs),
    seconds: Number(values.seconds),
    places: Number(values.places),
    tempos: numbers(values.tempos),
  };
}

function beatPeriodMs(bpm) {
  return Math.trunc(60000 / bpm);
}

function print(...fields) {
  process.stdout.write(`${fields.join(' ')}\n`);
}

function ms(value) {
  return value.toFixed(3);
}

// Waits out the last moments awake: a timer alone may wake a millisecond or more late.
async function sleepUntil(deadline) {
  const asleep = deadline - performance.now() - 2;
  if (asleep > 0) {
    await new Promise((done) => setTimeout(done, asleep));
  }
  while (performance.now() < deadline) {
    // awake until the deadline
  }
}

// The page's clock against this one's: from the wall clock both count from, and, as a check,
// from the quickest of some round trips, taken half way.
async function pageClock(cdp) {
  const evaluate = async (expression) =>
    (await cdp.send('Runtime.evaluate', { expression, returnByValue: true })).result.value;
  const offset = performance.timeOrigin - (await evaluate('performance.timeOrigin'));
  let quickest = { trip: Infinity, offset: 0 };
  for (let i = 0; i < kClockTrips; ++i) {
    const sent = performance.now();
    const now = await evaluate('performance.now()');
    const back = performance.now();
    if (back - sent < quickest.trip) {
      quickest = { trip: back - sent, offset: now - (sent + back) / 2 };
    }
  }
  return { offset, tripOffset: quickest.offset, trip: quickest.trip };
}

async function lampsOf(page) {
  const lamps = kLampNames.map((name) => page.getByRole('radio', { name, exact: true }));
  await lamps[0].waitFor();
  return lamps;
}

// The program's lamps follow the tempo in a bar of four.
async function chooseBarOfFour(page) {
  const combo = page.getByRole('combobox', { name: '拍子', exact: true });
  await combo.click();
  await page.keyboard.press('F4');
  await page.getByRole('option', { name: '4/x', exact: true }).click();
  if ((await combo.inputValue()) !== '4/x') {
    throw new Error('the program did not take "4/x"');
  }
}

async function openSubject(context, subject, urls, bpm) {
  const page = await context.newPage();
  await page.addInitScript({ path: join(kHere, 'lamp_stamps.js') });
  if (subject === 'program') {
    await page.goto(urls.site);
  } else {
    await page.goto(`${urls.bench}baseline.html?period=${beatPeriodMs(bpm)}`);
  }
  const lamps = await lampsOf(page);
  if (subject === 'program') {
    await chooseBarOfFour(page);
  }
  const handles = await Promise.all(lamps.map((lamp) => lamp.elementHandle()));
  await page.evaluate((elements) => window.kadenzoLampStamps.watch(elements), handles);
  const centres = [];
  for (const lamp of lamps) {
    const box = await lamp.boundingBox();
    centres.push([box.x + box.width / 2, box.y + box.height / 2]);
  }
  return { page, centres };
}

function recordScreen(cdp) {
  const frames = [];
  cdp.on('Page.screencastFrame', (frame) => {
    frames.push({
      at: frame.metadata.timestamp * 1000,
      width: frame.metadata.deviceWidth,
      data: frame.data,
    });
    cdp.send('Page.screencastFrameAck', { sessionId: frame.sessionId }).catch(() => {});
  });
  return frames;
}

function frameTimes(page, count) {
  return page.evaluate((frames) => window.kadenzoLampStamps.frameTimes(frames), count);
}

function pressCount(bpm) {
  return Math.max(kFewestPresses, Math.ceil((kShortestTapsMs * bpm) / 60000) + 1);
}

// The presses' deadlines on this clock: the one the subject's grid starts from (the program's
// last, the baseline's first) at its place, share of a frame before the next frame starts, a
// lead-in from now.
async function pressDeadlines(page, clock, bpm, share, subject) {
  const frames = await frameTimes(page, kFramesToFit);
  const last = frames[frames.length - 1];
  const framePeriod = (last - frames[0]) / (frames.length - 1);
  const lead = share * framePeriod;
  const gap = 60000 / (bpm + 0.5);
  const presses = pressCount(bpm);
  const origin = subject === 'program' ? presses - 1 : 0;
  const earliest = performance.now() + clock.offset + kLeadInMs + origin * gap + lead;
  const frame = last + Math.ceil((earliest - last) / framePeriod) * framePeriod;
  const first = frame - lead - origin * gap - clock.offset;
  const deadlines = Array.from({ length: presses }, (_, i) => first + i * gap);
  return { frames, lead, origin, deadlines };
}

async function tap(page, deadlines) {
  const sent = [];
  for (const deadline of deadlines) {
    await sleepUntil(deadline);
    sent.push(performance.now());
    await page.keyboard.press('Enter');
  }
  return sent;
}

// Each frame's luminance at the lamps' centres, decoded in a page of its own once the
// measurement is over, so that no decoding runs beside it.
function lampLuminance(decoder, frames, centres) {
  return decoder.evaluate(
    async ({ images, centres }) => {
      const found = [];
      for (const image of images) {
        const blob = await (await fetch(`data:image/png;base64,${image.data}`)).blob();
        const bitmap = await createImageBitmap(blob);
        const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
        const context = canvas.getContext('2d', { willReadFrequently: true });
        context.drawImage(bitmap, 0, 0);
        const scale = bitmap.width / image.width;
        found.push(
          centres.map(([x, y]) => {
            const pixels = context.getImageData(
              Math.floor(x * scale) - 1,
              Math.floor(y * scale) - 1,
              3,
              3,
            ).data;
            let sum = 0;
            for (let i = 0; i < pixels.length; i += 4) {
              sum += 0.299 * pixels[i] + 0.587 * pixels[i + 1] + 0.114 * pixels[i + 2];
            }
            return Math.round(sum / 9);
          }),
        );
      }
      return found;
    },
    { images: frames.map(({ width, data }) => ({ width, data })), centres },
  );
}

// One subject at one tempo and place, in a context of its own: the screencast's frames and the
// page's stamps, with the presses sent, on the page's clock.
async function record(browser, urls, what, seconds) {
  const context = await browser.newContext({ viewport: kViewport });
  try {
    const { page, centres } = await openSubject(context, what.subject, urls, what.bpm);
    const cdp = await context.newCDPSession(page);
    const clock = await pageClock(cdp);
    const share = (what.place + 0.5) / what.places;
    const {
      frames: sampled,
      lead,
      origin,
      deadlines,
    } = await pressDeadlines(page, clock, what.bpm, share, what.subject);
    const sent = await tap(page, deadlines);
    // From the taps on: the frames' data, held here while it runs, would have this process
    // collect its garbage for up to 10 ms at a time, and a press wait for it.
    const frames = recordScreen(cdp);
    await cdp.send('Page.startScreencast', { format: 'png', everyNthFrame: 1 });
    await sleepUntil(performance.now() + seconds * 1000);
    await cdp.send('Page.stopScreencast');
    const stopped = performance.now() + clock.offset;
    sampled.push(...(await frameTimes(page, kFramesToFit)));
    const stamps = await page.evaluate(() => window.kadenzoLampStamps.take());
    const tempo =
      what.subject === 'program'
        ? await page.getByRole('textbox', { name: 'テンポ', exact: true }).inputValue()
        : '-';
    const pageOrigin = performance.timeOrigin - clock.offset;
    frames.forEach((frame) => {
      frame.at -= pageOrigin;
    });
    return { centres, clock, frames, lead, sampled, origin, sent, stamps, stopped, tempo };
  } finally {
    await context.close();
  }
}

async function measure(browser, decoder, urls, what, seconds) {
  const found = await record(browser, urls, what, seconds);
  const { clock, stamps } = found;
  const label = [what.subject, what.bpm, what.run, what.place].join(' ');
  print(
    'measured',
    label,
    beatPeriodMs(what.bpm),
    found.origin,
    found.tempo,
    ms(found.lead),
    ms(found.stopped),
  );
  print('clock', label, ms(clock.offset), ms(clock.tripOffset), ms(clock.trip));
  found.sent.forEach((at) => print('press', label, ms(at + clock.offset)));
  stamps.keys.forEach(([event, handled]) => print('key', label, ms(event), ms(handled)));
  found.sampled.forEach((at) => print('frame', label, ms(at)));
  stamps.sets.forEach(([at, lamp, value]) => print('set', label, ms(at), lamp, value));
  const luminance = await lampLuminance(decoder, found.frames, found.centres);
  found.frames.forEach((frame, i) => print('screen', label, ms(frame.at), ...luminance[i]));
}

async function main() {
  const { site, runs, seconds, places, tempos } = options();
  const servers = [await serveSite(site), await serveSite(kHere)];
  const urls = { site: servers[0].url, bench: servers[1].url };
  const browser = await launchChromium();
  try {
    const decoder = await (await browser.newContext()).newPage();
    for (let run = 1; run <= runs; ++run) {
      for (const bpm of tempos) {
        for (let place = 0; place < places; ++place) {
          for (const subject of kSubjects) {
            await measure(browser, decoder, urls, { subject, bpm, run, place, places }, seconds);
          }
        }
      }
    }
  } finally {
    await browser.close();
    servers.forEach(({ server }) => server.close());
  }
}

await main();
