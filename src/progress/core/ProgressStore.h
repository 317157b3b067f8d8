#pragma once
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVector>
#include <memory>

namespace lexaroo {

// One finished word of a scored game, as it is kept.
struct Attempt {
    QDateTime when;   // local time the word was finished
    QString listName; // the current list's name then
    QString word;     // as played
    QString game;     // the game's title ("Spelling Bee", "Magic Hat", ...)
    int penalties = 0;
    bool made = false;
    int points = 0;
    bool operator==(const Attempt&) const = default;
};

// One finished Typewriter exercise.
struct TypingExercise {
    QDateTime when;
    QString listName;
    int wordsPerMinute = 0;
    int accuracyPercent = 0;
    bool operator==(const TypingExercise&) const = default;
};

// One game's average on one day: the final score the results screen would
// give for every word of that game finished that day.
struct DailyScore {
    QDate day;
    QString game;
    int percent = 0;
    bool operator==(const DailyScore&) const = default;
};

// One child's history: a SQLite database file of its own in the progress
// folder (WAL journal, a schema version, one commit per record), so that
// two computers sharing a network folder never write one file for two
// children. Windows never see SQL.
class ProgressStore {
public:
    // Opens the child's file in `folder`, creating folder and file when
    // missing. A file that is not a readable progress file is renamed aside
    // (its name with the date) and a fresh one started; *movedAside then
    // names the old and the new file for one information message. Null, with
    // a message for the user in *error, when the folder or file cannot be
    // written.
    static std::unique_ptr<ProgressStore> Open(const QString& folder, const QString& child,
                                               QString* error, QString* movedAside = nullptr);
    ~ProgressStore();

    const QString& Child() const;
    const QString& FilePath() const;

    // Each is committed before it returns. False, with a message, when the
    // record could not be written (a full disk, a folder gone).
    bool Record(const Attempt& attempt, QString* error);
    bool Record(const TypingExercise& exercise, QString* error);

    // The last `count` attempts at `word` (letter case ignored), oldest first.
    QVector<Attempt> LastAttempts(const QString& word, int count) const;
    // Every game's daily score from `from` to `to`, both included, by day.
    QVector<DailyScore> DailyScores(const QDate& from, const QDate& to) const;
    QVector<TypingExercise> TypingExercises(const QDate& from, const QDate& to) const;

    // The schema version this program writes.
    static constexpr int kSchemaVersion = 1;

private:
    struct Impl;
    explicit ProgressStore(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

// The children who have a progress file in `folder`, by name, sorted
// without regard to case.
QStringList Children(const QString& folder);
// False with a message when the name is empty, already used (case ignored)
// or the file cannot be made or renamed.
bool AddChild(const QString& folder, const QString& child, QString* error);
bool RenameChild(const QString& folder, const QString& from, const QString& to, QString* error);
bool RemoveChild(const QString& folder, const QString& child, QString* error);

// The name history goes under before any profile is made.
inline const QString kFirstChild = QStringLiteral("Child");

} // namespace lexaroo
