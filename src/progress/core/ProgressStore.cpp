#include "ProgressStore.h"

#include "Results.h"

#include <QAtomicInteger>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QVariant>

#include <algorithm>
#include <optional>

namespace lexaroo {

namespace {

const QString kSuffix = QStringLiteral(".lexprogress");
const QString kDriver = QStringLiteral("QSQLITE");
const QString kTimeFormat = QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.zzz");
const QString kDayFormat = QStringLiteral("yyyy-MM-dd");

// SQLite's result codes for a file that is not a database, or one whose
// pages do not hold together.
constexpr int kNotADatabase = 26;
constexpr int kGenericError = 1; // as for a table that is not there
constexpr int kBusy = 5;
constexpr int kBusyTimeoutMs = 5000;
constexpr int kCorrupt = 11;

bool KeptInFileName(QChar c)
{
    return c.isLetterOrNumber() || c == u' ' || c == u'-' || c == u'_';
}

// Letters, digits, space, - and _ stay; every other character becomes "%"
// and two hexadecimal digits a byte of its UTF-8, so any name a parent types
// makes a file name of one folder, and the name can be read back from it.
QString FileBaseName(const QString& child)
{
    QString name;
    for (qsizetype i = 0; i < child.size(); ++i) {
        const QChar c = child[i];
        if (KeptInFileName(c)) {
            name += c;
            continue;
        }
        // A character outside the first plane is a pair of halves, encoded
        // whole.
        const qsizetype length =
            c.isHighSurrogate() && i + 1 < child.size() && child[i + 1].isLowSurrogate() ? 2 : 1;
        for (const char byte : child.mid(i, length).toUtf8())
            name += QStringLiteral("%%1").arg(static_cast<unsigned char>(byte), 2, 16, QChar(u'0')).toUpper();
        i += length - 1;
    }
    return name;
}

// The child's name from a file's base name; nothing when the name is not one
// FileBaseName makes (a file moved aside, a file of someone else's).
std::optional<QString> ChildFromBaseName(const QString& base)
{
    QByteArray bytes;
    for (qsizetype i = 0; i < base.size(); ++i) {
        const QChar c = base[i];
        if (c == u'%') {
            if (i + 2 >= base.size())
                return std::nullopt;
            bool ok = false;
            const int byte = base.mid(i + 1, 2).toInt(&ok, 16);
            if (!ok)
                return std::nullopt;
            bytes += static_cast<char>(byte);
            i += 2;
        } else if (KeptInFileName(c)) {
            bytes += QString(c).toUtf8();
        } else {
            return std::nullopt;
        }
    }
    // Only the one spelling FileBaseName gives counts, so two files never
    // name one child.
    const QString child = QString::fromUtf8(bytes);
    if (child.isEmpty() || FileBaseName(child) != base)
        return std::nullopt;
    return child;
}

QString ChildPath(const QString& folder, const QString& child)
{
    return QDir(folder).filePath(FileBaseName(child) + kSuffix);
}

QString Native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

QString NewConnectionName()
{
    static QAtomicInteger<quint64> next = 0;
    return QStringLiteral("lexaroo-progress-%1").arg(next.fetchAndAddRelaxed(1));
}

bool Damage(const QSqlError& error)
{
    // The primary code is the low byte of an extended one.
    const int code = error.nativeErrorCode().toInt() & 0xff;
    return code == kNotADatabase || code == kCorrupt;
}

// SQLite's own words ("database or disk is full"), else Qt's.
QString Reason(const QSqlError& error)
{
    return error.databaseText().isEmpty() ? error.driverText() : error.databaseText();
}

QString CannotWrite(const QString& path, const QString& reason)
{
    return QStringLiteral("Progress cannot be saved in the file \"%1\": %2.")
        .arg(Native(path), reason);
}

// Moves the damaged file (and its journal, which belongs to it) to
// "<name> (damaged <date>).<suffix>", with a counter when that is taken.
// The aside name, or empty when it could not be moved.
QString MoveAside(const QString& path)
{
    const QFileInfo info(path);
    const QString base = info.fileName().chopped(kSuffix.size());
    const QString day = QDate::currentDate().toString(kDayFormat);
    QString aside;
    for (int n = 1;; ++n) {
        const QString tag = n == 1 ? day : QStringLiteral("%1 %2").arg(day).arg(n);
        aside = info.dir().filePath(QStringLiteral("%1 (damaged %2)%3").arg(base, tag, kSuffix));
        if (!QFileInfo::exists(aside) && !QFileInfo::exists(aside + QStringLiteral("-wal")))
            break;
    }
    if (!QFile::rename(path, aside))
        return {};
    if (QFileInfo::exists(path + QStringLiteral("-wal")))
        QFile::rename(path + QStringLiteral("-wal"), aside + QStringLiteral("-wal"));
    QFile::remove(path + QStringLiteral("-shm")); // an index SQLite rebuilds
    return aside;
}

} // namespace

struct ProgressStore::Impl {
    QString child;
    QString path;
    QString connection = NewConnectionName();
    QSqlDatabase db;
    std::optional<QSqlQuery> insertAttempt;
    std::optional<QSqlQuery> insertExercise;

    ~Impl()
    {
        insertAttempt.reset();
        insertExercise.reset();
        if (db.isValid())
            db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(connection);
    }

    enum class Opened { Ready, Damaged, Failed };

    bool Exec(const QString& sql, QSqlError* error)
    {
        QSqlQuery query(db);
        if (query.exec(sql))
            return true;
        *error = query.lastError();
        return false;
    }

    // For the statements SQLite does not wait on by itself: changing the
    // journal, which another copy opening the same file may be doing too.
    bool ExecWaiting(const QString& sql, QSqlError* error)
    {
        QElapsedTimer waited;
        waited.start();
        while (!Exec(sql, error)) {
            if ((error->nativeErrorCode().toInt() & 0xff) != kBusy
                || waited.elapsed() > kBusyTimeoutMs)
                return false;
            QThread::msleep(10);
        }
        return true;
    }

    // Opens the file and makes it ready to record: a new file gets the
    // tables, an existing one must be a readable progress file of a version
    // this program knows.
    Opened Open(QString* message)
    {
        db = QSqlDatabase::addDatabase(kDriver, connection);
        db.setDatabaseName(path);
        QSqlError error;
        if (!db.open()) {
            *message = CannotWrite(path, Reason(db.lastError()));
            return Opened::Failed;
        }
        const auto failed = [&] {
            if (Damage(error))
                return Opened::Damaged;
            *message = CannotWrite(path, Reason(error));
            return Opened::Failed;
        };
        if (!Exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(kBusyTimeoutMs), &error))
            return failed();
        // The version and whether the file holds anything are read in one
        // snapshot, so a file another copy is making is not taken for a
        // stranger's.
        if (!Exec(QStringLiteral("BEGIN"), &error))
            return failed();
        QSqlQuery version(db);
        if (!version.exec(QStringLiteral("PRAGMA user_version")) || !version.next()) {
            error = version.lastError();
            QSqlError ignored;
            Exec(QStringLiteral("ROLLBACK"), &ignored);
            return failed();
        }
        const int fileVersion = version.value(0).toInt();
        version.finish();
        const bool unused = fileVersion != 0 || Unused(&error);
        QSqlError ignored;
        Exec(QStringLiteral("ROLLBACK"), &ignored);
        if (!unused)
            return failed();
        if (fileVersion > kSchemaVersion) {
            // A later program's file: its tables may mean something this one
            // does not know, so it is neither written nor moved aside.
            *message = QStringLiteral("The progress file \"%1\" was made by a newer version of "
                                      "Lexaroo, so this version does not record in it.")
                           .arg(Native(path));
            return Opened::Failed;
        }
        // Everything is read before anything is written, so a file that
        // turns out not to be ours is moved aside as it was found.
        if (fileVersion != 0) {
            QSqlQuery check(db);
            if (!check.exec(QStringLiteral("PRAGMA quick_check")) || !check.next()) {
                error = check.lastError();
                return failed();
            }
            if (check.value(0).toString() != QLatin1String("ok"))
                return Opened::Damaged;
        }
        // WAL lets the Progress window read while a game writes, and a
        // killed program loses nothing committed. NORMAL syncs at each
        // checkpoint rather than at each word: a killed program still keeps
        // every commit, as the system holds what was written.
        if (!InWal() && !ExecWaiting(QStringLiteral("PRAGMA journal_mode = WAL"), &error))
            return failed();
        if (!Exec(QStringLiteral("PRAGMA synchronous = NORMAL"), &error))
            return failed();
        if (fileVersion == 0 && !CreateTables(&error))
            return failed();
        // A table missing from a file of our version is damage; a file that
        // is busy is not.
        if (!Prepare(&error))
            return error.nativeErrorCode().toInt() == kGenericError ? Opened::Damaged : failed();
        return Opened::Ready;
    }

    // A file with no version is ours to make only while it holds nothing.
    bool Unused(QSqlError* error)
    {
        QSqlQuery tables(db);
        if (!tables.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) || !tables.next()) {
            *error = tables.lastError();
            return false;
        }
        if (tables.value(0).toInt() == 0)
            return true;
        *error = QSqlError(QString(), QStringLiteral("not a progress file"),
                           QSqlError::UnknownError, QString::number(kNotADatabase));
        return false;
    }

    // All or nothing, so a file is never left half made.
    bool CreateTables(QSqlError* error)
    {
        const QString statements[] = {
            QStringLiteral("BEGIN IMMEDIATE"),
            QStringLiteral("CREATE TABLE meta (key TEXT PRIMARY KEY, value TEXT NOT NULL)"),
            QStringLiteral("CREATE TABLE attempts (id INTEGER PRIMARY KEY, time TEXT NOT NULL, "
                           "day TEXT NOT NULL, list TEXT NOT NULL, word TEXT NOT NULL, "
                           "word_key TEXT NOT NULL, game TEXT NOT NULL, "
                           "penalties INTEGER NOT NULL, made INTEGER NOT NULL, "
                           "points INTEGER NOT NULL)"),
            QStringLiteral("CREATE INDEX attempts_by_word ON attempts (word_key, time)"),
            // Holds all the chart's sums need, so they never read the table.
            QStringLiteral("CREATE INDEX attempts_by_day ON attempts (day, game, points)"),
            QStringLiteral("CREATE TABLE typing (id INTEGER PRIMARY KEY, time TEXT NOT NULL, "
                           "day TEXT NOT NULL, list TEXT NOT NULL, "
                           "words_per_minute INTEGER NOT NULL, accuracy INTEGER NOT NULL)"),
            QStringLiteral("CREATE INDEX typing_by_day ON typing (day)"),
            QStringLiteral("PRAGMA user_version = %1").arg(kSchemaVersion),
        };
        for (const QString& sql : statements) {
            if (!Exec(sql, error)) {
                QSqlError ignored;
                Exec(QStringLiteral("ROLLBACK"), &ignored);
                return false;
            }
            // Another copy of the program may have made the file while this
            // one waited for it.
            if (sql.startsWith(QLatin1String("BEGIN")) && MadeMeanwhile())
                return Exec(QStringLiteral("ROLLBACK"), error);
        }
        QSqlQuery name(db);
        name.prepare(QStringLiteral("INSERT INTO meta (key, value) VALUES ('child', ?)"));
        name.addBindValue(child);
        if (!name.exec()) {
            *error = name.lastError();
            QSqlError ignored;
            Exec(QStringLiteral("ROLLBACK"), &ignored);
            return false;
        }
        return Exec(QStringLiteral("COMMIT"), error);
    }

    // The journal a file keeps once set; changing it needs the file alone.
    bool InWal()
    {
        QSqlQuery mode(db);
        const bool wal = mode.exec(QStringLiteral("PRAGMA journal_mode")) && mode.next()
                         && mode.value(0).toString() == QLatin1String("wal");
        mode.finish();
        return wal;
    }

    bool MadeMeanwhile()
    {
        QSqlQuery version(db);
        const bool made = version.exec(QStringLiteral("PRAGMA user_version")) && version.next()
                          && version.value(0).toInt() != 0;
        version.finish();
        return made;
    }

    bool Prepare(QSqlError* error)
    {
        insertAttempt.emplace(db);
        if (!insertAttempt->prepare(QStringLiteral(
                "INSERT INTO attempts (time, day, list, word, word_key, game, penalties, made, "
                "points) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"))) {
            *error = insertAttempt->lastError();
            return false;
        }
        insertExercise.emplace(db);
        if (!insertExercise->prepare(QStringLiteral(
                "INSERT INTO typing (time, day, list, words_per_minute, accuracy) "
                "VALUES (?, ?, ?, ?, ?)"))) {
            *error = insertExercise->lastError();
            return false;
        }
        return true;
    }

    bool Run(QSqlQuery& query, QString* message)
    {
        if (query.exec())
            return true;
        const QSqlError error = query.lastError();
        if (message)
            *message = CannotWrite(path, Reason(error));
        return false;
    }
};

ProgressStore::ProgressStore(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

ProgressStore::~ProgressStore() = default;

std::unique_ptr<ProgressStore> ProgressStore::Open(const QString& folder, const QString& child,
                                                   QString* error, QString* movedAside)
{
    if (movedAside)
        movedAside->clear();
    QString message;
    if (!QDir().mkpath(folder)) {
        if (error)
            *error = QStringLiteral("Progress cannot be saved: the folder \"%1\" cannot be made.")
                         .arg(Native(folder));
        return nullptr;
    }
    const QString path = ChildPath(folder, child);
    // A fresh file that cannot be opened either is a fault of the folder.
    message = CannotWrite(path, QStringLiteral("a new file could not be started"));
    for (int tries = 0; tries < 2; ++tries) {
        auto impl = std::make_unique<Impl>();
        impl->child = child;
        impl->path = path;
        const Impl::Opened opened = impl->Open(&message);
        if (opened == Impl::Opened::Ready)
            return std::unique_ptr<ProgressStore>(new ProgressStore(std::move(impl)));
        if (opened == Impl::Opened::Failed)
            break;
        impl.reset(); // closed before it is moved
        const QString aside = MoveAside(path);
        if (aside.isEmpty()) {
            message = CannotWrite(path, QStringLiteral("it is damaged and cannot be moved aside"));
            break;
        }
        if (movedAside) {
            *movedAside = QStringLiteral("The progress file \"%1\" was damaged. It has been "
                                         "renamed \"%2\" and a new one started.")
                              .arg(Native(path), Native(aside));
        }
    }
    if (error)
        *error = message;
    return nullptr;
}

const QString& ProgressStore::Child() const
{
    return impl_->child;
}

const QString& ProgressStore::FilePath() const
{
    return impl_->path;
}

bool ProgressStore::Record(const Attempt& attempt, QString* error)
{
    QSqlQuery& query = *impl_->insertAttempt;
    query.addBindValue(attempt.when.toString(kTimeFormat));
    query.addBindValue(attempt.when.date().toString(kDayFormat));
    query.addBindValue(attempt.listName);
    query.addBindValue(attempt.word);
    query.addBindValue(attempt.word.toLower());
    query.addBindValue(attempt.game);
    query.addBindValue(attempt.penalties);
    query.addBindValue(attempt.made ? 1 : 0);
    query.addBindValue(attempt.points);
    return impl_->Run(query, error);
}

bool ProgressStore::Record(const TypingExercise& exercise, QString* error)
{
    QSqlQuery& query = *impl_->insertExercise;
    query.addBindValue(exercise.when.toString(kTimeFormat));
    query.addBindValue(exercise.when.date().toString(kDayFormat));
    query.addBindValue(exercise.listName);
    query.addBindValue(exercise.wordsPerMinute);
    query.addBindValue(exercise.accuracyPercent);
    return impl_->Run(query, error);
}

QVector<Attempt> ProgressStore::LastAttempts(const QString& word, int count) const
{
    QVector<Attempt> attempts;
    if (count <= 0)
        return attempts;
    QSqlQuery query(impl_->db);
    query.prepare(QStringLiteral(
        "SELECT time, list, word, game, penalties, made, points FROM attempts "
        "WHERE word_key = ? ORDER BY time DESC, id DESC LIMIT ?"));
    query.addBindValue(word.toLower());
    query.addBindValue(count);
    if (!query.exec())
        return attempts;
    while (query.next()) {
        Attempt a;
        a.when = QDateTime::fromString(query.value(0).toString(), kTimeFormat);
        a.listName = query.value(1).toString();
        a.word = query.value(2).toString();
        a.game = query.value(3).toString();
        a.penalties = query.value(4).toInt();
        a.made = query.value(5).toInt() != 0;
        a.points = query.value(6).toInt();
        attempts.prepend(a);
    }
    return attempts;
}

QVector<DailyScore> ProgressStore::DailyScores(const QDate& from, const QDate& to) const
{
    QVector<DailyScore> scores;
    QSqlQuery query(impl_->db);
    query.prepare(QStringLiteral(
        "SELECT day, game, count(*), sum(points) FROM attempts WHERE day BETWEEN ? AND ? "
        "GROUP BY day, game ORDER BY day, game"));
    query.addBindValue(from.toString(kDayFormat));
    query.addBindValue(to.toString(kDayFormat));
    if (!query.exec())
        return scores;
    while (query.next()) {
        // The results screen's final score over every word of that game
        // that day.
        const int percent = FinalScore(query.value(2).toInt(), query.value(3).toInt());
        scores.append({QDate::fromString(query.value(0).toString(), kDayFormat),
                       query.value(1).toString(), percent});
    }
    return scores;
}

QVector<TypingExercise> ProgressStore::TypingExercises(const QDate& from, const QDate& to) const
{
    QVector<TypingExercise> exercises;
    QSqlQuery query(impl_->db);
    query.prepare(QStringLiteral(
        "SELECT time, list, words_per_minute, accuracy FROM typing WHERE day BETWEEN ? AND ? "
        "ORDER BY time, id"));
    query.addBindValue(from.toString(kDayFormat));
    query.addBindValue(to.toString(kDayFormat));
    if (!query.exec())
        return exercises;
    while (query.next()) {
        exercises.append({QDateTime::fromString(query.value(0).toString(), kTimeFormat),
                          query.value(1).toString(), query.value(2).toInt(),
                          query.value(3).toInt()});
    }
    return exercises;
}

QStringList Children(const QString& folder)
{
    QStringList children;
    const QStringList files =
        QDir(folder).entryList({QStringLiteral("*") + kSuffix}, QDir::Files | QDir::Hidden);
    for (const QString& file : files) {
        if (const std::optional<QString> child = ChildFromBaseName(file.chopped(kSuffix.size())))
            children << *child;
    }
    std::sort(children.begin(), children.end(), [](const QString& a, const QString& b) {
        const int order = a.compare(b, Qt::CaseInsensitive);
        return order != 0 ? order < 0 : a < b;
    });
    return children;
}

namespace {

bool Taken(const QString& folder, const QString& child, const QString& except = {})
{
    for (const QString& existing : Children(folder)) {
        if (existing.compare(child, Qt::CaseInsensitive) == 0 && existing != except)
            return true;
    }
    return QFileInfo::exists(ChildPath(folder, child)) && child != except;
}

bool Refuse(QString* error, const QString& message)
{
    if (error)
        *error = message;
    return false;
}

bool NameMissing(const QString& child, QString* error)
{
    if (!child.trimmed().isEmpty())
        return false;
    return !Refuse(error, QStringLiteral("Please type a name for the child."));
}

// The name kept inside the file, with everything written into the file
// itself so the file alone moves.
bool WriteChildName(const QString& path, const QString& child, QString* message)
{
    const QString connection = NewConnectionName();
    bool written = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(kDriver, connection);
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery name(db);
            name.exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(kBusyTimeoutMs));
            name.prepare(QStringLiteral("UPDATE meta SET value = ? WHERE key = 'child'"));
            name.addBindValue(child);
            written = name.exec();
            const QSqlError failure = name.lastError();
            if (!written)
                *message = CannotWrite(path, Reason(failure));
            name.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
        } else {
            *message = CannotWrite(path, Reason(db.lastError()));
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return written;
}

QString AlreadyUsed(const QString& child)
{
    return QStringLiteral("There is already a child called \"%1\".").arg(child);
}

} // namespace

bool AddChild(const QString& folder, const QString& child, QString* error)
{
    if (NameMissing(child, error))
        return false;
    if (Taken(folder, child))
        return Refuse(error, AlreadyUsed(child));
    QString message;
    if (!ProgressStore::Open(folder, child, &message))
        return Refuse(error, message);
    return true;
}

bool RenameChild(const QString& folder, const QString& from, const QString& to, QString* error)
{
    if (NameMissing(to, error))
        return false;
    const QString oldPath = ChildPath(folder, from);
    if (!QFileInfo::exists(oldPath))
        return Refuse(error, QStringLiteral("There is no child called \"%1\".").arg(from));
    if (Taken(folder, to, from))
        return Refuse(error, AlreadyUsed(to));
    if (from == to)
        return true;
    {
        // Opened as a store first: a damaged file is dealt with as always.
        QString message;
        if (!ProgressStore::Open(folder, from, &message))
            return Refuse(error, message);
        if (!WriteChildName(oldPath, to, &message))
            return Refuse(error, message);
    }
    const QString newPath = ChildPath(folder, to);
    QFile file(oldPath);
    if (!file.rename(newPath)) {
        return Refuse(error, QStringLiteral("The progress file \"%1\" could not be renamed: %2.")
                                 .arg(Native(oldPath), file.errorString()));
    }
    for (const QString& journal : {QStringLiteral("-wal"), QStringLiteral("-shm")}) {
        if (QFileInfo::exists(oldPath + journal))
            QFile::rename(oldPath + journal, newPath + journal);
    }
    return true;
}

bool RemoveChild(const QString& folder, const QString& child, QString* error)
{
    const QString path = ChildPath(folder, child);
    QFile file(path);
    if (!file.exists())
        return Refuse(error, QStringLiteral("There is no child called \"%1\".").arg(child));
    if (!file.remove()) {
        return Refuse(error, QStringLiteral("The progress file \"%1\" could not be removed: %2.")
                                 .arg(Native(path), file.errorString()));
    }
    QFile::remove(path + QStringLiteral("-wal"));
    QFile::remove(path + QStringLiteral("-shm"));
    return true;
}

} // namespace lexaroo
