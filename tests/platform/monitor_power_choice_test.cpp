/*
 * Tests MonitorPowerChoice over three fake ways, all built incapable so each test switches on only
 * the ones it needs. The fixture keeps raw pointers to the fakes it hands over, so tests can flip
 * `capable` and read the counters after ownership moves into the choice.
 */
#include <gtest/gtest.h>

#include "platform/fakes/fake_monitor_power.h"
#include "platform/monitor_power_choice.h"

using namespace lumo;

namespace {

// Three ways, as the program orders them (DPMS, GNOME, KDE); the test keeps
// a look at each.
struct Choice : ::testing::Test {
    FakeMonitorPower* dpms = nullptr;
    FakeMonitorPower* gnome = nullptr;
    FakeMonitorPower* kde = nullptr;
    std::unique_ptr<MonitorPowerChoice> choice;

    Choice()
    {
        std::vector<std::unique_ptr<MonitorPower>> ways;
        // The tests rely on this push order: with gnome and kde both capable, gnome is expected to
        // win.
        for (FakeMonitorPower** way : {&dpms, &gnome, &kde}) {
            auto fake = std::make_unique<FakeMonitorPower>();
            fake->capable = false;
            *way = fake.get();
            ways.push_back(std::move(fake));
        }
        choice = std::make_unique<MonitorPowerChoice>(std::move(ways));
    }
};

TEST_F(Choice, TheFirstWayThatWorksTurnsTheScreenOff)
{
    gnome->capable = kde->capable = true;
    ASSERT_TRUE(choice->canTurnOff());
    choice->turnOff();
    EXPECT_EQ(gnome->timesTurnedOff, 1);
    EXPECT_EQ(dpms->turnOffCalls + kde->turnOffCalls, 0);
}

TEST_F(Choice, AWayThatStopsWorkingGivesWayToTheNext)
{
    dpms->capable = true;
    choice->turnOff();
    // dpms stops working after its one turn-off, so the next call must pass over it to kde.
    dpms->capable = false;
    kde->capable = true;
    choice->turnOff();
    EXPECT_EQ(dpms->timesTurnedOff, 1);
    EXPECT_EQ(kde->timesTurnedOff, 1);
    dpms->capable = true;
    choice->turnOff();
    EXPECT_EQ(kde->timesTurnedOff, 2) << "the working way is kept";
}

TEST_F(Choice, NoWayNoCall)
{
    EXPECT_FALSE(choice->canTurnOff());
    choice->turnOff();
    EXPECT_EQ(dpms->turnOffCalls + gnome->turnOffCalls + kde->turnOffCalls, 0);
    gnome->capable = true;
    EXPECT_TRUE(choice->canTurnOff()) << "looked for again: a desktop service may come up late";
}

} // namespace
