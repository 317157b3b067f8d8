/*
 * Keeps a scored game's tally in the shared GameState while WordPlay judges each word. Open clears
 * the marks and shuffles order_, and NextWord presents order_[WordsTried]. Entries and looks mark
 * the word tried, FinishWord scores it once, and Stop takes back an untouched word. attempted_ and
 * finished_ guard those one-time steps for each word.
 */
#include "ScoredRun.h"

#include "Scoring.h"
#include "Services.h"

namespace lexaroo {

void ScoredRun::Open(Random& random)
{
    for (int i = 1; i <= kMaxWords; ++i)
        state_.WordStatus[i] = 0;
    ShuffleOrder(random, state_.WordCount, order_);
    state_.WordsTried = 0;
    state_.WordsMissed = 0;
    state_.ScorePoints = 0;
    attempted_ = false;
    finished_ = false;
    word_.clear();
    // Presenting an empty word leaves the play without an end, so a FinishWord before the first
    // NextWord yields nothing.
    play_.Present(word_);
}

bool ScoredRun::NextWord()
{
    ++state_.WordsTried;
    // WordsTried is raised first so that it indexes order_. With WordCount 3, the fourth call
    // finds 4 and sets it back to 3.
    if (state_.WordsTried > state_.WordCount) {
        state_.WordsTried = state_.WordCount;
        return false;
    }
    word_ = state_.Words[ListIndex()];
    play_.Present(word_);
    attempted_ = false;
    finished_ = false;
    return true;
}

void ScoredRun::Attempt()
{
    if (play_.InPlay())
        Acted();
}

void ScoredRun::Acted()
{
    attempted_ = true;
    state_.WordStatus[ListIndex()] = 1;
}

bool ScoredRun::Look()
{
    Attempt();
    return play_.Look();
}

EntryResult ScoredRun::Enter(int tile, int typedChar)
{
    return Taken(play_.Enter(tile, typedChar, state_.ListCase));
}

EntryResult ScoredRun::EnterJudged(bool right)
{
    return Taken(play_.EnterJudged(right));
}

EntryResult ScoredRun::Taken(EntryResult result)
{
    if (result.verdict != EntryResult::Verdict::Ignored)
        Acted();
    return result;
}

void ScoredRun::MissUnplayable()
{
    Attempt();
    play_.MissUnplayable();
}

std::optional<WordOutcome> ScoredRun::FinishWord()
{
    const WordEnd end = play_.End();
    if (end == WordEnd::None || finished_)
        return std::nullopt;
    finished_ = true;
    const bool made = end == WordEnd::Made;
    if (!made) {
        ++state_.WordsMissed;
        state_.WordStatus[ListIndex()] = -1;
    }
    const int before = state_.ScorePoints;
    // Under the penalty rule, AddWordPoints gives the points even for a missed word. Otherwise a
    // made word adds 10 and a missed word adds nothing.
    if (play_.Rules().points == WordPoints::PenaltyRule)
        state_.ScorePoints = static_cast<std::int16_t>(AddWordPoints(before, play_.Penalties()));
    else if (made)
        state_.ScorePoints = static_cast<std::int16_t>(before + 10);
    return WordOutcome{word_, ListIndex(), play_.Penalties(), made, state_.ScorePoints - before};
}

int ScoredRun::ScoreBarPercent() const
{
    return lexaroo::ScoreBarPercent(state_.ScorePoints, state_.WordsTried);
}

void ScoredRun::Stop()
{
    play_.Abandon();
    // With no action taken, the current word was never tried, so WordsTried 5 drops back to 4.
    if (!attempted_ && state_.WordsTried > 0)
        --state_.WordsTried;
    attempted_ = true; // a second Stop takes nothing more back
}

} // namespace lexaroo
