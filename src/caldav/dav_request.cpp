/*
 * Wraps HttpClient calls in the DavError rules. sendRequest turns transport failures into
 * Transport errors, requireStatus and statusError turn unexpected codes into an error kind, and
 * readMultistatus rejects unreadable multistatus bodies. propfindRequest builds a PROPFIND request
 * with its headers and XML body.
 */
#include "caldav/dav_request.h"

#include <algorithm>

namespace lumo {

DavErrorKind davErrorKind(int status)
{
    switch (status) {
    case 401: return DavErrorKind::Unauthorized;
    case 403: return DavErrorKind::Forbidden;
    case 404:
    case 410: return DavErrorKind::NotFound;
    case 412: return DavErrorKind::PreconditionFailed;
    case 507: return DavErrorKind::InsufficientStorage;
    default: return status >= 500 && status <= 599 ? DavErrorKind::ServerError : DavErrorKind::BadResponse;
    }
}

DavError statusError(const HttpRequest& request, int status)
{
    const DavErrorKind kind = davErrorKind(status);
    // A 302 to a PROPFIND reads "PROPFIND trả lời mã 302"; a 503 reads "HTTP 503 (PROPFIND)".
    const std::string what = kind == DavErrorKind::BadResponse
                                 ? request.method + " trả lời mã " + std::to_string(status)
                                 : "HTTP " + std::to_string(status) + " (" + request.method + ")";
    return DavError(kind, status, HttpFailure::None, what);
}

HttpResponse sendRequest(HttpClient& http, const HttpRequest& request)
{
    HttpResult result = http.send(request);
    if (result.failure != HttpFailure::None)
        throw DavError(DavErrorKind::Transport, 0, result.failure, result.detail);
    return std::move(result.response);
}

void requireStatus(const HttpRequest& request, const HttpResponse& response, std::initializer_list<int> expected)
{
    if (std::ranges::find(expected, response.status) == expected.end())
        throw statusError(request, response.status);
}

Multistatus readMultistatus(const HttpResponse& response)
{
    std::optional<Multistatus> parsed = parseMultistatus(response.body);
    if (!parsed)
        throw DavError(DavErrorKind::BadResponse, response.status, HttpFailure::None, "XML không đọc được");
    return std::move(*parsed);
}

HttpRequest propfindRequest(const std::string& url, const char* depth, const std::vector<DavName>& properties)
{
    // Fields in order: method, URL, headers, body.
    return {"PROPFIND",
            url,
            {{"Depth", depth}, {"Content-Type", "application/xml; charset=utf-8"}},
            propfindBody(properties)};
}

} // namespace lumo
