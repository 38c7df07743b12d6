// The npm package's functions: what they take, what they give, and the
// errors they raise.

import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { lq, packageJson, webDir } from './support.mjs';

const { words, wordsMany, amount, translate, languages, countries } = lq;

const RANGE = 'Not converted - a valid integer is less than or equal to 999,999,999,999,999';

// Asserts that `call` raises an error of `type` whose message is `message`
// (a text, or a pattern it matches).
function assertRaises(call, type, message) {
    assert.throws(call, (e) => {
        assert.equal(e.constructor, type, e.message);
        if (message instanceof RegExp) {
            assert.match(e.message, message);
        } else {
            assert.equal(e.message, message);
        }
        return true;
    });
}

describe('words', () => {
    test('a number, a bigint and a typed string of one value give the same words', () => {
        const expected = 'one million two hundred thirty-four thousand five hundred sixty-seven';
        assert.equal(words(1234567), expected);
        assert.equal(words(1234567n), expected);
        assert.equal(words('1,234,567'), expected);
        assert.equal(words('1.234.567,00', { thousand: '.', decimal: ',' }), expected);
        assert.equal(words(' 1234567 '), expected);
    });

    test('the largest magnitudes, signs and zero', () => {
        assert.equal(words(0), 'zero');
        assert.equal(words(-0), 'zero');
        assert.equal(words(-7), words('-7'));
        assert.match(words(999_999_999_999_999), /^nine hundred ninety-nine trillion /);
        assert.equal(words(-999_999_999_999_999n), words('-999,999,999,999,999'));
    });

    test('languages, genders and code pages', () => {
        assert.equal(words(21000, { language: 'spanish', gender: 'feminine' }), 'veintiún mil');
        assert.equal(words(21000, { language: 'Spanish', gender: 1 }), 'veintiún mil');
        // Hungarian words hold the o with double acute of Windows-1250.
        assert.match(words(2, { language: 'hungarian' }), /ő/);
        assert.doesNotMatch(words(2, { language: 'hungarian' }), /õ/);
    });

    test('every language by its name and by its index', () => {
        languages().forEach((name, index) => {
            assert.equal(
                words(1492, { language: name.toUpperCase() }),
                words(1492, { language: index }),
            );
        });
    });

    test("a typed number is read with the language's own separators unless others are given", () => {
        const german = { language: 'German' };
        assert.equal(words('1.234', german), words(1234, german));
        assert.equal(words('1.234,00', german), words(1234, german));
        assert.throws(() => words('1,5', german), /fraction|integer/);
        assert.equal(
            words('1,234', { ...german, thousand: ',', decimal: '.' }),
            words(1234, german),
        );
        // A thousand separator given that is the language's decimal one
        // turns the decimal one into the other of "." and ",".
        assert.equal(words('1.234', { thousand: '.' }), words(1234));
        assert.equal(
            words('1,234', { language: 'French', thousand: ',' }),
            'mille deux cent trente-quatre',
        );
    });

    // What was wrong, named: the input as the tool names it, then the
    // program's message; for a wrong argument, the argument.
    const errors = [
        ['a number out of range', () => words(1e15), RangeError, `1000000000000000: ${RANGE}`],
        ['an unsafe integer', () => words(2 ** 60), RangeError, `1152921504606846976: ${RANGE}`],
        [
            'a bigint out of range',
            () => words(10n ** 15n),
            RangeError,
            `1000000000000000: ${RANGE}`,
        ],
        [
            'a bigint far out of range',
            () => words(-(10n ** 70n)),
            RangeError,
            /^-100000000000000000000000000000000000000… \(71 digits\): Not converted/,
        ],
        [
            'sixteen typed digits',
            () => words('1000000000000000'),
            RangeError,
            `"1000000000000000": ${RANGE}`,
        ],
        [
            'a misplaced separator',
            () => words('1,23'),
            RangeError,
            '"1,23": Misplaced Thousand separator',
        ],
        ['letters', () => words('12a'), RangeError, '"12a": is not a valid integer'],
        ['an empty text', () => words(''), RangeError, '"": is not a valid integer'],
        [
            'a character Windows-1252 lacks',
            () => words('1😀'),
            RangeError,
            `"1😀": '😀' is not a Windows-1252 character`,
        ],
        [
            'a text of three hundred million digits',
            () => words('7'.repeat(3e8)),
            RangeError,
            `"7777777777777777777777777777777777777777…" (300,000,000 characters): ${RANGE}`,
        ],
        [
            'a fraction',
            () => words(1.5),
            TypeError,
            /not 1\.5 \(pass a string to keep its digits\)/,
        ],
        ['NaN', () => words(NaN), TypeError, /not NaN$/],
        ['a boolean', () => words(true), TypeError, /not the boolean true$/],
        ['null', () => words(null), TypeError, /not null$/],
        ['no number', () => words(), TypeError, /not undefined$/],
        [
            'a string where the options belong',
            () => words(5, 'German'),
            TypeError,
            'the options of words() must be an object such as { language: … }, not the string "German"',
        ],
        [
            'null for the options',
            () => words(5, null),
            TypeError,
            /^the options of words\(\) must be an object .*, not null$/,
        ],
        [
            'an option that does not exist',
            () => words(5, { lang: 'German' }),
            TypeError,
            'words() has no option "lang"; it takes language, gender, thousand, decimal',
        ],
        [
            'an unknown language',
            () => words(1, { language: 'Klingon' }),
            RangeError,
            'unknown language "Klingon" (see languages())',
        ],
        [
            'a language index out of range',
            () => words(1, { language: languages().length }),
            RangeError,
            /^unknown language/,
        ],
        [
            'a language of another type',
            () => words(1, { language: {} }),
            TypeError,
            /^language must be/,
        ],
        [
            'a language of null',
            () => words(1, { language: null }),
            TypeError,
            'language must be a string or an integer, not null',
        ],
        [
            'an unknown gender',
            () => words(1, { gender: 'common' }),
            RangeError,
            /^unknown gender "common"/,
        ],
        [
            'a separator that is no separator, with a number',
            () => words(5, { thousand: 'bad!!' }),
            RangeError,
            /^the thousand separator must be one character .*, not "bad!!"$/,
        ],
        [
            'an empty separator',
            () => words('1', { decimal: '' }),
            RangeError,
            /^the decimal separator/,
        ],
        [
            'a digit as a separator',
            () => amount('1', { decimal: '5' }),
            RangeError,
            /^the decimal separator must be one character .* other than a digit or a sign, not "5"$/,
        ],
        [
            'a separator of another type',
            () => words('1', { thousand: 44 }),
            TypeError,
            'the thousand separator must be a string, not the number 44',
        ],
        [
            'two equal separators',
            () => words('1x234', { thousand: 'x', decimal: 'x' }),
            RangeError,
            'the thousand and decimal separators must differ, not both "x"',
        ],
        [
            'two equal separators for a text',
            () => translate('1 2', { thousand: ' ', decimal: ' ' }),
            RangeError,
            /^the thousand and decimal separators must differ/,
        ],
        [
            'a separator Windows-1252 lacks',
            () => words('1', { thousand: '\u2009' }),
            RangeError,
            /^the thousand separator/,
        ],
    ];
    for (const [name, call, type, message] of errors) {
        test(`raises for ${name}`, () => assertRaises(call, type, message));
    }
});

describe('wordsMany', () => {
    test('agrees with words() item by item, across its batches', () => {
        const numbers = Array.from({ length: 10_000 }, (_, i) => (i * 7_919_993_123) % 1e15);
        const options = { language: 'German', gender: 'feminine' };
        const many = wordsMany(numbers, options);
        assert.equal(many.length, numbers.length);
        numbers.forEach((n, i) => assert.equal(many[i], words(n, options)));
    });

    test('takes any iterable of numbers and mixed types', () => {
        function* mixed() {
            yield 5;
            yield 6n;
            yield '7,000';
        }
        assert.deepEqual(wordsMany(mixed()), ['five', 'six', 'seven thousand']);
        assert.deepEqual(wordsMany(new Set([1, 2])), ['one', 'two']);
        assert.deepEqual(wordsMany([]), []);
    });

    test('names the first item without words by its place', () => {
        for (const [items, message] of [
            [[1, 2, 1e15, 1e16], `numbers[2]: 1000000000000000: ${RANGE}`],
            [[1, '2', '1,2', 'x'], 'numbers[2]: "1,2": Misplaced Thousand separator'],
        ]) {
            assert.throws(
                () => wordsMany(items),
                (e) => e instanceof RangeError && e.index === 2 && e.message === message,
            );
        }
        assert.throws(
            () => wordsMany([1, 0.5]),
            (e) =>
                e instanceof TypeError &&
                e.index === 1 &&
                /^numbers\[1\]: number must/.test(e.message),
        );
    });

    test('refuses a string, and anything but an iterable', () => {
        for (const numbers of ['123', new String('123')]) {
            assertRaises(
                () => wordsMany(numbers),
                TypeError,
                /^wordsMany\(\) takes an array .*, not a string \("123"\); for one number, call words\(\)$/,
            );
        }
        assertRaises(() => wordsMany(123), TypeError, /not the number 123$/);
        assertRaises(() => wordsMany(null), TypeError, /not null$/);
        assertRaises(() => wordsMany([1], 'German'), TypeError, /^the options of wordsMany\(\)/);
    });
});

describe('amount', () => {
    test("typed amounts in the country's format and words", () => {
        assert.deepEqual(amount('2.000.000,01', { country: 'spain' }), {
            shown: '2.000.000,01',
            words: 'dos millones de euros, con un céntimo',
        });
        assert.deepEqual(amount('1,234.5'), {
            shown: '1,234.5',
            words: 'one thousand two hundred thirty-four dollars and fifty cents',
        });
        // Separators given take the place of the country's own.
        assert.deepEqual(
            amount('2,000,000.01', { country: 'spain', thousand: ',', decimal: '.' }),
            amount('2.000.000,01', { country: 'spain' }),
        );
    });

    test('a whole amount from a number or a bigint, whatever the separators', () => {
        const whole = amount('1234', { country: 'Germany' });
        assert.deepEqual(amount(1234, { country: 'Germany', thousand: '.' }), whole);
        assert.deepEqual(amount(1234n, { country: 'germany' }), whole);
    });

    test("raises the program's messages, naming the amount, and wrong types", () => {
        assertRaises(() => amount('1,23'), RangeError, '"1,23": Misplaced Thousand separator');
        assertRaises(() => amount(''), RangeError, '"": is not a valid integer');
        assertRaises(() => amount(12.34), TypeError, /^an amount must be an integer/);
        assertRaises(
            () => amount('1', { country: 'Atlantis' }),
            RangeError,
            /^unknown country "Atlantis"/,
        );
        assertRaises(
            () => amount('1', { language: 'German' }),
            TypeError,
            'amount() has no option "language"; it takes country, thousand, decimal',
        );
    });
});

describe('translate', () => {
    test('every number in a text as pane entries', () => {
        assert.equal(
            translate('Pay 1,234 now, 5, x 3.999\u00007'),
            '1,234\r\none thousand two hundred thirty-four\r\n\r\n5\r\nfive\r\n\r\n' +
                '3.999\r\n(is not a valid integer)\r\n\r\n7\r\nseven\r\n\r\n',
        );
        assert.equal(
            translate('x 12.5', { country: 'spain' }),
            '12,5\r\ndoce euros, con cincuenta céntimos\r\n\r\n',
        );
        assert.equal(translate('no numbers'), 'The clipboard does not contain numbers.');
    });

    test('a character Windows-1252 lacks ends a number', () => {
        assert.equal(translate('1\u20092'), translate('1 2'));
    });

    test('a country leaves no room for a language or a gender', () => {
        assert.throws(() => translate('1', { country: 'Spain', language: 'Spanish' }), TypeError);
        assertRaises(() => translate(1), TypeError, 'text must be a string, not the number 1');
        assertRaises(
            () => translate('1', { county: 'Spain' }),
            TypeError,
            /^translate\(\) has no option "county"/,
        );
    });

    test('a long text grows the memory, which is given back after the call', async () => {
        const { createLexiquanta } = await import(`${webDir}/package/api.js`);
        const { moduleFromBase64 } = await import(`${webDir}/package/wasm.js`);
        const { base64 } = await import(`${webDir}/package/wasm-inline.js`);
        const own = createLexiquanta(moduleFromBase64(base64), { keptMemory: 16 << 20 });
        const before = own.memorySize();
        const text = '123,456 '.repeat(400_000);
        const pane = own.translate(text);
        assert.ok(
            pane.startsWith(
                '123,456\r\none hundred twenty-three thousand four hundred fifty-six\r\n',
            ),
        );
        assert.equal(pane.length, 400_000 * (pane.indexOf('\r\n\r\n') + 4));
        assert.equal(own.memorySize(), before, 'the memory of the call is given back');
        assert.equal(own.words(3), 'three');
    });
});

test('names, and the version', () => {
    const names = languages();
    names.length = 0;
    assert.notEqual(languages().length, 0, 'the list is a copy');
    assert.ok(countries().includes('United States'));
    assert.ok(lq.version.startsWith(`${packageJson.version}.`));
});
