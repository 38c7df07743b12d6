// Every kind of save the programs make (the settings file, a pane saved with
// Save As, a series file) leaves the other files of its folder as they were,
// and the settings file is not written through a link to another user's file.

#include "file_owners.h"

#include "atomic_file.h"
#include "pane_file.h"
#include "profile_file.h"
#include "series.h"
#include "window_logic.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using lq::testing::ReadBytes;
using lq::testing::WriteBytes;

class SaveTargets : public testing::Test {
protected:
    // The window's end: the settings read at start-up written back; what
    // it reports as an error.
    std::string saveSettings(const fs::path& file)
    {
        lq::WindowLogic logic { lq::Separators { ',', '.' } };
        logic.startUp(lq::ProfileFile::fromFile(file));
        return logic.saveSettings().error;
    }

    const lq::testing::TempFolder folder { "lq_save_targets" };
    const fs::path& dir = folder.path();
};

TEST_F(SaveTargets, TheSettingsFileLeavesOtherFilesAlone)
{
    const lq::testing::ForeignFiles foreign(dir, "lexiquanta.INI");
    EXPECT_EQ(saveSettings(dir / "lexiquanta.INI"), "");
    EXPECT_EQ(saveSettings(dir / "lexiquanta.INI"), "");
    foreign.expectUntouched();
    EXPECT_NE(ReadBytes(dir / "lexiquanta.INI").find("[Combos]"), std::string::npos);
}

TEST_F(SaveTargets, SaveAsLeavesOtherFilesAlone)
{
    const lq::testing::ForeignFiles foreign(dir, "result.rtf");
    // What Save As writes: the pane's file in the chosen form, through the
    // atomic writer.
    for (const char* name : { "result.rtf", "result.txt" }) {
        const lq::PaneFile file = lq::PaneFileContents("12\ntwelve\n", lq::PaneFont {},
            lq::PaneColor::rgb(0, 0, 0), lq::CodePage::Windows1252, lq::PaneFileFormatFor(name));
        EXPECT_TRUE(lq::WriteFileAtomically(dir / name, file.bytes).written());
    }
    foreign.expectUntouched();
    EXPECT_EQ(ReadBytes(dir / "result.txt"), "12\r\ntwelve\r\n");
}

TEST_F(SaveTargets, ASeriesFileLeavesOtherFilesAlone)
{
    const lq::testing::ForeignFiles foreign(dir, "series.txt");
    const lq::Series list { lq::SeriesMode::List, 0, 400000, 2 };
    EXPECT_EQ(lq::WriteSeriesFile(dir / "series.txt", list, 1).status,
        lq::SeriesFileResult::Status::Written);
    // Cancelled after its first megabyte: the file written before stays.
    const lq::SeriesFileResult cancelled = lq::WriteSeriesFile(dir / "series.txt",
        lq::Series { lq::SeriesMode::List, 0, 4000000, 1 }, 1,
        [](std::uint64_t, std::uint64_t) { return false; });
    EXPECT_EQ(cancelled.status, lq::SeriesFileResult::Status::Cancelled);
    foreign.expectUntouched();
    EXPECT_EQ(ReadBytes(dir / "series.txt").substr(0, 9), "0\r\n2\r\n4\r\n");
}

TEST_F(SaveTargets, ASettingsLinkToAnotherUsersFileIsLeftUntouched)
{
    if (!lq::testing::CanActAsOtherUser())
        GTEST_SKIP() << "needs root to make a file of another user";
    // A copy of the password file that belongs to someone else, and the
    // settings file a link to it.
    const fs::path theirs = dir / "passwd";
    const std::string passwd = "root:x:0:0:root:/root:/bin/bash\n"
                               "nobody:x:65534:65534:nobody:/nonexistent:/usr/sbin/nologin\n";
    WriteBytes(theirs, passwd);
    ASSERT_EQ(::chown(theirs.c_str(), lq::testing::kOtherUser, lq::testing::kOtherGroup), 0);
    const fs::path settings = dir / "lexiquanta.INI";
    fs::create_symlink(theirs, settings);

    EXPECT_EQ(saveSettings(settings),
        "Unable to write to " + settings.string()
            + "\nIt is a symbolic link to a file that belongs to another user");
    EXPECT_EQ(ReadBytes(theirs), passwd);
    EXPECT_TRUE(fs::is_symlink(settings));
    EXPECT_EQ(fs::read_symlink(settings), theirs);
}

} // namespace
