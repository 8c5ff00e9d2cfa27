// The web build's figures, printed as one JSON object (a benchmark, not a test: nothing here
// passes or fails): download sizes, time from navigation to the first drawn frame, the frames
// delivered a second and the main-thread time per frame in a crowded run of world 5 in headless
// Chromium as a phone, with the canvas sizes it drew at, and the battle logic's frame time under
// node against the desktop build's (left out with --browser-only); each the smallest and the
// middle of --loads repetitions.
//   node web/bench/page-bench.mjs [--site build/web/site] [--native build/release] [--web build/web]
//     [--loads 3] [--browser-only]
import { spawnSync } from 'node:child_process';
import { readFileSync, readdirSync, statSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { parseArgs } from 'node:util';
import { gzipSync } from 'node:zlib';
import { dump, launch, newProfile, openGame, play, removeProfile, serve, tap } from '../test/browser.mjs';
import { saveText } from './save-text.mjs';

const { values: args } = parseArgs({
  options: {
    site: { type: 'string', default: 'build/web/site' },
    native: { type: 'string', default: 'build/release' },
    web: { type: 'string', default: 'build/web' },
    loads: { type: 'string', default: '3' },
    'browser-only': { type: 'boolean', default: false },
  },
});
const site = resolve(args.site);

function filesUnder(folder) {
  return readdirSync(folder).flatMap((name) => {
    const path = join(folder, name);
    return statSync(path).isDirectory() ? filesUnder(path) : [path];
  });
}

function sizes() {
  const files = {};
  for (const path of filesUnder(site)) {
    const bytes = readFileSync(path);
    files[path.slice(site.length + 1)] = { bytes: bytes.length, gzip: gzipSync(bytes).length };
  }
  // The CJK font and the Japanese dictionary come only when a CJK language is shown.
  const latin = Object.entries(files).filter(([name]) => !name.startsWith('fonts/') && !name.startsWith('icu/'));
  return { files, firstVisitLatinGzip: latin.reduce((sum, [, size]) => sum + size.gzip, 0) };
}

const quantile = (values, q) => [...values].sort((a, b) => a - b)[Math.floor(q * (values.length - 1))];

// The time each display frame's callbacks take on the main thread (the game's whole frame), and
// the draw calls, texture binds and texture uploads each sends to WebGL: in a browser without a
// GPU each draw costs the GPU process a fixed share of a frame, whatever it fills.
const frameTimer = () => {
  window.frameWork = [];
  window.frameDraws = [];
  window.frameBinds = [];
  window.frameUploads = [];
  let draws = 0;
  let binds = 0;
  let uploads = 0;
  const counted = (context) => {
    for (const name of ['drawArrays', 'drawElements']) {
      const call = context[name].bind(context);
      context[name] = (...args) => {
        ++draws;
        return call(...args);
      };
    }
    for (const name of ['texImage2D', 'texSubImage2D']) {
      const call = context[name].bind(context);
      context[name] = (...args) => {
        ++uploads;
        return call(...args);
      };
    }
    const bind = context.bindTexture.bind(context);
    context.bindTexture = (...args) => {
      ++binds;
      return bind(...args);
    };
    return context;
  };
  const getContext = HTMLCanvasElement.prototype.getContext;
  HTMLCanvasElement.prototype.getContext = function (type, ...rest) {
    const context = getContext.call(this, type, ...rest);
    return context && type.startsWith('webgl') && !context.counted ? Object.assign(counted(context), { counted: true }) : context;
  };
  const request = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) =>
    request((now) => {
      const start = performance.now();
      draws = 0;
      binds = 0;
      uploads = 0;
      callback(now);
      window.frameWork.push(performance.now() - start);
      window.frameDraws.push(draws);
      window.frameBinds.push(binds);
      window.frameUploads.push(uploads);
    });
};

// The smallest and the middle of a benchmark's repetitions.
const spread = (values) => ({ min: Math.min(...values), median: quantile(values, 0.5), all: values });

async function browserFigures(url) {
  const firstFrames = [];
  const runs = [];
  for (let load = 0; load < Number(args.loads); ++load) {
    const profile = newProfile();
    const browser = await launch(profile);
    try {
      const game = await openGame(browser, url, { beforeLoad: frameTimer });
      firstFrames.push((await game.evaluate(() => window.game.timing())).firstFrame);
      runs.push(await runFigures(game));
    } finally {
      await browser.close();
      removeProfile(profile);
    }
  }
  return {
    firstDrawnFrameMs: spread(firstFrames),
    crowdedRun: {
      framesPerSecond: spread(runs.map((run) => run.framesPerSecond)),
      mainThreadMsPerFrameMedian: spread(runs.map((run) => run.mainThreadMsPerFrame.median)),
      mainThreadMsPerFrameP95: spread(runs.map((run) => run.mainThreadMsPerFrame.p95)),
      drawsPerFrameMedian: spread(runs.map((run) => run.drawsPerFrame.median)),
      textureBindsPerFrameMedian: spread(runs.map((run) => run.textureBindsPerFrame.median)),
      textureUploadsPerFrameMean: spread(runs.map((run) => run.textureUploadsPerFrame.mean)),
      runs,
    },
  };
}

// World 5, the tutorials done and a turret strong enough to hold while the crowd grows, handed in
// as an imported save is. Ten minutes of its play gather about 850 enemies, played at once.
const crowdedSave = saveText({ FirstData: 1, World: 4, Tut1: 1, Tut2: 1, Tut3: 1, Tut4: 1, HP: 3000 });
const crowdFrames = 60 * 600;

async function runFigures(page) {
  await page.evaluate((text) => {
    window.Module.FS.writeFile('/tmp/bench-save.txt', text);
    window.Module.ccall('lt_page_hand_save_file', null, ['string'], ['/tmp/bench-save.txt']);
  }, crowdedSave);
  await page.waitForFunction(() => window.game.dump()?.currentWorld === 4, { timeout: 20000, polling: 100 });
  await play(page, 1000);
  await tap(page, 'HomeView.GoBattle');
  await play(page, 2000);
  await page.evaluate((frames) => window.Module._lt_page_play_frames(frames), crowdFrames);
  await play(page, 5000);
  const start = await page.evaluate(() => {
    window.frameWork = [];
    window.frameDraws = [];
    window.frameBinds = [];
    window.frameUploads = [];
    return performance.now();
  });
  // The canvas's size each half second: the page lowers its pixel ratio while frames are slow.
  const canvasSizes = {};
  for (let sample = 0; sample < 20; ++sample) {
    await play(page, 500);
    const size = await page.evaluate(() => {
      const { width, height } = document.getElementById('canvas');
      return `${width}x${height}`;
    });
    canvasSizes[size] = (canvasSizes[size] ?? 0) + 1;
  }
  // The frames and the time they took are read at one moment, as they were started: frames go
  // on while the page is asked.
  const { work, draws, binds, uploads, end } = await page.evaluate(() => ({
    work: window.frameWork,
    draws: window.frameDraws,
    binds: window.frameBinds,
    uploads: window.frameUploads,
    end: performance.now(),
  }));
  const seconds = (end - start) / 1000;
  const state = await dump(page);
  return {
    // The pixels drawn each frame, as half-second samples counted by size: in headless Chromium
    // a software rasteriser fills them.
    canvasSizes,
    ratioChanges: (await page.evaluate(() => window.game.resolution.state())).changes,
    world: state.currentWorld + 1,
    enemies: state.enemies,
    wave: state.currentWave,
    framesPerSecond: work.length / seconds,
    mainThreadMsPerFrame: { median: quantile(work, 0.5), p95: quantile(work, 0.95), max: Math.max(...work) },
    drawsPerFrame: { median: quantile(draws, 0.5), max: Math.max(...draws) },
    textureBindsPerFrame: { median: quantile(binds, 0.5), max: Math.max(...binds) },
    textureUploadsPerFrame: {
      mean: uploads.reduce((sum, count) => sum + count, 0) / uploads.length,
      max: Math.max(...uploads),
    },
  };
}

function logicBench() {
  const filter = ['--benchmark_filter=BM_BattleFrame', '--benchmark_format=json', '--benchmark_min_time=1'];
  const read = (command, argv) => {
    const run = spawnSync(command, argv, { encoding: 'utf8' });
    return JSON.parse(run.stdout.slice(run.stdout.indexOf('{'))).benchmarks[0].real_time;
  };
  const native = [];
  const web = [];
  for (let repetition = 0; repetition < Number(args.loads); ++repetition) {
    native.push(read(join(args.native, 'bench', 'BattleBench'), filter));
    web.push(read(process.execPath, ['--no-experimental-fetch', join(args.web, 'bench', 'BattleBench.js'), ...filter]));
  }
  return {
    battleFrameUs: { native: spread(native), web: spread(web) },
    webOverNative: { ofMins: Math.min(...web) / Math.min(...native), ofMedians: quantile(web, 0.5) / quantile(native, 0.5) },
  };
}

const { server, url } = await serve(site);
try {
  const figures = { sizes: sizes(), browser: await browserFigures(url) };
  if (!args['browser-only']) figures.logic = logicBench();
  console.log(JSON.stringify(figures, null, 2));
} finally {
  server.close();
}
