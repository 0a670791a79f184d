#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace tavimora {

// Styled text for a typing target: typed graphemes in one colour, the grapheme
// being typed in another, the rest in a third. Colours change only at grapheme
// boundaries: a change inside a cluster makes the shaper treat its marks as
// stray and draw them on dotted circles.
struct TargetSegments {
    QString html;
    int currentStart = -1; // code point index of the grapheme being typed; -1 when complete
    int currentLength = 0;
    QString currentText;
};

TargetSegments buildTargetSegments(const QString &target, int typedLength, const QColor &correct,
                                   const QColor &current, const QColor &pending);

class TargetMarkup : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString target READ target WRITE setTarget NOTIFY inputChanged FINAL)
    Q_PROPERTY(int typedLength READ typedLength WRITE setTypedLength NOTIFY inputChanged FINAL)
    Q_PROPERTY(QColor correctColor MEMBER correct_ NOTIFY inputChanged FINAL)
    Q_PROPERTY(QColor currentColor MEMBER current_ NOTIFY inputChanged FINAL)
    Q_PROPERTY(QColor pendingColor MEMBER pending_ NOTIFY inputChanged FINAL)
    Q_PROPERTY(QString html READ html NOTIFY outputChanged FINAL)
    Q_PROPERTY(int currentStart READ currentStart NOTIFY outputChanged FINAL)
    Q_PROPERTY(int currentLength READ currentLength NOTIFY outputChanged FINAL)
    Q_PROPERTY(QString currentText READ currentText NOTIFY outputChanged FINAL)

public:
    explicit TargetMarkup(QObject *parent = nullptr);

    QString target() const { return target_; }
    void setTarget(const QString &t);
    int typedLength() const { return typed_; }
    void setTypedLength(int n);

    QString html() const { return out_.html; }
    int currentStart() const { return out_.currentStart; }
    int currentLength() const { return out_.currentLength; }
    QString currentText() const { return out_.currentText; }

signals:
    void inputChanged();
    void outputChanged();

private:
    void rebuild();

    QString target_;
    int typed_ = 0;
    QColor correct_{0x10, 0xb9, 0x81};
    QColor current_{0x42, 0x63, 0xeb};
    QColor pending_{0x94, 0xa3, 0xb8};
    TargetSegments out_;
};

} // namespace tavimora
