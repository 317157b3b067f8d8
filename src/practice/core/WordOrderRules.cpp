/*
 * Puts words in the game's alphabetical order with a three-stage comparison and runs a Word Order
 * board against that order. OrderBoard keeps the entries, the places filled so far and the next
 * place to fill; Move fills places in turn, and Judge empties the wrong ones and sends the next
 * place back to the first of them.
 */
#include "WordOrderRules.h"

#include "LetterRules.h"

#include <algorithm>

namespace lexaroo {

namespace {

// Rule 1: the letters alone, without case.
QString LetterKey(const QString& word)
{
    QString key;
    key.reserve(word.size());
    for (const QChar c : word)
        if (!IsWordMark(c))
            key.append(c.toLower());
    return key;
}

// Rule 2: the whole word without case, the marks weighing more than any
// letter (the apostrophe less than the hyphen).
QString MarkKey(const QString& word)
{
    QString key;
    key.reserve(word.size());
    for (const QChar c : word) {
        // The apostrophe and hyphen become the two highest 16-bit code units, so they outweigh
        // every letter, and the apostrophe stays below the hyphen.
        if (c == QLatin1Char('\''))
            key.append(QChar(0xFFFE));
        else if (c == QLatin1Char('-'))
            key.append(QChar(0xFFFF));
        else
            key.append(c.toLower());
    }
    return key;
}

bool ComesBefore(const QString& a, const QString& b)
{
    if (const QString ka = LetterKey(a), kb = LetterKey(b); ka != kb)
        return ka < kb;
    if (const QString ka = MarkKey(a), kb = MarkKey(b); ka != kb)
        return ka < kb;
    // Rule 3: the words now differ, if at all, only in the case of letters.
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a[i] != b[i])
            return a[i].isLower();
    // Identical words come before neither, which keeps the comparison a strict weak order as
    // std::sort requires.
    return false;
}

} // namespace

QStringList AlphabeticalOrder(QStringList words)
{
    std::sort(words.begin(), words.end(), ComesBefore);
    return words;
}

void OrderBoard::SetUp(const QStringList& words)
{
    words_ = words.mid(0, kMaxPlaces);
    reference_ = AlphabeticalOrder(words_);
    moved_.fill(false);
    places_.fill(kNoPlace);
    // Only the game's places start empty (-1); the rest stay kNoPlace, so Move's search steps over
    // them to kPastLastPlace.
    std::fill_n(places_.begin(), words_.size(), -1);
    next_ = 0;
}

bool OrderBoard::Move(int entry)
{
    if (entry < 0 || entry >= Size() || moved_[entry] || ReadyToJudge())
        return false;
    places_[next_] = entry;
    moved_[entry] = true;
    do
        ++next_;
    while (next_ < kPastLastPlace && places_[next_] != -1);
    return true;
}

QList<int> OrderBoard::Judge()
{
    QList<int> wrong;
    for (int place = 0; place < Size(); ++place) {
        const int entry = places_[place];
        if (entry >= 0 && words_[entry] == reference_[place])
            continue;
        if (entry >= 0)
            moved_[entry] = false;
        places_[place] = -1;
        wrong.append(place);
    }
    if (!wrong.isEmpty())
        next_ = wrong.first();
    return wrong;
}

} // namespace lexaroo
