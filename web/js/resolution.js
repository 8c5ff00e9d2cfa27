// The canvas's pixels follow the screen's pixel ratio, so the game rasterises its text and sprites
// one pixel for each of the screen's. A browser that fills pixels in software (no GPU) can take
// longer to fill a frame at a phone's ratio of 3 than a display frame lasts, while the game's own
// work is a small part of it. Then the canvas drops to a share of the ratio, the same box on the
// page scaling it up, and tries the full ratio again after a while of fast frames: a try is
// judged on its first frames, and every try that fails waits twice as long before the next, so a
// screen that cannot hold it does not switch back and forth, and one that can (home, the menus) is
// crisp again.

// Shares of the screen's pixel ratio the canvas may take, best first: a phone's 3 becomes 2,
// then 1.5. Never below one pixel a CSS pixel.
export const shares = [1, 2 / 3, 1 / 2];

export const defaults = {
  budgetMs: 1000 / 60, // a display frame
  slowOver: 1.1, // frames of the window last longer than this many budgets on average: too slow
  fastUnder: 1.04, // ... shorter than this many: fast
  busyShare: 0.5, // a frame whose callbacks take more of it than this is the game's, not the canvas's
  frames: 45, // the window judged at once: the last frames the canvas was the limit of
  tryFrames: 15, // a raised share is judged on its first frames, and on fewer if they cannot pass
  firstWaitMs: 4000, // fast frames before a try of the next better share
  longestWaitMs: 64000,
  holdsAfterMs: 15000, // a share kept this long counts as holding, and the wait starts over
  gapMs: 500, // a gap between frames this long (a hidden page) starts the window over
  settleMs: 1500, // after a frame the game filled (a new screen rasterised), uploads still follow
};

// Which share of the ratio to draw at, from each display frame's interval and the game's work in
// it. Pure: the caller applies the share it returns.
export class ShareChooser {
  constructor(count, options = {}) {
    this.count = count;
    this.options = { ...defaults, ...options };
    this.step = 0;
    this.intervals = [];
    this.changedAt = 0;
    this.raisedAt = -Infinity;
    this.waitMs = this.options.firstWaitMs;
    this.settledAt = -Infinity;
    this.trying = false;
  }

  setBudget(ms) {
    this.options.budgetMs = ms;
    this.intervals = [];
  }

  // One display frame, `intervalMs` after the last, whose callbacks took `workMs`, at `nowMs`;
  // returns the step to draw at (an index into the shares).
  frame(intervalMs, workMs, nowMs) {
    const o = this.options;
    if (intervalMs > o.gapMs || workMs > intervalMs * o.busyShare) {
      // A hidden page's gap, or the game's own work and the uploads of what it made: not the
      // canvas's fill, and the window starts over once they are done.
      this.intervals = [];
      if (intervalMs <= o.gapMs) this.settledAt = nowMs + o.settleMs;
      return this.step;
    }
    if (nowMs < this.settledAt) return this.step;
    this.intervals.push(intervalMs);
    if (this.intervals.length > o.frames) this.intervals.shift();
    if (this.trying && this.cannotHold()) {
      this.trying = false;
      this.lower(nowMs);
      return this.step;
    }
    if (this.intervals.length < (this.trying ? o.tryFrames : o.frames)) return this.step;
    this.trying = false;
    const mean = this.intervals.reduce((sum, ms) => sum + ms, 0) / this.intervals.length;
    if (mean > o.budgetMs * o.slowOver && this.step < this.count - 1) this.lower(nowMs);
    else if (mean < o.budgetMs * o.fastUnder && this.step > 0) this.tryRaise(nowMs);
    else if (this.step === 0 && nowMs - this.raisedAt > o.holdsAfterMs) this.waitMs = o.firstWaitMs;
    return this.step;
  }

  // A try whose frames so far are too slow for its judgement to pass, even were the rest a
  // display frame each: it goes back down at once instead of after the rest.
  cannotHold() {
    const o = this.options;
    const spent = this.intervals.reduce((sum, ms) => sum + ms, 0);
    return spent + (o.tryFrames - this.intervals.length) * o.budgetMs > o.tryFrames * o.budgetMs * o.slowOver;
  }

  lower(nowMs) {
    const o = this.options;
    // Slow again soon after a raise: that share does not hold here, so wait longer for the next.
    if (nowMs - this.raisedAt < o.holdsAfterMs) this.waitMs = Math.min(this.waitMs * 2, o.longestWaitMs);
    this.raisedAt = -Infinity;
    this.change(this.step + 1, nowMs);
  }

  tryRaise(nowMs) {
    if (nowMs - this.changedAt < this.waitMs) return;
    this.raisedAt = nowMs;
    this.change(this.step - 1, nowMs);
    this.trying = true;
  }

  change(step, nowMs) {
    this.step = step;
    this.changedAt = nowMs;
    this.intervals = [];
  }
}

// The screen's own ratio, read through the browser's accessor; the page's devicePixelRatio is
// that times the chosen share, so the game's canvas takes the lower ratio with every resize.
function screenRatioReader() {
  for (let owner = window; owner; owner = Object.getPrototypeOf(owner)) {
    const property = Object.getOwnPropertyDescriptor(owner, 'devicePixelRatio');
    if (property?.get) return () => property.get.call(window);
  }
  return () => 1;
}

export function installResolution() {
  const screenRatio = screenRatioReader();
  const chooser = new ShareChooser(shares.filter((part, i) => i === 0 || screenRatio() * part >= 1).length);
  let share = 1;
  let changes = 0;
  Object.defineProperty(window, 'devicePixelRatio', { configurable: true, get: () => screenRatio() * share });
  const apply = (step) => {
    if (shares[step] === share) return;
    share = shares[step];
    changes += 1;
    // The game's canvas resizes itself to its box at the page's ratio when the window does.
    window.dispatchEvent(new Event('resize'));
  };

  // Each display frame's start and the time its callbacks (the game's frame) took.
  const request = window.requestAnimationFrame.bind(window);
  let last = null;
  window.requestAnimationFrame = (callback) =>
    request((now) => {
      const start = performance.now();
      callback(now);
      const work = performance.now() - start;
      if (last !== null && now !== last) apply(chooser.frame(now - last, work, now));
      last = now;
    });
  document.addEventListener('visibilitychange', () => {
    last = null;
  });

  return {
    state: () => ({ share, ratio: screenRatio() * share, screenRatio: screenRatio(), changes }),
    // For the page's tests: the span of a display frame the judgement takes as its budget.
    setBudget: (ms) => chooser.setBudget(ms),
  };
}
