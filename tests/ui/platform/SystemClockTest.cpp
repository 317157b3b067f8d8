// The real clock's waits on the offscreen platform: what keeps running
// while a pause or an animation holds the program (repaints, timers, posted
// events) and the order of an animation's steps. How long they take and
// that they sleep meanwhile is measured in bench/wait_cpu.cpp; that input
// given meanwhile is handled afterwards is checked on a real X server
// (tests/e2e/app/close_e2e.py).
#include "SystemClock.h"

#include <QTimer>
#include <QWidget>
#include <QtTest>

using namespace lexaroo;

namespace {
// Counts its paints.
class PaintCounter : public QWidget {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};
} // namespace

class SystemClockTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        widget_ = std::make_unique<PaintCounter>();
        widget_->resize(40, 40);
        widget_->show();
        QVERIFY(QTest::qWaitForWindowExposed(widget_.get()));
        QCoreApplication::processEvents();
    }
    void cleanup() { widget_.reset(); }

    void pauseRepaintsAndRunsTimersAndPostedEvents()
    {
        const int before = widget_->paints;
        widget_->update();
        bool timerFired = false;
        QTimer timer;
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, [&] { timerFired = true; });
        // Due long before the pause's own end, so it fires first.
        timer.start(1);
        bool postedRan = false;
        QMetaObject::invokeMethod(widget_.get(), [&] { postedRan = true; }, Qt::QueuedConnection);

        SystemClock().Pause(0.1);

        QVERIFY(widget_->paints > before);
        QVERIFY(timerFired);
        QVERIFY(postedRan);
    }

    void pauseOfZeroReturnsAtOnce()
    {
        const int before = widget_->paints;
        widget_->update();
        SystemClock().Pause(0);
        SystemClock().Pause(-1);
        QCOMPARE(widget_->paints, before);
    }

    void animateRunsEveryStepInOrderWithARepaintBetween()
    {
        QList<int> steps;
        QList<int> paintsAtStep;
        SystemClock().Animate(5, 0.02, [&](int k) {
            steps << k;
            paintsAtStep << widget_->paints;
            widget_->update();
        });
        QCOMPARE(steps, (QList<int>{1, 2, 3, 4, 5}));
        for (int k = 1; k < paintsAtStep.size(); ++k)
            QVERIFY2(paintsAtStep[k] > paintsAtStep[k - 1], qPrintable(QString::number(k + 1)));
        QVERIFY(widget_->paints > paintsAtStep.last());
    }

    void animateWithoutTimeBetweenStepsStillRepaintsEach()
    {
        QList<int> paintsAtStep;
        SystemClock().Animate(3, 0, [&](int) {
            paintsAtStep << widget_->paints;
            widget_->update();
        });
        QCOMPARE(paintsAtStep.size(), 3);
        QVERIFY(paintsAtStep[1] > paintsAtStep[0]);
        QVERIFY(paintsAtStep[2] > paintsAtStep[1]);
    }

    void animateOfNoStepsDoesNothing()
    {
        int calls = 0;
        SystemClock().Animate(0, 0.5, [&](int) { ++calls; });
        QCOMPARE(calls, 0);
    }

private:
    std::unique_ptr<PaintCounter> widget_;
};

QTEST_MAIN(SystemClockTest)
#include "SystemClockTest.moc"
