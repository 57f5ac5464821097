#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "caldav/http_client.h"

namespace lumo {

// An HttpClient that plays a script: each request must be the next step's
// method and URL, and gets that step's canned answer. Every request is kept
// for the test to read its headers and body.
class ScriptedHttp : public HttpClient {
public:
    void expect(std::string method, std::string url, int status, std::string body = {},
                std::vector<HttpHeader> headers = {})
    {
        HttpResult result;
        result.response = {status, std::move(headers), std::move(body)};
        m_steps.push_back({std::move(method), std::move(url), std::move(result)});
    }
    void expectFailure(std::string method, std::string url, HttpFailure failure, std::string detail)
    {
        HttpResult result;
        result.failure = failure;
        result.detail = std::move(detail);
        m_steps.push_back({std::move(method), std::move(url), std::move(result)});
    }

    HttpResult send(const HttpRequest& request) override
    {
        requests.push_back(request);
        if (m_steps.empty()) {
            ADD_FAILURE() << "unexpected request " << request.method << " " << request.url;
            return {HttpFailure::Other, "no step left", {}, {}};
        }
        const Step step = m_steps.front();
        m_steps.pop_front();
        EXPECT_EQ(request.method + " " + request.url, step.method + " " + step.url);
        return step.result;
    }

    // Every step was asked for.
    bool finished() const { return m_steps.empty(); }

    std::vector<HttpRequest> requests;

private:
    struct Step {
        std::string method;
        std::string url;
        HttpResult result;
    };
    std::deque<Step> m_steps;
};

// The value of the request's header `name` (exact case), or "(none)".
inline std::string headerOf(const HttpRequest& request, const std::string& name)
{
    for (const HttpHeader& h : request.headers) {
        if (h.name == name)
            return h.value;
    }
    return "(none)";
}

} // namespace lumo
