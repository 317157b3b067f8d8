#pragma once
#include "WormField.h"

#include <QFont>
#include <QPixmap>
#include <QWidget>
#include <initializer_list>

namespace lexaroo {

// Word Worm's playing field on screen: black, the letters in white, the
// worm copied from cell-sized pictures of its head and body. Every paint
// comes straight from the field's grid and draws only the cells it is asked
// for, so a move costs two cells and an uncovered field comes back exactly.
class WormFieldView : public QWidget {
    Q_OBJECT
public:
    // `letterFont` draws the letters lying in the field.
    WormFieldView(QWidget* parent, const WormField& field, const QFont& letterFont);

    // Lays the cells out for the view's size and renders the head and body
    // pictures to one cell each, once.
    void LayOut();
    const CellLayout& Cells() const { return cells_; }

    // Draws these cells now, from the grid.
    void DrawCells(std::initializer_list<Cell> cells);

signals:
    // A key pressed while the field has the focus (a Qt key code).
    void keyPressed(int key);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void DrawCell(QPainter& painter, Cell cell);

    const WormField& field_;
    CellLayout cells_;
    QPixmap picWorm_; // the head
    QPixmap picBody_;
    QFont letterFont_;
};

} // namespace lexaroo
