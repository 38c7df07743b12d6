// The one way the programs replace a file: the old file stays whole until the
// new one is complete, nothing is left behind on failure or cancel, and a
// killed writer's leftover is removed by the next writer in its folder.

#include "atomic_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Status = lq::FileWriteResult::Status;

class AtomicFileTest : public testing::Test {
protected:
    void SetUp() override
    {
        dir = fs::temp_directory_path() / ("lq_atomic_test_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override
    {
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(dir);
    }

    static std::string read(const fs::path& p)
    {
        std::ifstream in(p, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static void write(const fs::path& p, const std::string& text)
    {
        std::ofstream(p, std::ios::binary) << text;
    }
    std::vector<std::string> names() const
    {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(dir))
            out.push_back(e.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
    }

    fs::path dir;
};

TEST_F(AtomicFileTest, ReplacesTheFileWholeAndKeepsItsPermissions)
{
    const fs::path file = dir / "pane.txt";
    write(file, "an old text, longer than the new one");
    ::chmod(file.c_str(), 0640);
    EXPECT_TRUE(lq::WriteFileAtomically(file, "new").written());
    EXPECT_EQ(read(file), "new");
    struct stat st { };
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(names(), std::vector<std::string> { "pane.txt" });
}

TEST_F(AtomicFileTest, ALinkStaysALinkToTheReplacedFile)
{
    write(dir / "real.ini", "old");
    fs::create_symlink("real.ini", dir / "link.ini");
    EXPECT_TRUE(lq::WriteFileAtomically(dir / "link.ini", "new").written());
    EXPECT_TRUE(fs::is_symlink(dir / "link.ini"));
    EXPECT_EQ(read(dir / "real.ini"), "new");
}

TEST_F(AtomicFileTest, CancelAndFailureLeaveTheOldFileAndNothingElse)
{
    const fs::path file = dir / "series.txt";
    write(file, "old");
    {
        lq::AtomicFile out(file);
        ASSERT_TRUE(out.write("half of a new"));
        EXPECT_EQ(out.cancel().status, Status::Cancelled);
    }
    {
        lq::AtomicFile out(file);
        out.write("abandoned without commit");
    }
    EXPECT_EQ(read(file), "old");
    EXPECT_EQ(names(), std::vector<std::string> { "series.txt" });
}

TEST_F(AtomicFileTest, RefusedTargetsReportWhy)
{
    const fs::path readOnly = dir / "kept.ini";
    write(readOnly, "old");
    ::chmod(readOnly.c_str(), 0444);
    const lq::FileWriteResult refused = lq::WriteFileAtomically(readOnly, "new");
    EXPECT_EQ(refused.status, Status::CannotCreate);
    EXPECT_FALSE(refused.reason.empty());
    EXPECT_EQ(read(readOnly), "old");

    const lq::FileWriteResult missing = lq::WriteFileAtomically(dir / "gone" / "x.txt", "new");
    EXPECT_EQ(missing.status, Status::CannotCreate);
    EXPECT_EQ(missing.reason, "No such file or directory");
}

TEST_F(AtomicFileTest, AFullDeviceIsWrittenInPlaceAndFails)
{
    if (::access("/dev/full", W_OK) != 0)
        GTEST_SKIP() << "no writable /dev/full";
    lq::AtomicFile out("/dev/full");
    ASSERT_TRUE(out.ok());
    out.write(std::string(1 << 16, 'x'));
    EXPECT_EQ(out.commit().status, Status::Failed);
    struct stat st { };
    ASSERT_EQ(::stat("/dev/full", &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode));
}

TEST_F(AtomicFileTest, AKilledWritersLeftoverGoesWithTheNextWrite)
{
    // A killed writer leaves its file unlocked; one at work holds its lock.
    write(dir / "huge.txt.part-0a1b2c3d", "leftover");
    lq::AtomicFile working(dir / "other.txt");
    ASSERT_TRUE(working.write("in progress"));
    // Files of other programs that only look alike stay.
    write(dir / "chapter.part-2", "a user's file");
    write(dir / "notes.part-ABCDEFGH", "a user's file");

    EXPECT_TRUE(lq::WriteFileAtomically(dir / "next.txt", "new").written());
    const std::vector<std::string> left = names();
    EXPECT_EQ(std::count(left.begin(), left.end(), "huge.txt.part-0a1b2c3d"), 0);
    EXPECT_EQ(std::count(left.begin(), left.end(), "chapter.part-2"), 1);
    EXPECT_EQ(std::count(left.begin(), left.end(), "notes.part-ABCDEFGH"), 1);
    EXPECT_EQ(std::count_if(left.begin(), left.end(),
                  [](const std::string& n) { return n.rfind("other.txt.part-", 0) == 0; }),
        1);
    EXPECT_TRUE(working.commit().written());
    EXPECT_EQ(read(dir / "other.txt"), "in progress");
}

} // namespace
