#pragma once

#include <QList>
#include <QMetaType>
#include <QString>
#include <QVariantMap>
#include <QtGlobal>

#include <optional>

#include "keyboard/key_press_recorder.h"

namespace tavimora::progress {

// The lessons are four levels of four exercises; "N of 16 completed" counts
// against this. Indices are 0-based, as the lesson screen holds them.
inline constexpr int kLessonLevels = 4;
inline constexpr int kLessonExercisesPerLevel = 4;
inline constexpr int kLessonCount = kLessonLevels * kLessonExercisesPerLevel;
// How many finished exercises the progress chart shows, and how many rounds
// each game board lists.
inline constexpr int kRecentLessonCount = 50;
inline constexpr int kRecentRoundCount = 5;

// What a finished session hands to the store. Plain values: the models that
// produce them know nothing of the store, and the store stamps the time.

// A finished lesson exercise. `elapsedMs` runs from the first accepted key to
// completion; `wpm` and `accuracy` are the figures the learner was shown
// (lessonResult() below computes them the way the games do).
struct LessonResult {
    int level = 0;
    int exercise = 0;
    qint64 elapsedMs = 0;
    int graphemes = 0;
    int wrongKeys = 0;
    int wpm = 0;
    int accuracy = 100;
};

// A finished dictionary-practice word. `graphemes` is the word's length as
// typed, so that the summary can count keys.
struct WordResult {
    QString word;
    qint64 elapsedMs = 0;
    int graphemes = 0;
    int wrongKeys = 0;
};

// A finished round of any game. `game` is the game's route name ("normal",
// "dictionary", "race", "bird", "fruit", "underwater"), `difficulty` its
// difficulty key (empty for a game without one). `figures` are the numbers of
// the round's result card under the names the game gives them; they are kept
// as JSON, so every game fits one table. `outcome` is the race's "victory",
// "defeat" or "tie", empty for other games.
struct GameRound {
    QString game;
    QString difficulty;
    int score = 0;
    qint64 durationMs = 0;
    QString outcome;
    QVariantMap figures;
};

// Answers to a record, for a result card that says "New best!".
struct LessonRecorded {
    bool saved = false;                 // false when the store is not saving
    int wpm = 0;                        // this result's
    std::optional<int> previousBestWpm; // this exercise's, before this result
    int bestWpm = 0;                    // this exercise's, with this result
    bool isNewBest = false;
};

struct RoundRecorded {
    bool saved = false;
    int score = 0;
    std::optional<int> previousBest; // this game and difficulty's, before this round
    bool isNewBest = false;
};

struct WordRecorded {
    bool saved = false;
};

// What the progress screen shows, read in one transaction so that the figures
// agree with each other.
struct ProgressSummary {
    qint64 typingMs = 0; // lessons, words and game rounds together
    qint64 keysTyped = 0; // accepted graphemes plus wrong keys, lessons and words
    int lessonsCompleted = 0;
    int lessonCount = kLessonCount;
    int bestLessonWpm = 0;
    int lessonResults = 0;
    int wordResults = 0;
    int gameRounds = 0;
};

struct LessonBest {
    int level = 0;
    int exercise = 0;
    int bestWpm = 0;
    int bestAccuracy = 0;
    bool completed = false;
};

struct LessonPoint {
    qint64 finishedAtMs = 0;
    int level = 0;
    int exercise = 0;
    int wpm = 0;
    int accuracy = 0;
};

struct RoundEntry {
    qint64 finishedAtMs = 0;
    int score = 0;
    qint64 durationMs = 0;
    QString outcome;
    QVariantMap figures;
};

struct GameBoard {
    QString game;
    QString difficulty;
    int bestScore = 0;
    int rounds = 0;
    QList<RoundEntry> recent; // newest first, at most kRecentRoundCount
};

struct ProgressSnapshot {
    ProgressSummary summary;
    QList<LessonBest> lessons;       // all kLessonCount, level by level
    QList<LessonPoint> recentLessons; // oldest first, at most kRecentLessonCount
    QList<GameBoard> games;           // by game, then difficulty
};

// What the store holds for one typing unit, over every screen that counts
// presses: how often it was asked for, how often the key was wrong, and how
// long the accepted presses took (-1 where none was timed).
struct UnitStats {
    QString unit;
    qint64 presses = 0;
    qint64 misses = 0;
    qint64 timed = 0;
    double meanMs = -1;
    double medianMs = -1;

    double missRate() const { return presses > 0 ? double(misses) / double(presses) : 0.0; }
};

// No results: every lesson listed, none completed.
ProgressSnapshot emptySnapshot();

// The lesson figures as the normal game shows them: one word is five
// graphemes, rounded to the nearest whole number with halves going up, an
// elapsed time under 1 ms counting as 1 ms; accuracy is 100 − wrong keys per
// grapheme in percent, never below 0.
int wordsPerMinute(qsizetype graphemes, qint64 elapsedMs);
int accuracyPercent(int wrongKeys, qsizetype graphemes);
LessonResult lessonResult(int level, int exercise, qint64 elapsedMs, int graphemes, int wrongKeys);

// The same values as QML sees them (QVariantMap / QVariantList of maps), and
// back from what a screen passes in. Keys are the C++ member names; absent
// optional values are -1 with a has... flag beside them.
QVariantMap toVariant(const LessonRecorded &r);
QVariantMap toVariant(const RoundRecorded &r);
QVariantMap toVariant(const ProgressSummary &s);
QVariantList toVariant(const QList<LessonBest> &lessons);
QVariantList toVariant(const QList<LessonPoint> &points);
QVariantList toVariant(const QList<GameBoard> &boards);
LessonResult lessonResultFromVariant(const QVariantMap &m);
WordResult wordResultFromVariant(const QVariantMap &m);
GameRound gameRoundFromVariant(const QVariantMap &m);

} // namespace tavimora::progress

Q_DECLARE_METATYPE(tavimora::progress::LessonRecorded)
Q_DECLARE_METATYPE(tavimora::progress::RoundRecorded)
Q_DECLARE_METATYPE(tavimora::progress::WordRecorded)
Q_DECLARE_METATYPE(tavimora::progress::ProgressSnapshot)
Q_DECLARE_METATYPE(tavimora::progress::UnitStats)
