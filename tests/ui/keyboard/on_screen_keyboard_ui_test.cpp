#include "qml_window.h"
#include "ui_wait.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QFontInfo>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

#include <cmath>

Q_IMPORT_QML_PLUGIN(Tavimora_KeyboardPlugin)

using namespace tavimora::test;
using namespace Qt::StringLiterals;

namespace {

// Two keyboards, light on the light page colour and dark on the dark one.
constexpr char kBothThemes[] = R"(
import QtQuick
import Tavimora.Keyboard

Window {
    width: 720
    height: 656
    color: "#f8fafc"
    Rectangle {
        y: 328; width: parent.width; height: 328
        color: "#020617"
    }
    OnScreenKeyboard {
        objectName: "light"
        x: 16; y: 16
        currentUnit: "\u1061"
    }
    OnScreenKeyboard {
        objectName: "dark"
        x: 16; y: 344
        dark: true
        currentUnit: "\u1062\u103A"
    }
}
)";

struct Face {
    QString key;
    bool highlighted;
    QColor color;
};

} // namespace

class OnScreenKeyboardUi : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ui.error().isEmpty()) << ui.error().toStdString();
        light = ui.item(u"light"_s);
        dark = ui.item(u"dark"_s);
        ASSERT_TRUE(light && dark);
        // Nothing animates yet (a behaviour leaves a first value alone): the
        // first frame shows the faces as they are.
        ASSERT_TRUE(tavimora::ui::waitForFrame(ui.window()));
    }

    QQuickItem *key(QQuickItem *keyboard, const QString &name) const
    {
        QQuickItem *k = ui.item(keyboard, u"key-"_s + name);
        EXPECT_TRUE(k) << "no key " << name.toStdString();
        return k;
    }

    // Samples a key's face in its left padding, half-way down, clear of the
    // labels and inside even the 2 px highlight border.
    QColor faceColour(const QImage &grab, QQuickItem *keyboard, const QString &name) const
    {
        QQuickItem *k = key(keyboard, name);
        return k ? pixelAt(grab, k, 3, k->height() / 2) : QColor();
    }

    bool facesShow(const QImage &grab, QQuickItem *keyboard, std::initializer_list<Face> faces) const
    {
        for (const Face &f : faces) {
            QQuickItem *k = ui.item(keyboard, u"key-"_s + f.key);
            if (!k || k->property("highlighted").toBool() != f.highlighted
                || pixelAt(grab, k, 3, k->height() / 2).name() != f.color.name())
                return false;
        }
        return true;
    }

    // Key faces change colour over 100 ms, later on a loaded machine: grabs the
    // window until both keyboards show the faces wanted, or the wait runs out,
    // and returns the last grab for the checks to read.
    QImage grabOnceShown(std::initializer_list<Face> lightFaces, std::initializer_list<Face> darkFaces)
    {
        QImage grab;
        // Not fatal here: the checks on the grab say what is wrong.
        (void)tavimora::ui::waitUntil([&] {
            grab = ui.window()->grabWindow();
            return facesShow(grab, light, lightFaces) && facesShow(grab, dark, darkFaces);
        });
        return grab;
    }

    void expectFaces(const QImage &grab, QQuickItem *keyboard, std::initializer_list<Face> faces)
    {
        for (const Face &f : faces) {
            SCOPED_TRACE(f.key.toStdString());
            QQuickItem *k = key(keyboard, f.key);
            ASSERT_TRUE(k);
            EXPECT_EQ(k->property("highlighted").toBool(), f.highlighted);
            EXPECT_EQ(faceColour(grab, keyboard, f.key).name(), f.color.name());
        }
    }

    QmlWindow ui{kBothThemes};
    QQuickItem *light = nullptr;
    QQuickItem *dark = nullptr;
};

TEST_F(OnScreenKeyboardUi, DrawsBothThemesWithTheNextKeyAndItsShiftLit)
{
    EXPECT_EQ(light->size(), QSizeF(688, 296));
    const QImage grab = ui.screenshot(u"keyboard-light-and-dark"_s);
    saveItemScreenshot(grab, light, u"keyboard-light"_s);
    saveItemScreenshot(grab, dark, u"keyboard-dark"_s);

    // ၡ is Shift+Q: q and the right Shift, never the left one.
    expectFaces(grab, light, {
        {u"q"_s, true, QColor("#dbe4ff")},
        {u"shift-right"_s, true, QColor("#dbe4ff")},
        {u"shift-left"_s, false, QColor("#ffffff")},
        {u"w"_s, false, QColor("#ffffff")},
        {u"space"_s, false, QColor("#ffffff")},
    });
    // ၢ် is Shift+.: "." and the left Shift; the lit face is the same blue in
    // the dark theme.
    expectFaces(grab, dark, {
        {u"."_s, true, QColor("#dbe4ff")},
        {u"shift-left"_s, true, QColor("#dbe4ff")},
        {u"shift-right"_s, false, QColor("#0f172a")},
        {u"q"_s, false, QColor("#0f172a")},
    });
    // The box background, between the first row and the top border.
    EXPECT_EQ(pixelAt(grab, light, 344, 8).name(), "#f1f5f9");
    EXPECT_EQ(pixelAt(grab, dark, 344, 8).name(), "#111827");

    // The lit Shift's caption turns brand blue; the other keeps the grey.
    EXPECT_EQ(ui.item(key(light, u"shift-right"_s), u"caption"_s)->property("color").value<QColor>().name(), "#4263eb");
    EXPECT_EQ(ui.item(key(light, u"shift-left"_s), u"caption"_s)->property("color").value<QColor>().name(), "#64748b");
    EXPECT_EQ(ui.item(key(dark, u"shift-right"_s), u"caption"_s)->property("color").value<QColor>().name(), "#94a3b8");
}

TEST_F(OnScreenKeyboardUi, CharacterKeysShowFourLabelsInTheKarenFont)
{
    const struct {
        const char *label;
        QString text;
        int pixelSize;
        bool left;
        bool top;
    } labels[] = {
        {"latinUpper", u"L"_s, 9, true, true},
        {"legendUpper", u"\u101C\u102E\u1064"_s, 11, false, true},
        {"latinLower", u"l"_s, 9, true, false},
        {"legendLower", u"\u1030"_s, 11, false, false},
    };
    QQuickItem *l = key(light, u"l"_s);
    ASSERT_TRUE(l);
    for (const auto &c : labels) {
        SCOPED_TRACE(c.label);
        QQuickItem *text = ui.item(l, QString::fromLatin1(c.label));
        ASSERT_TRUE(text);
        EXPECT_EQ(text->property("text").toString(), c.text);
        const QFont font = text->property("font").value<QFont>();
        EXPECT_EQ(font.pixelSize(), c.pixelSize);
        EXPECT_EQ(QFontInfo(font).family(), "Padauk");
        // Each label sits in its own quarter of the key.
        const QRectF r = text->mapRectToItem(l, text->boundingRect());
        EXPECT_EQ(r.center().x() < l->width() / 2, c.left);
        EXPECT_EQ(r.center().y() < l->height() / 2, c.top);
    }
}

TEST_F(OnScreenKeyboardUi, MovesTheLightWhenTheUnitChanges)
{
    light->setProperty("currentUnit", u" "_s);
    dark->setProperty("currentUnit", QString());
    dark->setProperty("compositeUnit", u"\u101C\u102E\u1064"_s); // လီၤ, whatever the current unit
    const std::initializer_list<Face> lightFaces = {
        {u"space"_s, true, QColor("#dbe4ff")},
        {u"q"_s, false, QColor("#ffffff")},
        {u"shift-right"_s, false, QColor("#ffffff")},
    };
    const std::initializer_list<Face> darkFaces = {
        {u"l"_s, true, QColor("#dbe4ff")},
        {u"shift-left"_s, true, QColor("#dbe4ff")},
        {u"."_s, false, QColor("#0f172a")},
    };
    (void)grabOnceShown(lightFaces, darkFaces);
    const QImage grab = ui.screenshot(u"keyboard-space-and-composite"_s);
    expectFaces(grab, light, lightFaces);
    expectFaces(grab, dark, darkFaces);

    light->setProperty("currentUnit", QString());
    const auto highlighted = [&] {
        return light->property("keys").value<QObject *>()->property("highlightedKeys").value<QList<int>>();
    };
    (void)tavimora::ui::waitUntil([&] { return highlighted().isEmpty(); });
    EXPECT_TRUE(highlighted().isEmpty());
}

TEST(KeyboardRegionUi, ScalesTheKeyboardAboutTheTopCentreOfItsBox)
{
    QmlWindow ui(R"(
import QtQuick
import Tavimora.Keyboard

Window {
    width: 1000
    height: 900
    color: "#f8fafc"
    KeyboardRegion {
        objectName: "region"
        width: 500
        currentUnit: "\u1002"
    }
}
)");
    ASSERT_TRUE(ui.error().isEmpty()) << ui.error().toStdString();
    QQuickItem *region = ui.item(u"region"_s);
    ASSERT_TRUE(region);
    QQuickItem *keyboard = region->property("keyboard").value<QQuickItem *>();
    ASSERT_TRUE(keyboard);
    // A screen reader hears the drawing as one node that names the next key.
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(keyboard);
    ASSERT_TRUE(accessible);
    EXPECT_EQ(accessible->text(QAccessible::Name), "On-screen keyboard");
    EXPECT_EQ(accessible->text(QAccessible::Description), u"Next key: Shift + 8 (\u1002)"_s);

    // The default rule: the region's width decides, between 0.46 and 1.1 (a
    // screen's own rule is tested with its model).
    const struct {
        qreal width;
        qreal scale;
    } cases[] = {
        {500, 498.0 / 688},
        {1000, 1.1},
        {200, 0.46},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "width " << c.width);
        region->setWidth(c.width);
        EXPECT_NEAR(region->property("keyboardScale").toDouble(), c.scale, 1e-9);
        EXPECT_EQ(region->implicitHeight(), std::ceil(296 * c.scale));
        // The scaled box hangs from the middle of the region's top edge.
        const QRectF box = keyboard->mapRectToItem(region, QRectF(0, 0, 688, 296));
        EXPECT_NEAR(box.top(), 0, 1e-6);
        EXPECT_NEAR(box.center().x(), c.width / 2, 1e-6);
        EXPECT_NEAR(box.width(), 688 * c.scale, 1e-6);
    }

    region->setWidth(500);
    ASSERT_TRUE(tavimora::ui::waitForFrame(ui.window()));
    ui.screenshot(u"keyboard-region-500"_s);
}
