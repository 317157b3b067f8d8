// The field reader of list and settings files on its own. The first byte says
// which fields are read as numbers and which as text (bit k for field k,
// repeating); the rest is the text. Every field read must come back the same
// through the writer, each read must move on, line numbers never go back, and
// a failure is lasting and explained.
#include "FuzzKit.h"
#include "DelimitedText.h"

#include <QBuffer>

using namespace lexaroo;

namespace {

QByteArray WrittenNumber(int n)
{
    DelimitedWriter writer;
    writer.Number(n);
    writer.EndLine();
    return writer.Bytes();
}

int LineEnds(const QByteArray& text)
{
    int ends = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')))
            ++ends;
    }
    return ends;
}

void CheckNumberComesBack(std::int16_t n)
{
    QByteArray written = WrittenNumber(n);
    QBuffer buffer(&written);
    buffer.open(QIODevice::ReadOnly);
    DelimitedReader reader(buffer);
    std::int16_t back = 0;
    FUZZ_CHECK(reader.ReadNumber(back) && back == n);
}

void CheckTextComesBack(const QString& text)
{
    DelimitedWriter writer;
    if (!writer.String(text)) {
        FUZZ_CHECK(!DelimitedWriter::Unwritable(text).isEmpty());
        return;
    }
    writer.String(text); // twice on a line, to cross the comma between them
    writer.EndLine();
    QByteArray written = writer.Bytes();
    QBuffer buffer(&written);
    buffer.open(QIODevice::ReadOnly);
    DelimitedReader reader(buffer);
    QString first;
    QString second;
    FUZZ_CHECK(reader.ReadString(first) && first == text);
    FUZZ_CHECK(reader.ReadString(second) && second == text);
    FUZZ_CHECK(!reader.ReadString(second) && reader.Error() == FieldError::EndOfFile);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::uint8_t numbers = data[0];
    QByteArray text = fuzz::Bytes(data + 1, size - 1);
    QBuffer buffer(&text);
    buffer.open(QIODevice::ReadOnly);
    DelimitedReader reader(buffer);

    const int lastLine = LineEnds(text) + 1;
    int line = reader.Line();
    for (qsizetype field = 0;; ++field) {
        // Each field takes at least one byte (a comma, a line end, a quote).
        FUZZ_CHECK(field <= text.size());
        bool read = false;
        if (numbers & (1u << (field % 8))) {
            std::int16_t n = 0;
            read = reader.ReadNumber(n);
            if (read)
                CheckNumberComesBack(n);
        } else {
            QString value;
            read = reader.ReadString(value);
            if (read) {
                FUZZ_CHECK(value.size() <= DelimitedReader::kMaxFieldLength);
                FUZZ_CHECK(!value.contains(QChar(0)) && !value.contains(QLatin1Char('\n'))
                           && !value.contains(QLatin1Char('\r')));
                CheckTextComesBack(value);
            }
        }
        FUZZ_CHECK(reader.Line() >= line && reader.Line() <= lastLine);
        line = reader.Line();
        if (!read)
            break;
        FUZZ_CHECK(reader.Error() == FieldError::None);
    }
    const FieldError error = reader.Error();
    FUZZ_CHECK(error != FieldError::None && !reader.ErrorText().isEmpty());
    std::int16_t n = 0;
    QString value;
    FUZZ_CHECK(!reader.ReadNumber(n) && !reader.ReadString(value) && reader.Error() == error);
    return 0;
}
