/*
 * Tests the options file: where it lives, and that WriteOptions and ReadOptions round-trip each
 * option. They also check that damage falls back to defaults option by option and is then written
 * over, and how WindowScaleFactor picks a window size. The fixture points AppFolder at a fresh
 * temporary folder. The folder tests instead point it at /proc, which cannot be written, and steer
 * the fallback location through the XDG environment variables.
 */
#include "GameState.h"
#include "Options.h"
#include "SettingsFile.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <gtest/gtest.h>

using namespace lexaroo;
using lexaroo::fakes::WriteFile;

namespace {

// Each test gets an empty temporary folder as AppFolder, removed along with the fixture.
class OptionsFileTest : public ::testing::Test {
protected:
    // AppFolder ends with a separator because paths are built by appending a file name to it.
    void SetUp() override { state.AppFolder = dir.path() + QDir::separator(); }
    QTemporaryDir dir;
    GameState state;
    QString path() const { return state.AppFolder + "lexaroo-options.ini"; }
};

// Checks the values ReadOptions gives for a missing, empty or damaged file.
void ExpectDefaults(const Options& options)
{
    EXPECT_TRUE(options.voiceEnabled);
    EXPECT_TRUE(options.voiceName.isEmpty());
    EXPECT_EQ(options.windowScale, Options::kAutomaticScale);
    EXPECT_FALSE(options.readingFont);
}

} // namespace

TEST_F(OptionsFileTest, LivesBesideTheSettingsAndReadsBackWhatWasWritten)
{
    // With a writable AppFolder, the options file sits directly in it.
    EXPECT_EQ(OptionsPath(state), path());
    ExpectDefaults(ReadOptions(state)); // no file yet

    Options written;
    written.voiceEnabled = false;
    written.voiceName = QStringLiteral("awb");
    QString error;
    ASSERT_TRUE(WriteOptions(state, written, &error)) << error.toStdString();
    const Options read = ReadOptions(state);
    EXPECT_FALSE(read.voiceEnabled);
    EXPECT_EQ(read.voiceName, "awb");

    // Readable by a person, in its own group; the settings file is not made.
    const QByteArray text = fakes::ReadFile(path(), "<missing>");
    EXPECT_TRUE(text.contains("[Voice]")) << text.toStdString();
    EXPECT_TRUE(text.contains("Enabled=false")) << text.toStdString();
    // This is the settings file's name; writing the options must not create it.
    EXPECT_FALSE(QFile::exists(state.AppFolder + "lexaroo5.ini"));
}

TEST_F(OptionsFileTest, DamageGivesDefaultsAndIsWrittenOver)
{
    // The raw bytes contain a NUL, so they need the explicit length 11. The other cases are an
    // unreadable boolean, a Name in @Variant form and an empty file.
    const QByteArray damaged[] = {
        QByteArray("\x00\xff\xfe[[[\x01=\x02\n", 11),
        "[Voice]\nEnabled=maybe\n",
        "[Voice]\nEnabled=1\nName=@Variant(\\0\\0\\0\\x7f)\n",
        "",
    };
    for (const QByteArray& bytes : damaged) {
        SCOPED_TRACE(bytes.toStdString());
        ASSERT_TRUE(WriteFile(path(), bytes));
        // Every kind of damage gives all defaults, and the next write must replace the file, since
        // the name reads back.
        ExpectDefaults(ReadOptions(state));

        Options written;
        written.voiceName = QStringLiteral("slt");
        QString error;
        ASSERT_TRUE(WriteOptions(state, written, &error)) << error.toStdString();
        EXPECT_EQ(ReadOptions(state).voiceName, "slt");
    }
}

TEST_F(OptionsFileTest, OneUnreadableValueLeavesTheOthers)
{
    // Only Enabled falls back to true; Name is still read.
    ASSERT_TRUE(WriteFile(path(), "[Voice]\nEnabled=perhaps\nName=awb\n"));
    const Options read = ReadOptions(state);
    EXPECT_TRUE(read.voiceEnabled);
    EXPECT_EQ(read.voiceName, "awb");
}

TEST(OptionsFileFolders, InstalledProgramKeepsThemInTheUsersFolderAndReportsAFolderItCannotWrite)
{
    // /proc exists and takes no new files, even from root.
    if (QTemporaryFile(QStringLiteral("/proc/probe-XXXXXX")).open())
        GTEST_SKIP() << "/proc can be written here";
    QTemporaryDir config;
    // The fallback location is under XDG_CONFIG_HOME, so the test chooses that folder.
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    GameState s;
    s.AppFolder = QStringLiteral("/proc/");
    EXPECT_EQ(OptionsPath(s), config.filePath("lexaroo/lexaroo-options.ini"));
    Options written;
    written.voiceEnabled = false;
    QString error;
    EXPECT_TRUE(WriteOptions(s, written, &error)) << error.toStdString();
    EXPECT_FALSE(ReadOptions(s).voiceEnabled);

    // A configuration "folder" that is a file cannot take the options.
    const QString blocker = config.filePath("blocker");
    ASSERT_TRUE(WriteFile(blocker, "not a folder"));
    // XDG_CONFIG_HOME now names a plain file, so no lexaroo folder can be made under it.
    qputenv("XDG_CONFIG_HOME", blocker.toLocal8Bit());
    EXPECT_FALSE(WriteOptions(s, written, &error));
    // The error message includes the options file's name.
    EXPECT_TRUE(error.contains("lexaroo-options.ini")) << error.toStdString();
    // With nothing written, reading gives the defaults.
    ExpectDefaults(ReadOptions(s));
    qunsetenv("XDG_CONFIG_HOME");
}

TEST_F(OptionsFileTest, WindowSizeAndReadingLettersAreKeptAndOddValuesGiveTheirDefaults)
{
    Options written;
    written.windowScale = 175;
    written.readingFont = true;
    QString error;
    ASSERT_TRUE(WriteOptions(state, written, &error)) << error.toStdString();
    Options read = ReadOptions(state);
    EXPECT_EQ(read.windowScale, 175);
    EXPECT_TRUE(read.readingFont);
    const QByteArray text = fakes::ReadFile(path(), "<missing>");
    EXPECT_TRUE(text.contains("[Display]")) << text.toStdString();
    EXPECT_TRUE(text.contains("Scale=175")) << text.toStdString();
    // The reading font is stored by the name andika rather than as a boolean.
    EXPECT_TRUE(text.contains("ReadingFont=andika")) << text.toStdString();

    written = Options{};
    ASSERT_TRUE(WriteOptions(state, written, &error));
    // The automatic scale is written as the word auto, not as a number.
    EXPECT_TRUE(fakes::ReadFile(path(), "").contains("Scale=auto"));
    EXPECT_EQ(ReadOptions(state).windowScale, Options::kAutomaticScale);

    // 150 and 175 are kept, but none of these is an accepted size, so each gives the automatic
    // scale. An unknown font name gives the plain font, and the Voice group is still read.
    for (const char* scale : {"90", "110", "225", "big", "-100", ""}) {
        SCOPED_TRACE(scale);
        ASSERT_TRUE(WriteFile(path(), QByteArray("[Display]\nScale=") + scale
                                          + "\nReadingFont=comic\n[Voice]\nName=awb\n"));
        read = ReadOptions(state);
        EXPECT_EQ(read.windowScale, Options::kAutomaticScale);
        EXPECT_FALSE(read.readingFont);
        EXPECT_EQ(read.voiceName, "awb");
    }
}

TEST_F(OptionsFileTest, ProgressChildAndFolderAreKeptAsWritten)
{
    const Options none = ReadOptions(state);
    EXPECT_TRUE(none.progressChild.isEmpty());
    EXPECT_TRUE(none.progressFolder.isEmpty());

    Options written;
    // Commas, spaces at the ends and quotes survive the INI format.
    written.progressChild = QStringLiteral(" Sam, \"the elder\" ");
    // The folder path keeps its spaces.
    written.progressFolder = QStringLiteral("/srv/class 3/progress");
    QString error;
    ASSERT_TRUE(WriteOptions(state, written, &error)) << error.toStdString();
    const Options read = ReadOptions(state);
    EXPECT_EQ(read.progressChild, written.progressChild);
    EXPECT_EQ(read.progressFolder, written.progressFolder);
    EXPECT_TRUE(fakes::ReadFile(path(), "").contains("[Progress]"));

    // A value that is not one piece of text is damage: that option's default.
    ASSERT_TRUE(WriteFile(path(), "[Progress]\nChild=a, b\nFolder=@Variant(\\0\\0\\0\\x7f)\n"
                                  "[Voice]\nName=awb\n"));
    const Options damaged = ReadOptions(state);
    EXPECT_TRUE(damaged.progressChild.isEmpty());
    EXPECT_TRUE(damaged.progressFolder.isEmpty());
    // Damage to the progress values leaves the Voice group readable.
    EXPECT_EQ(damaged.voiceName, "awb");
}

TEST_F(OptionsFileTest, ProgressGoesInTheChosenFolderElseBesideTheSettings)
{
    // Without a chosen folder, progress goes in AppFolder.
    EXPECT_EQ(DefaultProgressFolder(state), state.AppFolder);
    EXPECT_EQ(ProgressFolder(state), state.AppFolder);
    state.options.progressFolder = QStringLiteral("/srv/class 3/progress");
    // A chosen folder is used as given, whatever AppFolder is.
    EXPECT_EQ(ProgressFolder(state), "/srv/class 3/progress");
}

TEST(OptionsFileFolders, AnInstalledProgramKeepsProgressInTheUsersDataFolder)
{
    // /proc exists and takes no new files, even from root.
    if (QTemporaryFile(QStringLiteral("/proc/probe-XXXXXX")).open())
        GTEST_SKIP() << "/proc can be written here";
    QTemporaryDir data;
    // The previous XDG_DATA_HOME is saved so it can be restored, or removed if it was unset.
    const bool hadDataHome = qEnvironmentVariableIsSet("XDG_DATA_HOME");
    const QByteArray old = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
    GameState s;
    s.AppFolder = QStringLiteral("/proc/");
    // With AppFolder unwritable, progress goes under XDG_DATA_HOME in lexaroo/progress.
    EXPECT_EQ(DefaultProgressFolder(s), data.filePath("lexaroo/progress"));
    EXPECT_EQ(ProgressFolder(s), data.filePath("lexaroo/progress"));
    if (hadDataHome)
        qputenv("XDG_DATA_HOME", old);
    else
        qunsetenv("XDG_DATA_HOME");
}

TEST(WindowScale, AutomaticIsTheLargestSizeThatFitsNinetyPerCentOfTheScreen)
{
    // setting is a percentage or kAutomaticScale; width and height are the screen's.
    struct Case {
        int setting;
        int width, height;
        double factor;
    };
    // From the case comments, 2.0 makes a 1264 by 908 window, so 1.0 is 632 by 454. Traced: 800 by
    // 600 leaves 720 by 540, and 1.25 would need 790 wide, so 1.0 stays. 1280 by 1024 leaves 1152
    // wide, enough for 1.75 at 1106 but not for 2.0.
    const Case cases[] = {
        {Options::kAutomaticScale, 1920, 1080, 2.0},  // a full-HD screen: 1264 x 908
        {Options::kAutomaticScale, 1920, 1040, 2.0},  // less a panel
        {Options::kAutomaticScale, 1280, 1024, 1.75}, // 2.0 would be 1264 wide of 1152
        {Options::kAutomaticScale, 1366, 768, 1.5},   // a small laptop: 908 high of 691
        {Options::kAutomaticScale, 1024, 768, 1.25},  // 948 wide of 921
        {Options::kAutomaticScale, 800, 600, 1.0},    // nothing larger fits
        {Options::kAutomaticScale, 640, 480, 1.0},    // never smaller than designed
        {Options::kAutomaticScale, 3840, 2160, 2.0},  // never larger than the last step
        {Options::kAutomaticScale, 0, 0, 1.0},        // no screen known
        {150, 800, 600, 1.5},                         // a chosen size holds
        {100, 3840, 2160, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.setting << " on " << c.width << "x" << c.height);
        // EXPECT_DOUBLE_EQ tolerates a few units of rounding in the computed factor.
        EXPECT_DOUBLE_EQ(WindowScaleFactor(c.setting, c.width, c.height), c.factor);
    }
}
