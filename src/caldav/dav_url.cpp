/*
 * Parses, builds and checks the URLs of a CalDAV client on plain string views. splitUrl is the
 * base for the rest: normaliseAddress, originOf, isAllowedUrl and the resolvers rebuild URLs from
 * its scheme, authority and path. encode backs both encoders through a keep predicate, and
 * percentDecode reverses it. resolveHref turns decoded hrefs from server responses back into
 * encoded absolute URLs, mostly through resolveUrl.
 */
#include "caldav/dav_url.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cctype>

namespace lumo {

namespace {

char lower(char c)
{
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

bool unreserved(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

// Characters a path may hold as they are (RFC 3986 pchar and "/").
bool pathChar(char c)
{
    return unreserved(c) || std::string_view("!$&'()*+,;=:@/").find(c) != std::string_view::npos;
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    const char l = lower(c);
    // -1 marks a character that is not a hex digit; callers test for it before using the value.
    return l >= 'a' && l <= 'f' ? l - 'a' + 10 : -1;
}

std::string encode(std::string_view text, bool (*keep)(char))
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : text) {
        if (keep(c)) {
            out += c;
        } else {
            const auto u = static_cast<unsigned char>(c);
            out += '%';
            // Uppercase hex per byte: a space becomes %20, and the UTF-8 bytes of é become %C3%A9.
            out += kHex[u >> 4];
            out += kHex[u & 0xF];
        }
    }
    return out;
}

// The length of "scheme:" when `url` starts with an http or https scheme and "//".
std::size_t schemeLength(std::string_view url)
{
    for (const std::string_view scheme : {"http://", "https://"}) {
        if (url.size() >= scheme.size() && std::ranges::equal(url.substr(0, scheme.size()), scheme, {}, lower, lower))
            return scheme.size() - 2;
    }
    return 0;
}

// Starts with "scheme:" of any scheme (RFC 3986).
bool hasScheme(std::string_view reference)
{
    const std::size_t colon = reference.find(':');
    if (colon == 0 || colon == std::string_view::npos)
        return false;
    const auto schemeChar = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '+' || c == '-' ||
               c == '.';
    };
    const std::string_view scheme = reference.substr(0, colon);
    // The scheme must start with a letter and hold only letters, digits, +, - and .; a colon at
    // position 0, or no colon at all, means no scheme.
    return std::isalpha(static_cast<unsigned char>(scheme[0])) != 0 && std::ranges::all_of(scheme, schemeChar);
}

} // namespace

UrlParts splitUrl(std::string_view url)
{
    const std::size_t schemeEnd = schemeLength(url);
    if (schemeEnd == 0)
        return {};
    UrlParts parts;
    std::ranges::transform(url.substr(0, schemeEnd - 1), std::back_inserter(parts.scheme), lower);
    const std::string_view rest = url.substr(schemeEnd + 2);
    const std::size_t pathStart = rest.find_first_of("/?#");
    std::string_view authority = rest.substr(0, pathStart);
    // The last @ before the path ends any userinfo.
    if (const std::size_t at = authority.rfind('@'); at != std::string_view::npos)
        authority.remove_prefix(at + 1);
    parts.authority = authority;
    std::string_view host = authority;
    if (host.starts_with('[')) {
        // A bracketed IPv6 host loses its brackets; with no closing bracket, everything after the
        // opening one is kept.
        host = host.substr(1, host.find(']') == std::string_view::npos ? host.size() - 1 : host.find(']') - 1);
    } else if (const std::size_t colon = host.find(':'); colon != std::string_view::npos) {
        host = host.substr(0, colon);
    }
    std::ranges::transform(host, std::back_inserter(parts.host), lower);
    std::string_view path = pathStart == std::string_view::npos ? std::string_view() : rest.substr(pathStart);
    path = path.substr(0, path.find('#'));
    parts.path = path.starts_with('/') ? std::string(path) : "/" + std::string(path);
    return parts;
}

std::string normaliseAddress(std::string_view address)
{
    const std::size_t first = address.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    // Blanks at both ends are cut; an address of only blanks gives an empty string.
    address = address.substr(first, address.find_last_not_of(" \t\r\n") - first + 1);
    const std::string absolute = schemeLength(address) == 0 ? "https://" + std::string(address) : std::string(address);
    const UrlParts parts = splitUrl(absolute);
    return parts.scheme + "://" + parts.authority + parts.path;
}

std::string originOf(std::string_view url)
{
    const UrlParts parts = splitUrl(url);
    return parts.scheme.empty() ? std::string() : parts.scheme + "://" + parts.authority;
}

bool isLoopbackHost(std::string_view host)
{
    const bool localhost = std::ranges::equal(host, std::string_view("localhost"), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == b;
    });
    if (localhost || host == "[::1]" || host == "::1") {
        return true;
    }
    // inet_pton takes only the dotted quad, not "127.1" or octal parts.
    in_addr address{};
    const std::string text(host);
    // ntohl puts the first octet in the top byte, so shifting by 24 tests for 127.x.x.x.
    return ::inet_pton(AF_INET, text.c_str(), &address) == 1 && (ntohl(address.s_addr) >> 24) == 127;
}

bool isAllowedUrl(std::string_view url)
{
    const UrlParts parts = splitUrl(url);
    return !parts.host.empty() && (parts.scheme == "https" || (parts.scheme == "http" && isLoopbackHost(parts.host)));
}

std::string percentEncode(std::string_view text)
{
    return encode(text, unreserved);
}

std::string encodePath(std::string_view path)
{
    return encode(path, pathChar);
}

std::string percentDecode(std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Needs two hex digits after the %; a "%4" at the end or a "%zz" is copied unchanged.
        if (text[i] == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 && hexValue(text[i + 2]) >= 0) {
            out += static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string resolveUrl(std::string_view base, std::string_view reference)
{
    if (hasScheme(reference))
        return std::string(reference);
    const UrlParts baseParts = splitUrl(base);
    if (reference.starts_with("//"))
        return baseParts.scheme + ":" + std::string(reference);
    const std::string origin = baseParts.scheme + "://" + baseParts.authority;
    if (reference.starts_with('/'))
        return origin + std::string(reference);
    const std::string_view basePath(baseParts.path);
    // A relative reference replaces the last segment: base path "/dav/cal/x.ics?a" and "y.ics"
    // give "/dav/cal/y.ics". The query is ignored when finding the last slash.
    return origin + std::string(basePath.substr(0, basePath.substr(0, basePath.find('?')).rfind('/') + 1)) +
           std::string(reference);
}

std::string resolveHref(std::string_view base, std::string_view href)
{
    if (schemeLength(href) != 0) {
        const UrlParts parts = splitUrl(href);
        // The decoded path is encoded again, so a literal % becomes %25 and a ? becomes %3F, as
        // pathChar keeps neither.
        return parts.scheme + "://" + parts.authority + encodePath(parts.path);
    }
    if (href.starts_with("//"))
        return resolveHref(base, splitUrl(base).scheme + ":" + std::string(href));
    return resolveUrl(base, encodePath(href));
}

std::string hrefPath(std::string_view href)
{
    std::string path = schemeLength(href) != 0 ? splitUrl(href).path : std::string(href);
    // std::min with the size covers the case with no '?', where find gives npos.
    path.erase(std::min(path.find('?'), path.size()));
    return path;
}

std::string withSlash(std::string url)
{
    if (!url.ends_with('/'))
        url += '/';
    return url;
}

} // namespace lumo
