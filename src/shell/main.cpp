#include "shell/app_context.h"
#include "shell/shell.h"

#include <QGuiApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    // The program takes no arguments of its own; only the program name is passed
    // on, so nothing on the command line changes what it does.
    int qtArgc = argc > 0 ? 1 : 0;
    QGuiApplication app(qtArgc, argv);

    QString error;
    const auto context = tavimora::buildAppContextOnThread(tavimora::AssetStore::builtIn(), &error);
    if (!context) {
        std::fprintf(stderr, "Failed to create the application context: %s\n", qPrintable(error));
        return 101;
    }
    const tavimora::Identity &id = context->identity;
    QGuiApplication::setApplicationName(id.productName);
    QGuiApplication::setApplicationVersion(id.version);
    QGuiApplication::setOrganizationName(id.company);
    QGuiApplication::setOrganizationDomain(id.orgDomain);
    QGuiApplication::setDesktopFileName(id.appId);

    return tavimora::runShell(app, *context);
}
