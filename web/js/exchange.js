// The save's export and import in dialogs of the page, worded by the game in the player's
// language. The export downloads the save as a file and shows its text to copy; the import takes
// a file the player picks or a text they paste, and hands it to the game through the page's file
// system, where the game reads it as it reads a file dropped on a desktop window. A save file
// dropped on the page is taken the same way, whatever the game shows.
const fileName = 'loneturret-save.txt';
const handedFile = '/tmp/handed-save.txt';

export function installExchange(Module) {
  const dialog = makeDialog();
  const hand = (bytes) => {
    Module.FS.writeFile(handedFile, bytes);
    Module.ccall('lt_page_hand_save_file', null, ['string'], [handedFile]);
  };
  // No further than the game would read (Module.page.maxSaveBytes, set by the game).
  const read = async (file) => new Uint8Array(await file.slice(0, Module.page.maxSaveBytes + 1).arrayBuffer());
  Module.page.offerSave = (text, wording) => {
    download(text);
    showExport(dialog, text, JSON.parse(wording));
    return true;
  };
  Module.page.requestSave = (wording) => showImport(dialog, JSON.parse(wording), read, hand);
  window.addEventListener('dragover', (event) => event.preventDefault());
  window.addEventListener('drop', async (event) => {
    event.preventDefault();
    const [file] = event.dataTransfer?.files ?? [];
    if (file && Module.calledRun) hand(await read(file));
  });
  return dialog;
}

// The game reads the keyboard, the mouse and touches of the whole window; what happens in the
// dialog stays there, so the player can type, paste and select in it.
const keptInDialog = ['keydown', 'keyup', 'keypress', 'mousedown', 'mouseup', 'mousemove', 'wheel',
  'touchstart', 'touchmove', 'touchend', 'touchcancel', 'pointerdown', 'pointerup', 'pointermove'];

function makeDialog() {
  const dialog = document.createElement('dialog');
  dialog.id = 'save-dialog';
  for (const type of keptInDialog) dialog.addEventListener(type, (event) => event.stopPropagation());
  document.body.appendChild(dialog);
  return dialog;
}

function element(tag, properties = {}, ...children) {
  const made = Object.assign(document.createElement(tag), properties);
  made.append(...children);
  return made;
}

function show(dialog, ...content) {
  dialog.replaceChildren(...content);
  if (!dialog.open) dialog.showModal();
}

function download(text) {
  const address = URL.createObjectURL(new Blob([text], { type: 'text/plain' }));
  const link = element('a', { href: address, download: fileName });
  document.body.appendChild(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(address), 60000);
}

// The clipboard needs a secure page and the player's permission; without it the text is selected
// for the player to copy by hand.
async function copy(text, area) {
  try {
    await navigator.clipboard.writeText(text);
    return true;
  } catch {
    area.focus();
    area.select();
    return document.execCommand('copy');
  }
}

function showExport(dialog, text, wording) {
  const area = element('textarea', { id: 'save-text', readOnly: true, value: text, spellcheck: false });
  // The focus goes to a button, not to a text field that would bring up a phone's keyboard.
  const copyButton = element('button', { id: 'save-copy', type: 'button', autofocus: true }, wording.copy);
  copyButton.addEventListener('click', async () => {
    if (await copy(text, area)) copyButton.textContent = wording.copied;
  });
  const done = element('button', { id: 'save-done', type: 'button' }, wording.done);
  done.addEventListener('click', () => dialog.close());
  show(
    dialog,
    element('h2', {}, wording.exportTitle),
    element('p', {}, wording.exportHint),
    area,
    element('div', { className: 'save-buttons' }, copyButton, done),
  );
}

// A picked file is handed in at once; a pasted text when the player says so.
function showImport(dialog, wording, read, hand) {
  const picker = element('input', { id: 'save-file', type: 'file', accept: '.txt,text/plain' });
  picker.addEventListener('change', async () => {
    const [file] = picker.files;
    if (!file) return;
    const bytes = await read(file);
    dialog.close();
    hand(bytes);
  });
  const choose = element('label', { className: 'save-choose', htmlFor: 'save-file' }, wording.chooseFile);
  const area = element('textarea', { id: 'save-paste', spellcheck: false, autocomplete: 'off' });
  const importButton = element('button', { id: 'save-import', type: 'button', disabled: true }, wording.importPasted);
  area.addEventListener('input', () => {
    importButton.disabled = area.value.trim() === '';
  });
  importButton.addEventListener('click', () => {
    dialog.close();
    hand(new TextEncoder().encode(area.value));
  });
  const cancel = element('button', { id: 'save-cancel', type: 'button', autofocus: true }, wording.cancel);
  cancel.addEventListener('click', () => dialog.close());
  show(
    dialog,
    element('h2', {}, wording.importTitle),
    choose,
    picker,
    element('p', {}, wording.pasteHint),
    area,
    element('div', { className: 'save-buttons' }, importButton, cancel),
  );
}
