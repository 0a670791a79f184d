#include "screens/svg_image_provider.h"

#include <QColor>

#include <gtest/gtest.h>

using tavimora::SvgImageProvider;

namespace {

// 200 x 100: left half red, right half blue.
const QByteArray kTwoHalves =
    "<svg xmlns='http://www.w3.org/2000/svg' width='200' height='100' viewBox='0 0 200 100'>"
    "<rect width='100' height='100' fill='#ff0000'/><rect x='100' width='100' height='100' fill='#0000ff'/></svg>";

SvgImageProvider provider()
{
    return SvgImageProvider([](const QString &key) -> std::optional<QByteArray> {
        if (key == QLatin1String("/images/halves.svg"))
            return kTwoHalves;
        if (key == QLatin1String("/images/broken.svg"))
            return QByteArray("<svg");
        return std::nullopt;
    });
}

} // namespace

TEST(SvgImageProvider, DrawsAtTheRequestedSizeAndReportsTheNaturalOne)
{
    SvgImageProvider p = provider();
    struct Case {
        QSize requested;
        QSize drawn;
    } const cases[] = {
        {{}, {200, 100}},
        {{400, 300}, {400, 300}}, // both sides: exactly that, even out of proportion
        {{50, 0}, {50, 25}},
        {{0, 40}, {80, 40}},
        {{100000, 0}, {8192, 4096}}, // capped in proportion
    };
    for (const Case &c : cases) {
        QSize natural;
        const QImage img = p.requestImage(QStringLiteral("images/halves.svg"), &natural, c.requested);
        EXPECT_EQ(img.size(), c.drawn) << c.requested.width() << 'x' << c.requested.height();
        EXPECT_EQ(natural, QSize(200, 100));
    }
    const QImage img = p.requestImage(QStringLiteral("images/halves.svg"), nullptr, QSize(40, 20));
    EXPECT_EQ(QColor(img.pixel(5, 10)), QColor(Qt::red));
    EXPECT_EQ(QColor(img.pixel(35, 10)), QColor(Qt::blue));
}

TEST(SvgImageProvider, MissingOrBrokenPicturesGiveNoImage)
{
    SvgImageProvider p = provider();
    QSize natural(-1, -1);
    EXPECT_TRUE(p.requestImage(QStringLiteral("images/none.svg"), &natural, QSize(10, 10)).isNull());
    EXPECT_TRUE(p.requestImage(QStringLiteral("images/broken.svg"), &natural, QSize(10, 10)).isNull());
    EXPECT_TRUE(p.requestImage(QStringLiteral("../images/halves.svg"), &natural, QSize(10, 10)).isNull());
}

TEST(SvgImageProvider, BlurredCopyIsSmallerAndSoftensTheEdgeOnly)
{
    SvgImageProvider p = provider();
    const QImage sharp = p.requestImage(QStringLiteral("images/halves.svg"), nullptr, QSize(400, 200));
    const QImage soft = p.requestImage(QStringLiteral("images/halves.svg?blur=16"), nullptr, QSize(400, 200));
    ASSERT_EQ(soft.size(), QSize(100, 50)); // a quarter, to be shown stretched

    // Far from the edge the colours are untouched; at the edge they mix.
    EXPECT_EQ(QColor(soft.pixel(2, 25)), QColor(Qt::red));
    EXPECT_EQ(QColor(soft.pixel(97, 25)), QColor(Qt::blue));
    const QColor middle(soft.pixel(50, 25));
    EXPECT_GT(middle.red(), 60);
    EXPECT_GT(middle.blue(), 60);
    EXPECT_EQ(QColor(sharp.pixel(199, 100)), QColor(Qt::red));
    EXPECT_EQ(QColor(sharp.pixel(201, 100)), QColor(Qt::blue));
    // Sigma 16 at this size is 4 px in the quarter copy; three box passes of
    // radius 4 reach 12 px, so a pixel 14 px from the edge keeps its colour.
    EXPECT_EQ(QColor(soft.pixel(36, 25)), QColor(Qt::red));
}

TEST(SvgImageProvider, DegenerateSizesStillGiveAPicture)
{
    EXPECT_EQ(tavimora::pictureSize(QSize(0, 0), QSize()), QSize(100, 100));
    EXPECT_EQ(tavimora::pictureSize(QSize(3, 1), QSize(1, 0)), QSize(1, 1));
}

namespace {

// A stand-in for a picture drawn ahead at 40 x 20: solid green, so a request that
// it answers is told apart from one drawn from the SVG (red and blue halves).
QByteArray greenPixels(QSize size)
{
    QImage green(size, QImage::Format_ARGB32_Premultiplied);
    green.fill(QColor(Qt::green));
    return QByteArray(reinterpret_cast<const char *>(green.constBits()), green.sizeInBytes());
}

} // namespace

TEST(SvgImageProvider, PictureDrawnAheadAnswersOnlyItsOwnSharpSize)
{
    const QByteArray green = greenPixels(QSize(40, 20));
    const QByteArray lent = QByteArray::fromRawData(green.constData(), green.size());
    const QByteArray wrongLength = green.left(green.size() - 4);
    SvgImageProvider p([&](const QString &key) -> std::optional<QByteArray> {
        if (key == QLatin1String("/images/halves.svg"))
            return kTwoHalves;
        if (key == tavimora::prebuiltPictureKey(QStringLiteral("images/halves.svg"), QSize(40, 20)))
            return lent;
        if (key == tavimora::prebuiltPictureKey(QStringLiteral("images/halves.svg"), QSize(60, 30)))
            return wrongLength; // not 60 x 30 x 4 bytes: drawn instead
        return std::nullopt;
    });
    struct Case {
        const char *id;
        QSize requested;
        QSize shown;
        bool ahead;
    } const cases[] = {
        {"images/halves.svg", {40, 20}, {40, 20}, true},
        {"images/halves.svg?preview", {40, 20}, {40, 20}, true},   // at hand: the picture itself
        {"images/halves.svg?preview", {80, 41}, {10, 6}, false},   // an eighth, rounded up
        {"images/halves.svg", {40, 0}, {40, 20}, false},           // only both sides name the size
        {"images/halves.svg", {60, 30}, {60, 30}, false},
        {"images/halves.svg?blur=16", {40, 20}, {10, 5}, false},
    };
    for (const Case &c : cases) {
        QSize reported;
        const QImage img = p.requestImage(QString::fromLatin1(c.id), &reported, c.requested);
        SCOPED_TRACE(std::string(c.id) + " at " + std::to_string(c.requested.width()) + "x" +
                     std::to_string(c.requested.height()));
        ASSERT_EQ(img.size(), c.shown);
        EXPECT_EQ(QColor(img.pixel(1, 1)) == QColor(Qt::green), c.ahead);
        EXPECT_EQ(reported, c.ahead ? c.shown : QSize(200, 100));
        if (c.ahead) {
            // Shown where the bytes lie, without a copy.
            EXPECT_EQ(img.constBits(), reinterpret_cast<const uchar *>(green.constData()));
            EXPECT_EQ(img.format(), QImage::Format_ARGB32_Premultiplied);
        }
    }
}
