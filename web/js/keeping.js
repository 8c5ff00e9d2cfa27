// Whether the browser keeps the save for good, and whether the game runs installed (from the home
// screen) or in a tab: told to the game once it runs and whenever it changes. The game asks the
// page to keep the save after the player's first purchase; the page asks the browser only when
// the storage is not kept already.
export function installKeeping(Module) {
  const storage = navigator.storage;
  const standalone = matchMedia('(display-mode: standalone)');
  const known = { kept: false, asks: 0 };
  const installed = () => standalone.matches || navigator.standalone === true;
  const tell = () => {
    if (Module.calledRun) Module._lt_page_tell_keeping(known.kept ? 1 : 0, installed() ? 1 : 0);
  };
  const learn = async (answer) => {
    try {
      known.kept = Boolean(await answer());
    } catch (error) {
      console.error('the browser did not say whether it keeps the save', error);
    }
    tell();
  };
  Module.postRun.push(() => {
    tell();
    if (storage?.persisted) learn(() => storage.persisted());
  });
  standalone.addEventListener('change', tell);
  Module.page.askToKeep = () => {
    if (!storage?.persist) return;
    learn(async () => {
      if (await storage.persisted()) return true;
      known.asks += 1;
      return storage.persist();
    });
  };
  return known;
}
