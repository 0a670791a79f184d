/*
 * Checks how the theme is chosen at start, switched and kept. A controller takes a store and a
 * function that asks the system; it reads the store first, asks the system only when the stored
 * text is no theme name, and writes the result back. The first tests use a store and a system in
 * memory that record how they were used. The later ones put a real settings file in a temporary
 * folder and play a second run by making another controller on the same path. The last one covers
 * the pointer handed to QML.
 */
#include "ui/theme_controller.h"

#include <QCoreApplication>
#include <QFile>
#include <QJSEngine>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

using tavimora::SettingsThemeStore;
using tavimora::ThemeController;
using tavimora::ThemeStore;

namespace {

struct StoreState {
    // Empty means nothing was ever stored, which differs from a stored empty string.
    std::optional<QString> value;
    bool writable = true;
    std::vector<QString> writes;
};

// Shares its state with the test, since the controller owns the store itself.
class FakeStore final : public ThemeStore {
public:
    explicit FakeStore(std::shared_ptr<StoreState> state) : state_(std::move(state)) {}
    std::optional<QString> read() override { return state_->value; }
    bool write(const QString &theme) override
    {
        // Noted before the refusal below, so a test can count attempts that failed.
        state_->writes.push_back(theme);
        if (!state_->writable)
            return false;
        state_->value = theme;
        return true;
    }

private:
    std::shared_ptr<StoreState> state_;
};

struct System {
    std::optional<bool> prefersDark;
    int asked = 0;
    ThemeController::DarkPreference probe()
    {
        // The function holds a pointer to this System, so the System must outlive the controller
        // it is given to; the tests declare it first.
        return [this] {
            ++asked;
            return prefersDark;
        };
    }
};

struct StartCase {
    std::optional<QString> stored;
    std::optional<bool> systemDark;
    const char *theme;
    bool systemAsked;
};

} // namespace

TEST(ThemeController, StartsFromAnExactStoredNameOrElseTheSystemAndWritesTheResultBack)
{
    const QString light = QStringLiteral("light");
    const QString dark = QStringLiteral("dark");
    const StartCase cases[] = {
        {light, true, "light", false},
        {dark, false, "dark", false},
        // Anything but the exact lower-case names is a stray value: the system decides.
        {QStringLiteral("Dark"), false, "light", true},
        {QStringLiteral("Dark"), true, "dark", true},
        {QStringLiteral("LIGHT"), true, "dark", true},
        {QStringLiteral("LIGHT"), false, "light", true},
        {QStringLiteral("dark "), false, "light", true},
        {QString(), true, "dark", true},
        {std::nullopt, true, "dark", true},
        {std::nullopt, false, "light", true},
        {QStringLiteral("blue"), true, "dark", true},
        {QStringLiteral("blue"), false, "light", true},
        // A system that cannot say gets the light theme.
        {std::nullopt, std::nullopt, "light", true},
        {QStringLiteral("Dark"), std::nullopt, "light", true},
    };
    for (const StartCase &c : cases) {
        SCOPED_TRACE(testing::Message() << "stored " << (c.stored ? qPrintable(u'"' + *c.stored + u'"') : "nothing")
                                        << ", system dark " << (c.systemDark ? (*c.systemDark ? "yes" : "no") : "?"));
        auto state = std::make_shared<StoreState>();
        state->value = c.stored;
        System system{c.systemDark};
        ThemeController controller(std::make_unique<FakeStore>(state), system.probe());

        EXPECT_EQ(controller.theme(), QLatin1String(c.theme));
        EXPECT_EQ(controller.dark(), qstrcmp(c.theme, "dark") == 0);
        EXPECT_EQ(system.asked, c.systemAsked ? 1 : 0);
        // One write even when the stored name was already right, as in the first two rows. An
        // assertion, because the next line reads element 0.
        ASSERT_EQ(state->writes.size(), 1u) << "the first theme is written like every later one";
        EXPECT_EQ(state->writes[0], QLatin1String(c.theme));
        EXPECT_TRUE(controller.saved());
    }
}

TEST(ThemeController, ToggleAndSetThemeSwitchAndWriteOnlyRealChanges)
{
    auto state = std::make_shared<StoreState>();
    state->value = QStringLiteral("light");
    System system{true};
    ThemeController controller(std::make_unique<FakeStore>(state), system.probe());
    int signals_ = 0;
    QObject::connect(&controller, &ThemeController::themeChanged, [&] { ++signals_; });

    controller.toggle();
    EXPECT_TRUE(controller.dark());
    EXPECT_EQ(state->value, QStringLiteral("dark"));
    controller.toggle();
    EXPECT_EQ(controller.theme(), QStringLiteral("light"));
    EXPECT_EQ(state->value, QStringLiteral("light"));
    EXPECT_EQ(signals_, 2);

    // Names that are not exactly a theme's, and the current theme, change nothing.
    for (const char *ignored : {"Dark", "DARK", "", "blue", "light"})
        controller.setTheme(QString::fromLatin1(ignored));
    EXPECT_EQ(controller.theme(), QStringLiteral("light"));
    EXPECT_EQ(signals_, 2);
    // One write at the start and one for each toggle; the five ignored calls added none.
    EXPECT_EQ(state->writes.size(), 3u);

    controller.setTheme(QStringLiteral("dark"));
    EXPECT_TRUE(controller.dark());
    EXPECT_EQ(state->value, QStringLiteral("dark"));
    EXPECT_EQ(signals_, 3);
    // The stored name was valid, and no later switch needs the system.
    EXPECT_EQ(system.asked, 0);
}

TEST(ThemeController, TheSystemPreferenceIsAskedAtMostOnceAndLeavesTheThemeAlone)
{
    auto stored = std::make_shared<StoreState>();
    stored->value = QStringLiteral("light");
    System dark{true};
    ThemeController kept(std::make_unique<FakeStore>(stored), dark.probe());
    EXPECT_EQ(dark.asked, 0);
    // Asked here for the first time, since the stored name settled the start; the second call gets
    // the remembered answer.
    EXPECT_TRUE(kept.systemDark());
    EXPECT_TRUE(kept.systemDark());
    EXPECT_EQ(dark.asked, 1);
    // A dark system does not override the stored light theme.
    EXPECT_EQ(kept.theme(), QStringLiteral("light"));

    System silent{std::nullopt};
    ThemeController chosen(std::make_unique<FakeStore>(std::make_shared<StoreState>()), silent.probe());
    // The start already asked and got no answer. That counts as asked too: systemDark reports
    // false without a second call.
    EXPECT_FALSE(chosen.systemDark());
    EXPECT_EQ(silent.asked, 1);
}

TEST(ThemeController, AStoreThatCannotBeWrittenStillLetsTheThemeSwitchForTheRun)
{
    auto state = std::make_shared<StoreState>();
    state->writable = false;
    System system{true};
    ThemeController controller(std::make_unique<FakeStore>(state), system.probe());
    EXPECT_TRUE(controller.dark());
    EXPECT_FALSE(controller.saved());

    controller.toggle();
    EXPECT_EQ(controller.theme(), QStringLiteral("light"));
    controller.toggle();
    EXPECT_EQ(controller.theme(), QStringLiteral("dark"));
    // The start and both toggles each tried to write, so one refusal does not stop later attempts.
    EXPECT_EQ(state->writes.size(), 3u);
    EXPECT_FALSE(state->value.has_value());
}

TEST(SettingsThemeStore, KeepsTheThemeAcrossRunsAndIgnoresALaterSystemChange)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("settings.ini"));

    EXPECT_FALSE(SettingsThemeStore(path).read().has_value());
    {
        // The inner block is the first run: its controller and store are gone before the file is
        // read again.
        System darkSystem{true};
        ThemeController first(std::make_unique<SettingsThemeStore>(path), darkSystem.probe());
        EXPECT_TRUE(first.dark());
        EXPECT_TRUE(first.saved());
    }
    EXPECT_EQ(SettingsThemeStore(path).read(), QStringLiteral("dark"));

    // The system turned light between runs; the kept theme wins and it is not asked.
    System lightSystem{false};
    ThemeController second(std::make_unique<SettingsThemeStore>(path), lightSystem.probe());
    EXPECT_TRUE(second.dark());
    EXPECT_EQ(lightSystem.asked, 0);

    second.toggle();
    EXPECT_EQ(SettingsThemeStore(path).read(), QStringLiteral("light"));
}

TEST(SettingsThemeStore, AStrayValueInTheFileIsReplacedWithTheChosenTheme)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("settings.ini"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Written by hand, past the controller's check of names. Keys with no group of their own sit
    // under General in a QSettings INI file.
    file.write("[General]\ntavimora-theme=Dark\n");
    file.close();

    // The store hands back the text as it stands; deciding that it is no theme is the controller's
    // part.
    EXPECT_EQ(SettingsThemeStore(path).read(), QStringLiteral("Dark"));
    System lightSystem{false};
    ThemeController controller(std::make_unique<SettingsThemeStore>(path), lightSystem.probe());
    EXPECT_EQ(controller.theme(), QStringLiteral("light"));
    EXPECT_EQ(lightSystem.asked, 1);
    EXPECT_EQ(SettingsThemeStore(path).read(), QStringLiteral("light"));
}

TEST(SettingsThemeStore, AnUnwritableLocationFailsTheWriteWithoutStoppingTheProgram)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A folder cannot be made under a plain file, whoever runs the test.
    const QString blocker = dir.filePath(QStringLiteral("blocker"));
    QFile file(blocker);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // Writing here would need a folder inside the blocker, so both the file and its folder are out
    // of reach.
    const QString path = blocker + QStringLiteral("/sub/settings.ini");

    SettingsThemeStore store(path);
    EXPECT_FALSE(store.write(QStringLiteral("dark")));

    System darkSystem{true};
    ThemeController controller(std::make_unique<SettingsThemeStore>(path), darkSystem.probe());
    EXPECT_TRUE(controller.dark());
    EXPECT_FALSE(controller.saved());
    controller.toggle();
    EXPECT_EQ(controller.theme(), QStringLiteral("light"));
    EXPECT_FALSE(QFile::exists(path));
}

TEST(SettingsThemeStore, TheDefaultStoreUsesTheUsersSettingsOfThisApplication)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QCoreApplication::setOrganizationName(QStringLiteral("tavimora-test"));
    QCoreApplication::setApplicationName(QStringLiteral("theme-store"));
    // Redirects settings made from here on into the temporary folder, so this must come before the
    // first default store; on Windows and macOS the native format ignores it.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path());

    // Each line makes its own store, so the value passes between them through the settings and not
    // through the object.
    EXPECT_FALSE(SettingsThemeStore().read().has_value());
    EXPECT_TRUE(SettingsThemeStore().write(QStringLiteral("dark")));
    EXPECT_EQ(SettingsThemeStore().read(), QStringLiteral("dark"));
#if !defined(Q_OS_WIN) && !defined(Q_OS_MACOS)
    // Here the organisation name becomes the folder and the application name the file.
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("tavimora-test/theme-store.conf"))));
#endif
}

TEST(ThemeController, QmlGetsTheInstalledControllerAndNeverOwnsIt)
{
    System system{false};
    ThemeController controller(std::make_unique<FakeStore>(std::make_shared<StoreState>()), system.probe());
    ThemeController::setInstance(&controller);
    // Both arguments are null here, and create still hands out the installed object.
    EXPECT_EQ(ThemeController::create(nullptr, nullptr), &controller);
    EXPECT_EQ(ThemeController::instance(), &controller);
    // The controller lives on the stack, so the QML engine's garbage collector must not delete it.
    EXPECT_EQ(QJSEngine::objectOwnership(&controller), QJSEngine::CppOwnership);
    // Cleared before the controller goes out of scope, or the installed pointer would dangle.
    ThemeController::setInstance(nullptr);
}
