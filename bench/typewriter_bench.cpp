// Typewriter: from a key press to the next key lit and painted. Each
// iteration sends the right key for the next character to the window and
// lets Qt deliver and paint, then checks the key now lit was really
// repainted. Runs on the offscreen platform with the fake platform seams,
// so only the window's own work is measured. The median per key is the
// number to watch (a frame at 60 Hz is 16.7 ms).
#include "ActivityTable.h"
#include "FakePlatform.h"
#include "KeyButton.h"
#include "KeyData.h"
#include "UiKit.h"
#include "WindowBenchMain.h"
#include "frmType.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QKeyEvent>
#include <QPushButton>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <vector>

using namespace lexaroo;

namespace {

// Counts the paints of each key.
class PaintCounter : public QObject {
public:
    QHash<QObject*, int> paints;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints[watched];
        return false;
    }
};

// The key that shows the next character: the space bar, Enter, or its key
// on the drawn keyboard as the keyboard data names it.
QWidget* NextKeyShown(QWidget* window, const KeyData& keys, int next)
{
    if (next == ' ')
        return window->findChild<QWidget*>(QStringLiteral("pnlSpace"));
    const int key = next == '\r' ? keys::kEnterKey : HintFor(next, keys, false).key;
    return window->findChild<QWidget*>(ArrayName(QStringLiteral("cmdKey"), key));
}

void TypeKey(QWidget* window, int code)
{
    QWidget* target = window->focusWidget() ? window->focusWidget() : window;
    const Qt::Key key = code == '\r' ? Qt::Key_Return : static_cast<Qt::Key>(QChar(code).toUpper().unicode());
    const QString text(QChar(static_cast<char16_t>(code)));
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
    QApplication::sendEvent(target, &release);
}

} // namespace

static void BM_KeyPressToNextKeyPainted(benchmark::State& st)
{
    fakes::FakePlatform fake;
    Platform platform = fake.Get();
    GameState state;
    state.AppFolder = QStringLiteral(LEXAROO_PROGRAM_DIR "/");
    state.ListName = QStringLiteral("BENCH");
    const QStringList words{"Quick", "brown", "foxes"};
    state.WordCount = static_cast<std::int16_t>(words.size());
    for (int i = 0; i < words.size(); ++i)
        state.Words[i + 1] = words[i];
    const QString line = words.join(' ') + '\r';

    const KeyData keys = KeyData::Read(state.AppFolder + QStringLiteral("key5.dat"));
    auto* window = new frmType(state, platform, {QStringLiteral("Typewriter"), 11});
    window->show();
    QApplication::processEvents();
    auto* ok = window->findChild<QPushButton*>(QStringLiteral("cmdOK"));
    QWidget* space = window->findChild<QWidget*>(QStringLiteral("pnlSpace"));
    PaintCounter counter;
    QList<KeyButton*> keyList = window->findChildren<KeyButton*>();
    for (QWidget* w : keyList)
        w->installEventFilter(&counter);
    space->installEventFilter(&counter);

    std::vector<double> samples;
    int position = static_cast<int>(line.size()); // start a line first
    for (auto _ : st) {
        if (position == line.size()) {
            fake.random.Script({0.999, 0.999}); // the words in list order
            ok->click();
            QApplication::processEvents();
            position = 0;
        }
        const auto before = counter.paints;
        QElapsedTimer timer;
        timer.start();
        TypeKey(window, line[position].unicode());
        QApplication::processEvents();
        const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
        st.SetIterationTime(seconds);
        samples.push_back(seconds * 1000.0);
        ++position;
        if (position == line.size())
            continue; // the line is over: no key is lit
        QWidget* shown = NextKeyShown(window, keys, line[position].unicode());
        if (!shown || counter.paints.value(shown) == before.value(shown)) {
            st.SkipWithError("the next key was not lit and repainted");
            break;
        }
    }
    if (!samples.empty()) {
        std::sort(samples.begin(), samples.end());
        st.counters["median_ms"] = samples[samples.size() / 2];
        st.counters["p95_ms"] = samples[samples.size() * 95 / 100];
        st.counters["max_ms"] = samples.back();
    }
    delete window;
}
BENCHMARK(BM_KeyPressToNextKeyPainted)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(400);

LEXAROO_WINDOW_BENCHMARK_MAIN()
