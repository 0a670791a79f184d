/*
 * Judges typing against a fixed target text and derives what a view shows of it: speed, accuracy,
 * progress, the styled target line and the next key to light. Key presses enter through
 * handleKey(), which builds a composite piece by piece, adds a finished unit or counts an error,
 * while whole edits of the input box enter through editInput(). Both change the text through
 * setTyped(), which keeps the grapheme count and the start and end times in step with it. The
 * caller passes in the current time.
 */
#include "games/normal/normal_typing.h"

#include "keyboard/key_map.h"
#include "keyboard/text_units.h"

#include <algorithm>

namespace tavimora::games {

// A piece is not always one code point: the last entry has four code points but three pieces, so
// progress through a unit is counted in pieces.
const std::vector<CompositeUnit> &compositeUnits()
{
    // Escapes rather than Karen letters: most pieces are lone marks, which an
    // editor draws on dotted circles.
    static const std::vector<CompositeUnit> table{
        {u"\u1012\u103A", {u"\u1012", u"\u103A"}},                       // a
        {u"\u1065\u103A", {u"\u1065", u"\u103A"}},                       // m
        {u"\u103D\u1037", {u"\u103D", u"\u1037"}},                       // U
        {u"\u103E\u102F", {u"\u103E", u"\u102F"}},                       // O
        {u"\u103B\u1037", {u"\u103B", u"\u1037"}},                       // V
        {u"\u103E\u1037", {u"\u103E", u"\u1037"}},                       // B
        {u"\u1019\u103A", {u"\u1019", u"\u103A"}},                       // A
        {u"\u1062\u1062\u103A", {u"\u1062", u"\u1062", u"\u103A"}},      // E
        {u"\u1062\u1065\u103A", {u"\u1062", u"\u1065", u"\u103A"}},      // T
        {u"\u1062\u1063\u103A", {u"\u1062", u"\u1063", u"\u103A"}},      // Y
        {u"\u101C\u102E\u1064", {u"\u101C", u"\u102E", u"\u1064"}},      // L
        {u"\u1012\u102E\u1038", {u"\u1012", u"\u102E", u"\u1038"}},      // :
        {u"\u1014\u1037\u1063\u103A", {u"\u1014", u"\u1037", u"\u1063\u103A"}}, // M
    };
    return table;
}

const CompositeUnit *findCompositeUnit(QStringView unit)
{
    for (const CompositeUnit &c : compositeUnits()) {
        if (c.unit == unit)
            return &c;
    }
    return nullptr;
}

const CompositeUnit *compositeAt(QStringView target, qsizetype pos)
{
    if (pos < 0 || pos >= target.size())
        return nullptr;
    const QStringView rest = target.sliced(pos);
    const CompositeUnit *best = nullptr;
    // The longest match wins, so the order of the table does not matter even if one entry begins
    // another.
    for (const CompositeUnit &c : compositeUnits()) {
        if (rest.startsWith(c.unit) && (!best || c.unit.size() > best->unit.size()))
            best = &c;
    }
    return best;
}

int wordsPerMinute(qsizetype graphemes, qint64 elapsedMs)
{
    // graphemes / 5 / (ms / 60000) = graphemes × 12000 / ms.
    const qint64 ms = std::max<qint64>(elapsedMs, 1);
    // Adding half the divisor rounds halves up: 50 graphemes in 60000 ms give (1200000 + 60000) /
    // 120000 = 10. The minimum of 1 ms above prevents a division by zero.
    const qint64 twice = 2 * qint64(graphemes) * 12000;
    return int((twice + ms) / (2 * ms));
}

int accuracyPercent(int errors, qsizetype graphemes)
{
    const qint64 g = std::max<qsizetype>(graphemes, 1);
    // One error in 8 graphemes scales to 700, and (1400 + 8) / 16 = 88, which is 87.5 rounded up.
    // More errors than graphemes would go negative, so that ends at 0.
    const qint64 scaled = 100 * g - 100 * qint64(errors); // (100 − errors/g × 100) × g
    if (scaled <= 0)
        return 0;
    return int((2 * scaled + g) / (2 * g));
}

int progressPercent(qsizetype typedLength, qsizetype targetLength)
{
    const qint64 whole = std::max<qsizetype>(targetLength, 1);
    // Only lengths count here, not correctness, and the cap is needed because the typed text can
    // outgrow the target.
    return int(std::min<qint64>(100, (200 * qint64(typedLength) + whole) / (2 * whole)));
}

TypingPanel::TypingPanel(const QString &target)
    : target_(target)
{
    qsizetype pos = 0;
    for (const QString &g : splitGraphemes(target_)) {
        graphemeStarts_.push_back(pos);
        pos += g.size();
    }
    // The closing entry is the target's length, so grapheme i always spans entries i to i + 1, the
    // last one included.
    graphemeStarts_.push_back(pos);
    // Typing can run a little past the target through the input box; this is
    // room for the common case, not a limit.
    typed_.reserve(target_.size() + 8);
}

bool TypingPanel::handleKey(const QString &keyValue, qint64 nowMs)
{
    if (keyValue == QLatin1String("Shift"))
        return false;

    if (keyValue == QLatin1String("Backspace")) {
        // During a build, Backspace takes back a piece and leaves the typed text alone. After one
        // piece, the first Backspace leaves a build with zero pieces, which still asks for its
        // first piece, and the second drops it.
        if (construction_) {
            if (construction_->typedPieces > 0)
                --construction_->typedPieces;
            else
                construction_.reset();
        } else {
            setTyped(eraseLastGrapheme(typed_), nowMs);
        }
        wrongKey_ = false;
        return true;
    }

    const QString unit = mapKey(keyValue);

    if (construction_) {
        // Every key is judged against the unit being built, named keys included:
        // nothing else can be typed until it is finished or backed out of.
        Construction &c = *construction_;
        const std::vector<QStringView> &pieces = c.unit->pieces;
        // A key that yields the whole composite finishes it at any stage of the build.
        if (unit == c.unit->unit) {
            const QStringView whole = c.unit->unit;
            construction_.reset();
            append(whole, nowMs);
        } else if (c.typedPieces < int(pieces.size()) && unit == pieces[c.typedPieces]) {
            // The last piece ends the build at once, so typedPieces stays below the piece count
            // between calls. highlight() and keyboardPointer() index the pieces by it and rely on
            // this.
            if (++c.typedPieces == int(pieces.size())) {
                // Taken before the reset, which ends the object that c refers to.
                const QStringView whole = c.unit->unit;
                construction_.reset();
                append(whole, nowMs);
            } else {
                wrongKey_ = false;
            }
        } else {
            wrong();
        }
        return true;
    }

    const std::optional<QString> expected = nextExpectedUnit(target_, typed_);

    if (expected) {
        if (const CompositeUnit *composite = findCompositeUnit(*expected)) {
            if (unit == composite->pieces.front()) {
                // The first piece is only counted; typed_ does not grow until the whole unit is
                // done.
                construction_ = Construction{composite, 1};
                wrongKey_ = false;
            } else if (unit == *expected) {
                append(*expected, nowMs);
            } else {
                wrong();
            }
            return true;
        }
        const CompositeExtension ext = compositeExtension(*expected, unit, typed_, target_);
        if (ext.handled) {
            // The extension hands back the whole typed text rather than a unit to add, so it
            // replaces the text instead of going through append().
            setTyped(ext.mappedInput, nowMs);
            wrongKey_ = false;
            return true;
        }
    }

    if (unit.size() == 1) {
        // When nothing more is expected, a further single character counts as an error too.
        if (expected && unit == *expected)
            append(unit, nowMs);
        else
            wrong();
        return true;
    }

    // A unit of several code points (or a named key) is left to the focused
    // control: the input box types it and editInput() maps it.
    return false;
}

void TypingPanel::editInput(const QString &content, qint64 nowMs)
{
    // The box's content replaces the whole text, so a half-built composite is dropped. Edits are
    // not judged key by key, and errors_ stays as it is.
    construction_.reset();
    setTyped(mapByGraphemes(content, keyMapTable()), nowMs);
}

void TypingPanel::clear()
{
    typed_.clear();
    graphemes_ = 0;
    construction_.reset();
    wrongKey_ = false;
    errors_ = 0;
    startMs_.reset();
    endMs_.reset();
}

void TypingPanel::setTyped(const QString &typed, qint64 nowMs)
{
    if (typed == typed_)
        return;
    typed_ = typed;
    graphemes_ = splitGraphemes(typed_).size();
    // The clock starts with the first non-empty text, and erasing everything does not restart it;
    // only clear() does.
    if (!startMs_ && !typed_.isEmpty())
        startMs_ = nowMs;
    // The first exact match fixes the end time, so later edits do not set time running again.
    if (!endMs_ && typed_ == target_)
        endMs_ = nowMs;
}

void TypingPanel::append(QStringView unit, qint64 nowMs)
{
    // Works on a copy because setTyped() compares with typed_: appending in place would look like
    // no change and skip the count and the times.
    QString typed = typed_;
    typed.append(unit);
    setTyped(typed, nowMs);
    wrongKey_ = false;
}

void TypingPanel::wrong()
{
    wrongKey_ = true;
    ++errors_;
}

qint64 TypingPanel::elapsedMs(qint64 nowMs) const
{
    if (!startMs_)
        return 0;
    return endMs_.value_or(nowMs) - *startMs_;
}

std::optional<TypingPanel::Highlight> TypingPanel::highlight() const
{
    const qsizetype n = typed_.size();
    if (construction_) {
        const CompositeUnit &c = *construction_->unit;
        // The unit is the next piece, but the stretch covers the whole composite: with U+1012
        // typed of U+1012 U+102E U+1038, it is U+102E with length 3.
        return Highlight{c.pieces[construction_->typedPieces].toString(), n, c.unit.size()};
    }
    if (n >= target_.size())
        return std::nullopt;
    if (const CompositeUnit *c = compositeAt(target_, n))
        return Highlight{c->unit.toString(), n, c->unit.size()};
    const QString e = nextExpectedUnit(target_, typed_).value_or(QString());
    // A joined pair reported as another letter (U+101B U+103E as U+1061) still
    // stands for its two code points.
    const qsizetype length = QStringView(target_).sliced(n).startsWith(e) ? e.size() : 2;
    return Highlight{e, n, std::min(length, target_.size() - n)};
}

KeyboardPointer TypingPanel::keyboardPointer() const
{
    // A build gives both the next piece and its composite, a composite not yet begun gives only
    // itself, and other text gives only the single unit.
    if (construction_) {
        const CompositeUnit &c = *construction_->unit;
        return {c.pieces[construction_->typedPieces].toString(), c.unit.toString()};
    }
    if (const CompositeUnit *c = compositeAt(target_, typed_.size()))
        return {QString(), c->unit.toString()};
    return {nextExpectedUnit(target_, typed_).value_or(QString()), QString()};
}

std::vector<TargetRun> TypingPanel::targetLine() const
{
    std::vector<TargetRun> runs;
    const qsizetype n = typed_.size();
    const std::optional<Highlight> hl = highlight();
    // With no highlight both ends are -1, so the overlap test below fails for every grapheme.
    const qsizetype hlStart = hl ? hl->start : -1;
    const qsizetype hlEnd = hl ? hl->start + hl->length : -1;

    for (size_t i = 0; i + 1 < graphemeStarts_.size(); ++i) {
        const qsizetype start = graphemeStarts_[i];
        const qsizetype end = graphemeStarts_[i + 1];
        TargetStyle style = TargetStyle::Pending;
        bool wrong = false;
        // Only the typed part is compared, so a half-typed grapheme can already be wrong.
        for (qsizetype p = start; p < std::min(end, n); ++p) {
            if (typed_.at(p) != target_.at(p)) {
                wrong = true;
                break;
            }
        }
        // Wrong outranks highlight, and highlight outranks correct. Any overlap marks the whole
        // grapheme: one spanning 4 to 7 is highlighted in full by a stretch from 5 to 6.
        if (wrong)
            style = TargetStyle::Wrong;
        else if (start < hlEnd && hlStart < end)
            style = TargetStyle::Highlight;
        else if (end <= n)
            style = TargetStyle::Correct;
        const QStringView text = QStringView(target_).sliced(start, end - start);
        // Neighbours of one style merge, so a highlight over adjacent graphemes forms one run, and
        // NormalGame::panelMoved() sizes its box from the first such run.
        if (!runs.empty() && runs.back().style == style)
            runs.back().text += text;
        else
            runs.push_back({text.toString(), style});
    }
    return runs;
}

QString targetLineHtml(const std::vector<TargetRun> &runs)
{
    // pre-wrap keeps the target's spaces (HTML would fold them) while still
    // letting lines break there.
    QString html = QStringLiteral("<div style=\"white-space:pre-wrap\">");
    for (const TargetRun &run : runs) {
        switch (run.style) {
        case TargetStyle::Correct:
            html += QLatin1String("<span class=\"correct\">");
            break;
        case TargetStyle::Wrong:
            html += QLatin1String("<span class=\"wrong\">");
            break;
        case TargetStyle::Highlight:
            html += QLatin1String("<span class=\"highlight\">");
            break;
        case TargetStyle::Pending:
            html += QLatin1String("<span class=\"pending\">");
            break;
        }
        // Escaping makes characters such as < show as text instead of being read as markup.
        html += run.text.toHtmlEscaped();
        html += QLatin1String("</span>");
    }
    html += QLatin1String("</div>");
    return html;
}

} // namespace tavimora::games
