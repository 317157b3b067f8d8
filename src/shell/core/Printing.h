#pragma once
#include "Platform.h"

#include <QString>
#include <functional>

namespace lexaroo {

// Prints one page on the default printer, after asking whether the printer
// is ready ("Make sure printer is on-line and ready.", OK or Cancel, under
// `title`). `page` draws the page. Cancel prints nothing; a printer that
// cannot start or finish the job is reported under the same title and the
// caller simply goes on. True when the page was sent.
bool PrintPage(Platform& platform, const QString& title, const QString& documentName,
               const std::function<void(Printer&)>& page);

} // namespace lexaroo
