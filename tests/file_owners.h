#pragma once
// Test helpers for files that belong to someone else: a second user to run as,
// and files of other programs that a save must leave alone.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <system_error>

#include <grp.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace lq::testing {

// The second user: nobody, on Debian.
inline constexpr uid_t kOtherUser = 65534;
inline constexpr gid_t kOtherGroup = 65534;

// Whether this process can make files of another user and run as one (it
// runs as root, as the tests do in CI).
inline bool CanActAsOtherUser() { return ::geteuid() == 0; }

// Runs `body` in a forked child as the second user and returns the child's
// exit status (the body's result; 100 and up when the switch failed).
inline int RunAsOtherUser(const std::function<int()>& body)
{
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setgid(kOtherGroup) != 0 || ::setuid(kOtherUser) != 0)
            ::_exit(100);
        ::_exit(body());
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return 101;
    return WEXITSTATUS(status);
}

// A folder of its own for a test, removed with everything in it at the end.
class TempFolder {
public:
    explicit TempFolder(const std::string& name)
        : m_path(std::filesystem::temp_directory_path() / (name + "_" + std::to_string(::getpid())))
    {
        std::filesystem::remove_all(m_path);
        std::filesystem::create_directories(m_path);
    }
    ~TempFolder()
    {
        std::error_code ec;
        std::filesystem::permissions(
            m_path, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(m_path, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

inline std::string ReadBytes(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void WriteBytes(const std::filesystem::path& p, const std::string& bytes)
{
    std::ofstream(p, std::ios::binary) << bytes;
}

// Files of other programs beside a save, in both shapes that a temporary
// file of a writer might take ("<name>.part-" and eight letters or digits),
// one named after the saved file itself, and a hidden one.
class ForeignFiles {
public:
    ForeignFiles(const std::filesystem::path& folder, const std::string& savedName)
    {
        for (const std::string& name :
            { std::string("thesis.part-20240115"), std::string("photos.part-abcdefgh"),
                savedName + ".part-0a1b2c3d", "." + savedName + ".0a1b2c3d.tmp" }) {
            const std::filesystem::path path = folder / name;
            m_bytes[path] = "someone else's " + name;
            WriteBytes(path, m_bytes[path]);
        }
    }

    // Each file is still there, byte for byte.
    void expectUntouched() const
    {
        for (const auto& [path, bytes] : m_bytes) {
            EXPECT_TRUE(std::filesystem::exists(path)) << path;
            EXPECT_EQ(ReadBytes(path), bytes) << path;
        }
    }

    std::size_t count() const { return m_bytes.size(); }

private:
    std::map<std::filesystem::path, std::string> m_bytes;
};

} // namespace lq::testing
