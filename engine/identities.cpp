/*
 * Looks languages and countries up in the identity tables: names by index, languages by tag with
 * subtag fallback, and countries by ISO code or by a former name. Each lookup walks its table from
 * the start and returns the first matching row's id as the index. A miss gives nullopt, or an
 * empty view for a name. Case is folded for ASCII letters only.
 */
#include "identities.h"

namespace lq {

namespace {

// Only A-Z is folded; bytes above 127 stay as they are, so they must match exactly.
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Whether a tag (with "-" or "_" between its subtags) is the tag `wanted`,
// in any case.
bool sameTag(std::string_view tag, std::string_view wanted)
{
    // A row's empty shortTag therefore matches nothing, not even an empty tag.
    if (wanted.empty() || tag.size() != wanted.size())
        return false;
    for (std::size_t i = 0; i < tag.size(); ++i) {
        // Only the tag side maps "_" to "-". For example, "pt_br" against "pt-BR" compares p, t,
        // -, b, r as equal.
        const char c = tag[i] == '_' ? '-' : tag[i];
        if (lower(c) != lower(wanted[i]))
            return false;
    }
    return true;
}

} // namespace

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i]))
            return false;
    return true;
}

std::string_view LanguageName(std::uint8_t index)
{
    return index < kLanguageCount ? kLanguageIdentities[index].name : std::string_view {};
}

std::string_view CountryName(std::uint8_t index)
{
    return index < kCountryCount ? kCountryIdentities[index].name : std::string_view {};
}

std::optional<std::uint8_t> LanguageByTag(std::string_view tag)
{
    while (!tag.empty()) {
        for (const LanguageIdentity& l : kLanguageIdentities)
            if (sameTag(tag, l.tag) || sameTag(tag, l.shortTag))
                return static_cast<std::uint8_t>(l.id);
        // Drop the last subtag, and a single-letter subtag (an extension's
        // or private use's "x") left standing before it.
        const std::size_t cut = tag.find_last_of("-_");
        if (cut == std::string_view::npos)
            break;
        tag = tag.substr(0, cut);
        // For example, "en-x-foo" fails, is cut to "en-x", and then loses its "-x" here, leaving
        // "en", which finds English (US).
        if (tag.size() >= 2 && (tag[tag.size() - 2] == '-' || tag[tag.size() - 2] == '_'))
            tag = tag.substr(0, tag.size() - 2);
    }
    return std::nullopt;
}

std::optional<std::uint8_t> CountryByCode(std::string_view code)
{
    for (const CountryIdentity& c : kCountryIdentities)
        if (EqualsIgnoringCase(code, c.code))
            return static_cast<std::uint8_t>(c.id);
    return std::nullopt;
}

std::optional<std::uint8_t> CountryByFormerName(std::string_view name)
{
    for (const FormerCountryName& c : kFormerCountryNames)
        if (EqualsIgnoringCase(name, c.name))
            return static_cast<std::uint8_t>(c.id);
    return std::nullopt;
}

} // namespace lq
