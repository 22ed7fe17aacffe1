// The single-file edition as a reader gets it: copied into a fresh folder and
// opened from there (file://) with the network off, in English and German,
// with and without WebAssembly. It calculates the worked example and refuses
// a bad prevalence; nothing leaves the file and the console stays clean; its
// policy allows its one inline script and style by digest and nothing else.
//
//   TALLYGLASS_WEB_SITE=build/web TALLYGLASS_WEB_NODE_MODULES=build/node/node_modules
//   TALLYGLASS_WEB_ARTIFACTS=<dir> node --test tests/web/single-file.test.mjs
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { createHash } from 'node:crypto';
import { createRequire } from 'node:module';
import { copyFileSync, cpSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { chromiumOptions } from './server.mjs';

const site = process.env.TALLYGLASS_WEB_SITE;
const require = createRequire(join(process.env.TALLYGLASS_WEB_NODE_MODULES, 'noop.js'));
const { chromium } = require('playwright-core');
const screenshots = join(process.env.TALLYGLASS_WEB_ARTIFACTS ?? '.', 'screenshots');
const catalogue = JSON.parse(readFileSync(join(site, 'texts.js'), 'utf8')
  .replace(/^[^{]*/, '').replace(/;\s*$/, ''));
const [fileName] = readdirSync(site).filter((name) => /^Tallyglass-\d+\.\d+\.\d+\.html$/.test(name));

let folder;
let fileUrl;
before(() => {
  assert.ok(fileName, `a Tallyglass-<version>.html in ${site}`);
  folder = mkdtempSync(join(tmpdir(), 'tallyglass-download-'));
  copyFileSync(join(site, fileName), join(folder, fileName));
  fileUrl = pathToFileURL(join(folder, fileName)).href;
  mkdirSync(screenshots, { recursive: true });
});
after(() => rmSync(folder, { recursive: true, force: true }));

async function calculate(page, texts) {
  for (const [index, id] of ['prevFld', 'senFld', 'specFld'].entries()) {
    await page.fill(`#${id}`, texts[index]);
  }
  await page.press('#specFld', 'Enter');
}

for (const [name, extraArgs, engine] of [
  ['with WebAssembly', [], 'WebAssembly'],
  ['without WebAssembly (--jitless)', ['--js-flags=--jitless'], 'JavaScript'],
]) {
  test(`from disk, offline, ${name}: English and German, a result and a refusal`, async () => {
    const browser = await chromium.launch({ ...chromiumOptions,
      args: [...chromiumOptions.args, ...extraArgs] });
    try {
      for (const [locale, language] of [['en-US', 'en'], ['de-DE', 'de']]) {
        const context = await browser.newContext({ locale, offline: true,
          viewport: { width: 1280, height: 800 } });
        // Which engine ran: WebAssembly.instantiate is called only by the WebAssembly one.
        await context.addInitScript(() => {
          window.instantiated = 0;
          if (typeof WebAssembly === 'object') {
            const instantiate = WebAssembly.instantiate;
            WebAssembly.instantiate = (...args) => {
              window.instantiated += 1;
              return instantiate.apply(WebAssembly, args);
            };
          }
        });
        const page = await context.newPage();
        const problems = [];
        page.on('console', (message) => {
          if (message.type() === 'error' || message.type() === 'warning') {
            problems.push(`console: ${message.text()}`);
          }
        });
        page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
        context.on('request', (request) => {
          if (request.url() !== fileUrl && !request.url().startsWith('data:')) {
            problems.push(`request: ${request.url()}`);
          }
        });
        await page.goto(fileUrl);
        await page.waitForFunction(() => document.readyState === 'complete');
        const texts = catalogue[language];
        assert.equal(await page.getAttribute('html', 'lang'), language);
        assert.equal(await page.textContent('label[for="prevFld"]'), texts.prevalence);
        await calculate(page, ['.015', '.67', '.91']);
        await page.waitForSelector('#result:not([hidden])');
        assert.equal(await page.textContent('#pppFld'), '.101');
        assert.equal(await page.textContent('#ppTxt'), '10 ÷ (10 + 89)');
        assert.ok((await page.textContent('#note')).includes(texts.groupCases));
        await page.screenshot({ path: join(screenshots,
          `single-file-${engine}-${language}.png`), fullPage: true });
        await calculate(page, ['1', '.5', '.5']);
        assert.equal(await page.textContent('#prevMsg'), texts.prevalenceRefused);
        assert.equal(await page.isVisible('#result'), false);
        assert.equal(await page.evaluate(() => window.instantiated), engine === 'WebAssembly' ? 1 : 0);
        assert.equal(await page.isVisible('#engineMsg'), false);
        // The help and the emblem are inside too.
        await page.keyboard.press('F1');
        assert.equal(await page.getAttribute('#helpWnd .help-text:not([hidden])', 'lang'), language);
        await page.keyboard.press('Escape');
        assert.deepEqual(problems, []);
        await context.close();
      }
    } finally {
      await browser.close();
    }
  });
}

test('the hosted site opened from a folder says to open the single file', async () => {
  const copy = join(folder, 'web');
  cpSync(site, copy, { recursive: true });
  const browser = await chromium.launch(chromiumOptions);
  try {
    const context = await browser.newContext({ locale: 'de-DE', offline: true });
    const page = await context.newPage();
    await page.goto(pathToFileURL(join(copy, 'index.html')).href);
    await page.waitForFunction(() => document.readyState === 'complete');
    for (const language of ['en', 'de', 'fr', 'es']) {
      const notice = page.locator(`.from-disk-notice p[lang="${language}"]`);
      assert.ok(await notice.isVisible(), language);
      assert.equal(await notice.textContent(), catalogue[language].openedFromDisk.replace('%1', fileName));
    }
    await page.screenshot({ path: join(screenshots, 'site-from-folder.png') });
    await context.close();
  } finally {
    await browser.close();
  }
  // Served, and in the single file, the notice stays out of sight.
  const single = readFileSync(join(site, fileName), 'utf8');
  assert.ok(!single.includes('<div class="from-disk-notice">'));
});

test('the single file allows its inline script and style by digest, nothing from anywhere', () => {
  const page = readFileSync(join(site, fileName), 'utf8');
  const policy = page.match(/http-equiv="Content-Security-Policy" content="([^"]*)"/)[1];
  const directives = Object.fromEntries(policy.split(';').map((d) => d.trim().split(/\s+/))
    .map(([directive, ...values]) => [directive, values]));
  const digest = (text) => `'sha256-${createHash('sha256').update(text).digest('base64')}'`;
  const scripts = [...page.matchAll(/<script\b([^>]*)>([\s\S]*?)<\/script>/g)];
  const styles = [...page.matchAll(/<style>([\s\S]*?)<\/style>/g)];
  assert.equal(scripts.length, 1);
  assert.equal(scripts[0][1], ' type="module"');
  assert.equal(styles.length, 1);
  assert.deepEqual(directives['default-src'], ["'none'"]);
  assert.deepEqual(directives['script-src'], [digest(scripts[0][2]), "'wasm-unsafe-eval'"]);
  assert.deepEqual(directives['style-src'], [digest(styles[0][1])]);
  assert.deepEqual(directives['img-src'], ['data:']);
  assert.equal(directives['connect-src'], undefined);
  // Nothing is loaded by address: every src and href is a data: address.
  assert.deepEqual(page.match(/\b(?:src|href)="(?!data:)[^"]*"/g), null);
});
