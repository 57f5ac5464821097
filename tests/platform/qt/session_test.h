#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "platform/qt/dbus_test_buses.h"
#include "platform/qt/mock_session_services.h"
#include "support/modal.h"

namespace lumo {

// The desktop's services on the session bus, mocked on the tests' private
// one; the backends reach it as they reach a real session's bus.
class SessionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Never let a call reach the machine's own session bus.
        ASSERT_TRUE(sessionBusIsPrivate(testSessionBus().address()))
            << "DBUS_SESSION_BUS_ADDRESS does not name the test's private bus; refusing to run";
        // No X server: the DPMS way never works here, and no test can turn
        // off the screen of the display it runs on.
        m_display = qEnvironmentVariableIsSet("DISPLAY") ? std::optional(qgetenv("DISPLAY")) : std::nullopt;
        qputenv("DISPLAY", ":65000");
    }

    void TearDown() override
    {
        if (m_display)
            qputenv("DISPLAY", *m_display);
        else
            qunsetenv("DISPLAY");
    }

    void offer(const SessionSetup& setup)
    {
        m_services = std::make_unique<MockSessionServices>(testSessionBus().address(), setup);
        ASSERT_TRUE(m_services->ready());
    }

    // The calls named `method` the mocks have answered so far.
    QList<SessionCall> callsOf(const QString& method) const
    {
        QList<SessionCall> found;
        for (const SessionCall& call : m_services->calls())
            if (call.method == method)
                found << call;
        return found;
    }

    // The same, once there are `count` of them (or the time limit passed).
    QList<SessionCall> awaitCalls(const QString& method, qsizetype count = 1)
    {
        waitUntil([&] { return callsOf(method).size() >= count; });
        return callsOf(method);
    }

    // Clicks the notice until its handler has run (maybe more than once):
    // the program knows the server's number for it only once the server's
    // answer is in.
    bool clickUntilHeard(uint serverId, const int& clicks)
    {
        return waitUntil([&] {
            if (clicks > 0)
                return true;
            m_services->sendActionInvoked(serverId, QStringLiteral("default"));
            return false;
        });
    }

    std::unique_ptr<MockSessionServices> m_services;

private:
    std::optional<QByteArray> m_display;
};

} // namespace lumo
