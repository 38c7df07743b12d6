#pragma once
// A batch done one slice of its text at a time, for a program that shows how
// far it is, lets the user stop it, and keeps its window answering while it
// runs: each step translates the next lines of the text, about a slice's
// bytes of them, and hands over their entries. The entries of all the steps,
// one after the other, are those that TranslateBatch (or, for the clipboard,
// TranslateClipboard) writes for the whole text, byte for byte: a number
// never spans two lines, a slice never parts one of the program's messages in
// the pane from the line it answers, and on the clipboard a NUL ends the text
// wherever it stands.
//
// The batch owns copies of its records and its text, and touches nothing
// else, so it may run on a thread of its own; one thread at a time.

#include "batch.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace lq {

class SlicedBatch {
public:
    static constexpr std::size_t kSliceBytes = 1 << 18;

    // What the entries are written after.
    enum class Kind : unsigned char {
        // The clipboard command: a text without numbers gives kNoNumbersMessage.
        Clipboard,
        // The pane written again: a text without numbers gives nothing.
        Pane,
    };

    // `source` gives the text as engine bytes; it is called once, by the
    // first step, so that reading and converting a long text is part of the
    // work. `sizeHint` is what the text's size is expected to be, for the
    // progress until it is known.
    SlicedBatch(std::function<std::string()> source, std::size_t sizeHint,
        const BatchTarget& target, Separators sep, Kind kind);
    SlicedBatch(const SlicedBatch&) = delete;
    SlicedBatch& operator=(const SlicedBatch&) = delete;

    // Appends to `out` the entries of the next slice of about `sliceBytes`
    // bytes of text (whole lines); true while some text is left for the
    // next step, false once the whole text is done.
    bool step(std::string& out, std::size_t sliceBytes = kSliceBytes);
    bool done() const { return m_done.load(); }

    // How far the batch is, in bytes of its text; readable from any thread.
    std::uint64_t bytesDone() const { return m_bytesDone.load(); }
    std::uint64_t bytesTotal() const { return m_bytesTotal.load(); }
    // The size hint, as given.
    std::size_t sizeHint() const { return m_sizeHint; }
    // The longest line of the text (known after the first step): no line of
    // the entries is longer, but for the words' lines.
    std::size_t longestTextLine() const { return m_longestLine.load(); }

    // Once done: whether a number was found, whether an entry shows another
    // thousand separator than it was read with, how many entries were
    // written, and the words of the last converted entry.
    bool found() const { return m_found; }
    bool formatsDiffer() const { return m_formatsDiffer; }
    std::size_t entries() const { return m_entries; }
    const std::optional<std::string>& resultText() const { return m_resultText; }
    Kind kind() const { return m_kind; }

private:
    std::size_t sliceEnd(std::size_t sliceBytes) const;

    std::function<std::string()> m_source;
    std::size_t m_sizeHint;
    Idioma m_language {};
    Pais m_country {};
    BatchTarget m_target;
    Separators m_sep;
    Kind m_kind;

    bool m_started = false;
    std::string m_text;
    std::size_t m_at = 0;
    std::atomic<bool> m_done { false };
    std::atomic<std::uint64_t> m_bytesDone { 0 };
    std::atomic<std::uint64_t> m_bytesTotal { 0 };
    std::atomic<std::size_t> m_longestLine { 0 };
    bool m_found = false;
    bool m_formatsDiffer = false;
    std::size_t m_entries = 0;
    std::optional<std::string> m_resultText;
};

} // namespace lq
