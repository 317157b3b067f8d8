/*
 * Rules for the word-list editor that need no window: how a key pressed in a word box is handled,
 * the lines of a printed list, the question asked before a list is thrown away, and the list file
 * extension.
 */
#include "EditorRules.h"

#include "LetterRules.h"

namespace lexaroo {

WordKey FilterWordKey(int key, Qt::KeyboardModifiers modifiers, const QString& text, int length,
                      int selected)
{
    // The checks run in order, so Enter and Backspace are decided before any modifier or typed
    // text is looked at.
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        return WordKey::NextBox;
    if (key == Qt::Key_Backspace)
        return WordKey::Edit;
    // Moving and selecting keys type nothing; Delete only removes.
    if (key == Qt::Key_Delete || key == Qt::Key_Tab || key == Qt::Key_Backtab)
        return WordKey::Edit;
    // Shortcuts with Control or Meta pass only when they type nothing.
    if (modifiers & (Qt::ControlModifier | Qt::MetaModifier))
        return text.isEmpty() ? WordKey::Edit : WordKey::Beep;
    if (text.isEmpty())
        return WordKey::Edit;
    for (const QChar c : text)
        if (!IsWordCharacter(c))
            return WordKey::Beep;
    // Selected letters will be replaced, so they do not count: 20 letters with 3 selected and 1
    // typed make 18.
    if (length - selected + text.size() > kMaxTypedWordLength)
        return WordKey::Refuse;
    return WordKey::Insert;
}

QStringList PrintListLines(const GameState& state)
{
    const QString margin(10, u' ');
    QStringList lines{QString(), QString(), QString(), margin + kPrintCredit, QString(),
                      margin + QStringLiteral("List: ") + state.ListName, QString()};
    // Stops at kMaxWords even when WordCount is larger.
    for (int i = 1; i <= state.WordCount && i <= kMaxWords; ++i) {
        // One more space before a one-digit number keeps the numbers right-aligned.
        const QString indent = i < 10 ? margin + u' ' : margin;
        lines << indent + QString::number(i) + QStringLiteral(" - ") + state.Words[i];
    }
    return lines;
}

QString DiscardQuestion(const QString& listName)
{
    return QStringLiteral("Current Word List: ") + listName
           + QStringLiteral("\n\nThis list will be lost if it has not been saved."
                            "\n\nDo you wish to continue?");
}

QString WithListExtension(const QString& path)
{
    // Case is ignored, so a name ending in .BSL gets no second extension.
    if (path.endsWith(QStringLiteral(".bsl"), Qt::CaseInsensitive))
        return path;
    return path + QStringLiteral(".bsl");
}

} // namespace lexaroo
