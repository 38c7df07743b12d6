#pragma once
// The rows of tests/data/typed_verdicts.tsv, the verdicts on typed numbers
// that every front end is checked against (the file's head says what each
// column holds). LQ_TYPED_VERDICTS names the file.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace lq::test {

struct Verdict {
    int line = 0;
    std::string kind, choice, thousand, decimal, typed, echo, result;
};

// \xHH stands for that byte.
inline std::string Unescaped(const std::string& field)
{
    std::string out;
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field.compare(i, 2, "\\x") == 0 && i + 4 <= field.size()) {
            out += static_cast<char>(std::stoi(field.substr(i + 2, 2), nullptr, 16));
            i += 3;
        } else {
            out += field[i];
        }
    }
    return out;
}

inline std::vector<Verdict> ReadVerdicts()
{
    std::ifstream in(LQ_TYPED_VERDICTS);
    std::vector<Verdict> rows;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (line.empty() || line.front() == '#')
            continue;
        std::vector<std::string> fields;
        std::istringstream split(line);
        for (std::string field; std::getline(split, field, '\t');)
            fields.push_back(field);
        if (fields.size() == 6)
            fields.insert(fields.begin() + 4, std::string()); // an empty typed text
        EXPECT_EQ(fields.size(), 7u) << "line " << number;
        if (fields.size() != 7)
            continue;
        rows.push_back({ number, fields[0], fields[1], Unescaped(fields[2]), Unescaped(fields[3]),
            Unescaped(fields[4]), fields[5], fields[6] });
    }
    return rows;
}

} // namespace lq::test
