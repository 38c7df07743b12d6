#include "atomic_file.h"

#include <cerrno>
#include <climits>
#include <random>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lq {

namespace fs = std::filesystem;

namespace {

constexpr int kMaxLinks = 40; // links followed before giving up, as the kernel does
constexpr std::size_t kSuffixLength = 8;

std::string reasonFor(int error) { return std::generic_category().message(error); }

std::string randomSuffix()
{
    static thread_local std::mt19937_64 generator = [] {
        std::random_device device;
        return std::mt19937_64(
            (std::uint64_t(device()) << 32) ^ device() ^ std::uint64_t(::getpid()));
    }();
    constexpr char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::uint64_t bits = generator();
    std::string suffix(kSuffixLength, '0');
    for (char& c : suffix) {
        c = kDigits[bits % 36];
        bits /= 36;
    }
    return suffix;
}

// A hidden name for a temporary file beside `name`, within the longest name
// a folder takes.
std::string temporaryName(const std::string& name)
{
    constexpr std::size_t kAround = 1 + 1 + kSuffixLength + 4; // ".", ".", suffix, ".tmp"
    std::string temporary(1, '.');
    temporary.append(name, 0, NAME_MAX - kAround).append(1, '.');
    return temporary.append(randomSuffix()).append(".tmp");
}

bool sameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Whether `name` in `folder` is still the open file `fd`.
bool stillNamed(int folder, const std::string& name, int fd)
{
    struct stat open {
    }, named {};
    return ::fstat(fd, &open) == 0
        && ::fstatat(folder, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0
        && sameFile(open, named);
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

// The path that the link at `link` names, taken from the link's folder when
// it is relative; nothing when it cannot be read.
bool readLink(const fs::path& link, fs::path& next)
{
    std::string target(PATH_MAX, '\0');
    const ssize_t n = ::readlink(link.c_str(), target.data(), target.size());
    if (n < 0 || static_cast<std::size_t>(n) >= target.size())
        return false;
    target.resize(static_cast<std::size_t>(n));
    next = fs::path(target).is_absolute() ? fs::path(target) : link.parent_path() / target;
    return true;
}

} // namespace

AtomicFile::AtomicFile(const fs::path& target, Temporary temporary) { open(target, temporary); }

void AtomicFile::open(const fs::path& target, Temporary temporary)
{
    // What the target is, the links on the way followed as the system
    // follows them; a missing target is a new file.
    struct stat found { };
    const bool exists = ::stat(target.c_str(), &found) == 0;
    if (!exists && errno != ENOENT) {
        fail(FileWriteResult::Status::CannotCreate, errno);
        return;
    }

    // The links on the way, each of which must be the user's or root's; the
    // last path reached is the file itself, or where a new one is to go.
    const uid_t user = ::geteuid();
    fs::path path = target;
    bool followed = false;
    for (int hops = 0;; ++hops) {
        struct stat link { };
        if (::lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode))
            break;
        if (hops == kMaxLinks) {
            fail(FileWriteResult::Status::CannotCreate, ELOOP);
            return;
        }
        if (link.st_uid != user && link.st_uid != 0) {
            refuse("It is a symbolic link that belongs to another user");
            return;
        }
        fs::path next;
        if (!readLink(path, next))
            break; // a link of the system's own kind (/proc/self/fd): written in place below
        path = std::move(next);
        followed = true;
    }
    if (followed && exists && found.st_uid != user) {
        refuse("It is a symbolic link to a file that belongs to another user");
        return;
    }

    if (exists && !S_ISREG(found.st_mode)) {
        // A device or a pipe: nothing can take its place, so it is written
        // where it is.
        do
            m_fd = ::open(target.c_str(), O_WRONLY | O_TRUNC | O_NOCTTY | O_CLOEXEC);
        while (m_fd < 0 && errno == EINTR);
        if (m_fd < 0)
            fail(FileWriteResult::Status::CannotCreate, errno);
        m_inPlace = m_fd >= 0;
        return;
    }

    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    m_name = path.filename().string();
    // Only a handle on the folder: a folder that may be written but not
    // listed still takes the file.
    m_folder = ::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (m_folder < 0) {
        fail(FileWriteResult::Status::CannotCreate, errno);
        return;
    }
    if (m_name.empty() || m_name == "." || m_name == "..") {
        fail(FileWriteResult::Status::CannotCreate, EISDIR);
        return;
    }

    struct stat existing { };
    m_existed = ::fstatat(m_folder, m_name.c_str(), &existing, AT_SYMLINK_NOFOLLOW) == 0;
    if (m_existed) {
        // The file reached must be the one found; anything else changed on
        // the way.
        if (exists && !sameFile(existing, found)) {
            fail(FileWriteResult::Status::CannotCreate, EAGAIN);
            return;
        }
        // A file nobody may write, or this user may not, is not replaced.
        if ((existing.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
            fail(FileWriteResult::Status::CannotCreate, EACCES);
            return;
        }
        if (::faccessat(m_folder, m_name.c_str(), W_OK, AT_EACCESS) != 0) {
            fail(FileWriteResult::Status::CannotCreate, errno);
            return;
        }
    }

    if (!openTemporary(temporary, m_existed ? existing.st_mode & 07777 : 0666))
        return;
    if (m_existed) {
        // The replaced file's owner and group, then its permissions (a change
        // of owner clears the set-id bits).
        // A group that cannot be kept is let go; an owner is not.
        if ((existing.st_uid != user || existing.st_gid != ::getegid())
            && ::fchown(m_fd, existing.st_uid, existing.st_gid) != 0 && existing.st_uid != user) {
            discard();
            refuse("It belongs to another user, and a new file cannot be given to them");
            return;
        }
        ::fchmod(m_fd, existing.st_mode & 07777);
    }
}

bool AtomicFile::openTemporary(Temporary temporary, unsigned mode)
{
#ifdef O_TMPFILE
    // Linked into the folder through /proc/self/fd when complete, so only
    // where that is there.
    if (temporary == Temporary::Unnamed && ::access("/proc/self/fd", X_OK) == 0) {
        do
            m_fd = ::openat(m_folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
        while (m_fd < 0 && errno == EINTR);
        if (m_fd >= 0) {
            m_unnamed = true;
            return true;
        }
        // The file system has no unnamed files: a named one serves.
    }
#else
    (void)temporary;
#endif
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = temporaryName(m_name);
        const int fd
            = ::openat(m_folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0) {
            m_fd = fd;
            m_temporary = std::move(name);
            return true;
        }
        if (errno != EEXIST && errno != EINTR) {
            fail(FileWriteResult::Status::CannotCreate, errno);
            return false;
        }
    }
    fail(FileWriteResult::Status::CannotCreate, EEXIST);
    return false;
}

AtomicFile::~AtomicFile()
{
    discard();
    if (m_folder >= 0)
        ::close(m_folder);
}

void AtomicFile::fail(FileWriteResult::Status status, int error)
{
    if (!m_result.written())
        return;
    m_result.status = status;
    m_result.reason = reasonFor(error);
}

void AtomicFile::refuse(std::string reason)
{
    if (!m_result.written())
        return;
    m_result.status = FileWriteResult::Status::Refused;
    m_result.reason = std::move(reason);
}

void AtomicFile::discard()
{
    // A temporary file of our own making is removed, and only while its name
    // is still ours.
    if (!m_temporary.empty()) {
        if (m_fd >= 0 && stillNamed(m_folder, m_temporary, m_fd))
            ::unlinkat(m_folder, m_temporary.c_str(), 0);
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

// Gives the unnamed temporary file the target's name: directly when there was
// no such file, else under a temporary name first, which then replaces the
// target as a named temporary file does.
bool AtomicFile::linkUnnamed()
{
    const std::string self = "/proc/self/fd/" + std::to_string(m_fd);
    const auto linkAs = [&](const std::string& name) {
        return ::linkat(AT_FDCWD, self.c_str(), m_folder, name.c_str(), AT_SYMLINK_FOLLOW) == 0;
    };
    if (!m_existed && linkAs(m_name))
        return true;
    if (!m_existed && errno != EEXIST) {
        fail(FileWriteResult::Status::Failed, errno);
        return false;
    }
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = temporaryName(m_name);
        if (linkAs(name)) {
            m_temporary = std::move(name);
            m_unnamed = false;
            return true;
        }
        if (errno != EEXIST) {
            fail(FileWriteResult::Status::Failed, errno);
            return false;
        }
    }
    fail(FileWriteResult::Status::Failed, EEXIST);
    return false;
}

FileWriteResult AtomicFile::commit()
{
    if (ok() && m_inPlace) {
        const int fd = m_fd;
        m_fd = -1;
        if (::close(fd) != 0)
            fail(FileWriteResult::Status::Failed, errno);
        return m_result;
    }
    if (ok() && ::fsync(m_fd) != 0)
        fail(FileWriteResult::Status::Failed, errno);
    bool placed = false;
    if (ok() && m_unnamed && linkUnnamed())
        placed = m_temporary.empty();
    if (ok() && !placed) {
        if (::renameat(m_folder, m_temporary.c_str(), m_folder, m_name.c_str()) != 0)
            fail(FileWriteResult::Status::Failed, errno);
        else
            m_temporary.clear();
    }
    if (ok()) {
        // The new name lasts once the folder is synced; best effort, as the
        // file is in place either way.
        const int folder = ::openat(m_folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (folder >= 0) {
            ::fsync(folder);
            ::close(folder);
        }
    }
    discard();
    return m_result;
}

FileWriteResult AtomicFile::cancel()
{
    if (ok())
        m_result.status = FileWriteResult::Status::Cancelled;
    discard();
    return m_result;
}

FileWriteResult WriteFileAtomically(const fs::path& target, std::string_view contents)
{
    AtomicFile file(target);
    file.write(contents);
    return file.commit();
}

} // namespace lq
