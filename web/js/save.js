// The save lives in the browser's IndexedDB. The page's file system keeps it in memory while the
// game runs: it is read from IndexedDB before the game starts and written back after every
// committed change, one copy at a time, so a page the phone ends without warning keeps every
// purchase that was committed a moment before. A page left while a copy is under way holds the
// save in its local storage too (held-save.js), as the browser drops that copy.
import { makeHeldSave } from './held-save.js';
import { makeSaveStore } from './save-store.js';

const folder = '/save';

export function installSave(Module) {
  // copying: the stamp of the copy under way; held: the held save this page lets go of once a copy
  // holds its commits; heldFailures, takenBack: held saves the local storage refused, taken back.
  const state = {
    committed: 0,
    flushed: 0,
    failures: 0,
    copying: null,
    again: false,
    held: null,
    heldFailures: 0,
    takenBack: 0,
  };
  let store = null;
  let held = null;
  let waiting = [];
  const saved = () => state.flushed === state.committed && !state.copying;
  // The save's own files (the database and its journals), which a held save keeps.
  const savePaths = () => ['', '-wal', '-shm'].map((suffix) => `${folder}/${Module.page.saveFile}${suffix}`);

  // Those waiting for the copy hear once no copy is under way; a failed copy was logged, and the
  // next commit copies everything again.
  function settle() {
    if (state.copying || waiting.length === 0) return;
    const callbacks = waiting;
    waiting = [];
    queueMicrotask(() => callbacks.forEach((callback) => callback()));
  }

  function copied(upTo) {
    state.flushed = upTo;
    if (state.held && upTo >= state.held.upTo) {
      held.drop(state.held.key);
      state.held = null;
    }
  }

  function copyToBrowser() {
    if (state.copying) {
      state.again = true;
      return;
    }
    const upTo = state.committed;
    state.copying = store.copy((error) => {
      state.copying = null;
      if (error) {
        state.failures += 1;
        console.error('the save could not be copied to the browser storage', error);
      } else {
        copied(upTo);
      }
      if (state.again) {
        state.again = false;
        copyToBrowser();
      }
      settle();
    });
  }

  // For a page being left, after the game has saved: what of the save is not yet in IndexedDB.
  function holdUnsaved() {
    if (saved() || !store || !Module.page.saveFile) return;
    const paths = savePaths();
    const { stamp, changed, present } = store.unconfirmed(paths);
    const stamps = state.copying ? [stamp, state.copying] : [stamp];
    if (held.hold({ stamps, paths, present, changed })) {
      // A save taken back at start is within this one.
      if (state.held && state.held.key !== held.key) held.drop(state.held.key);
      state.held = { key: held.key, upTo: state.committed };
    } else {
      state.heldFailures += 1;
    }
  }

  function takeBackHeld() {
    const key = held.takeBack(store.stamp());
    if (key === null) return;
    state.takenBack += 1;
    state.committed += 1;
    state.held = { key, upTo: state.committed };
    copyToBrowser();
  }

  Module.preRun.push(() => {
    Module.FS.mkdir(folder);
    Module.FS.mount(Module.IDBFS, {}, folder);
    Module.addRunDependency('save');
    Module.FS.syncfs(true, (error) => {
      if (error) console.error('the save could not be read from the browser storage', error);
      store = makeSaveStore(Module, folder);
      held = makeHeldSave(Module.FS);
      try {
        store.learn();
        takeBackHeld();
      } catch (heldError) {
        console.error('the save held in the page storage could not be taken back', heldError);
      }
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
  // saved: whether every commit so far is in the browser's storage. holdUnsaved: for a page about
  // to be left.
  return { state, saved, holdUnsaved };
}
