// The web build in the machine's Chromium, as a phone shows it: a first launch, crisp, its
// canvas's ratio lowered for slow frames and restored, a run played by touch, a factory purchase
// that survives a reload and a killed browser, offline play after the first visit, Japanese
// picked in the settings, and the browser's language.
//   node --test web/test/page.test.mjs   (SITE=build/web/site, SHOTS=folder for screenshots)
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import { join, resolve } from 'node:path';
import {
  canvasSize,
  dump,
  launch,
  newProfile,
  openGame,
  phone,
  play,
  removeProfile,
  savedToBrowser,
  serve,
  tap,
  waitForFrame,
  waitInPage,
} from './browser.mjs';

const site = resolve(process.env.SITE ?? 'build/web/site');
const shots = process.env.SHOTS ? resolve(process.env.SHOTS) : null;
if (shots) mkdirSync(shots, { recursive: true });

let served;
let profile;
let browser;
let page;

before(async () => {
  served = await serve(site);
  profile = newProfile();
  browser = await launch(profile);
  page = await openGame(browser, served.url);
});

after(async () => {
  await browser?.close().catch(() => {});
  served?.server.close();
  removeProfile(profile);
});

async function until(condition, what, timeout = 20000) {
  const start = Date.now();
  for (;;) {
    const state = await dump(page);
    if (condition(state)) return state;
    if (Date.now() - start > timeout) assert.fail(`${what}: not within ${timeout} ms; state ${state.state}`);
    await play(page, 250);
  }
}

async function screenshot(name) {
  if (shots) await page.screenshot({ path: join(shots, `${name}.png`) });
}

test('a first launch shows the tutorial over home', async () => {
  const state = await until((s) => s.views.tutView.alpha === 1, 'the tutorial');
  assert.equal(state.state, 'HOME_MENU');
  assert.equal(state.prefs.FirstData, 1);
  assert.equal(state.language, 'English');
  await screenshot('home');
});

// Crisp and letterboxed: the canvas keeps the picture's shape, as wide as the phone, centred, with
// one pixel of its own for every pixel of the screen it covers.
const shown = () =>
  page.evaluate(() => {
    const canvas = document.getElementById('canvas');
    const r = canvas.getBoundingClientRect();
    return {
      box: { x: r.left, y: r.top, width: r.width, height: r.height },
      pixels: { width: canvas.width, height: canvas.height },
      screen: { width: innerWidth, height: innerHeight },
      resolution: window.game.resolution.state(),
    };
  });

// The canvas's pixels for its box at a pixel ratio, as the game sizes them.
function assertPixelsAt(ratio, { box, pixels }) {
  assert.equal(pixels.width, Math.round(box.width * ratio), `as wide as the box at ratio ${ratio}`);
  assert.ok(Math.abs(pixels.height - box.height * ratio) <= 1, `as high as the box at ratio ${ratio}`);
}

// How fast this machine fills a frame at the full ratio is its own: with every frame counted as
// fast the page draws at it.
const fastFrames = () => page.evaluate(() => window.game.resolution.setBudget(Infinity));

async function untilShare(share, what, timeout) {
  for (const start = Date.now(); (await shown()).resolution.share !== share; await play(page, 100))
    assert.ok(Date.now() - start < timeout, `${what} within ${timeout} ms`);
  await play(page, 500);
  return shown();
}

test('the canvas is the picture\'s shape, centred, at the device\'s pixel ratio', async () => {
  await fastFrames();
  const { box, pixels, screen, resolution } = await untilShare(1, 'the full ratio', 30000);
  assert.equal(box.width, screen.width, 'as wide as a tall phone');
  assert.ok(Math.abs(box.height - (box.width * canvasSize.height) / canvasSize.width) < 1, 'the picture\'s shape');
  assert.ok(Math.abs(box.y - (screen.height - box.height) / 2) < 1, 'centred');
  assert.equal(resolution.screenRatio, phone.deviceScaleFactor);
  assert.equal(resolution.ratio, phone.deviceScaleFactor);
  assertPixelsAt(phone.deviceScaleFactor, { box, pixels });
});

// The picture as a few coarse cells of colour, from a screenshot of the canvas's box.
async function coarsePicture(box) {
  const png = await page.screenshot({ clip: box, encoding: 'base64' });
  return page.evaluate(async (data) => {
    const bytes = Uint8Array.from(atob(data), (c) => c.charCodeAt(0));
    const picture = await createImageBitmap(new Blob([bytes], { type: 'image/png' }));
    const cells = new OffscreenCanvas(9, 16).getContext('2d');
    cells.drawImage(picture, 0, 0, 9, 16);
    return Array.from(cells.getImageData(0, 0, 9, 16).data);
  }, png);
}

const pictureDifference = (a, b) => a.reduce((sum, value, i) => sum + Math.abs(value - b[i]), 0) / a.length;

// Slow frames while the game idles (here: a budget no frame can keep) lower the canvas's ratio
// step by step, and the game draws the same picture into the fewer pixels; frames within the
// display's budget bring the full ratio back.
test('slow frames lower the canvas\'s pixel ratio, and fast ones restore it', async () => {
  await fastFrames();
  const full = await untilShare(1, 'the full ratio', 30000);
  const crisp = await coarsePicture(full.box);
  await page.evaluate(() => window.game.resolution.setBudget(1));
  const lowered = await untilShare(0.5, 'the lowest ratio', 20000);
  assert.equal(lowered.resolution.ratio, phone.deviceScaleFactor / 2);
  assertPixelsAt(lowered.resolution.ratio, lowered);
  assert.deepEqual(lowered.box, full.box, 'the same box on the page');
  const difference = pictureDifference(crisp, await coarsePicture(lowered.box));
  assert.ok(difference < 12, `the same picture at the lower ratio (difference ${difference.toFixed(1)})`);
  await screenshot('home-lowered');

  await fastFrames();
  assertPixelsAt(phone.deviceScaleFactor, await untilShare(1, 'the full ratio back', 30000));
  // The later tests play with the page's own judgement.
  await page.evaluate(() => window.game.resolution.setBudget(1000 / 60));
});

test('touch taps start a run, buy an in-run upgrade, and after the run a factory level', async () => {
  await tap(page, 'HomeView.GoBattle');
  await until((s) => s.state === 'PLAYING', 'the run starts');
  await tap(page, 'GameView.ChangeGameSpeed');
  await until((s) => s.timeScale === 1.5, 'one and a half speed');
  await tap(page, 'GameView.ChangeGameSpeed'); // the double speed comes with a rewarded ad
  await until((s) => s.timeScale === 2, 'double speed');
  const before = await until((s) => s.currentCoin >= 50, 'coins for an upgrade');
  await tap(page, 'MainBoard.ATK.0');
  const bought = await until((s) => s.upgrades.ATK[0].inGameLevel === 1, 'the in-run upgrade');
  assert.ok(bought.currentCoin < before.currentCoin, 'the upgrade was paid with coins');
  await play(page, 15000);
  await screenshot('run');
  await until((s) => s.state === 'GAME_OVER', 'the turret falls', 150000);
  await until((s) => s.views.retriveView.interactable, 'the revive offer');
  await tap(page, 'RetriveView.Exit');
  await until((s) => s.views.resultView.alpha === 1, 'the results');
  await tap(page, 'ResultView.Claim');
  const home = await until((s) => s.state === 'HOME_MENU' && s.currentGold > 0, 'home with the run\'s gold');
  // Each tutorial step closes itself after a few seconds of game time; the later tests reload and
  // expect none of them back, so the steps are waited for rather than a span of real time.
  await until((s) => s.prefs.Tut3 === 1, 'the back-home tutorial closes');
  await tap(page, 'BottomHomeTab.ChooseFactory');
  await play(page, 1000);
  await tap(page, 'FactoryView.ATK.0');
  const factory = await until((s) => s.upgrades.ATK[0].baseLevel === 1, 'the factory level');
  assert.ok(factory.currentGold < home.currentGold, 'the level was paid with gold');
  assert.equal(factory.prefs.ATK, 1);
  await play(page, 500);
  await screenshot('factory');
  await until((s) => s.prefs.Tut4 === 1, 'the factory tutorial closes');
});

test('a browser killed right after a purchase keeps it; leaving and reloading keeps it and the timers', async () => {
  await savedToBrowser(page);
  const bought = await dump(page);
  browser.process().kill('SIGKILL');
  await new Promise((done) => browser.process().once('exit', done));
  browser = await launch(profile);
  page = await openGame(browser, served.url);
  await play(page, 500);
  const restarted = await dump(page);
  assert.equal(restarted.upgrades.ATK[0].baseLevel, 1, 'the purchase survived the kill');
  assert.equal(restarted.currentGold, bought.prefs.Gold);

  // Another tab hides the page: the game pauses, saves its timers and copies the save out.
  const other = await browser.newPage();
  await other.bringToFront();
  await waitInPage(page, () => document.visibilityState === 'hidden' && window.game.save.state.committed > 0);
  await savedToBrowser(page);
  const left = await dump(page);
  await other.close();
  await page.bringToFront();
  await page.reload({ waitUntil: 'load' });
  await waitForFrame(page);
  await play(page, 500);
  const reloaded = await dump(page);
  assert.equal(reloaded.upgrades.ATK[0].baseLevel, 1, 'the purchase survived the reload');
  assert.equal(reloaded.currentGold, bought.prefs.Gold);
  for (const flag of Object.keys(bought.prefs).filter((key) => key.startsWith('Tut')))
    assert.equal(reloaded.prefs[flag], bought.prefs[flag], `tutorial flag ${flag}`);
  assert.equal(reloaded.views.tutView.alpha, 0, 'the finished tutorial does not come back');
  // The idle claim bar goes on from where it was when the page was left, never starting over. It
  // runs on for the frames the page is shown again before the reload, a few on a busy machine.
  assert.ok(left.prefs.ClaimTimer > 0, 'leaving the page saved the idle timer');
  const goneOn = reloaded.prefs.ClaimTimer - left.prefs.ClaimTimer;
  assert.ok(goneOn >= 0 && goneOn < 5, `the idle timer went on by ${goneOn} s across the reload`);
});

test('the page plays offline after the first visit', async () => {
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 20000 });
  await page.setOfflineMode(true);
  try {
    await page.reload({ waitUntil: 'load' });
    await waitForFrame(page);
    await play(page, 500);
    assert.equal((await dump(page)).upgrades.ATK[0].baseLevel, 1);
  } finally {
    await page.setOfflineMode(false);
  }
});

// Requests for the files a CJK language fetches: its font and the Japanese phrase dictionary.
const cjkFiles = (into) => (response) => {
  const path = new URL(response.url()).pathname;
  if (path.startsWith('/fonts/') || path.startsWith('/icu/')) into.push(`${path} ${response.status()}`);
};
const japaneseScript = /[\u3040-\u30ff\u4e00-\u9fff]/;

test('the settings switch the language to Japanese, drawn with the CJK font', async () => {
  const fetched = [];
  page.on('response', cjkFiles(fetched));
  await tap(page, 'HomeView.GoBattle');
  await until((s) => s.state === 'PLAYING', 'a run, whose bar has the settings button');
  await tap(page, 'GameView.ShowSetting');
  const english = await until((s) => s.views.settingView.alpha === 1, 'the settings');
  assert.doesNotMatch(english.views.settingView.texts.settingTxt, japaneseScript);
  for (let taps = 0; (await dump(page)).language !== 'Japanese'; taps++) {
    assert.ok(taps < 11, 'Japanese is one of the languages the settings switch through');
    await tap(page, 'SettingView.SwitchLang');
    await play(page, 100);
  }
  await page.evaluate(() => window.game.fonts.fetched());
  await play(page, 1000);
  const shown = await dump(page);
  for (const [view, text] of [
    ['settingView', 'settingTxt'],
    ['settingView', 'soundTxt'],
    ['settingView', 'musicTxt'],
  ])
    assert.match(shown.views[view].texts[text] ?? '', japaneseScript, `${view}.${text} in Japanese`);
  assert.equal(fetched.length, 2, `the CJK files came once each: ${fetched}`);
  assert.ok(fetched.includes('/fonts/cjk.ttc 200') && fetched.some((file) => /^\/icu\/.*cjdict\.dict 200$/.test(file)));
  await screenshot('settings-japanese');
});

test('the browser\'s language is the game\'s, and Japanese texts are drawn with the CJK font', async () => {
  const japanese = newProfile();
  const other = await launch(japanese);
  try {
    const fetched = [];
    const shown = await openGame(other, served.url, { languages: 'ja-JP,ja', onResponse: cjkFiles(fetched) });
    assert.equal((await shown.evaluate(() => window.game.dump())).language, 'Japanese');
    await shown.evaluate(() => window.game.fonts.fetched());
    assert.equal(fetched.length, 2, `the CJK files came once each: ${fetched}`);
    await play(shown, 1000);
    if (shots) await shown.screenshot({ path: join(shots, 'home-japanese.png') });
  } finally {
    await other.close();
    removeProfile(japanese);
  }
});
