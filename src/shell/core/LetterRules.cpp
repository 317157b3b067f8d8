/*
 * Maps between tiles, typed keys and word characters for the spelling games, and judges whether an
 * entry matches a word's letter. LetterMatches compares either the typed code or the folded
 * caption of the tile entered.
 */
#include "LetterRules.h"

#include "GameState.h"

namespace lexaroo {

QChar TileCaption(int tile, int listCase)
{
    if (tile == kApostropheTile)
        return QLatin1Char('\'');
    if (tile == kHyphenTile)
        return QLatin1Char('-');
    // Any other tile gives a null character, whose code 0 LetterMatches never counts as a match.
    if (tile < 0 || tile > 25)
        return {};
    // Tile 2 shows 'c' in a list of lower case only and 'C' in every other.
    return QChar((listCase == kLowerCaseOnly ? 'a' : 'A') + tile);
}

int TileForKey(int code)
{
    if (code >= 'a' && code <= 'z')
        return code - 'a';
    if (code >= 'A' && code <= 'Z')
        return code - 'A';
    if (code == '\'')
        return kApostropheTile;
    if (code == '-')
        return kHyphenTile;
    return -1;
}

bool IsWordCharacter(QChar c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || IsWordMark(c);
}

bool IsWordMark(QChar c) { return c == u'\'' || c == u'-'; }

int TypedCharacter(int key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return 0;
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab)
        return 0;
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        return '\r';
    if (key == Qt::Key_Backspace)
        return '\b';
    // A key whose text is empty or longer than one character types nothing.
    return text.size() == 1 ? text[0].unicode() : 0;
}

int FoldCode(int code) { return code > 96 ? code - 32 : code; }

bool LetterMatches(QChar expected, int tile, int typedChar, int listCase, CaseRule rule)
{
    // Expected 'B', typed 'b': exact case compares 98 with 66 and fails; a tile click (typedChar
    // 0) compares folded captions, 66 with 66, and matches.
    const bool exactCase = rule == CaseRule::CaseAware && listCase == kBothCases && typedChar != 0;
    const int entered = exactCase ? typedChar : FoldCode(TileCaption(tile, listCase).unicode());
    const int wanted = exactCase ? expected.unicode() : FoldCode(expected.unicode());
    return entered != 0 && entered == wanted;
}

} // namespace lexaroo
