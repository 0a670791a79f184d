#include "keyboard/on_screen_keyboard_layout.h"
#include "keyboard/on_screen_keyboard_model.h"
#include "keyboard/text_units.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QtQml/QQmlExtensionPlugin>

#include <memory>

Q_IMPORT_QML_PLUGIN(Tavimora_KeyboardPlugin)

// What one key press on a typing screen costs the on-screen keyboard: the next
// unit goes in and the lit keys change. Units are those a learner meets typing
// a real sentence, so Shift moves between hands and the space bar lights.

namespace {

QStringList unitsOfSentence()
{
    const QString text = QStringLiteral(u"ကညီကလုၥ် တၢ်စံၣ်စိၤ အိၣ်ဒီး တၢ်ကလုၢ်ကထါ");
    QStringList units;
    QString typed;
    while (const auto unit = tavimora::nextExpectedUnit(text, typed)) {
        units << *unit;
        typed += *unit;
    }
    units << QString(); // complete: nothing lit
    return units;
}

void BM_HighlightLookup(benchmark::State &state)
{
    const QStringList units = unitsOfSentence();
    qsizetype i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(tavimora::keyboardHighlight(units[i], QString()));
        i = (i + 1) % units.size();
    }
    state.SetLabel(std::to_string(units.size()) + " units");
}
BENCHMARK(BM_HighlightLookup);

// The model with a listener on dataChanged, as a view has.
void BM_ModelKeyPress(benchmark::State &state)
{
    const QStringList units = unitsOfSentence();
    tavimora::OnScreenKeyboardModel model;
    qint64 rowsReported = 0;
    QObject::connect(&model, &QAbstractItemModel::dataChanged, &model,
                     [&rowsReported](const QModelIndex &from, const QModelIndex &to) {
                         rowsReported += to.row() - from.row() + 1;
                     });
    qsizetype i = 0;
    for (auto _ : state) {
        model.setCurrentUnit(units[i]);
        i = (i + 1) % units.size();
    }
    state.counters["rowsPerPress"] = benchmark::Counter(double(rowsReported) / double(state.iterations()));
}
BENCHMARK(BM_ModelKeyPress);

void ensureGuiApplication()
{
    if (QCoreApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "bench_keyboard_model";
    static char *argv[] = {name, nullptr};
    new QGuiApplication(argc, argv); // lives until the process ends
}

constexpr char kKeyboardQml[] = "import QtQuick\nimport Tavimora.Keyboard\nOnScreenKeyboard {}\n";

// What opening a typing screen pays for its keyboard's items (not yet drawn).
void BM_ViewCreate(benchmark::State &state)
{
    ensureGuiApplication();
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent component(&engine);
    component.setData(kKeyboardQml, QUrl());
    for (auto _ : state) {
        std::unique_ptr<QObject> keyboard(component.create());
        if (!keyboard) {
            state.SkipWithError(component.errorString().toStdString().c_str());
            return;
        }
    }
}
BENCHMARK(BM_ViewCreate)->Unit(benchmark::kMillisecond);

// The QML keyboard's items (not yet drawn): the unit property, the model, the
// delegates' bindings and their 100 ms colour animations starting.
void BM_ViewKeyPress(benchmark::State &state)
{
    ensureGuiApplication();
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent component(&engine);
    component.setData(kKeyboardQml, QUrl());
    std::unique_ptr<QObject> keyboard(component.create());
    if (!keyboard) {
        state.SkipWithError(component.errorString().toStdString().c_str());
        return;
    }
    const QStringList units = unitsOfSentence();
    qsizetype i = 0;
    for (auto _ : state) {
        keyboard->setProperty("currentUnit", units[i]);
        i = (i + 1) % units.size();
    }
}
BENCHMARK(BM_ViewKeyPress);

} // namespace
