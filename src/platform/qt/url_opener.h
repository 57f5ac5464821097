#pragma once

#include <QUrl>

namespace lumo {

// Opens a web page in the user's default browser.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // False when the desktop could not hand the address to a browser.
    virtual bool openUrl(const QUrl& url) = 0;
};

} // namespace lumo
