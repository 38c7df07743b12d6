#include "settings_location.h"

#include <system_error>

#include <unistd.h>

namespace lq {

namespace fs = std::filesystem;

fs::path SettingsPathFor(const fs::path& executablePath)
{
    fs::path result = executablePath;
    result.replace_extension(".INI");
    return result;
}

bool CanWriteFolder(const fs::path& folder)
{
    return ::access(folder.empty() ? "." : folder.c_str(), W_OK) == 0;
}

fs::path SettingsLocation(const fs::path& executablePath, const fs::path& userConfigFolder,
    const std::function<bool(const fs::path&)>& canWrite)
{
    const fs::path beside = SettingsPathFor(executablePath);
    const fs::path folder = executablePath.parent_path();
    std::error_code ec;
    if (fs::exists(beside, ec))
        return beside;
    // An installed program's bin folder holds other programs too, and root
    // can write it; its settings are the user's.
    const bool installed = folder.filename() == "bin"
        && fs::is_directory(folder.parent_path() / "share" / "doc" / "lexiquanta", ec);
    if (!installed && canWrite(folder))
        return beside;
    return userConfigFolder / "lexiquanta" / beside.filename();
}

} // namespace lq
