/*
 * Turns an asset store into the context the shell starts from, checking the store before building
 * anything, so that a failure yields one error text and no half-filled context.
 */
#include "shell/app_context.h"

#include "shell/identity.h"

#include <QThread>

#include <memory>

namespace tavimora {

Identity buildIdentity()
{
    return Identity{
        QString::fromUtf8(identity::kProductName), QString::fromUtf8(identity::kVersion),
        QString::fromUtf8(identity::kPackageName), QString::fromUtf8(identity::kDescription),
        QString::fromUtf8(identity::kAuthor),      QString::fromUtf8(identity::kCompany),
        QString::fromUtf8(identity::kAppId),       QString::fromUtf8(identity::kOrgDomain),
    };
}

std::optional<AppContext> buildAppContext(const AssetStore &assets, QString *error)
{
    // An empty string from validate() means the table passed. `error` is written only on failure,
    // so a success leaves its old text in place.
    if (const QString problem = assets.validate(); !problem.isEmpty()) {
        *error = problem;
        return std::nullopt;
    }
    for (const char *key : {kKarenFontRegular, kKarenFontBold, kEmojiFont}) {
        if (!assets.contains(QString::fromLatin1(key))) {
            *error = QStringLiteral("the asset store has no %1").arg(QString::fromLatin1(key));
            return std::nullopt;
        }
    }
    AppContext ctx;
    ctx.identity = buildIdentity();
    ctx.window.title = ctx.identity.productName;
    ctx.assets = assets;
    return ctx;
}

std::optional<AppContext> buildAppContextOnThread(const AssetStore &assets, QString *error)
{
    std::optional<AppContext> result;
    QString threadError;
    std::unique_ptr<QThread> thread(
        QThread::create([&] { result = buildAppContext(assets, &threadError); }));
    thread->setStackSize(8u * 1024u * 1024u);
    thread->start();
    // The lambda writes to this call's locals by reference, so they must not be read or go out of
    // scope before the thread has ended.
    thread->wait();
    // With no result and an empty threadError, buildAppContext never reported, as when the thread
    // could not start.
    if (!result)
        *error = threadError.isEmpty() ? QStringLiteral("the context thread did not finish") : threadError;
    return result;
}

} // namespace tavimora
