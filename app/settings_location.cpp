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

SettingsFiles SettingsLocation(const fs::path& executablePath, const fs::path& userConfigFolder,
    const std::function<bool(const fs::path&)>& canWrite)
{
    const fs::path beside = SettingsPathFor(executablePath);
    const fs::path folder = executablePath.parent_path();
    const fs::path inConfig = userConfigFolder / "lexiquanta" / beside.filename();
    std::error_code ec;
    if (fs::exists(beside, ec)) {
        // A file beside the program in a folder that cannot be written was
        // saved in the configuration folder instead; the newer one counts.
        if (!canWrite(folder)) {
            std::error_code besideTime;
            std::error_code configTime;
            const auto besideWritten = fs::last_write_time(beside, besideTime);
            const auto configWritten = fs::last_write_time(inConfig, configTime);
            if (!configTime && (besideTime || configWritten > besideWritten))
                return { inConfig, {} };
        }
        return { beside, inConfig };
    }
    // An installed program's bin folder holds other programs too, and root
    // can write it; its settings are the user's.
    const bool installed = folder.filename() == "bin"
        && fs::is_directory(folder.parent_path() / "share" / "doc" / "lexiquanta", ec);
    if (!installed && canWrite(folder))
        return { beside, inConfig };
    return { inConfig, {} };
}

} // namespace lq
