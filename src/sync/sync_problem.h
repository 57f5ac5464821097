#pragma once

#include <string>

#include "caldav/calendar_collection.h"

namespace lumo {

// One Vietnamese line for what stopped a sync or a set-up, for the status
// line, the set-up dialog and `lichlumo-cli sync`: "Không kết nối được máy
// chủ: Connection refused". `detail` is what the transport said, shown only
// where it helps (no connection, a bad answer); never a password.
std::string syncProblemText(DavErrorKind kind, HttpFailure failure, const std::string& detail);

} // namespace lumo
