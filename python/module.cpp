// The Python module lexiquanta: numbers and money amounts in words.
//
// A thin layer over the engine's conversions for scripts (scripting.h): it
// reads Python's arguments into the engine's choices and bytes, decodes the
// results, and raises the messages the engine writes instead of words as
// ValueError.

#include "choices.h"
#include "codepage.h"
#include "idioma.h"
#include "pais.h"
#include "product.h"
#include "scripting.h"

#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <algorithm>
#include <charconv>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace py = pybind11;

namespace {

// Arguments taken as they come and read by the functions below, so that a
// bool or a float is refused rather than converted. The names are the types
// that help() shows.
struct IntOrStr {
    py::object value;
};
struct OptionalIntOrStr {
    py::object value;
};
// A str and nothing else (not bytes).
struct Str {
    py::object value;
};
// A str or None.
struct OptionalStr {
    py::object value;
};

} // namespace

namespace pybind11::detail {

template <> struct type_caster<IntOrStr> {
    PYBIND11_TYPE_CASTER(IntOrStr, const_name("int | str"));
    bool load(handle src, bool)
    {
        value.value = reinterpret_borrow<object>(src);
        return true;
    }
    static handle cast(const IntOrStr& v, return_value_policy, handle) { return v.value.inc_ref(); }
};

template <> struct type_caster<OptionalIntOrStr> {
    PYBIND11_TYPE_CASTER(OptionalIntOrStr, const_name("int | str | None"));
    bool load(handle src, bool)
    {
        value.value = reinterpret_borrow<object>(src);
        return true;
    }
    static handle cast(const OptionalIntOrStr& v, return_value_policy, handle)
    {
        return v.value.inc_ref();
    }
};

template <> struct type_caster<Str> {
    PYBIND11_TYPE_CASTER(Str, const_name("str"));
    bool load(handle src, bool)
    {
        if (!PyUnicode_Check(src.ptr()))
            return false;
        value.value = reinterpret_borrow<object>(src);
        return true;
    }
    static handle cast(const Str& v, return_value_policy, handle) { return v.value.inc_ref(); }
};

template <> struct type_caster<OptionalStr> {
    PYBIND11_TYPE_CASTER(OptionalStr, const_name("str | None"));
    bool load(handle src, bool)
    {
        if (!src.is_none() && !PyUnicode_Check(src.ptr()))
            return false;
        value.value = reinterpret_borrow<object>(src);
        return true;
    }
    static handle cast(const OptionalStr& v, return_value_policy, handle)
    {
        return v.value.inc_ref();
    }
};

} // namespace pybind11::detail

namespace {

// A new reference from the C API, or the error it set.
template <typename T> T checked(PyObject* obj)
{
    if (!obj)
        throw py::error_already_set();
    return py::reinterpret_steal<T>(obj);
}

// A str's UTF-8, kept by the str. A str holding a lone surrogate, which
// UTF-8 cannot hold, raises UnicodeEncodeError (a ValueError).
std::string_view utf8Of(py::handle str)
{
    Py_ssize_t size = 0;
    const char* data = PyUnicode_AsUTF8AndSize(str.ptr(), &size);
    if (!data)
        throw py::error_already_set();
    return std::string_view(data, static_cast<std::size_t>(size));
}

// An int (anything with __index__ but a bool) or a str, as text: the str's
// UTF-8, or the int's decimal digits. Anything else is a TypeError.
struct ArgumentText {
    std::string_view text;
    bool isInt = false;
    char digits[24];

    ArgumentText(py::handle arg, const char* what)
    {
        PyObject* const obj = arg.ptr();
        if (PyUnicode_Check(obj)) {
            text = utf8Of(arg);
            return;
        }
        if (PyBool_Check(obj) || !PyIndex_Check(obj))
            throw py::type_error(std::string(what) + " must be an int or a str, not "
                + Py_TYPE(obj)->tp_name
                + (PyFloat_Check(obj) ? " (pass a str to keep its digits)" : ""));
        isInt = true;
        const auto index = checked<py::object>(PyNumber_Index(obj));
        int overflow = 0;
        const long long v = PyLong_AsLongLongAndOverflow(index.ptr(), &overflow);
        if (overflow == 0) {
            if (v == -1 && PyErr_Occurred())
                throw py::error_already_set();
            const auto end = std::to_chars(digits, digits + sizeof digits, v).ptr;
            text = std::string_view(digits, static_cast<std::size_t>(end - digits));
        } else {
            // Beyond 64 bits: far out of the composer's range whatever the
            // digits, so twenty digits stand for it (Python would refuse to
            // write out the digits of a very long int).
            text = overflow < 0 ? "-99999999999999999999" : "99999999999999999999";
        }
    }
};

std::string shown(py::handle obj) { return py::repr(obj); }

// A choice read from an argument, remembered with the argument: a script
// passes the same object (a default, a constant) call after call, and a str
// or an int never changes. The object is kept alive while it is remembered,
// so no other object can take its place at its address.
template <typename T> class LastChoice {
public:
    template <typename Read> T get(py::handle arg, Read read)
    {
        if (arg.ptr() == m_arg)
            return m_value;
        const T value = read(arg);
        if (PyUnicode_CheckExact(arg.ptr()) || PyLong_CheckExact(arg.ptr())) {
            Py_XDECREF(m_arg);
            m_arg = arg.inc_ref().ptr();
            m_value = value;
        }
        return value;
    }

private:
    PyObject* m_arg = nullptr;
    T m_value {};
};

std::uint8_t languageIndex(py::handle choice)
{
    static LastChoice<std::uint8_t> last;
    return last.get(choice, [](py::handle arg) {
        if (const auto l = lq::ParseLanguage(ArgumentText(arg, "language").text))
            return *l;
        throw py::value_error("unknown language " + shown(arg) + " (see lexiquanta.languages())");
    });
}

lq::Gender genderOf(py::handle choice)
{
    static LastChoice<lq::Gender> last;
    return last.get(choice, [](py::handle arg) {
        if (const auto g = lq::ParseGender(ArgumentText(arg, "gender").text))
            return *g;
        throw py::value_error(
            "unknown gender " + shown(arg) + " (use 'feminine', 'masculine', 'neuter' or 0, 1, 2)");
    });
}

std::uint8_t countryIndex(py::handle choice)
{
    static LastChoice<std::uint8_t> last;
    return last.get(choice, [](py::handle arg) {
        if (const auto c = lq::ParseCountry(ArgumentText(arg, "country").text))
            return *c;
        throw py::value_error("unknown country " + shown(arg) + " (see lexiquanta.countries())");
    });
}

// `arg` is a str.
char separator(py::handle arg, const char* what, LastChoice<char>& last)
{
    return last.get(arg, [&](py::handle) {
        if (const auto c = lq::ParseTypedSeparator(ArgumentText(arg, what).text))
            return *c;
        throw py::value_error(std::string("the ") + what
            + " separator must be one character that Windows-1252 holds, other than a digit or "
              "a sign, not "
            + shown(arg));
    });
}

// `thousand` and `decimal` are str.
lq::Separators separators(py::handle thousand, py::handle decimal)
{
    static LastChoice<char> lastThousand;
    static LastChoice<char> lastDecimal;
    return { separator(thousand, "thousand", lastThousand),
        separator(decimal, "decimal", lastDecimal) };
}

// The separators a typed number is read with: `thousand` and `decimal` (str
// or None) where given, else the language's or country's own.
lq::Separators typedSeparators(py::handle thousand, py::handle decimal, lq::Separators own)
{
    static LastChoice<char> lastThousand;
    static LastChoice<char> lastDecimal;
    std::optional<char> t;
    std::optional<char> d;
    if (!thousand.is_none())
        t = separator(thousand, "thousand", lastThousand);
    if (!decimal.is_none())
        d = separator(decimal, "decimal", lastDecimal);
    if (const std::optional<lq::Separators> sep = lq::InputSeparators(t, d, own))
        return *sep;
    throw py::value_error("the thousand and decimal separators must differ, not both "
        + shown(thousand.is_none() ? decimal : thousand));
}

// A typed number or amount as the engine's bytes; a character that has no
// Windows-1252 byte is a ValueError.
std::string typedBytes(std::string_view utf8)
{
    lq::Windows1252Text converted = lq::ToWindows1252(utf8);
    if (!converted.unencodable.empty())
        throw py::value_error("'" + converted.unencodable + "' is not a Windows-1252 character");
    return std::move(converted.bytes);
}

// The engine's text as a str. Windows-1252 agrees with Latin-1, whose bytes
// are their own code points, everywhere but at 0x80..0x9F, so most texts are
// made into a str directly; the rest go through the code page.
py::str decoded(std::string_view bytes, lq::CodePage cp)
{
    if (cp == lq::CodePage::Windows1252 && std::none_of(bytes.begin(), bytes.end(), [](char c) {
            return static_cast<unsigned char>(c) >= 0x80 && static_cast<unsigned char>(c) < 0xA0;
        }))
        return checked<py::str>(PyUnicode_FromKindAndData(
            PyUnicode_1BYTE_KIND, bytes.data(), Py_ssize_t(bytes.size())));
    return py::str(lq::ToUtf8(bytes, cp));
}

// Raises the message the engine wrote instead of words, after the number it
// refused: a str as repr() shows it, an int as its digits.
void raiseMessage(const lq::Spelled& s, py::handle number, const ArgumentText& given)
{
    if (!s.isMessage)
        return;
    const std::string sentence = lq::ToUtf8(s.text, lq::CodePage::Windows1252);
    if (!given.isInt)
        throw py::value_error(shown(number) + ": " + sentence);
    // An int beyond 64 bits is not written out; its digits would be too many.
    if (given.text.size() < 20)
        throw py::value_error(std::string(given.text) + ": " + sentence);
    throw py::value_error(sentence);
}

py::str words(py::handle number, py::handle language, py::handle gender, py::handle thousand,
    py::handle decimal)
{
    const lq::Idioma& lang = lq::LanguageRecord(languageIndex(language));
    const lq::Gender g = genderOf(gender);
    const lq::Separators sep
        = typedSeparators(thousand, decimal, { lang.ThousandSep, lang.DecimalSep });
    const ArgumentText n(number, "number");
    const lq::Spelled s = n.isInt ? lq::SpellInteger(n.text, lang, g)
                                  : lq::SpellTyped(typedBytes(n.text), lang, g, sep);
    raiseMessage(s, number, n);
    return decoded(s.text, lq::CodePageForLanguage(lang.Id));
}

// Runs a function that Python calls outside pybind11's dispatcher, turning its
// C++ exceptions into Python's as the dispatcher does.
template <typename Call> PyObject* pythonCall(Call call) noexcept
{
    try {
        return call();
    } catch (py::error_already_set& e) {
        e.restore();
    } catch (const py::builtin_exception& e) {
        e.set_error();
    } catch (const std::bad_alloc&) {
        PyErr_NoMemory();
    } catch (const std::exception& e) {
        PyErr_SetString(PyExc_RuntimeError, e.what());
    }
    return nullptr;
}

// words() is the call a script makes once per number, often in a loop.
// pybind11's handling of keyword arguments costs more than the conversion
// itself, so words() is a vectorcall function that reads its arguments from
// the caller's own array: no tuple or dict is made for a call.
PyObject* wordsEntry(PyObject*, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames)
{
    static const char* const kNames[] = { "number", "language", "gender", "thousand", "decimal" };
    constexpr Py_ssize_t kCount = Py_ssize_t(std::size(kNames));
    static PyObject* const kNameObjects[kCount] = { PyUnicode_InternFromString(kNames[0]),
        PyUnicode_InternFromString(kNames[1]), PyUnicode_InternFromString(kNames[2]),
        PyUnicode_InternFromString(kNames[3]), PyUnicode_InternFromString(kNames[4]) };
    static PyObject* const kDefaults[kCount]
        = { nullptr, PyUnicode_InternFromString("english (us)"),
              PyUnicode_InternFromString("neuter"), Py_None, Py_None };

    if (nargs > kCount) {
        PyErr_Format(
            PyExc_TypeError, "words() takes at most %zd arguments (%zd given)", kCount, nargs);
        return nullptr;
    }
    PyObject* values[kCount];
    std::copy(std::begin(kDefaults), std::end(kDefaults), values);
    std::copy(args, args + nargs, values);
    const Py_ssize_t named = kwnames != nullptr ? PyTuple_GET_SIZE(kwnames) : 0;
    for (Py_ssize_t k = 0; k < named; ++k) {
        PyObject* name = PyTuple_GET_ITEM(kwnames, k);
        Py_ssize_t at = 0;
        // Keyword names are interned as a rule, so a pointer nearly always matches.
        while (at < kCount && name != kNameObjects[at])
            ++at;
        if (at == kCount) {
            at = 0;
            while (at < kCount && PyUnicode_Compare(name, kNameObjects[at]) != 0)
                ++at;
        }
        if (at == kCount) {
            PyErr_Format(PyExc_TypeError, "words() got an unexpected keyword argument '%U'", name);
            return nullptr;
        }
        if (at < nargs) {
            PyErr_Format(PyExc_TypeError,
                "argument for words() given by name ('%U') and position (%zd)", name, at + 1);
            return nullptr;
        }
        values[at] = args[nargs + k];
    }
    if (values[0] == nullptr) {
        PyErr_SetString(PyExc_TypeError, "words() missing required argument 'number' (pos 1)");
        return nullptr;
    }
    for (const Py_ssize_t at : { Py_ssize_t(3), Py_ssize_t(4) }) {
        if (values[at] != Py_None && !PyUnicode_Check(values[at])) {
            PyErr_Format(PyExc_TypeError, "words() argument '%s' must be str or None, not %.50s",
                kNames[at], Py_TYPE(values[at])->tp_name);
            return nullptr;
        }
    }
    return pythonCall([&] {
        return words(values[0], values[1], values[2], values[3], values[4]).release().ptr();
    });
}

std::pair<py::str, py::str> amount(const IntOrStr& text, const IntOrStr& country,
    const OptionalStr& thousand, const OptionalStr& decimal)
{
    const lq::Pais& pais = lq::CountryRecord(countryIndex(country.value));
    const lq::Idioma& lang = lq::LanguageRecord(pais.Language);
    const lq::Separators sep
        = typedSeparators(thousand.value, decimal.value, { pais.ThousandSep, pais.DecimalSep });
    const ArgumentText a(text.value, "text");
    // An int's digits hold no separator, whatever the typed ones are.
    const lq::SpelledAmount r = a.isInt ? lq::SpellAmount(a.text, pais, lang, lq::Separators {})
                                        : lq::SpellAmount(typedBytes(a.text), pais, lang, sep);
    raiseMessage(r.words, text.value, a);
    return { decoded(r.amount, lq::CodePage::Windows1252),
        decoded(r.words.text, lq::CodePageForLanguage(lang.Id)) };
}

std::string translate(const Str& text, const OptionalIntOrStr& language,
    const OptionalIntOrStr& gender, const OptionalIntOrStr& country, const Str& thousand,
    const Str& decimal)
{
    const bool amounts = !country.value.is_none();
    if (amounts && !(language.value.is_none() && gender.value.is_none()))
        throw py::value_error(
            "the country decides the language and the genders: give country= without "
            "language= and gender=");
    static const std::uint8_t kEnglishUS = lq::ParseLanguage("English (US)").value();
    const lq::Idioma* lang = &lq::LanguageRecord(kEnglishUS);
    lq::Gender g = lq::Neuter;
    const lq::Pais* pais = nullptr;
    if (amounts) {
        pais = &lq::CountryRecord(countryIndex(country.value));
        lang = &lq::LanguageRecord(pais->Language);
    } else {
        if (!language.value.is_none())
            lang = &lq::LanguageRecord(languageIndex(language.value));
        if (!gender.value.is_none())
            g = genderOf(gender.value);
    }
    const lq::Separators sep = separators(thousand.value, decimal.value);
    const std::string_view utf8 = utf8Of(text.value);
    std::string pane;
    {
        const py::gil_scoped_release unlocked; // the caller keeps the text alive
        pane = lq::ToUtf8(lq::TranslateText(utf8, lq::ClipboardTarget(*lang, g, pais), sep),
            lq::CodePageForLanguage(lang->Id));
    }
    return pane;
}

template <typename NameOf> std::vector<std::string> names(std::uint8_t count, NameOf nameOf)
{
    std::vector<std::string> r;
    for (std::uint8_t i = 0; i < count; ++i)
        r.push_back(lq::ToUtf8(nameOf(i), lq::CodePage::Windows1252));
    return r;
}

// The first lines are the signature that help() and inspect read.
constexpr char kWordsDoc[]
    = R"(words($module, /, number, language='english (us)', gender='neuter', thousand=None, decimal=None)
--

Writes an integer in words.

number    an int, or a str as a person types it: an optional sign, then
          digits with `thousand` only where a group of three digits ends
          ("1.234.567" with thousand="."); a fraction after `decimal` may hold
          zeros only ("12.00"). Magnitudes up to 999,999,999,999,999.
language  a name of languages() in any case, or its index 0-16.
gender    'feminine', 'masculine', 'neuter' (any case) or 0, 1, 2: the
          grammatical gender of the counted thing.
thousand, decimal
          the separators a str is typed with, one character each (not a digit
          or a sign). Not given: the language's own ("." and "," for German,
          a blank and "," for French). When only one is given and it is the
          other's own, "." and "," make way for each other; the two may not
          be the same.

>>> words(21000, language="spanish", gender="feminine")
'veintiún mil'
>>> words("1.234", language="german")
'eintausendzweihundertvierunddreißig'

Raises ValueError naming the number and the program's message (without
parentheses): "Not converted - a valid integer is less than or equal to
999,999,999,999,999" for a number out of range, "Misplaced Thousand separator",
or "is not a valid integer" for an empty or blank text, letters, a stray sign or
a fraction; for instance ValueError("'12-3': is not a valid integer"). TypeError
for a bool or a float.)";

PyMethodDef kWordsMethod
    = { "words", reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(&wordsEntry)),
          METH_FASTCALL | METH_KEYWORDS, kWordsDoc };

constexpr char kModuleDoc[] = R"(Numbers and money amounts written out in words.

words() writes an integer in one of 17 languages and 3 genders, amount() an
amount of money for one of 93 countries (in the country's language, with its
separators and its currency's names), translate() every number in a text.
languages() and countries() list the names that language= and country= take,
in index order; a name in any case or an index does.

A number given as a str to words() or amount() is read as a person types it,
and strictly: thousand= stands between digit groups and decimal= before a
fraction ("1.234.567,89" with thousand="." and decimal=","); without them, the
language's or the country's own separators. What was typed is what gets
written, or the text is refused: nothing is dropped and a blank is no zero.
An int is written as it is.

Errors
  ValueError  the engine cannot write the number. The message names the
              number (a str as repr() shows it), then the program's own text
              as a bare sentence, without the parentheses the output pane
              shows around it:
                "Not converted - a valid integer is less than or equal to
                 999,999,999,999,999"
                "Misplaced Thousand separator"
                "is not a valid integer"
                "Not converted - at most 2 digits after the decimal separator"
                (3 where a unit has 1000 subunits; amount() only)
              Also: an unknown language, gender or country (named in the
              message), a separator that is not one Windows-1252 character
              or is a digit or a sign, two separators that are the same, and a
              character in a number that Windows-1252 cannot hold.
  TypeError   a number that is a bool or a float (pass a str to keep a
              float's digits), or a choice of another type.

Results are str. The engine writes Windows-1252 (Windows-1250 for Hungarian)
and the module decodes it.)";

} // namespace

PYBIND11_MODULE(lexiquanta, m)
{
    m.doc() = kModuleDoc;
    m.attr("__version__") = std::string(lq::kProductVersion);

    const py::object name = m.attr("__name__");
    m.add_object(
        "words", checked<py::object>(PyCFunction_NewEx(&kWordsMethod, m.ptr(), name.ptr())));

    m.def("amount", &amount, py::arg("text"), py::arg("country") = "united states",
        py::arg("thousand") = py::none(), py::arg("decimal") = py::none(),
        R"(Writes an amount of money for a country.

Returns (the amount echoed in the country's number format, the words). The
amount is read as words() reads a str, with up to two subunit digits after
`decimal` (three where a unit has 1000 subunits); more are refused, not
dropped. A single subunit digit counts tens: "0.5" is fifty cents.

text     a str as a person types it (or an int, a whole amount).
country  a name of countries() in any case, or its index 0-92; it decides
         the language, the echo's separators and the currency's names.
thousand, decimal
         the separators a str is typed with, as for words(). Not given: the
         country's own ("." and "," for Germany).

>>> amount("2.000.000,01", country="spain")
('2.000.000,01', 'dos millones de euros, con un céntimo')
>>> amount("1234.50", country="spain", thousand=",", decimal=".")
('1.234,50', 'mil doscientos treinta y cuatro euros, con cincuenta céntimos')

Raises ValueError as words() does ("Misplaced Thousand separator", "is not a
valid integer", also for an empty text, the range message for a whole part of
more than fifteen digits), and "Not converted - at most 2 digits after the
decimal separator" for "12.345" in dollars.)");

    m.def("translate", &translate, py::arg("text"), py::arg("language") = py::none(),
        py::arg("gender") = py::none(), py::arg("country") = py::none(), py::arg("thousand") = ",",
        py::arg("decimal") = ".",
        R"(Writes every number in a text, as the program's clipboard command does.

Each number found becomes three lines: the number in the output format, its
words (or a message in parentheses, which is not raised here), and an empty
line; every line ends with CR LF. A text without numbers gives "The clipboard
does not contain numbers.".

Without `country`: integers, in `language` (default English (US)) and `gender`
(default neuter); `decimal` ends a number. With `country`: amounts of that
country, whose decimal part belongs to them; the country decides the language
and the genders, so `language` and `gender` must be left out.

Any text can be given: a character that Windows-1252 cannot hold only ends a
number, as on the clipboard. Signs are not read: "-17" is the number 17.
The GIL is released while the text is translated.)");

    m.def(
        "languages", [] { return names(lq::kLanguageCount, &lq::LanguageName); },
        "The 17 languages, in index order: what language= takes.");
    m.def(
        "countries", [] { return names(lq::kCountryCount, &lq::CountryName); },
        "The 93 countries, in index order: what country= takes.");
}
