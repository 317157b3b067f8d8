#pragma once
#include "CrossPuzzle.h"
#include "FindPuzzle.h"
#include "GridCell.h"
#include "Random.h"

#include <QString>
#include <QStringList>
#include <ostream>
#include <vector>

namespace lexaroo {
// How a failed check shows a square.
inline void PrintTo(const GridCell& cell, std::ostream* out)
{
    *out << "(" << cell.row << ", " << cell.col << ")";
}
} // namespace lexaroo

namespace lexaroo::testing {

// Counts the draws a builder takes from another generator.
class CountingRandom : public Random {
public:
    explicit CountingRandom(Random& inner) : inner_(inner) {}
    double Draw() override
    {
        ++draws;
        return inner_.Draw();
    }
    void Randomize() override { inner_.Randomize(); }
    int draws = 0;

private:
    Random& inner_;
};

// Keeps every draw a builder takes from another generator.
class RecordingRandom : public Random {
public:
    explicit RecordingRandom(Random& inner) : inner_(inner) {}
    double Draw() override
    {
        draws.push_back(inner_.Draw());
        return draws.back();
    }
    void Randomize() override { inner_.Randomize(); }
    std::vector<double> draws;

private:
    Random& inner_;
};

// Plays recorded draws from `next` on; past their end it draws from a seeded
// generator and says so in `overran`.
class ReplayRandom : public Random {
public:
    explicit ReplayRandom(std::vector<double> draws, std::uint32_t seed = 1)
        : draws_(std::move(draws)), beyond_(seed)
    {
    }
    double Draw() override
    {
        if (next < draws_.size())
            return draws_[next++];
        ++next;
        overran = true;
        return beyond_.Draw();
    }
    void Randomize() override {}
    std::size_t next = 0;
    bool overran = false;

private:
    std::vector<double> draws_;
    MtRandom beyond_;
};

// A word list for the property runs, with what it is meant to exercise.
struct NamedList {
    const char* name;
    QStringList words;
};
std::vector<NamedList> PropertyLists();

// The letters of a Cross Words puzzle, written word by word.
CrossGrid CrossLetters(const CrossPuzzle& puzzle);

// Readable dumps, as kept in the golden files: the draw count, the word
// table and the grid ("." where no word lies in Cross Words).
QString DescribeCross(const CrossPuzzle& puzzle, int draws);
QString DescribeFind(const FindPuzzle& puzzle, int draws);

// Small puzzles to play on: what the builders make of `words` with the
// first seed (counting from 1) that places every one of them.
CrossPuzzle CrossWithEveryWord(const QStringList& words);
FindPuzzle FindWithEveryWord(const QStringList& words);

// The placed-word number of a word (upper case), 0 when it is not placed.
int CrossNumber(const CrossPuzzle& puzzle, const QString& text);
// The list position (clueOrder) of a placed word.
int CrossPosition(const CrossPuzzle& puzzle, const QString& text);
// A placed word's squares, first letter to last.
std::vector<GridCell> CrossCells(const CrossPuzzle& puzzle, const QString& text);
// The hidden-word slot of a word, 0 when it is not hidden.
int FindSlotOf(const FindPuzzle& puzzle, const QString& text);
std::vector<GridCell> FindCells(const FindSlot& slot);

} // namespace lexaroo::testing
