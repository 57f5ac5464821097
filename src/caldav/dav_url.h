#pragma once

#include <string>
#include <string_view>

namespace lumo {

// The parts of an absolute URL, "scheme://authority/path?query": the
// scheme lowercased, the path starting with "/" (added when none).
struct UrlParts {
    std::string scheme;
    std::string authority; // host[:port], userinfo dropped
    std::string host;      // without port or brackets
    std::string path;      // with the query, if any
};

// Empty parts (scheme and authority empty) when `url` is not absolute.
UrlParts splitUrl(std::string_view url);

// What the user typed as a server address, made absolute: "example.org/dav"
// -> "https://example.org/dav", "http://127.0.0.1:5232" -> "http://127.0.0.1:5232/".
// Surrounding blanks dropped; the path is kept.
std::string normaliseAddress(std::string_view address);

// "scheme://authority" of an absolute URL.
std::string originOf(std::string_view url);

// 127.0.0.0/8 as a dotted quad, ::1 (bracketed or not) and "localhost" in
// any case; not "127.1" nor "localhost.".
bool isLoopbackHost(std::string_view host);

// Where a request may go: https anywhere, http only to the loopback address.
bool isAllowedUrl(std::string_view url);

// `text` with every byte outside A-Z a-z 0-9 - . _ ~ as %XX.
std::string percentEncode(std::string_view text);

// `path` with every byte that cannot stand in a URL path as %XX ("/" kept).
std::string encodePath(std::string_view path);

// %XX sequences decoded; a malformed one is kept as written.
std::string percentDecode(std::string_view text);

// The absolute URL of a URL reference (as written, encoded) found at
// `base`: an absolute URL, "//authority/path", "/path" or a relative path.
std::string resolveUrl(std::string_view base, std::string_view reference);

// The absolute URL of a decoded href as a response at `base` gives it:
// an absolute URL, "//authority/path", "/path" or a path relative to base.
std::string resolveHref(std::string_view base, std::string_view href);

// The decoded path of a decoded href (absolute URL or path), without query.
std::string hrefPath(std::string_view href);

// `url` ending in "/".
std::string withSlash(std::string url);

} // namespace lumo
