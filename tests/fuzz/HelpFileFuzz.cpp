// The help file. Each topic it gives has a number from 0 to 32767 that a
// topic line of the file really carries, every such line gives its topic,
// and no topic line ends up as text of another topic.
#include "FuzzKit.h"
#include "HelpFile.h"

#include <QBuffer>
#include <QSet>
#include <QStringList>
#include <QTextStream>

using namespace lexaroo;

namespace {

bool IsBlank(QChar c) { return c == u' ' || c == u'\t' || c == u'\v' || c == u'\f' || c == u'\r'; }

// The topic number a line carries ("@topic", blanks, 1..5 digits, then a
// blank or the end), or -1.
int TopicLineNumber(const QString& line)
{
    const QLatin1String start("@topic");
    if (!line.startsWith(start))
        return -1;
    qsizetype at = start.size();
    if (at == line.size() || !IsBlank(line[at]))
        return -1;
    while (at < line.size() && IsBlank(line[at]))
        ++at;
    const qsizetype first = at;
    int number = 0;
    while (at < line.size() && line[at] >= u'0' && line[at] <= u'9') {
        if (at - first == 5)
            return -1;
        number = number * 10 + (line[at].unicode() - u'0');
        ++at;
    }
    if (at == first || (at < line.size() && !IsBlank(line[at])))
        return -1;
    return number <= kMaxHelpTopic ? number : -1;
}

// The file's lines, decoded as the reader decodes them.
QStringList Lines(QByteArray bytes)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QTextStream in(&buffer);
    in.setEncoding(QStringConverter::Utf8);
    QStringList lines = in.readAll().split(QLatin1Char('\n'));
    for (QString& line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QByteArray bytes = fuzz::Bytes(data, size);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const HelpFileContents contents = ReadHelpFile(buffer);
    FUZZ_CHECK(contents.error.isEmpty());

    QSet<int> carried;
    for (const QString& line : Lines(bytes)) {
        if (const int n = TopicLineNumber(line); n >= 0)
            carried.insert(n);
    }
    QSet<int> given;
    for (auto it = contents.topics.cbegin(); it != contents.topics.cend(); ++it) {
        FUZZ_CHECK(it.key() >= 0 && it.key() <= kMaxHelpTopic && it->number == it.key());
        FUZZ_CHECK(it->title == it->title.trimmed());
        given.insert(it.key());
        for (const QString& line : it->html.split(QLatin1Char('\n')))
            FUZZ_CHECK(TopicLineNumber(line) < 0 && !line.startsWith(QLatin1String("@#")));
    }
    FUZZ_CHECK(given == carried);
    return 0;
}
