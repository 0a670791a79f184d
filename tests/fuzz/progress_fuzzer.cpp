// The progress database under a stream of operations decoded from the bytes:
// results of every kind with any figures (negative, huge, strings with lone
// surrogates and NULs, nested figure maps), snapshots, resets, closing and
// opening again, and the file replaced by arbitrary bytes before an open. The
// figures a snapshot gives must always agree with what was recorded since the
// last reset, and an unreadable file must be put aside, never crash the open.

#include "fuzz_support.h"
#include "key_press_checks.h"
#include "keyboard/key_press_recorder.h"
#include "progress/progress_database.h"
#include "progress/weak_units.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

namespace {

using namespace tavimora::progress;
using tavimora::fuzz::ByteReader;

QString anyString(ByteReader &in)
{
    return in.utf16(in.byte() % 24);
}

// A game or difficulty key. The program only ever passes its own constants;
// the odd ones here are still valid text, with the empty key among them.
QString anyKey(ByteReader &in)
{
    static const QString keys[] = {QStringLiteral("normal"), QStringLiteral("bird"),  QStringLiteral("race"),
                                   QStringLiteral("easy"),   QStringLiteral("hard"),  QString(),
                                   QStringLiteral("\u1000\u1001"), QStringLiteral("a'b%"), QString(200, u'x')};
    return keys[in.byte() % std::size(keys)];
}

qint64 anyNumber(ByteReader &in)
{
    switch (in.byte() % 6) {
    case 0: return 0;
    case 1: return -qint64(in.u16());
    case 2: return qint64(in.u64()); // any bit pattern, the extremes included
    default: return in.u16();
    }
}

QVariantMap anyFigures(ByteReader &in)
{
    QVariantMap m;
    const int n = in.byte() % 4;
    for (int i = 0; i < n; ++i) {
        const QString key = anyString(in);
        switch (in.byte() % 4) {
        case 0: m.insert(key, anyNumber(in)); break;
        case 1: m.insert(key, anyString(in)); break;
        case 2: m.insert(key, QVariantMap{{anyString(in), anyNumber(in)}}); break;
        default: m.insert(key, double(anyNumber(in)) / 7.0); break;
        }
    }
    return m;
}

// A unit a screen could ask for: every unit the keyboard counts (the key
// legends and the space), and a few it does not (text no single key types,
// the empty unit), which a recorder must leave out.
QString anyUnit(ByteReader &in)
{
    const uint8_t b = in.byte();
    if (b < 200) {
        const QString unit = tavimora::unitOfPressSlot(b % tavimora::KeyPressRecorder::kSlots);
        if (!unit.isEmpty())
            return unit;
    }
    static const QString odd[] = {QString(), QStringLiteral("\u2014"), QStringLiteral("\n"),
                                  QStringLiteral("\u1000\u103E"), QStringLiteral("\u101B\u103E"),
                                  QStringLiteral("ab"), QStringLiteral("\U0001F600")};
    return odd[b % std::size(odd)];
}

// The words a drill is made of: real ones of every shape the dictionary has
// (marks, stacked letters, one too long, one with a space, one the keyboard
// cannot type), and a few made of whatever the input gives.
QStringList drillWordsFrom(ByteReader &in)
{
    QStringList words{QStringLiteral("\u1000"),
                      QStringLiteral("\u1000\u1011\u102B"),
                      QStringLiteral("\u1000\u1006\u103E\u102E"),
                      QStringLiteral("\u1000\u1005\u1062\u1062\u103A"),
                      QStringLiteral("\u1000\u1000\u103D\u1032\u1062\u103A"),
                      QStringLiteral("\u101B\u103E\u1062\u103A"),
                      QStringLiteral("\u1001\u103D\u1036 \u1000"),
                      QString(13, QChar(0x1000)),
                      QStringLiteral("\u1000\u2014\u1001")};
    const int n = in.byte() % 4;
    for (int i = 0; i < n; ++i) {
        QString w;
        const int len = in.byte() % 14;
        for (int j = 0; j < len; ++j)
            w += anyUnit(in);
        words << w;
    }
    return words;
}

// What a recorder must have counted for one unit, kept beside it.
struct UnitTotals {
    qint64 presses = 0;
    qint64 misses = 0;
    qint64 timed = 0;
};

class KeptBatches final : public tavimora::KeyPressSink {
public:
    void writeKeyPresses(const QList<tavimora::UnitPressCounts> &batch) override { batches.append(batch); }
    QList<QList<tavimora::UnitPressCounts>> batches;
};

// The weakest units as the drill screen ranks them, and the drill text made
// for them, checked against the rules the screen relies on.
void checkRankingAndDrill(const QList<UnitStats> &stats, ByteReader &in)
{
    const int count = in.byte() % 8;
    const QList<tavimora::progress::RankedUnit> ranked = tavimora::progress::rankWeakUnits(stats, count);
    qsizetype eligible = 0;
    for (const UnitStats &s : stats)
        eligible += s.presses >= tavimora::progress::kMinPressesForStats && s.unit != QLatin1String(" ");
    FUZZ_CHECK(ranked.size() == std::min<qsizetype>(count, eligible));
    QStringList units;
    for (qsizetype i = 0; i < ranked.size(); ++i) {
        const auto &r = ranked[i];
        const auto s = std::find_if(stats.begin(), stats.end(), [&](const UnitStats &u) { return u.unit == r.unit; });
        FUZZ_CHECK(s != stats.end());
        FUZZ_CHECK(s->presses >= tavimora::progress::kMinPressesForStats);
        FUZZ_CHECK(r.unit != QLatin1String(" ") && !units.contains(r.unit));
        // A miss rate and a quarter of a slowness clamped to 0..1.
        FUZZ_CHECK(std::isfinite(r.score) && r.score >= 0 && r.score <= 1.25 + 1e-9);
        FUZZ_CHECK(r.score >= s->missRate() - 1e-9);
        if (i > 0)
            FUZZ_CHECK(ranked[i - 1].score >= r.score);
        units << r.unit;
    }

    const QStringList words = drillWordsFrom(in);
    // The draws come from a slice of their own, so the drill does not use up
    // the rest of the input.
    ByteReader draws = in.slice(in.byte());
    tavimora::fuzz::FuzzRandom random(draws);
    const QString drill = tavimora::progress::generateWeakKeyDrill(units, words, random);
    FUZZ_CHECK(drill.isEmpty() == units.isEmpty());
    if (drill.isEmpty())
        return;
    FUZZ_CHECK(drill.size() >= tavimora::progress::kDrillMinLength);
    FUZZ_CHECK(drill.size() <= tavimora::progress::kDrillMaxLength);
    FUZZ_CHECK(!drill.startsWith(u' ') && !drill.endsWith(u' ') && !drill.contains(QStringLiteral("  ")));
    const QStringList typed = tavimora::progress::typingUnitsOf(drill);
    for (const QString &u : units) {
        // Every drilled unit comes up. A key that writes several signs at once
        // (Shift+Y) is hinted sign by sign after a letter, so its text is in
        // the drill though the hint does not name it as one unit there.
        FUZZ_CHECK(typed.contains(u) || (u.size() > 1 && drill.contains(u)));
    }
}

// What the database should say, kept beside it.
struct Expected {
    int lessons = 0;
    int words = 0;
    int rounds = 0;
    std::map<std::pair<int, int>, int> bestWpm; // by (level, exercise), valid exercises only
    std::map<std::pair<QString, QString>, int> bestScore;
    std::map<QString, UnitTotals> units;
};

QCoreApplication &app()
{
    static int argc = 1;
    static char name[] = "fuzz_progress";
    static char *argv[] = {name, nullptr};
    // Never destroyed: Qt SQL cleans its connections up from the application's
    // destructor, and a static application would be destroyed at exit after
    // Qt SQL's own state, which it would then touch.
    static QCoreApplication *instance = new QCoreApplication(argc, argv);
    return *instance;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    app();
    // In memory where the system offers it: every record is a synchronous
    // transaction, and on a disk their flushes took nearly all of the time
    // (4 inputs a second instead of over a hundred).
    static const QString base = QDir(QStringLiteral("/dev/shm")).exists()
                                    ? QStringLiteral("/dev/shm/fuzz_progress-XXXXXX")
                                    : QDir::tempPath() + QStringLiteral("/fuzz_progress-XXXXXX");
    QTemporaryDir dir(base);
    FUZZ_CHECK(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("progress.sqlite"));
    ByteReader in(data, size);

    {
        ProgressDatabase db(QStringLiteral("fuzz"));
        Expected expected;
        // Sometimes the file is there before the first open, holding anything.
        if (in.byte() % 4 == 0) {
            QFile f(path);
            FUZZ_CHECK(f.open(QIODevice::WriteOnly));
            const std::size_t n = std::min<std::size_t>(in.u16() % 4096, in.remaining());
            for (std::size_t i = 0; i < n; ++i) {
                const char c = char(in.byte());
                f.write(&c, 1);
            }
        }
        qint64 now = 1'700'000'000'000;
        const OpenReport first = db.open(path, now);
        FUZZ_CHECK(first.saving); // a writable folder always gives a store, fresh if need be
        if (!first.movedAsidePath.isEmpty())
            FUZZ_CHECK(QFile::exists(first.movedAsidePath)); // put aside, never deleted

        for (int step = 0; step < 64 && !in.empty(); ++step) {
            now += in.u16();
            switch (in.byte() % 8) {
            case 0: {
                LessonResult r;
                r.level = int(anyNumber(in));
                r.exercise = int(anyNumber(in));
                r.elapsedMs = anyNumber(in);
                r.graphemes = int(anyNumber(in));
                r.wrongKeys = int(anyNumber(in));
                r.wpm = int(anyNumber(in));
                r.accuracy = int(anyNumber(in));
                const LessonRecorded a = db.record(r, now);
                FUZZ_CHECK(a.saved);
                ++expected.lessons;
                const auto key = std::make_pair(r.level, r.exercise);
                const auto before = expected.bestWpm.find(key);
                if (before != expected.bestWpm.end()) {
                    FUZZ_CHECK(a.previousBestWpm.has_value() && *a.previousBestWpm == before->second);
                    before->second = std::max(before->second, r.wpm);
                } else {
                    FUZZ_CHECK(!a.previousBestWpm.has_value());
                    expected.bestWpm[key] = r.wpm;
                }
                FUZZ_CHECK(a.bestWpm == expected.bestWpm[key]);
                break;
            }
            case 1: {
                WordResult w{anyString(in), anyNumber(in), int(anyNumber(in)), int(anyNumber(in))};
                FUZZ_CHECK(db.record(w, now).saved);
                ++expected.words;
                break;
            }
            case 2:
            case 3: {
                GameRound g{anyKey(in), anyKey(in), int(anyNumber(in)), anyNumber(in), anyString(in),
                            anyFigures(in)};
                const RoundRecorded a = db.record(g, now);
                FUZZ_CHECK(a.saved);
                ++expected.rounds;
                const auto key = std::make_pair(g.game, g.difficulty);
                const auto before = expected.bestScore.find(key);
                if (before != expected.bestScore.end()) {
                    FUZZ_CHECK(a.previousBest.has_value() && *a.previousBest == before->second);
                    FUZZ_CHECK(a.isNewBest == (g.score > before->second));
                    before->second = std::max(before->second, g.score);
                } else {
                    FUZZ_CHECK(!a.previousBest.has_value());
                    expected.bestScore[key] = g.score;
                }
                break;
            }
            case 4: {
                const ProgressSnapshot s = db.snapshot();
                FUZZ_CHECK(s.summary.lessonResults == expected.lessons);
                FUZZ_CHECK(s.summary.wordResults == expected.words);
                FUZZ_CHECK(s.summary.gameRounds == expected.rounds);
                FUZZ_CHECK(s.summary.lessonsCompleted >= 0 && s.summary.lessonsCompleted <= kLessonCount);
                FUZZ_CHECK(s.lessons.size() == kLessonCount);
                FUZZ_CHECK(s.recentLessons.size() <= kRecentLessonCount);
                FUZZ_CHECK(s.recentLessons.size() <= expected.lessons);
                for (const GameBoard &b : s.games) {
                    FUZZ_CHECK(b.recent.size() <= kRecentRoundCount);
                    const auto best = expected.bestScore.find(std::make_pair(b.game, b.difficulty));
                    FUZZ_CHECK(best != expected.bestScore.end() && best->second == b.bestScore);
                }
                FUZZ_CHECK(s.games.size() == qsizetype(expected.bestScore.size()));
                break;
            }
            case 5:
                FUZZ_CHECK(db.reset());
                expected = Expected{};
                break;
            case 6: {
                // Closed and opened again: everything recorded is still there.
                db.close();
                FUZZ_CHECK(db.open(path, now).saving);
                FUZZ_CHECK(db.snapshot().summary.lessonResults == expected.lessons);
                break;
            }
            default: {
                // A stretch of judged presses on a screen: counted by a
                // recorder, flushed as a batch and added to the store.
                KeptBatches sink;
                std::map<QString, UnitTotals> pressed;
                {
                    tavimora::KeyPressRecorder recorder(&sink);
                    qint64 clock = in.u32();
                    qint64 lastAccepted = -1;
                    const int presses = in.byte();
                    for (int p = 0; p < presses && !in.empty(); ++p) {
                        const uint8_t how = in.byte();
                        switch (how % 8) {
                        case 0: clock -= in.u16(); break; // a clock that went back
                        case 1: clock += tavimora::kMaxTimedIntervalMs + in.u16(); break; // a pause
                        case 2: recorder.startText(), lastAccepted = -1; break;
                        default: clock += in.byte() * 8; break;
                        }
                        const QString unit = anyUnit(in);
                        const bool accepted = how & 0x80;
                        const qint64 since = lastAccepted < 0 ? -1 : clock - lastAccepted;
                        recorder.press(unit, accepted, clock);
                        if (accepted)
                            lastAccepted = clock;
                        if (tavimora::pressSlotOfUnit(unit) < 0)
                            continue;
                        UnitTotals &t = pressed[unit];
                        ++t.presses;
                        t.misses += !accepted;
                        t.timed += accepted && since >= 0 && since <= tavimora::kMaxTimedIntervalMs;
                        if (how & 0x40) {
                            recorder.flush();
                            FUZZ_CHECK(!recorder.hasPending());
                        }
                    }
                    // The rest goes when the screen, and its recorder, goes.
                }
                std::map<QString, UnitTotals> flushed;
                for (const auto &batch : sink.batches) {
                    tavimora::fuzz::checkKeyPressBatch(batch);
                    for (const tavimora::UnitPressCounts &c : batch) {
                        UnitTotals &t = flushed[c.unit];
                        t.presses += c.presses;
                        t.misses += c.misses;
                        t.timed += c.timed;
                    }
                    FUZZ_CHECK(db.record(batch));
                }
                FUZZ_CHECK(flushed.size() == pressed.size());
                for (const auto &[unit, t] : pressed) {
                    const UnitTotals &f = flushed[unit];
                    FUZZ_CHECK(f.presses == t.presses && f.misses == t.misses && f.timed == t.timed);
                    UnitTotals &e = expected.units[unit];
                    e.presses += t.presses;
                    e.misses += t.misses;
                    e.timed += t.timed;
                }

                // The store's totals are the sum of every batch since the
                // last reset, and the drill is made from them.
                const QList<UnitStats> stats = db.unitStats();
                FUZZ_CHECK(stats.size() == qsizetype(expected.units.size()));
                for (const UnitStats &s : stats) {
                    const auto e = expected.units.find(s.unit);
                    FUZZ_CHECK(e != expected.units.end());
                    FUZZ_CHECK(s.presses == e->second.presses && s.misses == e->second.misses
                               && s.timed == e->second.timed);
                    FUZZ_CHECK((s.timed == 0) == (s.meanMs < 0) && (s.timed == 0) == (s.medianMs < 0));
                    if (s.timed > 0) {
                        FUZZ_CHECK(s.meanMs >= 0 && s.meanMs <= tavimora::kMaxTimedIntervalMs);
                        FUZZ_CHECK(s.medianMs >= 0 && s.medianMs <= tavimora::kMaxTimedIntervalMs);
                    }
                }
                checkRankingAndDrill(stats, in);
                break;
            }
            }
        }
    }
    return 0;
}
