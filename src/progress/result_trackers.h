#pragma once

#include "progress/progress_records.h"

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace tavimora::progress {

class ProgressStore;

// What the lesson screen shows of the store: the line of figures under a
// completed card, and which exercises of the shown level have been completed
// (for the ticks in the exercise selector). It hands each finished exercise to
// the store and fills in the best once the store has answered; until then, and
// when the store is not saving, the line has no best.
class LessonProgress : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The selector's labels without ticks, and the level they belong to.
    Q_PROPERTY(QStringList exerciseLabels READ exerciseLabels WRITE setExerciseLabels NOTIFY labelsChanged FINAL)
    Q_PROPERTY(int level READ level WRITE setLevel NOTIFY labelsChanged FINAL)
    // The labels with " ✓" after each completed exercise.
    Q_PROPERTY(QStringList markedLabels READ markedLabels NOTIFY labelsChanged FINAL)
    Q_PROPERTY(QString resultLine READ resultLine NOTIFY resultLineChanged FINAL)

public:
    // With the program's store.
    explicit LessonProgress(QObject *parent = nullptr);
    // With another, which must outlive this object.
    explicit LessonProgress(ProgressStore *store, QObject *parent = nullptr);

    QStringList exerciseLabels() const { return labels_; }
    void setExerciseLabels(const QStringList &labels);
    int level() const { return level_; }
    void setLevel(int level);
    QStringList markedLabels() const;
    QString resultLine() const { return line_; }

    // A finished exercise, as LessonSession::exerciseFinished hands it over.
    Q_INVOKABLE void record(const QVariantMap &result);

    // "Time 0:42 · 18 WPM · 96% accuracy" and, with a best, " · Best 21 WPM".
    static QString formatLine(const LessonResult &result, std::optional<int> bestWpm);

signals:
    void labelsChanged();
    void resultLineChanged();

private:
    void setLine(const QString &line);

    QPointer<ProgressStore> store_;
    QStringList labels_;
    int level_ = 0;
    QSet<int> completed_; // level * exercises per level + exercise
    quint64 snapshotTicket_ = 0;
    quint64 resultTicket_ = 0;
    LessonResult last_;
    QString line_;
};

// What a game's result card shows of the store: the best score for the
// game and difficulty of the round just finished, and whether this round beat
// it. `known` stays false until the store has answered, and when it is not
// saving, so a card can leave the line out rather than show a wrong best.
class RoundProgress : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool known READ known NOTIFY answerChanged FINAL)
    Q_PROPERTY(int best READ best NOTIFY answerChanged FINAL)
    Q_PROPERTY(bool newBest READ newBest NOTIFY answerChanged FINAL)
    // "Best: 120", or "New best!" when this round set it; empty until known.
    Q_PROPERTY(QString bestLine READ bestLine NOTIFY answerChanged FINAL)

public:
    explicit RoundProgress(QObject *parent = nullptr);
    explicit RoundProgress(ProgressStore *store, QObject *parent = nullptr);

    bool known() const { return known_; }
    int best() const { return best_; }
    bool newBest() const { return newBest_; }
    QString bestLine() const;

    // A finished round: game, difficulty, score, durationMs, outcome and the
    // result card's figures (see GameRound). Forgets the previous answer.
    Q_INVOKABLE void record(const QVariantMap &round);
    Q_INVOKABLE void forget();

signals:
    void answerChanged();

private:
    QPointer<ProgressStore> store_;
    quint64 ticket_ = 0;
    bool known_ = false;
    int best_ = 0;
    bool newBest_ = false;
};

} // namespace tavimora::progress
