#pragma once
#include "ActivityWindow.h"
#include "GameState.h"
#include "Platform.h"

#include <QPointer>
#include <QVector>
#include <QWidget>

namespace lexaroo {

// The main menu: the program's hub. Eleven activity buttons, Help, Options,
// Progress and Exit.
class frmMenu : public QWidget {
    Q_OBJECT
public:
    frmMenu(GameState& state, Platform& platform, QVector<ActivityEntry> activities,
            QWidget* parent = nullptr);

    // Runs the Exit procedure; true when the program is ending.
    bool ExitProgram();

signals:
    // Exit was confirmed and the settings written: the program should end.
    void programEnded();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Load();
    void Activated();
    void Choose(int index);
    void Open(int index);
    void ShowMenuAgain();
    const ActivityEntry* Entry(int index) const;

    GameState& state_;
    Platform& platform_;
    QVector<ActivityEntry> activities_;
    // The activity window on screen, if any.
    QPointer<ActivityWindow> current_;
    bool ending_ = false;
};

} // namespace lexaroo
