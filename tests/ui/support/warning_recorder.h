#pragma once

// Keeps every Qt and QML warning the test process prints, so a window can fail
// its test on the warnings printed while it was open. Shared by the window tests
// of the whole program and those of single components.

#include <QMutex>
#include <QStringList>
#include <QtGlobal>

namespace tavimora::ui {

namespace warnings_detail {
inline QMutex lock;
inline QStringList printed;
inline QtMessageHandler previous = nullptr;

inline void handler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg || type == QtCriticalMsg) {
        QMutexLocker locker(&lock);
        printed << message;
    }
    if (previous)
        previous(type, context, message);
}
} // namespace warnings_detail

// Call once, before the application object exists.
inline void recordWarnings()
{
    warnings_detail::previous = qInstallMessageHandler(warnings_detail::handler);
}

inline qsizetype warningCount()
{
    QMutexLocker locker(&warnings_detail::lock);
    return warnings_detail::printed.size();
}

// The warnings printed since `first` warnings had been.
inline QStringList warningsSince(qsizetype first)
{
    QMutexLocker locker(&warnings_detail::lock);
    return warnings_detail::printed.mid(first);
}

} // namespace tavimora::ui
