// The least a Qt Quick program can be, as the lower bound of what the tutor's start-up
// and memory can reach on the same stack: a 1400 x 900 window holding one full-window
// rectangle, drawn by Qt Quick's software renderer, as the program draws without a GPU.
// The executable links the same Qt libraries as the program (bench/CMakeLists.txt), so
// the dynamic linking at start costs both the same.
//
//   floor_probe            import QtQuick only
//   floor_probe --modules  also import QtQuick.Shapes, so that the process loads the
//                          same shared objects as the program on its first screen
//                          (QtQuick alone already brings QtQml.WorkerScript's plugin)
//
// Measured by bench/peers.sh beside the program and the peer; never installed.

#include <QByteArray>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QUrl>

#include <cstdio>
#include <cstring>

int main(int argc, char *argv[])
{
    const bool modules = argc > 1 && std::strcmp(argv[1], "--modules") == 0;
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);

    QByteArray qml = "import QtQuick\n";
    if (modules)
        qml += "import QtQuick.Shapes\n";
    qml += "Window { width: 1400; height: 900; visible: true; title: \"floor\"\n"
           "  Rectangle { anchors.fill: parent; color: \"#f4efe6\" }\n"
           "}\n";
    QQmlApplicationEngine engine;
    engine.loadData(qml, QUrl(QStringLiteral("floor.qml")));
    if (engine.rootObjects().isEmpty()) {
        std::fprintf(stderr, "floor_probe: the window did not load\n");
        return 1;
    }
    return app.exec();
}
