#pragma once
// What the module's C functions share: the two buffers through which text
// crosses between JavaScript and the module. JavaScript writes a call's text
// into the input buffer (lq_input) and reads the result from the output
// buffer (lq_output, lq_output_size, lq_output_split).

#include "codepage.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace lqweb {

// The first `size` bytes of the input buffer: the text of this call.
std::string_view Input(std::uint32_t size);
// The output buffer, which JavaScript reads after the call.
std::string& Output();
// Engine bytes of code page `cp` into the output as UTF-8, replacing it; the
// result is of one part.
void SetOutput(std::string_view bytes, lq::CodePage cp);
// Where the output's first part ends, for results of two parts.
void SetOutputSplit(std::size_t split);

} // namespace lqweb
