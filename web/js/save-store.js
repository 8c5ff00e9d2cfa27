// The save folder's copy in the browser's IndexedDB, in the records the page's file system reads
// at start (one per path: its time, its mode and, for a file, its bytes). Each copy writes the
// files changed since this page's last copy and a new stamp, in one IndexedDB transaction, so the
// stored stamp names exactly what IndexedDB holds. A copy that finds another stamp than its last
// (another tab of the game copied its own save since) writes the whole folder instead, so
// IndexedDB always holds one page's save, never a mix of two.
const stampName = 'copy-stamp';

export function makeSaveStore(Module, folder) {
  const FS = Module.FS;
  const IDBFS = Module.IDBFS;
  const stampPath = `${folder}/${stampName}`;
  // What IndexedDB holds as far as this page knows: its records by path, and its stamp.
  let known = new Map();
  let knownStamp = null;

  function records() {
    const found = new Map();
    const visit = (dir) => {
      for (const name of FS.readdir(dir)) {
        if (name === '.' || name === '..') continue;
        const path = `${dir}/${name}`;
        const stat = FS.stat(path);
        if (FS.isDir(stat.mode)) {
          found.set(path, { timestamp: stat.mtime, mode: stat.mode });
          visit(path);
        } else if (FS.isFile(stat.mode)) {
          found.set(path, { timestamp: stat.mtime, mode: stat.mode, contents: FS.readFile(path) });
        }
      }
    };
    visit(folder);
    return found;
  }

  function readStamp(path) {
    return FS.analyzePath(path).exists ? FS.readFile(path, { encoding: 'utf8' }) : null;
  }

  // Once the folder was read from IndexedDB: it holds exactly what IndexedDB does.
  function learn() {
    known = records();
    knownStamp = readStamp(stampPath);
  }

  // Writes the folder's changes and a new stamp; calls back once with an error or null, when
  // IndexedDB holds them or has refused them all. Returns the new stamp.
  function copy(done) {
    const stamp = uniqueName();
    FS.writeFile(stampPath, stamp);
    const now = records();
    IDBFS.getDB(folder, (error, db) => {
      if (error) return done(error);
      let transaction;
      try {
        transaction = db.transaction([IDBFS.DB_STORE_NAME], 'readwrite');
      } catch (opening) {
        return done(opening);
      }
      const store = transaction.objectStore(IDBFS.DB_STORE_NAME);
      store.get(stampPath).onsuccess = (event) => {
        const stored = event.target.result;
        const theirs = stored?.contents ? new TextDecoder().decode(stored.contents) : null;
        if (theirs === knownStamp) {
          writeChanges(store, known, now);
        } else {
          store.clear();
          writeChanges(store, new Map(), now);
        }
      };
      transaction.oncomplete = () => {
        known = now;
        knownStamp = stamp;
        done(null);
      };
      transaction.onabort = () => done(transaction.error ?? new Error('the copy was aborted'));
    });
    return stamp;
  }

  // The files among `paths` whose bytes differ from IndexedDB's as this page knows it, and which
  // of `paths` exist now.
  function unconfirmed(paths) {
    const changed = {};
    const present = [];
    for (const path of paths) {
      if (!FS.analyzePath(path).exists) continue;
      present.push(path);
      const bytes = FS.readFile(path);
      if (!sameBytes(known.get(path)?.contents, bytes)) changed[path] = bytes;
    }
    return { stamp: knownStamp, changed, present };
  }

  return { learn, copy, unconfirmed, stamp: () => knownStamp };
}

function writeChanges(store, before, now) {
  for (const [path, record] of now) {
    const old = before.get(path);
    if (!old || old.mode !== record.mode || !sameBytes(old.contents, record.contents)) store.put(record, path);
  }
  for (const path of before.keys()) if (!now.has(path)) store.delete(path);
}

function sameBytes(a, b) {
  if (a === undefined || b === undefined) return a === b;
  if (a.length !== b.length) return false;
  for (let i = 0; i < a.length; i++) if (a[i] !== b[i]) return false;
  return true;
}

// Unique across tabs and starts; the page may be served without a secure origin, where
// crypto.randomUUID is missing.
export function uniqueName() {
  const bytes = crypto.getRandomValues(new Uint8Array(12));
  return Array.from(bytes, (byte) => byte.toString(16).padStart(2, '0')).join('');
}
