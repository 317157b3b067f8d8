/*
 * Builds the letter tiles as clickable labels, puts them in rows, recaptions them for a list's
 * case and turns typed keys into tile entries. A click and a typed key both end in the same `tile`
 * signal, carrying the tile's index and the key's code (0 for a click), so a game handles both
 * alike.
 */
#include "LetterTiles.h"

#include "ClickLabel.h"
#include "Looks.h"
#include "UiKit.h"

#include <QKeyEvent>

namespace lexaroo {

LetterTiles::LetterTiles(QWidget* parent, const GameState& state, Keyboard& keyboard,
                         const QColor& text, int widthTwips, int heightTwips)
    : QObject(parent), keyboard_(keyboard), width_(widthTwips), height_(heightTwips)
{
    const QFont font = ReadingFont(state, QStringLiteral("Arial"), 14.25, true);
    // Every tile starts at (0, 0); it only takes its place in the game's layout when PlaceRows is
    // called.
    for (int i = 0; i < kTileCount; ++i) {
        auto* t = MakeClickLabel(parent, ArrayName(QStringLiteral("lblLetter"), i),
                                 TileCaption(i, 2), 0, 0, width_, height_);
        t->setFont(font);
        t->setAlignment(Qt::AlignCenter);
        LookBox(t, text);
        // The index is captured by value, so each tile reports its own.
        connect(t, &ClickLabel::clicked, this, [this, i] { emit tile(i, 0); });
        lblLetter[i] = t;
    }
    NameTiles();
}

void LetterTiles::NameTiles()
{
    for (int i = 0; i < kTileCount; ++i)
        lblLetter[i]->setAccessibleName(i == kApostropheTile ? QStringLiteral("Apostrophe")
                                        : i == kHyphenTile   ? QStringLiteral("Hyphen")
                                                             : QStringLiteral("Letter ") + lblLetter[i]->text());
}

void LetterTiles::PlaceRows(int left, int top, int perRow, int stepX, int stepY)
{
    // With perRow 10, tile 13 sits in column 3 of row 1: at left + 3 * stepX, top + stepY.
    for (int i = 0; i < kTileCount; ++i)
        PlaceTwips(lblLetter[i], left + stepX * (i % perRow), top + stepY * (i / perRow), width_,
                   height_);
}

void LetterTiles::ShowListCase(int listCase)
{
    for (int i = 0; i < kTileCount; ++i)
        lblLetter[i]->setText(TileCaption(i, listCase));
    // Names are rebuilt from the new captions, so a screen reader says "Letter a" once lower case
    // is shown.
    NameTiles();
}

bool LetterTiles::TypeKey(QKeyEvent* event)
{
    const int code = TypedCharacter(event->key(), event->modifiers(), event->text());
    // A key that types nothing is left to the focused control.
    if (code == 0)
        return false;
    const int index = TileForKey(code);
    // A character with no tile is used up by the beep and never reaches the focused control.
    if (index < 0) {
        keyboard_.Beep();
        return true;
    }
    emit tile(index, code);
    return true;
}

} // namespace lexaroo
