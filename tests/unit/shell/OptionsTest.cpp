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

class OptionsFileTest : public ::testing::Test {
protected:
    void SetUp() override { state.AppFolder = dir.path() + QDir::separator(); }
    QTemporaryDir dir;
    GameState state;
    QString path() const { return state.AppFolder + "lexaroo-options.ini"; }
};

void ExpectDefaults(const Options& options)
{
    EXPECT_TRUE(options.voiceEnabled);
    EXPECT_TRUE(options.voiceName.isEmpty());
}

} // namespace

TEST_F(OptionsFileTest, LivesBesideTheSettingsAndReadsBackWhatWasWritten)
{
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
    EXPECT_FALSE(QFile::exists(state.AppFolder + "lexaroo5.ini"));
}

TEST_F(OptionsFileTest, DamageGivesDefaultsAndIsWrittenOver)
{
    const QByteArray damaged[] = {
        QByteArray("\x00\xff\xfe[[[\x01=\x02\n", 11),
        "[Voice]\nEnabled=maybe\n",
        "[Voice]\nEnabled=1\nName=@Variant(\\0\\0\\0\\x7f)\n",
        "",
    };
    for (const QByteArray& bytes : damaged) {
        SCOPED_TRACE(bytes.toStdString());
        ASSERT_TRUE(WriteFile(path(), bytes));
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
    qputenv("XDG_CONFIG_HOME", blocker.toLocal8Bit());
    EXPECT_FALSE(WriteOptions(s, written, &error));
    EXPECT_TRUE(error.contains("lexaroo-options.ini")) << error.toStdString();
    ExpectDefaults(ReadOptions(s));
    qunsetenv("XDG_CONFIG_HOME");
}
