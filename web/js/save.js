// The save lives in the browser's IndexedDB. The page's file system keeps it in memory while the
// game runs: it is read from IndexedDB before the game starts and written back after every
// committed change, one copy at a time, so a page the phone ends without warning keeps every
// purchase that was committed a moment before.
//
// A page that is left (reloaded, closed, put away) may go before the copy under way has ended,
// and the browser then drops that IndexedDB write. So on leaving, a save not yet copied out is
// also held in the page's local storage, which is written at once, and the next start takes it
// back. It is let go as soon as a copy holding it is in IndexedDB.
const folder = '/save';
const heldKey = 'loneturret-held-save';

export function installSave(Module) {
  const state = { committed: 0, flushed: 0, failures: 0, copying: false, again: false, held: null };
  let waiting = [];
  const saved = () => state.flushed === state.committed && !state.copying;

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
    if (state.held !== null && upTo >= state.held) letGoOfHeld();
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
        copied(upTo);
      }
      if (state.again) {
        state.again = false;
        copyToBrowser();
      }
      settle();
    });
  }

  // The save's files (the database and its write-ahead log), each as base64 text.
  function saveFiles() {
    const files = {};
    const name = Module.page.saveFile;
    for (const file of [name, `${name}-wal`]) {
      const path = `${folder}/${file}`;
      if (Module.FS.analyzePath(path).exists) files[file] = toBase64(Module.FS.readFile(path));
    }
    return files;
  }

  function holdUncopied() {
    if (saved() || !Module.page.saveFile) return;
    try {
      localStorage.setItem(heldKey, JSON.stringify(saveFiles()));
      state.held = state.committed;
    } catch (error) {
      console.error('the save could not be held in the page storage', error);
    }
  }

  function letGoOfHeld() {
    state.held = null;
    localStorage.removeItem(heldKey);
  }

  // A held save is newer than IndexedDB's: a copy holding it would have let it go. It replaces
  // IndexedDB's files, and goes there with the first copy.
  function takeBackHeld() {
    const held = localStorage.getItem(heldKey);
    if (held === null) return;
    for (const [file, bytes] of Object.entries(JSON.parse(held)))
      Module.FS.writeFile(`${folder}/${file}`, fromBase64(bytes));
    state.committed = 1;
    state.held = 1;
    copyToBrowser();
  }

  Module.preRun.push(() => {
    Module.FS.mkdir(folder);
    Module.FS.mount(Module.IDBFS, {}, folder);
    Module.addRunDependency('save');
    Module.FS.syncfs(true, (error) => {
      if (error) console.error('the save could not be read from the browser storage', error);
      try {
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
  // saved: whether every commit so far is in the browser's storage. holdUncopied: for a page
  // about to be left, after the game has saved.
  return { state, saved, holdUncopied };
}

function toBase64(bytes) {
  let text = '';
  for (let i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
  return btoa(text);
}

function fromBase64(text) {
  return Uint8Array.from(atob(text), (char) => char.charCodeAt(0));
}
