// The save of a page left before its copy reached IndexedDB, held in the page's local storage,
// which takes it at once: a reload or a closed tab drops an IndexedDB write still under way. Only
// the save's files that differ from IndexedDB's are held, with the stamps of what IndexedDB may
// hold under them: the one it held at the last finished copy, and the copy under way. The next
// start takes a held save back only over exactly one of those. Any other stamp means IndexedDB
// took a newer save since (a later copy of this page, or another tab's), and the held one is
// dropped: a killed browser can lose the removal of a held save, never bring it back over a newer.
import { uniqueName } from './save-store.js';

const prefix = 'loneturret-held-save:';

export function makeHeldSave(FS) {
  const key = prefix + uniqueName();

  // stamps: those IndexedDB may hold beneath; paths: the save's own; present: those of them that
  // exist; changed: path -> bytes. False when the local storage refused it (its quota, or none).
  function hold({ stamps, paths, present, changed }) {
    const files = Object.fromEntries(Object.entries(changed).map(([path, bytes]) => [path, toBase64(bytes)]));
    try {
      localStorage.setItem(key, JSON.stringify({ stamps, paths, present, files, at: Date.now() }));
      return true;
    } catch (error) {
      console.error('the save could not be held in the page storage', error);
      return false;
    }
  }

  function drop(which = key) {
    try {
      localStorage.removeItem(which);
    } catch (error) {
      console.error('a held save could not be dropped', error);
    }
  }

  // At start, once the folder holds IndexedDB's save (stamped `stamp`): writes back the newest held
  // save that belongs over it, if any, and drops the others. Returns the key of the one taken back.
  function takeBack(stamp) {
    let taken = null;
    for (const [which, held] of heldSaves().sort(([, a], [, b]) => b.at - a.at)) {
      if (!taken && held.stamps.includes(stamp) && restored(held)) {
        taken = which;
        console.info('the save held when the page was last left is taken back');
      } else {
        drop(which);
        console.info('a held save older than the browser storage\'s is dropped');
      }
    }
    return taken;
  }

  // Every file is decoded before any is written: the folder holds one save or the other, whole.
  function restored(held) {
    let files;
    try {
      files = Object.entries(held.files).map(([path, text]) => [path, fromBase64(text)]);
    } catch (error) {
      console.error('a held save could not be read', error);
      return false;
    }
    for (const path of held.paths)
      if (!held.present.includes(path) && FS.analyzePath(path).exists) FS.unlink(path);
    for (const [path, bytes] of files) FS.writeFile(path, bytes);
    return true;
  }

  return { key, hold, drop, takeBack };
}

function heldSaves() {
  const found = [];
  for (let i = 0; i < localStorage.length; i++) {
    const which = localStorage.key(i);
    if (!which?.startsWith(prefix)) continue;
    const held = parsed(localStorage.getItem(which));
    if (!held) console.error('a held save could not be read');
    found.push([which, held ?? { stamps: [], at: 0 }]);
  }
  return found;
}

function parsed(text) {
  try {
    const held = JSON.parse(text);
    const lists = [held?.stamps, held?.paths, held?.present].every(Array.isArray);
    return lists && typeof held.files === 'object' && typeof held.at === 'number' ? held : null;
  } catch {
    return null;
  }
}

function toBase64(bytes) {
  let text = '';
  for (let i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
  return btoa(text);
}

function fromBase64(text) {
  return Uint8Array.from(atob(text), (char) => char.charCodeAt(0));
}
