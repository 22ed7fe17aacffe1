// The fields' input rules, case by case: what a key or a paste makes of the
// field, or null when the field keeps its text.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { asciiNumberText, editedField, trimmedValue } from '../../web/field-rules.js';

// [field text, selection start, selection end, inserted, pasted, expected text or null]
const cases = [
  ['', 0, 0, '5', false, '5'],
  ['.01', 3, 3, '5', false, '.015'],
  ['.015', 4, 4, '5', false, null], // a fifth character
  ['.5', 2, 2, '.', false, null], // a second point
  ['', 0, 0, 'a', false, null],
  ['', 0, 0, '-', false, null],
  ['.5', 0, 0, ' ', false, null],
  ['0.01', 4, 4, '5', false, '.015'], // the leading 0 alone stands in the way
  ['0.1', 3, 3, '23', true, '.123'],
  ['10.1', 4, 4, '5', false, null], // a leading digit that is not 0 stays
  ['.015', 0, 4, '0.67', true, '0.67'], // fits as it is: the 0 stays
  ['', 0, 0, '0.015', true, '.015'],
  ['', 0, 0, '  .5\r\n', true, '.5'],
  ['', 0, 0, '\t.25 \n', true, '.25'],
  ['', 0, 0, '.5\n\n', true, null], // only one line break is trimmed
  ['', 0, 0, ' \r\n', true, null], // blanks and a line break alone
  ['', 0, 0, '12345', true, null],
  ['', 0, 0, '1,5', true, '1.5'], // a comma is the point
  ['', 0, 0, ',015', true, '.015'],
  ['', 0, 0, ',', false, '.'],
  ['.5', 2, 2, ',', false, null], // a second point, typed as a comma
  ['', 0, 0, '0,015', true, '.015'],
  ['', 0, 0, '\u0660\u066b\u0665', true, '0.5'], // Arabic-Indic "٠٫٥"
  ['', 0, 0, '\u0660\u066b\u0660\u0661\u0665', true, '.015'],
  ['', 0, 0, '\u06f0\u066b\u06f9', true, '0.9'], // Eastern Arabic-Indic "۰٫۹"
  ['', 0, 0, '\uff10\uff0e\uff16\uff17', true, '0.67'], // full-width "０．６７"
  ['', 0, 0, '\uff0c\uff19\uff11', false, '.91'], // full-width comma "，９１"
  ['', 0, 0, '\u0661\u0662\u0663\u0664\u0665', true, null], // five digits in any script
  ['', 0, 0, '\u0665\u2212', false, null], // a minus sign stays refused
  ['.9', 1, 1, '0', false, '.09'],
  ['.91', 0, 3, '.5', false, '.5'], // replaces the selection
];

test('keys and pastes give the field the text the rules allow', () => {
  for (const [text, start, end, inserted, pasted, expected] of cases) {
    const edit = editedField(text, start, end, inserted, pasted);
    assert.equal(edit ? edit.text : null, expected,
      `${JSON.stringify(inserted)} into ${JSON.stringify(text)} [${start}, ${end})`);
    if (edit) {
      assert.ok(edit.caret >= 0 && edit.caret <= edit.text.length);
    }
  }
});

test('the caret stands after the inserted value', () => {
  assert.equal(editedField('.5', 1, 1, '2', false).caret, 2);
  assert.equal(editedField('0.01', 4, 4, '5', false).caret, 4);
  assert.equal(editedField('', 0, 0, ' .5\n', true).caret, 2);
});

test('digits and separators of other scripts are written in ASCII, nothing else', () => {
  for (const [text, ascii] of [[',', '.'], ['\u066b', '.'], ['\uff0e', '.'], ['\uff0c', '.'],
    ['\u0660\u0661\u0662\u0663\u0664\u0665\u0666\u0667\u0668\u0669', '0123456789'],
    ['\u06f0\u06f1\u06f2\u06f3\u06f4\u06f5\u06f6\u06f7\u06f8\u06f9', '0123456789'],
    ['\uff10\uff11\uff12\uff13\uff14\uff15\uff16\uff17\uff18\uff19', '0123456789'],
    ['\u065f\u066a\u06ef\u06fa\uff0f\uff1a', '\u065f\u066a\u06ef\u06fa\uff0f\uff1a'],
    ['a-1 ', 'a-1 ']]) {
    assert.equal(asciiNumberText(text), ascii, JSON.stringify(text));
  }
});

test('a pasted value loses the blanks around it and one line break', () => {
  for (const [pasted, value] of [['.5', '.5'], [' .5 ', '.5'], ['.5\r\n', '.5'],
    ['\u00a0.5\t\r', '.5'], ['.5\n ', '.5'], ['.5\n\n', '.5\n']]) {
    assert.equal(trimmedValue(pasted), value, JSON.stringify(pasted));
  }
});
