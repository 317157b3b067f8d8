#pragma once
#include "GameState.h"

#include <QDialog>
#include <QVector>

namespace lexaroo {

// The results screen of the five scored games: the score sentence and the
// words tried or spelled correctly and those to study more, with the name of
// the child playing once profiles are made. Practise These makes the words
// to study the current list.
class frmResults : public QDialog {
    Q_OBJECT
public:
    frmResults(GameState& state, const QString& caption, QWidget* parent = nullptr);

private:
    void PractiseClick();

    // The cells `base(1)`, `base(2)`, ... at `cells`, holding `words`.
    void MakeCells(const QString& base, const QVector<QPoint>& cells, const QStringList& words);

    GameState& state_;
};

// Opens the results screen modally with the game's title in its caption and
// returns when it has been closed.
void ShowResults(GameState& state, const QString& title);

} // namespace lexaroo
