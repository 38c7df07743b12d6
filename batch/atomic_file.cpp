/*
 * Replaces a file through a locked, exclusively created temporary beside it, written, synced and
 * renamed over the target; a non-regular target is written in place. An AtomicFile keeps its first
 * failure in m_result, after which write and commit write nothing more, and discard removes the
 * temporary and closes the descriptor on every way out. Each construction first clears unlocked
 * leftovers from the folder.
 */
#include "atomic_file.h"

#include <cerrno>
#include <random>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lq {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kPartMarker = ".part-";
constexpr std::size_t kSuffixLength = 8;

std::string reasonFor(int error) { return std::generic_category().message(error); }

bool isSuffixChar(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z'); }

// Whether `name` is one of the temporary files an AtomicFile makes.
bool isPartialName(std::string_view name)
{
    // Something must come before the marker: "a.part-0123abcd" matches, ".part-0123abcd" alone
    // does not.
    if (name.size() <= kPartMarker.size() + kSuffixLength)
        return false;
    const std::string_view suffix = name.substr(name.size() - kSuffixLength);
    const std::string_view marker
        = name.substr(name.size() - kSuffixLength - kPartMarker.size(), kPartMarker.size());
    for (const char c : suffix)
        if (!isSuffixChar(c))
            return false;
    return marker == kPartMarker;
}

std::string randomSuffix(std::mt19937_64& generator)
{
    constexpr char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::uint64_t bits = generator();
    std::string suffix(kSuffixLength, '0');
    for (char& c : suffix) {
        // Eight base-36 digits from the low end of one 64-bit draw; the rest of the draw is
        // unused.
        c = kDigits[bits % 36];
        bits /= 36;
    }
    return suffix;
}

// Whether the open file `fd` is still the one that `path` names.
bool stillNamed(int fd, const fs::path& path)
{
    struct stat open {
    }, named {};
    // lstat, not stat: a link standing at `path` has its own inode, so it never matches the open
    // file.
    return ::fstat(fd, &open) == 0 && ::lstat(path.c_str(), &named) == 0
        && open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

bool writeAll(int fd, std::string_view data)
{
    while (!data.empty()) {
        const ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        // A short write leaves the rest for the next round; on failure errno stays as write set
        // it, for the caller's reason.
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Makes a rename in `folder` last: syncs the folder itself. Best effort; the
// file is in place whether or not the folder can be synced.
void syncFolder(const fs::path& folder)
{
    const int fd
        = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

AtomicFile::AtomicFile(const fs::path& target)
    : m_target(target)
{
    std::error_code ec;
    if (fs::is_symlink(m_target, ec)) {
        const fs::path resolved = fs::canonical(m_target, ec);
        if (!ec)
            m_target = resolved;
    }
    struct stat existing { };
    const bool exists = ::stat(m_target.c_str(), &existing) == 0;

    // Nothing can be renamed over a device or pipe, so it is truncated in place; m_temporary stays
    // empty, which commit takes as the in-place case.
    if (exists && !S_ISREG(existing.st_mode)) {
        do
            m_fd = ::open(m_target.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
        while (m_fd < 0 && errno == EINTR);
        if (m_fd < 0)
            fail(FileWriteResult::Status::CannotCreate, errno);
        return;
    }
    // Only a target with none of the three write bits is refused here, with EACCES as its reason.
    if (exists && (existing.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
        fail(FileWriteResult::Status::CannotCreate, EACCES);
        return;
    }

    const fs::path folder = m_target.parent_path();
    RemoveStalePartialFiles(folder.empty() ? fs::path(".") : folder);

    std::random_device device;
    // Two random_device draws and the process id seed the names, so concurrent writers are
    // unlikely to collide.
    std::mt19937_64 generator(
        (std::uint64_t(device()) << 32) ^ device() ^ std::uint64_t(::getpid()));
    for (int attempt = 0; attempt < 100; ++attempt) {
        fs::path candidate = m_target;
        candidate += kPartMarker;
        candidate += randomSuffix(generator);
        const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            // A taken name or an interrupted open tries the next name; other errors end the
            // constructor.
            if (errno == EEXIST || errno == EINTR)
                continue;
            fail(FileWriteResult::Status::CannotCreate, errno);
            return;
        }
        // Held until the file is renamed or removed, so that no one takes it
        // for a killed writer's leftover. One that was removed between its
        // creation and the lock is made again.
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || !stillNamed(fd, candidate)) {
            ::close(fd);
            continue;
        }
        if (exists)
            ::fchmod(fd, existing.st_mode & 07777);
        m_fd = fd;
        m_temporary = std::move(candidate);
        return;
    }
    fail(FileWriteResult::Status::CannotCreate, EEXIST);
}

AtomicFile::~AtomicFile() { discard(); }

void AtomicFile::fail(FileWriteResult::Status status, int error)
{
    if (!m_result.written())
        return;
    m_result.status = status;
    m_result.reason = reasonFor(error);
}

void AtomicFile::discard()
{
    // The name goes while the descriptor, and with it the lock, is still held, so no cleaner finds
    // it unlocked.
    if (!m_temporary.empty()) {
        ::unlink(m_temporary.c_str());
        m_temporary.clear();
    }
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
}

bool AtomicFile::write(std::string_view bytes)
{
    if (!ok())
        return false;
    if (!writeAll(m_fd, bytes))
        fail(FileWriteResult::Status::Failed, errno);
    return ok();
}

FileWriteResult AtomicFile::commit()
{
    // Nothing to rename in place, so closing ends the write; a failing close is reported as
    // Failed.
    if (ok() && m_temporary.empty()) {
        // Written in place: all there is to do is to close it.
        const int fd = m_fd;
        m_fd = -1;
        if (::close(fd) != 0)
            fail(FileWriteResult::Status::Failed, errno);
        return m_result;
    }
    // Each step runs only if none before failed; syncing before the rename keeps unsynced contents
    // from taking the target's name.
    if (ok() && ::fsync(m_fd) != 0)
        fail(FileWriteResult::Status::Failed, errno);
    if (ok() && ::rename(m_temporary.c_str(), m_target.c_str()) != 0)
        fail(FileWriteResult::Status::Failed, errno);
    if (ok()) {
        m_temporary.clear();
        syncFolder(m_target.parent_path());
    }
    discard();
    return m_result;
}

FileWriteResult AtomicFile::cancel()
{
    // An earlier failure stays the result; Cancelled is reported only for a write that had not
    // failed.
    if (ok())
        m_result.status = FileWriteResult::Status::Cancelled;
    discard();
    return m_result;
}

FileWriteResult WriteFileAtomically(const fs::path& target, std::string_view contents)
{
    AtomicFile file(target);
    // write's answer needs no check: after a failure commit only cleans up and returns that
    // failure.
    file.write(contents);
    return file.commit();
}

int RemoveStalePartialFiles(const fs::path& folder)
{
    int removed = 0;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path& path = it->path();
        if (!isPartialName(path.filename().native()))
            continue;
        // O_NOFOLLOW skips links, and O_NONBLOCK keeps a pipe with a matching name from blocking
        // the open.
        const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat st { };
        // A writer at work holds the lock; a killed one holds nothing.
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0
            && stillNamed(fd, path) && ::unlink(path.c_str()) == 0)
            ++removed;
        ::close(fd);
    }
    return removed;
}

} // namespace lq
