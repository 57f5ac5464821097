/*
 * Picks the program's folder from an absolute XDG variable, else from an absolute home plus the
 * fallback, else returns empty.
 */
#include "platform/xdg_folder.h"

namespace lumo {

std::string xdgFolder(const char* xdgValue, const char* home, std::string_view homeFallback)
{
    if (xdgValue && xdgValue[0] == '/')
        return std::string(xdgValue) + "/lichlumo";
    if (home && home[0] == '/')
        return std::string(home) + "/" + std::string(homeFallback) + "/lichlumo";
    return {};
}

} // namespace lumo
