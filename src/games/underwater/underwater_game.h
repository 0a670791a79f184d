#pragma once

#include "games/arena/arena_game.h"
#include "dictionary/async_dictionary_loader.h"
#include "dictionary/dictionary.h"

#include <QAbstractListModel>
#include <QColor>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace tavimora {

using UnderwaterDifficulty = ArenaDifficulty;

// The three difficulties, easy first.
const std::vector<UnderwaterDifficulty> &underwaterDifficulties();
// The difficulty with this key, or nullptr.
const UnderwaterDifficulty *underwaterDifficulty(const QString &key);

// A word as the keys that type it without Shift: walking the word, the
// two-code-point units are tried before the one-code-point ones, so "ဒ်" is the
// "a" key and not "ဒ" followed by "်". None when some part of the word needs
// Shift (or no key at all).
std::optional<QStringList> splitUnderwaterWord(const QString &word);

struct ReadyWord {
    QString word;
    QStringList units; // 2 to 9
};

inline constexpr int kMinWordUnits = 2;
inline constexpr int kMaxWordUnits = 9;

// The game's words from the dictionary, in file order: trimmed, each text once,
// and only those that split into 2 to 9 unshifted units. A word skipped for its
// units does not block a later entry with the same text (it would be skipped too).
std::vector<ReadyWord> buildReadyWords(const QList<DictionaryEntry> &entries);

struct SeaAnimalColors {
    QColor fill;
    QColor outline;
    QColor accent;
};
const std::vector<SeaAnimalColors> &seaAnimalColorTable();

// The word label's text size: the larger size up to 7 code points.
int underwaterWordPixelSize(int codePoints, bool wide);

struct SeaAnimal {
    int id = 0;
    QString word;
    QStringList units;
    int progress = 0;    // units already typed
    double x = 0;        // horizontal centre, px from the arena's inner left edge
    double y = 0;        // top, px from the arena's inner top edge
    double speed = 0;    // px/s
    int colorIndex = 0;  // into seaAnimalColorTable()
    QString variant;     // "fish", "turtle", "jelly"
};

// The animals on screen, in order of birth (a later one is drawn on top).
class SeaAnimalListModel : public tavimora::ArenaListModel {
    Q_OBJECT
    QML_ANONYMOUS

public:
    enum Role {
        AnimalIdRole = Qt::UserRole + 1,
        WordRole,
        UnitsRole,
        ProgressRole,
        XRole,
        YRole,
        SpeedRole,
        ColorIndexRole,
        VariantRole,
        FillRole,
        OutlineRole,
        AccentRole,
        LabelHtmlRole, // the word coloured typed / next / later, whole graphemes only
    };

    explicit SeaAnimalListModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const std::vector<SeaAnimal> &animals() const { return animals_; }

    void clear() { clearItems(animals_); }
    void append(const SeaAnimal &animal) { appendItem(animals_, animal); }
    void removeAt(int row) { removeItem(animals_, row); }
    void advanceProgress(int row);
    // Moves every animal left by speed × dt and removes those past `exitX`;
    // returns how many left.
    int advance(double dt, double exitX) { return advanceItems(animals_, dt, exitX, xRole_); }

private:
    std::vector<SeaAnimal> animals_;
    QList<int> xRole_;
    QList<int> progressRoles_;
};

// The word label of an animal as rich text: units typed so far in green, the
// next unit dark, the rest grey. A colour change inside a grapheme would make
// the shaper draw the marks on dotted circles, so a grapheme whose units are
// only partly typed is shown whole in the next unit's colour.
QString underwaterLabelHtml(const QString &word, const QStringList &units, int progress);

// The underwater sea animal game: animals carry dictionary words across the
// arena from the right; typing a word unit by unit through the key map takes
// them out, and each one that swims off the left edge (or is skipped with
// Escape) costs a heart. A game lasts 60 clock ticks or until the last heart.
//
// The words are read once, in the background, when the game is created.
// Motion comes from the view's frame ticks (advanceFrame), the clock and the
// feedback clear from the scheduler, so a test plays a whole game exactly.
class UnderwaterGame : public tavimora::ArenaGame {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(bool loading READ loading NOTIFY loadChanged FINAL)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY loadChanged FINAL)
    Q_PROPERTY(int readyWordCount READ readyWordCount NOTIFY loadChanged FINAL)
    Q_PROPERTY(bool canStart READ canStart NOTIFY loadChanged FINAL)
    Q_PROPERTY(int missedCreatures READ missed NOTIFY statsChanged FINAL)
    Q_PROPERTY(QString nextTargetToken READ nextTargetToken NOTIFY nextTargetChanged FINAL)
    Q_PROPERTY(QString nextTargetWord READ nextTargetWord NOTIFY nextTargetChanged FINAL)
    Q_PROPERTY(int nextTargetId READ nextTargetId NOTIFY nextTargetChanged FINAL)
    Q_PROPERTY(tavimora::SeaAnimalListModel *animals READ animals CONSTANT FINAL)

public:
    static constexpr double kExitX = -130;       // centre this far left of the arena: gone
    static constexpr double kBirthOffset = 132;  // born this far right of the arena
    static constexpr int kFeedbackMs = 320;
    static constexpr int kMinArenaWidth = 640;
    static constexpr int kMinArenaHeight = 190;
    // Redraws of a word equal to the target's before taking the next entry in
    // pool order instead: a random source stuck on one value must not hang a frame.
    static constexpr int kMaxRedraws = 64;

    // The program's game: a real clock and random numbers, and the built-in
    // dictionary read in the background from now on.
    explicit UnderwaterGame(QObject *parent = nullptr);
    // For tests: both must outlive the game. Nothing is read until loadWith()
    // or applyLoad() is called.
    UnderwaterGame(Scheduler *scheduler, RandomSource *random, QObject *parent = nullptr);

    // Reads the dictionary in the background with `load`; only while loading
    // and only once.
    bool loadWith(std::function<DictionaryLoad()> load);
    // Ends loading with this result. Only the first result counts.
    void applyLoad(const DictionaryLoad &result);

    bool loading() const { return loading_; }
    QString errorMessage() const { return error_; }
    int readyWordCount() const { return int(pool_.size()); }
    const std::vector<ReadyWord> &readyWords() const { return pool_; }
    // The start button's rule: loaded, no error, at least one word.
    bool canStart() const { return !loading_ && error_.isEmpty() && !pool_.empty(); }

    int missedCreatures() const { return missed(); }
    QString nextTargetToken() const { return nextToken_; }
    QString nextTargetWord() const { return nextWord_; }
    int nextTargetId() const { return nextId_; } // 0 when no animal is on screen
    SeaAnimalListModel *animals() { return &animals_; }
    const SeaAnimalListModel *animals() const { return &animals_; }

    Q_INVOKABLE int wordPixelSize(const QString &word, bool wide) const
    {
        return underwaterWordPixelSize(int(word.size()), wide);
    }

    // Escape skips the nearest animal at the cost of a heart.
    bool handleKey(const QString &keyValue) override;

signals:
    void loadChanged();
    void nextTargetChanged();

private:
    bool canStartRound() const override { return canStart(); }
    void clearItems() override;
    void spawn() override;
    int advanceItems(double dt) override;
    void updateNextTarget() override;
    void addStatus(ArenaStatus &status) const override;
    const ReadyWord &drawWord();

    AsyncDictionaryLoader loader_;
    bool loading_ = true;
    QString error_;
    std::vector<ReadyWord> pool_;

    QString nextToken_;
    QString nextWord_;
    int nextId_ = 0;
    SeaAnimalListModel animals_;
    int animalIds_ = 0;
};

} // namespace tavimora
