#pragma once

// The one application object a test binary needs, made on first use and kept to
// the end of the process.

#include <QCoreApplication>

namespace tavimora::test {

namespace app_detail {
inline int argc = 1;
inline char name[] = "tavimora_test";
inline char *argv[] = {name, nullptr};
} // namespace app_detail

// An event loop, timers and queued signals; no windows.
inline QCoreApplication &coreApp()
{
    if (!QCoreApplication::instance())
        new QCoreApplication(app_detail::argc, app_detail::argv);
    return *QCoreApplication::instance();
}

} // namespace tavimora::test
