// The fields' input rules, case by case: what a key or a paste makes of the
// field, or null when the field keeps its text.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { editedField, trimmedValue } from '../../web/field-rules.js';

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
  ['', 0, 0, '1,5', true, null],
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

test('a pasted value loses the blanks around it and one line break', () => {
  for (const [pasted, value] of [['.5', '.5'], [' .5 ', '.5'], ['.5\r\n', '.5'],
    ['\u00a0.5\t\r', '.5'], ['.5\n ', '.5'], ['.5\n\n', '.5\n']]) {
    assert.equal(trimmedValue(pasted), value, JSON.stringify(pasted));
  }
});
