/*
 * Implements Dialogs with Qt's standard dialogs, each opened modally over the application's active
 * window. MsgBox translates the program's icon, button set and default answer into a QMessageBox,
 * then maps the pressed button back to a MsgAnswer. The file and folder choosers return Qt's
 * result as it is, an empty string on cancel. InputText reports a cancel as std::nullopt, so it
 * can be told apart from an empty entry.
 */
#include "QtDialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>

namespace lexaroo {

namespace {
// The last return covers a value outside the four answers, so the caller always gets a real
// button.
QMessageBox::StandardButton ToButton(MsgAnswer a)
{
    switch (a) {
    case MsgAnswer::Ok: return QMessageBox::Ok;
    case MsgAnswer::Cancel: return QMessageBox::Cancel;
    case MsgAnswer::Yes: return QMessageBox::Yes;
    case MsgAnswer::No: return QMessageBox::No;
    }
    return QMessageBox::Ok;
}
} // namespace

MsgAnswer QtDialogs::MsgBox(const QString& text, const QString& title, MsgIcon icon,
                            MsgButtons buttons, MsgAnswer defaultButton)
{
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(title);
    box.setText(text);
    switch (icon) {
    case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
    case MsgIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
    case MsgIcon::Critical: box.setIcon(QMessageBox::Critical); break;
    }
    switch (buttons) {
    case MsgButtons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case MsgButtons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case MsgButtons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    }
    // The default is the button Enter presses.
    box.setDefaultButton(ToButton(defaultButton));
    // exec blocks in a nested event loop and returns the pressed StandardButton as an int.
    const int result = box.exec();
    switch (result) {
    case QMessageBox::Yes: return MsgAnswer::Yes;
    case QMessageBox::No: return MsgAnswer::No;
    case QMessageBox::Cancel: return MsgAnswer::Cancel;
    case QMessageBox::Ok: return MsgAnswer::Ok;
    default:
        // Closed by the window manager: the safe answer.
        return buttons == MsgButtons::YesNo ? MsgAnswer::No
               : buttons == MsgButtons::OkCancel ? MsgAnswer::Cancel
                                                 : MsgAnswer::Ok;
    }
}

QString QtDialogs::OpenFileName(const QString& title, const QString& folder, const QString& filter)
{
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), title, folder, filter);
}

QString QtDialogs::SaveFileName(const QString& title, const QString& proposedPath,
                                const QString& filter)
{
    // QFileDialog asks before replacing an existing file.
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), title, proposedPath, filter);
}

QString QtDialogs::ChooseFolder(const QString& title, const QString& folder)
{
    return QFileDialog::getExistingDirectory(QApplication::activeWindow(), title, folder);
}

std::optional<QString> QtDialogs::InputText(const QString& prompt, const QString& title,
                                            const QString& proposed)
{
    // getText returns an empty string both on cancel and on a confirmed empty entry, so ok alone
    // tells them apart.
    bool ok = false;
    const QString text = QInputDialog::getText(QApplication::activeWindow(), title, prompt,
                                               QLineEdit::Normal, proposed, &ok);
    if (!ok)
        return std::nullopt;
    return text;
}

} // namespace lexaroo
