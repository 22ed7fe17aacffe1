// The page never stays blank: without WebAssembly (chromium --jitless, as a
// policy that turns off the JIT leaves it) it calculates with the engine
// compiled to JavaScript; with the .wasm blocked it does too; with both
// engine files blocked it says so beside the buttons, in the reader's
// language, and axe finds nothing; with JavaScript off its <noscript> shows.
// Without WebAssembly, one visit is enough to calculate offline too.
//
//   TALLYGLASS_WEB_SITE=build/web TALLYGLASS_WEB_NODE_MODULES=build/node/node_modules
//   TALLYGLASS_WEB_ARTIFACTS=<dir> node --test tests/web/fallback.test.mjs
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import { mkdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { chromiumOptions, startServer } from './server.mjs';

const require = createRequire(join(process.env.TALLYGLASS_WEB_NODE_MODULES, 'noop.js'));
const { chromium } = require('playwright-core');
const axePath = require.resolve('axe-core/axe.min.js');
const screenshots = join(process.env.TALLYGLASS_WEB_ARTIFACTS ?? '.', 'screenshots');
const catalogue = JSON.parse(readFileSync(join(process.env.TALLYGLASS_WEB_SITE, 'texts.js'), 'utf8')
  .replace(/^[^{]*/, '').replace(/;\s*$/, ''));

let server;
before(async () => {
  server = await startServer(process.env.TALLYGLASS_WEB_SITE);
  mkdirSync(screenshots, { recursive: true });
});
after(() => server?.close());

// A browser of its own (launched with extraArgs), one page in it, and what
// the page asked for and said on its console.
async function openPage(extraArgs, contextOptions = {}, block = []) {
  const browser = await chromium.launch({ ...chromiumOptions,
    args: [...chromiumOptions.args, ...extraArgs] });
  const context = await browser.newContext({ viewport: { width: 1280, height: 800 },
    locale: 'en-US', serviceWorkers: 'block', ...contextOptions });
  const page = await context.newPage();
  const requested = [];
  const errors = [];
  page.on('request', (request) => requested.push(new URL(request.url()).pathname));
  page.on('console', (message) => {
    if (message.type() === 'error') errors.push(message.text());
  });
  page.on('pageerror', (error) => errors.push(error.message));
  for (const name of block) {
    await page.route(`**/${name}`, (route) => route.abort('blockedbyclient'));
  }
  await page.goto(server.url);
  await page.waitForFunction(() => document.readyState === 'complete');
  return { browser, page, requested, errors };
}

async function calculate(page, texts) {
  for (const [index, id] of ['prevFld', 'senFld', 'specFld'].entries()) {
    await page.fill(`#${id}`, texts[index]);
  }
  await page.press('#specFld', 'Enter');
}

test('without WebAssembly the texts show and the JavaScript engine calculates', async () => {
  const { browser, page, requested, errors } = await openPage(['--js-flags=--jitless']);
  try {
    assert.equal(await page.evaluate(() => typeof WebAssembly), 'undefined');
    assert.equal(await page.textContent('label[for="prevFld"]'), catalogue.en.prevalence);
    assert.ok(await page.isVisible('#calcBtn'));
    await calculate(page, ['.015', '.67', '.91']);
    await page.waitForSelector('#result:not([hidden])');
    assert.equal(await page.textContent('#pppFld'), '.101');
    assert.equal(await page.textContent('#ppTxt'), '10 ÷ (10 + 89)');
    await calculate(page, ['1', '.5', '.5']);
    assert.equal(await page.textContent('#prevMsg'), catalogue.en.prevalenceRefused);
    assert.ok(requested.some((path) => path.endsWith('/tallyglass-engine-js.mjs')));
    assert.equal(await page.isVisible('#engineMsg'), false);
    await calculate(page, ['.015', '.67', '.91']);
    await page.screenshot({ path: join(screenshots, 'jitless-1280.png'), fullPage: true });
    assert.deepEqual(errors, []);
  } finally {
    await browser.close();
  }
});

test('without WebAssembly, after one visit, the page calculates offline', async () => {
  const { browser, page } = await openPage(['--js-flags=--jitless'], { serviceWorkers: 'allow' });
  try {
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.waitForFunction(async () => {
      const [name] = await caches.keys();
      return Boolean(await (await caches.open(name)).match('tallyglass-engine-js.mjs'));
    });
    await page.context().setOffline(true);
    await page.reload();
    await calculate(page, ['.015', '.67', '.91']);
    await page.waitForSelector('#result:not([hidden])');
    assert.equal(await page.textContent('#pppFld'), '.101');
  } finally {
    await browser.close();
  }
});

test('with WebAssembly the JavaScript engine is not fetched; a blocked .wasm brings it', async () => {
  {
    const { browser, page, requested } = await openPage([]);
    await calculate(page, ['.015', '.67', '.91']);
    assert.equal(await page.textContent('#pppFld'), '.101');
    assert.ok(!requested.some((path) => path.endsWith('/tallyglass-engine-js.mjs')));
    await browser.close();
  }
  {
    const { browser, page, requested } = await openPage([], {}, ['tallyglass-engine.wasm']);
    await calculate(page, ['.015', '.67', '.91']);
    await page.waitForSelector('#result:not([hidden])');
    assert.equal(await page.textContent('#pppFld'), '.101');
    assert.ok(requested.some((path) => path.endsWith('/tallyglass-engine-js.mjs')));
    await browser.close();
  }
});

test('both engine files blocked: a translated message beside the buttons, axe clean', async () => {
  for (const [locale, language] of [['en-US', 'en'], ['de-DE', 'de'], ['fr-FR', 'fr'], ['es-ES', 'es']]) {
    for (const colorScheme of ['light', 'dark']) {
      const { browser, page } = await openPage([], { locale, colorScheme, bypassCSP: true },
        ['tallyglass-engine.wasm', 'tallyglass-engine-js.mjs']);
      try {
        const message = page.locator('#engineMsg');
        await message.waitFor({ state: 'visible' });
        assert.equal(await message.textContent(), catalogue[language].engineFailed);
        assert.equal(await message.getAttribute('role'), 'alert');
        // Not a blank page: the fields and buttons show in the reader's language.
        assert.equal(await page.textContent('label[for="prevFld"]'), catalogue[language].prevalence);
        assert.ok(await page.isVisible('#prevFld'));
        assert.ok(await page.isVisible('#calcBtn'));
        // Calculate then does nothing else, and the message stays.
        await calculate(page, ['.015', '.67', '.91']);
        assert.equal(await page.isVisible('#result'), false);
        assert.ok(await message.isVisible());
        // The message sits beside the buttons, below them.
        const [buttons, box] = await Promise.all([page.locator('.buttons').boundingBox(),
          message.boundingBox()]);
        assert.ok(box.y >= buttons.y + buttons.height - 1 && box.y - (buttons.y + buttons.height) < 40);
        await page.addScriptTag({ path: axePath });
        const violations = await page.evaluate(async () => {
          const results = await window.axe.run(document, {
            runOnly: { type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa'] } });
          return results.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(' ')}`);
        });
        assert.deepEqual(violations, [], `${language} ${colorScheme}`);
        if (language === 'en' || language === 'de') {
          await page.screenshot({ path: join(screenshots, `engine-blocked-${language}-${colorScheme}.png`) });
        }
      } finally {
        await browser.close();
      }
    }
  }
});

test('JavaScript off: the <noscript> text shows, the empty form does not', async () => {
  const { browser, page } = await openPage([], { javaScriptEnabled: false });
  try {
    const notice = page.locator('.noscript p[lang="en"]');
    assert.ok(await notice.isVisible());
    assert.equal(await notice.textContent(), catalogue.en.noScript);
    for (const language of ['de', 'fr', 'es']) {
      assert.equal(await page.textContent(`.noscript p[lang="${language}"]`), catalogue[language].noScript);
    }
    assert.ok(await page.isVisible('h1'));
    assert.equal(await page.isVisible('#calcBtn'), false);
    await page.screenshot({ path: join(screenshots, 'javascript-off.png') });
  } finally {
    await browser.close();
  }
});
