// Offline that survives real networks: after one visit the page opens and
// calculates from its cache when the server answers 503, when a Wi-Fi portal
// answers its login page for every address, and when nothing answers at all;
// an update served behind Cache-Control: max-age=600 still reaches the
// offline cache; the folder's address and index.html are cached once.
//
//   TALLYGLASS_WEB_SITE=build/web TALLYGLASS_WEB_NODE_MODULES=build/node/node_modules
//   node --test tests/web/network.test.mjs
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { chromiumOptions, startServer } from './server.mjs';

const site = process.env.TALLYGLASS_WEB_SITE;
const require = createRequire(join(process.env.TALLYGLASS_WEB_NODE_MODULES, 'noop.js'));
const { chromium } = require('playwright-core');

let browser;
before(async () => { browser = await chromium.launch(chromiumOptions); });
after(() => browser?.close());

async function calculate(page) {
  for (const [id, text] of [['prevFld', '.015'], ['senFld', '.67'], ['specFld', '.91']]) {
    await page.fill(`#${id}`, text);
  }
  await page.press('#specFld', 'Enter');
  await page.waitForSelector('#result:not([hidden])');
  return page.textContent('#pppFld');
}

// A first visit that leaves the page in the worker's hands.
async function visit(server, locale = 'en-US') {
  const context = await browser.newContext({ locale });
  const page = await context.newPage();
  await page.goto(server.url);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.reload();
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  return { context, page };
}

for (const fault of ['503', 'portal', 'silent']) {
  test(`after one visit, a server that answers ${fault === 'silent' ? 'nothing' : fault}: the cached page calculates`,
    { timeout: 120000 }, async () => {
      const server = await startServer(site);
      try {
        const { context, page } = await visit(server);
        server.setFault(fault);
        const seen = server.requests.length;
        const started = Date.now();
        await page.goto(server.url, { timeout: 60000 });
        await page.waitForSelector('label[for="prevFld"]:not(:empty)', { timeout: 60000 });
        assert.equal(await page.textContent('h1'), 'Tallyglass');
        assert.equal(await calculate(page), '.101');
        assert.equal(await page.textContent('#ppTxt'), '10 ÷ (10 + 89)');
        assert.ok(server.requests.length > seen, 'the network was tried first');
        console.log(`${fault}: result after ${Date.now() - started} ms`);
        await context.close();
      } finally {
        await server.close();
      }
    });
}

test('the folder\'s address and index.html are one cached file, fetched once', async () => {
  const server = await startServer(site);
  try {
    const { context, page } = await visit(server);
    const paths = await page.evaluate(async () => {
      const [name] = await caches.keys();
      const requests = await (await caches.open(name)).keys();
      return requests.map((request) => new URL(request.url).pathname);
    });
    assert.equal(paths.filter((path) => path === '/tallyglass/index.html').length, 1);
    assert.deepEqual(paths.filter((path) => path === '/tallyglass/'), []);
    assert.equal(new Set(paths).size, paths.length);
    // The page travelled once: the worker revalidated what the visit had fetched.
    const pages = server.sent.filter(({ path }) => ['/tallyglass/', '/tallyglass/index.html'].includes(path));
    assert.equal(pages.length, 1, JSON.stringify(pages));
    await context.setOffline(true);
    await page.goto(server.url);
    assert.equal(await calculate(page), '.101');
    await context.close();
  } finally {
    await server.close();
  }
});

test('only the reader\'s help travels, and it is there offline', async () => {
  const server = await startServer(site);
  try {
    const { context, page } = await visit(server, 'de-DE');
    // The worker took over and kept the help that passed through it.
    await page.waitForFunction(async () => {
      const [name] = await caches.keys();
      return Boolean(await (await caches.open(name)).match('help-de.html'));
    });
    const helps = server.requests.filter((path) => /help-[a-z]+\.html$/.test(path));
    assert.deepEqual([...new Set(helps)], ['/tallyglass/help-de.html']);
    assert.ok(!server.requests.some((path) => path.endsWith('tallyglass-engine-js.mjs')));
    await context.setOffline(true);
    await page.reload();
    await page.keyboard.press('F1');
    const help = page.locator('#helpWnd .help-text:not([hidden])');
    assert.equal(await help.getAttribute('lang'), 'de');
    assert.ok((await help.textContent()).includes('Entscheidungen'));
    await context.close();
  } finally {
    await server.close();
  }
});

test('an update behind Cache-Control: max-age=600 reaches the offline cache', { timeout: 120000 },
  async () => {
    const folder = mkdtempSync(join(tmpdir(), 'tallyglass-cached-site-'));
    cpSync(site, folder, { recursive: true });
    const server = await startServer(folder, { cacheControl: 'public, max-age=600' });
    try {
      const { context, page } = await visit(server);
      const [first] = await page.evaluate(() => caches.keys());
      // The next version changes its page, its style sheet and its worker's cache.
      const edit = (name, change) => writeFileSync(join(folder, name),
        change(readFileSync(join(folder, name), 'utf8')));
      edit('sw.js', (text) => text.replace(first, `${first}-next`));
      edit('index.html', (text) => text.replace('<h1>', '<h1 data-version="next">'));
      edit('style.css', (text) => `${text}\n/* next */\n`);
      await page.goto(server.url);
      assert.equal(await page.getAttribute('h1', 'data-version'), 'next');
      let names = [];
      for (let tries = 0; tries < 100 && names[0] !== `${first}-next`; ++tries) {
        await page.waitForTimeout(100);
        names = await page.evaluate(() => caches.keys());
      }
      assert.deepEqual(names, [`${first}-next`]);
      const cached = await page.evaluate(async (name) => {
        const cache = await caches.open(name);
        return Promise.all(['index.html', 'style.css']
          .map(async (file) => (await cache.match(file)).text()));
      }, names[0]);
      assert.ok(cached[0].includes('<h1 data-version="next">'), 'the new page is cached');
      assert.ok(cached[1].endsWith('/* next */\n'), 'the new style sheet is cached');
      await context.setOffline(true);
      await page.reload();
      assert.equal(await page.getAttribute('h1', 'data-version'), 'next');
      assert.equal(await calculate(page), '.101');
      await context.close();
    } finally {
      await server.close();
      rmSync(folder, { recursive: true });
    }
  });
