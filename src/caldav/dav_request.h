#pragma once

#include <initializer_list>
#include <string>

#include "caldav/calendar_collection.h"
#include "caldav/dav_xml.h"
#include "caldav/http_client.h"

namespace lumo {

// The error for a response with an unexpected `status`: 401 Unauthorized,
// 403 Forbidden, 404 and 410 NotFound, 412 PreconditionFailed, 507
// InsufficientStorage, any other 5xx ServerError, anything else (a 3xx, a
// 200 where 207 is due, other 4xx) BadResponse.
DavErrorKind davErrorKind(int status);
DavError statusError(const HttpRequest& request, int status);

// The response to `request`; a transport failure throws Transport with the
// transport's detail.
HttpResponse sendRequest(HttpClient& http, const HttpRequest& request);

// Throws statusError unless `response` has one of `expected`.
void requireStatus(const HttpRequest& request, const HttpResponse& response, std::initializer_list<int> expected);

// A 207's body; BadResponse when it is not a readable multistatus.
Multistatus readMultistatus(const HttpResponse& response);

// A PROPFIND of `properties` at `url` with `depth` ("0" or "1").
HttpRequest propfindRequest(const std::string& url, const char* depth, const std::vector<DavName>& properties);

} // namespace lumo
