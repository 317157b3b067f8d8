/*
 * Builds the flash games' Flash Word button and the speed bar, with its Slow and Fast captions and
 * a spin button, inside a group box, and keeps the shared GameSpeed in step with them. GameSpeed
 * grows as the game gets slower, from 0 to kSlowest; SpinUp lowers it, SpinDown raises it, and
 * each redraws the bar. FlashPause waits longer the higher it is.
 */
#include "FlashPanel.h"

#include "Looks.h"
#include "PercentBar.h"
#include "Services.h"
#include "SpinButton.h"
#include "UiKit.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace lexaroo {

namespace {
constexpr int kSlowest = 20;
}

FlashPanel::FlashPanel(QGroupBox* frame, GameState& state, Platform& platform, int flashLeft,
                       int barLeft)
    : QObject(frame), state_(state), platform_(platform)
{
    cmdFlash = MakeButton(frame, QStringLiteral("cmdFlash"), QStringLiteral("&Flash Word"),
                          flashLeft, 240, 1935, 495);
    cmdFlash->setFont(DesignFont(QStringLiteral("Arial"), 12, true));

    pnlSpeed = new PercentBar(frame);
    pnlSpeed->setObjectName(QStringLiteral("pnlSpeed"));
    pnlSpeed->setMeasure(QStringLiteral("Speed"));
    PlaceTwips(pnlSpeed, barLeft, 840, 2415, 375);

    // "Slow" and "Fast" reach a little past the bar's ends, each flush with
    // its own side; the arrows sit between them.
    const QFont font = DesignFont(QStringLiteral("Arial"), 9.75, true);
    const char* const captions[2] = {"Slow", "Fast"};
    // Fast ends at barLeft + 1920 + 615 = barLeft + 2535, 120 twips past the bar's end at barLeft
    // + 2415, as Slow starts 120 before it.
    const int lefts[2] = {barLeft - 120, barLeft + 1920};
    const Qt::Alignment aligns[2] = {Qt::AlignLeft, Qt::AlignRight};
    for (int i = 0; i < 2; ++i) {
        Label1[i] = MakeLabel(frame, ArrayName(QStringLiteral("Label1"), i),
                              QString::fromLatin1(captions[i]), lefts[i], 1200, 615, 255);
        Label1[i]->setFont(font);
        Label1[i]->setAlignment(aligns[i] | Qt::AlignVCenter);
        LookCaption(Label1[i], QBColor(0));
    }
    spnSpeed = new SpinButton(frame, QStringLiteral("spnSpeed"));
    // From barLeft + 840 to barLeft + 1575: clear of Slow, which ends at barLeft + 495, and of
    // Fast, which starts at barLeft + 1920.
    PlaceTwips(spnSpeed, barLeft + 840, 1200, 735, 255);
    spnSpeed->SetSpokenNames(QStringLiteral("Speed"), QStringLiteral("Slower"),
                             QStringLiteral("Faster"));
    spnSpeed->setAccessibleDescription(QStringLiteral("Up for faster, Down for slower"));
    connect(spnSpeed, &SpinButton::SpinDown, this, &FlashPanel::Slower);
    connect(spnSpeed, &SpinButton::SpinUp, this, &FlashPanel::Faster);
}

// The bar fills as speed rises: GameSpeed 0 shows 100, 5 shows 75, 20 shows 0.
void FlashPanel::ShowSpeed() { pnlSpeed->setValue(100 * (kSlowest - state_.GameSpeed) / kSlowest); }

// GameSpeed 0 waits 0.1 s, 20 waits 2.1 s.
void FlashPanel::FlashPause() { Pause(platform_, (state_.GameSpeed + 1) / 10.0); }

void FlashPanel::Slower()
{
    // At the bound the value stays, but the bar is still redrawn.
    if (state_.GameSpeed < kSlowest)
        ++state_.GameSpeed;
    ShowSpeed();
}

void FlashPanel::Faster()
{
    if (state_.GameSpeed > 0)
        --state_.GameSpeed;
    ShowSpeed();
}

} // namespace lexaroo
