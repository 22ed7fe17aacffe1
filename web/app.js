// The calculator page: three fields, Calculate and Clear, the result with its
// symbol grid, help and about. Every number and text of a result comes from
// the engine (tallyglass-engine.mjs); this file only puts them on the page.
import createEngine from './tallyglass-engine.mjs';
import { editedField } from './field-rules.js';

const byId = (id) => document.getElementById(id);
const fields = [byId('prevFld'), byId('senFld'), byId('specFld')];
const messages = [byId('prevMsg'), byId('senMsg'), byId('specMsg')];
const hints = ['prevHint', 'senHint', 'specHint'];
// What a refused key or paste says beside its field.
const refusedInput = 'Only digits and one point, at most 4 characters.';

const enginePromise = createEngine();

function showMessage(index, text, invalid) {
  const field = fields[index];
  messages[index].textContent = text;
  if (invalid) {
    field.setAttribute('aria-invalid', 'true');
  } else {
    field.removeAttribute('aria-invalid');
  }
  field.setAttribute('aria-describedby',
    text ? `${messages[index].id} ${hints[index]}` : hints[index]);
}

function clearMessages() {
  fields.forEach((_, index) => showMessage(index, '', false));
}

// Every change goes through the rules before it reaches the field; a refused
// one leaves the field as it was and says why beside it, without a sound.
fields.forEach((field, index) => {
  let accepted = field.value;
  field.addEventListener('beforeinput', (event) => {
    if (!event.inputType.startsWith('insert') || event.inputType === 'insertCompositionText') {
      return;
    }
    if (event.inputType === 'insertLineBreak' || event.inputType === 'insertParagraph') {
      return;
    }
    const inserted = event.data ?? event.dataTransfer?.getData('text/plain') ?? '';
    const pasted = event.inputType !== 'insertText';
    const edit = editedField(field.value, field.selectionStart, field.selectionEnd, inserted, pasted);
    if (!edit) {
      event.preventDefault();
      showMessage(index, refusedInput, false);
      return;
    }
    if (messages[index].textContent === refusedInput) {
      showMessage(index, '', false);
    }
    const typedAsIs = edit.text === field.value.slice(0, field.selectionStart) + inserted
      + field.value.slice(field.selectionEnd);
    if (!typedAsIs) {
      event.preventDefault();
      field.value = edit.text;
      field.setSelectionRange(edit.caret, edit.caret);
      accepted = edit.text;
    }
  });
  // Whatever slipped past (an input method, autofill) is judged as a whole.
  field.addEventListener('input', () => {
    const edit = editedField('', 0, 0, field.value, false);
    if (field.value !== '' && !edit) {
      field.value = accepted;
      showMessage(index, refusedInput, false);
      return;
    }
    if (edit && edit.text !== field.value) {
      field.value = edit.text;
    }
    accepted = field.value;
  });
});

function showResult(result) {
  byId('pppFld').textContent = result.predictiveValueText;
  byId('ppTxt').textContent = result.ratioCaption;
  // The engine's rows end in CR LF; its emphasis range counts a row break as
  // one character, as a text area does.
  const text = result.symbolText.replaceAll('\r\n', '\n');
  const start = result.emphasisStart;
  const end = start + result.emphasisLength;
  const grid = byId('ddFld');
  const group = document.createElement('strong');
  group.textContent = text.slice(start, end);
  grid.replaceChildren(text.slice(0, start), group, text.slice(end));
  byId('result').hidden = false;
  byId('resultNotice').textContent = result.announcement;
}

function hideResult() {
  byId('result').hidden = true;
  byId('ddFld').replaceChildren();
  byId('resultNotice').textContent = '';
}

byId('inputs').addEventListener('submit', async (event) => {
  event.preventDefault();
  const engine = await enginePromise;
  const result = engine.calculate(fields[0].value, fields[1].value, fields[2].value);
  clearMessages();
  if (!result.accepted) {
    hideResult();
    showMessage(result.field, result.message.trim(), true);
    fields[result.field].focus();
    return;
  }
  showResult(result);
});

byId('clearBtn').addEventListener('click', () => {
  fields.forEach((field) => { field.value = ''; });
  clearMessages();
  hideResult();
  fields[0].focus();
});

for (const [buttonId, dialogId] of [['helpBtn', 'helpWnd'], ['aboutBtn', 'aboutWnd']]) {
  const dialog = byId(dialogId);
  byId(buttonId).addEventListener('click', () => dialog.showModal());
  dialog.querySelector('[data-close]').addEventListener('click', () => dialog.close());
}
// The platform's help key, as on the desktop.
document.addEventListener('keydown', (event) => {
  if (event.key === 'F1' && !byId('helpWnd').open) {
    event.preventDefault();
    byId('helpWnd').showModal();
  }
});

if ('serviceWorker' in navigator) {
  window.addEventListener('load', () => {
    navigator.serviceWorker.register('sw.js').catch(() => {});
  });
}
