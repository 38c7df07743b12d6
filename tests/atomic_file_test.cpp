// The one way the programs replace a file: the old file stays whole until the
// new one is complete, nothing is left behind on failure or cancel, no other
// file of the folder is touched, and links and files of other users are not
// written through.

#include "atomic_file.h"
#include "file_lock.h"
#include "file_owners.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Status = lq::FileWriteResult::Status;
using Temporary = lq::AtomicFile::Temporary;
using lq::testing::ReadBytes;
using lq::testing::WriteBytes;

// A fresh folder for each test.
class FolderTest : public testing::Test {
protected:
    // Lists every entry of the test folder by name, sorted, so a test can compare the whole folder
    // with an expected list. Any temporary or lock file left behind shows up as an extra name.
    std::vector<std::string> names() const
    {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(dir))
            out.push_back(e.path().filename().string());
        // directory_iterator gives entries in no set order, so without the sort the comparisons
        // would depend on the file system.
        std::sort(out.begin(), out.end());
        return out;
    }

    // folder must stay declared before dir. Members are built in declaration order, and dir is a
    // reference into folder's path, which would not yet exist if the two were swapped.
    const lq::testing::TempFolder folder { "lq_atomic_test" };
    const fs::path& dir = folder.path();
};

// Each test with either kind of temporary file.
class AtomicFileTest : public FolderTest, public testing::WithParamInterface<Temporary> {
protected:
    // Writes the whole contents with the temporary kind of the current parameter and returns what
    // commit reports. The AtomicFile is destroyed before the caller sees the result.
    lq::FileWriteResult writeFile(const fs::path& target, std::string_view contents) const
    {
        lq::AtomicFile file(target, GetParam());
        file.write(contents);
        return file.commit();
    }
};

TEST_P(AtomicFileTest, ReplacesTheFileWholeAndKeepsItsPermissions)
{
    const fs::path file = dir / "pane.txt";
    // The old text is longer than the new one, so any of its bytes left past "new" would make the
    // read below differ.
    WriteBytes(file, "an old text, longer than the new one");
    ::chmod(file.c_str(), 0640);
    EXPECT_TRUE(writeFile(file, "new").written());
    EXPECT_EQ(ReadBytes(file), "new");
    struct stat st { };
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    // Only the target is in the folder, so no temporary file outlived the commit.
    EXPECT_EQ(names(), std::vector<std::string> { "pane.txt" });

    // A target that does not exist yet is created by the same call.
    EXPECT_TRUE(writeFile(dir / "new.txt", "first").written());
    EXPECT_EQ(ReadBytes(dir / "new.txt"), "first");
}

TEST_P(AtomicFileTest, ALinkOfTheUsersOwnStaysALinkToTheReplacedFile)
{
    WriteBytes(dir / "real.ini", "old");
    // The link's target is relative, so it resolves against the link's own folder.
    fs::create_symlink("real.ini", dir / "link.ini");
    EXPECT_TRUE(writeFile(dir / "link.ini", "new").written());
    EXPECT_TRUE(fs::is_symlink(dir / "link.ini"));
    EXPECT_EQ(ReadBytes(dir / "real.ini"), "new");
    // The link was not replaced by a regular file, and no second file appeared beside the two.
    EXPECT_EQ(names(), (std::vector<std::string> { "link.ini", "real.ini" }));
}

TEST_P(AtomicFileTest, CancelAndFailureLeaveTheOldFileAndNothingElse)
{
    const fs::path file = dir / "series.txt";
    WriteBytes(file, "old");
    {
        lq::AtomicFile out(file, GetParam());
        ASSERT_TRUE(out.write("half of a new"));
        // Cancel reports Cancelled, and the half-written text must not reach the target.
        EXPECT_EQ(out.cancel().status, Status::Cancelled);
    }
    {
        // This writer is destroyed without commit or cancel, and the old file must survive that
        // too.
        lq::AtomicFile out(file, GetParam());
        out.write("abandoned without commit");
    }
    EXPECT_EQ(ReadBytes(file), "old");
    EXPECT_EQ(names(), std::vector<std::string> { "series.txt" });
}

TEST_P(AtomicFileTest, OtherFilesOfTheFolderSurviveEveryWrite)
{
    // The files that foreign accounts for are checked after every write below, and their number
    // enters the final count.
    const lq::testing::ForeignFiles foreign(dir, "result.rtf");
    EXPECT_TRUE(writeFile(dir / "result.rtf", "one").written());
    EXPECT_TRUE(writeFile(dir / "result.rtf", "two").written());
    {
        lq::AtomicFile cancelled(dir / "result.rtf", GetParam());
        cancelled.write("three");
        // The third write is cancelled, so the file must still read "two" at the end.
        cancelled.cancel();
    }
    // One writer at work while another finishes.
    lq::AtomicFile working(dir / "other.txt", GetParam());
    // working holds an unfinished temporary while another writer commits beside it. Two writers in
    // one folder must neither share nor remove each other's temporary.
    ASSERT_TRUE(working.write("in progress"));
    EXPECT_TRUE(writeFile(dir / "next.txt", "new").written());
    EXPECT_TRUE(working.commit().written());

    foreign.expectUntouched();
    EXPECT_EQ(ReadBytes(dir / "result.rtf"), "two");
    EXPECT_EQ(ReadBytes(dir / "other.txt"), "in progress");
    // Three names besides the foreign ones: result.rtf, other.txt and next.txt. A leftover
    // temporary would make it four.
    EXPECT_EQ(names().size(), foreign.count() + 3);
}

TEST_P(AtomicFileTest, RefusedTargetsReportWhy)
{
    const fs::path readOnly = dir / "kept.ini";
    WriteBytes(readOnly, "old");
    ::chmod(readOnly.c_str(), 0444);
    // A read-only target is refused as CannotCreate with a non-empty reason, and its content
    // stays.
    const lq::FileWriteResult refused = writeFile(readOnly, "new");
    EXPECT_EQ(refused.status, Status::CannotCreate);
    EXPECT_FALSE(refused.reason.empty());
    EXPECT_EQ(ReadBytes(readOnly), "old");

    // The folder "gone" does not exist, so nothing can be created there. The reason is the
    // system's text for that error.
    const lq::FileWriteResult missing = writeFile(dir / "gone" / "x.txt", "new");
    EXPECT_EQ(missing.status, Status::CannotCreate);
    EXPECT_EQ(missing.reason, "No such file or directory");
}

INSTANTIATE_TEST_SUITE_P(Temporaries, AtomicFileTest,
    testing::Values(Temporary::Unnamed, Temporary::Named),
    [](const testing::TestParamInfo<Temporary>& info) {
        // These strings become the suffix of each test's name, so they must stay distinct.
        return info.param == Temporary::Unnamed ? "Unnamed" : "Named";
    });

// One holder at a time: a second lock waits, then goes without; a lock file
// that is a link is not followed (the work then goes on unlocked).
TEST_F(FolderTest, TheLockHasOneHolderAtATime)
{
    const fs::path target = dir / "lexiquanta.INI";
    {
        const lq::FileLock first(target);
        ASSERT_TRUE(first.locked());
        // The lock is a hidden file beside the target: a dot, the target's name, then ".lock".
        EXPECT_EQ(lq::FileLock::lockPath(target), dir / ".lexiquanta.INI.lock");
        // The first lock is still held, so this one waits 50 milliseconds and then goes without.
        const lq::FileLock second(target, std::chrono::milliseconds(50));
        EXPECT_FALSE(second.locked());
    }
    // The first lock was released at the end of the block above, so a new lock succeeds.
    EXPECT_TRUE(lq::FileLock(target).locked());
    // The lock file stays after release, and locking never creates the target itself.
    EXPECT_EQ(names(), std::vector<std::string> { ".lexiquanta.INI.lock" });

    fs::remove(lq::FileLock::lockPath(target));
    // An absolute link takes the lock file's place, pointing at a name that does not exist.
    fs::create_symlink(dir / "elsewhere", lq::FileLock::lockPath(target));
    EXPECT_FALSE(lq::FileLock(target).locked());
    // Locking did not create the file the link points to.
    EXPECT_FALSE(fs::exists(dir / "elsewhere"));
}

TEST_F(FolderTest, AFullDeviceIsWrittenInPlaceAndFails)
{
    // The test relies on a device on which every write fails for lack of space. Where that device
    // is missing or not writable, the test is skipped.
    if (::access("/dev/full", W_OK) != 0)
        GTEST_SKIP() << "no writable /dev/full";
    // The target is a character device, and the test expects the data to go to it directly rather
    // than through a temporary.
    lq::AtomicFile out("/dev/full");
    ASSERT_TRUE(out.ok());
    // 1 << 16 is 65536 bytes of data.
    out.write(std::string(1 << 16, 'x'));
    // The write failure is reported by commit as Failed.
    EXPECT_EQ(out.commit().status, Status::Failed);
    struct stat st { };
    ASSERT_EQ(::stat("/dev/full", &st), 0);
    // The device was not replaced by a regular file.
    EXPECT_TRUE(S_ISCHR(st.st_mode));
}

TEST_F(FolderTest, AnUnfinishedFileHasNoNameSoAKilledWriterLeavesNothing)
{
    // O_TMPFILE asks for an unnamed file in the folder. If the file system refuses, the default
    // temporary kind cannot be checked here.
    const int probe = ::open(dir.c_str(), O_TMPFILE | O_WRONLY, 0600);
    if (probe < 0)
        GTEST_SKIP() << "the file system of " << dir << " has no unnamed files";
    ::close(probe);
    WriteBytes(dir / "huge.txt", "old");
    // Built with the default temporary kind, which this test expects to leave no name in the
    // folder while the write is unfinished.
    lq::AtomicFile out(dir / "huge.txt");
    ASSERT_TRUE(out.write("most of a new text"));
    // Mid-write, the folder still holds only the target.
    EXPECT_EQ(names(), std::vector<std::string> { "huge.txt" });
    EXPECT_TRUE(out.commit().written());
    EXPECT_EQ(ReadBytes(dir / "huge.txt"), "most of a new text");
    EXPECT_EQ(names(), std::vector<std::string> { "huge.txt" });
}

// ---- Files and links of another user (needs root, as CI runs the tests)

class AnotherUsersFiles : public FolderTest {
protected:
    void SetUp() override
    {
        // GTEST_SKIP in SetUp skips the test body as well.
        if (!lq::testing::CanActAsOtherUser())
            GTEST_SKIP() << "needs root to make files of another user and to run as one";
        // Like /tmp: anyone may make files and links here.
        fs::permissions(dir, fs::perms::all | fs::perms::sticky_bit);
    }
};

TEST_F(AnotherUsersFiles, ALinkOfAnotherUserIsNotFollowed)
{
    const fs::path passwd = dir / "passwd";
    WriteBytes(passwd, "root:x:0:0:root:/root:/bin/bash\n");
    fs::create_symlink(passwd, dir / "lexiquanta.INI");
    // lchown changes the owner of the link itself, so passwd stays owned by the user running the
    // test.
    ASSERT_EQ(::lchown((dir / "lexiquanta.INI").c_str(), lq::testing::kOtherUser,
                  lq::testing::kOtherGroup),
        0);

    const lq::FileWriteResult r = lq::WriteFileAtomically(dir / "lexiquanta.INI", "[Combos]\r\n");
    // The write is refused with a reason that names the link's owner.
    EXPECT_EQ(r.status, Status::Refused);
    EXPECT_EQ(r.reason, "It is a symbolic link that belongs to another user");
    EXPECT_EQ(ReadBytes(passwd), "root:x:0:0:root:/root:/bin/bash\n");
    // The link was neither followed nor replaced.
    EXPECT_TRUE(fs::is_symlink(dir / "lexiquanta.INI"));
}

TEST_F(AnotherUsersFiles, AnOwnLinkToAFileOfAnotherUserIsNotFollowed)
{
    const fs::path theirs = dir / "theirs.txt";
    WriteBytes(theirs, "their text");
    ASSERT_EQ(::chown(theirs.c_str(), lq::testing::kOtherUser, lq::testing::kOtherGroup), 0);
    // The link belongs to the user running the test; only the file it points to belongs to the
    // other user.
    fs::create_symlink(theirs, dir / "mine.txt");

    const lq::FileWriteResult r = lq::WriteFileAtomically(dir / "mine.txt", "new");
    EXPECT_EQ(r.status, Status::Refused);
    EXPECT_EQ(r.reason, "It is a symbolic link to a file that belongs to another user");
    EXPECT_EQ(ReadBytes(theirs), "their text");
}

TEST_F(AnotherUsersFiles, AReplacedFileKeepsItsOwner)
{
    const fs::path theirs = dir / "theirs.txt";
    WriteBytes(theirs, "old");
    ASSERT_EQ(::chown(theirs.c_str(), lq::testing::kOtherUser, lq::testing::kOtherGroup), 0);
    ::chmod(theirs.c_str(), 0604);
    // Run as root, the write replaces a file that belongs to another user.
    EXPECT_TRUE(lq::WriteFileAtomically(theirs, "new").written());
    struct stat st { };
    ASSERT_EQ(::stat(theirs.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, lq::testing::kOtherUser);
    EXPECT_EQ(st.st_gid, lq::testing::kOtherGroup);
    // The mask 07777 includes the set-user, set-group and sticky bits, so none of them may appear
    // on the new file either.
    EXPECT_EQ(st.st_mode & 07777, 0604u);
    EXPECT_EQ(ReadBytes(theirs), "new");
}

TEST_F(AnotherUsersFiles, APlainUserFollowsOwnLinksAndLeavesRootsFilesAlone)
{
    // Root's file that anyone may write, in a folder anyone may write: a
    // plain user could replace it, but the new file would be theirs.
    const fs::path roots = dir / "lexiquanta.INI";
    WriteBytes(roots, "root's settings");
    ::chmod(roots.c_str(), 0666);
    // RunAsOtherUser runs the lambda as the other user and returns its result. Each failing step
    // returns its own number, 1 to 3, so the status shows which step failed.
    const int status = lq::testing::RunAsOtherUser([&] {
        const lq::FileWriteResult r = lq::WriteFileAtomically(roots, "a user's settings");
        if (r.status != Status::Refused
            || r.reason != "It belongs to another user, and a new file cannot be given to them")
            return 1;
        // The user's own link to the user's own file is followed.
        lq::testing::WriteBytes(dir / "own.txt", "old");
        // Both the file and the link belong to the other user, made by that user in the sticky
        // folder.
        fs::create_symlink(dir / "own.txt", dir / "own-link.txt");
        if (!lq::WriteFileAtomically(dir / "own-link.txt", "new").written())
            return 2;
        return lq::testing::ReadBytes(dir / "own.txt") == "new" ? 0 : 3;
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(ReadBytes(roots), "root's settings");
    struct stat st { };
    ASSERT_EQ(::stat(roots.c_str(), &st), 0);
    // The owner is still root, so the file was not replaced by one of the user's.
    EXPECT_EQ(st.st_uid, 0u);
}

} // namespace
