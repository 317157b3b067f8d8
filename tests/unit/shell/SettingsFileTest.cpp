/*
 * Tests how the six settings are saved in and read back from lexaroo5.ini, and where that file and
 * other written folders go. The file holds four lines: case, grade and list on the first, then one
 * number each for BeeShowWord, GameSpeed and HatSayWord. Reading accepts spaces and bare LF ends
 * but falls back to all six defaults on any damage. Writing reports failure without harming the
 * old file, and a program folder that cannot be written sends settings to the user's config
 * folder.
 */
#include "SettingsFile.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <gtest/gtest.h>


using namespace lexaroo;
using lexaroo::fakes::FileSizeLimit;
using lexaroo::fakes::WriteFile;

namespace {

// Passes "<missing>" to ReadFile, so a file that is absent shows up plainly in a failed
// comparison.
QByteArray ReadAll(const QString& path) { return fakes::ReadFile(path, "<missing>"); }

// A state whose six settings all differ from the defaults.
GameState Unusual(const QString& folder)
{
    GameState s;
    s.AppFolder = folder;
    s.BuiltInCase = 2;
    s.BuiltInGrade = 0;
    s.BuiltInList = 10;
    s.BeeShowWord = 0;
    s.GameSpeed = 20;
    s.HatSayWord = 0;
    return s;
}

// These are the defaults every failed read must restore; since Unusual differs from them in all
// six fields, a read that kept any old value fails here.
void ExpectDefaults(const GameState& s)
{
    EXPECT_EQ(s.BuiltInCase, 1);
    EXPECT_EQ(s.BuiltInGrade, 4);
    EXPECT_EQ(s.BuiltInList, 1);
    EXPECT_EQ(s.BeeShowWord, 1);
    EXPECT_EQ(s.GameSpeed, 2);
    EXPECT_EQ(s.HatSayWord, 1);
}

// Members start in declaration order, so dir must stay first: folder and path are built from its
// path, which would not yet exist if it were moved below them.
class SettingsFileTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString folder = dir.path() + QDir::separator();
    QString path = folder + "lexaroo5.ini";
};

} // namespace

TEST_F(SettingsFileTest, WritesFourCrLfLinesAndReadsThemBack)
{
    GameState written = Unusual(folder);
    QString error;
    ASSERT_TRUE(WriteSettings(written, &error)) << error.toStdString();
    EXPECT_EQ(ReadAll(path), QByteArray("2,0,10\r\n0\r\n20\r\n0\r\n"));

    GameState read;
    read.AppFolder = folder;
    ReadSettings(read);
    EXPECT_EQ(read.BuiltInCase, 2);
    EXPECT_EQ(read.BuiltInGrade, 0);
    EXPECT_EQ(read.BuiltInList, 10);
    EXPECT_EQ(read.BeeShowWord, 0);
    EXPECT_EQ(read.GameSpeed, 20);
    EXPECT_EQ(read.HatSayWord, 0);
}

TEST_F(SettingsFileTest, DefaultsWrittenAsTheDocumentedLines)
{
    GameState s;
    s.AppFolder = folder;
    ASSERT_TRUE(WriteSettings(s, nullptr));
    EXPECT_EQ(ReadAll(path), QByteArray("1,4,1\r\n1\r\n2\r\n1\r\n"));
}

TEST_F(SettingsFileTest, ToleratesSpacesAndLfLineEnds)
{
    // Spaces around numbers and LF-only line ends, with speed 0 accepted.
    ASSERT_TRUE(WriteFile(path, " 2 , 3 , 5 \n1\n0\n0\n"));
    GameState s;
    s.AppFolder = folder;
    ReadSettings(s);
    EXPECT_EQ(s.BuiltInCase, 2);
    EXPECT_EQ(s.BuiltInGrade, 3);
    EXPECT_EQ(s.BuiltInList, 5);
    EXPECT_EQ(s.BeeShowWord, 1);
    EXPECT_EQ(s.GameSpeed, 0);
    EXPECT_EQ(s.HatSayWord, 0);
}

TEST_F(SettingsFileTest, AnyDamageGivesAllSixDefaults)
{
    // Each case spoils the file in one way; grade 7, speed 21, list 0 and a negative case are
    // refused. The binary case gives its length, 7, because the literal holds a NUL byte that
    // would otherwise end it.
    const std::pair<const char*, QByteArray> cases[] = {
        {"only three lines", "2,0,10\r\n0\r\n20\r\n"},
        {"empty file", ""},
        {"a word on line 2", "2,0,10\r\nyes\r\n20\r\n0\r\n"},
        {"line 1 with two numbers", "2,0\r\n0\r\n20\r\n0\r\n"},
        {"grade out of range", "2,7,10\r\n0\r\n20\r\n0\r\n"},
        {"list 0", "2,0,0\r\n0\r\n20\r\n0\r\n"},
        {"speed out of range", "2,0,10\r\n0\r\n21\r\n0\r\n"},
        {"negative case", "-1,0,10\r\n0\r\n20\r\n0\r\n"},
        {"binary data", QByteArray("2,0,\0\r\n", 7)},
    };
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(WriteFile(path, text));
        // Starting from Unusual each time shows that every field is reset, not only the one the
        // damage touched.
        GameState s = Unusual(folder);
        ReadSettings(s);
        ExpectDefaults(s);
    }
}

TEST_F(SettingsFileTest, MissingFileOrFolderGivesDefaults)
{
    GameState s = Unusual(folder);
    ReadSettings(s);
    ExpectDefaults(s);

    GameState elsewhere = Unusual(folder + "no-such-folder" + QDir::separator());
    ReadSettings(elsewhere);
    ExpectDefaults(elsewhere);
}

TEST_F(SettingsFileTest, WriteIntoMissingFolderIsReported)
{
    GameState s = Unusual(folder + "no-such-folder" + QDir::separator());
    QString error;
    EXPECT_FALSE(WriteSettings(s, &error));
    EXPECT_TRUE(error.contains("lexaroo5.ini")) << error.toStdString();
    EXPECT_TRUE(error.contains("no-such-folder")) << error.toStdString();
}

TEST_F(SettingsFileTest, FailedWriteKeepsThePreviousFile)
{
    const QByteArray old = "1,4,1\r\n1\r\n2\r\n1\r\n";
    ASSERT_TRUE(WriteFile(path, old));
    GameState s = Unusual(folder);
    QString error;
    bool written = true;
    {
        // FileSizeLimit is given 4, far under the 18 bytes of the settings text, and is scoped to
        // the braces so the read-back and listing below run after it ends.
        FileSizeLimit full(4);
        written = WriteSettings(s, &error);
    }
    EXPECT_FALSE(written);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(ReadAll(path), old);
    // No temporary file is left behind.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{"lexaroo5.ini"});
}

TEST(SettingsFileFolders, ProgramFolderThatCannotBeWrittenUsesTheUsersOwnCopy)
{
    // /proc exists and takes no new files, even from root.
    if (QTemporaryFile(QStringLiteral("/proc/probe-XXXXXX")).open())
        GTEST_SKIP() << "/proc can be written here";
    QTemporaryDir config;
    // Pointing XDG_CONFIG_HOME at a temporary folder makes the user's copy land there, so the
    // expected path can be built from it.
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    GameState s = Unusual(QStringLiteral("/proc/"));
    EXPECT_EQ(SettingsPath(s), config.filePath("lexaroo/lexaroo5.ini"));

    QString error;
    // Writing must succeed through that copy, and the read below, given only the same program
    // folder, must find the values again.
    ASSERT_TRUE(WriteSettings(s, &error)) << error.toStdString();
    GameState back;
    back.AppFolder = s.AppFolder;
    ReadSettings(back);
    EXPECT_EQ(back.BuiltInList, 10);
    EXPECT_EQ(back.GameSpeed, 20);
    // Cleared so later tests in the same process see the usual config location.
    qunsetenv("XDG_CONFIG_HOME");
}

// Where an installed program keeps what it writes. Even root cannot make
// files in /proc, so it stands for an installed program's folder.
TEST(WritableFolders, ProgramFolderWritableOnlyWhereFilesCanBeMade)
{
    QTemporaryDir dir;
    GameState s;
    s.AppFolder = dir.path() + QDir::separator();
    EXPECT_TRUE(ProgramFolderWritable(s));
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty())
        << "the probe left a file behind";
    s.AppFolder = QStringLiteral("/proc/");
    EXPECT_FALSE(ProgramFolderWritable(s));
    EXPECT_EQ(SettingsPath(s), UserSettingsPath());
}

TEST(WritableFolders, RecordingsGoToTheProgramFolderOnlyWhenItCanBeWritten)
{
    GameState s;
    s.AppFolder = QStringLiteral("/opt/lexaroo/");
    // The writable flag is passed in, so /opt/lexaroo/ need not exist; true keeps recordings
    // beside the program, false moves them under the shared data folder.
    EXPECT_EQ(RecordingsFolder(s, true), s.AppFolder);
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    EXPECT_EQ(RecordingsFolder(s, false), data + QStringLiteral("/lexaroo/recordings/"));
}

TEST(WritableFolders, ListDialogsStartInTheListFolderUnlessItIsTheProgramsOwn)
{
    QTemporaryDir lists;
    const QString app = QStringLiteral("/opt/lexaroo/");
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The expected fallback is the documents folder, or the home folder where there is none,
    // always with a trailing separator.
    if (!QFileInfo(documents).isDir())
        documents = QDir::homePath();
    documents += QDir::separator();
    GameState probe;
    probe.AppFolder = app;
    const QString recordings = RecordingsFolder(probe, false);
    const QString saved = lists.path() + QDir::separator();

    struct Case {
        bool writable;
        QString listFolder;
        QString expected;
    };
    // With an unwritable program folder, the program folder itself (with or without its trailing
    // separator), the recordings folder and an empty list folder all give way to documents; a
    // folder the user saved elsewhere is kept.
    const Case cases[] = {
        // A program folder that can be written: the list's folder, as it is.
        {true, QString(), QString()},
        {true, app, app},
        {true, saved, saved},
        // An installed program: never its own folders.
        {false, QString(), documents},
        {false, app, documents},
        {false, QStringLiteral("/opt/lexaroo"), documents},
        {false, recordings, documents},
        {false, saved, saved},
    };
    for (const Case& c : cases) {
        GameState s;
        s.AppFolder = app;
        s.ListFolder = c.listFolder;
        EXPECT_EQ(ListDialogFolder(s, c.writable), c.expected)
            << "writable " << c.writable << ", list folder " << c.listFolder.toStdString();
    }
}
