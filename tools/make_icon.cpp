// Renders the program's SVG icon at fixed pixel sizes, so that every size is drawn
// from the one artwork rather than scaled from another bitmap.
//
// The Windows icon file holds six sizes (16, 24, 32, 48, 64, 256 px), 32-bit RGBA,
// each stored as PNG inside the ICO container. It is run by hand when the artwork
// changes and the result is committed, because Windows builds need no Qt tool to
// run at build time:
//
//   make_icon assets/images/icon.svg packaging/windows/tavimora.ico
//
// The Linux build renders one PNG per size of the desktop icon theme:
//
//   make_icon assets/images/icon.svg out/48.png 48

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QtEndian>

#include <cstdio>
#include <cstdlib>

namespace {

QByteArray renderPng(QSvgRenderer &svg, int size)
{
    QImage img(size, size, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    svg.render(&p);
    p.end();
    QByteArray png;
    QBuffer buf(&png);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    return png;
}

bool writeFile(const char *path, const QByteArray &data)
{
    QFile out(QString::fromLocal8Bit(path));
    if (!out.open(QIODevice::WriteOnly) || out.write(data) != data.size()) {
        std::fprintf(stderr, "make_icon: cannot write %s\n", path);
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: make_icon ICON.svg OUT.ico\n"
                             "       make_icon ICON.svg OUT.png SIZE\n");
        return 2;
    }
    QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
    if (!svg.isValid()) {
        std::fprintf(stderr, "make_icon: cannot read %s\n", argv[1]);
        return 1;
    }
    if (argc == 4) {
        const int size = std::atoi(argv[3]);
        if (size < 1 || size > 1024) {
            std::fprintf(stderr, "make_icon: bad size %s\n", argv[3]);
            return 2;
        }
        return writeFile(argv[2], renderPng(svg, size)) ? 0 : 1;
    }

    const int sizes[] = {16, 24, 32, 48, 64, 256};
    QList<QByteArray> pngs;
    for (int s : sizes)
        pngs << renderPng(svg, s);
    QByteArray ico;
    auto put16 = [&](quint16 v) { v = qToLittleEndian(v); ico.append(reinterpret_cast<const char *>(&v), 2); };
    auto put32 = [&](quint32 v) { v = qToLittleEndian(v); ico.append(reinterpret_cast<const char *>(&v), 4); };
    put16(0);
    put16(1); // icon
    put16(quint16(pngs.size()));
    quint32 offset = 6 + 16 * quint32(pngs.size());
    for (int i = 0; i < pngs.size(); ++i) {
        ico.append(char(sizes[i] >= 256 ? 0 : sizes[i])); // 0 means 256
        ico.append(char(sizes[i] >= 256 ? 0 : sizes[i]));
        ico.append(char(0)); // no palette
        ico.append(char(0));
        put16(1);  // colour planes
        put16(32); // bits per pixel
        put32(quint32(pngs[i].size()));
        put32(offset);
        offset += quint32(pngs[i].size());
    }
    for (const QByteArray &png : pngs)
        ico += png;
    return writeFile(argv[2], ico) ? 0 : 1;
}
