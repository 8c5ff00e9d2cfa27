// The play scripts played by the web build's command line under node must print, byte for byte,
// what the desktop build prints for the same script, seed and save: every script alone on a fresh
// save, then all of them one after another on one save, so later ones start from saved progress.
//   node play-scripts-match.mjs --web loneturret.js --native loneturret --scripts tests/scripts --assets assets
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readdirSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { parseArgs } from 'node:util';

const { values: args } = parseArgs({
  options: {
    web: { type: 'string' },
    native: { type: 'string' },
    scripts: { type: 'string' },
    assets: { type: 'string' },
  },
});
const scripts = readdirSync(args.scripts)
  .filter((name) => name.endsWith('.jsonl'))
  .sort();

const programs = {
  native: (options) => [args.native, options],
  web: (options) => [process.execPath, ['--no-experimental-fetch', args.web, ...options]],
};

function play(build, script, data) {
  const options = ['play', '--script', join(args.scripts, script), '--data', data, '--seed', '7'];
  options.push('--assets', args.assets, '--lang', 'English', '--debug-keys');
  const [command, argv] = programs[build](options);
  const run = spawnSync(command, argv, { encoding: 'utf8', env: { ...process.env, TMPDIR: data } });
  return { status: run.status, stdout: run.stdout, stderr: run.stderr };
}

function freshSave() {
  return { native: mkdtempSync(join(tmpdir(), 'lt-native-')), web: mkdtempSync(join(tmpdir(), 'lt-web-')) };
}

function expectSamePlay(script, saves) {
  const native = play('native', script, saves.native);
  const web = play('web', script, saves.web);
  assert.equal(native.status, 0, `${script} failed natively: ${native.stderr}`);
  assert.notEqual(native.stdout, '', `${script} printed nothing natively`);
  assert.equal(web.status, native.status, `${script} under node: ${web.stderr}`);
  assert.equal(web.stdout, native.stdout, `${script} printed differently under node`);
}

function removeSaves(saves) {
  for (const folder of Object.values(saves)) rmSync(folder, { recursive: true, force: true });
}

for (const script of scripts) {
  test(`${script} on a fresh save prints the same under node`, () => {
    const saves = freshSave();
    try {
      expectSamePlay(script, saves);
    } finally {
      removeSaves(saves);
    }
  });
}

test('every script in a row on one save prints the same under node', () => {
  const saves = freshSave();
  try {
    for (const script of scripts) expectSamePlay(script, saves);
  } finally {
    removeSaves(saves);
  }
});
