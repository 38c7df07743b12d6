// The npm package's functions: what they take, what they give, and the
// errors they raise.

import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { lq, packageJson, webDir } from './support.mjs';

const { words, wordsMany, amount, translate, languages, countries } = lq;

const RANGE = 'Not converted - a valid integer is less than or equal to 999,999,999,999,999';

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

    const errors = [
        ['a number out of range', () => words(1e15), RangeError, RANGE],
        ['an unsafe integer', () => words(2 ** 60), RangeError, RANGE],
        ['a bigint out of range', () => words(10n ** 15n), RangeError, RANGE],
        ['a bigint far out of range', () => words(-(10n ** 40n)), RangeError, RANGE],
        ['sixteen typed digits', () => words('1000000000000000'), RangeError, RANGE],
        ['a misplaced separator', () => words('1,23'), RangeError, 'Misplaced Thousand separator'],
        ['letters', () => words('12a'), RangeError, 'is not a valid integer'],
        ['an empty text', () => words(''), RangeError, 'is not a valid integer'],
        ['only blanks', () => words('  '), RangeError, 'is not a valid integer'],
        [
            'a character Windows-1252 lacks',
            () => words('1😀'),
            RangeError,
            "'😀' is not a Windows-1252 character",
        ],
        [
            'a fraction',
            () => words(1.5),
            TypeError,
            /not 1\.5 \(pass a string to keep its digits\)/,
        ],
        ['NaN', () => words(NaN), TypeError, /not NaN$/],
        ['Infinity', () => words(Infinity), TypeError, /not Infinity$/],
        ['a boolean', () => words(true), TypeError, /not boolean/],
        ['null', () => words(null), TypeError, /not null/],
        ['no number', () => words(), TypeError, /not undefined/],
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
            'an unknown gender',
            () => words(1, { gender: 'common' }),
            RangeError,
            /^unknown gender "common"/,
        ],
        [
            'a separator of two characters',
            () => words('1', { thousand: '..' }),
            RangeError,
            /^the thousand separator must be one character/,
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
            'two equal separators',
            () => words('1.234', { thousand: '.' }),
            RangeError,
            'the thousand and decimal separators must differ, not both "."',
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
        test(`raises for ${name}`, () => {
            assert.throws(call, (e) => {
                assert.equal(e.constructor, type);
                if (message instanceof RegExp) {
                    assert.match(e.message, message);
                } else {
                    assert.equal(e.message, message);
                }
                return true;
            });
        });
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

    test('takes any iterable and mixed types', () => {
        function* mixed() {
            yield 5;
            yield 6n;
            yield '7,000';
        }
        assert.deepEqual(wordsMany(mixed()), ['five', 'six', 'seven thousand']);
        assert.deepEqual(wordsMany([]), []);
    });

    test('names the first item without words', () => {
        for (const items of [
            [1, 2, 1e15, 1e16],
            [1, '2', '1,2', 'x'],
        ]) {
            assert.throws(
                () => wordsMany(items),
                (e) => e instanceof RangeError && e.index === 2,
            );
        }
        assert.throws(
            () => wordsMany([1, 0.5]),
            (e) => e instanceof TypeError && e.index === 1,
        );
    });
});

describe('amount', () => {
    test("typed amounts in the country's format and words", () => {
        assert.deepEqual(
            amount('2.000.000,01', { country: 'spain', thousand: '.', decimal: ',' }),
            {
                shown: '2.000.000,01',
                words: 'dos millones de euros, con un céntimo',
            },
        );
        assert.deepEqual(amount('1,234.5'), {
            shown: '1,234.5',
            words: 'one thousand two hundred thirty-four dollars and fifty cents',
        });
    });

    test('a whole amount from a number or a bigint, whatever the separators', () => {
        const whole = amount('1234', { country: 'Germany' });
        assert.deepEqual(amount(1234, { country: 'Germany', thousand: '.' }), whole);
        assert.deepEqual(amount(1234n, { country: 'germany' }), whole);
    });

    test("raises the program's messages and wrong types", () => {
        assert.throws(() => amount('1,23'), {
            name: 'RangeError',
            message: 'Misplaced Thousand separator',
        });
        assert.throws(() => amount(''), { name: 'RangeError', message: 'is not a valid integer' });
        assert.throws(() => amount(12.34), TypeError);
        assert.throws(() => amount('1', { country: 'Atlantis' }), /unknown country "Atlantis"/);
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
        assert.throws(() => translate(1), TypeError);
    });

    test('a text that makes the memory grow, and short texts after it', async () => {
        const { load } = await import(`${webDir}/package/wasm.js`);
        const { memory } = await load();
        const before = memory.buffer.byteLength;
        const text = '123,456 '.repeat(400_000);
        const pane = translate(text);
        assert.ok(memory.buffer.byteLength > before, 'the memory grew');
        assert.ok(
            pane.startsWith(
                '123,456\r\none hundred twenty-three thousand four hundred fifty-six\r\n',
            ),
        );
        assert.equal(pane.length, 400_000 * (pane.indexOf('\r\n\r\n') + 4));
        assert.equal(words(3), 'three');
    });
});

test('names, and the version', () => {
    const names = languages();
    names.length = 0;
    assert.notEqual(languages().length, 0, 'the list is a copy');
    assert.ok(countries().includes('United States'));
    assert.ok(lq.version.startsWith(`${packageJson.version}.`));
});
