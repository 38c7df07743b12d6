// The output pane: a textarea with the pane's text; or, for a text too long
// for the browser to lay out again at every key (the entries of a clipboard of
// megabytes), the same textarea with one part of the text at a time, and a bar
// below it to move through the parts. Each part ends at a line end; what the
// user edits in a part stays in it. The commands that take the pane's whole
// text (Save As, Print, a change of language or country) get every part.
//
// A worker's text arrives as UTF-8 bytes with the parts' places in them
// (textParts()), moved rather than copied, and a part becomes a string only
// when it is shown: the page takes a text of megabytes without a pause.

/** The characters of a part, at most (a longer line makes a longer part). */
export const PART = 1 << 16;

/** `text` cut into parts of about PART characters, each ending at a line end. */
export function partsOf(text) {
    if (text.length <= PART) {
        return [text];
    }
    const parts = [];
    for (let begin = 0; begin < text.length;) {
        let end = begin + PART;
        if (end >= text.length) {
            end = text.length;
        } else {
            const lineEnd = text.lastIndexOf('\n', end - 1);
            end = lineEnd >= begin ? lineEnd + 1 : text.indexOf('\n', end) + 1 || text.length;
        }
        parts.push(text.slice(begin, end));
        begin = end;
    }
    return parts;
}

/** The lines of a part: its line ends, and one more for a last line without one. */
export function linesOf(part) {
    let lines = 0;
    for (let at = part.indexOf('\n'); at >= 0; at = part.indexOf('\n', at + 1)) {
        lines++;
    }
    return part.length > 0 && !part.endsWith('\n') ? lines + 1 : lines;
}

const LF = 0x0a;

/**
 * A text in UTF-8 `bytes` (a Uint8Array) cut into parts as partsOf() cuts a
 * string (a part of PART bytes holds PART characters or fewer): { bytes,
 * offsets, lines, entries }, with the parts' places in `offsets` (the first
 * at 0, then each part's end), their lines, and the entries of a batch (each
 * ends with an empty line) counted.
 */
export function textParts(bytes) {
    const offsets = [0];
    const lines = [];
    let entries = 0;
    for (let begin = 0; begin < bytes.length || offsets.length === 1;) {
        let end = begin + PART;
        if (end >= bytes.length) {
            end = bytes.length;
        } else {
            const lineEnd = bytes.lastIndexOf(LF, end - 1);
            end = lineEnd >= begin ? lineEnd + 1 : bytes.indexOf(LF, end) + 1 || bytes.length;
        }
        let partLines = 0;
        for (
            let at = bytes.indexOf(LF, begin);
            at >= 0 && at < end;
            at = bytes.indexOf(LF, at + 1)
        ) {
            partLines++;
            if (bytes[at + 1] === LF) {
                entries++;
            }
        }
        lines.push(end > begin && bytes[end - 1] !== LF ? partLines + 1 : partLines);
        offsets.push(end);
        begin = end;
        if (end === bytes.length) {
            break;
        }
    }
    return { bytes, offsets, lines, entries };
}

const decoder = new TextDecoder();
const count = (n) => n.toLocaleString('en-US');

export class Pane {
    // The parts as strings, each made when it is first needed.
    #parts = [''];
    // The UTF-8 bytes they are made from, and their places, or null.
    #bytes = null;
    #offsets = null;
    #lines = [0];
    #at = 0;
    // Whether a part was edited since the text was shown.
    #edited = false;

    /**
     * `textarea` shows the text; `bar` holds the controls for the parts:
     * #PanePrevious, #PaneNext, the slider #PanePart and the place #PanePlace.
     */
    constructor(textarea, bar) {
        this.textarea = textarea;
        this.bar = bar;
        this.previous = bar.querySelector('#PanePrevious');
        this.next = bar.querySelector('#PaneNext');
        this.slider = bar.querySelector('#PanePart');
        this.place = bar.querySelector('#PanePlace');
        this.previous.addEventListener('click', () => this.turn(this.#at - 1));
        this.next.addEventListener('click', () => this.turn(this.#at + 1));
        this.slider.addEventListener('change', () => this.turn(Number(this.slider.value) - 1));
        this.slider.addEventListener('input', () => this.#showPlace(Number(this.slider.value) - 1));
    }

    /** The whole text, lines ended by LF. */
    get text() {
        const source = this.source;
        return typeof source === 'string' ? source : decoder.decode(source);
    }

    /**
     * The whole text, or its UTF-8 bytes while it is a worker's as it came
     * (which a worker takes faster and decodes itself).
     */
    get source() {
        this.#keep();
        if (this.#bytes !== null && !this.#edited) {
            return this.#bytes;
        }
        if (this.#parts.length === 1) {
            return this.#part(0);
        }
        return this.#parts.map((_, i) => this.#part(i)).join('');
    }

    set text(text) {
        const parts = partsOf(text);
        this.#bytes = null;
        this.#offsets = null;
        this.#show(parts, parts.length > 1 ? parts.map(linesOf) : [0]);
    }

    /** The length of the whole text: in characters, or its bytes while they are a worker's. */
    get length() {
        const source = this.source;
        return typeof source === 'string' ? source.length : source.byteLength;
    }

    /** The text of textParts(). */
    showParts({ bytes, offsets, lines }) {
        this.#bytes = bytes;
        this.#offsets = offsets;
        this.#show(new Array(lines.length).fill(undefined), lines);
    }

    /** Whether the pane holds no text. */
    get empty() {
        return this.#parts.length === 1 && this.textarea.value === '';
    }

    /** Whether the text is shown in parts. */
    get inParts() {
        return this.#parts.length > 1;
    }

    /** Shows part `index` (from 0), keeping what was edited in the one shown. */
    turn(index) {
        const to = Math.max(0, Math.min(this.#parts.length - 1, index));
        if (to !== this.#at) {
            this.#keep();
            this.#lines[this.#at] = linesOf(this.#parts[this.#at]);
            this.#at = to;
            this.textarea.value = this.#part(to);
            this.textarea.scrollTop = 0;
        }
        this.#showPlace(to);
    }

    #show(parts, lines) {
        this.#edited = false;
        this.#parts = parts.length > 0 ? parts : [''];
        this.#lines = lines;
        this.#at = 0;
        this.textarea.value = this.#part(0);
        this.bar.hidden = this.#parts.length === 1;
        if (this.#parts.length > 1) {
            this.slider.max = String(this.#parts.length);
            this.#showPlace(0);
        }
    }

    #part(index) {
        this.#parts[index] ??= decoder.decode(
            this.#bytes.subarray(this.#offsets[index], this.#offsets[index + 1]),
        );
        return this.#parts[index];
    }

    #keep() {
        if (this.textarea.value !== this.#part(this.#at)) {
            this.#parts[this.#at] = this.textarea.value;
            this.#edited = true;
        }
    }

    #showPlace(index) {
        let first = 1;
        let total = 0;
        for (let i = 0; i < this.#lines.length; i++) {
            if (i < index) {
                first += this.#lines[i];
            }
            total += this.#lines[i];
        }
        const last = first + Math.max(this.#lines[index], 1) - 1;
        this.slider.value = String(index + 1);
        this.slider.setAttribute(
            'aria-valuetext',
            `Part ${count(index + 1)} of ${count(this.#parts.length)}`,
        );
        this.place.textContent = `Part ${count(index + 1)} of ${count(this.#parts.length)}: lines ${count(first)}–${count(last)} of ${count(total)}`;
        // Disabled for the eye and the screen reader, but still focusable, so
        // that the focus stays on the button that reached the end.
        this.previous.setAttribute('aria-disabled', String(index === 0));
        this.next.setAttribute('aria-disabled', String(index === this.#parts.length - 1));
    }
}
