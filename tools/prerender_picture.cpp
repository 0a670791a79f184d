// Draws an SVG picture at one size, ahead of time, with the program's own drawing
// code, and writes its pixels raw (QImage::Format_ARGB32_Premultiplied, rows of
// 4 x width bytes, top first) for the asset table, so that the program can show
// that size without drawing it:
//
//   prerender_picture PICTURE.svg OUT WIDTH HEIGHT

#include "screens/svg_image_provider.h"

#include <QFile>
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv)
{
    // The same platform-independent raster drawing as in the program's pixmap
    // reader; no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 5) {
        std::fprintf(stderr, "usage: prerender_picture PICTURE.svg OUT WIDTH HEIGHT\n");
        return 2;
    }
    QFile in(QString::fromLocal8Bit(argv[1]));
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "prerender_picture: cannot read %s\n", argv[1]);
        return 1;
    }
    const QSize size(std::atoi(argv[3]), std::atoi(argv[4]));
    const QImage image = tavimora::renderSvg(in.readAll(), size);
    if (image.isNull() || image.size() != size || image.format() != QImage::Format_ARGB32_Premultiplied ||
        image.bytesPerLine() != qsizetype(size.width()) * 4) {
        std::fprintf(stderr, "prerender_picture: %s cannot be drawn at %dx%d\n", argv[1], size.width(), size.height());
        return 1;
    }
    QFile out(QString::fromLocal8Bit(argv[2]));
    const auto *bits = reinterpret_cast<const char *>(image.constBits());
    if (!out.open(QIODevice::WriteOnly) || out.write(bits, image.sizeInBytes()) != image.sizeInBytes()) {
        std::fprintf(stderr, "prerender_picture: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
