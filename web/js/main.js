// The page: prepares the game's module (its canvas and its resolution, its save, its fonts, its
// pause), then loads the game. Each concern is a module of its own that adds to `Module` before
// the game starts.
import { installExchange } from './exchange.js';
import { installFonts } from './fonts.js';
import { installKeeping } from './keeping.js';
import { installLifecycle } from './lifecycle.js';
import { installOffline } from './offline.js';
import { installResolution } from './resolution.js';
import { installSave } from './save.js';

const status = document.getElementById('status');
const started = performance.now();
let firstFrame = null;

const Module = {
  canvas: document.getElementById('canvas'),
  preRun: [],
  postRun: [],
  page: {},
  print: (text) => console.log(text),
  printErr: (text) => console.warn(text),
  setStatus: (text) => {
    status.textContent = text;
  },
  onRuntimeInitialized: () => {
    status.textContent = '';
  },
};
// The game says when it has drawn its first frame (milliseconds since the navigation began).
Module.page.drawn = () => {
  firstFrame ??= performance.now();
};
window.Module = Module;

const save = installSave(Module);
const fonts = installFonts(Module);
installLifecycle(Module, save);
const exchange = installExchange(Module);
const keeping = installKeeping(Module);
const offline = installOffline();
const resolution = installResolution();

// For the page's own tests and benchmarks: what the game shows and where its controls are.
window.game = {
  save,
  fonts,
  exchange,
  keeping,
  offline,
  resolution,
  timing: () => ({ scriptStarted: started, firstFrame }),
  running: () => Boolean(Module.calledRun),
  dump: () => JSON.parse(Module.ccall('lt_page_dump', 'string', [], [])),
  locate: (control) => JSON.parse(Module.ccall('lt_page_locate', 'string', ['string'], [control])),
};

const script = document.createElement('script');
script.src = 'loneturret-web.js';
script.onerror = () => {
  status.textContent = 'The game could not be loaded.';
};
document.body.appendChild(script);
