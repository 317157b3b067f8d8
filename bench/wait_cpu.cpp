// The processor time the blocking waits cost: Pause(2), a two-second
// animation and a two-second sound played to its end, each in a running
// QApplication with a window on screen, measured with getrusage. A wait
// that sleeps until its time costs next to nothing; one that polls costs a
// good part of a core.
// Usage: lexaroo_wait_cpu (offscreen or on an X server; the sound needs a
// sound device, scripts/sound-server gives one).
#include "OpenAlSound.h"
#include "SystemClock.h"
#include "TestFiles.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>
#include <cstdio>
#include <functional>
#include <sys/resource.h>

using namespace lexaroo;

namespace {
double ProcessCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void Measure(const char* what, const std::function<void()>& wait)
{
    QElapsedTimer wall;
    const double cpuBefore = ProcessCpuSeconds();
    wall.start();
    wait();
    const double seconds = wall.nsecsElapsed() / 1e9;
    const double cpu = ProcessCpuSeconds() - cpuBefore;
    std::printf("%-34s wall %6.3f s   cpu %6.3f s   %5.1f %% of a core\n", what, seconds, cpu,
                100.0 * cpu / seconds);
}
} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(320, 200);
    window.show();
    for (int i = 0; i < 50; ++i)
        QApplication::processEvents();

    SystemClock clock;
    Measure("Pause(2)", [&] { clock.Pause(2); });
    int frames = 0;
    Measure("Animate(40 steps of 0.05 s)", [&] {
        clock.Animate(40, 0.05, [&](int) {
            ++frames;
            window.update();
        });
    });

    OpenAlSound sound;
    const QByteArray tone = fakes::MakeToneWav(440, 2.0);
    sound.Play(fakes::MakeToneWav(440, 0.2, 22050, 0.0), true); // wakes an idle device
    QElapsedTimer probe;
    probe.start();
    sound.Play(fakes::MakeToneWav(440, 0.3), true);
    if (probe.elapsed() < 250)
        std::printf("%-34s no sound device\n", "a 2 s sound played to its end");
    else
        Measure("a 2 s sound played to its end", [&] { sound.Play(tone, true); });
    return frames == 40 ? 0 : 1;
}
