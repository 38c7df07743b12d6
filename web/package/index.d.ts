/** A language: a name of `languages()` in any case, or its index. */
export type Language = string | number;
/** A country: a name of `countries()` in any case, or its index. */
export type Country = string | number;
/** A grammatical gender: 'feminine', 'masculine', 'neuter' (any case) or 0, 1, 2. */
export type Gender = string | number;

/**
 * The separators a string is typed with: one character each that Windows-1252 holds, other
 * than a digit or a sign, and not the same for both. By default the language's own for
 * words(), the country's own for amount(), "," and "." for translate(). When only one is given
 * and it is the other's own, "." and "," trade places ({ thousand: "." } reads "1.234,5" in
 * English). Given with a number or a bigint, they are checked all the same.
 */
export interface TypedOptions {
    /** Stands between groups of three digits. */
    thousand?: string;
    /**
     * Stands before a fraction: zeros only for an integer, at most two subunit digits for an
     * amount (three where a unit has 1000 subunits).
     */
    decimal?: string;
}

export interface WordsOptions extends TypedOptions {
    /** Default "English (US)". */
    language?: Language;
    /** The gender of the counted thing (default "neuter"). */
    gender?: Gender;
}

export interface AmountOptions extends TypedOptions {
    /** Decides the language, the echo's separators and the currency's names (default "United States"). */
    country?: Country;
}

/** Integers in a language and gender, or amounts of a country; never both. */
export type TranslateOptions =
    | (WordsOptions & { country?: undefined })
    | (TypedOptions & { country: Country; language?: undefined; gender?: undefined });

/** The program's version, "major.minor.release.build". */
export const version: string;

/**
 * Writes an integer in words: a safe integer, a bigint, or a string as a person types it.
 * The options are an object with only the keys of WordsOptions.
 * @throws {RangeError} the number as given, then the program's message ('"1,23": Misplaced
 *   Thousand separator', '"12a": is not a valid integer', the range message), whatever the
 *   string's length; or an unknown choice or separator.
 * @throws {TypeError} a fraction, a boolean, options that are no object or have a key of
 *   another name, or a choice of another type.
 */
export function words(number: number | bigint | string, options?: WordsOptions): string;

/**
 * Writes many integers in words in one call: an array or another iterable of them, not a
 * string.
 * @throws {RangeError & { index: number }} as words(), after the item's place ("numbers[2]:
 *   …"), for the first item without words.
 */
export function wordsMany(
    numbers: Iterable<number | bigint | string> & object,
    options?: WordsOptions,
): string[];

/** An amount as the country writes it (`shown`) and in words. */
export interface Amount {
    shown: string;
    words: string;
}

/**
 * Writes an amount of money: a string as a person types it (with the country's own
 * separators unless others are given), or a whole amount as an integer. Subunit digits beyond
 * two (three where a unit has 1000 subunits) are refused.
 * @throws {RangeError} as words(), and "Not converted - at most 2 digits after the decimal
 *   separator" (3 where a unit has 1000 subunits).
 * @throws {TypeError} as words().
 */
export function amount(value: string | number | bigint, options?: AmountOptions): Amount;

/**
 * Writes every number in a text as the program's clipboard command does: three CR LF lines
 * per number (the number, its words or a message in parentheses, an empty line), or "The
 * clipboard does not contain numbers.".
 * @throws {RangeError} a text beyond the module's memory.
 * @throws {TypeError} as words().
 */
export function translate(text: string, options?: TranslateOptions): string;

/** The languages, in index order. */
export function languages(): string[];

/** The countries, in index order. */
export function countries(): string[];
