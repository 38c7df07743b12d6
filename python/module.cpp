// The extension module lexiquanta._lexiquanta, which the package lexiquanta
// exports: numbers and money amounts in words.
//
// A thin layer over the engine's conversions for scripts (scripting.h): it
// reads Python's arguments into the engine's choices and bytes, decodes the
// results, and raises the messages the engine writes instead of words as
// ValueError.
//
// Every function is a builtin that takes its arguments as the caller passes
// them (METH_FASTCALL | METH_KEYWORDS): no tuple or dict is made for a call,
// which matters for words(), called once per number. Each docstring begins
// with the signature that inspect.signature() reads (__text_signature__).

#include "choices.h"
#include "codepage.h"
#include "idioma.h"
#include "pais.h"
#include "product.h"
#include "scripting.h"
#include "typed_number.h"
#include "words_writer.h"

#include <pybind11/pybind11.h>

#include <algorithm>
#include <charconv>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace py = pybind11;

namespace {

constexpr std::int64_t kLargest = 999'999'999'999'999;

// A typed number longer than this is read with the GIL released.
constexpr std::size_t kLongInput = 4096;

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

std::string shown(py::handle obj) { return py::repr(obj); }

// decimal.Decimal, imported on first use.
bool isDecimal(py::handle obj)
{
    static const py::object type = py::module_::import("decimal").attr("Decimal");
    return PyObject_IsInstance(obj.ptr(), type.ptr()) == 1;
}

// A number argument: an int (anything with __index__ but a bool), a str, or
// where it is allowed a decimal.Decimal, as text: the str's UTF-8, the int's
// decimal digits (and its value), the Decimal's digits in fixed-point form.
// Anything else is a TypeError.
struct ArgumentText {
    std::string_view text;
    std::optional<std::int64_t> value; // an int within 64 bits
    bool isInt = false;
    char digits[24];
    std::string decimal; // a Decimal's digits

    ArgumentText(py::handle arg, const char* what, bool decimalToo = false)
    {
        PyObject* const obj = arg.ptr();
        if (PyUnicode_Check(obj)) {
            text = utf8Of(arg);
            return;
        }
        if (decimalToo && isDecimal(arg)) {
            decimal = py::str(checked<py::object>(PyObject_Format(obj, py::str("f").ptr())));
            text = decimal;
            return;
        }
        if (PyBool_Check(obj) || !PyIndex_Check(obj))
            throw py::type_error(std::string(what) + " must be an int or a str"
                + (decimalToo ? " or a decimal.Decimal" : "") + ", not " + Py_TYPE(obj)->tp_name
                + (PyFloat_Check(obj) ? " (pass a str to keep its digits)" : ""));
        isInt = true;
        const auto index = checked<py::object>(PyNumber_Index(obj));
        int overflow = 0;
        const long long v = PyLong_AsLongLongAndOverflow(index.ptr(), &overflow);
        if (overflow == 0) {
            if (v == -1 && PyErr_Occurred())
                throw py::error_already_set();
            value = v;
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

// The engine's text as a new str, or nullptr with the error set. ASCII, and
// Windows-1252 everywhere but at 0x80..0x9F, where it agrees with Latin-1,
// whose bytes are their own code points, are copied into a str of one byte
// a character; the rest go through the code page.
PyObject* newStr(std::string_view bytes, lq::CodePage cp)
{
    unsigned high = 0;
    unsigned c1 = 0;
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        high |= b;
        c1 |= unsigned(b >= 0x80 && b < 0xA0);
    }
    if (high < 0x80 || (cp == lq::CodePage::Windows1252 && c1 == 0)) {
        PyObject* str = PyUnicode_New(Py_ssize_t(bytes.size()), high < 0x80 ? 127 : 255);
        if (str != nullptr)
            std::copy(bytes.begin(), bytes.end(), static_cast<char*>(PyUnicode_DATA(str)));
        return str;
    }
    const std::string utf8 = lq::ToUtf8(bytes, cp);
    return PyUnicode_DecodeUTF8(utf8.data(), Py_ssize_t(utf8.size()), nullptr);
}

py::str decoded(std::string_view bytes, lq::CodePage cp)
{
    return checked<py::str>(newStr(bytes, cp));
}

// Raises the message the engine wrote instead of words, after the number it
// refused: a str or a Decimal as repr() shows it, an int as its digits.
void raiseMessage(
    const lq::Spelled& s, py::handle number, const ArgumentText& given, const char* where = "")
{
    if (!s.isMessage)
        return;
    const std::string sentence = lq::ToUtf8(s.text, lq::CodePage::Windows1252);
    if (!given.isInt)
        throw py::value_error(where + shown(number) + ": " + sentence);
    // An int beyond 64 bits is not written out; its digits would be too many.
    if (given.text.size() < 20)
        throw py::value_error(where + std::string(given.text) + ": " + sentence);
    throw py::value_error(where + sentence);
}

// The words of a number for a language, gender and the separators a str is
// typed with. `where` goes in front of a message.
py::object wordsOf(py::handle number, std::uint8_t language, lq::Gender gender, lq::Separators sep,
    const char* where = "")
{
    const ArgumentText n(number, "number");
    if (n.value && *n.value >= -kLargest && *n.value <= kLargest) {
        // From the prepared words of the language, which no record can change.
        char buf[lq::WordsWriter::kRoom];
        const char* end = lq::WriteLanguageWords(buf, language, gender, *n.value, false);
        return decoded(
            std::string_view(buf, std::size_t(end - buf)), lq::CodePageForLanguage(language));
    }
    const lq::Idioma& lang = lq::LanguageRecord(language);
    lq::Spelled s;
    if (n.isInt) {
        s = lq::SpellInteger(n.text, lang, gender);
    } else {
        // A long text is read without the GIL, as translate() reads its text;
        // the caller's str keeps the text alive meanwhile.
        std::optional<py::gil_scoped_release> unlocked;
        if (n.text.size() > kLongInput)
            unlocked.emplace();
        lq::Windows1252Text typed = lq::ToWindows1252(n.text);
        if (typed.unencodable.empty())
            s = lq::SpellTyped(typed.bytes, lang, gender, sep);
        unlocked.reset();
        if (!typed.unencodable.empty())
            throw py::value_error("'" + typed.unencodable + "' is not a Windows-1252 character");
    }
    raiseMessage(s, number, n, where);
    return decoded(s.text, lq::CodePageForLanguage(language));
}

// ---- Arguments

// The parameters of a function, by name, with their defaults (nullptr for a
// required one), and their reading from a call that passes them as the caller
// has them (METH_FASTCALL | METH_KEYWORDS).
class Parameters {
public:
    Parameters(const char* function, std::initializer_list<std::pair<const char*, PyObject*>> list)
        : m_function(function)
    {
        for (const auto& [name, value] : list) {
            m_names.push_back(name);
            m_nameObjects.push_back(PyUnicode_InternFromString(name));
            m_defaults.push_back(value);
        }
    }

    // Fills `values` (one for each parameter); false with a TypeError set when
    // the call does not fit.
    bool read(PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames, PyObject** values) const
    {
        const auto count = static_cast<Py_ssize_t>(m_names.size());
        if (nargs > count) {
            PyErr_Format(PyExc_TypeError, "%s() takes at most %zd arguments (%zd given)",
                m_function, count, nargs);
            return false;
        }
        std::copy(m_defaults.begin(), m_defaults.end(), values);
        std::copy(args, args + nargs, values);
        const Py_ssize_t named = kwnames != nullptr ? PyTuple_GET_SIZE(kwnames) : 0;
        for (Py_ssize_t k = 0; k < named; ++k) {
            PyObject* name = PyTuple_GET_ITEM(kwnames, k);
            Py_ssize_t at = 0;
            // Keyword names are interned as a rule, so a pointer nearly always matches.
            while (at < count && name != m_nameObjects[std::size_t(at)])
                ++at;
            if (at == count) {
                at = 0;
                while (at < count && PyUnicode_Compare(name, m_nameObjects[std::size_t(at)]) != 0)
                    ++at;
            }
            if (at == count) {
                PyErr_Format(PyExc_TypeError, "%s() got an unexpected keyword argument '%U'",
                    m_function, name);
                return false;
            }
            if (at < nargs) {
                PyErr_Format(PyExc_TypeError,
                    "argument for %s() given by name ('%U') and position (%zd)", m_function, name,
                    at + 1);
                return false;
            }
            values[at] = args[nargs + k];
        }
        for (Py_ssize_t at = 0; at < count; ++at) {
            if (values[at] == nullptr) {
                PyErr_Format(PyExc_TypeError, "%s() missing required argument '%s' (pos %zd)",
                    m_function, m_names[std::size_t(at)], at + 1);
                return false;
            }
        }
        return true;
    }

    // Whether the arguments at `at` are each a str or None; a TypeError when not.
    bool strOrNone(PyObject** values, std::initializer_list<std::size_t> at) const
    {
        for (const std::size_t i : at) {
            if (values[i] != Py_None && !PyUnicode_Check(values[i])) {
                PyErr_Format(PyExc_TypeError, "%s() argument '%s' must be str or None, not %.50s",
                    m_function, m_names[i], Py_TYPE(values[i])->tp_name);
                return false;
            }
        }
        return true;
    }

    // Whether the arguments at `at` are each a str; a TypeError when not.
    bool str(PyObject** values, std::initializer_list<std::size_t> at) const
    {
        for (const std::size_t i : at) {
            if (!PyUnicode_Check(values[i])) {
                PyErr_Format(PyExc_TypeError, "%s() argument '%s' must be str, not %.50s",
                    m_function, m_names[i], Py_TYPE(values[i])->tp_name);
                return false;
            }
        }
        return true;
    }

private:
    const char* m_function;
    std::vector<const char*> m_names;
    std::vector<PyObject*> m_nameObjects;
    std::vector<PyObject*> m_defaults;
};

PyObject* text(const char* s) { return PyUnicode_InternFromString(s); }

// Runs a function that Python calls, turning its C++ exceptions into
// Python's as pybind11's dispatcher does.
template <typename Call> PyObject* pythonCall(Call call) noexcept
{
    try {
        return call().release().ptr();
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

// ---- The functions

// The parameters of words() and words_many(), whose first is `first`.
Parameters wordsParameters(const char* function, const char* first)
{
    return Parameters(function,
        { { first, nullptr }, { "language", text("english (us)") }, { "gender", text("neuter") },
            { "thousand", Py_None }, { "decimal", Py_None } });
}

// The choices of words() and words_many(), from their arguments 1 to 4.
struct WordsChoices {
    std::uint8_t language;
    lq::Gender gender;
    lq::Separators sep; // the separators a str is typed with

    explicit WordsChoices(PyObject* const* v)
        : language(languageIndex(v[1]))
        , gender(genderOf(v[2]))
    {
        const lq::Idioma& lang = lq::LanguageRecord(language);
        sep = typedSeparators(v[3], v[4], { lang.ThousandSep, lang.DecimalSep });
    }
};

PyObject* wordsEntry(PyObject*, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames)
{
    static const Parameters p = wordsParameters("words", "number");
    PyObject* v[5];
    if (!p.read(args, nargs, kwnames, v) || !p.strOrNone(v, { 3, 4 }))
        return nullptr;
    return pythonCall([&] {
        const WordsChoices c(v);
        return wordsOf(v[0], c.language, c.gender, c.sep);
    });
}

PyObject* wordsManyEntry(PyObject*, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames)
{
    static const Parameters p = wordsParameters("words_many", "numbers");
    PyObject* v[5];
    if (!p.read(args, nargs, kwnames, v) || !p.strOrNone(v, { 3, 4 }))
        return nullptr;
    return pythonCall([&] {
        const WordsChoices c(v);
        if (PyUnicode_Check(v[0]) || PyBytes_Check(v[0]))
            throw py::type_error("words_many() takes an iterable of numbers, not a single "
                + std::string(Py_TYPE(v[0])->tp_name) + " (use words() for one number)");
        const auto numbers = checked<py::object>(
            PySequence_Fast(v[0], "words_many() argument 'numbers' must be an iterable"));
        const Py_ssize_t count = PySequence_Fast_GET_SIZE(numbers.ptr());
        PyObject** items = PySequence_Fast_ITEMS(numbers.ptr());
        auto result = checked<py::list>(PyList_New(count));
        char buf[lq::WordsWriter::kRoom];
        const lq::CodePage cp = lq::CodePageForLanguage(c.language);
        std::string where;
        for (Py_ssize_t i = 0; i < count; ++i) {
            PyObject* item = items[i];
            PyObject* words = nullptr;
            // An exact int within the range; anything else (a str, a
            // subclass of int, a bool, an int out of range) as words() reads it.
            long long n = kLargest + 1;
            int overflow = 0;
            if (PyLong_CheckExact(item)) {
                n = PyLong_AsLongLongAndOverflow(item, &overflow);
                if (overflow != 0)
                    n = kLargest + 1;
            }
            if (n >= -kLargest && n <= kLargest) {
                // The common case, an int, straight from the prepared words.
                const char* end = lq::WriteLanguageWords(buf, c.language, c.gender, n, false);
                words = newStr(std::string_view(buf, std::size_t(end - buf)), cp);
                if (!words)
                    throw py::error_already_set();
            } else {
                where = "numbers[" + std::to_string(i) + "]: ";
                words = wordsOf(item, c.language, c.gender, c.sep, where.c_str()).release().ptr();
            }
            PyList_SET_ITEM(result.ptr(), i, words);
        }
        return py::object(std::move(result));
    });
}

PyObject* amountEntry(PyObject*, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames)
{
    static const Parameters p("amount",
        { { "text", nullptr }, { "country", text("united states") }, { "thousand", Py_None },
            { "decimal", Py_None } });
    PyObject* v[4];
    if (!p.read(args, nargs, kwnames, v) || !p.strOrNone(v, { 2, 3 }))
        return nullptr;
    return pythonCall([&]() -> py::object {
        const lq::Pais& pais = lq::CountryRecord(countryIndex(v[1]));
        const lq::Idioma& lang = lq::LanguageRecord(pais.Language);
        const lq::Separators sep
            = typedSeparators(v[2], v[3], { pais.ThousandSep, pais.DecimalSep });
        ArgumentText a(v[0], "text", true);
        lq::SpelledAmount r;
        if (a.isInt || !a.decimal.empty()) {
            // An int's or a Decimal's digits have "." before a fraction and
            // no thousand separator, whatever the typed ones are. A Decimal
            // is its value: zeros beyond the currency's subunit digits say
            // nothing and are dropped; other digits there are refused.
            std::string digits(a.text);
            const std::size_t point = digits.find('.');
            if (point != std::string::npos) {
                const std::size_t keep = point + 1 + std::size_t(lq::SubunitDigits(pais));
                while (digits.size() > keep && digits.back() == '0')
                    digits.pop_back();
            }
            r = lq::SpellAmount(digits, pais, lang, lq::Separators { ',', '.' });
        } else {
            const lq::Windows1252Text typed = lq::ToWindows1252(a.text);
            if (!typed.unencodable.empty())
                throw py::value_error(
                    "'" + typed.unencodable + "' is not a Windows-1252 character");
            r = lq::SpellAmount(typed.bytes, pais, lang, sep);
        }
        raiseMessage(r.words, v[0], a);
        return py::make_tuple(decoded(r.amount, lq::CodePage::Windows1252),
            decoded(r.words.text, lq::CodePageForLanguage(lang.Id)));
    });
}

PyObject* translateEntry(PyObject*, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames)
{
    static const Parameters p("translate",
        { { "text", nullptr }, { "language", Py_None }, { "gender", Py_None },
            { "country", Py_None }, { "thousand", Py_None }, { "decimal", Py_None } });
    PyObject* v[6];
    if (!p.read(args, nargs, kwnames, v) || !p.str(v, { 0 }) || !p.strOrNone(v, { 4, 5 }))
        return nullptr;
    return pythonCall([&]() -> py::object {
        const bool amounts = v[3] != Py_None;
        if (amounts && !(v[1] == Py_None && v[2] == Py_None))
            throw py::value_error(
                "the country decides the language and the genders: give country= without "
                "language= and gender=");
        static const std::uint8_t kEnglishUS = lq::ParseLanguage("English (US)").value();
        const lq::Idioma* lang = &lq::LanguageRecord(kEnglishUS);
        lq::Gender g = lq::Neuter;
        const lq::Pais* pais = nullptr;
        if (amounts) {
            pais = &lq::CountryRecord(countryIndex(v[3]));
            lang = &lq::LanguageRecord(pais->Language);
        } else {
            if (v[1] != Py_None)
                lang = &lq::LanguageRecord(languageIndex(v[1]));
            if (v[2] != Py_None)
                g = genderOf(v[2]);
        }
        const lq::Separators sep = typedSeparators(v[4], v[5],
            pais ? lq::Separators { pais->ThousandSep, pais->DecimalSep }
                 : lq::Separators { lang->ThousandSep, lang->DecimalSep });
        const std::string_view utf8 = utf8Of(v[0]);
        std::string pane;
        {
            const py::gil_scoped_release unlocked; // the caller keeps the text alive
            pane = lq::ToUtf8(lq::TranslateText(utf8, lq::ClipboardTarget(*lang, g, pais), sep),
                lq::CodePageForLanguage(lang->Id));
        }
        return py::str(pane);
    });
}

template <typename NameOf> py::object names(std::uint8_t count, NameOf nameOf)
{
    py::list r;
    for (std::uint8_t i = 0; i < count; ++i)
        r.append(py::str(lq::ToUtf8(nameOf(i), lq::CodePage::Windows1252)));
    return r;
}

PyObject* languagesEntry(PyObject*, PyObject*)
{
    return pythonCall([] { return names(lq::kLanguageCount, &lq::LanguageName); });
}

PyObject* countriesEntry(PyObject*, PyObject*)
{
    return pythonCall([] { return names(lq::kCountryCount, &lq::CountryName); });
}

// ---- Documents. The first lines of each are the signature that help() and
// inspect read.

constexpr char kWordsDoc[]
    = R"(words($module, /, number, language='english (us)', gender='neuter', thousand=None, decimal=None)
--

Writes an integer in words.

number    an int, or a str as a person types it: an optional sign, then
          digits with `thousand` only where a group of three digits ends
          ("1.234.567" with thousand="."); a fraction after `decimal` may hold
          zeros only ("12.00"). Magnitudes up to 999,999,999,999,999.
language  a name of languages() in any case, its index in that list, or its
          BCP 47 tag: 'es', 'pt-BR', 'en-GB', 'en' (English (US)), 'ja', 'no'; a
          longer tag such as 'de-AT' finds the language of its first part.
gender    'feminine', 'masculine', 'neuter' (any case) or 0, 1, 2: the
          grammatical gender of the counted thing.
thousand, decimal
          the separators a str is typed with, one character each (not a digit
          or a sign). Not given: the language's own ("." and "," for German,
          a blank and "," for French). When only one is given and it is the
          other's own, "." and "," make way for each other; the two may not
          be the same.

>>> words(21000, language="es", gender="feminine")
'veintiún mil'
>>> words("1.234", language="german")
'eintausendzweihundertvierunddreißig'

Raises ValueError naming the number and the program's message (without
parentheses): "Not converted - a valid integer is less than or equal to
999,999,999,999,999" for a number out of range, "Misplaced Thousand separator",
or "is not a valid integer" for an empty or blank text, letters, a stray sign or
a fraction; for instance ValueError("'12-3': is not a valid integer"). TypeError
for a bool or a float. A str of more than 4096 bytes is read with the GIL
released.)";

constexpr char kWordsManyDoc[]
    = R"(words_many($module, /, numbers, language='english (us)', gender='neuter', thousand=None, decimal=None)
--

Writes many integers in words in one call: a list with the words of each.

numbers   any iterable of what words() takes: ints, and strs as a person
          types them. The other arguments are those of words().

>>> words_many([1, 21, "1,000"], language="en-GB")
['one', 'twenty one', 'one thousand']

The first number that cannot be written raises ValueError as words() does,
after its place in `numbers`: ValueError("numbers[2]: '12-3': is not a valid
integer").)";

constexpr char kAmountDoc[]
    = R"(amount($module, /, text, country='united states', thousand=None, decimal=None)
--

Writes an amount of money for a country.

Returns (the amount echoed in the country's number format, the words). The
amount is read as words() reads a str, with up to two subunit digits after
`decimal` (three where a unit has 1000 subunits); more are refused, not
dropped; fewer count subunits all the same: "0.5" is fifty cents, and with
1000 subunits five hundred.

text     a str as a person types it; an int, a whole amount; or a
         decimal.Decimal, written as its value (zeros beyond the subunit
         digits are dropped, other digits there refused: quantize first).
country  a name of countries() in any case, its index in that list, or
         its ISO 3166-1 alpha-2 code ('DE', 'US'); it decides the language, the
         echo's separators and the currency's names.
thousand, decimal
         the separators a str is typed with, as for words(). Not given: the
         country's own ("." and "," for Germany).

>>> amount("2.000.000,01", country="spain")
('2.000.000,01', 'dos millones de euros, con un céntimo')
>>> amount("1234.50", country="ES", thousand=",", decimal=".")
('1.234,50', 'mil doscientos treinta y cuatro euros, con cincuenta céntimos')

Raises ValueError as words() does ("Misplaced Thousand separator", "is not a
valid integer", also for an empty text, the range message for a whole part of
more than fifteen digits), and "Not converted - at most 2 digits after the
decimal separator" for "12.345" in dollars.)";

constexpr char kTranslateDoc[]
    = R"(translate($module, /, text, language=None, gender=None, country=None, thousand=None, decimal=None)
--

Writes every number in a text, as the program's clipboard command does.

Each number found becomes three lines: the number in the output format, its
words (or a message in parentheses, which is not raised here), and an empty
line; every line ends with CR LF. A text without numbers gives "The clipboard
does not contain numbers.".

Without `country`: integers, in `language` (default English (US)) and `gender`
(default neuter). With `country`: amounts of that country; the country decides
the language and the genders, so `language` and `gender` must be left out.
Languages and countries are named as for words() and amount(); `thousand` and
`decimal` as there (not given: the language's or the country's own).

A number is a run of digits in which a separator stands only between two
digits: a separator followed by anything else ends it, as a blank does ("3, 4
and 5." holds three numbers, "Total 12.5." the amount 12.5). Each is read as
words() and amount() read a str: one that is not a number as typed (a
misplaced separator, "12.5" as an integer, "3.999" in dollars, "17.12.2024")
gets its message. Any text can be given: a character that Windows-1252 cannot
hold, and a NUL, only end a number. Signs are not read: "-17" is the number 17.
The GIL is released while the text is translated.)";

constexpr char kLanguagesDoc[] = R"(languages($module, /)
--

The languages, in index order: the names language= takes.)";

constexpr char kCountriesDoc[] = R"(countries($module, /)
--

The countries, in index order: the names country= takes.)";

constexpr char kModuleDoc[] = R"(Numbers and money amounts written out in words.

words() writes an integer in one of the languages and 3 genders, words_many()
many of them at once, amount() an amount of money for one of the countries (in
the country's language, with its separators and its currency's names),
translate() every number in a text. languages() and countries() list the names
that language= and country= take, in index order; a name in any case, an
index, or a standard tag does: a BCP 47 language tag ('es', 'pt-BR') or an ISO
3166-1 alpha-2 country code ('DE').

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

template <typename Entry> PyCFunction fastcall(Entry entry)
{
    return reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(entry));
}

PyMethodDef kMethods[] = {
    { "words", fastcall(&wordsEntry), METH_FASTCALL | METH_KEYWORDS, kWordsDoc },
    { "words_many", fastcall(&wordsManyEntry), METH_FASTCALL | METH_KEYWORDS, kWordsManyDoc },
    { "amount", fastcall(&amountEntry), METH_FASTCALL | METH_KEYWORDS, kAmountDoc },
    { "translate", fastcall(&translateEntry), METH_FASTCALL | METH_KEYWORDS, kTranslateDoc },
    { "languages", &languagesEntry, METH_NOARGS, kLanguagesDoc },
    { "countries", &countriesEntry, METH_NOARGS, kCountriesDoc },
};

} // namespace

PYBIND11_MODULE(_lexiquanta, m)
{
    m.doc() = kModuleDoc;
    m.attr("__version__") = std::string(lq::kProductVersion);
    // The functions say they belong to the package that exports them.
    const py::str name("lexiquanta");
    for (PyMethodDef& method : kMethods)
        m.add_object(
            method.ml_name, checked<py::object>(PyCFunction_NewEx(&method, m.ptr(), name.ptr())));
}
