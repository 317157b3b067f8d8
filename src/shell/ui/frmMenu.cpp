#include "frmMenu.h"

#include "Options.h"
#include "Pictures.h"
#include "SettingsFile.h"
#include "UiKit.h"
#include "WindowChrome.h"
#include "frmOptions.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>

namespace lexaroo {

namespace {
constexpr int kListEditor = 1;
// The entry the Progress button opens.
constexpr int kProgress = 11;

struct ButtonPlace {
    int index, left, top;
};
// Activity buttons in the order they sit on the menu (tab order).
constexpr ButtonPlace kButtons[] = {
    {1, 4080, 120},  {10, 2880, 840}, {0, 2880, 1560}, {2, 2880, 2280},
    {3, 2880, 3000}, {4, 2880, 3720}, {5, 5280, 840},  {6, 5280, 1560},
    {7, 5280, 2280}, {8, 5280, 3000}, {9, 5280, 3720},
};
} // namespace

frmMenu::frmMenu(GameState& state, Platform& platform, QVector<ActivityEntry> activities,
                 QWidget* parent)
    : QWidget(parent), state_(state), platform_(platform), activities_(std::move(activities))
{
    setObjectName(QStringLiteral("frmMenu"));
    SetUpWindow(this, 7680, 4455, QColor(192, 255, 192));

    MakePicture(this, QStringLiteral("Image1"), QStringLiteral(":/pictures/menu.svg"),
                120, 360, 2700, 3000);

    const QFont comic = DesignFont(QStringLiteral("Comic Sans MS"), 12);
    for (const auto& b : kButtons) {
        const ActivityEntry* e = Entry(b.index);
        const QString caption = e ? e->info.title : QString();
        auto* button = MakeButton(this, ArrayName(QStringLiteral("cmdChoice"), b.index), caption,
                                  b.left, b.top, 2295, 615);
        button->setFont(comic);
        connect(button, &QPushButton::clicked, this, [this, i = b.index] { Choose(i); });
    }
    // Help, Options, Progress and Exit: small picture buttons in a row,
    // evenly spaced and as wide as the picture above them.
    const QFont sans = DesignFont(QStringLiteral("MS Sans Serif"), 8);
    const auto makeSmallButton = [&](const QString& name, const QString& picture,
                                     const QString& caption, int place, const QString& shortcut) {
        auto* button = MakePictureButton(this, name, PicturePath(picture), QString(),
                                         120 + place * 720, 3480, 540, 615);
        button->setFont(sans);
        button->setToolTip(caption);
        button->setAccessibleName(caption);
        if (!shortcut.isEmpty())
            button->setShortcut(QKeySequence(shortcut));
        return button;
    };
    auto* cmdHelp = makeSmallButton(QStringLiteral("cmdHelp"), QStringLiteral("help"),
                                    QStringLiteral("Help"), 0, QStringLiteral("Alt+H"));
    auto* cmdOptions = makeSmallButton(QStringLiteral("cmdOptions"), QStringLiteral("options"),
                                       QStringLiteral("Options"), 1, QStringLiteral("Alt+O"));
    auto* cmdProgress = makeSmallButton(QStringLiteral("cmdProgress"), QStringLiteral("progress"),
                                        QStringLiteral("Progress"), 2, QStringLiteral("Alt+P"));
    auto* cmdExit = makeSmallButton(QStringLiteral("cmdExit"), QStringLiteral("exit"),
                                    QStringLiteral("Exit"), 3, QString());
    connect(cmdHelp, &QPushButton::clicked, this, [this] { platform_.help.ShowContents(); });
    connect(cmdOptions, &QPushButton::clicked, this,
            [this] { ShowOptions(state_, platform_, this); });
    // Progress works with or without a list: a parent may look before any.
    connect(cmdProgress, &QPushButton::clicked, this, [this] { Open(kProgress); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { ExitProgram(); });
    // The menu has no topic of its own: F1 opens the contents.
    AddWindowChrome(this, platform_.help, 0);

    Load();
}

const ActivityEntry* frmMenu::Entry(int index) const
{
    for (const auto& e : activities_)
        if (e.index == index)
            return &e;
    return nullptr;
}

void frmMenu::Load()
{
    // The program folder (AppFolder) is fixed by the caller before the menu
    // is made: the program's own folder. The current folder is where the
    // recordings of a list never saved go: the program folder, or the
    // user's recordings folder when an installed program's cannot be written.
    const QString recordings = RecordingsFolder(state_);
    if (recordings != state_.AppFolder)
        QDir().mkpath(recordings);
    QDir::setCurrent(recordings);
    ReadSettings(state_);
    state_.options = ReadOptions(state_);
}

void frmMenu::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    Activated();
}

void frmMenu::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Activated();
}

void frmMenu::Activated()
{
    if (state_.ListName.isEmpty())
        state_.ListName = QStringLiteral("NONE");
    setWindowTitle(QStringLiteral("Lexaroo, Version 5.0 - List Name: ") + state_.ListName);
}

void frmMenu::Choose(int index)
{
    if (current_)
        return; // one activity at a time
    if (index != kListEditor && state_.WordCount == 0) {
        platform_.dialogs.MsgBox(QStringLiteral("No word list has been entered or loaded.\n"
                                                "Program will go to the List Editor."),
                                 QStringLiteral("No Word List"), MsgIcon::Information);
        index = kListEditor;
    }
    Open(index);
}

void frmMenu::Open(int index)
{
    if (current_)
        return; // one activity at a time
    const ActivityEntry* entry = Entry(index);
    if (!entry)
        return;
    hide();
    ActivityWindow* window = entry->open(state_, platform_, entry->info);
    current_ = window;
    connect(window, &ActivityWindow::ended, this, [this] {
        // The activity has ended, though its window is deleted only later:
        // the next choice is taken at once.
        current_ = nullptr;
        ShowMenuAgain();
    });
    window->show();
    window->activateWindow();
}

void frmMenu::ShowMenuAgain()
{
    if (ending_)
        return;
    show();
    raise();
    activateWindow();
    Activated();
}

bool frmMenu::ExitProgram()
{
    if (state_.WordCount != 0 && state_.ListSaved == 0) {
        const QString text = QStringLiteral("Current Word List: ") + state_.ListName
                             + QStringLiteral("\n\nThis list will be lost if it has not been saved."
                                              "\n\nDo you still want to exit?");
        if (platform_.dialogs.MsgBox(text, QStringLiteral("Exit Lexaroo"), MsgIcon::Question,
                                     MsgButtons::YesNo, MsgAnswer::No)
            != MsgAnswer::Yes)
            return false;
    }
    QString error;
    if (!WriteSettings(state_, &error)) {
        // The program still ends; the previous settings file is kept.
        platform_.dialogs.MsgBox(QStringLiteral("Your settings could not be saved.\n\n") + error,
                                 QStringLiteral("Exit Lexaroo"), MsgIcon::Exclamation);
    }
    ending_ = true;
    if (current_)
        current_->close();
    hide();
    emit programEnded();
    return true;
}

void frmMenu::closeEvent(QCloseEvent* event)
{
    if (ending_ || ExitProgram())
        event->accept();
    else
        event->ignore();
}

} // namespace lexaroo
