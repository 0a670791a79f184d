/*
 * Runs a private session bus, an accessibility bus on top of it and a Python reader process, and
 * turns the reader's text output into nodes that tests can search. The session is started first,
 * because it puts the new bus address into this process's environment, which child processes
 * started later inherit. The reader comes next, and each tree read is then one request line
 * answered by tab-separated lines up to an end marker. The search and print helpers work on the
 * returned list alone and never touch the processes.
 */
#include "atspi_session.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>

namespace tavimora::e2e {

namespace {

const QString kBusLauncher = QStringLiteral("/usr/libexec/at-spi-bus-launcher");

// pyatspi is installed for the system's Python; a python3 earlier on PATH (a
// virtual environment, a version manager's) does not see it.
QString python()
{
    return QFileInfo::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                                 : QStringLiteral("python3");
}

// Asks politely first and kills only after three seconds, so the wait is bounded at about six
// seconds per process.
void stop(QProcess &p)
{
    if (p.state() == QProcess::NotRunning)
        return;
    p.terminate();
    if (!p.waitForFinished(3000)) {
        p.kill();
        p.waitForFinished(3000);
    }
}

} // namespace

AtSpiSession::AtSpiSession() = default;

AtSpiSession::~AtSpiSession()
{
    // Clients go before the bus they talk to: the reader, then the accessibility bus, then the
    // session bus.
    stop(reader_);
    stop(a11yBus_);
    stop(bus_);
    if (hadAddress_)
        qputenv("DBUS_SESSION_BUS_ADDRESS", savedAddress_);
    else
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    qunsetenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON");
}

QString AtSpiSession::missing()
{
    if (QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty())
        return QStringLiteral("dbus-daemon is not installed (Debian package dbus)");
    if (!QFileInfo::exists(kBusLauncher))
        return kBusLauncher + QStringLiteral(" is missing (Debian package at-spi2-core)");
    QProcess probe;
    // Importing the module in the same interpreter that will run the reader is the real check; a
    // failed start, a hang past 20 seconds, a crash and a non-zero exit all count as missing.
    probe.start(python(), {QStringLiteral("-c"), QStringLiteral("import pyatspi")});
    if (!probe.waitForFinished(20000) || probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0)
        return python() + QStringLiteral(" cannot import pyatspi (Debian package python3-pyatspi)");
    return {};
}

bool AtSpiSession::start(QString *error)
{
    // A bus of the test's own: the accessibility bus registers itself on it,
    // and nothing another test left running can answer in its place.
    bus_.start(QStringLiteral("dbus-daemon"),
               {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
    // The address arrives on the daemon's standard output, so readable output is also the sign
    // that it is up. With --nofork the daemon stays this object's child, which lets the destructor
    // stop it.
    if (!bus_.waitForStarted(5000) || !bus_.waitForReadyRead(5000)) {
        *error = QStringLiteral("dbus-daemon did not start");
        return false;
    }
    const QByteArray address = bus_.readLine().trimmed();
    if (address.isEmpty()) {
        *error = QStringLiteral("dbus-daemon printed no address");
        return false;
    }
    // A separate flag is kept because the saved bytes alone do not tell an unset variable from an
    // empty one.
    hadAddress_ = qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS");
    savedAddress_ = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    qputenv("DBUS_SESSION_BUS_ADDRESS", address);
    // Without a desktop that turns accessibility on, Qt only serves the tree
    // when asked to from the start.
    qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");

    a11yBus_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    a11yBus_.start(kBusLauncher, {QStringLiteral("--launch-immediately")});
    if (!a11yBus_.waitForStarted(5000)) {
        *error = QStringLiteral("at-spi-bus-launcher did not start");
        return false;
    }
    // Ready once it owns its name on the session bus.
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 10000) {
        QProcess probe;
        probe.start(QStringLiteral("dbus-send"),
                    {QStringLiteral("--session"), QStringLiteral("--print-reply"), QStringLiteral("--dest=org.a11y.Bus"),
                     QStringLiteral("/org/a11y/bus"), QStringLiteral("org.a11y.Bus.GetAddress")});
        // dbus-send exits with 0 only if the call got its reply, so a launcher that is running but
        // not yet on the bus leads to another try after a pause.
        if (probe.waitForFinished(3000) && probe.exitCode() == 0)
            return true;
        QThread::msleep(100);
    }
    *error = QStringLiteral("the accessibility bus did not come up");
    return false;
}

// True means only that the process started, not that the window was found, so a reader may be
// started before the program it reads.
bool AtSpiSession::startReader(const QString &windowTitle, QString *error)
{
    reader_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    reader_.start(python(), {QStringLiteral(TAVIMORA_ATSPI_READER), windowTitle});
    if (!reader_.waitForStarted(5000)) {
        *error = QStringLiteral("the AT-SPI reader did not start");
        return false;
    }
    return true;
}

QList<AtSpiNode> AtSpiSession::tree()
{
    QList<AtSpiNode> nodes;
    if (reader_.state() != QProcess::Running)
        return nodes;
    reader_.write("tree\n");
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 15000) {
        // Waits in slices of at most a second so that the 15-second limit is checked again between
        // them.
        if (!reader_.canReadLine() && !reader_.waitForReadyRead(1000))
            continue;
        while (reader_.canReadLine()) {
            const QString line = QString::fromUtf8(reader_.readLine()).chopped(1);
            if (line == QLatin1String("END"))
                return nodes;
            // Empty fields are kept, so "1, push button, Typing Game, (empty), focused,showing"
            // with tabs between the fields still gives five: depth 1, no description, both flags
            // set.
            const QStringList f = line.split(u'\t');
            if (f.size() < 5)
                continue; // "NO WINDOW", or an error while the tree changed
            AtSpiNode n;
            n.depth = f[0].toInt();
            n.role = f[1];
            n.name = f[2];
            n.description = f[3];
            const QStringList states = f[4].split(u',');
            n.focused = states.contains(QLatin1String("focused"));
            n.showing = states.contains(QLatin1String("showing"));
            nodes << n;
        }
    }
    return {};
}

// Both texts must match exactly, and the first match in list order wins. The pointer refers into
// the caller's list, so that list must outlive it unchanged.
const AtSpiNode *findNode(const QList<AtSpiNode> &nodes, const QString &role, const QString &name)
{
    for (const AtSpiNode &n : nodes) {
        if (n.role == role && n.name == name)
            return &n;
    }
    return nullptr;
}

const AtSpiNode *focusedNode(const QList<AtSpiNode> &nodes)
{
    for (const AtSpiNode &n : nodes) {
        // The root at depth 0 is passed over, so a focused window does not hide which control
        // inside it has the focus.
        if (n.focused && n.depth > 0)
            return &n;
    }
    return nullptr;
}

QString describe(const QList<AtSpiNode> &nodes)
{
    QString out;
    for (const AtSpiNode &n : nodes) {
        // Two spaces per level: a focused, showing button at depth 2 prints as four spaces, then
        // push button "Typing Game" [focused].
        out += QString(n.depth * 2, u' ') + n.role + QStringLiteral(" \"") + n.name + u'"';
        if (!n.description.isEmpty())
            out += QStringLiteral(" (") + n.description + u')';
        if (n.focused)
            out += QStringLiteral(" [focused]");
        if (!n.showing)
            out += QStringLiteral(" [not showing]");
        out += u'\n';
    }
    return out;
}

} // namespace tavimora::e2e
