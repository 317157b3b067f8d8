#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <array>

namespace lexaroo {

// The words in alphabetical order: the order Word Order asks the child for.
// This is the one place the order is decided. The rule, from first to last
// say:
//   1. Only the letters count, and a capital counts as its small letter:
//      "apple" comes before "Banana". An apostrophe or hyphen is passed
//      over, so "can't" goes where "cant" would, and "x-ray" where "xray"
//      would. Letters are compared one by one; a word that ends first comes
//      first ("car" before "cart").
//   2. Words with the same letters: the one without an apostrophe or hyphen
//      at the first place where they differ comes first ("cant" before
//      "can't"), and an apostrophe before a hyphen.
//   3. Words equal apart from case: at the first letter where the case
//      differs, the small letter comes first ("polish" before "Polish").
// Characters other than letters, "'" and "-" (only in hand-made list files)
// count like letters, by their character code.
// Identical words are equal and interchangeable.
QStringList AlphabeticalOrder(QStringList words);

// A Word Order game's board: the words in the Unordered column (entries
// 0..N-1), the Ordered column's places 0..N-1 and the place the next
// clicked word goes to. Ten places at most.
class OrderBoard {
public:
    static constexpr int kMaxPlaces = 10;
    // The next place once every place has been passed: time to judge.
    static constexpr int kPastLastPlace = 10;

    // A new round with these words as entries 0..N-1 (only the first ten
    // are used): nothing moved, every place empty, next place 0, and the
    // reference order made afresh.
    void SetUp(const QStringList& words);

    int Size() const { return static_cast<int>(words_.size()); }
    const QString& Word(int entry) const { return words_[entry]; }
    bool Moved(int entry) const { return moved_[entry]; }
    int NextPlace() const { return next_; }
    // Every place has been filled in turn: the column is ready to judge.
    bool ReadyToJudge() const { return next_ >= kPastLastPlace; }
    // The word that belongs in each place.
    const QStringList& Reference() const { return reference_; }

    // Puts entry `entry`'s word in the next place and moves the next place
    // on, never back: up at least one, to the next empty place, or past the
    // last. False (and nothing changes) when the entry has been moved or
    // the column is full.
    bool Move(int entry);

    // Judges the column: every place whose word is not exactly (case and
    // all) the reference word of that place is emptied and its word goes
    // back to its entry. Returns those places, lowest first; when there are
    // any, the next place becomes the lowest empty one.
    QList<int> Judge();

private:
    QStringList words_;
    QStringList reference_;
    std::array<bool, kMaxPlaces> moved_{};
    // Places past the game's size are never empty, so the search for the
    // next place walks over them to the end.
    static constexpr int kNoPlace = -2;
    std::array<int, kMaxPlaces> places_{};
    int next_ = 0;
};

} // namespace lexaroo
