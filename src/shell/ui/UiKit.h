#pragma once
#include <QColor>
#include <QFont>
#include <QString>
#include <limits>

class QGroupBox;
class QWidget;
class QLabel;
class QPushButton;
class QSvgWidget;

namespace lexaroo {

struct GameState;

// Window geometry is designed in twips; 15 twips make one logical pixel and
// Qt's high-DPI scaling does the rest.
constexpr int Twips(int twips) { return (twips + 7) / 15; }

// The 16-colour palette the designs name by number.
QColor QBColor(int n);

// Maps the design font families to installed metric-compatible ones, so text
// fits the boxes it was laid out for. Call once at start-up.
void InstallFontSubstitutions();

QFont DesignFont(const QString& family, double points, bool bold = false);

// The font of text a child reads (letters, words, puzzle grids): the
// designed one, or the same size and weight in Andika (single-storey a and
// g, b/d/p/q told apart) when the reading letters are chosen and the family
// is installed. Captions, titles and buttons keep DesignFont.
QFont ReadingFont(const GameState& state, const QString& designedFamily, double points,
                  bool bold = false);

// Places a control by its design rectangle in twips.
void PlaceTwips(QWidget* w, int left, int top, int width, int height);

// Makes a top-level window fixed-size (in twips) with a background colour.
void SetUpWindow(QWidget* window, int widthTwips, int heightTwips, const QColor& background);

// Centres a window on its screen: Left = (screen width - window width) * 0.5.
void CentreOnScreen(QWidget* window);

// A label or push button with an object name, design rectangle and caption.
QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, int left,
                  int top, int width, int height);
QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& caption,
                        int left, int top, int width, int height);
// A label that sizes itself to its text: the width follows the text (with
// a little air on each side), the height stays. Text that would make it
// wider than `widest` pixels is set smaller, a point at a time down to
// 8 pt, so a long word stays inside its room.
void FitWidthToText(QLabel* label, int widest = std::numeric_limits<int>::max());
// The same shrinking for a label whose size stays: its text is set smaller,
// a point at a time down to 8 pt, until it fits the label's width.
void FitTextToWidth(QLabel* label);

// A push button in the bold sans-serif the windows' command buttons share.
QPushButton* MakeBoldButton(QWidget* parent, const QString& name, const QString& caption,
                            int left, int top, int width, int height, double points = 9.75);

// A push button showing a picture from the resources (an SVG drawn crisply at
// any scale), with an optional caption under it.
QPushButton* MakePictureButton(QWidget* parent, const QString& name, const QString& picture,
                               const QString& caption, int left, int top, int width,
                               int height);
// A picture from the resources stretched to its design rectangle.
QSvgWidget* MakePicture(QWidget* parent, const QString& name, const QString& picture, int left,
                        int top, int width, int height);

// The frame `fraChoice` holding a window's "&Help" and "E&xit" buttons
// (`cmdHelp`, `cmdExit`, 1095 x 495 twips each, at the given places inside it).
struct HelpExitFrame {
    QGroupBox* frame;
    QPushButton* help;
    QPushButton* exit;
};
HelpExitFrame MakeHelpExitFrame(QWidget* parent, int left, int top, int width, int height,
                                int helpLeft, int helpTop, int exitLeft, int exitTop);

// The frame `fraChoice` alone, for a window that puts its own buttons in it.
QGroupBox* MakeChoiceFrame(QWidget* parent, int left, int top, int width, int height);

// "&Help" and "&Stop" (`cmdHelp`, `cmdStop`), `buttonWidth` x 495 twips
// each, in the activities' Stop font.
struct HelpStopButtons {
    QPushButton* help;
    QPushButton* stop;
};
HelpStopButtons MakeHelpStopButtons(QWidget* parent, int helpLeft, int helpTop, int stopLeft,
                                    int stopTop, int buttonWidth = 1095);

// The frame with "&Help" and "&Stop" side by side 240 twips from its top.
struct HelpStopFrame {
    QGroupBox* frame;
    QPushButton* help;
    QPushButton* stop;
};
HelpStopFrame MakeHelpStopFrame(QWidget* parent, int left, int top, int width, int height,
                                int helpLeft, int stopLeft, int buttonWidth);

// Object name of a control-array member: "lblLetter(3)".
QString ArrayName(const QString& base, int index);

} // namespace lexaroo
