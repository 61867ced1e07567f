// The page around the program: it starts the program, shows what is left once the program has
// ended, and keeps the site for use offline.

var Module = {
  // The name the program goes by in its captions, as on Windows.
  thisProgram: 'Kadenzo',
  // The program ends on Escape, Exit or the close box. An installed app's window closes with it;
  // a tab keeps one line that says so and offers to start again, since a script may not close a
  // tab it did not open.
  onExit(status) {
    document.getElementById('kadenzo-desktop').hidden = true;
    if (window.matchMedia('(display-mode: standalone)').matches) {
      window.close();
    }
    const ended = document.getElementById('kadenzo-ended');
    ended.hidden = false;
    document.getElementById('kadenzo-start-again').focus();
    document.documentElement.dataset.kadenzoExit = String(status);
  },
};

document.addEventListener('DOMContentLoaded', () => {
  document
    .getElementById('kadenzo-start-again')
    .addEventListener('click', () => window.location.reload());
});

if ('serviceWorker' in navigator) {
  navigator.serviceWorker.register('service_worker.js');
}
