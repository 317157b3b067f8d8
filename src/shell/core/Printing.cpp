/*
 * Wraps one printed page in a readiness question, then a printer job that is opened, drawn by the
 * caller's callback and closed, with any failure shown as a message box under the caller's title.
 */
#include "Printing.h"

namespace lexaroo {

bool PrintPage(Platform& platform, const QString& title, const QString& documentName,
               const std::function<void(Printer&)>& page)
{
    if (platform.dialogs.MsgBox(QStringLiteral("Make sure printer is on-line and ready."), title,
                                MsgIcon::Information, MsgButtons::OkCancel, MsgAnswer::Ok)
        != MsgAnswer::Ok)
        return false;
    Printer& printer = platform.printer;
    QString error;
    if (!printer.BeginDoc(documentName, &error)) {
        platform.dialogs.MsgBox(error, title, MsgIcon::Exclamation);
        return false;
    }
    // The page is drawn only after BeginDoc succeeded, and an EndDoc failure still gives false
    // after drawing.
    page(printer);
    if (!printer.EndDoc(&error)) {
        platform.dialogs.MsgBox(error, title, MsgIcon::Exclamation);
        return false;
    }
    return true;
}

} // namespace lexaroo
