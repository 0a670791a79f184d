#pragma once

#include "common/scheduler.h"

#include "dictionary/dictionary.h"
#include "keyboard/composition_guard.h"
#include "keyboard/key_press_recorder.h"
#include "keyboard/keyboard_scale.h"

#include <QAbstractListModel>
#include <QList>
#include <QObject>
#include <QVariantMap>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

namespace tavimora {

class AssetStore;
class AsyncDictionaryLoader;
class RandomSource;

// The boxes a word is drawn in, one per grapheme: boxing the code points of a
// Karen cluster apart would make the shaper draw its marks on dotted circles.
// A box is Correct once all of its code points are typed, Current while the
// typed length sits at its start or inside it, and Pending after that.
// Rows stay put while the learner types; only their state changes, so a view
// can animate the change.
// The dictionary practice's keyboard fits its region's width and height, within
// bounds that grow with the window: 0.94 up to 960 px of height, 1.02 up to 1080,
// 1.35 above.
KeyboardScaleRule dictionaryKeyboardScaleRule(double windowInnerHeight);

class DictionaryWordBoxes : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The word boxes belong to a DictionaryPractice.")
public:
    enum Role { TextRole = Qt::UserRole + 1, StateRole };
    enum class State { Pending, Current, Correct };
    Q_ENUM(State)

    explicit DictionaryWordBoxes(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void setWord(const QString &word, int typedLength);
    void setTypedLength(int typedLength);

    QStringList texts() const { return texts_; }
    State stateAt(int row) const;

private:
    QStringList texts_;
    QList<int> starts_;
    int typed_ = 0;
};

// The dictionary typing practice screen: the usable dictionary entries in file
// order, the word being typed, the learner's progress on it, how many words were
// completed during this visit, and how large the on-screen keyboard is drawn.
//
// The typed text only grows by units the word continues with, so it is always a
// prefix of the word and every typed box is correct.
class DictionaryPractice : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)

    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged FINAL)
    Q_PROPERTY(QString loadError READ loadError NOTIFY loadingChanged FINAL)
    Q_PROPERTY(int entryCount READ entryCount NOTIFY entriesChanged FINAL)
    Q_PROPERTY(int currentIndex READ currentIndex NOTIFY wordChanged FINAL)
    Q_PROPERTY(bool hasWord READ hasWord NOTIFY wordChanged FINAL)
    Q_PROPERTY(QString word READ word NOTIFY wordChanged FINAL)
    Q_PROPERTY(int wordLength READ wordLength NOTIFY wordChanged FINAL)
    Q_PROPERTY(tavimora::DictionaryWordBoxes *boxes READ boxes CONSTANT FINAL)

    Q_PROPERTY(QString typed READ typed NOTIFY typedChanged FINAL)
    Q_PROPERTY(int typedLength READ typedLength NOTIFY typedChanged FINAL)
    Q_PROPERTY(int correctPrefixLength READ correctPrefixLength NOTIFY typedChanged FINAL)
    Q_PROPERTY(int progressPercent READ progressPercent NOTIFY typedChanged FINAL)
    Q_PROPERTY(QString nextUnit READ nextUnit NOTIFY nextUnitChanged FINAL)
    // "typed 3 of 12, next: ဂ": the card's place in words, for a screen reader.
    Q_PROPERTY(QString placeDescription READ placeDescription NOTIFY nextUnitChanged FINAL)
    Q_PROPERTY(bool wrongKey READ wrongKey NOTIFY wrongKeyChanged FINAL)
    Q_PROPERTY(bool complete READ complete NOTIFY completeChanged FINAL)
    Q_PROPERTY(int completedCount READ completedCount NOTIFY completedCountChanged FINAL)

    Q_PROPERTY(bool canPrev READ canPrev NOTIFY wordChanged FINAL)
    Q_PROPERTY(bool canNext READ canNext NOTIFY wordChanged FINAL)

    Q_PROPERTY(double windowHeight READ windowHeight WRITE setWindowHeight NOTIFY windowHeightChanged FINAL)
    Q_PROPERTY(bool compact READ compact NOTIFY windowHeightChanged FINAL)
    Q_PROPERTY(double keyboardScale READ keyboardScale NOTIFY keyboardScaleChanged FINAL)
    Q_PROPERTY(int keyboardFrameWidth READ keyboardFrameWidth NOTIFY keyboardScaleChanged FINAL)
    Q_PROPERTY(int keyboardFrameHeight READ keyboardFrameHeight NOTIFY keyboardScaleChanged FINAL)

public:
    // Windows at most this tall get the compact word card.
    static constexpr double kCompactWindowHeight = 1080;

    // For QML: real random numbers, and the built-in dictionary read once the
    // screen has set up the model.
    explicit DictionaryPractice(QObject *parent = nullptr);
    // For tests: draws come from `random`, which must outlive the model, and
    // nothing is read until a start*() call or a load is applied.
    explicit DictionaryPractice(RandomSource &random, QObject *parent = nullptr);
    ~DictionaryPractice() override;

    // The one read of this opening, on a worker thread. Ignored once a read
    // was started.
    void startLoading(const AssetStore &store);
    void startLoading(std::function<DictionaryLoad()> load);
    // The UI-thread half of a read: takes the result as the entry list. A
    // failed read leaves the list empty; the failure is kept in loadError.
    void applyLoad(const DictionaryLoad &load);

    bool loading() const { return loading_; }
    QString loadError() const { return loadError_; }
    int entryCount() const { return int(entries_.size()); }
    const QList<DictionaryEntry> &entries() const { return entries_; }
    int currentIndex() const { return index_; }
    bool hasWord() const { return index_ >= 0 && index_ < entries_.size(); }
    // Exactly as stored, trailing spaces included; empty when there is no word.
    QString word() const;
    int wordLength() const { return int(word().size()); }
    DictionaryWordBoxes *boxes() { return &boxes_; }

    QString typed() const { return typed_; }
    int typedLength() const { return int(typed_.size()); }
    int correctPrefixLength() const;
    int progressPercent() const;
    // The unit the on-screen keyboard lights; empty once the word is done or
    // when there is no word.
    QString nextUnit() const;
    QString placeDescription() const;
    bool wrongKey() const { return wrongKey_; }
    bool complete() const { return complete_; }
    int completedCount() const { return completed_; }

    bool canPrev() const { return index_ > 0 && hasWord(); }
    bool canNext() const { return index_ + 1 < entries_.size(); }

    double windowHeight() const { return windowHeight_; }
    void setWindowHeight(double height);
    bool compact() const { return windowHeight_ <= kCompactWindowHeight; }
    double keyboardScale() const { return scale_; }
    // The centred frame the keyboard is drawn in: its 688 × 296 box scaled,
    // whole pixels.
    int keyboardFrameWidth() const;
    int keyboardFrameHeight() const;

    Q_INVOKABLE void prev();
    Q_INVOKABLE void next();
    Q_INVOKABLE void random();
    Q_INVOKABLE void retry();

    // One key press from the window; true when the press is consumed.
    Q_INVOKABLE bool handleKey(const QString &keyValue);

    // Called when the keyboard region changes size, with its inner size.
    Q_INVOKABLE void updateKeyboardRegion(double width, double height);

    CompositionGuard *compositionGuard() { return &guard_; }
    // Where the judged key presses go (the program's sink by default).
    void setKeyPressSink(KeyPressSink *sink) { keys_.setSink(sink); }

    void classBegin() override {}
    void componentComplete() override;

signals:
    void loadingChanged();
    void entriesChanged();
    void wordChanged();
    void typedChanged();
    void nextUnitChanged();
    void wrongKeyChanged();
    void completeChanged();
    void completedCountChanged();
    void windowHeightChanged();
    void keyboardScaleChanged();
    // Entering the wrong-key state (not staying in it): the card shakes once.
    void wrongKeyEntered();
    // A word typed to its end: {word, elapsedMs (first accepted key to the
    // last), graphemes, wrongKeys}, the keys of a stored word result.
    void wordFinished(const QVariantMap &result);

private:
    void setIndex(int index);
    void resetWord();
    void setTyped(const QString &typed);
    void setWrongKey(bool wrong);
    void setComplete(bool complete);
    void recomputeKeyboardScale();

    std::unique_ptr<RandomSource> ownRandom_;
    RandomSource &random_;
    // Times a word from its first accepted key, for the learner's progress.
    std::unique_ptr<Scheduler> ownScheduler_;
    Scheduler &scheduler_;
    qint64 firstKeyMs_ = -1;
    int wrongKeys_ = 0;
    CompositionGuard guard_;
    // Counted per word: each finished or abandoned word is one batch.
    KeyPressRecorder keys_;
    // Parented to the model so that QML, reading it through a property, never
    // takes it for an object of its own to collect.
    DictionaryWordBoxes boxes_;
    // A child: it goes with the model, and with it any delivery still pending
    // for a screen that has closed.
    QPointer<AsyncDictionaryLoader> loader_;
    bool started_ = false;

    bool loading_ = false;
    QString loadError_;
    QList<DictionaryEntry> entries_;
    int index_ = 0;

    QString typed_;
    bool wrongKey_ = false;
    bool complete_ = false;
    int completed_ = 0;

    double windowHeight_ = 0;
    double regionWidth_ = 0;
    double regionHeight_ = 0;
    double scale_ = 1.0;
};

} // namespace tavimora
