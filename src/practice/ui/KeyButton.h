#pragma once
#include <QPushButton>
#include <optional>

class QSvgRenderer;

namespace lexaroo {

// A key of the Typewriter's on-screen keyboard: a button that can carry a
// picture, drawn over the whole key with the caption on top. A key with a
// picture is lit.
class KeyButton : public QPushButton {
    Q_OBJECT
public:
    explicit KeyButton(const QString& caption = {}, QWidget* parent = nullptr);

    // The picture is shared, not owned; nullptr takes it away.
    void SetPicture(QSvgRenderer* picture);
    // The caption's colour, and the key's face (the style's own without one).
    void SetColors(const QColor& caption, std::optional<QColor> face = {});

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSvgRenderer* picture_ = nullptr;
};

} // namespace lexaroo
