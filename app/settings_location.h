#pragma once
// Where the settings file is kept. Its name is the program's with the
// extension ".INI" (lexiquanta.INI for lexiquanta). It stays beside the
// program when it is there already, or when the program's folder can be
// written and is not an installed program's bin folder: a copy run from a
// folder of its own keeps its file beside it, as it always has. An installed
// program (one with share/doc/lexiquanta beside its bin folder), or one in a
// folder that the user cannot write, keeps it in the user's configuration
// folder instead (~/.config/lexiquanta), which is made when the file is first
// saved. A file beside the program that cannot be written is saved in the
// configuration folder instead; from then on the newer of the two is read.

#include <filesystem>
#include <functional>

namespace lq {

// The settings file beside the program at `executablePath`: the same path
// with its extension replaced by ".INI", or ".INI" appended when it has none.
std::filesystem::path SettingsPathFor(const std::filesystem::path& executablePath);

// Whether the user may make files in `folder`.
bool CanWriteFolder(const std::filesystem::path& folder);

// The settings file to read and save, and the one to save in when that
// cannot be written (empty when there is none).
struct SettingsFiles {
    std::filesystem::path path;
    std::filesystem::path fallback;
};

// The settings files of the program at `executablePath`, as above;
// `userConfigFolder` is the user's configuration folder (XDG_CONFIG_HOME,
// usually ~/.config).
SettingsFiles SettingsLocation(const std::filesystem::path& executablePath,
    const std::filesystem::path& userConfigFolder,
    const std::function<bool(const std::filesystem::path&)>& canWrite = CanWriteFolder);

} // namespace lq
