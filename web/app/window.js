// The main window's logic in the module: the same object the desktop
// window renders (app/window_logic.h), created and driven from the page.
// Every command returns an update: what the page must show (null members
// leave their element as it is) and the state it mirrors (page, list
// choices, symbol, separator fields).

import { load } from './module.js';

const encoder = new TextEncoder();
const byteLength = (text) => encoder.encode(text).length;

// The Font command's style bits.
const fontStyle = (font) =>
    (font.bold ? 1 : 0) |
    (font.italic ? 2 : 0) |
    (font.underline ? 4 : 0) |
    (font.strikeOut ? 8 : 0);

export class WindowLogic {
    /**
     * The window at its first show: started with the regional separators
     * (one character each) and the settings file's text.
     */
    static async create(start) {
        return WindowLogic.on(await load(), start);
    }

    /** The same on an instance of the module (wasm.js's Wasm) at hand. */
    static on(wasm, { thousand, decimal, settings = '' }) {
        const byteOf = (c) => wasm.fn.lq_parse_separator(wasm.input(c));
        const t = byteOf(thousand);
        const d = byteOf(decimal);
        const handle = wasm.fn.lq_window_new(wasm.input(settings), t, d);
        const logic = new WindowLogic(wasm, handle, null);
        logic.firstUpdate = logic.update();
        return logic;
    }

    constructor(wasm, handle, firstUpdate) {
        this.wasm = wasm;
        this.handle = handle;
        /** The update of the first show. */
        this.firstUpdate = firstUpdate;
        /** Whether updates give the pane's text as UTF-8 bytes (pane.bytes) rather than a string. */
        this.paneBytes = false;
    }

    #json(call) {
        call(this.wasm.fn);
        return JSON.parse(this.wasm.output());
    }

    #update(call) {
        call(this.wasm.fn);
        return this.update();
    }

    /**
     * The window's update that the module's last call wrote: its JSON, with
     * the pane's new text (lines ended by LF) after it.
     */
    update() {
        const split = this.wasm.fn.lq_output_split() >>> 0;
        const update = JSON.parse(this.wasm.output(0, split));
        if (update.pane !== null) {
            if (this.paneBytes) {
                const at = this.wasm.fn.lq_output() >>> 0;
                update.pane.bytes = this.wasm.heap.slice(
                    at + split,
                    at + (this.wasm.fn.lq_output_size() >>> 0),
                );
            } else {
                update.pane.text = this.wasm.output(split);
            }
        }
        return update;
    }

    /** The entries of the lists: { languages, countries, genders }. */
    lists() {
        const [languages, countries, genders] = this.#json((fn) => fn.lq_window_lists());
        return { languages, countries, genders };
    }

    /** The texts the window shows outside its forms (captions, About box, print job). */
    texts() {
        return this.#json((fn) => fn.lq_window_texts());
    }

    /**
     * The state the window shows (an empty update) with the records and the
     * input separators in force, as a text that is the same for two
     * instances in the same state.
     */
    state() {
        this.wasm.fn.lq_window_state(this.handle);
        return this.wasm.output();
    }

    /** An update that shows the window as it is (state() as an update). */
    stateUpdate() {
        return JSON.parse(this.state());
    }

    /** Convert, with the input field's text. */
    convert(field) {
        return this.#update((fn) => fn.lq_window_convert(this.handle, this.wasm.input(field)));
    }

    /** Whether the key filter lets the character `key` in at `caret`. */
    keyAccepted(field, caret, key) {
        const byte = this.wasm.fn.lq_parse_separator(this.wasm.input(key));
        const size = this.wasm.input(field);
        return (
            this.wasm.fn.lq_window_key_accepted(this.handle, size, caret, Math.max(byte, 0)) !== 0
        );
    }

    /** The user picks a language: the pane's numbers are written again when the field is empty. */
    languageChanged(index, field, pane) {
        return this.#listChanged('lq_window_language', index, field, pane);
    }

    /** The user picks a country: the pane's amounts are written again when the field is empty. */
    countryChanged(index, field, pane) {
        return this.#listChanged('lq_window_country', index, field, pane);
    }

    // The field's text and the pane's cross in one buffer, the field's first.
    #listChanged(name, index, field, pane) {
        const size = this.wasm.input(field + pane);
        return this.#update((fn) =>
            fn[name](this.handle, index, size, byteLength(field), pane === '' ? 1 : 0),
        );
    }

    genderChanged(index, field) {
        return this.#update((fn) =>
            fn.lq_window_gender(this.handle, index, this.wasm.input(field)),
        );
    }

    /** A page shown: 'integers' or 'currency'. */
    pageChanged(page) {
        return this.#update((fn) => fn.lq_window_page(this.handle, page === 'currency' ? 1 : 0));
    }

    /** An edit of the thousand-separator field, with its whole text. */
    thousandFieldChanged(text) {
        return this.#update((fn) =>
            fn.lq_window_thousand_field(this.handle, this.wasm.input(text)),
        );
    }

    decimalFieldChanged(text) {
        return this.#update((fn) => fn.lq_window_decimal_field(this.handle, this.wasm.input(text)));
    }

    /** Numbers from Clipboard: the clipboard's text, or null when it holds none. */
    translateClipboard(text) {
        return this.#update((fn) =>
            fn.lq_window_clipboard(this.handle, this.wasm.input(text ?? ''), text === null ? 0 : 1),
        );
    }

    /**
     * Save As of the pane's text under `name`: the file's bytes, and the
     * question to ask before it is saved ('' when there is none).
     */
    saveAs(name, pane) {
        const { fn } = this.wasm;
        fn.lq_window_save_as(this.handle, this.wasm.input(name + pane), byteLength(name));
        const size = fn.lq_output_size();
        const split = fn.lq_output_split();
        const at = fn.lq_output();
        return {
            question: this.wasm.output(0, split),
            bytes: this.wasm.heap.slice(at + split, at + size),
        };
    }

    /** The pane's font and colours: { font: {name, size, bold, …}, text, background }. */
    style() {
        return this.#json((fn) => fn.lq_window_style(this.handle));
    }

    setFont(font) {
        this.wasm.fn.lq_window_set_font(
            this.handle,
            this.wasm.input(font.name),
            font.size,
            fontStyle(font),
        );
    }

    /** The text colour, '#rrggbb'. */
    setTextColor(css) {
        this.wasm.fn.lq_window_set_text_color(this.handle, parseInt(css.slice(1), 16));
    }

    setBackground(css) {
        this.wasm.fn.lq_window_set_background(this.handle, parseInt(css.slice(1), 16));
    }

    /**
     * Whether the pane's text would show in the colour `css` ('#rrggbb') on
     * the background in force, or, with `background`, on `css` in its colour.
     */
    textShows(css, background = false) {
        return (
            this.wasm.fn.lq_window_text_shows(
                this.handle,
                parseInt(css.slice(1), 16),
                background,
            ) !== 0
        );
    }

    /** The settings file's text with the choices in force, written into `previous`. */
    settingsText(previous) {
        this.wasm.fn.lq_window_settings(this.handle, this.wasm.input(previous));
        return this.wasm.output();
    }
}
