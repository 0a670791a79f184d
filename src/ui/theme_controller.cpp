#include "ui/theme_controller.h"

#include "ui/system_theme.h"

#include <QCoreApplication>
#include <QJSEngine>
#include <QPointer>
#include <QSettings>
#include <algorithm>

namespace tavimora {

namespace {

QPointer<ThemeController> g_instance;

QString themeName(bool dark)
{
    return QString::fromLatin1(dark ? kDarkTheme : kLightTheme);
}

// Only the exact lower-case names count: a stored "Dark" was not written by this
// program, so it is treated like any other stray value and the system decides.
std::optional<bool> parseTheme(const QString &text)
{
    if (text == QLatin1String(kDarkTheme))
        return true;
    if (text == QLatin1String(kLightTheme))
        return false;
    return std::nullopt;
}

} // namespace

SettingsThemeStore::SettingsThemeStore()
    : settings_(std::make_unique<QSettings>())
{
}

SettingsThemeStore::SettingsThemeStore(const QString &iniPath)
    : settings_(std::make_unique<QSettings>(iniPath, QSettings::IniFormat))
{
}

SettingsThemeStore::~SettingsThemeStore() = default;

std::optional<QString> SettingsThemeStore::read()
{
    const QString key = QString::fromLatin1(kThemeSettingKey);
    if (!settings_->contains(key))
        return std::nullopt;
    return settings_->value(key).toString();
}

bool SettingsThemeStore::write(const QString &theme)
{
    // QSettings keeps a value it cannot save in memory and reports the failure
    // only through its status, so both are checked; a failure here costs the next
    // run its theme and nothing else.
    if (!settings_->isWritable())
        return false;
    settings_->setValue(QString::fromLatin1(kThemeSettingKey), theme);
    settings_->sync();
    return settings_->status() == QSettings::NoError;
}

ThemeController::ThemeController(std::unique_ptr<ThemeStore> store, DarkPreference systemPrefersDark,
                                 QObject *parent)
    : QObject(parent)
    , store_(std::move(store))
    , systemPrefersDark_(std::move(systemPrefersDark))
{
    std::optional<bool> dark;
    if (const std::optional<QString> stored = store_->read())
        dark = parseTheme(*stored);
    if (!dark)
        dark = systemDark();
    apply(*dark);
}

ThemeController::~ThemeController() = default;

QString ThemeController::theme() const
{
    return themeName(dark_);
}

bool ThemeController::systemDark()
{
    if (!systemDark_)
        systemDark_ = systemPrefersDark_ ? systemPrefersDark_().value_or(false) : false;
    return *systemDark_;
}

void ThemeController::setTheme(const QString &theme)
{
    const std::optional<bool> dark = parseTheme(theme);
    if (!dark || *dark == dark_)
        return;
    apply(*dark);
    emit themeChanged();
}

void ThemeController::setDurationScale(double scale)
{
    scale = std::max(0.0, scale);
    if (scale == durationScale_)
        return;
    durationScale_ = scale;
    emit durationScaleChanged();
}

void ThemeController::toggle()
{
    apply(!dark_);
    emit themeChanged();
}

void ThemeController::apply(bool dark)
{
    dark_ = dark;
    saved_ = store_->write(themeName(dark));
}

ThemeController *ThemeController::instance()
{
    if (!g_instance)
        g_instance = new ThemeController(std::make_unique<SettingsThemeStore>(), &systemPrefersDark,
                                         QCoreApplication::instance());
    return g_instance;
}

void ThemeController::setInstance(ThemeController *controller)
{
    g_instance = controller;
}

ThemeController *ThemeController::create(QQmlEngine *, QJSEngine *)
{
    ThemeController *controller = instance();
    // One controller outlives every engine that shows it (UI tests make several).
    QJSEngine::setObjectOwnership(controller, QJSEngine::CppOwnership);
    return controller;
}

} // namespace tavimora
