pragma Singleton
import QtQuick
import Tavimora.Ui

// The one place colours, fonts and shared timings are named. Screens read these
// names and never test the theme themselves; the dark values are chosen here.
QtObject {
    id: theme

    readonly property bool dark: ThemeController.dark

    // Fonts. Karen text always uses the embedded font; other text the first
    // interface font the system has.
    readonly property string karenFont: "Padauk"
    // Shipped with the program, holding just the pictographs the screens show.
    readonly property string emojiFont: "Noto Color Emoji"
    readonly property string uiFont: {
        const wanted = ["Inter", "system-ui", "Segoe UI", "Cantarell", "Noto Sans", "DejaVu Sans"];
        const have = Qt.fontFamilies();
        for (let i = 0; i < wanted.length; ++i) {
            if (have.indexOf(wanted[i]) >= 0)
                return wanted[i];
        }
        return Qt.application.font.family;
    }
    // The not-found page keeps to the system's own interface fonts.
    readonly property string systemFont: {
        const wanted = ["system-ui", "Segoe UI", "Roboto", "Helvetica", "Arial", "Cantarell", "Noto Sans", "DejaVu Sans"];
        const have = Qt.fontFamilies();
        for (let i = 0; i < wanted.length; ++i) {
            if (have.indexOf(wanted[i]) >= 0)
                return wanted[i];
        }
        return Qt.application.font.family;
    }
    readonly property string monoFont: {
        const wanted = ["DejaVu Sans Mono", "Consolas", "Menlo", "Liberation Mono"];
        const have = Qt.fontFamilies();
        for (let i = 0; i < wanted.length; ++i) {
            if (have.indexOf(wanted[i]) >= 0)
                return wanted[i];
        }
        return "monospace";
    }

    // Type scale (pixel sizes), smallest first. A name says where the size is
    // used, so a change of one role does not move the others.
    readonly property int fontSizeTiny: 9          // hints under practice cards, heat-map legends
    readonly property int fontSizeMini: 10         // status labels beside a game's figures
    readonly property int fontSizeCaption: 11      // labels over values, badges
    readonly property int fontSizeSmall: 12        // footers, tile captions, stat labels
    readonly property int fontSizeNote: 13         // the home page's subtitle
    readonly property int fontSizeBody: 14         // body text and button labels
    readonly property int fontSizeBodyLarge: 15    // card titles on a compact window
    readonly property int fontSizeLead: 16         // card titles, tile labels
    readonly property int fontSizeTitle: 18        // the page title in the top bar
    readonly property int fontSizeSubtitle: 20     // a game's prompt line
    readonly property int fontSizeHeadline: 22     // a word or tile a game asks for
    readonly property int fontSizeStat: 24         // a stat's value, the not-found code
    readonly property int fontSizeHeading: 28      // the home page's heading
    readonly property int fontSizeDisplay: 30      // a result card's headline

    // Theme palette.
    readonly property color textPrimary: dark ? "#e2e8f0" : "#1e293b"
    readonly property color textHeading: dark ? "#f8fafc" : "#0f172a"
    readonly property color textMuted: dark ? "#94a3b8" : "#64748b"
    readonly property color textSoft: dark ? "#cbd5e1" : "#475569"
    readonly property color borderSoft: dark ? "#334155" : "#e2e8f0"
    readonly property color borderMedium: dark ? "#475569" : "#cbd5e1"
    readonly property color cardBg: dark ? "#0f172a" : "#ffffff"
    readonly property color cardBgSoft: dark ? "#111827" : "#f8fafc"
    readonly property color topBarBg: dark ? Qt.rgba(15 / 255, 23 / 255, 42 / 255, 0.88) : Qt.rgba(1, 1, 1, 0.85)
    readonly property color topBarBorder: dark ? Qt.rgba(51 / 255, 65 / 255, 85 / 255, 0.72)
                                               : Qt.rgba(226 / 255, 232 / 255, 240 / 255, 0.70)
    readonly property color bgOverlay: dark ? Qt.rgba(2 / 255, 6 / 255, 23 / 255, 0.70)
                                            : Qt.rgba(248 / 255, 250 / 255, 252 / 255, 0.58)
    readonly property color scrollbarThumb: dark ? "#475569" : "#cbd5e1"
    readonly property color scrollbarThumbHover: dark ? "#64748b" : "#94a3b8"

    // Surface shades as raw values (for plain colours that do not follow the theme).
    readonly property color surface50: "#f8fafc"
    readonly property color surface100: "#f1f5f9"
    readonly property color surface200: "#e2e8f0"
    readonly property color surface300: "#cbd5e1"
    readonly property color surface400: "#94a3b8"
    readonly property color surface500: "#64748b"
    readonly property color surface600: "#475569"
    readonly property color surface700: "#334155"
    readonly property color surface800: "#1e293b"
    readonly property color surface900: "#0f172a"

    // Surface shades by use, with the dark remapping applied.
    readonly property color textSurface900: dark ? "#f8fafc" : "#0f172a"
    readonly property color textSurface800: dark ? "#e2e8f0" : "#1e293b"
    readonly property color textSurface700: dark ? "#cbd5e1" : "#334155"
    readonly property color textSurface600: dark ? "#cbd5e1" : "#475569"
    readonly property color textSurface500: dark ? "#94a3b8" : "#64748b"
    readonly property color textSurface400: dark ? "#94a3b8" : "#94a3b8"
    readonly property color textSurface300: dark ? "#64748b" : "#cbd5e1"
    readonly property color bgSurface50: dark ? "#0f172a" : "#f8fafc"
    readonly property color bgSurface100: dark ? "#111827" : "#f1f5f9"
    readonly property color borderSurface200: dark ? "#334155" : "#e2e8f0"
    readonly property color borderSurface300: dark ? "#475569" : "#cbd5e1"
    readonly property color bgSurface50Hover: dark ? "#111827" : "#f8fafc"
    readonly property color bgSurface100Hover: dark ? "#1e293b" : "#f1f5f9"
    readonly property color textSurface700Hover: dark ? "#f1f5f9" : "#334155"
    readonly property color sharedCardBg: dark ? "#0f172a" : "#ffffff"
    readonly property color halfWhiteBg: dark ? Qt.rgba(15 / 255, 23 / 255, 42 / 255, 0.72) : Qt.rgba(1, 1, 1, 0.5)

    // Brand and accents: the same in both themes.
    readonly property color brand50: "#f0f4ff"
    readonly property color brand100: "#dbe4ff"
    readonly property color brand200: "#bac8ff"
    readonly property color brand400: "#748ffc"
    readonly property color brand500: "#5c7cfa"
    readonly property color brand600: "#4c6ef5"
    readonly property color brand700: "#4263eb"
    readonly property color brandDeep: "#3b5bdb"
    readonly property color green: "#10b981"
    readonly property color red: "#ef4444"

    readonly property color white: "#ffffff"
    readonly property color black: "#000000"

    // The window behind every page, seen before the background picture loads.
    readonly property color windowBg: dark ? "#020617" : "#f8fafc"
    // A page's subtitle under its title, the same grey in both themes.
    readonly property color pageSubtitle: "#94a3b8"
    // Hearts and the footer's heart: drawn red even without a colour emoji font.
    readonly property color heart: "#ef4444"

    // Buttons in the brand blue: a left-to-right gradient, one shade darker
    // under the pointer, white labels, and a blue glow whose strength each face
    // sets (see withAlpha).
    readonly property color buttonFill: "#4263eb"
    readonly property color buttonGradientFrom: "#4263eb"
    readonly property color buttonGradientTo: "#5c7cfa"
    readonly property color buttonGradientFromHover: "#3b5bdb"
    readonly property color buttonGradientToHover: "#4c6ef5"
    readonly property color buttonGlow: "#4263eb"
    readonly property color buttonFocusRing: "#bac8ff"
    readonly property color textOnAccent: "#ffffff"
    // The same button when it confirms a success.
    readonly property color successGradientFrom: "#10b981"
    readonly property color successGradientTo: "#059669"
    readonly property color successGlow: "#10b981"
    readonly property color successFocusRing: "#6ee7b7"
    // Secondary buttons are borderless on light pages; on dark ones a slate
    // edge keeps them apart from the card.
    readonly property color secondaryButtonBorder: dark ? "#334155" : "transparent"
    // The sky-blue outline a game button has until its face or screen sets one.
    readonly property color gameButtonBorder: "#BAE6FD"
    readonly property color gameButtonFocusBorder: "#0284C7"
    readonly property color gameButtonText: "#0369A1"
    // The fruit face's white rim while it has the focus.
    readonly property color fruitButtonFocusRim: Qt.rgba(1, 1, 1, 0.7)
    // The small button while it warns (hot).
    readonly property color smallButtonHotBg: "#fef2f2"
    readonly property color smallButtonHotBorder: "#fecaca"
    readonly property color smallButtonHotText: "#ef4444"
    // The yellow start button: its halo, its drop shadow, its rim, its
    // three-stop gradient and its dark brown label.
    readonly property color startButtonHalo: Qt.rgba(250 / 255, 176 / 255, 5 / 255, 0.22)
    readonly property color startButtonShadow: Qt.rgba(245 / 255, 159 / 255, 0, 0.25)
    readonly property color startButtonBorder: "#f59f00"
    readonly property color startButtonGradientFrom: "#ffe066"
    readonly property color startButtonGradientMid: "#ffd43b"
    readonly property color startButtonGradientTo: "#fcc419"
    readonly property color startButtonText: "#4f3200"
    // Choice tiles: one gradient per hue (emerald, blue, amber, rose), kept as
    // "#rrggbb" strings since the selected tile's glow is its first stop at a
    // quarter alpha ("#40rrggbb").
    readonly property var choiceTileGradients: [["#059669", "#10b981"], ["#4263eb", "#5c7cfa"],
                                                ["#d97706", "#f59e0b"], ["#e11d48", "#f43f5e"]]
    readonly property color choiceTileShadow: Qt.rgba(15 / 255, 23 / 255, 42 / 255, 0.08)
    readonly property color choiceTileBorder: "#e2e8f0"
    readonly property color choiceTileBorderHover: "#94a3b8"
    readonly property color choiceTileBg: Qt.rgba(1, 1, 1, 0.88)
    readonly property color choiceTileBgHover: "#ffffff"
    readonly property color choiceTileSelectedRing: "#ffffff"
    readonly property color choiceTileEmojiBg: "#ffffff"
    readonly property color choiceTileEmojiBgSelected: Qt.rgba(1, 1, 1, 0.25)
    readonly property color choiceTileText: "#334155"
    readonly property color choiceTileTextSelected: "#ffffff"
    // The select's focus ring (the focus blue at 10 %) and its arrow.
    readonly property color selectFocusRing: Qt.rgba(76 / 255, 110 / 255, 245 / 255, 0.10)
    readonly property color selectArrow: "#94a3b8"
    // The time bar: blue while there is time, amber when low, red when critical.
    readonly property color timeNormal: "#5c7cfa"
    readonly property color timeLow: "#fbbf24"
    readonly property color timeCritical: "#ef4444"
    // The streak badge's amber gradient.
    readonly property color streakFrom: "#f59e0b"
    readonly property color streakTo: "#fbbf24"

    // The footer's flower: its bud, its three petals and their edge, the centre dot.
    readonly property color flowerBud: "#4c1d95"
    readonly property color flowerPetal: "#c026d3"
    readonly property color flowerPetalEdge: "#7c2d12"
    readonly property color flowerDot: "#a21caf"

    // A fixed colour at another alpha, for glows whose strength follows a state.
    function withAlpha(c: color, alpha: real): color {
        return Qt.rgba(c.r, c.g, c.b, alpha);
    }

    // Stat cards keep a light gradient in the light theme; in the dark theme they
    // take two slate shades so their near-white values stay readable.
    readonly property color statCardFrom: dark ? "#1e293b" : "#f8fafc"
    readonly property color statCardTo: dark ? "#111827" : "#f1f5f9"

    // Menu card colours: the same in both themes, so the tiles stay light on the
    // dark cards.
    readonly property var cardColours: ({
        blue: { accentFrom: "#4263eb", accentTo: "#5c7cfa", hoverBorder: "#bac8ff", tile: "#eff3ff", icon: "#4263eb" },
        amber: { accentFrom: "#f59e0b", accentTo: "#fbbf24", hoverBorder: "#fde68a", tile: "#fffbeb", icon: "#d97706" },
        emerald: { accentFrom: "#10b981", accentTo: "#34d399", hoverBorder: "#a7f3d0", tile: "#ecfdf5", icon: "#059669" },
        rose: { accentFrom: "#f43f5e", accentTo: "#fb7185", hoverBorder: "#fecdd3", tile: "#fff1f2", icon: "#e11d48" },
        violet: { accentFrom: "#8b5cf6", accentTo: "#a78bfa", hoverBorder: "#ddd6fe", tile: "#f5f3ff", icon: "#7c3aed" },
        cyan: { accentFrom: "#06b6d4", accentTo: "#22d3ee", hoverBorder: "#a5f3fc", tile: "#ecfeff", icon: "#0891b2" }
    })

    // The background picture's own size: it is scaled to cover the window.
    readonly property size backgroundSize: Qt.size(2956, 1968)
    readonly property string backgroundSource: "image://assets/images/background.svg"

    // Timings (ms). Every transition a learner sees run to its end is this long
    // times durationScale: 1 in the program, 0 in the window tests.
    readonly property real durationScale: ThemeController.durationScale
    readonly property int fastChange: 150 * durationScale
    readonly property int hoverChange: 200 * durationScale
    // The fades' own lengths; ScreenFadeIn scales them.
    readonly property int screenFadeIn: 300
    readonly property int menuFadeIn: 400
}
