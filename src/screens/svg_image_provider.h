#pragma once

#include <QByteArray>
#include <QImage>
#include <QQuickImageProvider>
#include <QSize>
#include <QString>

#include <functional>
#include <optional>

namespace tavimora {

// The program's pictures are SVG, drawn at the size they are shown, so they stay
// crisp in a window of any size.
//
// Image ids are asset paths without the leading "/" ("images/karen_flag.svg"),
// so a picture is "image://assets/images/karen_flag.svg". A "?blur=N" suffix asks
// for the picture softened as if by a Gaussian blur of N logical pixels at the
// requested size: the frosted page top bar shows such a copy of the background
// instead of blurring what lies behind it with a shader. A "?preview" suffix asks
// for a stand-in to show until the picture itself is drawn: the picture at an
// eighth of the requested size, or the picture itself when it is at hand.
//
// A picture drawn at build time for one size (the background at the default
// window's cover size) is an asset of its own, keyed by prebuiltPictureKey(); a
// sharp picture asked for at exactly that size is that asset's pixels, taken as
// they lie, and reports that size as its own.
class SvgImageProvider : public QQuickImageProvider {
public:
    // Reads an asset by its key ("/images/x.svg"); nothing when it does not exist.
    using Reader = std::function<std::optional<QByteArray>(const QString &key)>;

    explicit SvgImageProvider(Reader read);

    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;

private:
    QImage prebuilt(const QString &path, QSize size) const;

    Reader read_;
};

// Largest side a picture is drawn at. A request for more (a mistaken binding, a
// huge sourceSize) is scaled down to this in proportion instead of allocating
// gigabytes.
inline constexpr int kMaxPictureSide = 8192;

// The size a picture of `natural` size is drawn at for `requested`: both sides
// given, exactly that; one side given, the other in proportion; neither, the
// natural size. Always within kMaxPictureSide and at least 1 x 1.
QSize pictureSize(QSize natural, QSize requested);

// The asset key of the picture at `path` ("images/x.svg") drawn ahead at `size`: its
// pixels as QImage::Format_ARGB32_Premultiplied, rows of 4 x width bytes, top first.
QString prebuiltPictureKey(const QString &path, QSize size);

// Draws `svg` at `size`, transparent where the picture is. A null image when the
// bytes are no SVG.
QImage renderSvg(const QByteArray &svg, QSize size);

// `image` blurred as by a Gaussian of standard deviation `sigma` pixels (three
// box passes), edges extended.
QImage blurred(const QImage &image, double sigma);

} // namespace tavimora
