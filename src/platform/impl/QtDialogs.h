/*
 * Declares the Qt implementation of the Dialogs interface. Each method opens a modal dialog and
 * blocks until it is answered.
 */
#pragma once
#include "Dialogs.h"

namespace lexaroo {

class QtDialogs : public Dialogs {
public:
    MsgAnswer MsgBox(const QString& text, const QString& title, MsgIcon icon,
                     MsgButtons buttons, MsgAnswer defaultButton) override;
    QString OpenFileName(const QString& title, const QString& folder,
                         const QString& filter) override;
    QString SaveFileName(const QString& title, const QString& proposedPath,
                         const QString& filter) override;
    QString ChooseFolder(const QString& title, const QString& folder) override;
    // Gives std::nullopt on cancel, unlike the file choosers, which give an empty string.
    std::optional<QString> InputText(const QString& prompt, const QString& title,
                                     const QString& proposed) override;
};

} // namespace lexaroo
