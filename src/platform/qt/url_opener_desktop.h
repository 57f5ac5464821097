#pragma once

#include "platform/qt/url_opener.h"

namespace lumo {

// Through the desktop's own URL handler (xdg-open or the portal), never a
// shell command.
class DesktopUrlOpener : public UrlOpener {
public:
    bool openUrl(const QUrl& url) override;
};

} // namespace lumo
