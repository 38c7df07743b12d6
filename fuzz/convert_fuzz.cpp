// ConvertIntegerInput: the Integers page's conversion of the input field.

#include "fuzz_support.h"
#include "input_rules.h"

#include <string>

namespace {

// Any byte up to 32 counts as blank, so NUL, tabs and line ends do as well as the space; the cast
// keeps bytes from 128 up from turning negative and counting as blank.
bool blank(char c) { return static_cast<unsigned char>(c) <= 32; }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The bytes are taken in a fixed order (language index, gender, two separators, then the rest
    // as the field), so a saved input always replays the same case.
    FuzzedDataProvider in(data, size);
    const lq::Idioma& lang = lqfuzz::language(in.ConsumeIntegral<std::uint8_t>());
    const lq::Gender gender = lqfuzz::pickGender(in);
    const lq::Separators sep = lqfuzz::pickSeparators(in);
    const std::string field = in.ConsumeRemainingBytesAsString();

    const auto r = lq::ConvertIntegerInput(field, lang, gender, sep);
    bool allBlank = true;
    for (const char c : field)
        allBlank = allBlank && blank(c);
    // An empty field counts as all blank, so it must give no result; any other byte above 32 must
    // give one.
    LQ_CHECK(r.has_value() == !allBlank, field);
    if (!r)
        return 0;
    LQ_CHECK(!r->text.empty(), field);
    const bool message = r->text.ends_with(lq::kMisplacedThousandSeparator)
        || r->text.ends_with(lq::kNotValidInteger);
    // Differing formats come only with words, never a message, and only when the language's
    // thousand separator is not the one typed with.
    if (r->formatsDiffer) {
        LQ_CHECK(!message, r->text);
        LQ_CHECK(lang.ThousandSep != sep.thousand, r->text);
    }
    if (!message) {
        const std::size_t lineEnd = r->text.find("\r\n");
        LQ_CHECK(lineEnd != std::string::npos, r->text);
        // At least one byte must follow the CR LF: with a text of 10 bytes, the CR may stand at 7
        // at the latest.
        LQ_CHECK(lineEnd + 2 < r->text.size(), r->text);
    }
    return 0;
}
