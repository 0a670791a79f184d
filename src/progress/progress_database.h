#pragma once

#include "progress/progress_records.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QStringList>

namespace tavimora::progress {

// The schema, one step per version: step i holds the statements that take a
// file from user_version i to i + 1. Steps are only ever appended; a shipped
// step never changes, because files out there are already at its version.
const QList<QStringList> &progressMigrations();

// How opening went. When `saving` is false the database stays closed and
// every record is dropped; `notice` then says why, in words for the learner.
// A notice can come with `saving` true too: the old file was unreadable, was
// kept aside under `movedAsidePath`, and a fresh one started.
struct OpenReport {
    bool saving = false;
    QString notice;
    QString movedAsidePath;
};

// The learner's results in one SQLite file, used from one thread only: Qt SQL
// ties a connection to the thread that made it. ProgressStore owns one of
// these on its worker thread; it is also usable directly, synchronously.
class ProgressDatabase {
public:
    // `connectionName` must be unique in the program. `migrations` is the
    // schema to bring files up to; tests pass their own to check upgrades.
    explicit ProgressDatabase(QString connectionName,
                              QList<QStringList> migrations = progressMigrations());
    ~ProgressDatabase();
    ProgressDatabase(const ProgressDatabase &) = delete;
    ProgressDatabase &operator=(const ProgressDatabase &) = delete;

    // Opens (creating, checking and upgrading) the file at `path`. `nowMs`
    // names a file that has to be moved aside.
    OpenReport open(const QString &path, qint64 nowMs);
    void close();
    bool isOpen() const { return open_; }
    int schemaVersion() const { return int(migrations_.size()); }

    // One transaction each. On failure the result says saved = false and
    // lastError() tells why; nothing of the record is left behind.
    LessonRecorded record(const LessonResult &result, qint64 finishedAtMs);
    WordRecorded record(const WordResult &result, qint64 finishedAtMs);
    RoundRecorded record(const GameRound &round, qint64 finishedAtMs);
    // Adds a batch of key presses to the per-unit totals.
    bool record(const QList<UnitPressCounts> &batch);

    // The per-unit totals, by unit; empty when closed.
    QList<UnitStats> unitStats();

    // Everything the progress screen shows; empty when closed.
    ProgressSnapshot snapshot();
    // Empties every table, keeping the schema.
    bool reset();

    QString lastError() const { return lastError_; }

private:
    enum class Attach { Ok, Unreadable, Busy, Failed };
    Attach attach(const QString &path, QString *reason);
    Attach migrate(int from, QString *reason);
    bool exec(const QString &sql);
    Attach classify(const QSqlError &error, QString *reason) const;

    QString connectionName_;
    QList<QStringList> migrations_;
    QSqlDatabase db_;
    bool open_ = false;
    QString lastError_;
};

} // namespace tavimora::progress
