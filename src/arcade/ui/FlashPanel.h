#pragma once
#include "GameState.h"
#include "Platform.h"

#include <QColor>
#include <QObject>
#include <array>

class QGroupBox;
class QLabel;
class QPushButton;

namespace lexaroo {

class PercentBar;
class SpinButton;

// The panel of the games that flash their word (`Frame1`): the Flash Word
// button and, under it, the speed setting: the bar `pnlSpeed` over "Slow"
// and "Fast" with the arrows `spnSpeed` between them. The speed is the
// shared GameSpeed, from 0 (fastest) to 20 (slowest); it decides how long
// a flashed word stays on screen.
class FlashPanel : public QObject {
    Q_OBJECT
public:
    // The frame at its design rectangle on `window`, filled with `fill`;
    // inside it Flash Word at (flashLeft, 240) and the bar at (barLeft, 840).
    FlashPanel(QWidget* window, GameState& state, Platform& platform, int left, int top, int width,
               int height, int flashLeft, int barLeft, const QColor& fill);

    // The bar shows 100 x (20 - GameSpeed) / 20 per cent.
    void ShowSpeed();
    // Holds the flashed word on screen for (GameSpeed + 1) / 10 seconds.
    void FlashPause();

    QGroupBox* Frame1 = nullptr;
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
