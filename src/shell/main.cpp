#include "shell/app_context.h"
#include "shell/shell.h"

#include <QGuiApplication>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

namespace {

// Qt ends the process with abort() when no window system can be reached (no
// display, a platform plugin that cannot start). That is a window that cannot
// be created, so it is reported and ends the program as any such failure does.
QStringList platformMessages;
QtMessageHandler previousHandler = nullptr;

void startupMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (context.category && QByteArray(context.category).startsWith("qt.qpa"))
        platformMessages << message.trimmed();
    if (type != QtFatalMsg) {
        if (previousHandler)
            previousHandler(type, context, message);
        return;
    }
    // The platform plugin's own words say why; Qt's closing advice follows them.
    QStringList reason = platformMessages;
    reason << message.section(u'\n', 0, 0).trimmed();
    std::fprintf(stderr, "Failed to run the application: %s\n", qPrintable(reason.join(QStringLiteral("; "))));
    std::fflush(stderr);
    std::_Exit(1);
}

} // namespace

int main(int argc, char *argv[])
{
    // The program takes no arguments of its own; only the program name is passed
    // on, so nothing on the command line changes what it does.
    int qtArgc = argc > 0 ? 1 : 0;
    previousHandler = qInstallMessageHandler(startupMessageHandler);
    QGuiApplication app(qtArgc, argv);
    qInstallMessageHandler(previousHandler);
    platformMessages.clear();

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
