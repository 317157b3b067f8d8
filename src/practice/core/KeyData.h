#pragma once
#include "DrawnKeys.h"

#include <QString>
#include <array>

namespace lexaroo {

// Where the key that types a character sits, as "key5.dat" gives it: row
// 1..4 and place counted from 1 at the left. A negative row asks for the left
// Shift to be shown held, a negative place for the right one. Row 0 means the
// character has no key on the drawn keyboard.
struct KeyRecord {
    int row = 0;
    int place = 0;

    bool HasKey() const { return row != 0; }
    int KeyIndex() const { return keys::KeyIndex(row < 0 ? -row : row, place < 0 ? -place : place); }
};

// The keyboard data file: three numbers for each character 33..126 (row,
// place and a third value that is not used), separated by commas or line
// ends.
class KeyData {
public:
    // Reads the file. A missing or short file, or one that stops making
    // sense (a field that is not a whole number), leaves the characters it
    // does not reach without a key; a record naming a key the keyboard does
    // not draw is left without one too, so no hint points at nothing.
    static KeyData Read(const QString& path);
    static KeyData Parse(const QByteArray& text);

    // The record of a character; an empty one outside 33..126.
    KeyRecord For(int code) const;

private:
    std::array<KeyRecord, keys::kRecordCount> records_{};
};

// The keys `ShowNextKey` lights for a character: its own key (-1 for none)
// and the Shift keys. Caps Lock stands in for Shift on letters, so with it
// on an upper-case letter shows no Shift and a lower-case letter shows the
// Shift its capital would use. Caps Lock does nothing for other characters,
// which keep their Shift.
struct KeyHint {
    int key = -1;
    bool leftShift = false;
    bool rightShift = false;
};
KeyHint HintFor(int code, const KeyData& data, bool capsLock);

// The five rows the arrow points at.
enum class ArrowRow { None, Middle, Upper, Lower, Digit, Space };

// The row of a character: the space bar for a space, the middle row for
// Enter (13), otherwise the row of its key; None when it has no key.
ArrowRow ArrowRowFor(int code, const KeyData& data);

} // namespace lexaroo
