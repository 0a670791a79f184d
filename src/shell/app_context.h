#pragma once

#include "assets/asset_store.h"

#include <QString>

#include <optional>

namespace tavimora {

struct Identity {
    QString productName;
    QString version;
    QString packageName;
    QString description;
    QString author;
    QString company;
    QString appId;
    QString orgDomain;
};

// The one window the program has. Position is left to the window system and
// the window is not centred; everything not listed keeps Qt's defaults.
struct WindowConfig {
    QString label = QStringLiteral("main");
    QString url = QStringLiteral("index.html");
    QString title;
    int width = 1400;
    int height = 900;
    int minWidth = 1000;
    int minHeight = 700;
    bool center = false;
    bool resizable = true;
    bool maximized = false;
    bool fullscreen = false;
    bool visible = true;
    bool decorations = true;
    bool alwaysOnTop = false;
};

struct AppContext {
    Identity identity;
    WindowConfig window;
    AssetStore assets;
};

// The asset keys the shell itself needs before the first screen shows.
inline constexpr const char kKarenFontRegular[] = "/fonts/Padauk-Regular.ttf";
inline constexpr const char kKarenFontBold[] = "/fonts/Padauk-Bold.ttf";
// The few pictographs the screens draw as text (race difficulties, the start
// button): a machine without an emoji font would show empty boxes.
inline constexpr const char kEmojiFont[] = "/fonts/NotoColorEmoji-Subset.ttf";

Identity buildIdentity();

// Builds identity, window configuration and asset store from `assets`, checking
// that the table is well formed and holds what start-up needs. Returns nothing and
// sets `error` when it is not.
std::optional<AppContext> buildAppContext(const AssetStore &assets, QString *error);

// The same, run on a thread of its own with an 8 MiB stack, waiting for it.
std::optional<AppContext> buildAppContextOnThread(const AssetStore &assets, QString *error);

} // namespace tavimora
