#include "qml_window.h"
#include "warning_recorder.h"

#include <gtest/gtest.h>

#include <QGuiApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    testing::InitGoogleTest(&argc, argv);
    // Test discovery runs at build time, where there is no display to open.
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();

    tavimora::ui::recordWarnings();
    QGuiApplication app(argc, argv);
    if (const QString error = tavimora::test::registerKarenFonts(); !error.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    return RUN_ALL_TESTS();
}
