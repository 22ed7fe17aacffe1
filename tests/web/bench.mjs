// Benchmark of the web edition (not a test: it reports, it does not judge
// times). Run by scripts/bench-web after scripts/build web:
//   - transfer of a first visit, compressed as a static host would (gzip -9),
//     everything the page and its service worker fetch, pictures included;
//   - navigation to the first result drawn after a scripted click, against a
//     plain static page of the same content without the engine, measured in
//     the same run, alternating, medians of RUNS each;
//   - Lighthouse 12.2.3 with Debian's chromium.
import { createRequire } from 'node:module';
import { execFile } from 'node:child_process';
import { promisify } from 'node:util';
import { cpSync, mkdtempSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { chromiumOptions, startServer } from './server.mjs';

const site = process.env.TALLYGLASS_WEB_SITE;
const modules = process.env.TALLYGLASS_WEB_NODE_MODULES;
const runs = Number(process.env.RUNS ?? 15);
const require = createRequire(join(modules, 'noop.js'));
const { chromium } = require('playwright-core');

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const kb = (bytes) => `${(bytes / 1024).toFixed(1)} KB`;

// Navigation to result drawn: fill, click, wait for the result, then the next frame.
async function firstResult(browser, url) {
  const context = await browser.newContext({ viewport: { width: 1280, height: 800 } });
  const page = await context.newPage();
  await page.goto(url, { waitUntil: 'load' });
  const ms = await page.evaluate(() => new Promise((resolve) => {
    const byId = (id) => document.getElementById(id);
    byId('prevFld').value = '.015';
    byId('senFld').value = '.67';
    byId('specFld').value = '.91';
    const done = () => requestAnimationFrame(() => setTimeout(() => resolve(performance.now())));
    new MutationObserver((_, observer) => {
      if (!byId('result').hidden) {
        observer.disconnect();
        done();
      }
    }).observe(byId('result'), { attributes: true });
    byId('calcBtn').click();
  }));
  await context.close();
  return ms;
}

// The same page with its result written in advance by a plain script.
async function baselineSite(browser, url) {
  const context = await browser.newContext();
  const page = await context.newPage();
  await page.goto(url);
  await page.fill('#prevFld', '.015');
  await page.fill('#senFld', '.67');
  await page.fill('#specFld', '.91');
  await page.click('#calcBtn');
  await page.waitForSelector('#result:not([hidden])');
  const shown = await page.evaluate(() => ({
    value: document.getElementById('pppFld').textContent,
    caption: document.getElementById('ppTxt').textContent,
    grid: document.getElementById('ddFld').innerHTML,
    notice: document.getElementById('resultNotice').textContent,
  }));
  await context.close();
  const folder = mkdtempSync(join(tmpdir(), 'tallyglass-baseline-'));
  cpSync(site, folder, { recursive: true });
  for (const name of ['tallyglass-engine.mjs', 'tallyglass-engine.wasm', 'app.js', 'field-rules.js', 'sw.js']) {
    rmSync(join(folder, name));
  }
  const html = readFileSync(join(site, 'index.html'), 'utf8')
    .replace('<link rel="modulepreload" href="tallyglass-engine.mjs">\n', '')
    .replace('<link rel="preload" href="tallyglass-engine.wasm" as="fetch" crossorigin>\n', '')
    .replace('<link rel="modulepreload" href="field-rules.js">\n', '')
    .replace('src="app.js"', 'src="baseline.js"');
  writeFileSync(join(folder, 'index.html'), html);
  writeFileSync(join(folder, 'baseline.js'), `const shown = ${JSON.stringify(shown)};
document.getElementById('inputs').addEventListener('submit', (event) => {
  event.preventDefault();
  document.getElementById('pppFld').textContent = shown.value;
  document.getElementById('ppTxt').textContent = shown.caption;
  document.getElementById('ddFld').innerHTML = shown.grid;
  document.getElementById('result').hidden = false;
  document.getElementById('resultNotice').textContent = shown.notice;
});
`);
  return folder;
}

const server = await startServer(site, { gzip: true });
const browser = await chromium.launch(chromiumOptions);
try {
  // Transfer of a first visit, service worker's cache filled.
  const context = await browser.newContext();
  const page = await context.newPage();
  const before = server.requests.length;
  await page.goto(server.url, { waitUntil: 'load' });
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForTimeout(500);
  await context.close();
  const fetched = [...new Set(server.requests.slice(before))];
  let total = 0;
  const sizes = [];
  for (const path of fetched) {
    let name = path.slice('/tallyglass/'.length) || 'index.html';
    if (!statSync(join(site, name), { throwIfNoEntry: false })) continue;
    const raw = readFileSync(join(site, name));
    const compressed = gzipSync(raw, { level: 9 }).length;
    total += compressed;
    sizes.push(`${name} ${kb(raw.length)} -> ${kb(compressed)}`);
  }
  console.log(`Transfer, first visit (${fetched.length} requests, gzip -9): ${kb(total)}`);
  for (const line of sizes) console.log(`  ${line}`);

  const baseline = await baselineSite(browser, server.url);
  const plain = await startServer(baseline, { gzip: true });
  const withEngine = [];
  const without = [];
  for (let i = 0; i < runs; ++i) {
    withEngine.push(await firstResult(browser, server.url));
    without.push(await firstResult(browser, plain.url));
  }
  await plain.close();
  rmSync(baseline, { recursive: true });
  const a = median(withEngine);
  const b = median(without);
  console.log(`Navigation to first result drawn: ${a.toFixed(1)} ms, static page without the engine ${b.toFixed(1)} ms, ratio ${(a / b).toFixed(2)}x (medians of ${runs})`);

  // Lighthouse on the same server, with its default (mobile, simulated throttling).
  const report = join(tmpdir(), 'tallyglass-lighthouse.json');
  // chrome-launcher gives the browser a fresh profile of its own.
  const flags = ['--headless', ...chromiumOptions.args];
  try {
    // Asynchronously: the server answering Lighthouse runs in this process.
    await promisify(execFile)(process.execPath, [join(modules, 'lighthouse/cli/index.js'), server.url,
      `--chrome-path=${chromiumOptions.executablePath}`, `--chrome-flags=${flags.join(' ')}`,
      '--only-categories=performance,accessibility,best-practices,seo', '--output=json',
      `--output-path=${report}`, '--quiet']);
    const result = JSON.parse(readFileSync(report, 'utf8'));
    const scores = Object.values(result.categories).map((c) => `${c.title} ${c.score}`);
    console.log(`Lighthouse ${result.lighthouseVersion}: ${scores.join(', ')}`);
    for (const audit of Object.values(result.audits)) {
      if (audit.score !== null && audit.score < 1 && ['binary', 'numeric', 'metricSavings'].includes(audit.scoreDisplayMode)) {
        console.log(`  not passed: ${audit.id} (${audit.title})`);
      }
    }
    const metrics = ['first-contentful-paint', 'largest-contentful-paint', 'total-blocking-time',
      'cumulative-layout-shift', 'speed-index'].map((id) => `${id} ${result.audits[id].displayValue}`);
    console.log(`  ${metrics.join(', ')}`);
  } catch (error) {
    console.log(`Lighthouse failed: ${error.message}`);
  }
} finally {
  await browser.close();
  await server.close();
}
