#pragma once
#include "ActivityWindow.h"
#include "DrawnKeys.h"
#include "KeyData.h"
#include "Services.h"
#include "TypingRun.h"

#include <array>
#include <functional>

class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QSvgWidget;

namespace lexaroo {

class ClickLabel;
class KeyButton;
class PrintArea;

// Typewriter: three words of the list at a time are typed on the real
// keyboard, then Enter, while a drawn keyboard lights the key (and the
// Shift) to press next and an arrow points at its row. At the end of a line
// the speed and the accuracy are shown. Nothing is scored.
class frmType : public ActivityWindow {
    Q_OBJECT
public:
    frmType(GameState& state, Platform& platform, const ActivityInfo& info,
            QWidget* parent = nullptr);

    // Each finished exercise's speed (words per minute) and accuracy (per
    // cent), whole numbers as shown, are handed to `hook`.
    void OnExerciseFinished(std::function<void(int wordsPerMinute, int accuracyPercent)> hook);

protected:
    bool PreviewKey(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void BuildWindow();
    void BuildKeyboard();
    KeyButton* MakeKey(int index, const QString& caption, int left, int top, int width,
                       double points);
    void ShowInstructions();
    void ReadCapsLock();
    void OKClick();
    void StartExercise();
    void KeyTyped(int k);
    void ExerciseDone();
    void LightNextKey();
    void ShowNextKey(int ch);
    void CapsLockToggled();
    void ShowCapsLock();
    void OnScreenKeyClick();
    void MoveArrow(ArrowRow row);
    void LightKey(int index, bool lit);
    void LightSpace(bool lit);
    QRect CursorBox() const;

    QWidget* picKeys = nullptr;
    std::array<KeyButton*, keys::kKeyIndexCount> cmdKey{};
    ClickLabel* pnlSpace = nullptr;
    QSvgWidget* imgArrow = nullptr;
    QSvgWidget* imgBack = nullptr;
    PrintArea* picDisplay = nullptr;
    QFrame* shpChar = nullptr;
    QGroupBox* fraSpeed = nullptr;
    QLabel* lblSpeed = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdHelp = nullptr;
    QPushButton* cmdExit = nullptr;

    KeyData keys_;
    TypingRun run_;
    bool capsLockOn_ = false;
    bool shown_ = false;
    qreal cursorX_ = 0; // where the next typed character goes on the display
    int lineY_ = 0;
    std::array<int, 6> arrowTop_{}; // by ArrowRow
    EffectSounds effects_;
    std::function<void(int, int)> exerciseFinished_;
};

} // namespace lexaroo
