// No heap allocation per call: once the caller's string has grown, the
// composer's out overloads (integer and text) write without allocating. A
// program of its own, because it replaces the global operator new to count.

#include "idioma.h"
#include "numwords.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <random>
#include <string>
#include <vector>

namespace {
std::atomic<long> allocations { 0 };
}

void* operator new(std::size_t size)
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

TEST(Allocation, NoneOnceTheStringHasGrown)
{
    std::vector<lq::Idioma> records(lq::kLanguageCount);
    std::vector<std::string> texts;
    std::vector<std::int64_t> values;
    std::mt19937_64 random(1);
    for (int i = 0; i < 20'000; ++i) {
        std::int64_t v = static_cast<std::int64_t>(random() % 1'000'000'000'000'000);
        v >>= random() % 50;
        values.push_back(i % 5 == 0 ? -v : v);
        texts.push_back(std::to_string(values.back()));
    }
    texts.push_back("1,234,567");
    texts.push_back(" 12.5e3 ");
    texts.push_back("12a4");
    texts.push_back("12345678901234567");
    std::string out;
    for (std::uint8_t l = 0; l < lq::kLanguageCount; ++l) {
        lq::LoadLanguage(records[l], l);
        // The first call of a language prepares its words; the longest result
        // makes the string grow to its final size.
        lq::NumberToWords(out, -777'777'777'777'777, records[l], lq::Neuter);
    }
    out.reserve(out.capacity() * 2);

    const long before = allocations.load();
    for (std::uint8_t l = 0; l < lq::kLanguageCount; ++l) {
        for (int g = 0; g < 3; ++g) {
            for (const std::int64_t v : values)
                lq::NumberToWords(out, v, records[l], lq::Gender(g));
            for (const std::string& t : texts)
                lq::NumberToWords(out, t, records[l], lq::Gender(g), lq::Separators {});
        }
    }
    EXPECT_EQ(allocations.load() - before, 0);
}

} // namespace
