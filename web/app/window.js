// The main window's logic in the module: the same object the desktop
// window renders (app/window_logic.h), created and driven from the page.

import { load } from './lexiquanta/wasm.js';

/** What a command asks the page to show (null members leave their element as it is). */
export class WindowLogic {
    /**
     * The window at its first show: started with the regional separators
     * (one character each) and the settings file's text.
     */
    static async create({ thousand, decimal, settings = '' }) {
        const wasm = await load();
        const byteOf = (c) => wasm.fn.lq_parse_separator(wasm.input(c));
        const t = byteOf(thousand);
        const d = byteOf(decimal);
        const handle = wasm.fn.lq_window_new(wasm.input(settings), t, d);
        return new WindowLogic(wasm, handle, JSON.parse(wasm.output()));
    }

    constructor(wasm, handle, firstUpdate) {
        this.wasm = wasm;
        this.handle = handle;
        /** The update of the first show. */
        this.firstUpdate = firstUpdate;
    }

    /** Convert, with the input field's text. */
    convert(field) {
        this.wasm.fn.lq_window_convert(this.handle, this.wasm.input(field));
        return JSON.parse(this.wasm.output());
    }

    /** Whether the key filter lets the character `key` in at `caret`. */
    keyAccepted(field, caret, key) {
        const byte = this.wasm.fn.lq_parse_separator(this.wasm.input(key));
        const size = this.wasm.input(field);
        return (
            this.wasm.fn.lq_window_key_accepted(this.handle, size, caret, Math.max(byte, 0)) !== 0
        );
    }
}
