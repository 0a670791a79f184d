#include "games/normal/normal_game.h"

#include "common/time_sources.h"
#include "games/finished_round.h"
#include "games/normal/normal_texts.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QVariantMap>

#include <algorithm>

namespace tavimora::games {

namespace {

const QString kCompletedMessage = QStringLiteral("Great job! Exercise completed.");

} // namespace

NormalGame::NormalGame(QObject *parent)
    : NormalGame(TimeSources::makeScheduler(), TimeSources::makeRandom(), parent)
{
}

NormalGame::NormalGame(Scheduler &scheduler, RandomSource &random, QObject *parent)
    : QObject(parent)
    , scheduler_(scheduler)
    , random_(random)
    , toasts_(scheduler_, [this] { emit toastsChanged(); })
{
}

NormalGame::NormalGame(std::unique_ptr<Scheduler> ownScheduler, std::unique_ptr<RandomSource> ownRandom,
                       QObject *parent)
    : QObject(parent)
    , ownScheduler_(std::move(ownScheduler))
    , ownRandom_(std::move(ownRandom))
    , scheduler_(*ownScheduler_)
    , random_(*ownRandom_)
    , toasts_(scheduler_, [this] { emit toastsChanged(); })
{
}

NormalGame::~NormalGame()
{
    scheduler_.cancel(clock_);
}

int NormalGame::timeBarPercent() const
{
    if (state_ != State::Running)
        return 0;
    // round(timeLeft / 60 × 100), halves up.
    return (200 * timeLeft_ + kRoundSeconds) / (2 * kRoundSeconds);
}

QString NormalGame::typed() const
{
    return panel_ ? panel_->typed() : QString();
}

bool NormalGame::wrongKey() const
{
    return panel_ && panel_->wrongKey();
}

bool NormalGame::textComplete() const
{
    return panel_ && panel_->isComplete();
}

QString NormalGame::constructionUnit() const
{
    return panel_ && panel_->construction() ? panel_->construction()->unit->unit.toString() : QString();
}

int NormalGame::constructionPieces() const
{
    return panel_ && panel_->construction() ? panel_->construction()->typedPieces : 0;
}

QString NormalGame::highlightedUnit() const
{
    if (!panel_)
        return {};
    const auto hl = panel_->highlight();
    return hl ? hl->unit : QString();
}

int NormalGame::progress() const
{
    return panel_ ? panel_->progress() : 0;
}

int NormalGame::wpm() const
{
    return panel_ ? panel_->wpm(scheduler_.nowMs()) : 0;
}

int NormalGame::accuracy() const
{
    return panel_ ? panel_->accuracy() : 100;
}

int NormalGame::errors() const
{
    return panel_ ? panel_->errors() : 0;
}

QVariantList NormalGame::toasts() const
{
    QVariantList list;
    for (const ToastList::Toast &t : toasts_.toasts())
        list.append(QVariantMap{{QStringLiteral("id"), t.id}, {QStringLiteral("message"), t.message}});
    return list;
}

void NormalGame::startRound()
{
    score_ = 0;
    completed_ = 0;
    timeLeft_ = kRoundSeconds;
    textIndex_ = drawTextIndex();
    currentText_ = normalTexts()[textIndex_].toString();
    state_ = State::Running;
    startedMs_ = scheduler_.nowMs();
    // A restart keeps the running clock and its beat, so the first second of
    // the new round may be short.
    if (clock_ == Scheduler::kNoTimer)
        clock_ = scheduler_.startRepeating(kTickMs, [this] { tick(); });
    freshPanel();
    emit roundChanged();
}

int NormalGame::drawTextIndex()
{
    const int index = int(random_.next() * kNormalTextCount);
    return std::clamp(index, 0, kNormalTextCount - 1);
}

void NormalGame::freshPanel()
{
    keys_.startText();
    panel_.emplace(currentText_);
    ++panelSerial_;
    // A composition begun on the old panel does not carry over.
    guard_.setActive(false);
    if (keyboardScale_ != 1.0) {
        keyboardScale_ = 1.0;
        emit layoutChanged();
    }
    applyKeyboardScale();
    emit panelReplaced();
    panelMoved();
}

void NormalGame::tick()
{
    if (timeLeft_ <= 1) {
        timeLeft_ = 0;
        state_ = State::Finished;
        scheduler_.cancel(clock_);
        clock_ = Scheduler::kNoTimer;
        panel_.reset(); // its unfinished text earns nothing
        keys_.flush();
        panelMoved();
        emit roundChanged();
        // The card shows the score and the texts completed; the panel's
        // figures went with the panel.
        emit roundFinished(finishedRound(QStringLiteral("normal"), QString(), score_,
                                         scheduler_.nowMs() - startedMs_,
                                         {{QStringLiteral("score"), score_},
                                          {QStringLiteral("completed"), completed_}}));
        return;
    }
    --timeLeft_;
    emit statsChanged(); // WPM falls as time passes
    emit roundChanged();
}

void NormalGame::panelMoved()
{
    highlightBoxStart_ = -1;
    highlightBoxLength_ = 0;
    if (panel_) {
        const std::vector<TargetRun> runs = panel_->targetLine();
        targetHtml_ = targetLineHtml(runs);
        int pos = 0;
        for (const TargetRun &run : runs) {
            if (run.style == TargetStyle::Highlight) {
                highlightBoxStart_ = pos;
                highlightBoxLength_ = int(run.text.size());
                break;
            }
            pos += int(run.text.size());
        }
        pointer_ = panel_->keyboardPointer();
    } else {
        targetHtml_.clear();
        pointer_ = {};
    }
    emit panelChanged();
    emit statsChanged();
}

void NormalGame::checkCompletion()
{
    if (!panel_ || !panel_->isComplete() || panel_->completionReported())
        return;
    panel_->markCompletionReported();
    toasts_.closeAll();
    toasts_.show(kCompletedMessage);
    if (state_ != State::Running)
        return;
    score_ += kPointsPerText;
    ++completed_;
    const int done = textIndex_;
    do {
        textIndex_ = drawTextIndex();
    } while (textIndex_ == done);
    currentText_ = normalTexts()[textIndex_].toString();
    freshPanel();
    emit roundChanged();
}

bool NormalGame::handleKey(const QString &keyValue)
{
    // No panel before the first round and after the last: keys keep their
    // usual effect. While an input method composes, its keys are its own.
    if (!panel_ || guard_.isActive())
        return false;
    // The unit asked for: a piece while a composite is being built, else the
    // next unit of the text, the one the keyboard lights.
    const auto asked = panel_->highlight();
    const bool consumed = panel_->handleKey(keyValue, scheduler_.nowMs());
    // Backspace is no judgement, and a key left to the input box is judged
    // only as part of what the box's editing makes of it.
    if (consumed && asked && keyValue != QLatin1String("Backspace"))
        keys_.press(asked->unit, !panel_->wrongKey(), scheduler_.nowMs());
    if (consumed) {
        panelMoved();
        checkCompletion();
    }
    return consumed;
}

void NormalGame::editInput(const QString &content)
{
    if (!panel_)
        return;
    panel_->editInput(content, scheduler_.nowMs());
    panelMoved();
    checkCompletion();
}

void NormalGame::copyTyped()
{
    // The clipboard reports no failure; a write that does not happen simply
    // leaves everything as it was.
    if (!panel_ || !qGuiApp)
        return;
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setText(panel_->typed());
}

void NormalGame::clearTyped()
{
    if (!panel_)
        return;
    panel_->clear();
    panelMoved();
}

void NormalGame::setKeyboardArea(double width, double height)
{
    areaWidth_ = width;
    areaHeight_ = height;
    applyKeyboardScale();
}

KeyboardScaleRule normalGameKeyboardScaleRule()
{
    return {0.38, 1.35, 2, 2};
}

void NormalGame::applyKeyboardScale()
{
    if (!panel_)
        return;
    const std::optional<double> candidate = keyboardScaleCandidate(normalGameKeyboardScaleRule(), areaWidth_, areaHeight_);
    if (!candidate)
        return;
    const double scale = settleKeyboardScale(keyboardScale_, *candidate);
    if (scale != keyboardScale_) {
        keyboardScale_ = scale;
        emit layoutChanged();
    }
}

void NormalGame::setWindowInnerHeight(double height)
{
    const bool compact = height <= kCompactWindowHeight;
    if (compact != compact_) {
        compact_ = compact;
        emit layoutChanged();
    }
}

void NormalGame::closeToast(int id)
{
    toasts_.close(id);
}

void NormalGame::setToastHovered(int id, bool hovered)
{
    toasts_.setHovered(id, hovered);
}

void NormalGame::setWindowActive(bool active)
{
    toasts_.setWindowActive(active);
}

} // namespace tavimora::games
