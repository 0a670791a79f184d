// The progress database under a stream of operations decoded from the bytes:
// results of every kind with any figures (negative, huge, strings with lone
// surrogates and NULs, nested figure maps), snapshots, resets, closing and
// opening again, and the file replaced by arbitrary bytes before an open. The
// figures a snapshot gives must always agree with what was recorded since the
// last reset, and an unreadable file must be put aside, never crash the open.

#include "fuzz_support.h"
#include "progress/progress_database.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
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

// What the database should say, kept beside it.
struct Expected {
    int lessons = 0;
    int words = 0;
    int rounds = 0;
    std::map<std::pair<int, int>, int> bestWpm; // by (level, exercise), valid exercises only
    std::map<std::pair<QString, QString>, int> bestScore;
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
    QTemporaryDir dir;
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
            default: break;
            }
        }
    }
    return 0;
}
