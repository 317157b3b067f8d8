// The word boxes' key filter, the printed list's lines and the saved file's
// name: the rules of the list editor that need no window.
#include "EditorRules.h"

#include <gtest/gtest.h>

using namespace lexaroo;

namespace {
// length is the number of characters already in the box; selected is how many of them a typed key
// would replace.
struct KeyCase {
    const char* name;
    int key;
    Qt::KeyboardModifiers modifiers;
    QString text;
    int length;
    int selected;
    WordKey expected;
};
} // namespace

// A word box takes letters, apostrophes and hyphens. Backspace, Delete and arrow keys edit the
// text, and Return or keypad Enter moves to the next box. Every other key beeps, including any key
// with Control held, whatever text it carries. A character that would make a 13th is refused,
// unless a selection frees room.
TEST(EditorRules, KeyFilter)
{
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    const KeyCase cases[] = {
        {"lower letter", Qt::Key_A, none, "a", 0, 0, WordKey::Insert},
        {"capital letter", Qt::Key_Z, shift, "Z", 3, 0, WordKey::Insert},
        {"apostrophe", Qt::Key_Apostrophe, none, "'", 3, 0, WordKey::Insert},
        {"hyphen", Qt::Key_Minus, none, "-", 3, 0, WordKey::Insert},
        {"backspace", Qt::Key_Backspace, none, "\b", 3, 0, WordKey::Edit},
        {"return", Qt::Key_Return, none, "\r", 3, 0, WordKey::NextBox},
        {"keypad enter", Qt::Key_Enter, Qt::KeypadModifier, "\r", 0, 0, WordKey::NextBox},
        {"space", Qt::Key_Space, none, " ", 3, 0, WordKey::Beep},
        {"digit", Qt::Key_7, none, "7", 3, 0, WordKey::Beep},
        {"full stop", Qt::Key_Period, none, ".", 3, 0, WordKey::Beep},
        {"double quote", Qt::Key_QuoteDbl, shift, "\"", 3, 0, WordKey::Beep},
        {"comma", Qt::Key_Comma, none, ",", 3, 0, WordKey::Beep},
        {"accented letter", Qt::Key_Eacute, none, QString(QChar(0xE9)), 3, 0, WordKey::Beep},
        {"escape", Qt::Key_Escape, none, "\x1b", 3, 0, WordKey::Beep},
        {"paste", Qt::Key_V, ctrl, "\x16", 3, 0, WordKey::Beep},
        {"paste as the test tool types it", Qt::Key_V, ctrl, "v", 3, 0, WordKey::Beep},
        {"arrow", Qt::Key_Left, none, "", 3, 0, WordKey::Edit},
        {"word jump", Qt::Key_Left, ctrl, "", 3, 0, WordKey::Edit},
        {"delete", Qt::Key_Delete, none, "\x7f", 3, 0, WordKey::Edit},
        {"twelfth letter", Qt::Key_A, none, "a", 11, 0, WordKey::Insert},
        {"thirteenth letter", Qt::Key_A, none, "a", 12, 0, WordKey::Refuse},
        {"thirteenth apostrophe", Qt::Key_Apostrophe, none, "'", 12, 0, WordKey::Refuse},
        {"over a selection", Qt::Key_A, none, "a", 12, 2, WordKey::Insert},
        {"bad key in a full box", Qt::Key_1, none, "1", 12, 0, WordKey::Beep},
    };
    // "bad key in a full box" beeps rather than being refused, so a key's kind is judged before
    // the length limit.
    for (const KeyCase& c : cases)
        EXPECT_EQ(FilterWordKey(c.key, c.modifiers, c.text, c.length, c.selected), c.expected)
            << c.name;
}

// The first seven lines are a heading: three blank lines, the title, a blank, the list's name and
// a blank. Each word line follows with its number right-aligned so " - " always starts at column
// 12. For example, "1" gets eleven spaces and "10" gets ten.
TEST(EditorRules, PrintedLinesLineUpTheNumbers)
{
    GameState state;
    state.ListName = QStringLiteral("G2LIST3");
    const QStringList words{"cat", "dog", "emu", "fox", "gnu", "hen", "jay", "koi",
                            "lark", "mole", "newt", "owl's"};
    for (int i = 0; i < words.size(); ++i)
        state.Words[i + 1] = words[i];
    state.WordCount = static_cast<std::int16_t>(words.size());

    const QStringList lines = PrintListLines(state);
    const QStringList head{"", "", "", "          Lexaroo Spelling Word List", "",
                           "          List: G2LIST3", ""};
    EXPECT_EQ(lines.mid(0, 7), head);
    ASSERT_EQ(lines.size(), 7 + 12);
    EXPECT_EQ(lines[7], QStringLiteral("           1 - cat"));
    EXPECT_EQ(lines[15], QStringLiteral("           9 - lark"));
    EXPECT_EQ(lines[16], QStringLiteral("          10 - mole"));
    EXPECT_EQ(lines[18], QStringLiteral("          12 - owl's"));
    for (int i = 7; i < lines.size(); ++i)
        EXPECT_EQ(lines[i].indexOf(" - "), 12) << i;
}

// A full list prints 7 heading lines plus all 30 words, with the last one numbered 30.
TEST(EditorRules, PrintedLinesOfAFullList)
{
    GameState state;
    state.ListName = QStringLiteral("NONE");
    for (int i = 1; i <= kMaxWords; ++i)
        state.Words[i] = QStringLiteral("w%1").arg(i);
    state.WordCount = kMaxWords;
    const QStringList lines = PrintListLines(state);
    ASSERT_EQ(lines.size(), 7 + 30);
    EXPECT_EQ(lines.last(), QStringLiteral("          30 - w30"));
}

// ".bsl" is added only when the name does not already end with it in any letter case. Another
// extension stays, so "my.list" becomes "my.list.bsl".
TEST(EditorRules, SavedNameGetsTheListExtension)
{
    const std::pair<QString, QString> cases[] = {
        {"/lists/ANIMALS.bsl", "/lists/ANIMALS.bsl"},   // with it
        {"/lists/ANIMALS.BSL", "/lists/ANIMALS.BSL"},   // in capitals
        {"/lists/ANIMALS", "/lists/ANIMALS.bsl"},       // without
        {"/lists/my.list", "/lists/my.list.bsl"},       // another dot
    };
    for (const auto& [chosen, saved] : cases)
        EXPECT_EQ(WithListExtension(chosen), saved) << chosen.toStdString();
}
