/*
 * Checks the fake platform's virtual clock and the seeded random source. Virtual time moves
 * forward through Pause, Advance and Animate, and timers fire from inside those calls in due
 * order. Pauses, animations and timer starts and stops are logged. MtRandom's draws and PickOneTo
 * are checked for range and a rough spread.
 */
#include "FakePlatform.h"
#include "Random.h"

#include <gtest/gtest.h>

using namespace lexaroo;

TEST(FakeClock, PauseIsLoggedAndMovesVirtualTimeOn)
{
    fakes::FakePlatform fake;
    fake.clock.Pause(0.5);
    fake.clock.Pause(0);
    EXPECT_DOUBLE_EQ(fake.clock.Seconds(), 0.5);
    // A fresh fake's ticks stand at 1000, so half a second of pause reads 1500; the zero pause
    // adds no time but is still logged.
    EXPECT_EQ(fake.clock.TickCount(), 1500u);
    EXPECT_EQ(fake.log.Events(), (QStringList{"pause 0.5", "pause 0"}));
}

TEST(FakeClock, TimersFireInDueOrderAsTimeAdvances)
{
    fakes::FakePlatform fake;
    auto fast = fake.clock.NewTimer();
    auto slow = fake.clock.NewTimer();
    QStringList fired;
    fast->OnTimeout([&] { fired << QStringLiteral("fast %1").arg(fake.clock.TickCount() - 1000); });
    slow->OnTimeout([&] {
        fired << QStringLiteral("slow %1").arg(fake.clock.TickCount() - 1000);
        slow->Stop(); // a one-shot limit stops itself
    });
    fast->Start(55);
    slow->Start(120);
    fake.clock.Advance(0.1);
    EXPECT_EQ(fired, QStringList{"fast 55"});
    // By 200 ms, slow's 120 falls between fast's 110 and 165; fast's 220 is not yet due.
    fake.clock.Advance(0.1);
    EXPECT_EQ(fired, (QStringList{"fast 55", "fast 110", "slow 120", "fast 165"}));
    EXPECT_FALSE(slow->IsActive());
    EXPECT_EQ(fake.clock.ActiveTimers(), 1);
    EXPECT_EQ(fake.log.Events(),
              (QStringList{"timer start 55", "timer start 120", "timer stop"}));

    // A stopped or destroyed timer never fires again; a pause lets time pass
    // for timers too.
    fast->Stop();
    fake.clock.Pause(1);
    EXPECT_EQ(fired.size(), 4);
    fast->Start(500);
    // Destroying a started timer takes it off the clock, so the later second passes its 500 ms
    // without a call.
    fast.reset();
    fake.clock.Advance(1);
    EXPECT_EQ(fired.size(), 4);
    EXPECT_EQ(fake.clock.ActiveTimers(), 0);
}

TEST(FakeClock, AnimateRunsEveryStepInOrderAndTakesItsTime)
{
    fakes::FakePlatform fake;
    std::vector<int> steps;
    const std::uint32_t before = fake.clock.TickCount();
    fake.clock.Animate(4, 0.25, [&](int k) { steps.push_back(k); });
    EXPECT_EQ(steps, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(fake.clock.TickCount() - before, 1000u);
    EXPECT_EQ(fake.log.Events(), QStringList{"animate 4"});
}

TEST(MtRandom, DrawsStayInUnitIntervalAndPickCoversOneToN)
{
    MtRandom r(7);
    int seen[6] = {};
    // Five values over 6000 picks expect about 1200 each; seen[0] stays unused.
    for (int i = 0; i < 6000; ++i) {
        const double d = r.Draw();
        ASSERT_GE(d, 0.0);
        ASSERT_LT(d, 1.0);
        const int k = PickOneTo(r, 5);
        ASSERT_GE(k, 1);
        ASSERT_LE(k, 5);
        ++seen[k];
    }
    for (int k = 1; k <= 5; ++k)
        EXPECT_GT(seen[k], 1000) << k;
}
