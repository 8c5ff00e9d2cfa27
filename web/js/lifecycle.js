// Leaving the page is the game's pause: another tab, a locked phone or a closed page may never
// run another frame, so the game hears it at once and saves, and what of the save is not yet in
// the browser's storage is held for the next start.
export function installLifecycle(Module, save) {
  let hidden = null;
  const tell = (nowHidden) => {
    if (hidden === nowHidden || !Module.calledRun) return;
    hidden = nowHidden;
    Module._lt_page_set_hidden(nowHidden ? 1 : 0);
  };
  const leave = () => {
    tell(true);
    save.holdUnsaved();
  };
  document.addEventListener('visibilitychange', () => (document.visibilityState === 'hidden' ? leave() : tell(false)));
  window.addEventListener('pagehide', leave);
  window.addEventListener('pageshow', () => tell(document.visibilityState === 'hidden'));
}
