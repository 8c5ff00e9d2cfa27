// Opens a balance report in headless Chromium, served on 127.0.0.1, and checks that the page
// logs no error and that every chart was drawn with data. Usage:
//   node web/tests/report-page.test.mjs REPORT.html [SCREENSHOT.png]
import { createServer } from 'node:http';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import puppeteer from 'puppeteer-core';

const [reportFile, screenshot] = process.argv.slice(2);
if (!reportFile) {
  console.error('usage: report-page.test.mjs REPORT.html [SCREENSHOT.png]');
  process.exit(2);
}
const page = readFileSync(reportFile);
const server = createServer((request, response) => {
  response.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8' });
  response.end(page);
});
await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
const address = `http://127.0.0.1:${server.address().port}/report.html`;

const profile = mkdtempSync(join(tmpdir(), 'lt-chromium-'));
const args = ['--headless=new', '--disable-background-networking', '--disable-component-update',
  '--disable-sync', '--no-first-run', `--user-data-dir=${profile}`];
if (process.getuid?.() === 0) args.push('--no-sandbox'); // Chromium refuses root without it
const browser = await puppeteer.launch({ executablePath: process.env.CHROMIUM || '/usr/bin/chromium', args });
const problems = [];
try {
  const tab = await browser.newPage();
  await tab.setViewport({ width: 1400, height: 1000 });
  tab.on('console', (message) => { if (message.type() === 'error') problems.push(`console: ${message.text()}`); });
  tab.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
  await tab.goto(address, { waitUntil: 'load' });
  const charts = await tab.evaluate(() => [...document.querySelectorAll('canvas')].map((canvas) => {
    const chart = Chart.getChart(canvas);
    const points = chart ? chart.data.datasets.reduce((sum, set) => sum + set.data.length, 0) : 0;
    return { id: canvas.id, drawn: Boolean(chart), points, width: canvas.width };
  }));
  if (charts.length === 0) problems.push('the page has no charts');
  for (const chart of charts) {
    if (!chart.drawn) problems.push(`${chart.id} was not drawn`);
    else if (chart.points === 0) problems.push(`${chart.id} has no data`);
    else if (chart.width === 0) problems.push(`${chart.id} has no size`);
  }
  if (screenshot) await tab.screenshot({ path: screenshot, fullPage: true });
  console.log(`report page: ${charts.length} charts checked`);
} finally {
  await browser.close();
  server.close();
  rmSync(profile, { recursive: true, force: true });
}
if (problems.length) {
  console.error(problems.join('\n'));
  process.exit(1);
}
