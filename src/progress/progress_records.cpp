/*
 * Computes typing speed and accuracy as whole numbers, builds the blank snapshot that
 * ProgressDatabase::snapshot() fills in, and converts progress records to and from QVariant maps
 * and lists. Results enter through the FromVariant functions or lessonResult(), are stored by
 * ProgressDatabase::record(), and leave through the toVariant() overloads. The functions keep no
 * state and need no call order. The map keys are plain strings, so a renamed key still compiles
 * but reads back as a default value.
 */
#include "progress/progress_records.h"

#include <algorithm>

namespace tavimora::progress {

// An elapsed time of zero or less counts as 1 ms, which keeps the division defined. Wrong keys
// play no part in the speed.
int wordsPerMinute(qsizetype graphemes, qint64 elapsedMs)
{
    // graphemes / 5 / (ms / 60000) = graphemes × 12000 / ms, rounded in
    // integers so that an exact half is never lost to binary fractions.
    const qint64 ms = std::max<qint64>(elapsedMs, 1);
    // The multiplication is done in 64 bits, since the int operands would overflow for long texts
    // if multiplied as int.
    const qint64 twice = 2 * qint64(graphemes) * 12000;
    // Adding half the divisor before dividing rounds halves up: 50 graphemes in 16000 ms is 37.5,
    // computed as (1200000 + 16000) / 32000 = 38.
    return int((twice + ms) / (2 * ms));
}

// Each wrong key costs one grapheme's share of 100 percent. Zero graphemes count as one, so an
// empty text scores 100 without mistakes and 0 with one.
int accuracyPercent(int wrongKeys, qsizetype graphemes)
{
    const qint64 g = std::max<qsizetype>(graphemes, 1);
    const qint64 scaled = 100 * g - 100 * qint64(wrongKeys);
    // With at least as many wrong keys as graphemes the result stops at 0 instead of going
    // negative.
    if (scaled <= 0)
        return 0;
    // Rounds halves up as wordsPerMinute() does: 1 wrong key in 8 graphemes gives scaled = 700,
    // and (1400 + 8) / 16 = 88.
    return int((2 * scaled + g) / (2 * g));
}

// Derives both figures from the raw counts, so they agree with them: 50 graphemes in 16000 ms with
// 4 wrong keys gives 38 wpm and 92 percent.
LessonResult lessonResult(int level, int exercise, qint64 elapsedMs, int graphemes, int wrongKeys)
{
    return LessonResult{level,
                        exercise,
                        elapsedMs,
                        graphemes,
                        wrongKeys,
                        wordsPerMinute(graphemes, elapsedMs),
                        accuracyPercent(wrongKeys, graphemes)};
}

ProgressSnapshot emptySnapshot()
{
    ProgressSnapshot s;
    // Level is the outer loop because ProgressDatabase::snapshot() finds an entry at level *
    // kLessonExercisesPerLevel + exercise. Another order would put bests on the wrong lesson.
    for (int level = 0; level < kLessonLevels; ++level) {
        for (int exercise = 0; exercise < kLessonExercisesPerLevel; ++exercise)
            s.lessons.append(LessonBest{level, exercise, 0, 0, false});
    }
    return s;
}

namespace {

// Writes both keys even when there is no value, with -1 as the filler. The flag is what tells a
// missing previous best from a real one, including a best of 0.
void putOptional(QVariantMap &m, const QString &has, const QString &key, const std::optional<int> &v)
{
    m.insert(has, v.has_value());
    m.insert(key, v.value_or(-1));
}

} // namespace

QVariantMap toVariant(const LessonRecorded &r)
{
    QVariantMap m{{QStringLiteral("saved"), r.saved},
                  {QStringLiteral("wpm"), r.wpm},
                  {QStringLiteral("bestWpm"), r.bestWpm},
                  {QStringLiteral("isNewBest"), r.isNewBest}};
    putOptional(m, QStringLiteral("hasPreviousBestWpm"), QStringLiteral("previousBestWpm"), r.previousBestWpm);
    return m;
}

QVariantMap toVariant(const RoundRecorded &r)
{
    QVariantMap m{{QStringLiteral("saved"), r.saved},
                  {QStringLiteral("score"), r.score},
                  {QStringLiteral("isNewBest"), r.isNewBest}};
    putOptional(m, QStringLiteral("hasPreviousBest"), QStringLiteral("previousBest"), r.previousBest);
    return m;
}

QVariantMap toVariant(const ProgressSummary &s)
{
    return {{QStringLiteral("typingMs"), s.typingMs},
            {QStringLiteral("keysTyped"), s.keysTyped},
            {QStringLiteral("lessonsCompleted"), s.lessonsCompleted},
            {QStringLiteral("lessonCount"), s.lessonCount},
            {QStringLiteral("bestLessonWpm"), s.bestLessonWpm},
            {QStringLiteral("lessonResults"), s.lessonResults},
            {QStringLiteral("wordResults"), s.wordResults},
            {QStringLiteral("gameRounds"), s.gameRounds}};
}

QVariantList toVariant(const QList<LessonBest> &lessons)
{
    QVariantList list;
    list.reserve(lessons.size());
    for (const LessonBest &l : lessons) {
        list.append(QVariantMap{{QStringLiteral("level"), l.level},
                                {QStringLiteral("exercise"), l.exercise},
                                {QStringLiteral("bestWpm"), l.bestWpm},
                                {QStringLiteral("bestAccuracy"), l.bestAccuracy},
                                {QStringLiteral("completed"), l.completed}});
    }
    return list;
}

// Keeps the order of the list, which snapshot() fills oldest first.
QVariantList toVariant(const QList<LessonPoint> &points)
{
    QVariantList list;
    list.reserve(points.size());
    for (const LessonPoint &p : points) {
        list.append(QVariantMap{{QStringLiteral("finishedAtMs"), p.finishedAtMs},
                                {QStringLiteral("level"), p.level},
                                {QStringLiteral("exercise"), p.exercise},
                                {QStringLiteral("wpm"), p.wpm},
                                {QStringLiteral("accuracy"), p.accuracy}});
    }
    return list;
}

// Each board carries its own nested list of rounds, in the order snapshot() gives them, newest
// first. A round stored without an outcome appears with an empty string.
QVariantList toVariant(const QList<GameBoard> &boards)
{
    QVariantList list;
    list.reserve(boards.size());
    for (const GameBoard &b : boards) {
        QVariantList recent;
        for (const RoundEntry &r : b.recent) {
            recent.append(QVariantMap{{QStringLiteral("finishedAtMs"), r.finishedAtMs},
                                      {QStringLiteral("score"), r.score},
                                      {QStringLiteral("durationMs"), r.durationMs},
                                      {QStringLiteral("outcome"), r.outcome},
                                      {QStringLiteral("figures"), r.figures}});
        }
        list.append(QVariantMap{{QStringLiteral("game"), b.game},
                                {QStringLiteral("difficulty"), b.difficulty},
                                {QStringLiteral("bestScore"), b.bestScore},
                                {QStringLiteral("rounds"), b.rounds},
                                {QStringLiteral("recent"), recent}});
    }
    return list;
}

// Takes wpm and accuracy as given rather than recomputing them from the counts. Missing numbers
// become 0.
LessonResult lessonResultFromVariant(const QVariantMap &m)
{
    LessonResult r;
    r.level = m.value(QStringLiteral("level")).toInt();
    r.exercise = m.value(QStringLiteral("exercise")).toInt();
    r.elapsedMs = m.value(QStringLiteral("elapsedMs")).toLongLong();
    r.graphemes = m.value(QStringLiteral("graphemes")).toInt();
    r.wrongKeys = m.value(QStringLiteral("wrongKeys")).toInt();
    r.wpm = m.value(QStringLiteral("wpm")).toInt();
    // The default of 100 applies only when the key is absent; a value that cannot be converted to
    // a number still gives 0.
    r.accuracy = m.value(QStringLiteral("accuracy"), 100).toInt();
    return r;
}

WordResult wordResultFromVariant(const QVariantMap &m)
{
    return WordResult{m.value(QStringLiteral("word")).toString(),
                      m.value(QStringLiteral("elapsedMs")).toLongLong(),
                      m.value(QStringLiteral("graphemes")).toInt(),
                      m.value(QStringLiteral("wrongKeys")).toInt()};
}

// A missing outcome becomes an empty string, which record() stores as NULL, and missing figures
// become an empty map. The initializers are positional, so they must follow the field order of
// GameRound.
GameRound gameRoundFromVariant(const QVariantMap &m)
{
    return GameRound{m.value(QStringLiteral("game")).toString(),
                     m.value(QStringLiteral("difficulty")).toString(),
                     m.value(QStringLiteral("score")).toInt(),
                     m.value(QStringLiteral("durationMs")).toLongLong(),
                     m.value(QStringLiteral("outcome")).toString(),
                     m.value(QStringLiteral("figures")).toMap()};
}

} // namespace tavimora::progress
