#include "ui/system_theme.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPalette>
#include <QSettings>
#include <QVariant>

#if !defined(Q_OS_WIN) && !defined(Q_OS_MACOS)
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#endif

namespace tavimora {

std::optional<bool> portalPrefersDark(int timeoutMs, const QString &service)
{
#if !defined(Q_OS_WIN) && !defined(Q_OS_MACOS)
    // Qt's bus connection needs the event dispatcher of an application object; a
    // call without one is the caller's mistake, so it gets no answer rather than
    // a warning-laden half-working connection.
    if (!QCoreApplication::instance())
        return std::nullopt;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return std::nullopt;

    // "Read" rather than "ReadOne": every portal version has it, and newer ones
    // keep it, wrapping the value in one variant more.
    QDBusMessage call = QDBusMessage::createMethodCall(service, QStringLiteral("/org/freedesktop/portal/desktop"),
                                                       QStringLiteral("org.freedesktop.portal.Settings"),
                                                       QStringLiteral("Read"));
    call << QStringLiteral("org.freedesktop.appearance") << QStringLiteral("color-scheme");
    const QDBusMessage reply = bus.call(call, QDBus::Block, timeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return std::nullopt;

    QVariant value = reply.arguments().constFirst();
    while (value.metaType() == QMetaType::fromType<QDBusVariant>())
        value = qvariant_cast<QDBusVariant>(value).variant();

    switch (value.metaType().id()) {
    case QMetaType::UInt:
    case QMetaType::Int:
        break;
    default:
        return std::nullopt;
    }
    switch (value.toInt()) {
    case 1:
        return true;
    case 2:
        return false;
    default:
        // 0 is "no preference": the desktop leaves it to the application, so the
        // palette gets its say.
        return std::nullopt;
    }
#else
    Q_UNUSED(timeoutMs);
    Q_UNUSED(service);
    return std::nullopt;
#endif
}

std::optional<bool> registryPrefersDark()
{
#ifdef Q_OS_WIN
    const QSettings personalize(
        QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize"),
        QSettings::NativeFormat);
    const QVariant light = personalize.value(QStringLiteral("AppsUseLightTheme"));
    if (!light.isValid())
        return std::nullopt;
    bool ok = false;
    const int n = light.toInt(&ok);
    if (!ok)
        return std::nullopt;
    return n == 0;
#else
    return std::nullopt;
#endif
}

bool paletteLooksDark(const QPalette &palette)
{
    return palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness();
}

std::optional<bool> applicationPaletteLooksDark()
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return std::nullopt;
    return paletteLooksDark(QGuiApplication::palette());
}

std::optional<bool> systemPrefersDark()
{
    if (auto dark = portalPrefersDark())
        return dark;
    if (auto dark = registryPrefersDark())
        return dark;
    return applicationPaletteLooksDark();
}

} // namespace tavimora
