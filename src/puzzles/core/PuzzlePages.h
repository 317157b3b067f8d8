#pragma once
#include "CrossPuzzle.h"
#include "FindPuzzle.h"
#include "Printer.h"

#include <QString>

namespace lexaroo {

// The printed puzzles: one page each, to be solved on paper with a pencil.
// Both start with the same heading lines: the credit, "List: " + the list's
// name, and the puzzle's own caption.

// A blank Cross Words puzzle: a grey box holding a white square for every
// square of a word (never a letter), then the words in columns of five.
void PrintCrossPage(Printer& printer, const CrossPuzzle& puzzle, const QString& listName);

// The Find a Word letters row by row in a four-line frame, and the words to
// find beside them. No colours and no found marks: the page is the puzzle.
void PrintFindPage(Printer& printer, const FindPuzzle& puzzle, const QString& listName);

} // namespace lexaroo
