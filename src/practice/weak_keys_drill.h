#pragma once

#include "common/random_source.h"
#include "common/scheduler.h"
#include "dictionary/dictionary.h"
#include "practice/lesson_session.h"
#include "progress/progress_records.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

namespace tavimora {

class AssetStore;
class AsyncDictionaryLoader;

namespace progress {
class ProgressStore;
}

// The words a drill is made of: the dictionary's headwords, trimmed, then the
// words of the sixteen lesson texts.
QStringList drillWords(const QList<DictionaryEntry> &entries);

// The weak-keys drill: the learner's weakest units, from the progress store,
// and a text that drills them on a lesson card. The card is a LessonSession
// on a free text, so it is judged, drawn and recorded exactly as a lesson is.
class WeakKeysDrill : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(Status status READ status NOTIFY statusChanged FINAL)
    Q_PROPERTY(QStringList units READ units NOTIFY drillChanged FINAL)
    // The drilled units with their keys, for a screen reader and a tooltip:
    // "Drilling ၢ် (Shift + .), ဲ (Shift + j), ..."
    Q_PROPERTY(QString unitsDescription READ unitsDescription NOTIFY drillChanged FINAL)
    Q_PROPERTY(tavimora::LessonSession *card READ card CONSTANT FINAL)

public:
    // Loading until the dictionary and the learner's figures are in, then
    // Ready, or NotEnoughData when fewer than five units have been pressed
    // often enough to judge.
    enum class Status { Loading, Ready, NotEnoughData };
    Q_ENUM(Status)

    // For QML: the program's store, clock, random draws and dictionary.
    explicit WeakKeysDrill(QObject *parent = nullptr);
    // For tests: nothing is asked of any store; figures and words come from
    // applyStats() and applyLoad(). The sources must outlive the drill.
    WeakKeysDrill(Scheduler &scheduler, RandomSource &random, KeyPressSink *keySink, QObject *parent = nullptr);
    ~WeakKeysDrill() override;

    Status status() const;
    QStringList units() const { return units_; }
    QString unitsDescription() const;
    LessonSession *card() { return &card_; }

    // Another text for the weakest units as they stand now: the presses of
    // the card being left are counted first.
    Q_INVOKABLE void newDrill();

    void startLoading(std::function<DictionaryLoad()> load);
    void applyLoad(const DictionaryLoad &load);
    void applyStats(const QList<progress::UnitStats> &stats);

    void classBegin() override {}
    void componentComplete() override;

signals:
    void statusChanged();
    void drillChanged();

private:
    void requestStats();
    void generate();

    std::unique_ptr<Scheduler> ownScheduler_;
    std::unique_ptr<RandomSource> ownRandom_;
    RandomSource &random_;
    QPointer<progress::ProgressStore> store_;
    quint64 statsTicket_ = 0;
    LessonSession card_;
    QPointer<AsyncDictionaryLoader> loader_;

    bool haveWords_ = false;
    bool haveStats_ = false;
    QStringList words_;
    QList<progress::UnitStats> stats_;
    QStringList units_;
};

} // namespace tavimora
