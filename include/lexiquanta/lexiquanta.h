#pragma once
// Lexiquanta's engine: numbers and amounts of money written out in words.
// Plain C++20 and the standard library; link Lexiquanta::lexiquanta (CMake)
// or `pkg-config --libs lexiquanta`.
//
// Load a record, then write with it. The composers keep no state; a record is a
// plain value that the caller owns and may copy.
//
//   lq::Idioma spanish {};
//   lq::LoadLanguage(spanish, 15);                // an index of LanguageName()
//   lq::NumberToWords("21000", spanish, lq::Feminine, lq::Separators {})
//       == "veinti\xFAn mil"
//   std::string out;                              // reused: no allocation per call
//   lq::NumberToWords(out, 21000, spanish, lq::Feminine);   // from the value
//
//   lq::Pais spain {};
//   lq::LoadCurrency(spain, index);               // an index of CountryName()
//   lq::Idioma words {};
//   lq::LoadLanguage(words, spain.Language);      // the country's language
//   lq::CurrencyToWords("2000000.01", spain, words, lq::Separators {}).text
//       == "2.000.000,01\r\ndos millones de euros, con un c\xE9ntimo"
//
//   lq::ScanNumberCandidates("pay 1,250 by the 3rd", lq::Separators {},
//       lq::BatchPage::Integers).candidates == { "1,250", "3" }
//
// Languages (LanguageName, 0..16) and countries (CountryName, 0..92): idioma.h
// and pais.h. Gender picks the word forms: Feminine, Masculine, Neuter.
// Separators are the characters the *input* is typed with (default "," and
// "."); the echoed number is written with the language's or country's own.
//
// A number that cannot be written is not an error: the result holds the
// composer's message instead of words, so a result is never empty.
//
// A number as a person types it is read strictly by typed_number.h: what was
// typed is what gets written, or the text is refused with a TypedError.
//
//   lq::ConvertTypedAmount("1.234,50", germany, german, lq::Separators { '.', ',' })
//       .words == "eintausendzweihundertvierunddrei\xDFig euro und f\xFCnfzig cent"
//   lq::ConvertTypedAmount("12.345", unitedStates, english, lq::Separators {}).error
//       == lq::TypedError::TooManySubunitDigits
//
// LoadLanguage and LoadCurrency throw std::out_of_range for an index outside
// their lists.
//
// Text is single bytes: Windows-1252, except that Hungarian words hold 0xF5
// for the o with double acute (Windows-1250). For display, convert with
// ToUtf8(text, CodePageForLanguage(languageIndex)) from codepage.h.
//
// The other headers beside this one (digits.h, input_rules.h, series.h) hold
// the input checks and the number series that the programs build on.

#include "batch.h" // ScanNumberCandidates, TranslateBatch, BatchTranslator
#include "codepage.h" // ToUtf8, FromUtf8, CodePageForLanguage
#include "currency.h" // CurrencyToWords, CurrencyResult
#include "idioma.h" // Idioma, Gender, LoadLanguage, LanguageName
#include "numwords.h" // NumberToWords, Separators
#include "pais.h" // Pais, LoadCurrency, CountryName
#include "typed_number.h" // ConvertTypedInteger, ConvertTypedAmount, TypedError
