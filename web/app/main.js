// The page: a thin view over the window's logic. It forwards the user's
// actions and shows what the logic decides.

import { WindowLogic } from './window.js';

const field = document.getElementById('Edit1');
const convertButton = document.getElementById('BitBtn1');
const pane = document.getElementById('Memo1');
const statusBar = document.getElementById('StatusBar');
const reminder = document.getElementById('Reminder');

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

const reminders = [];
function nextReminder() {
    if (reminder.open || reminders.length === 0) {
        return;
    }
    document.getElementById('ReminderText').textContent = reminders.shift();
    reminder.showModal();
}
reminder.addEventListener('close', () => {
    nextReminder();
    if (!reminder.open) {
        field.focus();
    }
});

function apply(update) {
    if (update.field !== null) {
        field.value = update.field;
    }
    if (update.pane !== null) {
        pane.value = update.pane.text.replace(/\r\n?/g, '\n');
    }
    if (update.status !== null) {
        statusBar.textContent = update.status.trim();
    }
    reminders.push(...update.reminders);
    nextReminder();
}

const logic = await WindowLogic.create(regionalSeparators());
// For commands that live in modules of their own, and for the tests.
globalThis.lexiquanta = { logic, apply };

document.getElementById('integers').addEventListener('submit', (event) => {
    event.preventDefault();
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

field.disabled = false;
convertButton.disabled = false;
apply(logic.firstUpdate);
field.focus();
// The moment the page is usable, for the benchmark.
performance.mark('lexiquanta-ready');
