// The built-in list file: each list whose record the bytes hold in full, and
// the first one they do not, is loaded. A list that loads has 20 words of
// 1..15 characters, each as its field holds it (in lower case when asked); a
// list that does not load says why and is left empty.
#include "FuzzKit.h"
#include "BuiltInFormat.h"
#include "BuiltInList.h"

#include <algorithm>

using namespace lexaroo;

namespace {

// The word in field k of a record: its bytes up to the first space.
QString StoredWord(const QByteArray& record, int k)
{
    QByteArray field = record.mid(k * kBuiltInFieldLength, kBuiltInFieldLength);
    if (const qsizetype space = field.indexOf(' '); space >= 0)
        field.truncate(space);
    return QString::fromLatin1(field);
}

void CheckLoad(const QByteArray& file, int record)
{
    GameState state;
    state.AppFolder = fuzz::Folder();
    state.BuiltInGrade = static_cast<std::int16_t>((record - 1) / kBuiltInListsPerGrade);
    state.BuiltInList = static_cast<std::int16_t>((record - 1) % kBuiltInListsPerGrade + 1);
    state.BuiltInCase = static_cast<std::int16_t>(record % 2 == 1 ? 1 : 2);
    for (int i = 1; i <= kMaxWords; ++i)
        state.Words[i] = QStringLiteral("old");
    state.WordCount = kMaxWords;

    QString error;
    const bool loaded = LoadBuiltInList(state, &error);
    FUZZ_CHECK(state.ListName
               == QString::fromStdString(BuiltInListName(state.BuiltInGrade, state.BuiltInList)));
    FUZZ_CHECK(loaded == error.isEmpty());
    if (!loaded) {
        FUZZ_CHECK(state.WordCount == 0);
        for (const QString& word : state.Words)
            FUZZ_CHECK(word.isEmpty());
        return;
    }
    const QByteArray bytes = file.mid(qsizetype(record - 1) * kBuiltInRecordLength,
                                      kBuiltInRecordLength);
    FUZZ_CHECK(state.WordCount == kBuiltInWordsPerList && state.ListSaved == 1);
    for (int k = 1; k <= kMaxWords; ++k) {
        const QString& word = state.Words[k];
        if (k > kBuiltInWordsPerList) {
            FUZZ_CHECK(word.isEmpty());
            continue;
        }
        FUZZ_CHECK(word.size() >= 1 && word.size() <= kBuiltInFieldLength);
        const QString stored = StoredWord(bytes, k);
        FUZZ_CHECK(word == (state.BuiltInCase == 1 ? stored.toLower() : stored));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray file = fuzz::Bytes(data, size);
    fuzz::PutFile(QStringLiteral("lexaroo.bil"), file);
    const int whole = static_cast<int>(size / kBuiltInRecordLength);
    const int last = std::min(whole + 1, kBuiltInRecordCount);
    for (int record = 1; record <= last; ++record)
        CheckLoad(file, record);
    return 0;
}
