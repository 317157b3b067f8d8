#pragma once
#include "GameFixture.h"
#include "Random.h"

#include <QCoreApplication>
#include <QImage>
#include <QPixmap>
#include <deque>

namespace lexaroo::uitest {

// Opens the puzzle window of a menu entry on `words` with the random draws
// of a generator seeded with `seed`, so a twin puzzle built here from the
// same seed is the one on screen. Returns what the opening did.
inline QStringList OpenSeeded(GameFixture& fx, int menuIndex, const QStringList& words,
                              std::uint32_t seed)
{
    fx.SetList(words);
    MtRandom source(seed);
    std::deque<double> draws;
    for (int i = 0; i < 20000; ++i)
        draws.push_back(source.Draw());
    fx.fake.random.Script(std::move(draws));
    if (ActivityWindow* window = fx.Make(menuIndex))
        window->show();
    QCoreApplication::processEvents();
    return fx.drive.Events();
}

// The colour a control is filled with, away from any text or border.
inline QColor Background(QWidget& control) { return control.grab().toImage().pixelColor(2, 2); }

} // namespace lexaroo::uitest
