#include "platform/file_system.h"

namespace lumo {

void replaceFile(FileSystem& files, const std::string& folder, const std::string& path, std::string_view bytes)
{
    const std::string temporary = path + ".tmp";
    files.writeSynced(temporary, bytes);
    files.rename(temporary, path);
    files.syncFolder(folder);
}

} // namespace lumo
