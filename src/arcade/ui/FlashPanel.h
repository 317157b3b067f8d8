#pragma once
#include "GameState.h"
#include "Platform.h"

#include <QObject>
#include <array>

class QGroupBox;
class QLabel;
class QPushButton;

namespace lexaroo {

class PercentBar;
class SpinButton;

// What the games that flash their word hold in their frame `Frame1`: the
// Flash Word button and, under it, the speed setting: the bar `pnlSpeed` over "Slow"
// and "Fast" with the arrows `spnSpeed` between them. The speed is the
// shared GameSpeed, from 0 (fastest) to 20 (slowest); it decides how long
// a flashed word stays on screen.
class FlashPanel : public QObject {
    Q_OBJECT
public:
    // Made in the game's frame: Flash Word at (flashLeft, 240) and the bar
    // at (barLeft, 840).
    FlashPanel(QGroupBox* frame, GameState& state, Platform& platform, int flashLeft, int barLeft);

    // The bar shows 100 x (20 - GameSpeed) / 20 per cent.
    void ShowSpeed();
    // Holds the flashed word on screen for (GameSpeed + 1) / 10 seconds.
    void FlashPause();

    QPushButton* cmdFlash = nullptr;
    PercentBar* pnlSpeed = nullptr;
    SpinButton* spnSpeed = nullptr;
    std::array<QLabel*, 2> Label1{}; // "Slow", "Fast"

private:
    void Slower();
    void Faster();

    GameState& state_;
    Platform& platform_;
};

} // namespace lexaroo
