#include "net/curl_http_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <optional>

#include "caldav/dav_url.h"
#include "net/certificate_check.h"

namespace lumo {

namespace {

// libcurl's global set-up, once per process, before the first handle.
bool curlReady()
{
    static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return ready;
}

struct Target {
    std::string scheme; // lower case
    std::string host;   // an IPv6 address in brackets, as in the URL
};

std::optional<Target> targetOf(const std::string& url)
{
    CURLU* parsed = curl_url();
    if (!parsed) {
        return std::nullopt;
    }
    std::optional<Target> target;
    char* scheme = nullptr;
    char* host = nullptr;
    if (curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
        curl_url_get(parsed, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
        curl_url_get(parsed, CURLUPART_HOST, &host, 0) == CURLUE_OK) {
        target = Target{scheme, host};
    }
    curl_free(scheme);
    curl_free(host);
    curl_url_cleanup(parsed);
    return target;
}

bool sameWord(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

std::string withoutBrackets(const std::string& host)
{
    return host.size() > 2 && host.front() == '[' && host.back() == ']' ? host.substr(1, host.size() - 2) : host;
}

HttpResult failed(HttpFailure failure, std::string detail)
{
    HttpResult result;
    result.failure = failure;
    result.detail = std::move(detail);
    return result;
}

// The words for the user. Never curl's error buffer, which may carry the
// whole URL; a rare error keeps curl's short name for it.
HttpResult failureOf(CURLcode code, const Target& target, const CertificateCheck& check)
{
    switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST: return failed(HttpFailure::Unreachable, "không tìm thấy máy " + target.host);
    case CURLE_COULDNT_CONNECT: return failed(HttpFailure::Unreachable, "máy " + target.host + " không nhận kết nối");
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
    case CURLE_PARTIAL_FILE: return failed(HttpFailure::Unreachable, "kết nối bị ngắt giữa chừng");
    case CURLE_OPERATION_TIMEDOUT: return failed(HttpFailure::TimedOut, "máy chủ không trả lời kịp");
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CONNECT_ERROR:
        if (code == CURLE_PEER_FAILED_VERIFICATION || !check.refused.empty()) {
            HttpResult result = failed(HttpFailure::UntrustedServer, "chứng chỉ của máy chủ không được tin cậy");
            result.certificateFingerprint = check.refused;
            return result;
        }
        return failed(HttpFailure::Other, "không lập được kết nối mã hóa với máy chủ");
    default: break;
    }
    return failed(HttpFailure::Other, std::string("lỗi truyền dữ liệu: ") + curl_easy_strerror(code));
}

std::string trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) {
        return {};
    }
    return std::string(text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1));
}

struct Received {
    HttpResponse response;
    // Whether the last header block ended with its empty line: curl takes a
    // connection closed inside the headers for an answer without a body.
    bool headersEnded = false;
};

size_t appendBody(char* data, size_t size, size_t count, void* received)
{
    static_cast<Received*>(received)->response.body.append(data, size * count);
    return size * count;
}

// Called once per header line of every response received; a status line
// starts a new response (an interim 100 Continue), so only the last one's
// headers are kept.
size_t appendHeader(char* data, size_t size, size_t count, void* received)
{
    auto* to = static_cast<Received*>(received);
    const std::string_view line(data, size * count);
    if (line.starts_with("HTTP/")) {
        to->response.headers.clear();
        to->headersEnded = false;
    } else if (line == "\r\n" || line == "\n") {
        to->headersEnded = true;
    } else if (const auto colon = line.find(':'); colon != std::string_view::npos) {
        to->response.headers.push_back({trimmed(line.substr(0, colon)), trimmed(line.substr(colon + 1))});
    }
    return size * count;
}

// Whether a 401 offers Digest and not Basic.
bool asksForDigestOnly(const HttpResponse& response)
{
    bool digest = false;
    bool basic = false;
    for (const HttpHeader& header : response.headers) {
        if (sameWord(header.name, "WWW-Authenticate")) {
            digest = digest || sameWord(header.value.substr(0, 7), "Digest ");
            basic = basic || sameWord(header.value.substr(0, 6), "Basic ");
        }
    }
    return digest && !basic;
}

CURLcode installCheck(CURL*, void* context, void* check)
{
    installCertificateCheck(static_cast<ssl_ctx_st*>(context), static_cast<CertificateCheck*>(check));
    return CURLE_OK;
}

curl_slist* headerList(const HttpRequest& request)
{
    // No "Expect: 100-continue" wait before a large body: one round trip.
    curl_slist* list = curl_slist_append(nullptr, "Expect:");
    for (const HttpHeader& header : request.headers) {
        // "Name;" is how curl is told to send a header with an empty value.
        const std::string line = header.value.empty() ? header.name + ";" : header.name + ": " + header.value;
        list = curl_slist_append(list, line.c_str());
    }
    return list;
}

} // namespace

struct CurlHttpClient::State {
    HttpSettings settings;
    CURL* handle = nullptr;
    CertificateCheck check;
    long connections = 0;
    unsigned long authentication = CURLAUTH_BASIC;

    // One request and its answer on the kept handle.
    HttpResult transfer(const HttpRequest& request, const Target& target);
};

CurlHttpClient::CurlHttpClient(HttpSettings settings) : m_state(std::make_unique<State>())
{
    m_state->settings = std::move(settings);
    m_state->check.accepted = m_state->settings.acceptedCertificate;
    std::ranges::transform(m_state->check.accepted, m_state->check.accepted.begin(),
                           [](char c) { return c >= 'a' && c <= 'f' ? static_cast<char>(c - 'a' + 'A') : c; });
    if (curlReady()) {
        m_state->handle = curl_easy_init();
    }
}

CurlHttpClient::~CurlHttpClient()
{
    if (m_state->handle) {
        curl_easy_cleanup(m_state->handle);
    }
}

long CurlHttpClient::connectionsOpened() const
{
    return m_state->connections;
}

HttpResult CurlHttpClient::send(const HttpRequest& request)
{
    if (!m_state->handle) {
        return failed(HttpFailure::Other, "không khởi tạo được thư viện mạng");
    }
    const std::optional<Target> target = targetOf(request.url);
    if (!target || (target->scheme != "http" && target->scheme != "https")) {
        return failed(HttpFailure::Other, "địa chỉ máy chủ không hợp lệ");
    }
    if (target->scheme == "http" && !isLoopbackHost(target->host)) {
        return failed(HttpFailure::Insecure, "http:// chỉ dùng được với máy này");
    }

    HttpResult result = m_state->transfer(request, *target);
    // Basic goes with the first request; a server that wants Digest says
    // so once, and this client uses Digest from then on.
    if (m_state->authentication == CURLAUTH_BASIC && result.failure == HttpFailure::None &&
        result.response.status == 401 && !m_state->settings.user.empty() && asksForDigestOnly(result.response)) {
        m_state->authentication = CURLAUTH_DIGEST;
        result = m_state->transfer(request, *target);
    }
    return result;
}

HttpResult CurlHttpClient::State::transfer(const HttpRequest& request, const Target& target)
{
    // A reset keeps the open connection, the TLS session and the DNS cache.
    curl_easy_reset(handle);
    const long timeout = std::max(settings.timeoutSeconds, 1);
    Received received;
    curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, timeout);
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, timeout);
    if (request.method == "HEAD") {
        curl_easy_setopt(handle, CURLOPT_NOBODY, 1L);
    } else {
        curl_easy_setopt(handle, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    }
    if (!request.body.empty()) {
        curl_easy_setopt(handle, CURLOPT_POSTFIELDS, request.body.data());
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    }
    curl_slist* headers = headerList(request);
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers);
    if (!settings.user.empty()) {
        curl_easy_setopt(handle, CURLOPT_HTTPAUTH, authentication);
        curl_easy_setopt(handle, CURLOPT_USERNAME, settings.user.c_str());
        curl_easy_setopt(handle, CURLOPT_PASSWORD, settings.password.c_str());
    }
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, appendBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &received);
    curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, appendHeader);
    curl_easy_setopt(handle, CURLOPT_HEADERDATA, &received);

    check.host = withoutBrackets(target.host);
    check.refused.clear();
    if (target.scheme == "https") {
        // The check below names the host itself, so that an accepted
        // certificate may name another; curl still wants a passed chain.
        curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 0L);
        curl_easy_setopt(handle, CURLOPT_SSL_CTX_DATA, &check);
        if (curl_easy_setopt(handle, CURLOPT_SSL_CTX_FUNCTION, installCheck) != CURLE_OK) {
            curl_slist_free_all(headers);
            return failed(HttpFailure::Other, "thư viện mạng không kiểm được chứng chỉ của máy chủ");
        }
    }

    const CURLcode code = curl_easy_perform(handle);
    curl_slist_free_all(headers);
    long connects = 0;
    curl_easy_getinfo(handle, CURLINFO_NUM_CONNECTS, &connects);
    connections += connects;
    if (code != CURLE_OK) {
        return failureOf(code, target, check);
    }
    if (!received.headersEnded) {
        return failureOf(CURLE_PARTIAL_FILE, target, check);
    }
    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    HttpResult result;
    result.response = std::move(received.response);
    result.response.status = static_cast<int>(status);
    return result;
}

} // namespace lumo
