// The WebAssembly engine, or its plain JavaScript build, against the native
// one, byte for byte: the native dump (tallyglass_web_dump) writes each triple
// with its result, and the module built for Node must give the same line for
// the same triple. A module with a .wasm beside it is given its bytes; the
// JavaScript build (tallyglass-engine-js-node.cjs) carries everything inside.
//
//   TALLYGLASS_WEB_DUMP=<dump program> TALLYGLASS_WEB_NODE_MODULE=<.cjs>
//   [TALLYGLASS_PARITY_COUNT=100000] [TALLYGLASS_PARITY_SEED=20261214]
//   node --test tests/web/parity.test.mjs
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { createRequire } from 'node:module';
import { existsSync, readFileSync } from 'node:fs';
import { createInterface } from 'node:readline';

const require = createRequire(import.meta.url);
const count = Number(process.env.TALLYGLASS_PARITY_COUNT ?? 100000);
const seed = process.env.TALLYGLASS_PARITY_SEED ?? '20261214';

async function loadEngine() {
  const modulePath = process.env.TALLYGLASS_WEB_NODE_MODULE;
  assert.ok(modulePath, 'TALLYGLASS_WEB_NODE_MODULE names the Node build of the module');
  const createEngine = require(modulePath);
  const wasmPath = modulePath.replace(/\.cjs$/, '.wasm');
  const wasm = existsSync(wasmPath);
  console.log(`engine: ${modulePath} (${wasm ? 'WebAssembly' : 'plain JavaScript'})`);
  return createEngine(wasm ? { wasmBinary: readFileSync(wasmPath) } : {});
}

function lineFor(engine, [prevalence, sensitivity, specificity]) {
  const r = engine.calculate(prevalence, sensitivity, specificity);
  return JSON.stringify([prevalence, sensitivity, specificity, r.accepted, r.field,
    r.symbolText, r.emphasisStart, r.emphasisLength, r.groupStart, r.groupLength, r.predictiveValueText, r.ratioCaption,
    r.spokenCounts]);
}

test(`the module gives the native engine's results for fixed cases and ${count} seeded triples`,
  async () => {
    const engine = await loadEngine();
    const dump = spawn(process.env.TALLYGLASS_WEB_DUMP, [String(count), seed],
      { stdio: ['ignore', 'pipe', 'inherit'] });
    const exited = new Promise((resolve) => dump.on('close', resolve));
    let lines = 0;
    let accepted = 0;
    const mismatches = [];
    for await (const line of createInterface({ input: dump.stdout, crlfDelay: Infinity })) {
      const native = JSON.parse(line);
      const wasm = lineFor(engine, native.slice(0, 3));
      lines += 1;
      accepted += native[3] ? 1 : 0;
      if (wasm !== line && mismatches.length < 5) {
        mismatches.push(`${line.slice(0, 200)}\n  wasm: ${wasm.slice(0, 200)}`);
      }
    }
    assert.equal(await exited, 0, 'the native dump ran to its end');
    assert.deepEqual(mismatches, []);
    // Both refusals and results were compared, and every line was.
    assert.ok(lines > count, `${lines} lines compared`);
    assert.ok(accepted > lines / 4 && accepted < lines, `${accepted} of ${lines} accepted`);
    console.log(`parity: ${lines} triples identical (${accepted} results, ${lines - accepted} refusals)`);
  });
