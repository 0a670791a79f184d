#pragma once

#include <QColor>
#include <QImage>
#include <QQmlEngine>
#include <QString>

#include <memory>

class QQuickItem;
class QQuickWindow;

namespace tavimora::test {

// Registers the Karen font faces from the compiled-in assets, as the program
// does at start-up. Returns an error text, or empty.
QString registerKarenFonts();

// A window created from QML source, shown and exposed. The engine finds the
// program's static QML modules under qrc:/.
class QmlWindow {
public:
    explicit QmlWindow(const QByteArray &qml);
    ~QmlWindow();

    QQuickWindow *window() const { return window_; }
    // Empty when the window came up; else the QML errors.
    QString error() const { return error_; }

    // The item of that objectName anywhere under the window's content,
    // including delegates a Repeater made; null if there is none.
    QQuickItem *item(const QString &objectName) const;
    QQuickItem *item(QQuickItem *under, const QString &objectName) const;

    // Grabs the window and saves it as <screenshot dir>/<name>.png.
    QImage screenshot(const QString &name) const;

private:
    QQmlEngine engine_;
    QQuickWindow *window_ = nullptr;
    std::unique_ptr<QObject> root_;
    QString error_;
    qsizetype firstWarning_ = 0;
};

// Saves the part of a window grab that an item covers as <name>.png.
void saveItemScreenshot(const QImage &grab, const QQuickItem *item, const QString &name);

// The colour at a point given in an item's own coordinates.
QColor pixelAt(const QImage &grab, const QQuickItem *item, qreal x, qreal y);

} // namespace tavimora::test
