#pragma once

#include <QList>

#include "platform/qt/url_opener.h"

namespace lumo {

// Records every address instead of opening it; fails on demand.
class FakeUrlOpener : public UrlOpener {
public:
    bool openUrl(const QUrl& url) override
    {
        opened << url;
        return succeed;
    }

    QList<QUrl> opened;
    bool succeed = true;
};

} // namespace lumo
