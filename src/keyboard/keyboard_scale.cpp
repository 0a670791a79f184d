/*
 * Turns the size of the region around the keyboard into a drawing scale. A new region size or rule
 * goes through one path: recompute asks keyboardScaleCandidate for the ideal scale,
 * settleKeyboardScale drops steps that are too small, and scaleChanged is emitted only when the
 * result differs. Until componentComplete runs on a QML-created object, setters store values and
 * signal but leave the scale alone.
 */
#include "keyboard/keyboard_scale.h"

#include "keyboard/on_screen_keyboard_layout.h"

#include <algorithm>
#include <cmath>

namespace tavimora {

std::optional<double> keyboardScaleCandidate(const KeyboardScaleRule &rule, double width, double height)
{
    const bool readsHeight = rule.heightMargin >= 0;
    if (width <= 0 || (readsHeight && height <= 0))
        return std::nullopt;
    double candidate = (width - rule.widthMargin) / kKeyboardBoxWidth;
    if (readsHeight)
        candidate = std::min(candidate, (height - rule.heightMargin) / kKeyboardBoxHeight);
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // requires; minScale wins when they cross. With the default rule, a width of 346 gives (346 −
    // 2) / 688 = 0.5.
    return std::clamp(candidate, rule.minScale, std::max(rule.minScale, rule.maxScale));
}

double settleKeyboardScale(double current, double candidate)
{
    // 0.47 − 0.46 comes out a hair under 0.01 in binary; a step that reads as
    // 0.01 must count as one.
    constexpr double tolerance = 1e-9;
    // The step is measured from the applied scale, so small changes add up: from 0.5, 0.505 is
    // dropped but a later 0.511 is taken.
    return std::abs(candidate - current) >= kKeyboardScaleStep - tolerance ? candidate : current;
}

KeyboardScaler::KeyboardScaler(QObject *parent)
    : QObject(parent)
{
}

void KeyboardScaler::setRegionWidth(qreal width)
{
    if (width == width_)
        return;
    width_ = width;
    emit regionWidthChanged();
    recompute();
}

void KeyboardScaler::setRegionHeight(qreal height)
{
    if (height == height_)
        return;
    height_ = height;
    emit regionHeightChanged();
    recompute();
}

void KeyboardScaler::setRule(const KeyboardScaleRule &rule)
{
    if (rule.minScale == rule_.minScale && rule.maxScale == rule_.maxScale
        && rule.widthMargin == rule_.widthMargin && rule.heightMargin == rule_.heightMargin)
        return;
    rule_ = rule;
    emit ruleChanged();
    recompute();
}

void KeyboardScaler::setMinScale(qreal value)
{
    KeyboardScaleRule r = rule_;
    r.minScale = value;
    setRule(r);
}

void KeyboardScaler::setMaxScale(qreal value)
{
    KeyboardScaleRule r = rule_;
    r.maxScale = value;
    setRule(r);
}

void KeyboardScaler::setWidthMargin(qreal value)
{
    KeyboardScaleRule r = rule_;
    r.widthMargin = value;
    setRule(r);
}

void KeyboardScaler::setHeightMargin(qreal value)
{
    KeyboardScaleRule r = rule_;
    r.heightMargin = value;
    setRule(r);
}

void KeyboardScaler::componentComplete()
{
    complete_ = true;
    recompute();
}

void KeyboardScaler::recompute()
{
    if (!complete_)
        return;
    const std::optional<double> candidate = keyboardScaleCandidate(rule_, width_, height_);
    if (!candidate)
        return;
    const double next = settleKeyboardScale(scale_, *candidate);
    // Exact comparison works because a dropped step returns scale_ itself.
    if (next == scale_)
        return;
    scale_ = next;
    emit scaleChanged();
}

} // namespace tavimora
