/*
 * Builds an exercise line from three words, checks each keystroke against it, and turns elapsed
 * ticks and keystroke counts into the speed and accuracy text. A run goes Start, StartClock, Type
 * until Done, then Finish; the right and wrong counts are never reset, so Accuracy spans every
 * exercise.
 */
#include "TypingRun.h"

#include <QStringList>
#include <cmath>

namespace lexaroo {

namespace {
QString Typeable(const QString& word)
{
    QString out;
    for (const QChar c : word)
        if (c.unicode() >= 32 && c.unicode() <= 126)
            out += c;
    return out;
}

// "##0": a whole number, halves away from zero.
QString WholeNumber(double value) { return QString::number(std::llround(value)); }
} // namespace

QString ExerciseText(const QString& first, const QString& second, const QString& third)
{
    QString text = QStringList{Typeable(first), Typeable(second), Typeable(third)}.join(QLatin1Char(' '));
    if (text.size() <= kMaxExerciseText)
        return text;
    int cut = kMaxExerciseText;
    // A space at the cut means the text before it already ends on a whole word, so the cut stays
    // at 40.
    if (text[cut] != QLatin1Char(' ')) {
        const int space = static_cast<int>(text.lastIndexOf(QLatin1Char(' '), kMaxExerciseText));
        if (space > 0)
            cut = space;
        // else a single word longer than the line: it is cut where the line ends.
    }
    text.truncate(cut);
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    return text;
}

double WordsPerMinute(int characters, std::int64_t elapsedMs)
{
    if (elapsedMs <= 0)
        return 0;
    // Five characters to a word: 250 characters in 60000 ms gives 1000 * 3000 / 60000 = 50 words
    // per minute.
    return 1000.0 * (characters * 60.0 / 5.0) / static_cast<double>(elapsedMs);
}

std::int64_t TicksBetween(std::uint32_t start, std::uint32_t now)
{
    // Unsigned subtraction wraps, so start 0xFFFFFFF0 and now 0x10 still give 32.
    return static_cast<std::uint32_t>(now - start);
}

QString ResultText(double wordsPerMinute, double accuracy)
{
    return WholeNumber(wordsPerMinute) + QStringLiteral(" words per minute\n")
           + WholeNumber(accuracy * 100.0) + QStringLiteral("% accuracy");
}

void TypingRun::Start(const QString& text)
{
    codes_.clear();
    for (const QChar c : text)
        codes_.push_back(c.unicode());
    codes_.push_back('\r');
    position_ = 0;
    active_ = true;
}

TypingRun::Keystroke TypingRun::Type(int code)
{
    if (!active_ || Done())
        return Keystroke::Ignored;
    if (code != Expected()) {
        ++wrong_;
        return Keystroke::Wrong;
    }
    ++right_;
    ++position_;
    return Keystroke::Right;
}

double TypingRun::Finish(std::uint32_t nowTick)
{
    active_ = false;
    const std::int64_t elapsed = TicksBetween(startTick_, nowTick) - kReachForEnterMs;
    // The closing Enter is not counted as a character, and its reach time is taken off the elapsed
    // time.
    return WordsPerMinute(Count() - 1, elapsed);
}

double TypingRun::Accuracy() const
{
    const int all = right_ + wrong_;
    return all == 0 ? 0.0 : static_cast<double>(right_) / all;
}

} // namespace lexaroo
