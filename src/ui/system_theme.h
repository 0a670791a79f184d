#pragma once

#include <QString>

#include <optional>

class QPalette;

namespace tavimora {

// How long start-up waits for the desktop portal. A desktop that runs one answers
// in a few milliseconds; a bus without one either refuses at once or, if the name
// is activatable but broken, never answers, and the window must not wait on that.
inline constexpr int kPortalTimeoutMs = 300;

inline constexpr char kPortalService[] = "org.freedesktop.portal.Desktop";

// The desktop portal's "color-scheme" appearance setting: true for "prefer dark",
// false for "prefer light", nothing for "no preference", no portal, no session
// bus, an error or no answer within `timeoutMs`. `service` is the bus name asked,
// so tests can stand a fake portal up under a name of their own.
std::optional<bool> portalPrefersDark(int timeoutMs = kPortalTimeoutMs,
                                      const QString &service = QString::fromLatin1(kPortalService));

// Windows' "AppsUseLightTheme" personalisation value (0 means dark). Nothing on
// other systems or when the value is absent.
std::optional<bool> registryPrefersDark();

// A palette whose window is darker than its text is a dark one. Qt builds the
// application palette from the desktop's colours on most platforms, so this still
// answers where neither the portal nor the registry does.
bool paletteLooksDark(const QPalette &palette);

// The application palette's answer; nothing without a GUI application.
std::optional<bool> applicationPaletteLooksDark();

// The system's preference, asked in turn of the portal, the registry and the
// application palette. Nothing when none of them answers.
std::optional<bool> systemPrefersDark();

} // namespace tavimora
