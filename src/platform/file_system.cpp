#include "platform/file_system.h"

namespace lumo {

void replaceFile(FileSystem& files, const std::string& folder, const std::string& path, std::string_view bytes)
{
    const std::string temporary = path + ".tmp";
    files.writeSynced(temporary, bytes);
    files.rename(temporary, path);
    files.syncFolder(folder);
}

std::string xdgFolder(const char* xdgValue, const char* home, std::string_view homeFallback)
{
    if (xdgValue && xdgValue[0] == '/')
        return std::string(xdgValue) + "/lichlumo";
    if (home && home[0] == '/')
        return std::string(home) + "/" + std::string(homeFallback) + "/lichlumo";
    return {};
}

} // namespace lumo
