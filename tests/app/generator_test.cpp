// The generator dialog's logic without a dialog: the mode's captions, the
// fields it refuses, the two questions before a long series, the choice of
// pane or file, and the series file with its refusals, failures and cancel.
// A small view does what each step asks, as the dialog would, and records
// the boxes it shows.

#include "generator.h"

#include "../file_owners.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

namespace {

using lq::GeneratorNext;
using lq::SeriesMode;
using lq::testing::ReadBytes;
using lq::testing::TempFolder;
using lq::testing::WriteBytes;

constexpr lq::Separators kCommaDot { ',', '.' };

// The dialog as a view of the logic: each box it shows, answered from a
// queue (Yes when empty); the save dialog answered with `fileName`.
struct Dialog {
    lq::GeneratorLogic logic { kCommaDot, 1 };
    std::vector<std::string> boxes; // "error: …" or "question: …"
    std::deque<bool> answers;
    std::filesystem::path fileName;
    int saveDialogs = 0;
    std::vector<std::string> progressLabels;
    // The progress dialog's answer at each step: false cancels.
    lq::SeriesProgress progress;
    int focused = -1;

    // OK with the three fields, followed until the dialog waits or closes.
    GeneratorNext ok(const char* from, const char* to, const char* step)
    {
        lq::GeneratorUpdate update = logic.ok(from, to, step);
        for (;;) {
            if (!update.error.empty())
                boxes.push_back("error: " + update.error);
            switch (update.next) {
            case GeneratorNext::Stay:
                focused = update.field;
                return update.next;
            case GeneratorNext::Ask: {
                boxes.push_back("question: " + update.question);
                const bool yes = answers.empty() || answers.front();
                if (!answers.empty())
                    answers.pop_front();
                update = logic.answered(yes);
                break;
            }
            case GeneratorNext::ChooseFile:
                ++saveDialogs;
                update = logic.fileChosen(fileName);
                break;
            case GeneratorNext::WriteFile:
                progressLabels.push_back(update.progressLabel);
                update = logic.writeFile(progress);
                break;
            case GeneratorNext::IntoPane:
            case GeneratorNext::Close:
                return update.next;
            }
        }
    }
};

const std::string kFileQuestion = "question: Wait; consider I can generate a file with this huge "
                                  "list of numbers instead.\nLater, you can translate it by "
                                  "chunks.\nWould I?";

TEST(Generator, OpensInListModeAndSwitchesCaptions)
{
    Dialog d;
    EXPECT_EQ(d.logic.mode(), SeriesMode::List);
    EXPECT_EQ(d.logic.labels().from, "From:");
    EXPECT_EQ(d.logic.labels().to, "To:");
    EXPECT_EQ(d.logic.labels().step, "Increment:");
    d.logic.setMode(SeriesMode::Random);
    EXPECT_EQ(d.logic.labels().from, "Lower limit:");
    EXPECT_EQ(d.logic.labels().to, "Upper limit:");
    EXPECT_EQ(d.logic.labels().step, "How many:");
}

TEST(Generator, ShortSeriesGoIntoThePane)
{
    Dialog d;
    EXPECT_EQ(d.ok("0", "10", "1"), GeneratorNext::IntoPane);
    EXPECT_EQ(d.logic.series().from, 0);
    EXPECT_EQ(d.logic.series().to, 10);
    EXPECT_EQ(d.logic.series().step, 1);

    // Up to the first threshold's count of values without a question; the
    // bounds in order.
    EXPECT_EQ(d.ok("10,000", "1", "1"), GeneratorNext::IntoPane);
    EXPECT_EQ(d.logic.series().from, 1);
    EXPECT_EQ(d.logic.series().to, 10000);

    d.logic.setMode(SeriesMode::Random);
    EXPECT_EQ(d.ok(" 7 ", "+3", "0"), GeneratorNext::IntoPane);
    EXPECT_EQ(d.logic.series().mode, SeriesMode::Random);
    EXPECT_EQ(d.logic.series().from, 3);
    EXPECT_EQ(d.logic.series().to, 7);
    EXPECT_EQ(d.logic.series().step, 0);
    EXPECT_EQ(d.logic.seed(), 1u);
    EXPECT_TRUE(d.boxes.empty());
}

// A refused field: its error, and the dialog stays open with that field
// focused.
TEST(Generator, RefusedFieldsKeepTheDialogOpen)
{
    struct Refused {
        SeriesMode mode;
        const char* fields[3];
        int focused;
        const char* error;
    };
    const Refused rows[] = {
        { SeriesMode::List, { "0", "10", "0" }, 2,
            "An increment of 0 gives no series; enter an increment of at least 1." },
        // Read strictly, as a typed number: no exponent, no fraction, no
        // blank field, separators where they belong, no negative bound.
        { SeriesMode::List, { "1e3", "10", "1" }, 0,
            "The value of \"From:\" is not a valid integer: \"1e3\"." },
        { SeriesMode::List, { "0", "2.9", "1" }, 1,
            "The value of \"To:\" is not a valid integer: \"2.9\"." },
        { SeriesMode::List, { "0", "10", "" }, 2,
            "The value of \"Increment:\" is not a valid integer: \"\"." },
        { SeriesMode::List, { "1,00", "10", "1" }, 0,
            "The value of \"From:\" has a misplaced thousand separator: \"1,00\"." },
        { SeriesMode::List, { "-5", "10", "1" }, 0,
            "The value of \"From:\" must be from 0 to 999,999,999,999,999." },
        { SeriesMode::Random, { "0", "1000000000000000", "1" }, 1,
            "The value of \"Upper limit:\" must be from 0 to 999,999,999,999,999." },
        { SeriesMode::Random, { "0", "10", "2147483648" }, 2,
            "The value of \"How many:\" must be from 0 to 2,147,483,647." },
        { SeriesMode::Random, { "0", "10", "-1" }, 2,
            "The value of \"How many:\" must be from 0 to 2,147,483,647." },
    };
    for (const Refused& row : rows) {
        SCOPED_TRACE(row.error);
        Dialog d;
        d.logic.setMode(row.mode);
        EXPECT_EQ(d.ok(row.fields[0], row.fields[1], row.fields[2]), GeneratorNext::Stay);
        EXPECT_EQ(d.boxes, std::vector<std::string> { std::string("error: ") + row.error });
        EXPECT_EQ(d.focused, row.focused);
    }
}

TEST(Generator, CountQuestionGroupsEveryThousand)
{
    EXPECT_EQ(lq::CountQuestion(100000, ','), "100,000 numbers.\nAre you sure?");
    EXPECT_EQ(lq::CountQuestion(10001, ' '), "10 001 numbers.\nAre you sure?");
    EXPECT_EQ(lq::CountQuestion(std::numeric_limits<std::int64_t>::max(), '.'),
        "9.223.372.036.854.775.807 numbers.\nAre you sure?");
}

// Above the first threshold the count is confirmed: No keeps the dialog
// open, Yes sends the series into the pane.
TEST(Generator, LongSeriesIsConfirmed)
{
    Dialog d;
    d.answers = { false };
    EXPECT_EQ(d.ok("0", "10000", "1"), GeneratorNext::Stay);
    EXPECT_EQ(d.focused, -1);
    EXPECT_EQ(d.ok("0", "10000", "1"), GeneratorNext::IntoPane);
    // The count asked about is the count of values written.
    EXPECT_EQ(d.boxes, std::vector<std::string>(2, "question: 10,001 numbers.\nAre you sure?"));
    d.boxes.clear();
    d.answers = { false };
    d.ok("1", "200000", "1");
    EXPECT_EQ(d.boxes, std::vector<std::string> { "question: 200,000 numbers.\nAre you sure?" });

    // The count is grouped with the input thousand separator, shown in UTF-8.
    Dialog dots;
    dots.logic = lq::GeneratorLogic(lq::Separators { '\xB7', '.' }, 1);
    dots.ok("1", "95000", "1");
    EXPECT_EQ(dots.boxes,
        std::vector<std::string> { "question: 95\xC2\xB7"
                                   "000 numbers.\nAre you sure?" });
}

// Above the second threshold the series can only go to a file: both
// questions, then the save dialog; a No to either keeps the dialog open, a
// cancelled save dialog closes it with nothing written.
TEST(Generator, HugeSeriesGoesToAFileOrNowhere)
{
    const TempFolder folder("lq_generator");
    Dialog d;
    d.fileName = folder.path() / "series.txt";
    d.answers = { false };
    EXPECT_EQ(d.ok("1", "100000", "1"), GeneratorNext::Stay);
    d.answers = { true, false };
    EXPECT_EQ(d.ok("1", "100000", "1"), GeneratorNext::Stay);
    EXPECT_EQ(d.saveDialogs, 0);
    EXPECT_EQ(d.boxes.back(), kFileQuestion);

    d.boxes.clear();
    EXPECT_EQ(d.ok("1", "100000", "1"), GeneratorNext::Close);
    EXPECT_EQ(d.boxes,
        (std::vector<std::string> { "question: 100,000 numbers.\nAre you sure?", kFileQuestion }));
    EXPECT_EQ(d.saveDialogs, 1);
    EXPECT_EQ(
        d.progressLabels, std::vector<std::string> { "Writing " + d.fileName.string() + " ..." });
    const std::string file = ReadBytes(d.fileName);
    EXPECT_EQ(file.substr(0, 9), "1\r\n2\r\n3\r\n");
    EXPECT_EQ(file.substr(file.size() - 15), "99999\r\n100000\r\n");

    d.fileName.clear();
    d.progressLabels.clear();
    EXPECT_EQ(d.ok("1", "100000", "1"), GeneratorNext::Close);
    EXPECT_EQ(d.saveDialogs, 2);
    EXPECT_TRUE(d.progressLabels.empty());
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

// A file that would not fit is refused before anything is written, and an
// existing file of that name is kept.
TEST(Generator, FileThatCannotFitIsRefused)
{
    const TempFolder folder("lq_generator");
    Dialog d;
    d.fileName = folder.path() / "all.txt";
    WriteBytes(d.fileName, "kept");
    EXPECT_EQ(d.ok("0", "99999999999999", "1"), GeneratorNext::Close);
    ASSERT_EQ(d.boxes.size(), 3u);
    const std::string& error = d.boxes[2];
    EXPECT_EQ(error.rfind("error: There is not enough free space for the series file:\n"
                      + d.fileName.string() + "\nIt would take ",
                  0),
        0u)
        << error;
    EXPECT_NE(error.find(" PB, and "), std::string::npos) << error;
    EXPECT_TRUE(d.progressLabels.empty());
    EXPECT_EQ(ReadBytes(d.fileName), "kept");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

TEST(Generator, FailedFilesAreReported)
{
    const TempFolder folder("lq_generator");
    Dialog d;
    d.fileName = folder.path() / "missing" / "series.txt";
    EXPECT_EQ(d.ok("0", "200000", "1"), GeneratorNext::Close);
    ASSERT_EQ(d.boxes.size(), 3u);
    EXPECT_EQ(
        d.boxes[2].rfind("error: Cannot open output file.\n" + d.fileName.string() + "\n", 0), 0u)
        << d.boxes[2];
    EXPECT_NE(d.boxes[2].back(), '\n') << "no reason given";

    if (::access("/dev/full", W_OK) != 0)
        GTEST_SKIP() << "no writable /dev/full";
    d.boxes.clear();
    d.fileName = "/dev/full";
    EXPECT_EQ(d.ok("0", "200000", "1"), GeneratorNext::Close);
    ASSERT_EQ(d.boxes.size(), 3u);
    EXPECT_EQ(
        d.boxes[2].rfind("error: The series file was not written completely:\n/dev/full\n", 0), 0u)
        << d.boxes[2];
}

// Cancel in the progress dialog stops the file: no error, an older file of
// that name as it was, and nothing left beside it.
TEST(Generator, CancelledFileKeepsTheOldOne)
{
    const TempFolder folder("lq_generator");
    Dialog d;
    d.fileName = folder.path() / "series.txt";
    WriteBytes(d.fileName, "old series\r\n");
    int steps = 0;
    d.progress = [&](std::uint64_t, std::uint64_t) { return ++steps < 2; };
    EXPECT_EQ(d.ok("0", "3000000", "1"), GeneratorNext::Close);
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(d.boxes.size(), 2u);
    EXPECT_EQ(ReadBytes(d.fileName), "old series\r\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

// A step the dialog was not asked for changes nothing: no file is named or
// written before both questions were answered Yes.
TEST(Generator, StepsOutOfTurnAreIgnored)
{
    const TempFolder folder("lq_generator");
    const std::filesystem::path file = folder.path() / "series.txt";
    lq::GeneratorLogic logic(kCommaDot, 1);
    EXPECT_EQ(logic.answered(true).next, GeneratorNext::Stay);
    EXPECT_EQ(logic.fileChosen(file).next, GeneratorNext::Stay);
    EXPECT_EQ(logic.writeFile().next, GeneratorNext::Stay);
    ASSERT_EQ(logic.ok("0", "100000", "1").next, GeneratorNext::Ask);
    EXPECT_EQ(logic.fileChosen(file).next, GeneratorNext::Stay);
    EXPECT_EQ(logic.writeFile().next, GeneratorNext::Stay);
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

// The file's Random series is drawn with the dialog's seed, as the pane's is.
TEST(Generator, RandomFileTakesTheSeed)
{
    const TempFolder folder("lq_generator");
    Dialog d;
    d.logic = lq::GeneratorLogic(kCommaDot, 42);
    d.logic.setMode(SeriesMode::Random);
    d.fileName = folder.path() / "random.txt";
    EXPECT_EQ(d.ok("0", "1,000,000,000,000", "100000"), GeneratorNext::Close);
    std::string expected;
    lq::SeriesValues values(d.logic.series(), 42);
    std::int64_t v;
    while (values.next(v))
        lq::AppendSeriesLine(expected, v);
    EXPECT_EQ(ReadBytes(d.fileName), expected);
}

// A view that writes the series file itself names it and reports how the
// writing went; the logic closes with the desktop's messages, and ignores
// both steps out of turn.
TEST(Generator, FileWrittenByTheView)
{
    using Status = lq::SeriesFileResult::Status;
    const struct {
        Status status;
        std::string error;
    } cases[] = {
        { Status::Written, "" },
        { Status::Cancelled, "" },
        { Status::CannotOpen, "Cannot open output file.\nseries.txt\ndenied" },
        { Status::Incomplete, "The series file was not written completely:\nseries.txt\ndenied" },
    };
    for (const auto& c : cases) {
        lq::GeneratorLogic logic(kCommaDot, 1);
        EXPECT_EQ(logic.fileNamed("series.txt").next, GeneratorNext::Stay);
        EXPECT_EQ(logic.fileWritten({ c.status, "denied" }).next, GeneratorNext::Stay);
        ASSERT_EQ(logic.ok("0", "200000", "1").next, GeneratorNext::Ask);
        ASSERT_EQ(logic.answered(true).next, GeneratorNext::Ask);
        ASSERT_EQ(logic.answered(true).next, GeneratorNext::ChooseFile);
        const lq::GeneratorUpdate write = logic.fileNamed("series.txt");
        EXPECT_EQ(write.next, GeneratorNext::WriteFile);
        EXPECT_EQ(write.progressLabel, "Writing series.txt ...");
        const lq::GeneratorUpdate closed = logic.fileWritten({ c.status, "denied" });
        EXPECT_EQ(closed.next, GeneratorNext::Close);
        EXPECT_EQ(closed.error, c.error);
        EXPECT_EQ(logic.fileWritten({ c.status, "denied" }).next, GeneratorNext::Stay);
    }
    // No name given: the dialog closes without a word.
    lq::GeneratorLogic logic(kCommaDot, 1);
    logic.ok("0", "200000", "1");
    logic.answered(true);
    logic.answered(true);
    const lq::GeneratorUpdate unnamed = logic.fileNamed("");
    EXPECT_EQ(unnamed.next, GeneratorNext::Close);
    EXPECT_EQ(unnamed.error, "");
}

} // namespace
