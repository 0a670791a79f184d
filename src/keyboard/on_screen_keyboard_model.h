#pragma once

#include "keyboard/on_screen_keyboard_layout.h"

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace tavimora {

// The on-screen keyboard's keys for a view: fixed geometry and captions, plus
// which keys are lit for the current unit. A new unit touches at most six rows
// (three keys off, three on), and only their `highlighted` role is reported
// changed, so a view redraws those keys and nothing else on a key press.
class OnScreenKeyboardModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString currentUnit READ currentUnit WRITE setCurrentUnit NOTIFY currentUnitChanged FINAL)
    Q_PROPERTY(QString compositeUnit READ compositeUnit WRITE setCompositeUnit NOTIFY compositeUnitChanged FINAL)
    Q_PROPERTY(QList<int> highlightedKeys READ highlightedKeys NOTIFY highlightChanged FINAL)
    // The lit keys in words ("Next key: Shift + 8 (ဂ)"): what the drawing
    // tells a screen reader, which hears the keyboard as one node.
    Q_PROPERTY(QString nextKeyDescription READ nextKeyDescription NOTIFY nextKeyDescriptionChanged FINAL)
    Q_PROPERTY(int count READ count CONSTANT FINAL)
    Q_PROPERTY(int boxWidth READ boxWidth CONSTANT FINAL)
    Q_PROPERTY(int boxHeight READ boxHeight CONSTANT FINAL)

public:
    enum Role {
        KindRole = Qt::UserRole + 1, // "character", "backspace", "tab", "caps", "enter", "shift",
                                     // "ctrl", "super", "alt", "space", "fn"
        NameRole,
        RowRole,
        KeyXRole,
        KeyYRole,
        KeyWidthRole,
        KeyHeightRole,
        CaptionRole,
        LatinLowerRole,
        LatinUpperRole,
        LegendLowerRole,
        LegendUpperRole,
        LeftHandRole,
        HighlightedRole,
    };

    explicit OnScreenKeyboardModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Empty means none.
    QString currentUnit() const { return currentUnit_; }
    void setCurrentUnit(const QString &unit);
    QString compositeUnit() const { return compositeUnit_; }
    void setCompositeUnit(const QString &unit);

    // Rows of the lit keys, ascending.
    QList<int> highlightedKeys() const;
    bool isHighlighted(int row) const { return highlight_.contains(row); }
    QString nextKeyDescription() const { return nextKeyDescription_; }

    int count() const { return rowCount(); }
    static int boxWidth() { return kKeyboardBoxWidth; }
    static int boxHeight() { return kKeyboardBoxHeight; }

signals:
    void currentUnitChanged();
    void compositeUnitChanged();
    void highlightChanged();
    void nextKeyDescriptionChanged();

private:
    void updateHighlight();

    QString currentUnit_;
    QString compositeUnit_;
    KeyboardHighlight highlight_;
    QString nextKeyDescription_;
};

} // namespace tavimora
