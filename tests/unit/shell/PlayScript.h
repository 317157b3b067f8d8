#pragma once
#include "LetterRules.h"
#include "WordPlay.h"

#include <QString>

namespace lexaroo::testing {

// What a child's moves on a word came to.
struct PlayTrace {
    // One character a move: 'L' a look taken, 'l' one refused; 'r' a right
    // entry, 'w' a wrong one, 'g' a wrong one that gave the letter away;
    // '.' an entry ignored.
    QString moves;
    // The letters made after each move, as digits.
    QString made;
};

// Plays `script`, one move a character: '^' a look; '!' and '~' an entry
// the game judged itself, right or wrong; '#' and a character, a click on
// that character's tile; any other character, that key typed.
template <class Player>
PlayTrace PlayScript(Player& player, const QString& script)
{
    PlayTrace trace;
    for (qsizetype i = 0; i < script.size(); ++i) {
        const QChar move = script[i];
        if (move == u'^') {
            trace.moves += player.Look() ? u'L' : u'l';
        } else {
            EntryResult entry;
            if (move == u'!' || move == u'~') {
                entry = player.EnterJudged(move == u'!');
            } else {
                const bool click = move == u'#';
                const QChar key = click ? script[++i] : move;
                entry = player.Enter(TileForKey(key.unicode()), click ? 0 : key.unicode());
            }
            switch (entry.verdict) {
            case EntryResult::Verdict::Ignored: trace.moves += u'.'; break;
            case EntryResult::Verdict::Right: trace.moves += u'r'; break;
            case EntryResult::Verdict::Wrong: trace.moves += entry.givenAway ? u'g' : u'w'; break;
            }
        }
        trace.made += QString::number(player.LettersMade());
    }
    return trace;
}

} // namespace lexaroo::testing
