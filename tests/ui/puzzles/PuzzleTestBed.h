#pragma once
#include "GameState.h"
#include "Random.h"
#include "TableEntry.h"
#include "TestFiles.h"
#include "WindowDriver.h"

#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>
#include <QWidget>
#include <deque>

namespace lexaroo::uitest {

// What both puzzle windows are tested with: a program folder holding the
// four effects (logged by name), a list named G2LIST3, the fakes and the
// driver. Seed() makes the window's random draws those of a generator of a
// known seed, so a twin puzzle built from the same seed is the one on screen.
struct PuzzleTestBed {
    QTemporaryDir dir;
    fakes::FakePlatform fake;
    Platform platform = fake.Get();
    WindowDriver drive{fake};
    GameState state;
    QStringList openingEvents;

    PuzzleTestBed()
    {
        const QString folder = QDir::toNativeSeparators(dir.path()) + QDir::separator();
        state.AppFolder = folder;
        state.ListFolder = folder;
        state.ListName = QStringLiteral("G2LIST3");
        for (const char* effect : {"xding.wav", "xuhoh.wav", "xtada.wav", "xchimes.wav"})
            fakes::WriteFile(folder + QString::fromLatin1(effect),
                             fakes::MakeTaggedSound(QString::fromLatin1(effect)));
    }

    // Opens a puzzle window on `words` with the draws of `seed`, as the menu
    // shows it; what its opening did is kept in `openingEvents`.
    template <class Window> Window* Open(const QStringList& words, std::uint32_t seed, int menuIndex)
    {
        SetList(words);
        Seed(seed);
        auto* window = new Window(state, platform, TableInfo(menuIndex));
        drive.Attach(window);
        window->show();
        QCoreApplication::processEvents();
        openingEvents = drive.Events();
        return window;
    }

    void SetList(const QStringList& words)
    {
        state.WordCount = static_cast<std::int16_t>(words.size());
        for (int i = 0; i < words.size(); ++i)
            state.Words[i + 1] = words[i];
    }

    void Seed(std::uint32_t seed)
    {
        MtRandom source(seed);
        std::deque<double> draws;
        for (int i = 0; i < 20000; ++i)
            draws.push_back(source.Draw());
        fake.random.Script(std::move(draws));
    }

    // The colour a control is filled with, away from any text or border.
    static QColor Background(QWidget& control) { return control.grab().toImage().pixelColor(2, 2); }
};

} // namespace lexaroo::uitest
