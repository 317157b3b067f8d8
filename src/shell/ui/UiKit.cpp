/*
 * Turns the windows' twip-based designs into Qt widgets. It holds the numbered 16-colour palette,
 * the font substitutions, the choice of reading font and the placement and centring of windows. It
 * also makes named labels, buttons, pictures and the Help/Exit and Help/Stop frames. Each maker
 * sets an object name and places the widget by its design rectangle through PlaceTwips, converting
 * each value with Twips. The text-fitting helpers shrink a label's font one point at a time until
 * its text fits.
 */
#include "UiKit.h"

#include "GameState.h"

#include <QFontDatabase>
#include <QGroupBox>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSvgWidget>
#include <QWidget>
#include <algorithm>

namespace lexaroo {

QColor QBColor(int n)
{
    static const QColor palette[16] = {
        QColor(0, 0, 0),       QColor(0, 0, 128),     QColor(0, 128, 0),     QColor(0, 128, 128),
        QColor(128, 0, 0),     QColor(128, 0, 128),   QColor(128, 128, 0),   QColor(192, 192, 192),
        QColor(128, 128, 128), QColor(0, 0, 255),     QColor(0, 255, 0),     QColor(0, 255, 255),
        QColor(255, 0, 0),     QColor(255, 0, 255),   QColor(255, 255, 0),   QColor(255, 255, 255),
    };
    // Masking with 15 keeps any index in range: 17 gives entry 1, and -1 gives entry 15, which is
    // white.
    return palette[n & 15];
}

void InstallFontSubstitutions()
{
    // Qt uses a substitute only when the named family cannot be found.
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
    QFont::insertSubstitution(QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue"));
}

QFont DesignFont(const QString& family, double points, bool bold)
{
    QFont f(family);
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

QFont ReadingFont(const GameState& state, const QString& designedFamily, double points,
                  bool bold)
{
    const QString andika = QStringLiteral("Andika");
    // Andika is used only when the option is set and the family is installed; otherwise the
    // designed family keeps the same size and weight.
    if (state.options.readingFont && QFontDatabase::hasFamily(andika))
        return DesignFont(andika, points, bold);
    return DesignFont(designedFamily, points, bold);
}

void PlaceTwips(QWidget* w, int left, int top, int width, int height)
{
    // Each value is converted on its own, so the right edge is Twips(left) + Twips(width). For
    // example, left 8 and width 8 give 1 + 1 = 2 pixels, where Twips(16) would be 1.
    w->setGeometry(Twips(left), Twips(top), Twips(width), Twips(height));
}

void SetUpWindow(QWidget* window, int widthTwips, int heightTwips, const QColor& background)
{
    window->setFixedSize(Twips(widthTwips), Twips(heightTwips));
    QPalette pal = window->palette();
    pal.setColor(QPalette::Window, background);
    window->setPalette(pal);
    // Without auto-fill, a plain widget does not paint the palette's Window colour, and the
    // background would not show.
    window->setAutoFillBackground(true);
}

void CentreOnScreen(QWidget* window)
{
    // Uses the primary screen when the window has none yet, and leaves the window where it is if
    // there is no screen at all.
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    // The frame size includes the title bar; on a 1920-pixel-wide area, a 520-pixel frame goes to
    // left 700.
    const QSize frame = window->frameGeometry().size();
    window->move(area.left() + (area.width() - frame.width()) / 2,
                 area.top() + (area.height() - frame.height()) / 2);
}

namespace {
// A new control with its object name, at its design rectangle.
template <class Control>
Control* Placed(Control* control, const QString& name, int left, int top, int width, int height)
{
    control->setObjectName(name);
    PlaceTwips(control, left, top, width, height);
    return control;
}
} // namespace

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, int left, int top,
                  int width, int height)
{
    return Placed(new QLabel(text, parent), name, left, top, width, height);
}

QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& caption, int left,
                        int top, int width, int height)
{
    return Placed(new QPushButton(caption, parent), name, left, top, width, height);
}

namespace {
// The air is added on both sides, so the needed width is the text width plus 8 pixels.
constexpr int kAir = 4; // pixels each side, so letters never touch the border

// Sets the label's text a point smaller at a time, down to 8 pt, until the
// text with its air is no wider than `widest`; returns that width.
int ShrinkTextTo(QLabel* label, int widest)
{
    QFont font = label->font();
    for (;;) {
        const int needed = label->sizeHint().width() + 2 * kAir;
        // The loop stops at 8 pt even when the text is still too wide, so the width returned can
        // exceed `widest`. A 9.75 pt start goes to 8.75, then 7.75, and stops there.
        if (needed <= widest || font.pointSizeF() <= 8)
            return needed;
        font.setPointSizeF(font.pointSizeF() - 1);
        label->setFont(font);
    }
}
} // namespace

void FitWidthToText(QLabel* label, int widest)
{
    // The min keeps the label within `widest` when even the smallest font is too wide; the height
    // is left as it was.
    label->resize(std::min(ShrinkTextTo(label, widest), widest), label->height());
}

// The width needed is ignored here; only the font changes, never the label's size.
void FitTextToWidth(QLabel* label) { ShrinkTextTo(label, label->width()); }

QPushButton* MakePictureButton(QWidget* parent, const QString& name, const QString& picture,
                               const QString& caption, int left, int top, int width, int height)
{
    auto* button = MakeButton(parent, name, caption, left, top, width, height);
    button->setIcon(QIcon(picture));
    // The icon is the shorter side less 8 pixels, or less 20 when a caption needs room. For
    // example, 540 x 615 twips gives 36 x 41 pixels and a 28-pixel icon.
    const int side = std::min(button->width(), button->height()) - (caption.isEmpty() ? 8 : 20);
    button->setIconSize(QSize(side, side));
    return button;
}

QSvgWidget* MakePicture(QWidget* parent, const QString& name, const QString& picture, int left,
                        int top, int width, int height)
{
    return Placed(new QSvgWidget(picture, parent), name, left, top, width, height);
}

QGroupBox* MakeChoiceFrame(QWidget* parent, int left, int top, int width, int height)
{
    auto* frame = new QGroupBox(parent);
    // Every choice frame gets the same name, `fraChoice`.
    frame->setObjectName(QStringLiteral("fraChoice"));
    PlaceTwips(frame, left, top, width, height);
    return frame;
}

QPushButton* MakeBoldButton(QWidget* parent, const QString& name, const QString& caption,
                            int left, int top, int width, int height, double points)
{
    auto* button = MakeButton(parent, name, caption, left, top, width, height);
    // The bold command font always names MS Sans Serif, which InstallFontSubstitutions maps when
    // that family is missing.
    button->setFont(DesignFont(QStringLiteral("MS Sans Serif"), points, true));
    return button;
}

namespace {
QPushButton* MakeChoiceButton(QWidget* frame, const char* name, const char* caption, int left,
                              int top, int width, double points)
{
    // Each choice button is 495 twips high; only its width and point size vary.
    return MakeBoldButton(frame, QString::fromLatin1(name), QString::fromLatin1(caption), left, top,
                          width, 495, points);
}
} // namespace

HelpExitFrame MakeHelpExitFrame(QWidget* parent, int left, int top, int width, int height,
                                int helpLeft, int helpTop, int exitLeft, int exitTop)
{
    QGroupBox* frame = MakeChoiceFrame(parent, left, top, width, height);
    // Both buttons are 1095 twips wide at 8 pt, placed in the frame's own coordinates.
    return {frame, MakeChoiceButton(frame, "cmdHelp", "&Help", helpLeft, helpTop, 1095, 8),
            MakeChoiceButton(frame, "cmdExit", "E&xit", exitLeft, exitTop, 1095, 8)};
}

HelpStopButtons MakeHelpStopButtons(QWidget* parent, int helpLeft, int helpTop, int stopLeft,
                                    int stopTop, int buttonWidth)
{
    return {MakeChoiceButton(parent, "cmdHelp", "&Help", helpLeft, helpTop, buttonWidth, 9.75),
            MakeChoiceButton(parent, "cmdStop", "&Stop", stopLeft, stopTop, buttonWidth, 9.75)};
}

HelpStopFrame MakeHelpStopFrame(QWidget* parent, int left, int top, int width, int height,
                                int helpLeft, int stopLeft, int buttonWidth)
{
    QGroupBox* frame = MakeChoiceFrame(parent, left, top, width, height);
    const HelpStopButtons buttons =
        MakeHelpStopButtons(frame, helpLeft, 240, stopLeft, 240, buttonWidth);
    return {frame, buttons.help, buttons.stop};
}

QString ArrayName(const QString& base, int index)
{
    return QStringLiteral("%1(%2)").arg(base).arg(index);
}

} // namespace lexaroo
