// The save lives in the browser's IndexedDB. The page's file system keeps it in memory while the
// game runs: it is read from IndexedDB before the game starts and written back after every
// committed change, one copy at a time, so a page the phone ends without warning keeps every
// purchase that was committed a moment before.
const folder = '/save';

export function installSave(Module) {
  const state = { committed: 0, flushed: 0, failures: 0, copying: false, again: false };
  let waiting = [];

  // Those waiting for the copy hear once no copy is under way; a failed copy was logged, and the
  // next commit copies everything again.
  function settle() {
    if (state.copying || waiting.length === 0) return;
    const callbacks = waiting;
    waiting = [];
    queueMicrotask(() => callbacks.forEach((callback) => callback()));
  }

  function copyToBrowser() {
    if (state.copying) {
      state.again = true;
      return;
    }
    state.copying = true;
    const upTo = state.committed;
    Module.FS.syncfs(false, (error) => {
      state.copying = false;
      if (error) {
        state.failures += 1;
        console.error('the save could not be copied to the browser storage', error);
      } else {
        state.flushed = upTo;
      }
      if (state.again) {
        state.again = false;
        copyToBrowser();
      }
      settle();
    });
  }

  Module.preRun.push(() => {
    Module.FS.mkdir(folder);
    Module.FS.mount(Module.IDBFS, {}, folder);
    Module.addRunDependency('save');
    Module.FS.syncfs(true, (error) => {
      if (error) console.error('the save could not be read from the browser storage', error);
      Module.removeRunDependency('save');
    });
  });

  Module.page.saveCommitted = () => {
    state.committed += 1;
    copyToBrowser();
  };
  // Calls back, never from within the caller, once every commit so far has been copied out.
  Module.page.afterSaved = (callback) => {
    waiting.push(callback);
    settle();
  };
  // Whether every commit so far is in the browser's storage.
  return { state, saved: () => state.flushed === state.committed && !state.copying };
}
