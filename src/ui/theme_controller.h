#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

class QJSEngine;
class QQmlEngine;
class QSettings;

namespace tavimora {

inline constexpr char kThemeSettingKey[] = "tavimora-theme";
inline constexpr char kLightTheme[] = "light";
inline constexpr char kDarkTheme[] = "dark";

// Where the chosen theme is kept between runs.
class ThemeStore {
public:
    virtual ~ThemeStore() = default;
    // The stored text, exactly as stored; nothing when there is none.
    virtual std::optional<QString> read() = 0;
    // False when the value could not be kept for the next run.
    virtual bool write(const QString &theme) = 0;
};

// The theme in the user's own settings: under the application's organisation and
// name by default (the registry on Windows, a per-user file elsewhere), or in an
// INI file of the caller's choosing.
class SettingsThemeStore final : public ThemeStore {
public:
    SettingsThemeStore();
    explicit SettingsThemeStore(const QString &iniPath);
    ~SettingsThemeStore() override;

    std::optional<QString> read() override;
    bool write(const QString &theme) override;

private:
    std::unique_ptr<QSettings> settings_;
};

// The colour theme, "light" or "dark", held for the whole run. On construction it
// takes the stored theme when that is exactly "light" or "dark"; otherwise it asks
// the system once and falls back to light. Every theme it applies, the first
// included, is written back, so the system is asked only on the very first run.
class ThemeController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString theme READ theme WRITE setTheme NOTIFY themeChanged FINAL)
    Q_PROPERTY(bool dark READ dark NOTIFY themeChanged FINAL)
    Q_PROPERTY(bool systemDark READ systemDark CONSTANT FINAL)
    Q_PROPERTY(double durationScale READ durationScale WRITE setDurationScale NOTIFY durationScaleChanged FINAL)

public:
    using DarkPreference = std::function<std::optional<bool>()>;

    ThemeController(std::unique_ptr<ThemeStore> store, DarkPreference systemPrefersDark,
                    QObject *parent = nullptr);
    ~ThemeController() override;

    QString theme() const;
    bool dark() const { return dark_; }
    // Whether the last theme applied reached the store. When it did not, the theme
    // still holds for this run.
    bool saved() const { return saved_; }
    // The system's own preference, whatever the theme: the not-found screen
    // follows it instead of the theme. Asked at most once per run, and only when
    // start-up did not need it already.
    bool systemDark();

    // How long the screens' transitions run, as a factor of their own lengths:
    // 1 in the program. The window tests set 0, so that a check or a picture
    // meets where a change ends rather than a moment of it. Negative is 0.
    double durationScale() const { return durationScale_; }
    void setDurationScale(double scale);

    // Anything but exactly "light" or "dark" is ignored.
    Q_INVOKABLE void setTheme(const QString &theme);
    Q_INVOKABLE void toggle();

    // The program-wide controller that QML sees. Unless one was installed with
    // setInstance(), the first call builds it on the user's settings and the
    // system preference, owned by the application object.
    static ThemeController *instance();
    // Installs the controller that instance() and QML return from now on; the
    // caller keeps ownership. Must come before the first QML engine asks for it.
    static void setInstance(ThemeController *controller);
    static ThemeController *create(QQmlEngine *qmlEngine, QJSEngine *jsEngine);

signals:
    void themeChanged();
    void durationScaleChanged();

private:
    void apply(bool dark);

    std::unique_ptr<ThemeStore> store_;
    DarkPreference systemPrefersDark_;
    std::optional<bool> systemDark_;
    bool dark_ = false;
    bool saved_ = false;
    double durationScale_ = 1.0;
};

} // namespace tavimora
