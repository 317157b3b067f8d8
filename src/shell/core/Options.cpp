#include "Options.h"

#include "GameState.h"
#include "SettingsFile.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>
#include <iterator>

namespace lexaroo {

namespace {

const QString kVoiceEnabled = QStringLiteral("Voice/Enabled");
const QString kVoiceName = QStringLiteral("Voice/Name");
const QString kScale = QStringLiteral("Display/Scale");
const QString kReadingFont = QStringLiteral("Display/ReadingFont");
const QString kProgressChild = QStringLiteral("Progress/Child");
const QString kProgressFolder = QStringLiteral("Progress/Folder");
const QString kAutomatic = QStringLiteral("auto");
const QString kDesignedLetters = QStringLiteral("designed");
const QString kAndika = QStringLiteral("andika");

// The largest window, Cross Words, in pixels at 100 %.
constexpr int kLargestWindowWidth = 632;
constexpr int kLargestWindowHeight = 454;

int ReadScale(const QSettings& file, int fallback)
{
    const QString text = file.value(kScale).toString().trimmed().toLower();
    if (text == kAutomatic)
        return Options::kAutomaticScale;
    bool number = false;
    const int percent = text.toInt(&number);
    if (number && std::find(std::begin(kWindowScales), std::end(kWindowScales), percent)
                      != std::end(kWindowScales))
        return percent;
    return fallback;
}

bool ReadLetters(const QSettings& file, bool fallback)
{
    const QString text = file.value(kReadingFont).toString().trimmed().toLower();
    if (text == kAndika)
        return true;
    if (text == kDesignedLetters)
        return false;
    return fallback;
}

// A name or a path, as written; anything that is not one piece of text is
// damage.
QString ReadText(const QSettings& file, const QString& key)
{
    const QVariant value = file.value(key);
    return value.typeId() == QMetaType::QString ? value.toString() : QString();
}

// Only the words the program writes count: anything else is damage.
bool ReadFlag(const QSettings& file, const QString& key, bool fallback)
{
    const QString text = file.value(key).toString().trimmed().toLower();
    if (text == QLatin1String("true"))
        return true;
    if (text == QLatin1String("false"))
        return false;
    return fallback;
}

} // namespace

QString OptionsPath(const GameState& state)
{
    return QFileInfo(SettingsPath(state)).dir().filePath(QStringLiteral("lexaroo-options.ini"));
}

QString ProgressFolder(const GameState& state)
{
    return state.options.progressFolder.isEmpty() ? DefaultProgressFolder(state)
                                                  : state.options.progressFolder;
}

Options ReadOptions(const GameState& state)
{
    Options options;
    const QString path = OptionsPath(state);
    if (!QFileInfo(path).isFile())
        return options;
    const QSettings file(path, QSettings::IniFormat);
    if (file.status() != QSettings::NoError)
        return options;
    options.voiceEnabled = ReadFlag(file, kVoiceEnabled, options.voiceEnabled);
    options.voiceName = ReadText(file, kVoiceName).trimmed();
    options.windowScale = ReadScale(file, options.windowScale);
    options.readingFont = ReadLetters(file, options.readingFont);
    options.progressChild = ReadText(file, kProgressChild);
    options.progressFolder = ReadText(file, kProgressFolder);
    return options;
}

bool WriteOptions(const GameState& state, const Options& options, QString* error)
{
    const QString path = OptionsPath(state);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSettings file(path, QSettings::IniFormat);
    // Written afresh with every option, so nothing of a damaged file is kept;
    // QSettings replaces the file only once the new one is complete.
    file.clear();
    file.setValue(kVoiceEnabled, options.voiceEnabled ? QStringLiteral("true")
                                                      : QStringLiteral("false"));
    file.setValue(kVoiceName, options.voiceName);
    file.setValue(kScale, options.windowScale == Options::kAutomaticScale
                              ? kAutomatic
                              : QString::number(options.windowScale));
    file.setValue(kReadingFont, options.readingFont ? kAndika : kDesignedLetters);
    file.setValue(kProgressChild, options.progressChild);
    file.setValue(kProgressFolder, options.progressFolder);
    file.sync();
    // A format error here is the old file's damage, read before it was
    // written over; only access errors mean the new one was not written.
    if (file.status() != QSettings::AccessError)
        return true;
    if (error) {
        *error = QStringLiteral("The options could not be saved in the file \"%1\": the file "
                                "or its folder cannot be written.")
                     .arg(QDir::toNativeSeparators(path));
    }
    return false;
}

double WindowScaleFactor(int windowScale, int screenWidth, int screenHeight)
{
    if (windowScale != Options::kAutomaticScale)
        return windowScale / 100.0;
    int best = kWindowScales[0];
    for (const int percent : kWindowScales) {
        // Whole pixels, as they will be drawn.
        if (kLargestWindowWidth * percent <= screenWidth * 90
            && kLargestWindowHeight * percent <= screenHeight * 90)
            best = percent;
    }
    return best / 100.0;
}

} // namespace lexaroo
