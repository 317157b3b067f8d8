// The keyboard data: the generated "key5.dat" against the keyboard as drawn,
// reading damaged files, and the keys and Shift hints shown for a character.
#include "KeyData.h"
#include "TestFiles.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>
#include <string>

using namespace lexaroo;
using lexaroo::fakes::ProgramFolder;

namespace {

// A US keyboard as the Typewriter draws it, spelled out here independently
// of the source the file is built from: each row's characters alone and with
// Shift, and the keys that are not drawn with the key that stands in.
struct UsRow {
    const char* plain;
    const char* shifted;
};
const UsRow kUsRows[4] = {
    {"1234567890-=", "!@#$%^&*()_+"},
    {"qwertyuiop[]", "QWERTYUIOP{}"},
    {"asdfghjkl;'", "ASDFGHJKL:\""},
    {"zxcvbnm,./", "ZXCVBNM<>?"},
};

struct Expected {
    int row;
    int place;
    bool shifted;
};

std::map<int, Expected> UsKeyboard()
{
    std::map<int, Expected> keys;
    for (int row = 1; row <= 4; ++row)
        for (int place = 1; kUsRows[row - 1].plain[place - 1] != '\0'; ++place) {
            keys[kUsRows[row - 1].plain[place - 1]] = {row, place, false};
            keys[kUsRows[row - 1].shifted[place - 1]] = {row, place, true};
        }
    keys['\\'] = {2, 12, false}; // beside "]"
    keys['|'] = {2, 12, true};
    keys['`'] = {1, 1, false}; // beside "1"
    keys['~'] = {1, 1, true};
    return keys;
}

// A data file where the characters given have the records given and every
// other character has none (0,0).
QByteArray DataText(const std::map<int, std::pair<int, int>>& records)
{
    QByteArray text;
    for (int code = 33; code <= 126; ++code) {
        const auto it = records.find(code);
        const auto [row, place] = it == records.end() ? std::pair{0, 0} : it->second;
        text += QByteArray::number(row) + ',' + QByteArray::number(place) + ','
                + QByteArray::number(code) + '\n';
    }
    return text;
}

} // namespace

TEST(KeyData, GeneratedFileLightsTheDrawnKeyAndTheOtherHandsShiftForEveryCharacter)
{
    const QString path = ProgramFolder() + "key5.dat";
    const QByteArray raw = fakes::ReadFile(path);
    ASSERT_FALSE(raw.isEmpty()) << path.toStdString() << " is missing";
    const QList<QByteArray> lines = raw.trimmed().split('\n');
    ASSERT_EQ(lines.size(), 94);

    const KeyData data = KeyData::Read(path);
    const auto us = UsKeyboard();
    ASSERT_EQ(us.size(), 94u);
    for (int code = 33; code <= 126; ++code) {
        SCOPED_TRACE(std::string("character '") + static_cast<char>(code) + "'");
        // The third value names the character, for people reading the file.
        EXPECT_TRUE(lines[code - 33].endsWith("," + QByteArray::number(code)));
        const Expected want = us.at(code);
        const KeyRecord got = data.For(code);
        EXPECT_EQ(std::abs(got.row), want.row);
        EXPECT_EQ(std::abs(got.place), want.place);
        const bool leftHand = want.place <= 5;
        EXPECT_EQ(got.row < 0, want.shifted && !leftHand) << "left Shift";
        EXPECT_EQ(got.place < 0, want.shifted && leftHand) << "right Shift";
        // The key lit is drawn with that key's caption.
        EXPECT_EQ(keys::KeyCaption(want.row, want.place),
                  std::toupper(kUsRows[want.row - 1].plain[want.place - 1]));
    }
}

TEST(KeyData, ReadsNumbersSeparatedByCommasOrLineEnds)
{
    // "!" on two lines, '"' with CR LF and spaces, "#" one number per line.
    const KeyData data = KeyData::Parse("1,-1,33\r\n -3 , 11 ,34\r\n1\n-3\n35\n");
    EXPECT_EQ(data.For('!').row, 1);
    EXPECT_EQ(data.For('!').place, -1);
    EXPECT_EQ(data.For('"').row, -3);
    EXPECT_EQ(data.For('"').place, 11);
    EXPECT_EQ(data.For('#').place, -3);
    // The file ended there: the rest have no key.
    EXPECT_FALSE(data.For('$').HasKey());
    EXPECT_FALSE(data.For('~').HasKey());
}

TEST(KeyData, DamagedFilesLeaveCharactersWithoutAKey)
{
    struct Case {
        const char* name;
        QByteArray text;
        int code;
        bool hasKey;
    };
    const QByteArray full = DataText({{'!', {1, -1}}, {'A', {3, -1}}, {'~', {1, -1}}});
    const Case cases[] = {
        {"a whole file", full, '~', true},
        {"a record cut short", "1,-1,33\n2,", '"', false},
        {"a field that is no number stops the reading", "1,-1,33\n2,x,34\n2,1,35\n", '#', false},
        {"the records before it stay", "1,-1,33\n2,x,34\n", '!', true},
        {"row 5 is not drawn", "5,1,33\n", '!', false},
        {"row 1 has 12 places", "1,13,33\n", '!', false},
        {"row 3 has 11", "-3,12,33\n", '!', false},
        {"place 0", "1,0,33\n", '!', false},
        {"an empty file", "", '!', false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(KeyData::Parse(c.text).For(c.code).HasKey(), c.hasKey);
    }
    EXPECT_FALSE(KeyData::Parse(full).For(32).HasKey()) << "space is handled apart";
    EXPECT_FALSE(KeyData::Parse(full).For(127).HasKey());

    QTemporaryDir dir;
    EXPECT_FALSE(KeyData::Read(dir.filePath("key5.dat")).For('!').HasKey()) << "missing file";
}

TEST(KeyData, HintLightsTheKeyAndTheShiftThatCapsLockLeavesToPress)
{
    const KeyData data = KeyData::Parse(DataText({
        {'A', {3, -1}}, {'a', {3, 1}},   // left hand: right Shift
        {'J', {-3, 7}}, {'j', {3, 7}},   // right hand: left Shift
        {'!', {1, -1}}, {'1', {1, 1}},
        {':', {-3, 10}},
        {'y', {2, 6}},                   // its capital has no record
    }));
    struct Case {
        const char* name;
        int code;
        bool caps;
        int key;
        bool left;
        bool right;
    };
    const Case cases[] = {
        {"small letter", 'a', false, 76, false, false},
        {"capital", 'A', false, 76, false, true},
        {"capital, Caps Lock on", 'A', true, 76, false, false},
        {"small letter, Caps Lock on: the capital's Shift", 'a', true, 76, false, true},
        {"right-hand capital", 'J', false, 82, true, false},
        {"right-hand small letter, Caps Lock on", 'j', true, 82, true, false},
        {"symbol keeps its Shift with Caps Lock on", '!', true, 52, false, true},
        {"right-hand symbol, Caps Lock on", ':', true, 85, true, false},
        {"digit, Caps Lock on", '1', true, 52, false, false},
        {"capital without a record: no Shift", 'y', true, 69, false, false},
        {"no record: nothing lit", 'b', false, -1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const KeyHint hint = HintFor(c.code, data, c.caps);
        EXPECT_EQ(hint.key, c.key);
        EXPECT_EQ(hint.leftShift, c.left);
        EXPECT_EQ(hint.rightShift, c.right);
    }
}

TEST(KeyData, ArrowPointsAtTheRowOfTheKey)
{
    const KeyData data = KeyData::Parse(DataText({
        {'1', {1, 1}}, {'q', {2, 1}}, {'a', {3, 1}}, {':', {-3, 10}}, {'z', {4, 1}}, {'?', {-4, 10}},
    }));
    const std::pair<int, ArrowRow> cases[] = {
        {'1', ArrowRow::Digit}, {'q', ArrowRow::Upper}, {'a', ArrowRow::Middle},
        {':', ArrowRow::Middle}, {'z', ArrowRow::Lower}, {'?', ArrowRow::Lower},
        {' ', ArrowRow::Space}, {'\r', ArrowRow::Middle}, {'b', ArrowRow::None},
    };
    for (const auto& [code, row] : cases)
        EXPECT_EQ(ArrowRowFor(code, data), row) << "code " << code;
}
