#pragma once
#include "ActivityWindow.h"

#include <QVector>

namespace lexaroo {

// The eleven activities the menu offers and its Progress window (index 11):
// button index, title, help topic and the window each opens. The one place
// a window's title and help topic are written.
QVector<ActivityEntry> MakeActivityTable();

class ProgressRecorder;

// Has every window the table opens hand its finished words (the five scored
// games) and finished exercises (Typewriter) to `recorder`, which must
// outlive the windows.
void RecordProgress(QVector<ActivityEntry>& table, ProgressRecorder& recorder);

} // namespace lexaroo
