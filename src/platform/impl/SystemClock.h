#pragma once
#include "Clock.h"

namespace lexaroo {

class SystemClock : public Clock {
public:
    std::uint32_t TickCount() override;
    void Pause(double seconds) override;
    std::unique_ptr<Timer> NewTimer() override;
    void Animate(int steps, double secondsPerStep, const std::function<void(int)>& step) override;
};

// Blocks for `ms` milliseconds in an event loop that lets windows repaint,
// timers fire and posted events run, but holds user input back (keys,
// clicks, a close request). The thread sleeps while nothing happens. With
// ms <= 0 it only handles what is already pending, such as a repaint.
void WaitHoldingInput(int ms);
// Ends a blocking wait: what the user did meanwhile is handled next, in order.
void ResumeInput();

} // namespace lexaroo
