// The page's choice of a share of the screen's pixel ratio, from frames given one by one: lowered
// while the canvas is the limit of slow frames, not right after a frame the game filled, raised
// after a wait of fast ones, a raise judged on its first frames or on fewer when they cannot
// pass, the wait doubled by every raise that does not hold.
//   node --test web/test/resolution.test.mjs
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { ShareChooser, defaults, shares } from '../js/resolution.js';

const display = 1000 / 60;

// Plays `seconds` of frames `ms` apart whose callbacks take `work`, or up to the first change of
// step when `once`; returns each change with the time it came.
function play(chooser, clock, { ms, work = 0.6, seconds, once = false }) {
  const changes = [];
  for (const end = clock.now + seconds * 1000; clock.now < end && !(once && changes.length); ) {
    clock.now += ms;
    const before = chooser.step;
    const step = chooser.frame(ms, work, clock.now);
    if (step !== before) changes.push({ step, at: clock.now });
  }
  return changes;
}

const started = () => ({ chooser: new ShareChooser(shares.length), clock: { now: 0 } });

test('frames decide the share only when the canvas is their limit', () => {
  const cases = [
    { what: 'a display frame each', ms: display, steps: [] },
    { what: 'slow frames of an idle game go down step by step, no lower than the last', ms: 40, steps: [1, 2] },
    { what: 'slow frames the game itself fills keep the full ratio', ms: 40, work: 30, steps: [] },
    { what: 'a little slower than the display keeps it too', ms: display * 1.05, steps: [] },
    { what: 'gaps of a hidden page are no frames', ms: 600, steps: [] },
  ];
  for (const { what, ms, work, steps } of cases) {
    const { chooser, clock } = started();
    const changes = play(chooser, clock, { ms, work, seconds: 10 });
    assert.deepEqual(
      changes.map((c) => c.step),
      steps,
      what,
    );
  }
});

test('slow frames right after one the game filled do not count, as its uploads follow it', () => {
  const { chooser, clock } = started();
  play(chooser, clock, { ms: 40, seconds: 1.2 });
  const busy = clock.now + 40;
  play(chooser, clock, { ms: 40, work: 30, seconds: 0.04 });
  const [first] = play(chooser, clock, { ms: 40, seconds: 10, once: true });
  assert.ok(first.at >= busy + defaults.settleMs + 40 * (defaults.frames - 1), `lowered ${first.at - busy} ms after`);
  assert.ok(first.at < busy + defaults.settleMs + 40 * (defaults.frames + 2));
});

test('one window of slow frames lowers the share by one step', () => {
  const { chooser, clock } = started();
  const [first] = play(chooser, clock, { ms: 30, seconds: 2 });
  assert.equal(first.at, 30 * defaults.frames);
});

test('a screen of a single pixel a CSS pixel has nothing lower to go to', () => {
  const chooser = new ShareChooser(1);
  assert.deepEqual(play(chooser, { now: 0 }, { ms: 40, seconds: 10 }), []);
});

test('fast frames raise the share after the wait, one step at a time', () => {
  const { chooser, clock } = started();
  const lowest = play(chooser, clock, { ms: 40, seconds: (2 * defaults.frames * 40) / 1000 }).at(-1).at;
  const changes = play(chooser, clock, { ms: display, seconds: 20 });
  assert.deepEqual(
    changes.map((c) => c.step),
    [1, 0],
  );
  assert.ok(changes[0].at - lowest >= defaults.firstWaitMs, 'not before the wait');
  assert.ok(changes[0].at - lowest < defaults.firstWaitMs + 1000, 'soon after it');
  assert.ok(changes[1].at - changes[0].at >= defaults.firstWaitMs);
});

test('a raise that does not hold doubles the wait before the next try, and one that holds resets it', () => {
  const { chooser, clock } = started();
  let [down] = play(chooser, clock, { ms: 40, seconds: 2, once: true });
  const waits = [];
  for (let tries = 0; tries < 3; ++tries) {
    const [up] = play(chooser, clock, { ms: display, seconds: 80, once: true });
    assert.equal(up.step, 0);
    waits.push(up.at - down.at);
    // The full ratio is slow again at once: back down.
    [down] = play(chooser, clock, { ms: 40, seconds: 2, once: true });
    assert.equal(down.step, 1);
  }
  waits.forEach((wait, i) => {
    const least = defaults.firstWaitMs * 2 ** i;
    assert.ok(wait >= least && wait < least + 1000, `try ${i + 1} waited ${wait} ms`);
  });
  // Held at the full ratio for long enough: the next lowering waits only the first wait again.
  play(chooser, clock, { ms: display, seconds: 80, once: true });
  play(chooser, clock, { ms: display, seconds: defaults.holdsAfterMs / 1000 + 1 });
  assert.equal(chooser.step, 0);
  [down] = play(chooser, clock, { ms: 40, seconds: 2, once: true });
  const [up] = play(chooser, clock, { ms: display, seconds: 20, once: true });
  assert.ok(up.at - down.at < defaults.firstWaitMs + 1000, `the wait started over: ${up.at - down.at} ms`);
});

test('a raise is judged on its first frames, at once when they cannot pass, then on the whole window', () => {
  const slow = () => 40;
  const cases = [
    { what: 'slow at once: back down after two frames', interval: slow, lowersAfter: 2 },
    {
      what: 'one dropped frame among fast ones holds',
      interval: (i) => (i === 0 ? 2 * display : display),
      lowersAfter: null,
    },
    {
      what: 'holding its first frames, then slow: judged on the whole window',
      interval: (i) => (i < defaults.tryFrames ? display : 40),
      lowersAfter: defaults.frames,
    },
  ];
  for (const { what, interval, lowersAfter } of cases) {
    const { chooser, clock } = started();
    play(chooser, clock, { ms: 40, seconds: 2, once: true });
    const [up] = play(chooser, clock, { ms: display, seconds: 20, once: true });
    assert.equal(up.step, 0, what);
    let frames = 0;
    while (chooser.step === 0 && frames < 2 * defaults.frames) {
      const ms = interval(frames++);
      chooser.frame(ms, 0.6, (clock.now += ms));
    }
    assert.equal(chooser.step === 0 ? null : frames, lowersAfter, what);
  }
});

test('a new budget judges frames against it from the next window on', () => {
  const { chooser, clock } = started();
  chooser.setBudget(1);
  assert.deepEqual(
    play(chooser, clock, { ms: display, seconds: 3 }).map((c) => c.step),
    [1, 2],
  );
  chooser.setBudget(display);
  assert.deepEqual(
    play(chooser, clock, { ms: display, seconds: 10 }).map((c) => c.step),
    [1, 0],
  );
});
