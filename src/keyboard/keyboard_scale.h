#pragma once

#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace tavimora {

// How a screen fits the 688 × 296 keyboard box into the region it gives it.
// The candidate scale is (width − widthMargin) / 688, or, when the rule also
// looks at the height, the smaller of that and (height − heightMargin) / 296,
// clamped to [minScale, maxScale].
struct KeyboardScaleRule {
    double minScale = 0.46;
    double maxScale = 1.1;
    double widthMargin = 2;
    double heightMargin = -1; // negative: the height does not bound the scale
};

// The smallest change of scale that is applied; smaller ones are dropped so a
// resize does not redraw the keyboard for every pixel.
inline constexpr double kKeyboardScaleStep = 0.01;

// None when the region has no size yet (a width of 0, or a height of 0 for a
// rule that reads the height): the current scale stays.
std::optional<double> keyboardScaleCandidate(const KeyboardScaleRule &rule, double width, double height);

// The scale after offering `candidate` to a keyboard drawn at `current`.
double settleKeyboardScale(double current, double candidate);

// The rule and its hysteresis for QML. The scale is recomputed whenever the
// region or a rule parameter changes; it starts at 1. Created from QML it waits
// until all initial bindings are set, so a half-set rule never moves the scale.
class KeyboardScaler : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(qreal regionWidth READ regionWidth WRITE setRegionWidth NOTIFY regionWidthChanged FINAL)
    Q_PROPERTY(qreal regionHeight READ regionHeight WRITE setRegionHeight NOTIFY regionHeightChanged FINAL)
    Q_PROPERTY(qreal minScale READ minScale WRITE setMinScale NOTIFY ruleChanged FINAL)
    Q_PROPERTY(qreal maxScale READ maxScale WRITE setMaxScale NOTIFY ruleChanged FINAL)
    Q_PROPERTY(qreal widthMargin READ widthMargin WRITE setWidthMargin NOTIFY ruleChanged FINAL)
    Q_PROPERTY(qreal heightMargin READ heightMargin WRITE setHeightMargin NOTIFY ruleChanged FINAL)
    Q_PROPERTY(qreal scale READ scale NOTIFY scaleChanged FINAL)

public:
    explicit KeyboardScaler(QObject *parent = nullptr);

    qreal regionWidth() const { return width_; }
    void setRegionWidth(qreal width);
    qreal regionHeight() const { return height_; }
    void setRegionHeight(qreal height);

    KeyboardScaleRule rule() const { return rule_; }
    void setRule(const KeyboardScaleRule &rule);
    qreal minScale() const { return rule_.minScale; }
    void setMinScale(qreal value);
    qreal maxScale() const { return rule_.maxScale; }
    void setMaxScale(qreal value);
    qreal widthMargin() const { return rule_.widthMargin; }
    void setWidthMargin(qreal value);
    qreal heightMargin() const { return rule_.heightMargin; }
    void setHeightMargin(qreal value);

    qreal scale() const { return scale_; }

    void classBegin() override { complete_ = false; }
    void componentComplete() override;

signals:
    void regionWidthChanged();
    void regionHeightChanged();
    void ruleChanged();
    void scaleChanged();

private:
    void recompute();

    KeyboardScaleRule rule_;
    qreal width_ = 0;
    qreal height_ = 0;
    qreal scale_ = 1;
    bool complete_ = true;
};

} // namespace tavimora
