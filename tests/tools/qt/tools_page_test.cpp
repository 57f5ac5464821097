/*
 * Exercises the tools page and its release progress bar against fake tool services, checking both
 * what the user sees and what reaches the platform. Questions and notices are modal message boxes,
 * so each click that raises one goes through the modal helpers, which give back the box's title,
 * text and count. The fakes record each power, monitor and memory call, so each test compares
 * those records with what the box answers allowed.
 */
#include <gtest/gtest.h>

#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "shell/qt/display_text.h"
#include "shell/qt/uni_button.h"
#include "shell/qt/uni_msg_box.h"
#include "support/modal.h"
#include "tools/qt/fake_tool_services.h"
#include "tools/qt/release_progress_bar.h"
#include "tools/qt/tools_page.h"

using namespace lumo;

namespace {

// Clicks `button`; the question that follows is answered with `yes`.
SeenBox clickAndAnswer(QAbstractButton* button, bool yes)
{
    // The click is handed over as a callable so that answerBox makes it and answers the modal
    // question it raises; button is captured by reference and is used only within this call.
    return answerBox([&] { button->click(); }, yes ? kYes : kNo);
}

} // namespace

TEST(ReleaseProgressBar, ValueShowsAndSizesTheBar)
{
    ReleaseProgressBar bar;
    // With a width of 143, a full bar is 143 wide and half is 143 * 50 / 100 = 71.5, which is
    // truncated to 71.
    bar.resize(143, 17);
    bar.show();
    const int widthBefore = bar.bar()->width();

    bar.setValue(40); // no maximum yet: shown, width kept
    EXPECT_FALSE(bar.bar()->isHidden());
    EXPECT_EQ(bar.bar()->width(), widthBefore);
    EXPECT_EQ(bar.value(), 40);

    bar.setMax(100);
    bar.setValue(50);
    EXPECT_EQ(bar.bar()->width(), 71);
    EXPECT_EQ(bar.bar()->height(), 17);
    bar.setValue(100);
    EXPECT_EQ(bar.bar()->width(), 143);
    bar.setValue(0);
    EXPECT_TRUE(bar.bar()->isHidden());
    EXPECT_EQ(bar.bar()->width(), 0);

    // 70000 wraps modulo 65536 to 4464.
    bar.setValue(70000); // kept in 16 bits
    EXPECT_EQ(bar.value(), 70000 - 65536);

    bar.setCaption(QStringLiteral("[5%] Giai Pho'ng.........."));
    EXPECT_EQ(bar.caption(), "[5%] Giai Pho'ng..........");
}

TEST(ToolsPage, MonitorButtonGoesThroughThePlatform)
{
    FakeToolServices fakes;
    ToolsPage page(fakes.services());
    page.monitorButton()->click();
    EXPECT_EQ(fakes.monitor.timesTurnedOff, 1);
}

TEST(ToolsPage, WhereTheScreenCannotBeTurnedOffTheUserIsTold)
{
    FakeToolServices fakes;
    fakes.monitor.capable = false; // no DPMS and no desktop service
    ToolsPage page(fakes.services());
    const SeenBox seen = answerBox([&] { page.monitorButton()->click(); });
    EXPECT_EQ(seen.count, 1);
    EXPECT_EQ(seen.title, QStringLiteral("Thông báo"));
    EXPECT_TRUE(seen.text.startsWith(QStringLiteral("Không tắt được màn hình."))) << seen.text.toStdString();
    EXPECT_EQ(fakes.monitor.turnOffCalls, 0);
}

TEST(ToolsPage, ImmediatePowerAsksFirstAndCancelDoesNothing)
{
    struct Case {
        bool restart;
        bool yes;
        std::vector<std::string> calls;
        const char* telex;
    };
    const Case cases[] = {
        {false,
         false,
         {},
         "Bajn cos muoosn tawst masy tisnh raast nhanh khoong?\n"
         "Neesu bajn tawst masy thif casc chuwowng trifnh sex maast"},
        {false, true, {"enableShutdownPrivilege", "PowerOffNow"}, nullptr},
        {true,
         false,
         {},
         "Bajn cos muoosn khowri ddoojng laji masy tisnh nhanh khoong?\n"
         "Neesu bajn khowri ddoojng laji masy thif casc chuwowng trifnh sex maast"},
        {true, true, {"enableShutdownPrivilege", "RebootNow"}, nullptr},
    };
    // Each case gets fresh fakes and a fresh page, so recorded power calls never carry over from
    // one case to the next.
    for (const Case& c : cases) {
        FakeToolServices fakes;
        ToolsPage page(fakes.services());
        const SeenBox seen = clickAndAnswer(c.restart ? page.restartButton() : page.shutdownButton(), c.yes);
        EXPECT_EQ(seen.count, 1);
        EXPECT_EQ(seen.title, QStringLiteral("H\u1ECFi"));
        // Only the No cases carry question text; telexText turns the telex spelling into the text
        // the box shows, and the Yes cases skip the text check.
        if (c.telex) {
            EXPECT_EQ(seen.text, telexText(QString::fromUtf8(c.telex)));
        }
        // Comparing whole vectors checks the order too: the shutdown privilege is enabled before
        // the power call, and a No answer leaves the list empty.
        EXPECT_EQ(fakes.power.calls, c.calls) << c.restart << c.yes;
    }
}

// The quick items of the tray run these too. The answer comes later, from
// the system; a refusal is told in a box, with the reason.
TEST(ToolsPage, ARefusedImmediatePowerRequestIsTold)
{
    for (const bool restart : {false, true}) {
        FakeToolServices fakes;
        ToolsPage page(fakes.services());
        clickAndAnswer(restart ? page.restartButton() : page.shutdownButton(), true);
        // The fake keeps the request pending, so exactly one waiting entry shows that the click
        // returned before any answer came.
        ASSERT_EQ(fakes.power.waiting.size(), 1u) << "handed over without waiting for the answer";
        // The refusal arrives after the click has returned, so its box is caught separately; the
        // expected reason comes from the failure kind, since the raw system message does not
        // appear in the expected text.
        const SeenBox seen = answerBox([&] { fakes.power.refuse({PowerFailureKind::NotAllowed, "Access denied"}); });
        EXPECT_EQ(seen.count, 1);
        EXPECT_EQ(seen.title,
                  restart ? QStringLiteral("Khởi động lại máy — Lịch Lumo") : QStringLiteral("Tắt máy — Lịch Lumo"));
        EXPECT_EQ(seen.text, restart ? QStringLiteral("Không khởi động lại được máy.\nLý do: không được phép")
                                     : QStringLiteral("Không tắt được máy.\nLý do: không được phép"));
    }
}

TEST(ToolsPage, EnterAndEscInTheQuestionNeverPowerOff)
{
    for (const bool restart : {false, true}) {
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
            FakeToolServices fakes;
            ToolsPage page(fakes.services());
            QString focused;
            const auto watch = whenModal<QMessageBox>([&](QMessageBox* box) {
                // The default button is read before the key is sent, because Return and Enter
                // press it; it must be No.
                focused = box->defaultButton() ? box->defaultButton()->text() : QString();
                QTest::keyClick(box, key);
            });
            (restart ? page.restartButton() : page.shutdownButton())->click();
            EXPECT_EQ(focused, kNo);
            EXPECT_TRUE(fakes.power.calls.empty()) << restart << " key " << key;
        }
    }
}

TEST(ToolsPage, ReleaseRunsToTheEndWithInputHandledAndASecondClickIgnored)
{
    FakeToolServices fakes;
    ToolsPage page(fakes.services());
    page.show();

    int ticks = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] { ++ticks; });
    // A zero-interval timer fires only when the event loop runs, so the tick count shows that
    // events were processed while the release ran.
    tick.start(0);
    std::vector<int> barValues;
    fakes.memory.onTake = [&] {
        barValues.push_back(page.progress()->value());
        // A hidden bar is allowed only at value 0; the click that follows must be ignored while a
        // release runs.
        EXPECT_FALSE(page.progress()->bar()->isHidden() && page.progress()->value() != 0);
        page.releaseButton()->click(); // nested: ignored
    };

    page.releaseButton()->click();
    // The 101 takes match bar values 0 through 100; a nested click that started a second release
    // would raise this count.
    EXPECT_EQ(fakes.memory.asked, 101);
    EXPECT_EQ(fakes.memory.live, 0);
    EXPECT_EQ(barValues.front(), 0);
    EXPECT_EQ(barValues.back(), 100);
    EXPECT_GT(ticks, 50); // the timer ran inside the release
    EXPECT_EQ(page.progress()->caption(), "Giai phong RAM..........");
    EXPECT_TRUE(page.progress()->bar()->isHidden());
    EXPECT_FALSE(page.releaseRunning());
}
