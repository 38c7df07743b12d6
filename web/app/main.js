// The page: a thin view over the window's logic. It forwards the user's
// actions and shows what the logic decides.

import { WindowLogic } from './window.js';
import { Menubar } from './menus.js';
import * as dialogs from './dialogs.js';
import { Pane } from './pane.js';
import { Batches, LONG_TEXT, LONGEST_TEXT } from './batch.js';

const $ = (id) => document.getElementById(id);
const field = $('Edit1');
const paneArea = $('Memo1');
const pane = new Pane(paneArea, $('PaneParts'));
const statusBar = $('StatusBar1');
const languages = $('ComboBox1');
const countries = $('ComboBox3');
const genders = $('ComboBox4');
const thousandField = $('Edit2');
const decimalField = $('Edit3');
const tabs = { integers: $('TabSheet1'), currency: $('TabSheet2') };

// Where the settings file's text is kept between visits.
const settingsKey = 'lexiquanta.settings';

// The user's number format, as the desktop takes it from the regional
// settings: a blank of any kind stands as a space.
function regionalSeparators() {
    const parts = new Intl.NumberFormat().formatToParts(1234567.5);
    const part = (type, fallback) => {
        const c = parts.find((p) => p.type === type)?.value[0] ?? fallback;
        return /\s/.test(c) ? ' ' : c;
    };
    return { thousand: part('group', ','), decimal: part('decimal', '.') };
}

function storedSettings() {
    try {
        return localStorage.getItem(settingsKey) ?? '';
    } catch {
        return '';
    }
}

const regional = regionalSeparators();
const logic = await WindowLogic.create({ ...regional, settings: storedSettings() });
const texts = logic.texts();
const batches = new Batches($('Busy'));
const count = (n) => n.toLocaleString('en-US');

// ---- Showing what the logic decides

// The choices kept: the settings file's text, written again whenever a
// command changed a choice, as the desktop writes its file.
function keepSettings() {
    const before = storedSettings();
    const after = logic.settingsText(before);
    if (after !== before) {
        try {
            localStorage.setItem(settingsKey, after);
        } catch {
            // Storage refused (a private window): the choices last for this visit.
        }
    }
}

// The page's pane text as the logic reads it back: lines end in LF.
const paneText = () => pane.text;

// What a screen reader hears of a command's result, politely: the words of a
// conversion, the count of a batch's entries, or the message that stands
// instead. The text is set anew, so that the same result is heard again.
function announce(text) {
    const region = $('Announce');
    region.textContent = '';
    requestAnimationFrame(() => (region.textContent = text));
}

function announceEntries(entries, text, done = 'translated') {
    if (entries > 0) {
        announce(`${count(entries)} ${entries === 1 ? 'number' : 'numbers'} ${done}`);
    } else {
        announce(text.trim());
    }
}

// A pane's new text: a conversion's lines (the number as echoed, then its
// words or a message), or a batch's entries.
function announcePane({ text, entries }, done) {
    if (entries) {
        announceEntries(text.split('\n\n').length - 1, text, done);
    } else if (text !== '') {
        const lines = text.split('\n');
        announce((lines.length > 1 ? lines.slice(1) : lines).join(' '));
    }
}

// Reminders wait for the dialogs before them; the focus goes back to the
// field being edited when the reminder arose.
const reminders = [];
async function showReminders() {
    while (reminders.length > 0 && !dialogs.busy()) {
        const [text, back] = reminders.shift();
        await dialogs.message('Reminder', text, back.isConnected ? back : field);
    }
}

// A message of the page's own: a text too long to take.
function notice(text) {
    statusBar.textContent = '';
    announce(text);
    return dialogs.message('Notice', text, document.activeElement ?? field);
}

let shownPage = 'integers';
function showPage(page) {
    shownPage = page;
    const currency = page === 'currency';
    for (const [name, tab] of Object.entries(tabs)) {
        const selected = name === page;
        tab.setAttribute('aria-selected', String(selected));
        tab.tabIndex = selected ? 0 : -1;
    }
    $('Page').setAttribute('aria-labelledby', currency ? 'TabSheet2' : 'TabSheet1');
    for (const element of document.querySelectorAll('[data-page]')) {
        element.hidden = element.dataset.page !== page;
    }
}

function showStyle() {
    const style = logic.style();
    const { font } = style;
    const decoration = [font.underline && 'underline', font.strikeOut && 'line-through']
        .filter(Boolean)
        .join(' ');
    for (const element of [paneArea, $('PrintOut')]) {
        element.style.fontFamily = `"${font.name.replace(/["\\]/g, '')}", sans-serif`;
        element.style.fontSize = `${font.size}pt`;
        element.style.fontWeight = font.bold ? 'bold' : 'normal';
        element.style.fontStyle = font.italic ? 'italic' : 'normal';
        element.style.textDecoration = decoration || 'none';
        element.style.color = style.text;
        element.style.backgroundColor = style.background;
    }
    keepSettings();
    return style;
}

function apply(update) {
    const editing = document.activeElement;
    if (update.field !== null) {
        field.value = update.field;
    }
    if (update.pane !== null) {
        const { text } = update.pane;
        pane.text = text;
        announcePane({ text, entries: update.pane.entries }, update.done);
    }
    if (update.status !== null) {
        statusBar.textContent = update.status.trim();
    }
    showPage(update.page);
    languages.selectedIndex = update.language;
    countries.selectedIndex = update.country;
    genders.selectedIndex = update.gender;
    $('Label11').textContent = update.symbol;
    if (thousandField.value !== update.thousandField) {
        thousandField.value = update.thousandField;
    }
    if (decimalField.value !== update.decimalField) {
        decimalField.value = update.decimalField;
    }
    $('Label9').hidden = !update.spaceLabel;
    keepSettings();
    const back = editing instanceof HTMLInputElement && editing.closest('main') ? editing : field;
    reminders.push(...update.reminders.map((text) => [text, back]));
    showReminders();
}

// For commands that live in modules of their own, and for the tests.
globalThis.lexiquanta = { logic, apply, paneText };

// ---- The lists, the pages and the separator fields

const fill = (list, names) => list.replaceChildren(...names.map((n) => new Option(n)));
const entries = logic.lists();
fill(languages, entries.languages);
fill(countries, entries.countries);
fill(genders, entries.genders);

// ---- Commands on a long text, in a worker

// What a worker's window starts from: the page's regional separators and the
// settings in force, the page in front, and the state it must come to.
const workerWindow = () => ({
    start: { ...regional, settings: logic.settingsText('') },
    page: shownPage,
    state: logic.state(),
});

// A worker's answer for the pane: its parts shown, `update` applied (the
// page's own, for a change the page's window makes itself), the entries
// announced. False when the worker could not run the command.
function showAnswer(answer, update = answer.update, length = 0) {
    if (answer.mismatch) {
        return false;
    }
    if (answer.error !== undefined) {
        notice(
            answer.tooLarge
                ? `The text is too long for the browser's memory: ${count(length)} characters.`
                : answer.error,
        );
        apply(logic.stateUpdate());
        return true;
    }
    if (answer.parts !== null) {
        pane.showParts(answer.parts);
    }
    apply({ ...update, pane: null, status: answer.update.status });
    announceEntries(answer.parts?.entries ?? 0, paneArea.value);
    return true;
}

// A language or country picked: with an empty input field, the pane's
// numbers are written again; a long pane in a worker, the change made here
// only once they are, so that Cancel leaves the window as it was.
async function listChanged(kind, index) {
    batches.cancel();
    const change = (f, p) =>
        kind === 'language'
            ? logic.languageChanged(index, f, p)
            : logic.countryChanged(index, f, p);
    const length = field.value === '' && pane.inParts ? pane.length : 0;
    if (length > LONG_TEXT) {
        const answer = await batches.run(workerWindow(), kind, { index, pane: pane.source });
        if (answer === null) {
            // Cancelled: the lists show the window's choices again, unless
            // the command that cancelled it runs on.
            if (!batches.running) {
                apply(logic.stateUpdate());
            }
            return;
        }
        if (answer.error !== undefined) {
            showAnswer(answer, null, length);
            return;
        }
        if (!answer.mismatch) {
            showAnswer(answer, change('', ''));
            return;
        }
    }
    apply(change(field.value, paneText()));
}

languages.addEventListener('change', () => listChanged('language', languages.selectedIndex));
countries.addEventListener('change', () => listChanged('country', countries.selectedIndex));
genders.addEventListener('change', () => {
    batches.cancel();
    apply(logic.genderChanged(genders.selectedIndex, field.value));
});
thousandField.addEventListener('input', () => {
    batches.cancel();
    apply(logic.thousandFieldChanged(thousandField.value));
});
decimalField.addEventListener('input', () => {
    batches.cancel();
    apply(logic.decimalFieldChanged(decimalField.value));
});

function turnPage(page) {
    batches.cancel();
    apply(logic.pageChanged(page));
    field.focus();
}
for (const [name, tab] of Object.entries(tabs)) {
    tab.addEventListener('click', () => turnPage(name));
}
// The tabs follow the arrow keys, as a tab list does.
$('PageControl1').addEventListener('keydown', (event) => {
    const order = ['integers', 'currency'];
    const step = { ArrowRight: 1, ArrowDown: 1, ArrowLeft: -1, ArrowUp: -1 }[event.key];
    if (step === undefined) {
        return;
    }
    event.preventDefault();
    const current = order.findIndex((name) => tabs[name] === document.activeElement);
    const next = order[(current + step + order.length) % order.length];
    batches.cancel();
    apply(logic.pageChanged(next));
    tabs[next].focus();
});

// ---- The input field

$('Entry').addEventListener('submit', (event) => {
    event.preventDefault();
    batches.cancel();
    apply(logic.convert(field.value));
});

field.addEventListener('beforeinput', (event) => {
    if (event.inputType !== 'insertText' || event.data === null) {
        return;
    }
    // A text of more than one character (a dead key's, say) is no key the
    // filter knows: it stands as a NUL, as in the desktop window.
    const key = [...event.data].length === 1 ? event.data : '\0';
    if (!logic.keyAccepted(field.value, field.selectionStart ?? field.value.length, key)) {
        event.preventDefault();
    }
});

// ---- Hints: the short part as a tooltip, the long one in the status bar

const hints = new Map([
    [$('BitBtn2'), 'Load and translate numbers from Clipboard (Ctrl+Alt+V)'],
    [thousandField, ' Thousand separator must match the numbers format'],
    [decimalField, ' Decimal separator must match the numbers format'],
]);
for (const [element, hint] of hints) {
    element.addEventListener('pointerenter', () => (statusBar.textContent = hint.trim()));
    element.addEventListener('pointerleave', () => (statusBar.textContent = ''));
}

// ---- Numbers from Clipboard

// Waits until the browser has painted what changed (the busy status).
function painted() {
    return new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0)));
}

let clipboardBusy = false;
async function translateText(text) {
    if (clipboardBusy) {
        return;
    }
    if (text !== null && text.length > LONGEST_TEXT) {
        await notice(
            `The text is too long: ${count(text.length)} characters. The page translates at most ${count(LONGEST_TEXT)} at a time.`,
        );
        return;
    }
    clipboardBusy = true;
    statusBar.textContent = texts.translating;
    try {
        if (text !== null && text.length > LONG_TEXT) {
            // The command empties the input field as it starts: what is typed
            // while the worker translates stays.
            const started = workerWindow();
            field.value = '';
            const answer = await batches.run(started, 'clipboard', { text });
            if (answer === null) {
                statusBar.textContent = '';
                return;
            }
            if (showAnswer(answer, { ...answer.update, field: null }, text.length)) {
                return;
            }
        }
        await painted();
        apply(logic.translateClipboard(text));
    } finally {
        clipboardBusy = false;
    }
}

async function fromClipboard() {
    let text;
    try {
        text = await navigator.clipboard.readText();
    } catch {
        // The browser lets the page read the clipboard only on a paste:
        // the user pastes into a box.
        text = await dialogs.paste(field);
        if (text === undefined) {
            return;
        }
    }
    translateText(text);
    field.focus();
}

// A paste anywhere but into a field or the pane is a batch to translate.
document.addEventListener('paste', (event) => {
    const target = event.target;
    if (target instanceof HTMLInputElement || target instanceof HTMLTextAreaElement) {
        return;
    }
    if (target instanceof Element && target.closest('dialog')) {
        return;
    }
    event.preventDefault();
    const text = event.clipboardData?.types.includes('text/plain')
        ? event.clipboardData.getData('text/plain')
        : null;
    translateText(text);
});

$('BitBtn2').addEventListener('click', fromClipboard);

// ---- The pane's commands

function download(name, bytes) {
    const url = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
    const link = document.createElement('a');
    link.href = url;
    link.download = name;
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), 60_000);
}

async function saveAs() {
    batches.cancel();
    const name = await dialogs.saveFileName(field);
    if (!name) {
        return;
    }
    let save = null;
    if (pane.length > LONG_TEXT) {
        const answer = await batches.run(workerWindow(), 'saveAs', { name, pane: pane.source });
        if (answer === null) {
            return;
        }
        if (answer.error !== undefined) {
            await notice(
                `The text is too long for the browser's memory: ${count(pane.length)} characters.`,
            );
            return;
        }
        save = answer.mismatch ? null : answer;
    }
    save ??= logic.saveAs(name, paneText());
    if (save.question !== '' && !(await dialogs.confirmSave(save.question, field))) {
        return;
    }
    download(name, save.bytes);
}

// Printing: the pane's text in its font and colours, with the print job's
// title as the document's while the browser prints. The browser's own print
// command comes through the same two steps.
let titleBeforePrint = null;
function preparePrint() {
    $('PrintOut').textContent = paneText();
    titleBeforePrint ??= document.title;
    document.title = texts.printJobTitle;
}
function endPrint() {
    if (titleBeforePrint !== null) {
        document.title = titleBeforePrint;
        titleBeforePrint = null;
    }
}
window.addEventListener('beforeprint', preparePrint);
window.addEventListener('afterprint', endPrint);
function print() {
    preparePrint();
    window.print();
    endPrint();
}

async function chooseFont() {
    const style = logic.style();
    const font = await dialogs.chooseFont(style.font, field);
    if (!font) {
        return;
    }
    logic.setFont(font);
    const shown = showStyle();
    // A cancelled colour keeps the chosen font; one the text would not show
    // in on the background is refused.
    const color = await dialogs.chooseColor('Text Colour', shown.text, field, (css) =>
        logic.textShows(css) ? '' : texts.invisibleText,
    );
    if (color) {
        logic.setTextColor(color);
        showStyle();
    }
}

// The background's colour box opens on the colour last chosen in it.
let lastBackground = '#000000';
async function chooseBackground() {
    const color = await dialogs.chooseColor('Background Colour', lastBackground, field, (css) =>
        logic.textShows(css, true) ? '' : texts.invisibleText,
    );
    if (color) {
        lastBackground = color;
        logic.setBackground(color);
        showStyle();
    }
}

function editCommand(command) {
    paneArea.focus();
    document.execCommand(command);
}

async function paste() {
    paneArea.focus();
    try {
        document.execCommand('insertText', false, await navigator.clipboard.readText());
    } catch {
        statusBar.textContent = 'Paste with Ctrl+V';
    }
}

function close() {
    keepSettings();
    window.close();
    // A page that the browser keeps open ends its window all the same.
    $('FormMain').hidden = true;
    document.querySelector('header').hidden = true;
    $('Closed').hidden = false;
    $('Closed').querySelector('a').focus();
}

const menubar = new Menubar($('MainMenu1'), {
    FromClipboard1: fromClipboard,
    Generate1: async () => {
        batches.cancel();
        const { openGenerator } = await import('./generator.js');
        await openGenerator({ logic, apply });
    },
    SaveAs1: saveAs,
    Print1: print,
    Open1: close,
    Undo1: () => editCommand('undo'),
    Cut1: () => editCommand('cut'),
    Copy1: () => editCommand('copy'),
    Paste1: paste,
    Delete1: () => editCommand('delete'),
    SelectAll1: () => editCommand('selectAll'),
    Font1: chooseFont,
    Background1: chooseBackground,
    Licenseagriment1: () => window.open(texts.licenseFile, '_blank', 'noopener'),
    Homepage1: () => window.open(texts.homePage, '_blank', 'noopener'),
    about1: () => dialogs.about(texts, field),
});
// The Edit menu's items for the selection are enabled when there is one.
menubar.beforeOpen = (menu) => {
    if (menu.id === 'Edit4') {
        const selected = paneArea.selectionStart !== paneArea.selectionEnd;
        for (const id of ['Cut1', 'Copy1', 'Delete1']) {
            $(id).setAttribute('aria-disabled', String(!selected));
        }
    }
};

// ---- Keys: access keys, shortcuts

function accessKeyTarget(key) {
    const label = [...document.querySelectorAll('main label[data-key], main [role=tab][data-key]')]
        .filter((e) => e.dataset.key === key && !e.closest('[hidden]'))
        .at(0);
    if (!label) {
        return null;
    }
    return label.htmlFor ? $(label.htmlFor) : label;
}

document.addEventListener('keydown', (event) => {
    const key = event.key.toLowerCase();
    const altLetter = event.altKey && !event.ctrlKey && !event.metaKey && key.length === 1;
    if (dialogs.busy()) {
        if (altLetter) {
            event.preventDefault();
            dialogs.accessKey(key);
        }
        return;
    }
    if (event.key === 'Escape' && batches.running) {
        event.preventDefault();
        batches.cancel();
    } else if (event.ctrlKey && event.altKey && key === 'v') {
        event.preventDefault();
        fromClipboard();
    } else if (event.ctrlKey && !event.altKey && !event.shiftKey && key === 'p') {
        event.preventDefault();
        print();
    } else if (event.key === 'F10' && !event.ctrlKey && !event.altKey && !event.shiftKey) {
        event.preventDefault();
        menubar.focus();
    } else if (altLetter) {
        event.preventDefault();
        if (menubar.openByKey(key)) {
            return;
        }
        const target = accessKeyTarget(key);
        if (target?.getAttribute('role') === 'tab') {
            target.click();
        } else if (target) {
            target.focus();
        }
    }
});

// ---- The first show

for (const element of [field, $('BitBtn1'), $('BitBtn2'), languages, countries, genders]) {
    element.disabled = false;
}
thousandField.disabled = false;
decimalField.disabled = false;
showStyle();
apply(logic.firstUpdate);
field.focus();

if ('serviceWorker' in navigator && location.protocol !== 'file:') {
    navigator.serviceWorker.register('sw.js').catch(() => {});
}
// The moment the page is usable, for the benchmark.
performance.mark('lexiquanta-ready');
