#pragma once

#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <optional>
#include <vector>

namespace tavimora::games {

// A key-map output longer than one code point, with the pieces that type it
// key by key. The thirteen entries leave out "ၣ်" and "ၢ်" (the keys "." and
// ">"), which next expected unit already reports whole.
struct CompositeUnit {
    QStringView unit;
    std::vector<QStringView> pieces;
};

const std::vector<CompositeUnit> &compositeUnits();

// The entry whose unit is exactly `unit`, if any.
const CompositeUnit *findCompositeUnit(QStringView unit);

// The longest entry the target continues with at `pos` (entries are at most
// four code points long, so no more is looked at).
const CompositeUnit *compositeAt(QStringView target, qsizetype pos);

// Typing figures, all rounded to the nearest whole number with halves going up.
// Worked in integers so that an exact half is never lost to binary fractions.
// One grapheme per 1/5 word; an elapsed time under 1 ms counts as 1 ms.
int wordsPerMinute(qsizetype graphemes, qint64 elapsedMs);
// 100 − errors per grapheme in percent, never below 0; no graphemes counts as one.
int accuracyPercent(int errors, qsizetype graphemes);
// Typed length against target length in code points, at most 100.
int progressPercent(qsizetype typedLength, qsizetype targetLength);

// How a stretch of the target line is drawn.
enum class TargetStyle { Correct, Wrong, Highlight, Pending };

struct TargetRun {
    QString text;
    TargetStyle style;
    friend bool operator==(const TargetRun &, const TargetRun &) = default;
};

// What the keyboard is told to light.
struct KeyboardPointer {
    QString currentUnit;   // empty: none
    QString compositeUnit; // empty: none
};

// One text being typed in the normal game: what has been typed, the composite
// unit being built piece by piece, the wrong-key state and the typing
// statistics. The game makes a fresh one for every text; times are passed in
// so the panel itself never reads a clock.
class TypingPanel {
public:
    explicit TypingPanel(const QString &target);

    const QString &target() const { return target_; }
    const QString &typed() const { return typed_; }
    bool wrongKey() const { return wrongKey_; }
    bool isComplete() const { return typed_ == target_; }
    int errors() const { return errors_; }
    qsizetype graphemeCount() const { return graphemes_; }

    struct Construction {
        const CompositeUnit *unit = nullptr;
        int typedPieces = 0;
    };
    const std::optional<Construction> &construction() const { return construction_; }

    // One key press; true when consumed. A key left alone goes on to whatever
    // has the focus (in the input box it types, and editInput() maps it).
    bool handleKey(const QString &keyValue, qint64 nowMs);
    // The input box's own editing (typing there, pasting, an input method):
    // its whole content becomes the typed text, mapped but not judged.
    void editInput(const QString &content, qint64 nowMs);
    // Empties the typed text and starts the statistics over.
    void clear();

    bool completionReported() const { return completionReported_; }
    void markCompletionReported() { completionReported_ = true; }

    // The unit the learner is asked for next, the stretch of the target it
    // stands for, and the keyboard's inputs. The highlighted unit may be a lone
    // mark (the next piece of a unit under construction); `start`/`length`
    // always cover the target's own code points.
    struct Highlight {
        QString unit;
        qsizetype start = 0;
        qsizetype length = 0;
    };
    std::optional<Highlight> highlight() const;
    KeyboardPointer keyboardPointer() const;

    // The target line in runs of one style. Every run boundary falls between
    // graphemes of the target (a colour change inside a cluster makes the
    // shaper draw its marks on dotted circles), so a grapheme is shown wrong when
    // any of its typed code points is wrong, and highlighted when it holds any
    // of the highlighted stretch.
    std::vector<TargetRun> targetLine() const;

    // Elapsed typing time: 0 before the first character, frozen at completion.
    qint64 elapsedMs(qint64 nowMs) const;
    int wpm(qint64 nowMs) const { return wordsPerMinute(graphemes_, elapsedMs(nowMs)); }
    int accuracy() const { return accuracyPercent(errors_, graphemes_); }
    int progress() const { return progressPercent(typed_.size(), target_.size()); }

private:
    void setTyped(const QString &typed, qint64 nowMs);
    void append(QStringView unit, qint64 nowMs);
    void wrong();

    QString target_;
    std::vector<qsizetype> graphemeStarts_; // of the target, plus its length at the end
    QString typed_;
    qsizetype graphemes_ = 0;
    std::optional<Construction> construction_;
    bool wrongKey_ = false;
    int errors_ = 0;
    std::optional<qint64> startMs_;
    std::optional<qint64> endMs_;
    bool completionReported_ = false;
};

// Rich text for the target line: each run a span whose class names its style
// ("correct", "wrong", "highlight", "pending"); the view's style sheet gives
// the classes their colours and draws the highlighted unit's box under the text.
QString targetLineHtml(const std::vector<TargetRun> &runs);

} // namespace tavimora::games
