/*
 * Hands the URL to QDesktopServices and returns its answer unchanged.
 */
#include "platform/qt/url_opener_desktop.h"

#include <QDesktopServices>

namespace lumo {

bool DesktopUrlOpener::openUrl(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

} // namespace lumo
