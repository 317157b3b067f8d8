// A word list file as anyone might hand it over. Whatever opens must be a
// list the program can keep: 0..30 words, none empty, each one a list file can
// hold, and saving it and opening the copy gives the same list. A file that
// does not open says why and keeps only whole words read before the fault.
#include "FuzzKit.h"
#include "DelimitedText.h"
#include "ListFile.h"

using namespace lexaroo;

namespace {

// A state still holding a full list, as when a second list is opened.
GameState WithOldList()
{
    GameState state;
    for (int i = 1; i <= kMaxWords; ++i)
        state.Words[i] = QStringLiteral("old");
    state.WordCount = kMaxWords;
    state.ListName = QStringLiteral("OLD");
    state.ListSaved = 1;
    return state;
}

void CheckWords(const GameState& state)
{
    FUZZ_CHECK(state.WordCount >= 0 && state.WordCount <= kMaxWords);
    for (int i = 1; i <= kMaxWords; ++i) {
        const QString& word = state.Words[i];
        if (i > state.WordCount) {
            FUZZ_CHECK(word.isEmpty());
            continue;
        }
        FUZZ_CHECK(!word.isEmpty());
        FUZZ_CHECK(word.size() <= DelimitedReader::kMaxFieldLength);
        FUZZ_CHECK(DelimitedWriter::Unwritable(word).isEmpty());
    }
    // Naming the list is the caller's business, not the reader's.
    FUZZ_CHECK(state.ListName == QStringLiteral("OLD") && state.ListSaved == 1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString path = fuzz::PutFile(QStringLiteral("FUZZ.bsl"), fuzz::Bytes(data, size));
    GameState state = WithOldList();
    QString error;
    const bool opened = ReadListFile(state, path, &error);
    CheckWords(state);
    FUZZ_CHECK(opened == error.isEmpty());
    if (!opened)
        return 0;

    const QString copy = fuzz::Folder() + QStringLiteral("COPY.bsl");
    FUZZ_CHECK(WriteListFile(state, copy, &error));
    GameState again = WithOldList();
    FUZZ_CHECK(ReadListFile(again, copy, &error));
    FUZZ_CHECK(again.WordCount == state.WordCount);
    FUZZ_CHECK(again.Words == state.Words);
    return 0;
}
