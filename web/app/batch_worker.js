// Runs one of the window's commands on a long text away from the page, with
// an instance of the module of its own, which the page drops with the worker
// afterwards: a text of megabytes grows a module's memory, which never
// shrinks.
//
// Asked with { module, start, page, state, command, ...arguments }: `module`
// the compiled module, `start` what the page's window was started with but
// the settings in force now, `page` the page in front, `state` the page's
// window's state (WindowLogic.state()). The window made here must come to the
// same state, else the answer is { mismatch: true } and the page runs the
// command itself. The commands:
//   clipboard { text }          Numbers from Clipboard (text null: none)
//   language  { index, pane }   a language picked with an empty input field
//   country   { index, pane }   a country picked with an empty input field
//   saveAs    { name, pane }    the file's bytes and the question before it
// The pane's text, as the page gives it, may be its UTF-8 bytes. The answer:
// { update, parts } for the first three (the update without the pane's text,
// which `parts` holds as textParts() gives it, its bytes moved to the page),
// { question, bytes } for saveAs, or { error, tooLarge }.

import { ModuleStopped, Wasm } from './lexiquanta/wasm.js';
import { textParts } from './pane.js';
import { WindowLogic } from './window.js';

const decoder = new TextDecoder();

function run({ module, start, page, state, command, ...args }) {
    const logic = WindowLogic.on(Wasm.instantiate(module), start);
    logic.paneBytes = true;
    const pane =
        typeof args.pane === 'string' ? args.pane : decoder.decode(args.pane ?? new Uint8Array());
    if (page === 'currency') {
        logic.pageChanged('currency');
    }
    if (logic.state() !== state) {
        return { mismatch: true };
    }
    let update;
    switch (command) {
        case 'clipboard':
            update = logic.translateClipboard(args.text);
            break;
        case 'language':
            update = logic.languageChanged(args.index, '', pane);
            break;
        case 'country':
            update = logic.countryChanged(args.index, '', pane);
            break;
        case 'saveAs': {
            const save = logic.saveAs(args.name, pane);
            return { question: save.question, bytes: save.bytes };
        }
        default:
            throw new Error(`no command ${command}`);
    }
    if (update.pane === null) {
        return { update, parts: null };
    }
    const parts = textParts(update.pane.bytes);
    delete update.pane.bytes;
    return { update, parts };
}

onmessage = ({ data }) => {
    let answer;
    try {
        answer = run(data);
    } catch (e) {
        // A text beyond the memory that the module or a string can have.
        const tooLarge =
            e instanceof ModuleStopped ||
            e instanceof WebAssembly.RuntimeError ||
            e instanceof RangeError;
        answer = { error: String(e?.message ?? e), tooLarge };
    }
    const moved = answer.bytes ?? answer.parts?.bytes;
    postMessage(answer, moved ? [moved.buffer] : []);
};
