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
    : target_(target)
{
    std::error_code ec;
    if (fs::is_symlink(target_, ec)) {
        const fs::path resolved = fs::canonical(target_, ec);
        if (!ec)
            target_ = resolved;
    }
    struct stat existing { };
    const bool exists = ::stat(target_.c_str(), &existing) == 0;

    if (exists && !S_ISREG(existing.st_mode)) {
        do
            fd_ = ::open(target_.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
        while (fd_ < 0 && errno == EINTR);
        if (fd_ < 0)
            fail(FileWriteResult::Status::CannotCreate, errno);
        return;
    }
    if (exists && (existing.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
        fail(FileWriteResult::Status::CannotCreate, EACCES);
        return;
    }

    const fs::path folder = target_.parent_path();
    RemoveStalePartialFiles(folder.empty() ? fs::path(".") : folder);

    std::random_device device;
    std::mt19937_64 generator(
        (std::uint64_t(device()) << 32) ^ device() ^ std::uint64_t(::getpid()));
    for (int attempt = 0; attempt < 100; ++attempt) {
        fs::path candidate = target_;
        candidate += kPartMarker;
        candidate += randomSuffix(generator);
        const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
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
        fd_ = fd;
        temporary_ = std::move(candidate);
        return;
    }
    fail(FileWriteResult::Status::CannotCreate, EEXIST);
}

AtomicFile::~AtomicFile() { discard(); }

void AtomicFile::fail(FileWriteResult::Status status, int error)
{
    if (!result_.written())
        return;
    result_.status = status;
    result_.reason = reasonFor(error);
}

void AtomicFile::discard()
{
    if (!temporary_.empty()) {
        ::unlink(temporary_.c_str());
        temporary_.clear();
    }
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

bool AtomicFile::write(std::string_view bytes)
{
    if (!ok())
        return false;
    if (!writeAll(fd_, bytes))
        fail(FileWriteResult::Status::Failed, errno);
    return ok();
}

FileWriteResult AtomicFile::commit()
{
    if (ok() && temporary_.empty()) {
        // Written in place: all there is to do is to close it.
        const int fd = fd_;
        fd_ = -1;
        if (::close(fd) != 0)
            fail(FileWriteResult::Status::Failed, errno);
        return result_;
    }
    if (ok() && ::fsync(fd_) != 0)
        fail(FileWriteResult::Status::Failed, errno);
    if (ok() && ::rename(temporary_.c_str(), target_.c_str()) != 0)
        fail(FileWriteResult::Status::Failed, errno);
    if (ok()) {
        temporary_.clear();
        syncFolder(target_.parent_path());
    }
    discard();
    return result_;
}

FileWriteResult AtomicFile::cancel()
{
    if (ok())
        result_.status = FileWriteResult::Status::Cancelled;
    discard();
    return result_;
}

FileWriteResult WriteFileAtomically(const fs::path& target, std::string_view contents)
{
    AtomicFile file(target);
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
