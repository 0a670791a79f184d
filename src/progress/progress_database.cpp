#include "progress/progress_database.h"

#include <QDateTime>
#include <QHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlQuery>
#include <QTemporaryFile>

#include <algorithm>
#include <utility>

namespace tavimora::progress {

const QList<QStringList> &progressMigrations()
{
    static const QList<QStringList> steps{
        // 0 → 1: the three kinds of result.
        {
            QStringLiteral("CREATE TABLE lesson_results ("
                           " id INTEGER PRIMARY KEY,"
                           " finished_at INTEGER NOT NULL,"
                           " level INTEGER NOT NULL,"
                           " exercise INTEGER NOT NULL,"
                           " elapsed_ms INTEGER NOT NULL,"
                           " graphemes INTEGER NOT NULL,"
                           " wrong_keys INTEGER NOT NULL,"
                           " wpm INTEGER NOT NULL,"
                           " accuracy INTEGER NOT NULL)"),
            QStringLiteral("CREATE INDEX lesson_results_by_exercise"
                           " ON lesson_results (level, exercise, wpm)"),
            QStringLiteral("CREATE TABLE word_results ("
                           " id INTEGER PRIMARY KEY,"
                           " finished_at INTEGER NOT NULL,"
                           " word TEXT NOT NULL,"
                           " elapsed_ms INTEGER NOT NULL,"
                           " graphemes INTEGER NOT NULL,"
                           " wrong_keys INTEGER NOT NULL)"),
            QStringLiteral("CREATE TABLE game_rounds ("
                           " id INTEGER PRIMARY KEY,"
                           " finished_at INTEGER NOT NULL,"
                           " game TEXT NOT NULL,"
                           " difficulty TEXT NOT NULL,"
                           " score INTEGER NOT NULL,"
                           " duration_ms INTEGER NOT NULL,"
                           " outcome TEXT,"
                           " figures TEXT NOT NULL)"),
            // The best score answers "New best!"; the row id orders the last
            // rounds (an index ends in the row id, so this one is (game,
            // difficulty, id)).
            QStringLiteral("CREATE INDEX game_rounds_by_score ON game_rounds (game, difficulty, score)"),
            QStringLiteral("CREATE INDEX game_rounds_by_game ON game_rounds (game, difficulty)"),
        },
        // 1 → 2: per-unit key statistics. Totals only, added to by every
        // batch: a median is read from the interval histogram, whose rows
        // exist only for bins that were ever hit.
        {
            QStringLiteral("CREATE TABLE unit_stats ("
                           " unit TEXT PRIMARY KEY,"
                           " presses INTEGER NOT NULL,"
                           " misses INTEGER NOT NULL,"
                           " timed INTEGER NOT NULL,"
                           " interval_sum_ms INTEGER NOT NULL)"),
            QStringLiteral("CREATE TABLE unit_intervals ("
                           " unit TEXT NOT NULL,"
                           " bin INTEGER NOT NULL,"
                           " count INTEGER NOT NULL,"
                           " PRIMARY KEY (unit, bin)) WITHOUT ROWID"),
        },
    };
    return steps;
}

namespace {

// SQLite's primary result codes (the low byte of an extended code).
constexpr int kSqliteBusy = 5;
constexpr int kSqliteLocked = 6;
constexpr int kSqliteCorrupt = 11;
constexpr int kSqliteCantOpen = 14;
constexpr int kSqliteNotADatabase = 26;

bool canWriteIn(const QString &dir)
{
    // Asking the file system for permissions is not enough (access control
    // lists, read-only mounts, root): making a file is the only honest test.
    QTemporaryFile probe(dir + QStringLiteral("/.progress-write-check-XXXXXX"));
    return probe.open();
}

QString asideName(const QString &path, qint64 nowMs)
{
    // UTC and no colons, so the name is the same everywhere and valid on
    // every file system the program runs on.
    const QString stamp =
        QDateTime::fromMSecsSinceEpoch(nowMs, Qt::UTC).toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const QString base = path + QStringLiteral(".unreadable-") + stamp;
    QString name = base;
    for (int n = 2; QFileInfo::exists(name) || QFileInfo::exists(name + QStringLiteral("-wal")); ++n)
        name = base + QLatin1Char('-') + QString::number(n);
    return name;
}

// Moves the file aside with its write-ahead log and index, so that the log
// still lies beside the file it belongs to, and a fresh file never replays a
// stale log. Returns the new name, or an empty string when the file stayed.
QString moveAside(const QString &path, qint64 nowMs)
{
    const QString aside = asideName(path, nowMs);
    QDir dir;
    if (!dir.rename(path, aside))
        return {};
    for (const QLatin1String suffix : {QLatin1String("-wal"), QLatin1String("-shm")}) {
        if (QFileInfo::exists(path + suffix))
            dir.rename(path + suffix, aside + suffix);
    }
    return aside;
}

QString figuresToJson(const QVariantMap &figures)
{
    return QString::fromUtf8(QJsonDocument(QJsonObject::fromVariantMap(figures)).toJson(QJsonDocument::Compact));
}

// Qt SQL binds a null QString as SQL NULL; an empty difficulty or word is
// still a value.
QString notNull(const QString &s)
{
    return s.isNull() ? QStringLiteral("") : s;
}

QVariantMap figuresFromJson(const QString &json)
{
    return QJsonDocument::fromJson(json.toUtf8()).object().toVariantMap();
}

} // namespace

ProgressDatabase::ProgressDatabase(QString connectionName, QList<QStringList> migrations)
    : connectionName_(std::move(connectionName))
    , migrations_(std::move(migrations))
{
}

ProgressDatabase::~ProgressDatabase()
{
    close();
    if (db_.isValid()) {
        // The connection may be removed only when no handle to it is left.
        db_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(connectionName_);
    }
}

void ProgressDatabase::close()
{
    if (db_.isValid())
        db_.close();
    open_ = false;
}

bool ProgressDatabase::exec(const QString &sql)
{
    QSqlQuery q(db_);
    if (q.exec(sql))
        return true;
    lastError_ = q.lastError().text();
    return false;
}

ProgressDatabase::Attach ProgressDatabase::classify(const QSqlError &error, QString *reason) const
{
    *reason = error.text();
    switch (error.nativeErrorCode().toInt() & 0xff) {
    case kSqliteBusy:
    case kSqliteLocked:
        return Attach::Busy;
    case kSqliteCorrupt:
    case kSqliteCantOpen:
    case kSqliteNotADatabase:
        return Attach::Unreadable;
    default:
        return Attach::Failed;
    }
}

OpenReport ProgressDatabase::open(const QString &path, qint64 nowMs)
{
    close();
    const QString dir = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(dir) || !canWriteIn(dir)) {
        return {false,
                QStringLiteral("Your progress is not being saved: the folder %1 cannot be written to.")
                    .arg(QDir::toNativeSeparators(dir)),
                {}};
    }

    QString reason;
    Attach attached = attach(path, &reason);
    if (attached == Attach::Ok)
        return {true, {}, {}};
    if (attached == Attach::Busy) {
        close();
        return {false,
                QStringLiteral("Your progress is not being saved: %1 is in use by another copy of the program.")
                    .arg(QDir::toNativeSeparators(path)),
                {}};
    }
    if (attached == Attach::Failed) {
        close();
        return {false,
                QStringLiteral("Your progress is not being saved: %1 could not be prepared (%2).")
                    .arg(QDir::toNativeSeparators(path), reason),
                {}};
    }

    // Unreadable: keep it for whoever wants to rescue it, and start afresh.
    close();
    const QString aside = moveAside(path, nowMs);
    if (aside.isEmpty()) {
        return {false,
                QStringLiteral("Your progress is not being saved: %1 could not be read (%2) and could not be "
                               "moved aside.")
                    .arg(QDir::toNativeSeparators(path), reason),
                {}};
    }
    QString freshReason;
    if (attach(path, &freshReason) != Attach::Ok) {
        close();
        return {false,
                QStringLiteral("Your progress is not being saved: a new %1 could not be started (%2). The old "
                               "one was kept as %3.")
                    .arg(QDir::toNativeSeparators(path), freshReason, QDir::toNativeSeparators(aside)),
                aside};
    }
    return {true,
            QStringLiteral("Your saved progress could not be read (%1), so a new record was started. The old "
                           "file was kept as %2.")
                .arg(reason, QDir::toNativeSeparators(aside)),
            aside};
}

ProgressDatabase::Attach ProgressDatabase::attach(const QString &path, QString *reason)
{
    if (!db_.isValid())
        db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName_);
    db_.setDatabaseName(path);
    if (!db_.open())
        return classify(db_.lastError(), reason);

    // Read-only checks first: a file that fails them is moved aside exactly
    // as it was found.
    {
        QSqlQuery check(db_);
        check.setForwardOnly(true);
        if (!check.exec(QStringLiteral("PRAGMA quick_check")))
            return classify(check.lastError(), reason);
        if (!check.next() || check.value(0).toString() != QLatin1String("ok")) {
            *reason = QStringLiteral("it failed its consistency check");
            return Attach::Unreadable;
        }
    }
    int version = 0;
    {
        QSqlQuery q(db_);
        if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next())
            return classify(q.lastError(), reason);
        version = q.value(0).toInt();
    }
    if (version > migrations_.size() || version < 0) {
        *reason = QStringLiteral("it was written by a newer version of the program");
        return Attach::Unreadable;
    }

    // WAL: a commit appends to the log, so a process killed mid-write leaves
    // the last commit either in the log whole or not at all, and the readers
    // of the progress screen never wait for a writer.
    {
        QSqlQuery q(db_);
        if (!q.exec(QStringLiteral("PRAGMA journal_mode=WAL")) || !q.next())
            return classify(q.lastError(), reason);
        if (q.value(0).toString().compare(QLatin1String("wal"), Qt::CaseInsensitive) != 0) {
            *reason = QStringLiteral("its journal could not be set up");
            return Attach::Failed;
        }
    }
    // FULL syncs the log at every commit. NORMAL would already survive a
    // killed program; FULL also keeps the last result through a power cut.
    // A commit costs one flush of the disk on this worker thread, for a result
    // that comes at most every few seconds: nothing the learner can notice.
    if (!exec(QStringLiteral("PRAGMA synchronous=FULL"))) {
        *reason = lastError_;
        return Attach::Failed;
    }

    const Attach migrated = migrate(version, reason);
    if (migrated != Attach::Ok)
        return migrated;
    open_ = true;
    return Attach::Ok;
}

ProgressDatabase::Attach ProgressDatabase::migrate(int from, QString *reason)
{
    for (int v = from; v < migrations_.size(); ++v) {
        // IMMEDIATE takes the write lock before reading, so two copies of the
        // program opening one old file cannot both run the same step.
        QSqlQuery q(db_);
        if (!q.exec(QStringLiteral("BEGIN IMMEDIATE")))
            return classify(q.lastError(), reason);
        // Another copy may have upgraded the file while we waited for the lock.
        if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next()) {
            const Attach a = classify(q.lastError(), reason);
            exec(QStringLiteral("ROLLBACK"));
            return a;
        }
        const int now = q.value(0).toInt();
        q.finish();
        if (now > v) {
            exec(QStringLiteral("ROLLBACK"));
            v = now - 1;
            continue;
        }
        for (const QString &sql : migrations_[v]) {
            if (!q.exec(sql)) {
                const Attach a = classify(q.lastError(), reason);
                exec(QStringLiteral("ROLLBACK"));
                return a == Attach::Unreadable ? a : Attach::Failed;
            }
        }
        if (!q.exec(QStringLiteral("PRAGMA user_version = %1").arg(v + 1)) || !q.exec(QStringLiteral("COMMIT"))) {
            const Attach a = classify(q.lastError(), reason);
            exec(QStringLiteral("ROLLBACK"));
            return a == Attach::Unreadable ? a : Attach::Failed;
        }
    }
    return Attach::Ok;
}

namespace {

// A total over every row of a table: SQLite's TOTAL() is a double that never
// overflows. The summary holds whole numbers, so a file holding absurd figures
// (a clock that jumped years, a file written by something else) is shown as
// the largest there is rather than wrapping round.
qint64 clampedTotal(double total)
{
    constexpr double kLimit = 9.2e18; // just inside qint64's range
    if (!(total == total))
        return 0;
    return qint64(std::clamp(total, -kLimit, kLimit));
}

// BEGIN IMMEDIATE … COMMIT around one record, rolled back unless committed.
class WriteTransaction {
public:
    explicit WriteTransaction(QSqlDatabase &db)
        : db_(db)
    {
        QSqlQuery q(db_);
        begun_ = q.exec(QStringLiteral("BEGIN IMMEDIATE"));
        if (!begun_)
            error_ = q.lastError().text();
    }
    ~WriteTransaction()
    {
        if (begun_ && !committed_)
            QSqlQuery(db_).exec(QStringLiteral("ROLLBACK"));
    }
    bool begun() const { return begun_; }
    bool commit()
    {
        QSqlQuery q(db_);
        committed_ = q.exec(QStringLiteral("COMMIT"));
        if (!committed_)
            error_ = q.lastError().text();
        return committed_;
    }
    QString error() const { return error_; }

private:
    QSqlDatabase &db_;
    bool begun_ = false;
    bool committed_ = false;
    QString error_;
};

} // namespace

LessonRecorded ProgressDatabase::record(const LessonResult &r, qint64 finishedAtMs)
{
    LessonRecorded out;
    out.wpm = r.wpm;
    if (!open_) {
        lastError_ = QStringLiteral("not open");
        return out;
    }
    WriteTransaction tx(db_);
    if (!tx.begun()) {
        lastError_ = tx.error();
        return out;
    }
    QSqlQuery q(db_);
    q.prepare(QStringLiteral("SELECT MAX(wpm) FROM lesson_results WHERE level = ? AND exercise = ?"));
    q.addBindValue(r.level);
    q.addBindValue(r.exercise);
    if (!q.exec() || !q.next()) {
        lastError_ = q.lastError().text();
        return out;
    }
    const std::optional<int> previous = q.isNull(0) ? std::nullopt : std::optional<int>(q.value(0).toInt());
    q.finish();
    q.prepare(QStringLiteral("INSERT INTO lesson_results (finished_at, level, exercise, elapsed_ms, graphemes,"
                             " wrong_keys, wpm, accuracy) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
    for (const QVariant &v : {QVariant(finishedAtMs), QVariant(r.level), QVariant(r.exercise),
                              QVariant(r.elapsedMs), QVariant(r.graphemes), QVariant(r.wrongKeys), QVariant(r.wpm),
                              QVariant(r.accuracy)})
        q.addBindValue(v);
    if (!q.exec()) {
        lastError_ = q.lastError().text();
        return out;
    }
    if (!tx.commit()) {
        lastError_ = tx.error();
        return out;
    }
    out.saved = true;
    out.previousBestWpm = previous;
    out.bestWpm = std::max(r.wpm, previous.value_or(r.wpm));
    out.isNewBest = r.wpm > previous.value_or(0);
    return out;
}

WordRecorded ProgressDatabase::record(const WordResult &r, qint64 finishedAtMs)
{
    if (!open_) {
        lastError_ = QStringLiteral("not open");
        return {};
    }
    WriteTransaction tx(db_);
    if (!tx.begun()) {
        lastError_ = tx.error();
        return {};
    }
    QSqlQuery q(db_);
    q.prepare(QStringLiteral("INSERT INTO word_results (finished_at, word, elapsed_ms, graphemes, wrong_keys)"
                             " VALUES (?, ?, ?, ?, ?)"));
    q.addBindValue(finishedAtMs);
    q.addBindValue(notNull(r.word));
    q.addBindValue(r.elapsedMs);
    q.addBindValue(r.graphemes);
    q.addBindValue(r.wrongKeys);
    if (!q.exec()) {
        lastError_ = q.lastError().text();
        return {};
    }
    if (!tx.commit()) {
        lastError_ = tx.error();
        return {};
    }
    return {true};
}

RoundRecorded ProgressDatabase::record(const GameRound &r, qint64 finishedAtMs)
{
    RoundRecorded out;
    out.score = r.score;
    if (!open_) {
        lastError_ = QStringLiteral("not open");
        return out;
    }
    WriteTransaction tx(db_);
    if (!tx.begun()) {
        lastError_ = tx.error();
        return out;
    }
    QSqlQuery q(db_);
    q.prepare(QStringLiteral("SELECT MAX(score) FROM game_rounds WHERE game = ? AND difficulty = ?"));
    q.addBindValue(notNull(r.game));
    q.addBindValue(notNull(r.difficulty));
    if (!q.exec() || !q.next()) {
        lastError_ = q.lastError().text();
        return out;
    }
    const std::optional<int> previous = q.isNull(0) ? std::nullopt : std::optional<int>(q.value(0).toInt());
    q.finish();
    q.prepare(QStringLiteral("INSERT INTO game_rounds (finished_at, game, difficulty, score, duration_ms, outcome,"
                             " figures) VALUES (?, ?, ?, ?, ?, ?, ?)"));
    q.addBindValue(finishedAtMs);
    q.addBindValue(notNull(r.game));
    q.addBindValue(notNull(r.difficulty));
    q.addBindValue(r.score);
    q.addBindValue(r.durationMs);
    q.addBindValue(r.outcome.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(r.outcome));
    q.addBindValue(figuresToJson(r.figures));
    if (!q.exec()) {
        lastError_ = q.lastError().text();
        return out;
    }
    if (!tx.commit()) {
        lastError_ = tx.error();
        return out;
    }
    out.saved = true;
    out.previousBest = previous;
    out.isNewBest = r.score > previous.value_or(0);
    return out;
}

ProgressSnapshot ProgressDatabase::snapshot()
{
    ProgressSnapshot s = emptySnapshot();
    if (!open_)
        return s;

    // One read transaction: a record committed between two of these queries
    // would otherwise show in one figure and not in another.
    if (!exec(QStringLiteral("BEGIN")))
        return s;
    QSqlQuery q(db_);
    q.setForwardOnly(true);
    ProgressSummary &sum = s.summary;
    double typingMs = 0;
    double keysTyped = 0;
    if (q.exec(QStringLiteral("SELECT COUNT(*), TOTAL(elapsed_ms), TOTAL(graphemes + wrong_keys), MAX(wpm)"
                              " FROM lesson_results"))
        && q.next()) {
        sum.lessonResults = q.value(0).toInt();
        typingMs += q.value(1).toDouble();
        keysTyped += q.value(2).toDouble();
        sum.bestLessonWpm = q.value(3).toInt();
    }
    if (q.exec(QStringLiteral("SELECT COUNT(*), TOTAL(elapsed_ms), TOTAL(graphemes + wrong_keys) FROM word_results"))
        && q.next()) {
        sum.wordResults = q.value(0).toInt();
        typingMs += q.value(1).toDouble();
        keysTyped += q.value(2).toDouble();
    }
    if (q.exec(QStringLiteral("SELECT COUNT(*), TOTAL(duration_ms) FROM game_rounds")) && q.next()) {
        sum.gameRounds = q.value(0).toInt();
        typingMs += q.value(1).toDouble();
    }
    sum.typingMs = clampedTotal(typingMs);
    sum.keysTyped = clampedTotal(keysTyped);

    if (q.exec(QStringLiteral("SELECT level, exercise, MAX(wpm), MAX(accuracy) FROM lesson_results"
                              " GROUP BY level, exercise"))) {
        while (q.next()) {
            const int level = q.value(0).toInt();
            const int exercise = q.value(1).toInt();
            // A level or exercise the program no longer has stays in the file
            // but is not shown.
            if (level < 0 || level >= kLessonLevels || exercise < 0 || exercise >= kLessonExercisesPerLevel)
                continue;
            LessonBest &b = s.lessons[level * kLessonExercisesPerLevel + exercise];
            b.bestWpm = q.value(2).toInt();
            b.bestAccuracy = q.value(3).toInt();
            b.completed = true;
            ++sum.lessonsCompleted;
        }
    }

    if (q.exec(QStringLiteral("SELECT finished_at, level, exercise, wpm, accuracy FROM lesson_results"
                              " ORDER BY id DESC LIMIT %1")
                   .arg(kRecentLessonCount))) {
        while (q.next()) {
            s.recentLessons.prepend(LessonPoint{q.value(0).toLongLong(), q.value(1).toInt(), q.value(2).toInt(),
                                                q.value(3).toInt(), q.value(4).toInt()});
        }
    }

    if (q.exec(QStringLiteral("SELECT game, difficulty, MAX(score), COUNT(*) FROM game_rounds"
                              " GROUP BY game, difficulty ORDER BY game, difficulty"))) {
        while (q.next())
            s.games.append(GameBoard{q.value(0).toString(), q.value(1).toString(), q.value(2).toInt(),
                                     q.value(3).toInt(), {}});
    }
    QSqlQuery recent(db_);
    recent.setForwardOnly(true);
    recent.prepare(QStringLiteral("SELECT finished_at, score, duration_ms, outcome, figures FROM game_rounds"
                                  " WHERE game = ? AND difficulty = ? ORDER BY id DESC LIMIT %1")
                       .arg(kRecentRoundCount));
    for (GameBoard &board : s.games) {
        recent.addBindValue(notNull(board.game));
        recent.addBindValue(notNull(board.difficulty));
        if (!recent.exec())
            continue;
        while (recent.next()) {
            board.recent.append(RoundEntry{recent.value(0).toLongLong(), recent.value(1).toInt(),
                                           recent.value(2).toLongLong(), recent.value(3).toString(),
                                           figuresFromJson(recent.value(4).toString())});
        }
    }
    q.finish();
    recent.finish();
    exec(QStringLiteral("COMMIT"));
    return s;
}

bool ProgressDatabase::record(const QList<UnitPressCounts> &batch)
{
    if (!open_) {
        lastError_ = QStringLiteral("not open");
        return false;
    }
    WriteTransaction tx(db_);
    if (!tx.begun()) {
        lastError_ = tx.error();
        return false;
    }
    QSqlQuery totals(db_);
    totals.prepare(QStringLiteral("INSERT INTO unit_stats (unit, presses, misses, timed, interval_sum_ms)"
                                  " VALUES (?, ?, ?, ?, ?) ON CONFLICT (unit) DO UPDATE SET"
                                  " presses = presses + excluded.presses,"
                                  " misses = misses + excluded.misses,"
                                  " timed = timed + excluded.timed,"
                                  " interval_sum_ms = interval_sum_ms + excluded.interval_sum_ms"));
    QSqlQuery bins(db_);
    bins.prepare(QStringLiteral("INSERT INTO unit_intervals (unit, bin, count) VALUES (?, ?, ?)"
                                " ON CONFLICT (unit, bin) DO UPDATE SET count = count + excluded.count"));
    for (const UnitPressCounts &c : batch) {
        if (c.unit.isEmpty())
            continue;
        totals.addBindValue(c.unit);
        totals.addBindValue(c.presses);
        totals.addBindValue(c.misses);
        totals.addBindValue(c.timed);
        totals.addBindValue(c.intervalSumMs);
        if (!totals.exec()) {
            lastError_ = totals.lastError().text();
            return false;
        }
        for (int b = 0; b < kIntervalBins; ++b) {
            if (c.intervalBins[b] <= 0)
                continue;
            bins.addBindValue(c.unit);
            bins.addBindValue(b);
            bins.addBindValue(c.intervalBins[b]);
            if (!bins.exec()) {
                lastError_ = bins.lastError().text();
                return false;
            }
        }
    }
    if (!tx.commit()) {
        lastError_ = tx.error();
        return false;
    }
    return true;
}

QList<UnitStats> ProgressDatabase::unitStats()
{
    QList<UnitStats> out;
    if (!open_)
        return out;
    if (!exec(QStringLiteral("BEGIN")))
        return out;
    QSqlQuery q(db_);
    q.setForwardOnly(true);
    QHash<QString, IntervalBins> histograms;
    if (q.exec(QStringLiteral("SELECT unit, bin, count FROM unit_intervals"))) {
        while (q.next()) {
            const int bin = q.value(1).toInt();
            if (bin >= 0 && bin < kIntervalBins)
                histograms[q.value(0).toString()][bin] += q.value(2).toLongLong();
        }
    }
    if (q.exec(QStringLiteral("SELECT unit, presses, misses, timed, interval_sum_ms FROM unit_stats ORDER BY unit"))) {
        while (q.next()) {
            UnitStats s;
            s.unit = q.value(0).toString();
            s.presses = q.value(1).toLongLong();
            s.misses = q.value(2).toLongLong();
            s.timed = q.value(3).toLongLong();
            if (s.timed > 0) {
                s.meanMs = q.value(4).toDouble() / double(s.timed);
                s.medianMs = medianIntervalMs(histograms.value(s.unit));
            }
            out.append(s);
        }
    }
    q.finish();
    exec(QStringLiteral("COMMIT"));
    return out;
}

bool ProgressDatabase::reset()
{
    if (!open_) {
        lastError_ = QStringLiteral("not open");
        return false;
    }
    WriteTransaction tx(db_);
    if (!tx.begun()) {
        lastError_ = tx.error();
        return false;
    }
    // Every table of results; a step that adds one adds it here too.
    for (const char *table : {"lesson_results", "word_results", "game_rounds", "unit_stats", "unit_intervals"}) {
        if (!exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table))))
            return false;
    }
    if (!tx.commit()) {
        lastError_ = tx.error();
        return false;
    }
    return true;
}

} // namespace tavimora::progress
