// The package's functions over an instance of the WebAssembly module.
//
// Every function is synchronous. Arguments are read strictly: a value of the
// wrong type, an option that no function takes, and a choice or separator
// that does not exist raise a TypeError or a RangeError that names what was
// wrong. A number the engine cannot write raises a RangeError naming the
// number, then the program's own text without its parentheses, as the
// command-line tool reports it.

import { ModuleStopped, Wasm } from './wasm.js';

// Statuses of a conversion (binding.cpp).
const WORDS = 0;
const MESSAGE = 1;
// lq_words_value: the words' size, with this bit set when they are UTF-8
// rather than Latin-1; -1 for a message.
const UTF8_WORDS = 1 << 30;
const SIZE = UTF8_WORDS - 1;

// The memory an instance may keep after a call: one that grew beyond it (for
// a long text) is replaced by a new instance, and the garbage collector takes
// the old one's memory.
const KEPT_MEMORY = 64 << 20;

// Numbers converted in one call of the module at most, so that the output
// buffer stays small.
const CHUNK = 4096;

// words() keeps the words of the numbers whose magnitude is below this.
const SMALL = 1000;

// The defaults: what the desktop program starts with.
const LANGUAGE = 'English (US)';
const GENDER = 'neuter';
const COUNTRY = 'United States';

// The options each function takes.
const WORDS_OPTIONS = ['language', 'gender', 'thousand', 'decimal'];
const AMOUNT_OPTIONS = ['country', 'thousand', 'decimal'];
const TRANSLATE_OPTIONS = ['language', 'gender', 'country', 'thousand', 'decimal'];
const NO_OPTIONS = Object.freeze({});

// A text shown in a message: quoted, and cut when it is long.
function quoted(text) {
    if (text.length <= 64) {
        return JSON.stringify(text);
    }
    const begin = JSON.stringify(text.slice(0, 40)).slice(0, -1);
    return `${begin}…" (${text.length.toLocaleString('en-US')} characters)`;
}

// A number as its digits, cut when they are many.
function digits(value) {
    const text = (typeof value === 'number' ? BigInt(value) : value).toString();
    const count = text.length - (text[0] === '-' ? 1 : 0);
    return text.length <= 64 ? text : `${text.slice(0, 40)}… (${count} digits)`;
}

// What a value is, for a TypeError.
function described(value) {
    if (value === null) {
        return 'null';
    }
    if (Array.isArray(value)) {
        return 'an array';
    }
    switch (typeof value) {
        case 'string':
            return `the string ${quoted(value)}`;
        case 'number':
        case 'bigint':
        case 'boolean':
            return `the ${typeof value} ${String(value)}`;
        default:
            return typeof value === 'object' ? 'an object' : typeof value;
    }
}

// `options` checked: undefined or an object with only the keys `keys`.
function optionsOf(name, options, keys) {
    if (options === undefined) {
        return NO_OPTIONS;
    }
    if (typeof options !== 'object' || options === null || Array.isArray(options)) {
        throw new TypeError(
            `the options of ${name}() must be an object such as { ${keys[0]}: … }, not ${described(options)}`,
        );
    }
    for (const key in options) {
        if (!keys.includes(key)) {
            throw new TypeError(
                `${name}() has no option ${JSON.stringify(key)}; it takes ${keys.join(', ')}`,
            );
        }
    }
    return options;
}

/**
 * The package's functions over `module`, a compiled WebAssembly.Module of
 * lexiquanta.wasm. Besides the public functions, `memorySize()` gives the
 * size of the instance's memory, for the tests, which may also set the memory
 * kept after a call (`keptMemory`, in bytes).
 */
export function createLexiquanta(module, { keptMemory = KEPT_MEMORY } = {}) {
    let wasm;
    let fn;
    let wordsAt;
    // A new instance: at the start, after a call that left the memory large,
    // and after the module stopped (a text beyond its memory).
    function start() {
        wasm = Wasm.instantiate(module);
        fn = wasm.fn;
        wordsAt = fn.lq_words_buffer() >>> 0;
    }
    start();

    // Runs `call` on a text of the caller's, whose size is not bounded: a
    // text beyond the module's memory is a RangeError, and an instance that
    // grew large is replaced.
    function onText(call, what) {
        try {
            return call();
        } catch (e) {
            if (e instanceof ModuleStopped || e instanceof WebAssembly.RuntimeError) {
                start();
                throw new RangeError(`${what} does not fit in the module's memory`);
            }
            throw e;
        } finally {
            if (wasm.size > keptMemory) {
                start();
            }
        }
    }

    function listOf(count, write) {
        const names = [];
        for (let i = 0; i < count; i++) {
            write(i);
            names.push(wasm.output());
        }
        return Object.freeze(names);
    }

    fn.lq_version();
    const version = wasm.output();
    const languageNames = listOf(fn.lq_language_count(), fn.lq_language_name);
    const countryNames = listOf(fn.lq_country_count(), fn.lq_country_name);

    // A choice read from an option: a name (any case), a tag or code, or an
    // index, remembered for the next call, which nearly always passes the
    // same value.
    function choice(what, parse, hint) {
        const known = new Map();
        let last;
        let lastIndex;
        return (value) => {
            if (value === last) {
                return lastIndex;
            }
            const hit = known.get(value);
            if (hit !== undefined) {
                last = value;
                lastIndex = hit;
                return hit;
            }
            if (typeof value !== 'string' && !Number.isInteger(value)) {
                throw new TypeError(
                    `${what} must be a string or an integer, not ${described(value)}`,
                );
            }
            const index = parse(wasm.input(String(value)));
            if (index < 0) {
                throw new RangeError(`unknown ${what} ${quoted(String(value))} (${hint})`);
            }
            if (known.size > 64) {
                known.clear();
            }
            known.set(value, index);
            last = value;
            lastIndex = index;
            return index;
        };
    }
    const languageIndex = choice(
        'language',
        (size) => fn.lq_parse_language(size),
        'see languages()',
    );
    const countryIndex = choice('country', (size) => fn.lq_parse_country(size), 'see countries()');
    const genderIndex = choice(
        'gender',
        (size) => fn.lq_parse_gender(size),
        "use 'feminine', 'masculine', 'neuter' or 0, 1, 2",
    );
    const defaultLanguage = languageIndex(LANGUAGE);
    const defaultGender = genderIndex(GENDER);
    const defaultCountry = countryIndex(COUNTRY);

    // A separator given in the options, as its byte.
    function separator(what, value) {
        if (typeof value !== 'string') {
            throw new TypeError(`the ${what} separator must be a string, not ${described(value)}`);
        }
        const byte = fn.lq_parse_typed_separator(wasm.input(value));
        if (byte < 0) {
            throw new RangeError(
                `the ${what} separator must be one character that Windows-1252 holds, other than a digit or a sign, not ${quoted(value)}`,
            );
        }
        return byte;
    }

    // The two separators a typed number is read with, as [thousand,
    // decimal] bytes: those given, else the language's own (`country` -1) or
    // the country's. They must differ: with one character for both, "1,234"
    // could be read two ways.
    const knownSeparators = new Map();
    function separators(language, country, { thousand, decimal }) {
        const key = `${language} ${country} ${thousand} ${decimal}`;
        const hit = knownSeparators.get(key);
        if (hit !== undefined) {
            return hit;
        }
        const t = thousand === undefined ? -1 : separator('thousand', thousand);
        const d = decimal === undefined ? -1 : separator('decimal', decimal);
        const both = fn.lq_typed_separators(language, country, t, d);
        if (both < 0) {
            throw new RangeError(
                `the thousand and decimal separators must differ, not both ${quoted(thousand ?? decimal)}`,
            );
        }
        const found = [both & 0xff, both >> 8];
        if (knownSeparators.size > 64) {
            knownSeparators.clear();
        }
        knownSeparators.set(key, found);
        return found;
    }
    const hasSeparators = (o) => o.thousand !== undefined || o.decimal !== undefined;

    // The result of a conversion of `input`, or its message raised. An
    // amount's message follows the amount as echoed, from `split` on.
    function result(status, input, text = () => wasm.output(), split = 0) {
        if (status === WORDS) {
            return text();
        }
        if (status === MESSAGE) {
            return refused(input, split);
        }
        throw new RangeError(`${named(input)}: '${wasm.output()}' is not a Windows-1252 character`);
    }

    function named(input) {
        return typeof input === 'string' ? quoted(input) : digits(input);
    }

    // The message the output holds (from `split` on), raised after the input
    // it stands for.
    function refused(input, split = 0) {
        throw new RangeError(`${named(input)}: ${wasm.output(split)}`);
    }

    function notAnInteger(what, value) {
        if (typeof value === 'number') {
            return new TypeError(
                `${what} must be an integer, a bigint or a string, not ${value}` +
                    (Number.isFinite(value) ? ' (pass a string to keep its digits)' : ''),
            );
        }
        return new TypeError(
            `${what} must be a number, a bigint or a string, not ${described(value)}`,
        );
    }

    /**
     * Writes an integer in words.
     *
     * `number` is a safe integer, a bigint, or a string as a person types it
     * ("1.234" with thousand: "."), read strictly: a separator only where a
     * group of three digits ends, and a fraction of zeros only. The
     * separators default to the language's own.
     */
    // The options object last checked: a caller nearly always passes the
    // same one, whose keys are then not read again (its values are).
    let checkedOptions = null;
    // The words of the numbers from -999 to 999 made so far, by language and
    // gender (l * 3 + g), each at its number + SMALL.
    const smallWords = [];

    function words(number, options) {
        let o = NO_OPTIONS;
        if (options !== undefined) {
            o = options === checkedOptions ? options : optionsOf('words', options, WORDS_OPTIONS);
            checkedOptions = o;
        }
        const l = o.language === undefined ? defaultLanguage : languageIndex(o.language);
        const g = o.gender === undefined ? defaultGender : genderIndex(o.gender);
        if (typeof number === 'number') {
            if (hasSeparators(o)) {
                separators(l, -1, o);
            }
            if (!Number.isInteger(number)) {
                throw notAnInteger('number', number);
            }
            // The words of a number below 1,000 are kept once made: the
            // commonest numbers, and a string costs more to make than the
            // words do.
            const small = number > -SMALL && number < SMALL;
            if (small) {
                const kept = smallWords[l * 3 + g]?.[number + SMALL];
                if (kept !== undefined) {
                    return kept;
                }
            }
            // The words where lq_words_buffer() says, read with no further
            // call.
            const r = fn.lq_words_value(number, l, g);
            if (r < 0) {
                return refused(number);
            }
            const text =
                (r & UTF8_WORDS) === 0 ? wasm.latin1(wordsAt, r) : wasm.utf8(wordsAt, r & SIZE);
            if (small) {
                (smallWords[l * 3 + g] ??= new Array(2 * SMALL))[number + SMALL] = text;
            }
            return text;
        }
        if (typeof number === 'bigint') {
            if (hasSeparators(o)) {
                separators(l, -1, o);
            }
            return result(fn.lq_words_digits(wasm.input(number.toString()), l, g), number);
        }
        if (typeof number === 'string') {
            const [t, d] = separators(l, -1, o);
            return onText(
                () => result(fn.lq_words_typed(wasm.input(number), l, g, t, d), number),
                `the number ${quoted(number)}`,
            );
        }
        throw notAnInteger('number', number);
    }

    /**
     * Writes many integers in words: an array (or another iterable) of what
     * words() takes, with the same options, in one call. Safe integers are
     * written in batches by the module; the error of an item that has no
     * words names it by its place ("numbers[2]: …") and has its `index`.
     */
    function wordsMany(numbers, options) {
        const o = optionsOf('wordsMany', options, WORDS_OPTIONS);
        let items;
        if (Array.isArray(numbers)) {
            items = numbers;
        } else if (typeof numbers === 'string' || numbers instanceof String) {
            throw new TypeError(
                `wordsMany() takes an array or another iterable of numbers, not a string (${quoted(String(numbers))}); for one number, call words()`,
            );
        } else if (numbers != null && typeof numbers[Symbol.iterator] === 'function') {
            items = Array.from(numbers);
        } else {
            throw new TypeError(
                `wordsMany() takes an array or another iterable of numbers, not ${described(numbers)}`,
            );
        }
        const each = (n, index) => {
            try {
                return words(n, o);
            } catch (e) {
                e.message = `numbers[${index}]: ${e.message}`;
                e.index = index;
                throw e;
            }
        };
        if (!items.every(Number.isInteger)) {
            return items.map(each);
        }
        const l = o.language === undefined ? defaultLanguage : languageIndex(o.language);
        const g = o.gender === undefined ? defaultGender : genderIndex(o.gender);
        if (hasSeparators(o)) {
            separators(l, -1, o);
        }
        let all = [];
        for (let begin = 0; begin < items.length; begin += CHUNK) {
            const count = Math.min(CHUNK, items.length - begin);
            wasm.inputNumbers(count).set(
                count === items.length ? items : items.slice(begin, begin + count),
            );
            const done = fn.lq_words_values(count, l, g);
            if (done !== count) {
                // That item again, for its message.
                return each(items[begin + done], begin + done);
            }
            // One decoding for the whole block, cut at the NULs.
            const at = fn.lq_output() >>> 0;
            const size = (fn.lq_output_size() >>> 0) - 1;
            const text = fn.lq_language_latin1(l) ? wasm.latin1(at, size) : wasm.utf8(at, size);
            const block = text.split('\0');
            if (begin === 0) {
                all = block;
            } else {
                all.push(...block);
            }
        }
        return all;
    }

    /**
     * Writes an amount of money for a country: the amount as the country
     * writes it, and its words. A string is read with the country's own
     * separators unless others are given.
     */
    function amount(value, options) {
        const o = optionsOf('amount', options, AMOUNT_OPTIONS);
        const c = o.country === undefined ? defaultCountry : countryIndex(o.country);
        const parts = () => {
            const at = fn.lq_output_split() >>> 0;
            return { shown: wasm.output(0, at), words: wasm.output(at) };
        };
        const converted = (status, input) =>
            result(status, input, parts, status === MESSAGE ? fn.lq_output_split() >>> 0 : 0);
        switch (typeof value) {
            case 'number':
                if (!Number.isInteger(value)) {
                    throw notAnInteger('an amount', value);
                }
            // fallthrough: a whole amount is written from its digits
            case 'bigint':
                if (hasSeparators(o)) {
                    separators(-1, c, o);
                }
                return converted(
                    fn.lq_amount(wasm.input(BigInt(value).toString()), c, 0, 0, 1),
                    value,
                );
            case 'string': {
                // The separators first: reading them uses the input buffer too.
                const [t, d] = separators(-1, c, o);
                return onText(
                    () => converted(fn.lq_amount(wasm.input(value), c, t, d, 0), value),
                    `the amount ${quoted(value)}`,
                );
            }
            default:
                throw notAnInteger('an amount', value);
        }
    }

    /**
     * Writes every number in a text, as the program's clipboard command does:
     * three CR LF lines per number (the number, its words or a message in
     * parentheses, an empty line), or "The clipboard does not contain
     * numbers.". Integers in `language` and `gender`, or with `country` that
     * country's amounts.
     */
    function translate(text, options) {
        if (typeof text !== 'string') {
            throw new TypeError(`text must be a string, not ${described(text)}`);
        }
        const o = optionsOf('translate', options, TRANSLATE_OPTIONS);
        if (o.country !== undefined && (o.language !== undefined || o.gender !== undefined)) {
            throw new TypeError(
                'the country decides the language and the genders: give country without language and gender',
            );
        }
        const l = o.language === undefined ? defaultLanguage : languageIndex(o.language);
        const g = o.gender === undefined ? defaultGender : genderIndex(o.gender);
        const c = o.country === undefined ? -1 : countryIndex(o.country);
        const [t, d] = separators(l, -1, {
            thousand: o.thousand ?? ',',
            decimal: o.decimal ?? '.',
        });
        return onText(
            () => {
                fn.lq_translate(wasm.input(text), l, g, c, t, d);
                return wasm.output();
            },
            `a text of ${text.length.toLocaleString('en-US')} characters`,
        );
    }

    return {
        version,
        /** The languages, in index order: what `language` takes (or an index). */
        languages: () => [...languageNames],
        /** The countries, in index order: what `country` takes (or an index). */
        countries: () => [...countryNames],
        words,
        wordsMany,
        amount,
        translate,
        memorySize: () => wasm.size,
    };
}
