#include "assets/asset_store.h"
#include "screens/svg_image_provider.h"
#include "shell/app_context.h"

#include <QSvgRenderer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using tavimora::AssetStore;

// The build draws the background ahead for the default window; if the window's
// default size or the picture changes without the build following, the program
// silently goes back to drawing it at every start, and if the drawing ahead and
// the provider's ever part ways, the first frame shows other pixels than a resize.
TEST(BackgroundDrawnAhead, MatchesTheDefaultWindowAndTheProvidersOwnDrawing)
{
    const AssetStore store = AssetStore::builtIn();
    const tavimora::AssetRead svg = store.read(QStringLiteral("/images/background.svg"));
    ASSERT_TRUE(svg.ok) << svg.error.toStdString();
    const QSize natural = QSvgRenderer(svg.bytes).defaultSize();

    // The cover size as BackgroundPicture.qml computes it.
    const tavimora::WindowConfig window;
    const double scale =
        std::max(double(window.width) / natural.width(), double(window.height) / natural.height());
    const QSize cover(int(std::ceil(natural.width() * scale)), int(std::ceil(natural.height() * scale)));

    const QString key = tavimora::prebuiltPictureKey(QStringLiteral("images/background.svg"), cover);
    const tavimora::AssetRead ahead = store.readInPlace(key);
    ASSERT_TRUE(ahead.ok) << key.toStdString() << ": " << ahead.error.toStdString();

    tavimora::SvgImageProvider provider([&](const QString &k) -> std::optional<QByteArray> {
        tavimora::AssetRead r = store.readInPlace(k);
        return r.ok ? std::optional<QByteArray>(r.bytes) : std::nullopt;
    });
    const QImage shown = provider.requestImage(QStringLiteral("images/background.svg"), nullptr, cover);
    ASSERT_EQ(shown.size(), cover);
    EXPECT_EQ(shown.constBits(), reinterpret_cast<const uchar *>(ahead.bytes.constData())); // lent, not copied
    EXPECT_TRUE(shown == tavimora::renderSvg(svg.bytes, cover));
}
