// Leaving the page is the game's pause: another tab, a locked phone or a closed page may never
// run another frame, so the game hears it at once, saves, and the save is copied out.
export function installLifecycle(Module) {
  let hidden = null;
  const tell = (nowHidden) => {
    if (hidden === nowHidden || !Module.calledRun) return;
    hidden = nowHidden;
    Module._lt_page_set_hidden(nowHidden ? 1 : 0);
  };
  document.addEventListener('visibilitychange', () => tell(document.visibilityState === 'hidden'));
  window.addEventListener('pagehide', () => tell(true));
  window.addEventListener('pageshow', () => tell(document.visibilityState === 'hidden'));
}
