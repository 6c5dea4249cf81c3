/*
 * Checks settings, icons and fonts through the public calls of their classes. QTEST_MAIN creates
 * the application object and runs the private slots in order on one BasicsTest. Each slot makes
 * the objects it needs, so none relies on the result of another.
 */
#include <ZCIcon.h>
#include <ZCSettings.h>
#include <ZFont.h>

#include <QJSEngine>
#include <QtTest>

class BasicsTest : public QObject
{
    Q_OBJECT
private slots:
    void settingsGroupsLieUnderTheRoot()
    {
        ZCSettings("MainWindow").setValue("Maximized", true);

        QCOMPARE(ZCSettings("MainWindow").value("Maximized").toBool(), true);
        QCOMPARE(ZCSettings(QString()).childGroups(), QStringList{"MainWindow"});
        // Reading the store through a plain QSettings shows where the value really lies: the group
        // has to become a key prefix directly under the application's root.
        QVERIFY(QSettings("Zarnik", QCoreApplication::applicationName()).contains("MainWindow/Maximized"));
    }

    void iconsComeFromTheBundleAndTheCache()
    {
        const QString path = ":/Resources/tv_pantalla.png";
        const QPixmap pixmap = ZCIcon().GetPixmapCache(path);
        QVERIFY(!pixmap.isNull());
        // Equal cache keys mean shared pixmap data, so a second, separate ZCIcon must get the
        // picture already loaded and not decode it again.
        QCOMPARE(ZCIcon().GetPixmapCache(path).cacheKey(), pixmap.cacheKey());
        QVERIFY(ZCIcon(path).GetPixmapCache(":/nothing.png").isNull());

        ZCIcon icon;
        icon = pixmap;
        const QVariant variant = icon;
        QCOMPARE(variant.value<QIcon>().pixmap(pixmap.size()).toImage(), pixmap.toImage());
    }

    void aWidgetsFontIsReadAsACopy()
    {
        QWidget widget;
        ZFont *font = ZFont::FromWidget(&widget);
        QCOMPARE(font->parent(), &widget);

        font->setPointSize(31);
        QVERIFY(widget.font().pointSize() != 31);
        ZFont::ApplyTo(&widget, font);
        // A null font has to be ignored, leaving the 31 points applied just before.
        ZFont::ApplyTo(&widget, nullptr);
        QCOMPARE(widget.font().pointSize(), 31);
    }

    void scriptsMakeFonts()
    {
        QJSEngine engine;
        engine.globalObject().setProperty("ZFont", engine.newQMetaObject<ZFont>());
        // The spacing of -1.9 is expected back as -1: the fraction is cut off towards zero, where
        // rounding would give -2.
        const QJSValue result = engine.evaluate(R"(
            var font = new ZFont("Serif", 14);
            font.setWeight(ZFont.DemiBold);
            font.setLetterSpacing(ZFont.AbsoluteSpacing, -1.9);
            [font.family(), font.pointSize(), font.bold(), font.letterSpacing(), new ZFont("Mono").family()].join())");
        QCOMPARE(result.toString(), "Serif,14,true,-1,Mono");
    }

    void aVariantHoldsAnObjectOnlyForScripts()
    {
        const QFont font("Serif", 9);
        QCOMPARE(ZFont::ToVariant(this, font), QVariant(font));

        QJSEngine engine;
        const QJSValue context = engine.newQObject(new QObject);
        // The font object made for a script context passes to the caller, so the unique_ptr
        // deletes it.
        const std::unique_ptr<ZFont> object(ZFont::ToVariant(context.toQObject(), font).value<ZFont *>());
        QVERIFY(object);
        QCOMPARE(object->font(), font);
    }
};

QTEST_MAIN(BasicsTest)
#include "tst_basics.moc"
