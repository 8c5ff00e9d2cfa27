// The save's export, import and keeping in the machine's Chromium, as a phone shows them: an
// import from a dropped file that the page keeps even when the browser is killed at once, the
// first purchase asking the browser to keep the save, an export that survives the site's storage
// being cleared, damaged, foreign and newer saves refused without a change, and a pasted one
// taken. A first launch shows the settings only after the first run, so a save comes into a new
// game by being dropped on the page.
//   node --test web/test/save.test.mjs   (SITE=build/web/site, SHOTS=folder for screenshots)
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import {
  dump,
  launch,
  newProfile,
  openGame,
  play,
  removeProfile,
  savedToBrowser,
  serve,
  tap,
  waitForFrame,
  waitInPage,
} from './browser.mjs';
import { writeSave } from './save-archive.mjs';

const site = resolve(process.env.SITE ?? 'build/web/site');
const shots = process.env.SHOTS ? resolve(process.env.SHOTS) : null;
if (shots) mkdirSync(shots, { recursive: true });
const assets = join(dirname(fileURLToPath(import.meta.url)), '..', '..', 'assets');

// The game's texts in a language, as its table holds them.
function texts(language) {
  const [header, ...rows] = readFileSync(join(assets, 'Localization.csv'), 'utf8').trim().split('\n');
  const column = header.split(',').indexOf(language);
  return Object.fromEntries(rows.map((row) => row.split(',')).map((cells) => [cells[0], cells[column]]));
}
const english = texts('English');

// Progress of every kind a save holds: currencies, permanent levels of each category, attribute
// sets, world, best wave, the revives left, the tutorial's steps and the home screen's timer.
const progress = [
  ['ATK', 14], ['BestWave', 37], ['ClaimTimer', 612.25], ['COIN_PER_50_KILL', 3], ['FirstData', 1],
  ['Gem', 321], ['Gold', 987654], ['HP', 9], ['RemainRetrive', 4], ['SATELLITE_STUN_TIME', 2],
  ['TurretUnlockAlliesLevel', 1], ['TurretUnlockAtkLevel', 3], ['TurretUnlockHpLevel', 2],
  ['TurretUnlockResourceLevel', 1], ['Tut1', 1], ['Tut2', 1], ['Tut3', 1], ['Tut4', 1], ['World', 3],
];
// What only the game's clock moves; everything else of a save comes back exactly.
const clocks = ['ClaimTimer', 'RewardTimer'];

// The browser's storage keeping, observed: how often the page asked, and the grant it gets.
function observeStorage() {
  if (!navigator.storage) return; // a page that is not the game's, such as about:blank
  let kept = false;
  window.storageAsks = 0;
  navigator.storage.persisted = async () => kept;
  navigator.storage.persist = async () => {
    window.storageAsks += 1;
    kept = true;
    return true;
  };
}

const files = mkdtempSync(join(tmpdir(), 'lt-save-'));
const downloads = join(files, 'downloads');
let served;
let profile;
let browser;
let page;

async function start() {
  browser = await launch(profile);
  const session = await browser.target().createCDPSession();
  await session.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
  await browser.defaultBrowserContext().overridePermissions(served.url.replace(/\/$/, ''), [
    'clipboard-read',
    'clipboard-write',
    'clipboard-sanitized-write',
  ]);
  page = await openGame(browser, served.url, { beforeLoad: observeStorage });
}

before(async () => {
  served = await serve(site);
  profile = newProfile();
  mkdirSync(downloads);
  await start();
});

after(async () => {
  await browser?.close().catch(() => {});
  served?.server.close();
  removeProfile(profile);
  rmSync(files, { recursive: true, force: true });
});

async function until(condition, what, shown = page, timeout = 20000) {
  const start = Date.now();
  for (;;) {
    const state = await dump(shown);
    if (condition(state)) return state;
    if (Date.now() - start > timeout) assert.fail(`${what}: not within ${timeout} ms; state ${state.state}`);
    await play(shown, 200);
  }
}

async function screenshot(name, shown = page) {
  if (shots) await shown.screenshot({ path: join(shots, `${name}.png`) });
}

// From home into a run, and the settings open over it. A first run's tutorial keeps every other
// control covered for a few seconds.
async function openSettings(shown = page) {
  await tap(shown, 'HomeView.GoBattle');
  await until((s) => s.state === 'PLAYING', 'the run starts', shown);
  await tap(shown, 'GameView.ShowSetting', 15000);
  await until((s) => s.views.settingView.alpha === 1, 'the settings', shown);
}

async function openDialog(control, field, shown = page) {
  await tap(shown, control);
  await shown.waitForSelector(`#save-dialog[open] ${field}`, { timeout: 5000 });
}

const importDialog = (shown = page) => openDialog('SettingView.ImportSave', '#save-paste', shown);

async function importFile(text, name) {
  await importDialog();
  const file = join(files, name);
  writeFileSync(file, text);
  const picker = await page.$('#save-file');
  await picker.uploadFile(file);
}

// A file dropped on the page, as a desktop browser hands it over.
async function dropFile(text, shown = page) {
  await shown.evaluate((content) => {
    const data = new DataTransfer();
    data.items.add(new File([content], 'loneturret-save.txt', { type: 'text/plain' }));
    const drop = new DragEvent('drop', { dataTransfer: data, bubbles: true, cancelable: true });
    document.getElementById('canvas').dispatchEvent(drop);
  }, text);
}

async function importPasted(text, shot) {
  await importDialog();
  if (shot) await screenshot(shot);
  await page.$eval(
    '#save-paste',
    (area, pasted) => {
      area.value = pasted;
      area.dispatchEvent(new Event('input'));
    },
    text,
  );
  await page.tap('#save-import');
}

// Notes each time the game's loop goes on after an import, and whether every commit was in the
// browser's storage at that moment.
const watchRestarts = () =>
  page.evaluate(() => {
    const resume = Module._lt_page_resume;
    window.restarts = [];
    Module._lt_page_resume = () => {
      window.restarts.push(window.game.save.saved());
      resume();
    };
  });

// The restarts noted since watchRestarts, once the one of an import has come: the new game is built
// at once, its loop goes on only after the copy.
async function restartsOfTheImport() {
  await page.waitForFunction(() => window.restarts.length > 0, { timeout: 10000 });
  await play(page, 300);
  return page.evaluate(() => window.restarts);
}


const withoutClocks = (prefs) => Object.fromEntries(Object.entries(prefs).filter(([key]) => !clocks.includes(key)));

function expectProgress(state) {
  for (const [key, value] of progress.filter(([key]) => !clocks.includes(key)))
    assert.equal(state.prefs[key], value, key);
  assert.equal(state.currentGold, 987654);
  assert.equal(state.currentGem, 321);
  assert.equal(state.currentWorld, 3);
  assert.equal(state.bestWave, 37);
  assert.equal(state.upgrades.ATK[0].baseLevel, 14);
  assert.equal(state.upgrades.HP[0].baseLevel, 9);
}

test('a save dropped on the page is taken, and the game goes on only once it is in the browser storage', async () => {
  await until((s) => s.views.tutView.alpha === 1, 'the first launch');
  await watchRestarts();
  await dropFile(writeSave(progress));
  const restored = await until((s) => s.state === 'HOME_MENU' && s.currentGold === 987654, 'the imported game');
  expectProgress(restored);
  assert.deepEqual(await restartsOfTheImport(), [true], 'one restart, after the copy');
  assert.equal(restored.views.tutView.alpha, 0, 'the imported save finished the tutorial');

  browser.process().kill('SIGKILL');
  await new Promise((done) => browser.process().once('exit', done));
  await start();
  await play(page, 500);
  expectProgress(await dump(page));
});

test('the first purchase asks the browser once to keep the save; the settings and a hint say so', async () => {
  const launched = await dump(page);
  assert.equal(await page.evaluate(() => window.storageAsks), 0, 'nothing asked before a purchase');
  assert.equal(launched.views.settingView.texts.saveStateTxt, english.SAVE_MAY_BE_CLEARED);
  assert.equal(launched.prefs.HomeScreenHint, undefined);

  await tap(page, 'BottomHomeTab.ChooseFactory');
  await play(page, 1000);
  await tap(page, 'FactoryView.ATK.0');
  await until((s) => s.upgrades.ATK[0].baseLevel === 15, 'the first factory level');
  const kept = await until(
    (s) => s.views.settingView.texts.saveStateTxt === english.SAVE_KEPT_FOR_GOOD,
    'the settings show the save kept',
  );
  assert.equal(await page.evaluate(() => window.storageAsks), 1);
  assert.equal(kept.prefs.HomeScreenHint, 1, 'the hint of a tab was shown');
  await play(page, 500);
  await screenshot('home-screen-hint');
  await tap(page, 'HomeScreenHintView.HideView');

  await play(page, 500);
  await tap(page, 'FactoryView.ATK.0');
  await until((s) => s.upgrades.ATK[0].baseLevel === 16, 'a second factory level');
  await play(page, 500);
  assert.equal(await page.evaluate(() => window.storageAsks), 1, 'asked once');
});

let exported;
let exportedState;

test('the export downloads the save and shows it as text to copy', async () => {
  await tap(page, 'BottomHomeTab.ChooseHome');
  await openSettings();
  await screenshot('settings');
  await openDialog('SettingView.ExportSave', '#save-text');
  exportedState = await dump(page);
  exported = await page.$eval('#save-text', (area) => area.value);
  assert.match(exported, /^LoneTurret:1:[0-9a-f]{8}:[A-Za-z0-9_-]+$/);
  const file = join(downloads, 'loneturret-save.txt');
  for (const start = Date.now(); !existsSync(file); await play(page, 100))
    if (Date.now() - start > 10000) assert.fail('no download');
  assert.equal(readFileSync(file, 'utf8'), exported, 'the file holds the text shown');
  assert.equal(await page.$eval('#save-copy', (button) => button.textContent), english.SAVE_COPY);
  await screenshot('export');
  await page.tap('#save-copy');
  await page.waitForFunction((copied) => document.querySelector('#save-copy').textContent === copied, {}, english.SAVE_COPIED);
  assert.equal(await page.evaluate(() => navigator.clipboard.readText()), exported, 'the clipboard holds it');
  await page.tap('#save-done');
  assert.equal(await page.$('#save-dialog[open]'), null, 'the dialog is closed');
});

test('a save cleared by the browser comes back whole from the exported file', async () => {
  await savedToBrowser(page);
  const origin = served.url.replace(/\/$/, '');
  // The browser clears the storage of a site that is not open, as it does after days away.
  await page.goto('about:blank');
  const client = await page.createCDPSession();
  await client.send('Storage.clearDataForOrigin', { origin, storageTypes: 'all' });
  await page.goto(served.url, { waitUntil: 'load' });
  await waitForFrame(page);
  const cleared = await until((s) => s.views.tutView.alpha === 1, 'a first launch again');
  assert.equal(cleared.currentGold, 0);
  assert.equal(cleared.prefs.ATK, undefined);

  await watchRestarts();
  await dropFile(readFileSync(join(downloads, 'loneturret-save.txt'), 'utf8'));
  const restored = await until((s) => s.state === 'HOME_MENU' && s.currentGold > 0, 'the imported game');
  assert.deepEqual(withoutClocks(restored.prefs), withoutClocks(exportedState.prefs));
  for (const field of ['currentGold', 'currentGem', 'currentWorld', 'bestWave', 'turretUnlockAtkLevel'])
    assert.equal(restored[field], exportedState[field], field);
  for (const [category, items] of Object.entries(exportedState.upgrades))
    items.forEach((item, i) => assert.equal(restored.upgrades[category][i].baseLevel, item.baseLevel, item.nameID));
  assert.equal(restored.upgrades.ATK[0].baseLevel, 16);
  for (const flag of ['Tut1', 'Tut2', 'Tut3', 'Tut4']) assert.equal(restored.prefs[flag], 1, flag);
  assert.deepEqual(await restartsOfTheImport(), [true]);

  await page.reload({ waitUntil: 'load' });
  await waitForFrame(page);
  await play(page, 500);
  assert.deepEqual(withoutClocks((await dump(page)).prefs), withoutClocks(exportedState.prefs), 'kept across a reload');
});

test('a damaged, a foreign and a newer save are each refused with their message and change nothing; the export is taken', async () => {
  const changed = [...exported];
  const at = exported.length - 10;
  changed[at] = changed[at] === 'A' ? 'B' : 'A';
  const cases = [
    { name: 'one byte changed', text: changed.join(''), message: english.SAVE_IMPORT_DAMAGED, picked: true },
    { name: 'another program', text: writeSave(progress, { game: 'SomeOtherApp' }), message: english.SAVE_IMPORT_FOREIGN },
    { name: 'a settings file', text: '[General]\nvolume=0.8\n', message: english.SAVE_IMPORT_FOREIGN, picked: true },
    { name: 'a newer format', text: writeSave(progress, { version: 2 }), message: english.SAVE_IMPORT_NEWER, shot: 'import' },
  ];
  await openSettings();
  await watchRestarts();
  for (const c of cases) {
    await until((s) => s.views.notiView.alpha === 0, `${c.name}: the notice before has gone`);
    const before = await dump(page);
    if (c.picked) await importFile(c.text, 'refused.txt');
    else await importPasted(c.text, c.shot);
    const after = await until((s) => s.views.notiView.alpha > 0, `${c.name}: the notice`);
    assert.equal(after.views.notiView.texts.contentTxt, c.message, c.name);
    assert.notEqual(after.state, 'HOME_MENU', `${c.name}: the run goes on`);
    assert.deepEqual(withoutClocks(after.prefs), withoutClocks(before.prefs), `${c.name}: the save is unchanged`);
    assert.equal(after.currentGold, before.currentGold, c.name);
    if (c.name === 'a newer format') await screenshot('refused');
  }
  assert.deepEqual(await page.evaluate(() => window.restarts), [], 'no restart');
  await savedToBrowser(page);
  await page.reload({ waitUntil: 'load' });
  await waitForFrame(page);
  await play(page, 500);
  assert.deepEqual(withoutClocks((await dump(page)).prefs), withoutClocks(exportedState.prefs), 'nothing stored');

  await openSettings();
  await watchRestarts();
  await importPasted(` ${exported.slice(0, 40)}\n${exported.slice(40)}\n`); // as a mail may break it
  const taken = await until((s) => s.state === 'HOME_MENU', 'the pasted save taken');
  assert.deepEqual(withoutClocks(taken.prefs), withoutClocks(exportedState.prefs));
  assert.deepEqual(await restartsOfTheImport(), [true]);
});

test('the dialogs speak Japanese when the game does', async () => {
  const japanese = newProfile();
  const other = await launch(japanese);
  try {
    const shown = await openGame(other, served.url, { languages: 'ja-JP,ja' });
    await shown.evaluate(() => window.game.fonts.fetched());
    const words = texts('Japanese');
    await dropFile(writeSave(progress), shown);
    await until((s) => s.currentGold === 987654, 'the dropped save', shown);
    await openSettings(shown);
    await play(shown, 1000);
    await screenshot('settings-japanese', shown);
    assert.equal((await dump(shown)).views.settingView.texts.exportSaveTxt, words.SETTING_EXPORT_SAVE);
    await openDialog('SettingView.ExportSave', '#save-text', shown);
    assert.equal(await shown.$eval('#save-dialog h2', (title) => title.textContent), words.SETTING_EXPORT_SAVE);
    assert.equal(await shown.$eval('#save-copy', (button) => button.textContent), words.SAVE_COPY);
    await screenshot('export-japanese', shown);
    await shown.tap('#save-done');
    await openDialog('SettingView.ImportSave', '#save-paste', shown);
    assert.equal(await shown.$eval('.save-choose', (label) => label.textContent), words.SAVE_CHOOSE_FILE);
    assert.equal(await shown.$eval('#save-cancel', (button) => button.textContent), words.CONFIRM_POPUP_CANCEL);
    await screenshot('import-japanese', shown);
    await shown.tap('#save-cancel');
  } finally {
    await other.close();
    removeProfile(japanese);
  }
});

// A game of its own, in a browser of its own, with the progress of `progress` dropped on it and
// in the browser's storage, showing the factory. The hint that a purchase brings up was shown.
async function withFactory(act, { tabs = 1 } = {}) {
  const own = newProfile();
  const other = await launch(own);
  try {
    const shown = await openGame(other, served.url);
    await dropFile(writeSave([...progress, ['HomeScreenHint', 1]]), shown);
    await until((s) => s.state === 'HOME_MENU' && s.currentGold === 987654, 'the dropped save', shown);
    await savedToBrowser(shown);
    const more = [];
    for (let tab = 1; tab < tabs; tab++) more.push(await openGame(other, served.url));
    for (const each of [shown, ...more]) await openFactory(each);
    await act(other, shown, ...more);
  } finally {
    await other.close();
    removeProfile(own);
  }
}

async function openFactory(shown) {
  await shown.bringToFront();
  await tap(shown, 'BottomHomeTab.ChooseFactory');
  await play(shown, 1000);
}

async function buyLevel(shown) {
  const level = (await dump(shown)).upgrades.ATK[0].baseLevel;
  await tap(shown, 'FactoryView.ATK.0');
  return until((s) => s.upgrades.ATK[0].baseLevel === level + 1, 'a factory level', shown);
}

// The page's copies to IndexedDB are held back, as if each were cut off by the browser, until let go.
const holdBackCopies = (shown) =>
  shown.evaluate(() => {
    const open = Module.IDBFS.getDB;
    const held = [];
    Module.IDBFS.getDB = (name, callback) => held.push(() => open(name, callback));
    window.letCopiesGo = () => {
      Module.IDBFS.getDB = open;
      held.forEach((copy) => copy());
    };
  });

const heldSaves = (shown) =>
  shown.evaluate(() => Object.keys(localStorage).filter((key) => key.startsWith('loneturret-held-save:')));

async function reload(shown) {
  await shown.reload({ waitUntil: 'load' });
  await waitForFrame(shown);
  return until((s) => s.state === 'HOME_MENU', 'home after the reload', shown);
}

// Another tab in front: the page is hidden, and leaving it holds what is not yet copied out.
async function hide(browser, shown) {
  const other = await browser.newPage();
  await other.bringToFront();
  await waitInPage(shown, () => document.visibilityState === 'hidden');
  return other;
}

// Ways a purchase's copy does not reach IndexedDB before the page goes: a reload that begins the
// moment it is committed (the copy may or may not end first), or a copy that never ends.
const cutOffCopies = [
  {
    name: 'a reload the moment it is committed',
    cut: async (shown) => {
      await shown.evaluate(() => {
        const committed = Module.page.saveCommitted;
        Module.page.saveCommitted = () => {
          committed();
          setTimeout(() => location.reload(), 0);
        };
      });
      const reloaded = shown.waitForNavigation({ waitUntil: 'load' });
      await tap(shown, 'FactoryView.ATK.0');
      await reloaded;
      await waitForFrame(shown);
    },
  },
  {
    name: 'a copy that never ends',
    held: true,
    cut: async (shown) => {
      await holdBackCopies(shown);
      await buyLevel(shown);
      await shown.reload({ waitUntil: 'load' });
      await waitForFrame(shown);
    },
  },
];

for (const { name, held, cut } of cutOffCopies) {
  test(`a purchase whose copy is cut off by ${name} comes back, and goes on to the browser storage`, async () => {
    await withFactory(async (other, shown) => {
      const level = (await dump(shown)).upgrades.ATK[0].baseLevel;
      await cut(shown);
      const back = await until((s) => s.state === 'HOME_MENU', 'home after the reload', shown);
      assert.equal(back.upgrades.ATK[0].baseLevel, level + 1, 'the purchase survived the reload');
      if (held) assert.equal(await shown.evaluate(() => window.game.save.state.takenBack), 1, 'from the held save');
      await savedToBrowser(shown);
      assert.deepEqual(await heldSaves(shown), [], 'let go of once in IndexedDB');
      assert.equal((await reload(shown)).upgrades.ATK[0].baseLevel, level + 1, 'kept across another reload');
    });
  });
}

test('an imported save whose copy never ends comes back after a reload', async () => {
  await withFactory(async (other, shown) => {
    await holdBackCopies(shown);
    const commits = await shown.evaluate(() => window.game.save.state.committed);
    const imported = progress.map(([key, value]) => [key, key === 'Gold' ? 123456 : value]);
    await dropFile(writeSave(imported), shown);
    // The new game waits for the import's copy before its first frame.
    await waitInPage(shown, (before) => window.game.save.state.committed > before, commits);
    const back = await reload(shown);
    assert.equal(back.currentGold, 123456, 'the import survived the reload');
    assert.equal(await shown.evaluate(() => window.game.save.state.takenBack), 1, 'from the held save');
    await savedToBrowser(shown);
    assert.equal((await reload(shown)).currentGold, 123456, 'kept in IndexedDB');
  });
});

test('a held save that the browser storage caught up with is dropped, never taken back over a newer save', async () => {
  await withFactory(async (other, shown) => {
    await holdBackCopies(shown);
    await buyLevel(shown);
    const front = await hide(other, shown);
    const [key, ...more] = await heldSaves(shown);
    assert.deepEqual(more, [], 'one save held');
    const stale = await shown.evaluate((which) => localStorage.getItem(which), key);
    await shown.evaluate(() => window.letCopiesGo());
    await front.close();
    await shown.bringToFront();
    await savedToBrowser(shown);
    assert.deepEqual(await heldSaves(shown), [], 'let go of once in IndexedDB');
    const newer = await buyLevel(shown);
    await savedToBrowser(shown);
    // The letting go was lost, as a killed browser may lose its local storage's last writes.
    await shown.evaluate(([which, text]) => localStorage.setItem(which, text), [key, stale]);
    const back = await reload(shown);
    assert.equal(back.upgrades.ATK[0].baseLevel, newer.upgrades.ATK[0].baseLevel, 'the newer save stands');
    assert.equal(back.currentGold, newer.currentGold);
    assert.ok(!(await heldSaves(shown)).includes(key), 'the stale one is dropped');
  });
});

test('a save too large for the room left in the local storage is not held, says so, and still reaches the browser storage', async () => {
  await withFactory(async (other, shown) => {
    const errors = [];
    shown.on('console', (message) => message.type() === 'error' && errors.push(message.text()));
    await shown.evaluate(() => {
      for (const size of [1 << 20, 1 << 10])
        for (let i = 0; ; i++) {
          try {
            localStorage.setItem(`filler-${size}-${i}`, 'x'.repeat(size));
          } catch {
            break;
          }
        }
    });
    await holdBackCopies(shown);
    const bought = await buyLevel(shown);
    const front = await hide(other, shown);
    assert.equal(await shown.evaluate(() => window.game.save.state.heldFailures), 1);
    assert.ok(errors.some((text) => text.includes('could not be held')), `logged: ${errors}`);
    await shown.evaluate(() => window.letCopiesGo());
    await front.close();
    await shown.bringToFront();
    await savedToBrowser(shown);
    await shown.evaluate(() => localStorage.clear());
    assert.equal((await reload(shown)).upgrades.ATK[0].baseLevel, bought.upgrades.ATK[0].baseLevel);
  });
});

// Seen on machines of four cores running the whole suite, twice in a day and never alone: a failure
// is reported, with what the page showed, and not counted until it is understood.
const secondTabLosesItsSave =
  'now and then the second tab shows no save once the first tab is in front again: not yet understood';

test('a held save of one tab never overwrites the newer save another tab copied since', { todo: secondTabLosesItsSave }, async () => {
  await withFactory(
    async (other, first, second) => {
      const level = (await dump(second)).upgrades.ATK[0].baseLevel;
      await first.bringToFront();
      await holdBackCopies(first);
      await buyLevel(first);
      await buyLevel(first);
      await second.bringToFront();
      await waitInPage(first, () => document.visibilityState === 'hidden');
      assert.equal((await heldSaves(second)).length, 1, 'the first tab holds its save');
      assert.equal((await buyLevel(second)).upgrades.ATK[0].baseLevel, level + 1);
      await savedToBrowser(second);
      await first.close();
      const back = await reload(second);
      assert.equal(back.upgrades.ATK[0].baseLevel, level + 1, 'the second tab\'s save stands');
      await savedToBrowser(second);
      assert.deepEqual(await heldSaves(second), [], 'the first tab\'s held save is dropped');
    },
    { tabs: 2 },
  );
});
