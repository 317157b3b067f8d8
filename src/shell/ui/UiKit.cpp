#include "UiKit.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

#include <array>
#include <utility>

namespace lexaroo {

QColor QBColor(int n)
{
    static const QColor palette[16] = {
        QColor(0, 0, 0),       QColor(0, 0, 128),     QColor(0, 128, 0),     QColor(0, 128, 128),
        QColor(128, 0, 0),     QColor(128, 0, 128),   QColor(128, 128, 0),   QColor(192, 192, 192),
        QColor(128, 128, 128), QColor(0, 0, 255),     QColor(0, 255, 0),     QColor(0, 255, 255),
        QColor(255, 0, 0),     QColor(255, 0, 255),   QColor(255, 255, 0),   QColor(255, 255, 255),
    };
    return palette[n & 15];
}

void InstallFontSubstitutions()
{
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

void PlaceTwips(QWidget* w, int left, int top, int width, int height)
{
    w->setGeometry(Twips(left), Twips(top), Twips(width), Twips(height));
}

void SetUpWindow(QWidget* window, int widthTwips, int heightTwips, const QColor& background)
{
    window->setFixedSize(Twips(widthTwips), Twips(heightTwips));
    QPalette pal = window->palette();
    pal.setColor(QPalette::Window, background);
    window->setPalette(pal);
    window->setAutoFillBackground(true);
}

void CentreOnScreen(QWidget* window)
{
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QSize frame = window->frameGeometry().size();
    window->move(area.left() + (area.width() - frame.width()) / 2,
                 area.top() + (area.height() - frame.height()) / 2);
}

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, int left, int top,
                  int width, int height)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    PlaceTwips(label, left, top, width, height);
    return label;
}

QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& caption, int left,
                        int top, int width, int height)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    PlaceTwips(button, left, top, width, height);
    return button;
}

QPushButton* MakePictureButton(QWidget* parent, const QString& name, const QString& picture,
                               const QString& caption, int left, int top, int width, int height)
{
    auto* button = MakeButton(parent, name, caption, left, top, width, height);
    button->setIcon(QIcon(picture));
    const int side = std::min(button->width(), button->height()) - (caption.isEmpty() ? 8 : 20);
    button->setIconSize(QSize(side, side));
    return button;
}

namespace {
// The frame `fraChoice` with two buttons in it.
std::pair<QGroupBox*, std::array<QPushButton*, 2>>
MakeChoiceFrame(QWidget* parent, int left, int top, int width, int height,
                const std::array<std::pair<const char*, const char*>, 2>& buttons,
                const std::array<QRect, 2>& places, double points)
{
    auto* frame = new QGroupBox(parent);
    frame->setObjectName(QStringLiteral("fraChoice"));
    PlaceTwips(frame, left, top, width, height);
    const QFont sans = DesignFont(QStringLiteral("MS Sans Serif"), points, true);
    std::array<QPushButton*, 2> made{};
    for (int i = 0; i < 2; ++i) {
        made[i] = MakeButton(frame, QString::fromLatin1(buttons[i].first),
                             QString::fromLatin1(buttons[i].second), places[i].x(), places[i].y(),
                             places[i].width(), places[i].height());
        made[i]->setFont(sans);
    }
    return {frame, made};
}
} // namespace

HelpExitFrame MakeHelpExitFrame(QWidget* parent, int left, int top, int width, int height,
                                int helpLeft, int helpTop, int exitLeft, int exitTop)
{
    const auto [frame, buttons] =
        MakeChoiceFrame(parent, left, top, width, height, {{{"cmdHelp", "&Help"}, {"cmdExit", "E&xit"}}},
                        {QRect(helpLeft, helpTop, 1095, 495), QRect(exitLeft, exitTop, 1095, 495)}, 8);
    return {frame, buttons[0], buttons[1]};
}

HelpStopFrame MakeHelpStopFrame(QWidget* parent, int left, int top, int width, int height,
                                int helpLeft, int stopLeft, int buttonWidth)
{
    const auto [frame, buttons] = MakeChoiceFrame(
        parent, left, top, width, height, {{{"cmdHelp", "&Help"}, {"cmdStop", "&Stop"}}},
        {QRect(helpLeft, 240, buttonWidth, 495), QRect(stopLeft, 240, buttonWidth, 495)}, 9.75);
    return {frame, buttons[0], buttons[1]};
}

QString ArrayName(const QString& base, int index)
{
    return QStringLiteral("%1(%2)").arg(base).arg(index);
}

} // namespace lexaroo
