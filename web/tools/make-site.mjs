// Puts the page together in one folder, served as it is: the page's own files, the game's
// script, wasm and data, and the CJK font with the Japanese phrase dictionary (fetched only when a
// CJK language is shown, from where the page's file system keeps them). The
// service worker gets the list of files to keep for offline play and a version from their
// contents, so every change of the page installs anew.
//   node make-site.mjs --page web --game build/web --cjk-font FILE --cjk-dictionary FILE
//     --cjk-dictionary-at /icu/.../cjdict.dict --out build/web/site
import { createHash } from 'node:crypto';
import { copyFileSync, mkdirSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { dirname, join, relative } from 'node:path';
import { parseArgs } from 'node:util';

const { values: args } = parseArgs({
  options: {
    page: { type: 'string' },
    game: { type: 'string' },
    'cjk-font': { type: 'string' },
    'cjk-dictionary': { type: 'string' },
    'cjk-dictionary-at': { type: 'string' },
    out: { type: 'string' },
  },
});

const pageFiles = ['index.html', 'page.css', 'manifest.webmanifest', 'js', 'icons'];
const gameFiles = ['loneturret-web.js', 'loneturret-web.wasm', 'loneturret-web.data'];

function filesUnder(path) {
  if (!statSync(path).isDirectory()) return [path];
  return readdirSync(path)
    .sort()
    .flatMap((name) => filesUnder(join(path, name)));
}

function copy(from, to) {
  mkdirSync(dirname(to), { recursive: true });
  copyFileSync(from, to);
}

rmSync(args.out, { recursive: true, force: true });
const kept = [];
for (const entry of pageFiles)
  for (const file of filesUnder(join(args.page, entry))) {
    const name = relative(args.page, file);
    copy(file, join(args.out, name));
    kept.push(name);
  }
for (const name of gameFiles) {
  copy(join(args.game, name), join(args.out, name));
  kept.push(name);
}
copy(args['cjk-font'], join(args.out, 'fonts', 'cjk.ttc'));
copy(args['cjk-dictionary'], join(args.out, args['cjk-dictionary-at']));

const hash = createHash('sha256');
for (const name of kept) hash.update(name).update(readFileSync(join(args.out, name)));
const version = hash.digest('hex').slice(0, 16);
const worker = readFileSync(join(args.page, 'sw.js'), 'utf8')
  .replace("'VERSION'", JSON.stringify(version))
  .replace('FILES', JSON.stringify(['./', ...kept]));
writeFileSync(join(args.out, 'sw.js'), worker);
console.log(`The page is in ${args.out} (version ${version})`);
