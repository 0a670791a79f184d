#include "keyboard/target_markup.h"

#include "keyboard/text_units.h"

namespace tavimora {

namespace {

void appendRun(QString &html, const QString &text, const QColor &color)
{
    if (text.isEmpty())
        return;
    html += QStringLiteral("<span style=\"color:%1\">").arg(color.name(QColor::HexRgb));
    html += text.toHtmlEscaped();
    html += QStringLiteral("</span>");
}

} // namespace

TargetSegments buildTargetSegments(const QString &target, int typedLength, const QColor &correct,
                                   const QColor &current, const QColor &pending)
{
    TargetSegments out;
    QString done, now, rest;
    int pos = 0;
    for (const QString &g : splitGraphemes(target)) {
        const int end = pos + int(g.size());
        if (end <= typedLength) {
            done += g;
        } else if (out.currentStart < 0) {
            // The first grapheme not typed in full is the one being typed, even
            // when only its base letter is in.
            out.currentStart = pos;
            out.currentLength = int(g.size());
            out.currentText = g;
            now = g;
        } else {
            rest += g;
        }
        pos = end;
    }
    // pre-wrap keeps every space the target holds (HTML would fold them) while
    // still letting lines break there.
    out.html = QStringLiteral("<div style=\"white-space:pre-wrap\">");
    appendRun(out.html, done, correct);
    appendRun(out.html, now, current);
    appendRun(out.html, rest, pending);
    out.html += QStringLiteral("</div>");
    return out;
}

TargetMarkup::TargetMarkup(QObject *parent) : QObject(parent)
{
    connect(this, &TargetMarkup::inputChanged, this, &TargetMarkup::rebuild);
}

void TargetMarkup::setTarget(const QString &t)
{
    if (t == target_)
        return;
    target_ = t;
    emit inputChanged();
}

void TargetMarkup::setTypedLength(int n)
{
    if (n == typed_)
        return;
    typed_ = n;
    emit inputChanged();
}

void TargetMarkup::rebuild()
{
    out_ = buildTargetSegments(target_, typed_, correct_, current_, pending_);
    emit outputChanged();
}

} // namespace tavimora
