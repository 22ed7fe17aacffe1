// How the page picks its language and fills its texts, case by case.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { chooseLanguage, fill, fillParts, withoutMnemonic } from '../../web/language.js';

const available = ['en', 'de', 'es', 'fr'];

// [the reader's languages, in order, the page's language]
const choices = [
  [['de-DE', 'en'], 'de'],
  [['de-CH'], 'de'],
  [['fr_CA'], 'fr'],
  [['ES'], 'es'],
  [['en-GB', 'de'], 'en'], // English first stays English
  [['it', 'pt-BR', 'fr'], 'fr'], // the first one the page speaks
  [['it', 'ja'], 'en'], // none: English
  [[], 'en'],
  [undefined, 'en'],
  [['deu'], 'en'], // a language, not a prefix of one
];

test('the first of the reader\'s languages the page speaks, else English', () => {
  for (const [preferred, expected] of choices) {
    assert.equal(chooseLanguage(preferred, available), expected, JSON.stringify(preferred));
  }
});

test('placeholders are filled in place, in any order, and nodes stay nodes', () => {
  assert.equal(fill('%1 of %2 cases', '15', '1,000'), '15 of 1,000 cases');
  assert.equal(fill('%2 sur %1', 'a', 'b'), 'b sur a');
  assert.equal(fill('%1 et %1', 'x'), 'x et x');
  assert.equal(fill('no value for %2', 'x'), 'no value for %2');
  const node = { nodeType: 1 };
  assert.deepEqual(fillParts('%1; %2 in bold.', ['legend', node]), ['legend', '; ', node, ' in bold.']);
});

test('the desktop\'s Alt-key marks are dropped, a doubled "&" kept as one', () => {
  assert.equal(withoutMnemonic('&Calculate'), 'Calculate');
  assert.equal(withoutMnemonic('C&lear'), 'Clear');
  assert.equal(withoutMnemonic('B&erechnen'), 'Berechnen');
  assert.equal(withoutMnemonic('Save && quit'), 'Save & quit');
});
