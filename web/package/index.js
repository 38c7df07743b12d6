// lexiquanta: numbers and money amounts written out in words, in the languages
// and for the countries of its lists, from the program's own engine
// compiled to WebAssembly.
//
// Every function is synchronous: the module is loaded when this file is
// imported. A number the engine cannot write raises a RangeError whose
// message is the program's own text without its parentheses; an argument of
// the wrong type raises a TypeError.

import { load } from './wasm.js';

const wasm = await load();
const fn = wasm.fn;

// Statuses of a conversion (binding.cpp).
const WORDS = 0;
const MESSAGE = 1;

function listOf(count, write) {
    const names = [];
    for (let i = 0; i < count; i++) {
        write(i);
        names.push(wasm.output());
    }
    return Object.freeze(names);
}

fn.lq_version();
/** The program's version, "major.minor.release.build". */
export const version = wasm.output();

const languageNames = listOf(fn.lq_language_count(), fn.lq_language_name);
const countryNames = listOf(fn.lq_country_count(), fn.lq_country_name);

/** The languages, in index order: what `language` takes (or an index). */
export function languages() {
    return [...languageNames];
}

/** The countries, in index order: what `country` takes (or an index). */
export function countries() {
    return [...countryNames];
}

function shown(value) {
    return typeof value === 'string' ? JSON.stringify(value) : String(value);
}

function typeName(value) {
    return value === null ? 'null' : typeof value;
}

// A choice read from an option: a name (any case) or an index, remembered
// for the next call, which nearly always passes the same value.
function choice(what, parse, hint) {
    const known = new Map();
    return (value) => {
        const hit = known.get(value);
        if (hit !== undefined) {
            return hit;
        }
        if (typeof value !== 'string' && !Number.isInteger(value)) {
            throw new TypeError(`${what} must be a string or an integer, not ${typeName(value)}`);
        }
        const index = parse(wasm.input(String(value)));
        if (index < 0) {
            throw new RangeError(`unknown ${what} ${shown(value)} (${hint})`);
        }
        if (known.size > 64) {
            known.clear();
        }
        known.set(value, index);
        return index;
    };
}

// The defaults: what the desktop program starts with.
const LANGUAGE = 'English (US)';
const GENDER = 'neuter';
const COUNTRY = 'United States';

const languageIndex = choice('language', fn.lq_parse_language, 'see languages()');
const countryIndex = choice('country', fn.lq_parse_country, 'see countries()');
const genderIndex = choice(
    'gender',
    fn.lq_parse_gender,
    "use 'feminine', 'masculine', 'neuter' or 0, 1, 2",
);

function separator(what, value) {
    if (typeof value !== 'string') {
        throw new TypeError(`the ${what} separator must be a string, not ${typeName(value)}`);
    }
    const byte = fn.lq_parse_typed_separator(wasm.input(value));
    if (byte < 0) {
        throw new RangeError(
            `the ${what} separator must be one character that Windows-1252 holds, other than a digit or a sign, not ${shown(value)}`,
        );
    }
    return byte;
}

// The two separators a typed number is read with, as bytes. They must
// differ: with one character for both, "1,234" could be read two ways.
function separators(thousand, decimal) {
    const t = separator('thousand', thousand);
    const d = separator('decimal', decimal);
    if (t === d) {
        throw new RangeError(
            `the thousand and decimal separators must differ, not both ${shown(thousand)}`,
        );
    }
    return [t, d];
}

// The result of a conversion, or its message raised.
function result(status, text = () => wasm.output()) {
    if (status === WORDS) {
        return text();
    }
    if (status === MESSAGE) {
        throw new RangeError(wasm.output());
    }
    throw new RangeError(`'${wasm.output()}' is not a Windows-1252 character`);
}

function integerNumber(what, value) {
    if (!Number.isInteger(value)) {
        throw new TypeError(
            `${what} must be an integer, a bigint or a string, not ${value}` +
                (Number.isFinite(value) ? ' (pass a string to keep its digits)' : ''),
        );
    }
}

function wrongType(what, value) {
    return new TypeError(`${what} must be a number, a bigint or a string, not ${typeName(value)}`);
}

/**
 * Writes an integer in words.
 *
 * `number` is a safe integer, a bigint, or a string as a person types it
 * ("1.234" with thousand: "."), read strictly: a separator only where a
 * group of three digits ends, and a fraction of zeros only.
 */
export function words(
    number,
    { language = LANGUAGE, gender = GENDER, thousand = ',', decimal = '.' } = {},
) {
    const l = languageIndex(language);
    const g = genderIndex(gender);
    switch (typeof number) {
        case 'number': {
            integerNumber('number', number);
            // The common case first, with no closure made for it.
            const status = fn.lq_words_value(number, l, g);
            return status === WORDS ? wasm.output() : result(status);
        }
        case 'bigint':
            return result(fn.lq_words_digits(wasm.input(number.toString()), l, g));
        case 'string': {
            const [t, d] = separators(thousand, decimal);
            return result(fn.lq_words_typed(wasm.input(number), l, g, t, d));
        }
        default:
            throw wrongType('number', number);
    }
}

// Numbers converted in one call of the module at most, so that the output
// buffer stays small.
const CHUNK = 4096;

/**
 * Writes many integers in words: an array (or any iterable) of what words()
 * takes, with the same options, in one call. Safe integers are written in
 * batches by the module; a RangeError names the first item that has no
 * words in its `index`.
 */
export function wordsMany(numbers, options = {}) {
    const items = Array.isArray(numbers) ? numbers : Array.from(numbers);
    if (!items.every(Number.isInteger)) {
        return items.map((n, index) => {
            try {
                return words(n, options);
            } catch (e) {
                e.index = index;
                throw e;
            }
        });
    }
    const l = languageIndex(options.language ?? LANGUAGE);
    const g = genderIndex(options.gender ?? GENDER);
    let all = [];
    for (let begin = 0; begin < items.length; begin += CHUNK) {
        const count = Math.min(CHUNK, items.length - begin);
        wasm.inputNumbers(count).set(
            count === items.length ? items : items.slice(begin, begin + count),
        );
        const done = fn.lq_words_values(count, l, g);
        if (done !== count) {
            const e = new RangeError(wasm.output());
            e.index = begin + done;
            throw e;
        }
        // One decoding for the whole block, cut at the NULs.
        const words = wasm.output(0, fn.lq_output_size() - 1).split('\0');
        if (begin === 0) {
            all = words;
        } else {
            all.push(...words);
        }
    }
    return all;
}

/**
 * Writes an amount of money for a country: the amount as the country
 * writes it, and its words.
 */
export function amount(value, { country = COUNTRY, thousand = ',', decimal = '.' } = {}) {
    const c = countryIndex(country);
    let status;
    switch (typeof value) {
        case 'number':
            integerNumber('an amount', value);
        // fallthrough: a whole amount is written from its digits
        case 'bigint':
            status = fn.lq_amount(wasm.input(BigInt(value).toString()), c, 0, 0, 1);
            break;
        case 'string': {
            // The separators first: reading them uses the input buffer too.
            const [t, d] = separators(thousand, decimal);
            status = fn.lq_amount(wasm.input(value), c, t, d, 0);
            break;
        }
        default:
            throw wrongType('an amount', value);
    }
    return result(status, () => {
        const split = fn.lq_output_split();
        return { shown: wasm.output(0, split), words: wasm.output(split) };
    });
}

/**
 * Writes every number in a text, as the program's clipboard command does:
 * three CR LF lines per number (the number, its words or a message in
 * parentheses, an empty line), or "The clipboard does not contain
 * numbers.". Integers in `language` and `gender`, or with `country` that
 * country's amounts.
 */
export function translate(text, { language, gender, country, thousand = ',', decimal = '.' } = {}) {
    if (typeof text !== 'string') {
        throw new TypeError(`text must be a string, not ${typeName(text)}`);
    }
    if (country !== undefined && (language !== undefined || gender !== undefined)) {
        throw new TypeError(
            'the country decides the language and the genders: give country without language and gender',
        );
    }
    const l = languageIndex(language ?? LANGUAGE);
    const g = genderIndex(gender ?? GENDER);
    const c = country === undefined ? -1 : countryIndex(country);
    const [t, d] = separators(thousand, decimal);
    fn.lq_translate(wasm.input(text), l, g, c, t, d);
    return wasm.output();
}
