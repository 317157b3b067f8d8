/*
 * Turns the key5.dat text into one KeyRecord per character 33..126 and answers which keys to light
 * for a typed character. Parse reads the numbers in groups of three; HintFor and ArrowRowFor then
 * consult the stored records, using the signs of row and place to choose a Shift.
 */
#include "KeyData.h"

#include <QFile>
#include <QList>

#include <cstdlib>

namespace lexaroo {

namespace {
bool ValidRecord(int row, int place)
{
    // The signs carry the Shift choice, so both are stripped before checking that the key is
    // drawn; a zero in either means no key.
    return row != 0 && place != 0 && keys::KeyIndex(std::abs(row), std::abs(place)) >= 0;
}

bool IsLower(int code) { return code >= 'a' && code <= 'z'; }
bool IsUpper(int code) { return code >= 'A' && code <= 'Z'; }
} // namespace

KeyData KeyData::Read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return Parse(file.readAll());
}

KeyData KeyData::Parse(const QByteArray& text)
{
    KeyData data;
    QByteArray normalized = text;
    // Treating commas and both line ends as one separator splits "1,2,3\r\n" into the three
    // numbers, with empty tokens between that the loop skips.
    normalized.replace('\r', '\n').replace(',', '\n');
    const QList<QByteArray> fields = normalized.split('\n');
    int record = 0;
    int field = 0;
    int values[3] = {};
    for (const QByteArray& raw : fields) {
        const QByteArray token = raw.trimmed();
        if (token.isEmpty())
            continue; // a line end after a comma, or a blank line
        bool ok = false;
        values[field] = token.toInt(&ok);
        if (!ok)
            break;
        if (++field < 3)
            continue;
        field = 0;
        if (ValidRecord(values[0], values[1]))
            data.records_[record] = {values[0], values[1]};
        // Each group of three advances to the next character even when its record is rejected, so
        // a bad key loses only that one character.
        if (++record == keys::kRecordCount)
            break;
    }
    return data;
}

KeyRecord KeyData::For(int code) const
{
    if (code < keys::kFirstCode || code > keys::kLastCode)
        return {};
    return records_[code - keys::kFirstCode];
}

KeyHint HintFor(int code, const KeyData& data, bool capsLock)
{
    const KeyRecord own = data.For(code);
    KeyHint hint;
    hint.key = own.HasKey() ? own.KeyIndex() : -1;
    if (!own.HasKey())
        return hint;
    if (capsLock && IsLower(code)) {
        // With Caps Lock on, Shift makes a small letter: the capital's Shift.
        const KeyRecord capital = data.For(code - 32);
        hint.leftShift = capital.row < 0;
        hint.rightShift = !hint.leftShift && capital.place < 0;
        return hint;
    }
    const bool capsTypesIt = capsLock && IsUpper(code);
    hint.leftShift = own.row < 0 && !capsTypesIt;
    hint.rightShift = own.place < 0 && !capsTypesIt;
    return hint;
}

ArrowRow ArrowRowFor(int code, const KeyData& data)
{
    if (code == ' ')
        return ArrowRow::Space;
    if (code == '\r')
        return ArrowRow::Middle;
    switch (std::abs(data.For(code).row)) {
    case 1: return ArrowRow::Digit;
    case 2: return ArrowRow::Upper;
    case 3: return ArrowRow::Middle;
    case 4: return ArrowRow::Lower;
    default: return ArrowRow::None;
    }
}

} // namespace lexaroo
