#include "screens/svg_image_provider.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QUrlQuery>

#include <algorithm>
#include <cmath>
#include <vector>

namespace tavimora {

namespace {

constexpr int kBlurDownscale = 4;
constexpr int kPreviewDownscale = 8;

// One horizontal pass of a box blur of `radius` over premultiplied ARGB rows,
// edges clamped. Transposing between passes lets the same loop do columns.
void boxBlurRows(QImage &img, int radius)
{
    const int w = img.width();
    std::vector<quint32> line(size_t(w), 0);
    const int span = 2 * radius + 1;
    for (int y = 0; y < img.height(); ++y) {
        auto *row = reinterpret_cast<quint32 *>(img.scanLine(y));
        std::copy(row, row + w, line.begin());
        int sum[4] = {0, 0, 0, 0};
        auto add = [&](quint32 px, int sign) {
            sum[0] += sign * int((px >> 24) & 0xff);
            sum[1] += sign * int((px >> 16) & 0xff);
            sum[2] += sign * int((px >> 8) & 0xff);
            sum[3] += sign * int(px & 0xff);
        };
        auto at = [&](int x) { return line[size_t(std::clamp(x, 0, w - 1))]; };
        for (int x = -radius; x <= radius; ++x)
            add(at(x), 1);
        for (int x = 0; x < w; ++x) {
            row[x] = (quint32(sum[0] / span) << 24) | (quint32(sum[1] / span) << 16) | (quint32(sum[2] / span) << 8) |
                     quint32(sum[3] / span);
            add(at(x - radius), -1);
            add(at(x + radius + 1), 1);
        }
    }
}

QImage transposed(const QImage &img)
{
    return img.transformed(QTransform(0, 1, 1, 0, 0, 0));
}

} // namespace

SvgImageProvider::SvgImageProvider(Reader read)
    : QQuickImageProvider(QQuickImageProvider::Image)
    , read_(std::move(read))
{
}

QSize pictureSize(QSize natural, QSize requested)
{
    if (natural.width() <= 0 || natural.height() <= 0)
        natural = QSize(100, 100);
    QSizeF out = natural;
    const bool w = requested.width() > 0;
    const bool h = requested.height() > 0;
    if (w && h)
        out = requested;
    else if (w)
        out = QSizeF(requested.width(), double(requested.width()) * natural.height() / natural.width());
    else if (h)
        out = QSizeF(double(requested.height()) * natural.width() / natural.height(), requested.height());
    const double longest = std::max(out.width(), out.height());
    if (longest > kMaxPictureSide)
        out *= kMaxPictureSide / longest;
    return QSize(std::max(1, int(std::lround(out.width()))), std::max(1, int(std::lround(out.height()))));
}

namespace {

QImage render(QSvgRenderer &renderer, QSize size)
{
    if (!renderer.isValid() || size.isEmpty())
        return {};
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // The SVG's own aspect is the caller's business: the background asks for a
    // size already in proportion and lets the item crop it to cover.
    renderer.setAspectRatioMode(Qt::IgnoreAspectRatio);
    renderer.render(&painter);
    painter.end();
    return image;
}

} // namespace

QImage renderSvg(const QByteArray &svg, QSize size)
{
    QSvgRenderer renderer(svg);
    return render(renderer, size);
}

QImage blurred(const QImage &image, double sigma)
{
    if (image.isNull())
        return {};
    QImage out = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Three box passes of width w have the variance of a Gaussian with
    // sigma^2 = (w^2 - 1) / 4.
    const int radius = std::max(0, int(std::lround((std::sqrt(4.0 * sigma * sigma + 1.0) - 1.0) / 2.0)));
    if (radius == 0)
        return out;
    for (int pass = 0; pass < 3; ++pass)
        boxBlurRows(out, radius);
    out = transposed(out);
    for (int pass = 0; pass < 3; ++pass)
        boxBlurRows(out, radius);
    return transposed(out);
}

QString prebuiltPictureKey(const QString &path, QSize size)
{
    return QStringLiteral("/%1.%2x%3.argb32").arg(path).arg(size.width()).arg(size.height());
}

QImage SvgImageProvider::prebuilt(const QString &path, QSize size) const
{
    if (!read_ || size.width() <= 0 || size.height() <= 0)
        return {};
    std::optional<QByteArray> bytes = read_(prebuiltPictureKey(path, size));
    const qsizetype bytesPerLine = qsizetype(size.width()) * 4;
    if (!bytes || bytes->size() != bytesPerLine * size.height())
        return {};
    // The image reads the bytes where they lie. Lent from the asset table they are
    // read-only pages of the program file, which the software renderer's pixmap
    // shares as they are (the format is its own), so they stay clean; the copy held
    // here only keeps bytes that were not lent alive as long as the image.
    auto *held = new QByteArray(std::move(*bytes));
    return QImage(
        reinterpret_cast<const uchar *>(held->constData()), size.width(), size.height(), bytesPerLine,
        QImage::Format_ARGB32_Premultiplied, [](void *info) { delete static_cast<QByteArray *>(info); }, held);
}

QImage SvgImageProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    const qsizetype mark = id.indexOf(u'?');
    const QString path = mark < 0 ? id : id.left(mark);
    const QUrlQuery query(mark < 0 ? QString() : id.mid(mark + 1));
    const double blur = query.queryItemValue(QStringLiteral("blur")).toDouble();
    const bool preview = query.hasQueryItem(QStringLiteral("preview"));

    if (blur <= 0) {
        if (QImage ready = prebuilt(path, requestedSize); !ready.isNull()) {
            if (size)
                *size = ready.size();
            return ready;
        }
    }
    const std::optional<QByteArray> svg = read_ ? read_(u'/' + path) : std::nullopt;
    if (!svg)
        return {};
    QSvgRenderer renderer(*svg);
    if (!renderer.isValid())
        return {};
    const QSize natural = renderer.defaultSize();
    if (size)
        *size = natural;
    const QSize shown = pictureSize(natural, requestedSize);
    if (preview)
        return render(renderer, QSize((shown.width() + kPreviewDownscale - 1) / kPreviewDownscale,
                                      (shown.height() + kPreviewDownscale - 1) / kPreviewDownscale));
    if (blur <= 0)
        return render(renderer, shown);
    // Nothing sharp survives the blur, so the picture is drawn and blurred at a
    // quarter of its size and shown stretched: a sixteenth of the work and memory.
    const QSize small(std::max(1, shown.width() / kBlurDownscale), std::max(1, shown.height() / kBlurDownscale));
    return blurred(render(renderer, small), blur / kBlurDownscale);
}

} // namespace tavimora
