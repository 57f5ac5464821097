/*
 * Checks the scheduler in four ways: a parameterised table of which controls each sequence of
 * start, stop, tick and edit leaves; timed runs on a fake clock; the checks that refuse a start;
 * and the once-only program start and per-tick power action. Each run keeps a Scheduler and a fake
 * effects object that counts beeps, program starts, launch failures and power actions. FakeClock
 * stands in for the two timers. After any change to the controls, sync must be called so that
 * ticks every 1000 ms and signals every 500 ms are switched on or off, and advance then fires them
 * in time order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "tools/fake_scheduler_effects.h"
#include "tools/scheduler.h"

using namespace lumo;

namespace {

// These are the expected control sets for each state; kIdle and kProgramStarted hold the same
// flags, and kIdleAtStartUp differs from kIdle only in the last one.
constexpr SchedulerControls kIdleAtStartUp{false, false, true, true};
constexpr SchedulerControls kIdle{false, false, true, false};
constexpr SchedulerControls kArmed{true, false, false, true};
constexpr SchedulerControls kAlarmSounding{true, true, false, true};
constexpr SchedulerControls kProgramStarted{false, false, true, false};

// One table row: the action and the launch outcome are set before the steps run, and expected is
// compared with controls() afterwards.
struct StateCase {
    const char* name;
    TimedAction action;
    LaunchOutcome launch;
    std::function<void(Scheduler&, SchedulerEffects&)> steps;
    SchedulerControls expected;
};

// This tick is due because the table fixture sets the times to 7 and 5.
void dueTick(Scheduler& s, SchedulerEffects& e)
{
    s.tick(7, 5, e);
}

class SchedulerStates : public ::testing::TestWithParam<StateCase> {};

TEST_P(SchedulerStates, FollowTheStateTable)
{
    const StateCase& c = GetParam();
    Scheduler s;
    FakeSchedulerEffects effects;
    effects.launchOutcome = c.launch;
    s.setAction(c.action);
    s.setTimeTexts("7", "5");
    c.steps(s, effects);
    EXPECT_EQ(s.controls(), c.expected);
}

const auto kStarted = LaunchOutcome::Started;

// Each row's name becomes its test name, so names must stay unique and valid as identifiers.
INSTANTIATE_TEST_SUITE_P(
    Table, SchedulerStates,
    ::testing::Values(StateCase{"startUp", TimedAction::Alarm, kStarted, [](auto&, auto&) {}, kIdleAtStartUp},
                      StateCase{"start", TimedAction::Alarm, kStarted, [](auto& s, auto&) { s.start(); }, kArmed},
                      StateCase{"startThenStop", TimedAction::Alarm, kStarted,
                                [](auto& s, auto&) {
                                    s.start();
                                    s.stop();
                                },
                                kIdle},
                      StateCase{"notDue", TimedAction::Alarm, kStarted,
                                [](auto& s, auto& e) {
                                    s.start();
                                    // 07:04 is one minute early, so the scheduler stays armed.
                                    s.tick(7, 4, e);
                                },
                                kArmed},
                      StateCase{"dueAlarm", TimedAction::Alarm, kStarted,
                                [](auto& s, auto& e) {
                                    s.start();
                                    dueTick(s, e);
                                },
                                kAlarmSounding},
                      StateCase{"alarmThenStart", TimedAction::Alarm, kStarted,
                                [](auto& s, auto& e) {
                                    s.start();
                                    dueTick(s, e);
                                    // Starting again while the alarm sounds silences it and
                                    // re-arms.
                                    s.start();
                                },
                                kArmed},
                      StateCase{"alarmThenStop", TimedAction::Alarm, kStarted,
                                [](auto& s, auto& e) {
                                    s.start();
                                    dueTick(s, e);
                                    s.stop();
                                },
                                kIdle},
                      StateCase{"dueProgram", TimedAction::App, kStarted,
                                [](auto& s, auto& e) {
                                    s.start();
                                    dueTick(s, e);
                                },
                                kProgramStarted},
                      StateCase{"dueProgramMissing", TimedAction::App, LaunchOutcome::Failed,
                                [](auto& s, auto& e) {
                                    // A failed or refused launch leaves the same controls as a
                                    // started one.
                                    s.start();
                                    dueTick(s, e);
                                },
                                kProgramStarted},
                      StateCase{"dueProgramEmptyLine", TimedAction::App, LaunchOutcome::InvalidArgument,
                                [](auto& s, auto& e) {
                                    s.start();
                                    dueTick(s, e);
                                },
                                kProgramStarted},
                      StateCase{"dueShutDown", TimedAction::Shut, kStarted,
                                [](auto& s, auto& e) {
                                    // A shutdown run stays armed after its due tick.
                                    s.start();
                                    dueTick(s, e);
                                },
                                kArmed},
                      StateCase{"editWhileArmed", TimedAction::Alarm, kStarted,
                                [](auto& s, auto&) {
                                    s.start();
                                    // Editing the times while armed turns on the third flag and
                                    // keeps the rest.
                                    s.setTimeTexts("8", "0");
                                },
                                SchedulerControls{true, false, true, true}},
                      StateCase{"editWhileSounding", TimedAction::Alarm, kStarted,
                                [](auto& s, auto& e) {
                                    s.start();
                                    dueTick(s, e);
                                    s.setTimeTexts("7", "5");
                                },
                                SchedulerControls{true, true, true, true}},
                      StateCase{"tickWhileIdle", TimedAction::Alarm, kStarted,
                                [](auto& s, auto& e) {
                                    // Neither a stop while idle nor a later due tick changes the
                                    // idle controls.
                                    s.stop();
                                    dueTick(s, e);
                                },
                                kIdle}),
    [](const auto& info) { return std::string(info.param.name); });

// Drives the two timers on a fake clock, as QTimers would: a timer that is
// switched on first fires one interval later.
class FakeClock {
public:
    // Time is held in milliseconds from midnight; for example, 7:04:58 gives (7*3600 + 4*60 + 58)
    // * 1000 = 25,498,000.
    FakeClock(Scheduler& s, SchedulerEffects& e, int hour, int minute, int second)
        : m_s(s), m_e(e), m_now((hour * 3600LL + minute * 60 + second) * 1000)
    {}

    // The modulo 24 lets runs cross midnight: 23:59:59 plus one second reads as hour 0.
    int hour() const { return int(m_now / 3600000 % 24); }
    int minute() const { return int(m_now / 60000 % 60); }

    // After a click or other change of the controls.
    void sync()
    {
        const SchedulerControls& c = m_s.controls();
        // A timer that is already scheduled is left alone, so calling sync again never pushes its
        // next firing back.
        if (c.timer && m_nextTick < 0)
            m_nextTick = m_now + 1000;
        // Turning a flag off cancels its pending event at once.
        if (!c.timer)
            m_nextTick = -1;
        if (c.hilight && m_nextSignal < 0)
            m_nextSignal = m_now + 500;
        if (!c.hilight)
            m_nextSignal = -1;
    }

    void advance(long long ms)
    {
        const long long end = m_now + ms;
        for (;;) {
            // A value of end + 1 means nothing is due inside the window; events falling exactly on
            // end still fire.
            long long next = end + 1;
            if (m_nextTick >= 0)
                next = std::min(next, m_nextTick);
            if (m_nextSignal >= 0)
                next = std::min(next, m_nextSignal);
            if (next > end) {
                m_now = end;
                return;
            }
            m_now = next;
            // On a tie the tick runs first; the signal still equals m_now, so it fires on the next
            // pass.
            if (m_nextTick == m_now) {
                m_nextTick += 1000;
                m_s.tick(hour(), minute(), m_e);
            } else {
                m_nextSignal += 500;
                m_s.signal(m_e);
                colours.push_back(m_s.messageColours());
            }
            // Resyncing after each event lets a due tick schedule the first signal 500 ms later,
            // and lets a controls change cancel pending events.
            sync();
        }
    }

    std::vector<BoxColours> colours; // after each signal

private:
    Scheduler& m_s;
    SchedulerEffects& m_e;
    long long m_now;
    long long m_nextTick = -1;
    long long m_nextSignal = -1;
};

TEST(SchedulerClock, AlarmStartsWithinASecondOfTheTimeAndGoesOnUntilStopped)
{
    Scheduler s;
    FakeSchedulerEffects e;
    s.setTimeTexts("7", "5");
    FakeClock clock(s, e, 7, 4, 58);
    s.start();
    clock.sync();

    // Starting from 7:04:58, the only tick in this span is at 7:04:59, which is still a minute
    // early.
    clock.advance(1900); // 07:04:59.9
    EXPECT_EQ(e.beeps, 0);
    // Ticks at 7:05:00 and 7:05:01 fall in this span; the first is due, and the signal it starts
    // fires 500 ms later.
    clock.advance(1100); // 07:05:01.0
    EXPECT_GE(e.beeps, 1);

    // The alarm keeps sounding after its minute has passed.
    clock.advance(90'000); // well past 07:06
    EXPECT_EQ(s.controls(), kAlarmSounding);
    const int beepsAt0706 = e.beeps;
    clock.advance(2000);
    // A span of 2000 ms holds four 500 ms signals, and each adds one beep.
    EXPECT_EQ(e.beeps, beepsAt0706 + 4);

    s.stop();
    clock.sync();
    // After stop and sync no timer is pending, so no beep follows.
    clock.advance(5000);
    EXPECT_EQ(e.beeps, beepsAt0706 + 4);
}

TEST(SchedulerClock, MessageBoxColoursAlternateEveryHalfSecondAndTurnBackWhenSilenced)
{
    Scheduler s;
    FakeSchedulerEffects e;
    // Before any start the box shows the normal colours.
    EXPECT_EQ(s.messageColours(), (BoxColours{kColourWhite, kMessageTextColour}));
    s.setTimeTexts("0", "0");
    FakeClock clock(s, e, 0, 0, 0);
    s.start();
    clock.sync();
    clock.advance(3000);

    const BoxColours grey{kSystemButtonFace, kColourBlack};
    const BoxColours black{kColourBlack, kColourWhite};
    // Starting at 0:00:00, the first tick at 1.0 s is already due and the first signal is at 1.5
    // s, so a 3000 ms span holds four signals.
    ASSERT_EQ(clock.colours.size(), 4u); // the due tick at 1.0 s, signals at 1.5, 2.0, 2.5, 3.0 s
    for (std::size_t i = 0; i < clock.colours.size(); ++i)
        EXPECT_EQ(clock.colours[i], i % 2 == 0 ? grey : black) << i;
    EXPECT_EQ(e.beeps, 4);

    const BoxColours normal{kColourWhite, kMessageTextColour};
    // The four signals end on black, and stop still returns the normal colours.
    s.stop(); // on black
    clock.sync();
    EXPECT_EQ(s.messageColours(), normal);
    clock.advance(2000);
    EXPECT_EQ(s.messageColours(), normal);

    // The tick falls at 4.0 s and the signal at 4.5 s, so advancing 1500 ms from 3.0 s lands
    // exactly on it.
    s.start(); // due again at once: the first signal turns it grey
    clock.sync();
    clock.advance(1500);
    EXPECT_EQ(s.messageColours(), grey);
    s.start(); // silenced on grey
    EXPECT_EQ(s.messageColours(), normal);
}

struct RefusalCase {
    const char* hour;
    const char* minute;
    TimedAction action;
    const char* programLine;
    StartRefusal refusal;
};

TEST(SchedulerStart, RefusesWhatCanNeverBeDue)
{
    using R = StartRefusal;
    // Hour is checked before minute, and minute before program: 24 and 60 are refused for the
    // hour, and an app with minute 60 and no program line is refused for the minute. Leading zeros
    // and surrounding spaces are accepted, a digit string too long for an int is refused, and only
    // the program action needs a program line.
    const auto alarm = TimedAction::Alarm;
    const auto app = TimedAction::App;
    // clang-format off
    const RefusalCase cases[] = {
        {"7", "5", alarm, "", R::None},          {"07", "05", alarm, "", R::None},
        {" 23 ", "59", alarm, "", R::None},      {"0", "0", alarm, "", R::None},
        {"24", "0", alarm, "", R::Hour},         {"-1", "0", alarm, "", R::Hour},
        {"", "0", alarm, "", R::Hour},           {"abc", "0", alarm, "", R::Hour},
        {"7h", "0", alarm, "", R::Hour},         {"7.5", "0", alarm, "", R::Hour},
        {"99999999999", "0", alarm, "", R::Hour}, {"24", "60", alarm, "", R::Hour},
        {"7", "60", alarm, "", R::Minute},       {"7", "-1", alarm, "", R::Minute},
        {"7", "", alarm, "", R::Minute},         {"7", "x", alarm, "", R::Minute},
        {"7", "5", TimedAction::Shut, "", R::None},
        {"7", "5", app, "/usr/bin/xclock", R::None},
        {"7", "5", app, "", R::Program},         {"7", "5", app, " \t", R::Program},
        {"7", "60", app, "", R::Minute},
    };
    // clang-format on
    for (const RefusalCase& c : cases) {
        Scheduler s;
        s.setAction(c.action);
        s.setTimeTexts(c.hour, c.minute);
        EXPECT_EQ(s.startRefusal(c.programLine), c.refusal)
            << c.hour << ":" << c.minute << " '" << c.programLine << "'";
        // startRefusal only reports; the controls stay as they were at start-up.
        EXPECT_EQ(s.controls(), kIdleAtStartUp); // asking arms nothing
    }
}

TEST(SchedulerClock, AProgramIsStartedOnce)
{
    Scheduler s;
    FakeSchedulerEffects e;
    s.setAction(TimedAction::App);
    s.setTimeTexts("12", "30");
    // The run covers all sixty ticks of 12:30, yet the program starts only once.
    FakeClock clock(s, e, 12, 29, 50);
    s.start();
    clock.sync();
    clock.advance(120'000);
    EXPECT_EQ(e.programStarts, 1);
    EXPECT_EQ(s.controls(), kProgramStarted);
}

TEST(SchedulerClock, AProgramThatCannotStartIsToldOnceAndNotTriedAgain)
{
    for (const LaunchOutcome outcome :
         {LaunchOutcome::InvalidArgument, LaunchOutcome::NotFound, LaunchOutcome::NotExecutable,
          LaunchOutcome::UnquotedSpaces, LaunchOutcome::Failed}) {
        Scheduler s;
        FakeSchedulerEffects e;
        // Each failure kind is reported once through failures, after one start attempt.
        e.launchOutcome = outcome;
        s.setAction(TimedAction::App);
        s.setTimeTexts("12", "30");
        FakeClock clock(s, e, 12, 29, 59);
        s.start();
        clock.sync();
        clock.advance(120'000);
        EXPECT_EQ(e.programStarts, 1);
        EXPECT_EQ(e.failures, std::vector<LaunchOutcome>{outcome});
        EXPECT_EQ(s.controls(), kProgramStarted);
    }
}

TEST(SchedulerClock, ThePowerActionIsAskedForOnEveryTickOfTheMinuteWithTheChosenMode)
{
    for (const ShutdownMode mode : {ShutdownMode::Shutdown, ShutdownMode::Restart, ShutdownMode::LogOff}) {
        Scheduler s;
        FakeSchedulerEffects e;
        s.setAction(TimedAction::Shut);
        s.setShutdownMode(mode);
        s.setTimeTexts("23", "59");
        // Over 180 s from 23:58:30 the clock passes 23:59:00 to 23:59:59 and wraps to 0:01:30;
        // only the 60 ticks inside 23:59 request the power action.
        FakeClock clock(s, e, 23, 58, 30);
        s.start();
        clock.sync();
        clock.advance(180'000); // past midnight
        EXPECT_EQ(e.powerActions, std::vector<ShutdownMode>(60, mode));
        // Unlike an alarm or a program, the power action leaves the scheduler armed.
        EXPECT_EQ(s.controls(), kArmed);
    }
}

TEST(SchedulerClock, StartWithinTheMinuteOfTheDefaultsFiresAtTheFirstTick)
{
    Scheduler s;
    FakeSchedulerEffects e;
    FakeClock clock(s, e, 9, 41, 20);
    // The clock's own hour and minute, 9 and 41, become the time texts; with no action set, the
    // first tick, one second after start, is due and gives the sounding controls.
    s.setTimeTexts(std::to_string(clock.hour()), std::to_string(clock.minute()));
    s.start();
    clock.sync();
    clock.advance(1000);
    EXPECT_EQ(s.controls(), kAlarmSounding);
}

} // namespace
