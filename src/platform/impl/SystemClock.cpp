#include "SystemClock.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <chrono>
#include <cmath>
#include <thread>

namespace lexaroo {

namespace {
// A game timer on the Qt event loop. Precise timing keeps short intervals
// (55 ms) steady instead of letting them drift to the coarse 5% slack.
class QtTimer : public Timer {
public:
    QtTimer()
    {
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Fire(); });
    }
    void Start(int intervalMs) override { timer_.start(intervalMs); }
    void Stop() override { timer_.stop(); }
    bool IsActive() const override { return timer_.isActive(); }

private:
    QTimer timer_;
};

int Milliseconds(double seconds) { return static_cast<int>(std::lround(seconds * 1000.0)); }
} // namespace

std::uint32_t SystemClock::TickCount()
{
    using namespace std::chrono;
    return static_cast<std::uint32_t>(
        duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

void WaitHoldingInput(int ms)
{
    if (!QCoreApplication::instance()) {
        if (ms > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        return;
    }
    if (ms <= 0) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        return;
    }
    QEventLoop loop;
    QTimer end;
    end.setSingleShot(true);
    end.setTimerType(Qt::PreciseTimer);
    QObject::connect(&end, &QTimer::timeout, &loop, &QEventLoop::quit);
    end.start(ms);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

void ResumeInput()
{
    // Input that arrived during the wait stays queued by the window system
    // until the event loop looks at that queue again, which it does only when
    // woken: with no new event (no mouse move, no key) a held click or close
    // request would wait indefinitely. Waking the loop has it handled now.
    if (QCoreApplication::instance())
        if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance())
            dispatcher->wakeUp();
}

void SystemClock::Pause(double seconds)
{
    const int ms = Milliseconds(seconds);
    if (ms <= 0)
        return;
    WaitHoldingInput(ms);
    ResumeInput();
}

std::unique_ptr<Timer> SystemClock::NewTimer() { return std::make_unique<QtTimer>(); }

void SystemClock::Animate(int steps, double secondsPerStep, const std::function<void(int)>& step)
{
    if (steps <= 0)
        return;
    // Each step is due at a fixed time from the start, so slow repaints do
    // not stretch the whole motion; a late step only gets its repaint.
    QElapsedTimer elapsed;
    elapsed.start();
    for (int k = 1; k <= steps; ++k) {
        step(k);
        const qint64 due = std::llround(k * secondsPerStep * 1000.0);
        WaitHoldingInput(static_cast<int>(due - elapsed.elapsed()));
    }
    ResumeInput();
}

} // namespace lexaroo
