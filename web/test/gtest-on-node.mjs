// Runs a GoogleTest program of the web build under node, whole, less the tests a skip list names:
//   node gtest-on-node.mjs PROGRAM.js SKIPS
// Each line of the list is a test pattern (GoogleTest's * and ?) and the reason it cannot run
// under node; every skipped test is printed with its reason, and a pattern that matches no test
// of the program is an error, so the list cannot go stale. Each run gets a temporary folder of its
// own, as every wasm process has the same process id.
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

const [program, skipsFile] = process.argv.slice(2);
const node = [process.execPath, '--no-experimental-fetch', '--stack-size=4096', program];

function readSkips(file) {
  return readFileSync(file, 'utf8')
    .split('\n')
    .map((line) => line.trim())
    .filter((line) => line && !line.startsWith('#'))
    .map((line) => {
      const [pattern, ...reason] = line.split(/\s+/);
      return { pattern, reason: reason.join(' ') };
    });
}

function listTests() {
  const listed = spawnSync(node[0], [...node.slice(1), '--gtest_list_tests'], { encoding: 'utf8' });
  if (listed.status !== 0) throw new Error(`${program} --gtest_list_tests failed:\n${listed.stderr}`);
  const names = [];
  let suite = '';
  for (const line of listed.stdout.split('\n')) {
    if (!line.trim()) continue;
    const name = line.trim().split(/\s+/)[0];
    if (line.startsWith(' ')) names.push(suite + name);
    else suite = name;
  }
  return names;
}

const globToRegex = (pattern) =>
  new RegExp('^' + pattern.replace(/[.+^${}()|[\]\\]/g, '\\$&').replace(/\*/g, '.*').replace(/\?/g, '.') + '$');

const tests = listTests();
const skips = readSkips(skipsFile).map((skip) => ({ ...skip, regex: globToRegex(skip.pattern) }));
const matching = (skip) => tests.filter((name) => skip.regex.test(name));
// One list serves every program, so a pattern is stale only when its suite is this program's.
const suites = [...new Set(tests.map((name) => name.split('.')[0]))];
const ownSuite = (skip) => suites.some((suite) => globToRegex(skip.pattern.split('.')[0]).test(suite));
const stale = skips.filter((skip) => ownSuite(skip) && matching(skip).length === 0);
if (stale.length) {
  console.error(`${skipsFile}: these patterns match no test of ${program}:`);
  for (const skip of stale) console.error(`  ${skip.pattern}`);
  process.exit(1);
}
for (const skip of skips)
  for (const name of matching(skip)) console.log(`SKIPPED under node: ${name} (${skip.reason})`);

const temp = mkdtempSync(join(tmpdir(), 'lt-node-tests-'));
const filter = skips.length ? `-${skips.map((skip) => skip.pattern).join(':')}` : '*';
const run = spawnSync(node[0], [...node.slice(1), `--gtest_filter=${filter}`], {
  stdio: 'inherit',
  env: { ...process.env, TMPDIR: temp },
});
rmSync(temp, { recursive: true, force: true });
process.exit(run.status ?? 1);
