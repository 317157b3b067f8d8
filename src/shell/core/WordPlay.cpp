/*
 * Judges one word's play under a WordRules set: Present resets it, PutInPlay opens it, and entries
 * and looks move it to Made or Missed, while Abandon ends it unscored. letterPosition_ (1-based)
 * walks the word in letter-by-letter games, while guessing games count uncovered_ positions and
 * remember guessed tiles. penalties_ gathers wrong entries and paid looks.
 */
#include "WordPlay.h"

namespace lexaroo {

void WordPlay::Present(const QString& word)
{
    word_ = word;
    phase_ = Phase::Presented;
    letterPosition_ = 1;
    penalties_ = 0;
    looked_ = false;
    uncovered_ = 0;
    guessed_.reset();
}

void WordPlay::PutInPlay()
{
    if (phase_ == Phase::Presented)
        phase_ = Phase::InPlay;
}

void WordPlay::Abandon()
{
    if (phase_ == Phase::Presented || phase_ == Phase::InPlay)
        phase_ = Phase::Abandoned;
}

WordEnd WordPlay::End() const
{
    switch (phase_) {
    case Phase::Made: return WordEnd::Made;
    case Phase::Missed: return WordEnd::Missed;
    default: return WordEnd::None;
    }
}

QChar WordPlay::Awaited() const
{
    return InPlay() && letterPosition_ <= word_.size() ? word_[letterPosition_ - 1] : QChar();
}

bool WordPlay::Look()
{
    // Looks stop once penalties reach lookRefusedAt. With firstLookFree, only the second and later
    // looks cost one, and lookStartsAgain sends entry back to the first letter.
    if (!InPlay() || penalties_ >= rules_->lookRefusedAt)
        return false;
    if (looked_ || !rules_->firstLookFree)
        ++penalties_;
    looked_ = true;
    if (rules_->lookStartsAgain)
        letterPosition_ = 1;
    return true;
}

bool WordPlay::TakesLetters() const
{
    return InPlay() && (looked_ || !rules_->lettersWaitForALook);
}

EntryResult WordPlay::Enter(int tile, int typedChar, int listCase)
{
    if (rules_->judging == Judging::GuessAnyLetter)
        return GuessLetter(tile, typedChar, listCase);
    if (!TakesLetters())
        return {};
    return EnterJudged(LetterMatches(word_[letterPosition_ - 1], tile, typedChar, listCase));
}

EntryResult WordPlay::EnterJudged(bool right)
{
    EntryResult result;
    if (!TakesLetters())
        return result;
    if (right) {
        result.verdict = EntryResult::Verdict::Right;
        ++letterPosition_;
    } else {
        result.verdict = EntryResult::Verdict::Wrong;
        // Wrong letters at positions up to givenAwayUpTo are still filled in. With givenAwayUpTo
        // 1, a wrong first letter of "cat" moves on to 'a' with one penalty.
        if (letterPosition_ <= rules_->givenAwayUpTo) {
            result.givenAway = true;
            ++letterPosition_;
        }
        if (++penalties_ >= rules_->missAt)
            phase_ = Phase::Missed;
    }
    // A letter given away may be the word's last: nothing is left to enter,
    // so the word is made, with the penalties it took.
    if (phase_ == Phase::InPlay && letterPosition_ > word_.size())
        phase_ = Phase::Made;
    result.lettersMade = LettersMade();
    result.end = End();
    return result;
}

EntryResult WordPlay::GuessLetter(int tile, int typedChar, int listCase)
{
    EntryResult result;
    // A tile already guessed is ignored and costs nothing. A new tile is marked before it is
    // matched, case-blind, against every position.
    if (!InPlay() || guessed_[tile])
        return result;
    guessed_[tile] = true;
    for (int k = 0; k < word_.size(); ++k)
        if (LetterMatches(word_[k], tile, typedChar, listCase, CaseRule::CaseBlind))
            result.uncovered.push_back(k);
    if (!result.uncovered.empty()) {
        result.verdict = EntryResult::Verdict::Right;
        uncovered_ += static_cast<int>(result.uncovered.size());
        // Each matching position counts. Guessing 'o' in "book" uncovers two, so 'b', 'o' and 'k'
        // make the four-letter word in three right guesses.
        if (uncovered_ >= word_.size())
            phase_ = Phase::Made;
    } else {
        result.verdict = EntryResult::Verdict::Wrong;
        if (++penalties_ >= rules_->missAt)
            phase_ = Phase::Missed;
    }
    result.end = End();
    return result;
}

void WordPlay::MissUnplayable()
{
    if (!InPlay())
        return;
    // Penalties are set to missAt so that the outcome reports the full count a missed word
    // carries.
    penalties_ = rules_->missAt;
    phase_ = Phase::Missed;
}

} // namespace lexaroo
