#pragma once
#include "GameState.h"

#include <QDialog>
#include <QVector>

namespace lexaroo {

// The results screen of the five scored games: the score sentence and the
// words tried or spelled correctly and those to study more.
class frmResults : public QDialog {
    Q_OBJECT
public:
    frmResults(const GameState& state, const QString& caption, QWidget* parent = nullptr);

private:
    // The cells `base(1)`, `base(2)`, ... at `cells`, holding `words`.
    void MakeCells(const QString& base, const QVector<QPoint>& cells, const QStringList& words);
};

// Opens the results screen modally with the game's title in its caption and
// returns when it has been closed.
void ShowResults(const GameState& state, const QString& title);

} // namespace lexaroo
