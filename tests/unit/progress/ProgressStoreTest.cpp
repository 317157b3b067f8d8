/*
 * Checks the per-child progress store, one SQLite file per child in a given folder. Attempts and
 * typing exercises recorded through it must come back after reopening: by word, by day range and
 * as daily scores. Other tests cover unreadable files, which are moved aside under a dated name
 * before a fresh file starts, and a file marked with a newer schema, which is left alone. Still
 * others cover failures of the folder or disk, two stores or two threads on one file, and adding,
 * renaming and removing children. The fixture opens stores in a fresh temporary folder, and
 * ReadValue reads each file through its own SQL connection to check what the store actually wrote.
 */
#include "ProgressStore.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <thread>
#include <unistd.h>

using namespace lexaroo;

namespace {

// Every attempt time is built from this fixed day, so the day boundaries tested do not depend on
// today's date.
const QDate kDay(2026, 12, 7);

// The braces follow the Attempt field order: time, list name, word, game, penalties, whether it
// was made, and points. The list name is the same for every attempt unless a test replaces it.
Attempt MakeAttempt(const QString& word, int penalties, bool made, int points, QDateTime when,
                    const QString& game = "Spelling Bee")
{
    return Attempt{when, "Grade 2 List 4", word, game, penalties, made, points};
}

// A local time dayOffset days from kDay; -1 gives the day before it.
QDateTime At(int dayOffset, int hour, int minute = 0)
{
    return QDateTime(kDay.addDays(dayOffset), QTime(hour, minute));
}

// One value read straight from a file with SQL, as a later program would.
QVariant ReadValue(const QString& path, const QString& sql)
{
    QVariant value;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "test-reader");
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery query(db);
            if (query.exec(sql) && query.next())
                value = query.value(0);
        }
        db.close();
    }
    // The inner block has already destroyed the QSqlDatabase handle, which Qt needs before a
    // connection can be removed.
    QSqlDatabase::removeDatabase("test-reader");
    return value;
}

class ProgressStoreTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // This folder is not created here, so Open must make it; QTemporaryDir deletes it with the
    // test.
    QString folder = dir.path() + "/progress";

    // Marks the test failed without stopping it when Open returns nothing or fills in an error, so
    // callers still check the pointer before using it.
    std::unique_ptr<ProgressStore> Open(const QString& child = "Sam", QString* movedAside = nullptr)
    {
        QString error;
        auto store = ProgressStore::Open(folder, child, &error, movedAside);
        EXPECT_TRUE(store) << error.toStdString();
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
        return store;
    }

    // A failed ASSERT here leaves only this helper, so the calling test goes on after a failed
    // record.
    void Record(ProgressStore& store, const Attempt& a)
    {
        QString error;
        ASSERT_TRUE(store.Record(a, &error)) << error.toStdString();
    }
};

} // namespace

TEST_F(ProgressStoreTest, RecordsSurviveReopeningWithTheSchemaVersion)
{
    const Attempt made = MakeAttempt("Cat", 1, true, 7, At(0, 9, 30), "Magic Hat");
    const Attempt missed = MakeAttempt("dog", 3, false, 0, At(0, 9, 31));
    const TypingExercise typed{At(1, 16, 5), "Animals", 23, 87};
    QString path;
    {
        auto store = Open();
        ASSERT_TRUE(store);
        path = store->FilePath();
        EXPECT_EQ(store->Child(), "Sam");
        Record(*store, made);
        Record(*store, missed);
        QString error;
        ASSERT_TRUE(store->Record(typed, &error)) << error.toStdString();
    }
    // The store was closed at the end of the block, so these checks read the file as it was left
    // on disk.
    EXPECT_EQ(QFileInfo(path).dir(), QDir(folder));
    EXPECT_EQ(ReadValue(path, "PRAGMA user_version").toInt(), ProgressStore::kSchemaVersion);
    EXPECT_EQ(ReadValue(path, "PRAGMA journal_mode").toString(), "wal");
    EXPECT_EQ(ReadValue(path, "SELECT value FROM meta WHERE key = 'child'").toString(), "Sam");

    auto store = Open();
    ASSERT_TRUE(store);
    EXPECT_EQ(store->LastAttempts("cat", 5), QVector<Attempt>{made});
    EXPECT_EQ(store->LastAttempts("dog", 5), QVector<Attempt>{missed});
    EXPECT_EQ(store->LastAttempts("dog", 5)[0].when.time(), QTime(9, 31)); // to the minute and below
    // The range includes its end day: the exercise on day 1 is found with kDay to kDay + 1 but not
    // with kDay to kDay.
    EXPECT_EQ(store->TypingExercises(kDay, kDay.addDays(1)), QVector<TypingExercise>{typed});
    EXPECT_TRUE(store->TypingExercises(kDay, kDay).isEmpty());
}

TEST_F(ProgressStoreTest, LastAttemptsAreTheNewestOldestFirstWhateverTheCase)
{
    auto store = Open();
    ASSERT_TRUE(store);
    // Recorded out of time order: "last" goes by when the word was played.
    Record(*store, MakeAttempt("WAS", 0, true, 10, At(0, 12)));
    Record(*store, MakeAttempt("was", 2, true, 6, At(0, 10)));
    Record(*store, MakeAttempt("saw", 0, false, 0, At(0, 11)));
    Record(*store, MakeAttempt("Was", 0, false, 0, At(1, 8)));
    Record(*store, MakeAttempt("Was", 1, true, 7, At(1, 8))); // same minute: order recorded

    // Matching ignores case, so both "was" entries, WAS and Was match and saw does not. By time
    // they run was 10:00, WAS 12:00, then the two day-1 entries, so the last three start at WAS.
    const QVector<Attempt> last3 = store->LastAttempts("wAs", 3);
    ASSERT_EQ(last3.size(), 3);
    EXPECT_EQ(last3[0].word, "WAS");
    EXPECT_EQ(last3[1].made, false);
    EXPECT_EQ(last3[2].penalties, 1);
    EXPECT_EQ(store->LastAttempts("was", 10).size(), 4);
    // All four match, and the oldest is the 10:00 "was" with 2 penalties.
    EXPECT_EQ(store->LastAttempts("was", 10)[0].penalties, 2);
    EXPECT_TRUE(store->LastAttempts("was", 0).isEmpty());
    EXPECT_TRUE(store->LastAttempts("never", 5).isEmpty());

    // Case beyond ASCII folds too.
    Record(*store, MakeAttempt(QString::fromUtf8("ÉTÉ"), 0, true, 10, At(0, 9)));
    EXPECT_EQ(store->LastAttempts(QString::fromUtf8("été"), 5).size(), 1);
}

TEST_F(ProgressStoreTest, DailyScoresAreTheFinalScoreOfEachGameEachDay)
{
    auto store = Open();
    ASSERT_TRUE(store);
    // Day 0, Spelling Bee: 10 + 7 + 0 over three words = 56 %.
    Record(*store, MakeAttempt("a", 0, true, 10, At(0, 9)));
    // The attempts at 23:59 and 00:00 test both ends of the same day.
    Record(*store, MakeAttempt("b", 1, true, 7, At(0, 23, 59)));
    Record(*store, MakeAttempt("c", 3, false, 0, At(0, 0, 0)));
    // Day 0, Word Worm: 5 over one word = 50 %.
    Record(*store, MakeAttempt("d", 2, true, 5, At(0, 10), "Word Worm"));
    // Day 2, Spelling Bee: 100 %.
    Record(*store, MakeAttempt("e", 0, true, 10, At(2, 9)));
    // Outside the span asked for.
    Record(*store, MakeAttempt("f", 0, true, 10, At(-1, 23, 59)));
    Record(*store, MakeAttempt("g", 0, true, 10, At(3, 0)));

    // The Spelling Bee has 17 points of 30, which is 56.7%, listed as 56, so the percentage is cut
    // down rather than rounded. The cases fit a maximum of 10 points per word.
    const QVector<DailyScore> expected{
        {kDay, "Spelling Bee", 56},
        {kDay, "Word Worm", 50},
        {kDay.addDays(2), "Spelling Bee", 100},
    };
    // Both end days count: day 2 is included, while day 3 at midnight and the evening before kDay
    // are not.
    EXPECT_EQ(store->DailyScores(kDay, kDay.addDays(2)), expected);
    EXPECT_TRUE(store->DailyScores(kDay.addDays(4), kDay.addDays(9)).isEmpty());
}

TEST_F(ProgressStoreTest, DamagedFilesAreMovedAsideAndAFreshOneStarted)
{
    QByteArray valid;
    {
        auto store = Open("Valid");
        ASSERT_TRUE(store);
        for (int i = 0; i < 200; ++i)
            Record(*store, MakeAttempt(QString("word%1").arg(i), 0, true, 10, At(0, 9)));
    }
    valid = fakes::ReadFile(folder + "/Valid.lexprogress");
    // Two hundred records make the file larger than 8 KiB, so its truncated half still holds more
    // than 4 KiB.
    ASSERT_GT(valid.size(), 8192);

    QByteArray foreignSchema;
    {
        const QString path = dir.path() + "/foreign.db";
        {
            // This builds a real SQLite file that has none of the store's tables.
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "foreign");
            db.setDatabaseName(path);
            ASSERT_TRUE(db.open());
            QSqlQuery(db).exec("CREATE TABLE recipes (name TEXT)");
            db.close();
        }
        QSqlDatabase::removeDatabase("foreign");
        foreignSchema = fakes::ReadFile(path);
    }

    const std::pair<const char*, QByteArray> damages[] = {
        {"garbage", QByteArray(5000, 'x')},
        {"truncated", valid.left(valid.size() / 2)},
        {"foreign tables", foreignSchema},
        {"a header and nothing more", QByteArray("SQLite format 3") + QByteArray(90, '\0')},
    };
    const QString today = QDate::currentDate().toString("yyyy-MM-dd");
    for (const auto& [what, bytes] : damages) {
        // Each case starts from an empty folder, so its file aside is the first one of the day and
        // takes no counter.
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        ASSERT_TRUE(fakes::WriteFile(folder + "/Sam.lexprogress", bytes));
        QString moved;
        auto store = Open("Sam", &moved);
        ASSERT_TRUE(store) << what;
        const QString aside = folder + "/Sam (damaged " + today + ").lexprogress";
        EXPECT_EQ(fakes::ReadFile(aside), bytes) << what;
        // The movedAside message names both the new file and the one set aside, in the platform's
        // separators.
        EXPECT_TRUE(moved.contains(QDir::toNativeSeparators(store->FilePath()))) << what;
        EXPECT_TRUE(moved.contains(QDir::toNativeSeparators(aside))) << what;
        Record(*store, MakeAttempt("cat", 0, true, 10, At(0, 9)));
        EXPECT_EQ(store->LastAttempts("cat", 5).size(), 1) << what;
        EXPECT_EQ(Children(folder), QStringList{"Sam"}) << what; // not the file aside
    }

    // Damaged again the same day: the second file aside gets a counter.
    ASSERT_TRUE(fakes::WriteFile(folder + "/Sam.lexprogress", "not a database at all"));
    QString moved;
    auto store = Open("Sam", &moved);
    ASSERT_TRUE(store);
    // The last loop case already left one file aside today, so this one gets the counter 2.
    const QString second = folder + "/Sam (damaged " + today + " 2).lexprogress";
    EXPECT_EQ(fakes::ReadFile(second), "not a database at all");
    EXPECT_TRUE(moved.contains(QDir::toNativeSeparators(second)));

    // A healthy file opens as it is.
    QString none;
    // The file started fresh just before is healthy, so nothing is moved and the message stays
    // empty.
    auto again = Open("Sam", &none);
    EXPECT_TRUE(none.isEmpty());
}

TEST_F(ProgressStoreTest, AFileOfANewerProgramIsNeitherWrittenNorMoved)
{
    QString path;
    {
        auto store = Open();
        ASSERT_TRUE(store);
        path = store->FilePath();
    }
    // ReadValue runs this write as well; it returns no row, so the new version is read back on the
    // next line.
    ReadValue(path, "PRAGMA user_version = 99");
    ASSERT_EQ(ReadValue(path, "PRAGMA user_version").toInt(), 99);
    const QByteArray before = fakes::ReadFile(path);

    QString error, moved;
    // The store refuses the file with an error, leaves movedAside empty and keeps the bytes as
    // they were.
    EXPECT_FALSE(ProgressStore::Open(folder, "Sam", &error, &moved));
    EXPECT_TRUE(error.contains("newer version")) << error.toStdString();
    EXPECT_TRUE(moved.isEmpty());
    EXPECT_EQ(fakes::ReadFile(path), before);
    EXPECT_EQ(Children(folder), QStringList{"Sam"});
}

TEST_F(ProgressStoreTest, AFolderThatCannotBeWrittenGivesTheSystemsReason)
{
    // root ignores the folder's permissions, so the open would not fail for it.
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes in a read-only folder anyway; the full-disk test covers "
                        "the write failure";
    QDir().mkpath(folder);
    // The folder can be read and entered but not written, so no file can be created in it.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    QString error;
    EXPECT_FALSE(ProgressStore::Open(folder, "Sam", &error));
    EXPECT_TRUE(error.contains(QDir::toNativeSeparators(folder))) << error.toStdString();
    EXPECT_TRUE(error.contains("unable to open")) << error.toStdString();
    // A folder inside one that cannot be written cannot be created either.
    EXPECT_FALSE(ProgressStore::Open(folder + "/inner", "Sam", &error));
    EXPECT_TRUE(error.contains("cannot be made")) << error.toStdString();
    // Write permission is given back so the temporary folder can be deleted.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST_F(ProgressStoreTest, AFullDiskFailsTheRecordWithAReasonAndTheStoreGoesOn)
{
    auto store = Open();
    ASSERT_TRUE(store);
    const QString longList(2000, 'L');
    QString error;
    bool failed = false;
    {
        const QFileInfo wal(store->FilePath() + "-wal");
        fakes::FileSizeLimit limit(QFileInfo(store->FilePath()).size() + 64 * 1024);
        // Each record carries a 2000-character list name so the file grows quickly. The loop stops
        // at the first failed record or after 200 records.
        for (int i = 0; i < 200 && !failed; ++i) {
            Attempt a = MakeAttempt(QString("word%1").arg(i), 0, true, 10, At(0, 9));
            a.listName = longList;
            failed = !store->Record(a, &error);
        }
    }
    ASSERT_TRUE(failed);
    // The reason must name the file and a disk or I/O failure.
    EXPECT_TRUE(error.contains(QDir::toNativeSeparators(store->FilePath()))) << error.toStdString();
    EXPECT_TRUE(error.contains("disk") || error.contains("I/O")) << error.toStdString();
    // Room again: recording goes on in the same store.
    Record(*store, MakeAttempt("after", 0, true, 10, At(0, 10)));
    EXPECT_EQ(store->LastAttempts("after", 1).size(), 1);
}

TEST_F(ProgressStoreTest, TwoStoresOnOneFileBothRecord)
{
    // Two copies of the program with the same child.
    auto first = Open();
    // Both stores are open on Sam's file at once, and each must then see all 20 records, its own
    // and the other's.
    auto second = Open();
    ASSERT_TRUE(first && second);
    for (int i = 0; i < 10; ++i) {
        Record(*first, MakeAttempt("cat", 0, true, 10, At(0, 9, i)));
        Record(*second, MakeAttempt("cat", 1, true, 7, At(0, 10, i)));
    }
    EXPECT_EQ(first->LastAttempts("cat", 100).size(), 20);
    EXPECT_EQ(second->LastAttempts("cat", 100).size(), 20);
}

TEST_F(ProgressStoreTest, TwoCopiesStartingOneChildsFileAtOnceBothRecord)
{
    for (int round = 0; round < 20; ++round) {
        // A new child each round, so both threads race to create the same new file.
        const QString child = QString("Race %1").arg(round);
        QString errors[2];
        bool recorded[2] = {false, false};
        // Each thread writes only its own slot in errors and recorded.
        const auto copy = [&](int k) {
            auto store = ProgressStore::Open(folder, child, &errors[k]);
            recorded[k] = store && store->Record(MakeAttempt("cat", k, true, 10, At(0, 9)), &errors[k]);
        };
        std::thread first(copy, 0);
        std::thread second(copy, 1);
        first.join();
        second.join();
        ASSERT_TRUE(recorded[0]) << errors[0].toStdString();
        ASSERT_TRUE(recorded[1]) << errors[1].toStdString();
        auto store = Open(child);
        ASSERT_TRUE(store);
        EXPECT_EQ(store->LastAttempts("cat", 5).size(), 2) << round;
    }
    // Neither thread may take the other's half-made file for a damaged one and move it aside.
    EXPECT_EQ(QDir(folder).entryList({"*damaged*"}, QDir::Files).size(), 0);
}

TEST_F(ProgressStoreTest, ChildrenAreAddedRenamedAndRemoved)
{
    EXPECT_TRUE(Children(folder).isEmpty());
    QString error;
    // Names with characters a file name cannot hold come back as typed.
    const QStringList names{"zoë", "Sam", "Max/Mia", "..", "100% Ali", QString::fromUtf8("Kai 🙂"),
                            "sam_2", "%41"};
    // Names holding a slash, "..", a percent sign or an emoji must each get their own file and be
    // listed as typed.
    for (const QString& name : names)
        ASSERT_TRUE(AddChild(folder, name, &error)) << name.toStdString() << error.toStdString();
    EXPECT_EQ(Children(folder), (QStringList{"%41", "..", "100% Ali", QString::fromUtf8("Kai 🙂"),
                                             "Max/Mia", "Sam", "sam_2", "zoë"}));
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), names.size()); // one file each, in the folder

    // Refused: a name in use whatever its case, and a blank name.
    EXPECT_FALSE(AddChild(folder, "SAM", &error));
    EXPECT_TRUE(error.contains("already")) << error.toStdString();
    EXPECT_FALSE(AddChild(folder, "  ", &error));
    // Zoë matches the existing zoë except for case, so the name counts as in use.
    EXPECT_FALSE(RenameChild(folder, "Sam", "Zoë", &error));
    EXPECT_FALSE(RenameChild(folder, "Sam", "", &error));
    EXPECT_FALSE(RenameChild(folder, "Nobody", "Someone", &error));

    // Renaming keeps the history and the name inside the file.
    {
        auto store = Open("Sam");
        ASSERT_TRUE(store);
        Record(*store, MakeAttempt("cat", 0, true, 10, At(0, 9)));
    }
    ASSERT_TRUE(RenameChild(folder, "Sam", "Samuel", &error)) << error.toStdString();
    EXPECT_FALSE(Children(folder).contains("Sam"));
    EXPECT_TRUE(Children(folder).contains("Samuel"));
    auto renamed = Open("Samuel");
    ASSERT_TRUE(renamed);
    EXPECT_EQ(renamed->LastAttempts("cat", 5).size(), 1);
    EXPECT_EQ(ReadValue(renamed->FilePath(), "SELECT value FROM meta WHERE key = 'child'").toString(),
              "Samuel");
    // A rename that changes only the case is allowed.
    ASSERT_TRUE(RenameChild(folder, "Samuel", "SAMUEL", &error)) << error.toStdString(); // case only
    renamed.reset();

    // Removing takes the file and the journal files a killed program leaves.
    {
        auto store = Open("zoë");
        ASSERT_TRUE(store);
        Record(*store, MakeAttempt("cat", 0, true, 10, At(0, 9)));
    }
    const QString zoe = folder + "/zoë.lexprogress"; // a letter, kept as it is
    ASSERT_TRUE(QFileInfo::exists(zoe));
    ASSERT_TRUE(fakes::WriteFile(zoe + "-wal", "wal") && fakes::WriteFile(zoe + "-shm", "shm"));
    ASSERT_TRUE(RemoveChild(folder, "zoë", &error)) << error.toStdString();
    EXPECT_FALSE(Children(folder).contains("zoë"));
    EXPECT_TRUE(QDir(folder).entryList({"*zo*"}, QDir::Files).isEmpty());
    // The child is already gone, so a second removal fails.
    EXPECT_FALSE(RemoveChild(folder, "zoë", &error));
}
