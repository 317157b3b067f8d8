// The settings file: either all six settings come from the file, each within
// the range its window can show, or all six are the defaults. Never some of
// each, and never a value the windows cannot show.
#include "FuzzKit.h"
#include "DelimitedText.h"
#include "SettingsFile.h"

#include <QBuffer>

#include <array>
#include <optional>

using namespace lexaroo;

namespace {

using Six = std::array<int, 6>;

Six SettingsOf(const GameState& s)
{
    return {s.BuiltInCase, s.BuiltInGrade, s.BuiltInList, s.BeeShowWord, s.GameSpeed, s.HatSayWord};
}

// A state whose settings are none of the values a file or the defaults give.
GameState Unset()
{
    GameState s;
    s.AppFolder = fuzz::Folder();
    s.BuiltInCase = s.BuiltInGrade = s.BuiltInList = -99;
    s.BeeShowWord = s.GameSpeed = s.HatSayWord = -99;
    return s;
}

// The six numbers the file starts with, when it has six in their ranges.
std::optional<Six> SixInRange(QByteArray bytes)
{
    constexpr Six low{1, 0, 1, 0, 0, 0};
    constexpr Six high{2, 6, 10, 1, 20, 1};
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    DelimitedReader reader(buffer);
    Six six{};
    for (std::size_t i = 0; i < six.size(); ++i) {
        std::int16_t n = 0;
        if (!reader.ReadNumber(n) || n < low[i] || n > high[i])
            return std::nullopt;
        six[i] = n;
    }
    return six;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = fuzz::Bytes(data, size);
    fuzz::PutFile(QStringLiteral("lexaroo5.ini"), bytes);
    GameState state = Unset();
    ReadSettings(state);

    GameState defaults;
    defaults.SetDefaultSettings();
    const Six read = SettingsOf(state);
    FUZZ_CHECK(read == SixInRange(bytes).value_or(SettingsOf(defaults)));

    // What was read is written back as it was read.
    QString error;
    FUZZ_CHECK(WriteSettings(state, &error));
    GameState again = Unset();
    ReadSettings(again);
    FUZZ_CHECK(SettingsOf(again) == read);
    return 0;
}
