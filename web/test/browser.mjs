// What the browser tests and the benchmark share: the page served on 127.0.0.1, and the machine's
// own Chromium, headless, showing it as a phone would (390x844 CSS pixels at pixel ratio 3, with
// touch), with a profile of its own that a test may keep across browser starts.
import puppeteer from 'puppeteer-core';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { startServer } from '../tools/serve.mjs';

export const phone = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
export const canvasSize = { width: 720, height: 1280 };

export async function serve(root) {
  const server = await startServer({ root, host: '127.0.0.1', port: 0 });
  return { server, url: `http://127.0.0.1:${server.address().port}/` };
}

export function newProfile() {
  return mkdtempSync(join(tmpdir(), 'lt-chromium-'));
}

export function removeProfile(profile) {
  rmSync(profile, { recursive: true, force: true });
}

export async function launch(profile) {
  const args = [
    '--headless=new',
    '--use-angle=swiftshader',
    '--enable-unsafe-swiftshader',
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
    '--no-first-run',
    '--no-default-browser-check',
  ];
  // Chromium refuses to run as root inside its sandbox.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  return puppeteer.launch({
    executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
    headless: true,
    userDataDir: profile,
    args,
  });
}

// The page as a phone in the given languages (navigator.languages) would show it.
export async function openGame(browser, url, { onResponse, languages = 'en-US,en', beforeLoad } = {}) {
  const page = await browser.newPage();
  await page.setViewport(phone);
  const client = await page.createCDPSession();
  await client.send('Network.setUserAgentOverride', {
    userAgent: await browser.userAgent(),
    acceptLanguage: languages,
  });
  page.on('pageerror', (error) => console.error('page error:', error.message));
  if (onResponse) page.on('response', onResponse);
  if (beforeLoad) await page.evaluateOnNewDocument(beforeLoad);
  await page.goto(url, { waitUntil: 'load' });
  await waitForFrame(page);
  return page;
}

export async function waitForFrame(page, timeout = 30000) {
  await page.waitForFunction(() => window.game?.timing().firstFrame != null, { timeout, polling: 50 });
}

export const dump = (page) => page.evaluate(() => window.game.dump());

// Waits for a condition in the page. Puppeteer polls on animation frames by default, and a hidden
// page runs none: a condition that comes true while the page is hidden (a copy of the save ending
// after another tab came to the front) would never be seen. A hidden page still runs timers.
export const waitInPage = (page, condition, arg, timeout = 10000) =>
  page.waitForFunction(condition, { polling: 100, timeout }, arg);

// Every commit so far is in the browser's storage.
export const savedToBrowser = (page) => waitInPage(page, () => window.game.save.saved());

// Runs the game for a while of real time (the game's own clock follows the display frames).
export const play = (page, ms) => new Promise((done) => setTimeout(done, ms));

// What a page shows, for a failure's message: the game's state and whether the page is in front.
async function shownNow(page) {
  const { state, currentGold } = await dump(page);
  const visibility = await page.evaluate(() => document.visibilityState);
  return `state ${state}, gold ${currentGold}, page ${visibility}`;
}

// A finger on a control, through the page's touch events, where the game says it can be tapped.
export async function tap(page, control, timeout = 5000) {
  let at = null;
  for (const start = Date.now(); !at; await play(page, 100)) {
    at = await page.evaluate((name) => window.game.locate(name), control);
    if (!at && Date.now() - start > timeout) throw new Error(`${control} cannot be tapped now: ${await shownNow(page)}`);
  }
  const box = await page.evaluate(() => {
    const r = document.getElementById('canvas').getBoundingClientRect();
    return { x: r.left, y: r.top, width: r.width, height: r.height };
  });
  // The game's picture is letterboxed into the canvas, keeping its shape.
  const scale = Math.min(box.width / canvasSize.width, box.height / canvasSize.height);
  const left = box.x + (box.width - canvasSize.width * scale) / 2;
  const top = box.y + (box.height - canvasSize.height * scale) / 2;
  await page.touchscreen.tap(left + at.x * scale, top + at.y * scale);
}
