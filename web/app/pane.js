// The output pane: a textarea with the pane's text; or, for a text too long
// for the browser to lay out again at every key (the entries of a clipboard of
// megabytes), the same textarea with one part of the text at a time, and a bar
// below it to move through the parts. Each part ends at a line end; what the
// user edits in a part stays in it. The commands that take the pane's whole
// text (Save As, Print, a change of language or country) get every part.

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

const count = (n) => n.toLocaleString('en-US');

export class Pane {
    #parts = [''];
    #lines = [0];
    #at = 0;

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
        this.#keep();
        return this.#parts.length === 1 ? this.#parts[0] : this.#parts.join('');
    }

    set text(text) {
        const parts = partsOf(text);
        this.show(parts, parts.length > 1 ? parts.map(linesOf) : [0]);
    }

    /** Whether the pane holds no text. */
    get empty() {
        return this.#parts.length === 1 && this.textarea.value === '';
    }

    /** Whether the text is shown in parts. */
    get inParts() {
        return this.#parts.length > 1;
    }

    /** The text as parts (partsOf()) with their lines, as a worker gives it. */
    show(parts, lines) {
        this.#parts = parts.length > 0 ? parts : [''];
        this.#lines = lines;
        this.#at = 0;
        this.textarea.value = this.#parts[0];
        this.bar.hidden = this.#parts.length === 1;
        if (this.#parts.length > 1) {
            this.slider.max = String(this.#parts.length);
            this.#showPlace(0);
        }
    }

    /** Shows part `index` (from 0), keeping what was edited in the one shown. */
    turn(index) {
        const to = Math.max(0, Math.min(this.#parts.length - 1, index));
        if (to !== this.#at) {
            this.#keep();
            this.#lines[this.#at] = linesOf(this.#parts[this.#at]);
            this.#at = to;
            this.textarea.value = this.#parts[to];
            this.textarea.scrollTop = 0;
        }
        this.#showPlace(to);
    }

    #keep() {
        this.#parts[this.#at] = this.textarea.value;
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
