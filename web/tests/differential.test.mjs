// The package against the native command-line tool built from the same
// sources: the same words, byte for byte after UTF-8, on generated tables.

import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { describe, test } from 'node:test';

import { random32, uniformDigits } from '../tools/numbers.mjs';
import { asShown, cli, lq, native, programMessage } from './support.mjs';

const { words, wordsMany, amount, translate, languages, countries } = lq;

const GENDERS = ['feminine', 'masculine', 'neuter'];

// Reports the first few differences rather than one line of a huge diff.
function assertSame(inputs, actual, expected, what) {
    const differ = [];
    for (let i = 0; i < inputs.length && differ.length < 5; i++) {
        if (actual[i] !== expected[i]) {
            differ.push(
                `${JSON.stringify(inputs[i])}: ${JSON.stringify(actual[i])} != ${JSON.stringify(expected[i])}`,
            );
        }
    }
    assert.deepEqual(differ, [], `${what}:\n${differ.join('\n')}`);
}

// The second line of the pane's text: the words, or "(message)".
const secondLine = (text) => text.slice(text.indexOf('\r\n') + 2);

// Every (language, gender) pair, with `make` giving its inputs.
function eachChoice(run) {
    languages().forEach((_, language) => {
        GENDERS.forEach((gender) => run(language, gender));
    });
}

describe('against lexiquanta-cli', () => {
    test('every group value in every position, language and gender', () => {
        const numbers = [];
        for (let scale = 1; scale <= 1e12; scale *= 1000) {
            for (let group = 0; group < 1000; group++) {
                numbers.push(group * scale);
            }
        }
        eachChoice((language, gender) => {
            const expected = native(
                ['words', '-l', String(language), '-g', gender],
                numbers.map(String),
            );
            const options = { language, gender };
            assertSame(
                numbers,
                wordsMany(numbers, options),
                expected,
                `language ${language}, ${gender}`,
            );
        });
    });

    test('seeded random values as numbers, bigints and typed text', () => {
        const next = random32(22);
        const values = uniformDigits(100_000, 2022).map((v) => (next() % 4 === 0 ? -v : v));
        // Each value in a language and gender of its own.
        const byChoice = new Map();
        values.forEach((v) => {
            const key = `${next() % languages().length}/${GENDERS[next() % 3]}`;
            byChoice.set(key, [...(byChoice.get(key) ?? []), v]);
        });
        // Typed forms: grouped, with a fraction, blanks around, a misplaced
        // separator, a letter.
        const typed = (v, k) => {
            const grouped = v.toLocaleString('en-US');
            return [grouped, `${v}.75`, ` ${grouped} `, `${grouped.replace(/,/, '')}`, `${v}x`][
                k % 5
            ];
        };
        for (const [key, numbers] of byChoice) {
            const [language, gender] = key.split('/');
            // The separators the native tool is given (see native()).
            const options = { language: Number(language), gender, thousand: ',', decimal: '.' };
            const args = ['-l', language, '-g', gender];
            const expected = native(['words', ...args], numbers.map(String));
            assertSame(
                numbers,
                numbers.map((n) => asShown(() => words(n, options))),
                expected,
                `numbers ${key}`,
            );
            assertSame(
                numbers,
                numbers.map((n) => asShown(() => words(BigInt(n), options))),
                expected,
                `bigints ${key}`,
            );
            const texts = numbers.map(typed);
            const shown = native(['convert', ...args], texts).map(secondLine);
            assertSame(
                texts,
                texts.map((t) => asShown(() => words(t, options))),
                shown,
                `typed ${key}`,
            );
        }
    });

    test("typed numbers and amounts read with the language's or country's own separators", () => {
        const texts = ['1.234', '1,234', '1 234', '1.234,50', '1,234.50', '12,5', '12.5', "1'234"];
        languages().forEach((_, language) => {
            const expected = native(['convert', '-l', String(language)], texts, {
                ownSeparators: true,
            }).map(secondLine);
            assertSame(
                texts,
                texts.map((t) => asShown(() => words(t, { language }))),
                expected,
                `language ${language}`,
            );
        });
        countries().forEach((_, country) => {
            const expected = native(['amount', '-c', String(country)], texts, {
                ownSeparators: true,
            });
            const actual = texts.map((t) =>
                asShown(() => {
                    const a = amount(t, { country });
                    return `${a.shown}\r\n${a.words}`;
                }),
            );
            // A refused amount: the tool echoes it on the first line.
            assertSame(
                texts,
                actual.map((a, i) => (a.startsWith('(') ? secondLine(expected[i]) : a)),
                expected.map((e, i) => (actual[i].startsWith('(') ? secondLine(e) : e)),
                `country ${country}`,
            );
        });
    });

    test("every country's amounts", () => {
        const fixed = [
            '0',
            '1',
            '2',
            '0.01',
            '1.01',
            '0.5',
            '21.21',
            '1,000,000.99',
            '1000000.1',
            '1.001',
            '999,999,999,999,999.999',
            '-5',
            '1,23',
            '12a',
            '1000000000000000.5',
            '100.1234',
        ];
        const next = random32(93);
        countries().forEach((_, country) => {
            const random = uniformDigits(40, country).map(
                (v) => `${v.toLocaleString('en-US')}.${next() % 1000}`,
            );
            const texts = [...fixed, ...random];
            const expected = native(['amount', '-c', String(country)], texts);
            const actual = texts.map((t, i) => {
                try {
                    const a = amount(t, { country, thousand: ',', decimal: '.' });
                    return `${a.shown}\r\n${a.words}`;
                } catch (e) {
                    // A message stands first on the second line.
                    const line = secondLine(expected[i]);
                    const message = `(${programMessage(e)})`;
                    return line.startsWith(message) ? expected[i] : message;
                }
            });
            assertSame(texts, actual, expected, `country ${country}`);
        });
    });

    test('translate of a text, for integers and for amounts', () => {
        const next = random32(5);
        const pieces = [
            'Pay ',
            '1,234',
            ' now, ',
            '5,',
            ' then ',
            '12.345,6',
            '\r\n',
            '€ 7.5',
            '\t',
            '1\u2009000',
            '\n-17 ',
            '999,999,999,999,999',
            ' and ',
            '1,000,000,000,000,000',
            '; 0.01',
        ];
        const text = Array.from({ length: 2000 }, () => pieces[next() % pieces.length]).join('');
        const nativeTranslate = (args) => {
            const run = spawnSync(cli, ['translate', '--crlf', ...args], {
                input: text,
                encoding: 'utf8',
                maxBuffer: 1 << 28,
            });
            assert.equal(run.status, 0, run.stderr);
            return run.stdout;
        };
        assert.equal(
            translate(text, {
                language: 'French',
                gender: 'feminine',
                thousand: ',',
                decimal: '.',
            }),
            nativeTranslate(['-l', 'French', '-g', 'feminine', '-t', ',', '-d', '.']),
        );
        assert.equal(
            translate(text, { thousand: '.', decimal: ',' }),
            nativeTranslate(['-t', '.', '-d', ',']),
        );
        assert.equal(
            translate(text, { country: 'Hungary', thousand: '.', decimal: ',' }),
            nativeTranslate(['-c', 'Hungary']),
        );
    });
});
