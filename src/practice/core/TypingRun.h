#pragma once
#include <QString>
#include <QVector>
#include <cstdint>

namespace lexaroo {

// An exercise line holds at most this many characters (then Enter).
constexpr int kMaxExerciseText = 40;

// The line of an exercise: the three words as stored, case kept, joined by
// single spaces (a missing word is empty, so its spaces stay). Characters
// outside 32..126 are left out, as no key types them; a line longer than
// kMaxExerciseText is cut after the last whole word that fits.
QString ExerciseText(const QString& first, const QString& second, const QString& third);

// Typing speed in words per minute, five characters to a word: 0 when no
// time has passed (or less).
double WordsPerMinute(int characters, std::int64_t elapsedMs);

// Milliseconds from `start` to `now` on a 32-bit tick counter that may wrap.
std::int64_t TicksBetween(std::uint32_t start, std::uint32_t now);

// What the Results frame shows: speed, a line break, accuracy, each a whole
// number.
QString ResultText(double wordsPerMinute, double accuracy);

// The typing of one window: an exercise at a time, with the right and wrong
// keystrokes counted over every exercise since the window opened.
class TypingRun {
public:
    // The time Enter takes to reach for, not counted in the speed.
    static constexpr int kReachForEnterMs = 750;

    enum class Keystroke { Ignored, Right, Wrong };

    // Starts taking keys for `text` followed by Enter.
    void Start(const QString& text);
    // The speed counts from this tick count on.
    void StartClock(std::uint32_t tick) { startTick_ = tick; }
    // A typed character while active: right when it is the expected one
    // (the position moves on), wrong otherwise; ignored while not active.
    Keystroke Type(int code);
    // Enter has been typed: the exercise is over.
    bool Done() const { return position_ == Count(); }
    // Stops taking keys; returns the speed of this exercise.
    double Finish(std::uint32_t nowTick);

    bool Active() const { return active_; }
    // The code to type next (13 for the closing Enter).
    int Expected() const { return codes_.value(position_, 0); }
    int Count() const { return static_cast<int>(codes_.size()); }
    // Right keystrokes over all keystrokes, 0..1; 0 before any.
    double Accuracy() const;

private:
    QVector<int> codes_;
    int position_ = 0;
    int right_ = 0;
    int wrong_ = 0;
    bool active_ = false;
    std::uint32_t startTick_ = 0;
};

} // namespace lexaroo
