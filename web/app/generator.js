// The generator dialog: a view over the generator's logic in the module
// (app/generator.h), as the desktop's dialog is. It shows the fields with
// the mode's captions, hands OK and the answers to the logic, and does what
// each step says: a question, an error, the series file's name, the writing
// of the file in a worker, or the series into the pane.

const STYLE = `
dialog.lq-box {
    max-width: min(28rem, calc(100vw - 2rem));
    border: 1px solid #767676;
    padding: 1rem;
    background: #fff;
    color: #1a1a1a;
}
dialog.lq-box::backdrop {
    background: rgb(0 0 0 / 0.25);
}
.lq-box h2 {
    font-size: 1rem;
    margin: 0 0 0.75rem;
}
.lq-box p {
    white-space: pre-line;
    overflow-wrap: anywhere;
}
.lq-box fieldset {
    display: flex;
    gap: 2rem;
    margin: 0 0 0.75rem;
}
.lq-fields {
    display: grid;
    grid-template-columns: auto 1fr;
    gap: 0.5rem;
    align-items: center;
}
.lq-fields label {
    text-align: right;
}
.lq-fields input {
    font: inherit;
    min-width: 0;
}
.lq-buttons {
    display: flex;
    justify-content: center;
    gap: 1rem;
    margin-top: 1rem;
}
.lq-box progress {
    width: 100%;
}
`;

let styled = false;
function addStyle() {
    if (!styled) {
        const sheet = new CSSStyleSheet();
        sheet.replaceSync(STYLE);
        document.adoptedStyleSheets = [...document.adoptedStyleSheets, sheet];
        styled = true;
    }
}

let ids = 0;
function newId(name) {
    ids += 1;
    return `${name}-${ids}`;
}

function element(tag, props = {}, ...children) {
    const e = Object.assign(document.createElement(tag), props);
    e.append(...children);
    return e;
}

// A caption with an access key ("&List"): the key's letter underlined, and
// the key in `keys` for the element it activates.
function caption(target, text, keys, activate = target) {
    const at = text.indexOf('&');
    if (at < 0) {
        target.textContent = text;
        return;
    }
    const key = text[at + 1];
    target.replaceChildren(
        text.slice(0, at),
        element('u', { textContent: key }),
        text.slice(at + 2),
    );
    keys.set(key.toLowerCase(), activate);
    activate.setAttribute('aria-keyshortcuts', `Alt+${key.toUpperCase()}`);
}

// A modal box of the page's own: a caption, its content, and the access keys
// of its controls, which Alt and the letter activate (and the letter alone
// where `bareKeys` says so, as in message boxes).
function modalBox(captionText, { bareKeys = false } = {}) {
    addStyle();
    const heading = element('h2', { id: newId('lq-caption'), textContent: captionText });
    const dialog = element('dialog', { className: 'lq-box' }, heading);
    dialog.setAttribute('aria-labelledby', heading.id);
    const keys = new Map();
    dialog.addEventListener('keydown', (event) => {
        if (event.ctrlKey || event.metaKey || (!event.altKey && !bareKeys)) {
            return;
        }
        if (!event.altKey && event.target instanceof HTMLInputElement) {
            return;
        }
        const target = keys.get(event.key.toLowerCase());
        if (target && !target.disabled) {
            event.preventDefault();
            target.focus();
            target.click();
        }
    });
    return { dialog, keys };
}

function button(text, keys, props = {}) {
    const b = element('button', { type: 'button', ...props });
    caption(b, text, keys);
    return b;
}

// Shows `dialog` over the page until `settle` is called; the dialog is then
// closed and removed, and the promise gives what settle was given. Escape
// settles with `onEscape`, or calls it when it is a function.
function showModal(dialog, onEscape) {
    let settle;
    const result = new Promise((resolve) => {
        settle = (value) => {
            dialog.close();
            dialog.remove();
            resolve(value);
        };
    });
    dialog.addEventListener('cancel', (event) => {
        event.preventDefault();
        if (typeof onEscape === 'function') {
            onEscape();
        } else {
            settle(onEscape);
        }
    });
    document.body.append(dialog);
    dialog.showModal();
    return { settle, result };
}

// A message box with the program's caption: the text, and OK or Yes and No.
function messageBox(text, { question = false } = {}) {
    const { dialog, keys } = modalBox('Lexiquanta', { bareKeys: true });
    const body = element('p', { id: newId('lq-text'), textContent: text });
    dialog.setAttribute('role', 'alertdialog');
    dialog.setAttribute('aria-describedby', body.id);
    const buttons = question ? [button('&Yes', keys), button('&No', keys)] : [button('OK', keys)];
    dialog.append(body, element('div', { className: 'lq-buttons' }, ...buttons));
    const { settle, result } = showModal(dialog, false);
    buttons[0].addEventListener('click', () => settle(question));
    buttons[1]?.addEventListener('click', () => settle(false));
    buttons[0].focus();
    return result;
}

// The series file's name where the browser has no save picker: a small
// dialog with the name; "" when cancelled or left empty. A name without an
// extension takes ".txt", as the desktop's save dialog gives it.
async function askFileName() {
    const { dialog, keys } = modalBox('Save As');
    const field = element('input', {
        id: newId('lq-name'),
        value: 'series.txt',
        autocomplete: 'off',
        spellcheck: false,
    });
    const label = element('label', { htmlFor: field.id });
    caption(label, 'File &name:', keys, field);
    const ok = button('&Save', keys, { type: 'submit' });
    const cancel = button('Cancel', keys);
    const form = element(
        'form',
        {},
        element('div', { className: 'lq-fields' }, label, field),
        element('div', { className: 'lq-buttons' }, ok, cancel),
    );
    dialog.append(form);
    const { settle, result } = showModal(dialog, '');
    form.addEventListener('submit', (event) => {
        event.preventDefault();
        const name = field.value.trim();
        settle(name === '' || /\.[^.]*$/.test(name) ? name : `${name}.txt`);
    });
    cancel.addEventListener('click', () => settle(''));
    field.select();
    field.focus();
    return result;
}

// The series file's name and, where the browser lets the page write a file
// the user picked, its handle; no name when the user cancelled.
async function chooseFile() {
    if (typeof globalThis.showSaveFilePicker === 'function') {
        try {
            const handle = await globalThis.showSaveFilePicker({
                suggestedName: 'series.txt',
                types: [{ description: 'Text File', accept: { 'text/plain': ['.txt'] } }],
            });
            return { name: handle.name, handle };
        } catch (e) {
            if (e.name === 'AbortError') {
                return { name: '' };
            }
            // Not allowed here (a frame, say): the download serves instead.
        }
    }
    return { name: await askFileName() };
}

// Statuses of the worker's answer (series_worker.js).
const WRITTEN = 0;
const INCOMPLETE = 2;

/**
 * Writes a series file in a worker: `series` as lq_generator_series()
 * gives it, through `handle` (a FileSystemFileHandle) or, without one, into
 * a Blob. `progress(written)` hears of each block; `signal` aborts. Resolves
 * to { status, reason, blob } as the worker answers.
 */
export function writeSeries({ series, handle, progress = () => {}, signal }) {
    const worker = new Worker(new URL('./series_worker.js', import.meta.url), {
        type: 'module',
    });
    return new Promise((resolve) => {
        const cancel = () => worker.postMessage({ cancel: true });
        signal?.addEventListener('abort', cancel);
        worker.onmessage = ({ data }) => {
            if ('written' in data) {
                progress(data.written);
                return;
            }
            signal?.removeEventListener('abort', cancel);
            worker.terminate();
            resolve(data);
        };
        worker.onerror = (event) => {
            event.preventDefault();
            worker.terminate();
            resolve({ status: INCOMPLETE, reason: event.message ?? 'the worker stopped' });
        };
        worker.postMessage({ series, handle });
        if (signal?.aborted) {
            cancel();
        }
    });
}

// Offers `blob` as a download named `name`.
function download(blob, name) {
    const url = URL.createObjectURL(blob);
    const link = element('a', { href: url, download: name });
    document.body.append(link);
    link.click();
    link.remove();
    // The download has its own reference once it has started.
    setTimeout(() => URL.revokeObjectURL(url), 60_000);
}

// The progress box while the series file is written: the label, a bar and
// Cancel. Resolves to the worker's answer.
async function writeFileWithProgress(label, { series, size }, { name, handle }) {
    const { dialog, keys } = modalBox('Lexiquanta');
    const text = element('p', { id: newId('lq-progress'), textContent: label });
    const bar = element('progress', { max: 1000, value: 0 });
    bar.setAttribute('aria-labelledby', text.id);
    const cancel = button('Cancel', keys);
    dialog.append(text, bar, element('div', { className: 'lq-buttons' }, cancel));
    const stop = new AbortController();
    const { settle } = showModal(dialog, () => stop.abort());
    cancel.addEventListener('click', () => stop.abort());
    cancel.focus();
    // A file picked before is emptied, or made, by the picker: a cancelled
    // or failed new file is taken away again.
    const wasEmpty = handle ? (await handle.getFile().catch(() => null))?.size === 0 : false;
    const answer = await writeSeries({
        series,
        handle,
        signal: stop.signal,
        progress: (written) => {
            bar.value = size > 0 ? Math.min(1000, Math.floor((written / size) * 1000)) : 0;
        },
    });
    settle();
    if (answer.status !== WRITTEN && wasEmpty && typeof handle.remove === 'function') {
        await handle.remove().catch(() => {});
    }
    if (answer.status === WRITTEN && answer.blob) {
        download(answer.blob, name);
    }
    return answer;
}

// Waits until the browser has painted what changed (the busy status).
function painted() {
    return new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0)));
}

const encoder = new TextEncoder();

/**
 * Opens the generator dialog over the page's window logic (`logic` from
 * window.js); `apply(update)` shows a window update. Settles when the dialog
 * has closed and the series, if any, is in the pane; the focus goes back to
 * where it was.
 */
export async function openGenerator({ logic, apply }) {
    const { wasm } = logic;
    const { fn } = wasm;
    const returnTo = document.activeElement;
    const generator = fn.lq_generator_new(logic.handle);
    try {
        apply(logic.update());
        const intoPane = await runDialog(wasm, generator);
        if (intoPane) {
            // The busy status, with the window as it is.
            apply({ ...logic.stateUpdate(), status: intoPane.busy });
            await painted();
            fn.lq_generator_generated(logic.handle, generator);
            apply({ ...logic.update(), done: 'generated' });
        } else {
            fn.lq_generator_closed(logic.handle);
            apply(logic.update());
        }
    } finally {
        fn.lq_generator_delete(generator);
        const back =
            returnTo instanceof HTMLElement && returnTo.isConnected && returnTo !== document.body
                ? returnTo
                : document.getElementById('Edit1');
        // The focus anew, even where the closed dialog gave it back already:
        // the document's caret may have stayed where the removed dialog was,
        // and a field keeps no typed character until it is focused again.
        back?.blur();
        back?.focus();
    }
}

// The dialog until it closes: the last update when the series goes into the
// pane, else null.
function runDialog(wasm, generator) {
    const { fn } = wasm;
    const json = () => JSON.parse(wasm.output());
    const { dialog, keys } = modalBox('Generate');

    const modeName = newId('lq-mode');
    const radios = ['&List', '&Random'].map((text, i) => {
        const input = element('input', {
            type: 'radio',
            name: modeName,
            id: newId('lq-radio'),
            value: String(i),
            checked: i === 0,
        });
        const label = element('label', { htmlFor: input.id });
        caption(label, text, keys, input);
        return { input, label };
    });
    const fieldset = element(
        'fieldset',
        {},
        ...radios.map(({ input, label }) => element('span', {}, input, label)),
    );
    const fields = ['0', '10', '1'].map((value) =>
        element('input', {
            id: newId('lq-field'),
            value,
            maxLength: 20,
            autocomplete: 'off',
            spellcheck: false,
        }),
    );
    const labels = fields.map((field) => element('label', { htmlFor: field.id }));
    const ok = button('&OK', keys, { type: 'submit' });
    const cancel = button('&Cancel', keys);
    const form = element(
        'form',
        {},
        fieldset,
        element(
            'div',
            { className: 'lq-fields' },
            ...fields.flatMap((field, i) => [labels[i], field]),
        ),
        element('div', { className: 'lq-buttons' }, ok, cancel),
    );
    dialog.append(form);

    const showMode = (random) => {
        fn.lq_generator_mode(generator, random ? 1 : 0);
        const captions = json();
        labels[0].textContent = captions.from;
        labels[1].textContent = captions.to;
        labels[2].textContent = captions.step;
    };
    for (const { input } of radios) {
        input.addEventListener('change', () => showMode(input.value === '1'));
    }
    showMode(false);

    const { settle, result } = showModal(dialog, null);
    cancel.addEventListener('click', () => settle(null));

    // Follows the logic's steps from `update` until the dialog waits for
    // the user again or closes.
    const follow = async (update, focused) => {
        for (;;) {
            if (update.error !== '') {
                await messageBox(update.error);
            }
            switch (update.next) {
                case 'stay':
                    if (update.field >= 0) {
                        fields[update.field].focus();
                        fields[update.field].select();
                    } else {
                        focused?.focus();
                    }
                    return;
                case 'ask': {
                    const yes = await messageBox(update.question, { question: true });
                    fn.lq_generator_answered(generator, yes ? 1 : 0);
                    update = json();
                    break;
                }
                case 'chooseFile': {
                    const file = await chooseFile();
                    fn.lq_generator_file_named(generator, wasm.input(file.name));
                    update = json();
                    if (update.next === 'writeFile') {
                        fn.lq_generator_series(generator);
                        const series = json();
                        const answer = await writeFileWithProgress(
                            update.progressLabel,
                            series,
                            file,
                        );
                        fn.lq_generator_file_written(
                            generator,
                            answer.status,
                            wasm.input(answer.reason ?? ''),
                        );
                        update = json();
                    }
                    break;
                }
                case 'intoPane':
                    settle(update);
                    return;
                default:
                    settle(null);
                    return;
            }
        }
    };

    let busy = false;
    form.addEventListener('submit', async (event) => {
        event.preventDefault();
        if (busy) {
            return;
        }
        busy = true;
        const focused = document.activeElement;
        try {
            const texts = fields.map((f) => f.value);
            const sizes = texts.map((t) => encoder.encode(t).length);
            wasm.input(texts.join(''));
            fn.lq_generator_ok(generator, ...sizes);
            await follow(json(), focused);
        } finally {
            busy = false;
        }
    });

    radios[0].input.focus();
    return result;
}
