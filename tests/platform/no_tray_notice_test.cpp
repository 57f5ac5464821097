#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/no_tray_notice.h"

using namespace lumo;
using namespace std::chrono_literals;
using Step = NoTrayNotice::Step;

namespace {

const NoTrayNotice::Time t0{};

// What the program does with each verdict: a timer that may fire early by
// `early` (Qt's coarse timers do, up to 5%) asks again after the wait. The
// moments at which Tell came.
std::vector<std::chrono::milliseconds> tellTimes(std::chrono::milliseconds grace,
                                                 std::optional<std::chrono::milliseconds> panelAt, double early)
{
    NoTrayNotice notice(t0, grace);
    std::vector<std::chrono::milliseconds> tells;
    std::chrono::microseconds now{0};
    for (int asked = 0; asked < 100; ++asked) {
        if (panelAt && now >= *panelAt)
            notice.panelCame();
        const NoTrayNotice::Verdict v = notice.check(t0 + now);
        if (v.step == Step::Tell)
            tells.push_back(std::chrono::duration_cast<std::chrono::milliseconds>(now));
        if (v.step != Step::Wait)
            break;
        auto wait = std::chrono::microseconds(v.wait) - std::chrono::microseconds(v.wait) * early;
        if (panelAt && now < *panelAt && now + wait > *panelAt)
            wait = *panelAt - now; // the panel's own signal wakes the program
        now += std::chrono::duration_cast<std::chrono::microseconds>(wait);
    }
    return tells;
}

} // namespace

TEST(NoTrayNotice, ToldOnceAtTheEndOfTheGraceUnlessAPanelCame)
{
    using std::chrono::milliseconds;
    using Times = std::vector<milliseconds>;
    const struct {
        milliseconds grace;
        std::optional<milliseconds> panelAt;
        double early;
        Times tells;
    } cases[] = {
        {kNoTrayGrace, std::nullopt, 0.0, Times{kNoTrayGrace}},
        {kNoTrayGrace, std::nullopt, 0.05, Times{kNoTrayGrace}}, // never before the end
        {kNoTrayGrace, 0ms, 0.0, Times{}},                       // the panel was there at start
        {kNoTrayGrace, 3s, 0.0, Times{}},                        // it came within the grace
        {kNoTrayGrace, 9999ms, 0.05, Times{}},
        {kNoTrayGrace, 10001ms, 0.0, Times{10s}}, // too late: the end came first
        {0ms, std::nullopt, 0.0, Times{0ms}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "grace " << c.grace.count() << " ms, panel at "
                                        << (c.panelAt ? c.panelAt->count() : -1) << " ms, early " << c.early);
        EXPECT_EQ(tellTimes(c.grace, c.panelAt, c.early), c.tells);
    }
}

TEST(NoTrayNotice, WaitsAreRoundedUpAndEndAfterTheNotice)
{
    NoTrayNotice notice(t0, 10s);
    EXPECT_EQ(notice.check(t0), (NoTrayNotice::Verdict{Step::Wait, 10s}));
    EXPECT_EQ(notice.check(t0 + 9999500us), (NoTrayNotice::Verdict{Step::Wait, 1ms}));
    EXPECT_EQ(notice.check(t0 + 10s).step, Step::Tell);
    EXPECT_EQ(notice.check(t0 + 10s).step, Step::Never) << "said once";
    notice.panelCame();
    EXPECT_EQ(notice.check(t0 + 20s).step, Step::Never);
}

TEST(NoTrayNotice, APanelThatCameAndWentCountsAsCome)
{
    // A panel restarting within the grace: only its coming is told.
    NoTrayNotice notice(t0, 10s);
    EXPECT_EQ(notice.check(t0 + 1s).step, Step::Wait);
    notice.panelCame();
    EXPECT_EQ(notice.check(t0 + 10s).step, Step::Never);
    EXPECT_EQ(notice.check(t0 + 1h).step, Step::Never);
}
