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
// The answer: { update, parts, lines, entries } for the first three (the
// pane's text as Pane.show() takes it, its entries counted, the update
// without its text), { question, bytes } for saveAs, or { error, tooLarge }.

import { ModuleStopped, Wasm } from './lexiquanta/wasm.js';
import { linesOf, partsOf } from './pane.js';
import { WindowLogic } from './window.js';

function run({ module, start, page, state, command, ...args }) {
    const logic = WindowLogic.on(Wasm.instantiate(module), start);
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
            update = logic.languageChanged(args.index, '', args.pane);
            break;
        case 'country':
            update = logic.countryChanged(args.index, '', args.pane);
            break;
        case 'saveAs': {
            const save = logic.saveAs(args.name, args.pane);
            return { question: save.question, bytes: save.bytes };
        }
        default:
            throw new Error(`no command ${command}`);
    }
    if (update.pane === null) {
        return { update, parts: null, lines: null, entries: 0 };
    }
    const { text } = update.pane;
    update.pane.text = '';
    const parts = partsOf(text);
    // Each entry ends with an empty line.
    let entries = 0;
    for (let at = text.indexOf('\n\n'); at >= 0; at = text.indexOf('\n\n', at + 2)) {
        entries++;
    }
    return { update, parts, lines: parts.map(linesOf), entries };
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
    postMessage(answer, answer.bytes ? [answer.bytes.buffer] : []);
};
