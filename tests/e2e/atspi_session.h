#pragma once

// A private accessibility bus, as a desktop with a screen reader has one, and a
// reader on it: tests/e2e/atspi_tree.py, which reads a window's tree through
// AT-SPI (pyatspi) the way a screen reader does.

#include <QList>
#include <QProcess>
#include <QString>

namespace tavimora::e2e {

struct AtSpiNode {
    int depth = 0;
    QString role; // AT-SPI's role name: "push button", "heading", ...
    QString name;
    QString description;
    bool focused = false;
    bool showing = false;
};

class AtSpiSession {
public:
    AtSpiSession();
    ~AtSpiSession();
    AtSpiSession(const AtSpiSession &) = delete;
    AtSpiSession &operator=(const AtSpiSession &) = delete;

    // Why the session cannot run here (a package missing), or empty.
    static QString missing();

    // Starts a session bus of its own and the accessibility bus on it, and
    // makes programs started from now on (X11App::start) use them, with their
    // accessibility on.
    bool start(QString *error);

    // Starts the reader for the window with this title.
    bool startReader(const QString &windowTitle, QString *error);
    // The window's whole tree, depth first; empty when it cannot be read.
    QList<AtSpiNode> tree();

private:
    QProcess bus_;
    QProcess a11yBus_;
    QProcess reader_;
    QByteArray savedAddress_;
    bool hadAddress_ = false;
};

// The first node with this role and name, or nullptr.
const AtSpiNode *findNode(const QList<AtSpiNode> &nodes, const QString &role, const QString &name);
const AtSpiNode *focusedNode(const QList<AtSpiNode> &nodes);
QString describe(const QList<AtSpiNode> &nodes);

} // namespace tavimora::e2e
