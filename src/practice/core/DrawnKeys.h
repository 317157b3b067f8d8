#pragma once
// The Typewriter's on-screen keyboard as the window draws it: which `cmdKey`
// stands at each (row, place) and what it shows. Plain C++ so the build tool
// that writes "key5.dat" checks its source against the same table.
#include <array>
#include <string_view>

namespace lexaroo::keys {

// The character codes "key5.dat" holds a record for, in this order.
constexpr int kFirstCode = 33;
constexpr int kLastCode = 126;
constexpr int kRecordCount = kLastCode - kFirstCode + 1;

constexpr int kRowCount = 4; // 1 digit, 2 upper letter, 3 middle (home), 4 lower

struct KeyRow {
    int firstKey;              // cmdKey index of place 1
    std::string_view captions; // one character per place, from the left
};

constexpr std::array<KeyRow, kRowCount> kRows{{
    {52, "1234567890-="},
    {64, "QWERTYUIOP[]"},
    {76, "ASDFGHJKL;'"},
    {89, "ZXCVBNM,./"},
}};

// The keys that type no character of their own.
constexpr int kCapsLockKey = 0;
constexpr int kEnterKey = 87;
constexpr int kLeftShiftKey = 88;
constexpr int kRightShiftKey = 99;
constexpr int kKeyIndexCount = 100; // cmdKey indexes 0..99

constexpr int PlacesInRow(int row)
{
    return row >= 1 && row <= kRowCount ? static_cast<int>(kRows[row - 1].captions.size()) : 0;
}

// cmdKey index of the key at (row, place); -1 when no key is drawn there.
constexpr int KeyIndex(int row, int place)
{
    if (place < 1 || place > PlacesInRow(row))
        return -1;
    return kRows[row - 1].firstKey + place - 1;
}

// The caption of the key at (row, place); '\0' when none is drawn there.
constexpr char KeyCaption(int row, int place)
{
    return KeyIndex(row, place) < 0 ? '\0' : kRows[row - 1].captions[place - 1];
}

} // namespace lexaroo::keys
