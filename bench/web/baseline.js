// A plain beat display, the web's ordinary way, to hold the program's lamps against: four radio
// buttons of one group lit in turn by one repeating setInterval at the beat period, started by
// the first Enter. The period is the page's query in milliseconds (baseline.html?period=500).

const kDefaultPeriodMs = 500;

function beatPeriodMs() {
  const period = Number(new URLSearchParams(window.location.search).get('period'));
  return period > 0 ? period : kDefaultPeriodMs;
}

function startLamps(lamps, periodMs) {
  let lit = 0;
  lamps[lit].checked = true;
  setInterval(() => {
    lit = (lit + 1) % lamps.length;
    lamps[lit].checked = true;
  }, periodMs);
}

const lamps = [...document.querySelectorAll('#lamps input')];
let started = false;
window.addEventListener('keydown', (event) => {
  if (event.key === 'Enter' && !started) {
    started = true;
    startLamps(lamps, beatPeriodMs());
  }
});
