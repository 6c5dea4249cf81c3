/*
 * Tests the kit's proxy style from installation to painting: how it wraps the application's style
 * or slips beneath a style sheet, how a theme file changes palettes, metrics, hints and images,
 * and how state fades and click lights run. The tests share the application's style and one
 * temporary folder with a theme, so init() puts a plain Fusion proxy back before each of them, and
 * the test that spoils the theme file rewrites it. Some tests take the wrapper from ensureStyle()
 * and load a theme into it, others work on an OpenStyle of their own.
 */
#include "Files.h"
#include "KitStyleSupport.h"
#include "SwappedFile.h"

#include <KrvClickLightAnimation.h>
#include <KrvDpi.h>
#include <KrvStyleAnimation.h>
#include <KrvStyleOption.h>
#include <KrvToolTip.h>

#include <QtTest>
#include <QtWidgets>

using namespace Korvan;

namespace {

// The palettes are split by theme name: Night gives QLabel a WindowText and a Link, Day a
// WindowText only, which lets a test see whether a color outlives its theme. Metrics and hints
// name no theme.
constexpr char theme[] = R"(<STYLE version="1.0">
<global>
  <palette theme="Night"><colors colorGroup="Active"><color colorRole="Window">#102030</color></colors>
                         <colors colorGroup="All"><color colorRole="Base">#ff00ff</color></colors></palette>
  <pixelMetric><metric number="ScrollBarExtent" scalableDpi="false">31</metric>
               <metric number="TitleBarButtonSize" scalableDpi="false">33</metric></pixelMetric>
  <styleHint><hint number="Slider_SnapToValue">7</hint><hint number="DockSysMenuButtonVisible">1</hint></styleHint>
  <standardPixmap><colorState theme="Night" state="Gray">#00ff00</colorState>
    <pixmap id="Image_GroupOption">group_option-9x9.png</pixmap></standardPixmap>
</global>
<widget className="QLabel">
  <palette theme="Night"><colors colorGroup="All"><color colorRole="WindowText">#ffff00</color>
                                                  <color colorRole="Link">#ffff00</color></colors></palette>
  <palette theme="Day"><colors colorGroup="All"><color colorRole="WindowText">#0000ff</color></colors></palette>
  <pixmaps><pixmap theme="Single" id="Face">strips.png</pixmap></pixmaps>
</widget>
<widget className="QMenuBar"><pixelMetric><metric number="MenuBarHMargin" scalableDpi="false">13</metric></pixelMetric></widget>
<widget className="RibbonSliderSlider"><pixelMetric><metric number="SliderLength" scalableDpi="false">21</metric></pixelMetric></widget>
</STYLE>)";

/// Keeps the kit style in place as a grid does.
class StyleKeeper : public QWidget
{
public:
    StyleKeeper() { CommonStyle::ensureStyle(); }

protected:
    void changeEvent(QEvent *event) override
    {
        // Replacing the application's style sends this event before setStyle() returns, so the kit
        // style is back by the time the caller goes on. Installing it can raise the event again,
        // which ends there because ensureStyle() keeps a kit style it finds.
        if (event->type() == QEvent::StyleChange)
            CommonStyle::ensureStyle();
    }
};

// Paints line edit panels in a plain green that a test can look for, and reports them as drawn by
// returning true.
class DerivedTheme : public CommonStylePrivate
{
public:
    bool isKorvanStyle() const override { return true; }

    bool drawPanelLineEdit(const QStyleOption *option, QPainter *painter, const QWidget *) const override
    {
        painter->fillRect(option->rect, Qt::green);
        return true;
    }
};

} // namespace

class TestKitStyle : public QObject
{
    Q_OBJECT

private:
    // The application takes ownership of the style and deletes it when another is set, so the
    // returned pointer is good only until then. The default argument is evaluated at each call,
    // which gives each style a private part of its own.
    static OpenStyle *install(CommonStylePrivate *part = new CommonStylePrivate)
    {
        auto *style = new OpenStyle(part);
        QApplication::setStyle(style);
        return style;
    }

    static void installPlainProxy() { QApplication::setStyle(new QProxyStyle("Fusion")); }
    QString themeFolder() const { return m_folder.path() + '/'; }

    QTemporaryDir m_folder;

private slots:
    void initTestCase() { writeFile(m_folder.filePath("styleconfig.xml"), theme); }

    void init()
    {
        // Without a sheet QApplication::style() is the proxy itself, which installsOnce() compares
        // with. Replacing the style also drops the previous test's kit style together with its
        // theme.
        qApp->setStyleSheet(QString());
        installPlainProxy();
    }

    void installsOnce()
    {
        QStyle *before = QApplication::style();
        CommonStyle *kit = CommonStyle::ensureStyle();
        QCOMPARE(QApplication::style(), kit);
        QCOMPARE(kit->baseStyle(), before);
        QCOMPARE(CommonStyle::ensureStyle(), kit);

        // Each proxy takes ownership of the style it wraps, so the kit style survives the
        // setStyle() that replaces it. ensureStyle() then has to find it two layers down and leave
        // the outer proxy in place.
        auto *outer = new QProxyStyle(new QProxyStyle(kit));
        QApplication::setStyle(outer);
        QCOMPARE(CommonStyle::ensureStyle(), kit);
        QCOMPARE(QApplication::style(), outer);
    }

    void installsBeneathAStyleSheet()
    {
        const QString sheet = "QLabel { color: red }";
        qApp->setStyleSheet(sheet);
        QLabel label;
        label.ensurePolished();

        // Beneath a sheet the call answers null although the style is installed, and
        // krv_getStyle() is the way to reach it.
        QCOMPARE(CommonStyle::ensureStyle(), nullptr);
        QVERIFY(qobject_cast<CommonStyle *>(krv_getStyle(QApplication::style())));
        QCOMPARE(krv_getPixelMetric(CommonStyle::PM_GridHeaderButtonSize, &label), 9);
        QCOMPARE(qApp->styleSheet(), sheet);
        QCOMPARE(label.palette().color(QPalette::WindowText), QColor(Qt::red));
    }

    void switchingStylesPilesNothingUp_data()
    {
        QTest::addColumn<QString>("sheet");
        QTest::newRow("plain") << "";
        QTest::newRow("under a sheet") << "QWidget { color: red }";
    }

    void switchingStylesPilesNothingUp()
    {
        QFETCH(QString, sheet);
        qApp->setStyleSheet(sheet);
        StyleKeeper keepers[2];
        for (QWidget &keeper : keepers)
            keeper.show();

        for (const char *key : {"Windows", "Fusion", "Windows"}) {
            QApplication::setStyle(new QProxyStyle(key));
            // The two are the new proxy and the kit style around it. A third would mean that an
            // old wrapper was kept or that the second keeper wrapped the style again.
            QCOMPARE(qApp->findChildren<QProxyStyle *>().size(), 2);
            QCOMPARE(krv_getPixelMetric(CommonStyle::PM_GridHeaderButtonSize, &keepers[0]), 9);
            QCOMPARE(qApp->styleSheet(), sheet);
        }
    }

    void themesReachOpenWindows()
    {
        CommonStyle *kit = CommonStyle::ensureStyle();
        QWidget window;
        QLabel label(&window), ownColor(&window), ownSheet(&window);
        ownSheet.setStyleSheet("margin: 1px");
        QPalette red;
        red.setColor(QPalette::WindowText, Qt::red);
        // Only WindowText is set on this palette, so the widget keeps its red and still takes Link
        // from the theme.
        ownColor.setPalette(red);
        window.show();
        const QPalette original = label.palette();
        const auto color = [](const QWidget &widget, QPalette::ColorRole role) {
            return widget.palette().color(QPalette::Active, role);
        };

        kit->setStyleConfig(themeFolder(), "Night");
        // The window's color may arrive only once events run, hence the waiting compare, while the
        // QLabel colors have to be there as soon as setStyleConfig() returns, as the Day lines
        // check.
        QTRY_COMPARE(color(window, QPalette::Window), QColor("#102030"));
        QCOMPARE(color(window, QPalette::Base), original.color(QPalette::Active, QPalette::Base));
        QCOMPARE(color(label, QPalette::WindowText), QColor(Qt::yellow));
        QCOMPARE(color(ownColor, QPalette::WindowText), QColor(Qt::red));
        QCOMPARE(color(ownColor, QPalette::Link), QColor(Qt::yellow));
        QCOMPARE(color(ownSheet, QPalette::WindowText), QColor(Qt::yellow));

        kit->setStyleConfig(themeFolder(), "Day");
        QCOMPARE(color(label, QPalette::WindowText), QColor(Qt::blue));
        // Day names no Link, so the original color has to return instead of Night's yellow.
        QCOMPARE(color(label, QPalette::Link), original.color(QPalette::Link));
        // The folder's theme lists Image_GroupOption as its only standard image. This arrow is
        // therefore null until the Default theme is loaded, and is not borrowed from there.
        QVERIFY(kit->standardPixmap(CommonStyle::SP_RibbonShadedArrowUp).isNull());

        kit->setStyleConfig(":/res/Base/", "Default");
        QTRY_COMPARE(label.palette(), original);
        QCOMPARE(color(ownColor, QPalette::WindowText), QColor(Qt::red));
        QVERIFY(!kit->standardPixmap(CommonStyle::SP_RibbonShadedArrowUp).isNull());
    }

    void reportsACutOffTheme()
    {
        const QTemporaryDir folder;
        writeFile(folder.filePath("styleconfig.xml"), "<STYLE version=\"1.0\">\n<global>\n  <palette");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Line 3, column \\d+"));
        CommonStyle::ensureStyle()->setStyleConfig(folder.path() + '/', "Night");
    }

    void readsNoThemeWhoseEntitiesStandForTooMuch()
    {
        // Qt bounds what each reference adds, not all of them: these 20 KB stand for 20 million characters.
        const QTemporaryDir folder;
        // The entity holds 4000 characters and is used 5000 times, 4000 * 5000 = 20,000,000, while
        // the file itself stays near 4000 + 3 * 5000 = 19,000 bytes.
        writeFile(folder.filePath("styleconfig.xml"), "<!DOCTYPE STYLE [<!ENTITY x '" + QByteArray(4000, 'x')
                                                          + "'>]><STYLE version=\"1.0\"><global><x a=\""
                                                          + QByteArray("&x;").repeated(5000) + "\"/></global></STYLE>");
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("styleconfig.xml: its entities stand for too much text$"));
        CommonStyle::ensureStyle()->setStyleConfig(folder.path() + '/', "Night");
    }

    void leavesIgnoredWidgetsToTheWrappedStyle()
    {
        CommonStyle *kit = CommonStyle::ensureStyle();
        const QColor platformWindow = QApplication::palette().color(QPalette::Window);
        kit->setStyleConfig(themeFolder(), "Night");
        QDialog dialog;
        QFrame frame(&dialog);
        QLineEdit edit(&frame);
        QScrollBar bar;
        dialog.show();
        // 31 is the theme's ScrollBarExtent, so a widget that answers it is styled by the kit, and
        // one that does not is left to the wrapped style.
        const auto governed = [](const QWidget &widget) {
            return krv_getPixelMetric(QStyle::PM_ScrollBarExtent, &widget) == 31;
        };
        // Created after show(), so that the first polishing of the dialog is not counted.
        QSignalSpy polished(kit, &CommonStyle::widgetPolished);

        kit->setDialogsIgnored(false);
        QVERIFY(governed(edit) && polished.isEmpty());

        // The property has to do what the setter does. Dialog, frame and line edit are polished
        // once each, which makes 3, while the scroll bar is a window of its own and stays with the
        // kit.
        kit->setProperty("ignoreDialogs", true);
        QVERIFY(!governed(edit) && governed(bar));
        QCOMPARE(polished.size(), 3);
        QCOMPARE(edit.palette().color(QPalette::Active, QPalette::Window), platformWindow);

        kit->setScrollBarsIgnored(true);
        kit->setDialogsIgnored(false);
        QVERIFY(governed(edit) && !governed(bar));
        QTRY_COMPARE(edit.palette().color(QPalette::Active, QPalette::Window), QColor("#102030"));
    }

    void adjustsThePalettesOfHostWidgets()
    {
        CommonStyle::ensureStyle();
        const QPalette base = QApplication::palette();
        StandIn<> ribbon("RibbonBar"), title("DockTitleBar");
        ribbon.ensurePolished();
        title.ensurePolished();
        QCOMPARE(ribbon.palette().color(QPalette::Inactive, QPalette::ButtonText), base.dark().color().darker(240));
        QCOMPARE(title.palette().color(QPalette::Active, QPalette::Window), base.highlight().color().lighter(150));

        installPlainProxy();
        // A resolve mask of 0 means that no role is set on the widget itself, so the kit's colors
        // are gone and the palette is inherited again.
        QCOMPARE(ribbon.palette().resolve(), 0U);
        QCOMPARE(title.palette().resolve(), 0U);
    }

    void metrics_data()
    {
        // Unsigned because numbers such as 0xf0000001 are too large for an int. metrics() casts
        // them at the call.
        QTest::addColumn<uint>("metric");
        QTest::addColumn<QByteArray>("widgetClass");
        QTest::addColumn<int>("value");
        const auto row = [](const char *name, uint metric, const QByteArray &widgetClass, int value) {
            QTest::newRow(name) << metric << widgetClass << value;
        };
        const QProxyStyle fusion("Fusion");
        // The theme keeps this value under QMenuBar, yet the widget has no class name here, so the
        // entry is found by the metric and not by the widget.
        row("class entry", QStyle::PM_MenuBarHMargin, "", 13);
        row("global entry", QStyle::PM_ScrollBarExtent, "", 31);
        row("no entry", QStyle::PM_SliderLength, "", fusion.pixelMetric(QStyle::PM_SliderLength));
        row("own answer before the entry", QStyle::PM_ScrollBarExtent, "RibbonGallery", 14);
        // The entry is 21, and integer division by 2 gives 10.
        row("halved", QStyle::PM_SliderLength, "RibbonSliderSlider", 10);
        row("dock button", QStyle::PM_TitleBarButtonSize, "DockTitleBar", 33);
        // The theme's global 33 is meant for dock title bars, so a widget that is none gets
        // Fusion's size.
        row("other button", QStyle::PM_TitleBarButtonSize, "", fusion.pixelMetric(QStyle::PM_TitleBarButtonSize));
        row("dock button margin", QStyle::PM_DockWidgetTitleBarButtonMargin, "DockTitleBar", 0);
        row("title bar", QStyle::PM_TitleBarHeight, "", 24);
        row("dock window", QStyle::PM_TitleBarHeight, "DockWindow",
            fusion.pixelMetric(QStyle::PM_MdiSubWindowFrameWidth));
        row("system menu icon", QStyle::PM_SmallIconSize, "RibbonSystemMenu", 32);
        // Hosts ask by number.
        row("scroll button", 0xf0000001, "", 12);
        row("groups header", 0xf0000008, "", 3 * QApplication::fontMetrics().height());
        row("header button", 0xf0000009, "", 9);
    }

    void metrics()
    {
        QFETCH(uint, metric);
        QFETCH(QByteArray, widgetClass);
        CommonStyle::ensureStyle()->setStyleConfig(themeFolder(), "Night");
        const StandIn<> widget(widgetClass);
        QTEST(krv_getPixelMetric(int(metric), &widget), "value");
    }

    void hints()
    {
        CommonStyle *kit = CommonStyle::ensureStyle();
        const StandIn<> popup("PopupMenu"), tab("RibbonTab");
        QVERIFY(kit->styleHint(QStyle::SH_Menu_Scrollable));
        QVERIFY(!kit->styleHint(QStyle::SH_Menu_Scrollable, nullptr, &popup));
        QVERIFY(!kit->styleHint(QStyle::SH_UnderlineShortcut, nullptr, &tab));
        QVERIFY(!kit->styleHint(CommonStyle::SH_DockSysMenuButtonVisible));

        // The margins start at 5 so that a call which left them alone would show.
        HintReturnSysFrameMenuStyleOption frame(QMargins(5, 5, 5, 5));
        QVERIFY(kit->styleHint(CommonStyle::SH_RibbonSysFrameMenuMargins, nullptr, nullptr, &frame));
        QCOMPARE(frame.margins, QMargins(1, 7, 1, 29));

        kit->setStyleConfig(themeFolder(), "Night");
        QCOMPARE(kit->styleHint(QStyle::SH_Slider_SnapToValue), 7);
        QVERIFY(kit->styleHint(CommonStyle::SH_DockSysMenuButtonVisible));
    }

    void sizesMenuItems()
    {
        const CommonStyle *kit = CommonStyle::ensureStyle();
        QStyleOptionMenuItem item;
        item.text = "Open";
        // The small text keeps the item low, so that the height of 22 comes from the kit and not
        // from the font.
        item.font.setPixelSize(8);
        item.fontMetrics = QFontMetrics(item.font);
        const auto size = [&](const QStyle *style, const QWidget *menu = nullptr) {
            return style->sizeFromContents(QStyle::CT_MenuItem, &item, {40, 10}, menu);
        };

        QCOMPARE(size(kit), QSize(size(kit->baseStyle()).width(), 22));
        item.checkType = QStyleOptionMenuItem::NonExclusive;
        QCOMPARE(size(kit).width(), size(kit->baseStyle()).width() + 22);

        const StandIn<> systemMenu("RibbonSystemMenu");
        // The sum starts from the contents width of 40, not from the wrapped style's answer: 40 -
        // 6 + 16 + 27 = 77. The separator below does not lose the 6 and is 83 wide.
        QCOMPARE(size(kit, &systemMenu), QSize(40 - 6 + 16 + 27, kit->pixelMetric(QStyle::PM_LargeIconSize)));

        item.text.clear();
        item.menuItemType = QStyleOptionMenuItem::Separator;
        QCOMPARE(size(kit), size(kit->baseStyle()));
        QCOMPARE(size(kit, &systemMenu), QSize(40 + 16 + 27, 9));
    }

    void recolorsGlyphs()
    {
        CommonStyle *kit = CommonStyle::ensureStyle();
        const auto has = [](const QPixmap &pixmap, QRgb color) {
            // ARGB32 takes four bytes a pixel and so has no padding at the end of a row, which
            // lets one count run over width * height pixels.
            const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
            const auto *pixels = reinterpret_cast<const QRgb *>(image.constBits());
            return std::count(pixels, pixels + image.width() * image.height(), color) > 0;
        };
        QStyleOption enabled;
        enabled.state = QStyle::State_Enabled;
        QVERIFY(has(kit->standardPixmap(CommonStyle::SP_RibbonGroupOption, &enabled), 0xff000000));
        QVERIFY(has(kit->standardPixmap(CommonStyle::SP_RibbonGroupOption), 0xff5a5a5a));

        // Children on the stack are declared after their parents, so they are destroyed first and
        // no parent deletes them. The button sits in a bar within a title bar, and with a black
        // Window color its arrow has to be white.
        StandIn<> title("RibbonTitleBarWidget"), bar("RibbonQuickAccessBar", &title),
            button("RibbonQuickAccessButton", &bar);
        enabled.palette.setColor(QPalette::Window, Qt::black);
        QVERIFY(has(kit->standardPixmap(CommonStyle::SP_RibbonButtonPopupMenu, &enabled, &button), 0xffffffff));

        kit->setStyleConfig(themeFolder(), "Night");
        // The theme has a color for Gray alone. The glyph asked for without an option takes that
        // green, and the enabled one has no color and comes back null.
        QVERIFY(has(kit->standardPixmap(CommonStyle::SP_RibbonGroupOption), 0xff00ff00));
        QVERIFY(kit->standardPixmap(CommonStyle::SP_RibbonGroupOption, &enabled).isNull());
    }

    void cutsAndCachesWidgetImages()
    {
        // Three strips of 30 rows each: two red ones, then a blue one from row 60 with a magenta
        // corner of 2 by 2.
        const QImage strips = painted({30, 90}, [](QPainter *painter) {
            painter->fillRect(0, 0, 30, 60, Qt::red);
            painter->fillRect(0, 60, 30, 30, Qt::blue);
            painter->fillRect(0, 60, 2, 2, Qt::magenta);
        });
        QVERIFY(strips.save(m_folder.filePath("strips.png")));
        OpenStyle style;
        style.setStyleConfig(themeFolder(), "Single");
        const QMargins margins(2, 2, 2, 2);

        // Strip 2 of 3 starts at row 2 * 90 / 3 = 60, the blue one. The margins of 2 keep its
        // corner unstretched, so pixel (1, 1) is still the magenta that the last argument turns
        // transparent.
        const QPixmap last = style.d->getCachedPixmap("QLabel", "Face", {60, 10}, 2, 3, margins, Qt::magenta);
        QCOMPARE(last.size(), QSize(60, 10));
        QCOMPARE(last.toImage().pixel(1, 1), 0U);
        QCOMPARE(last.toImage().pixelColor(30, 5), QColor(Qt::blue));
        // The cache does not go by the transparent color: blue would clear nearly the whole strip,
        // yet the first pixmap comes back.
        QCOMPARE(style.d->getCachedPixmap("QLabel", "Face", {60, 10}, 2, 3, margins, Qt::blue).cacheKey(),
                 last.cacheKey());
        QCOMPARE(style.d->getCachedPixmap("QLabel", "Face", {0, 0}, margins, {}).size(), strips.size());
        // A strip count of 0 gives a null pixmap instead of a division by zero.
        QVERIFY(style.d->getCachedPixmap("QLabel", "Face", {9, 9}, 0, 0, margins, {}).isNull());
        // The painter is null, so a missing image has to be reported before anything is drawn.
        QVERIFY(!style.d->drawWidgetPixmap("QLabel", "Missing", {0, 0, 9, 9}, nullptr, margins, {}));

        // Fifty kilobytes that a decoder makes 400 million pixels of draw nothing.
        QFile large(m_folder.filePath("strips.png"));
        QVERIFY(large.open(QIODevice::WriteOnly | QIODevice::Truncate));
        large.write(pngOfZeros({20000, 20000}));
        large.close();
        // Each of these checks asks for a new width, 61, then 62 and 63, because a size asked for
        // before could be answered from the cache without reading the file.
        QVERIFY(style.d->getCachedPixmap("QLabel", "Face", {61, 10}, margins, {}).isNull());

        // A pipe in the image's place is not read, though a picture comes through it, and neither is a configuration.
        QVERIFY(QFile::remove(m_folder.filePath("strips.png")));
        {
            const FedPipe pipe(m_folder.filePath("strips.png"), pngOf(strips));
            QVERIFY(style.d->getCachedPixmap("QLabel", "Face", {62, 10}, margins, {}).isNull());
        }
        QVERIFY(QFile::remove(m_folder.filePath("strips.png")));
        // With a readable picture back in place, the null pixmap below can only come from the
        // configuration not being read.
        QVERIFY(strips.save(m_folder.filePath("strips.png")));
        {
            const SwappedFile swapped(m_folder.filePath("styleconfig.xml"), theme);
            style.setStyleConfig(themeFolder(), "Single");
            QVERIFY(swapped.swapped());
            QVERIFY(style.d->getCachedPixmap("QLabel", "Face", {63, 10}, margins, {}).isNull());
        }
        QVERIFY(QFile::remove(m_folder.filePath("styleconfig.xml")));
        // Puts the theme back as initTestCase() wrote it, since the folder is shared.
        writeFile(m_folder.filePath("styleconfig.xml"), theme);

        // QIcon does not enlarge a pixmap on its own, so going from 16 to 32 is the work of
        // preparePixmap().
        const QIcon icon(QPixmap::fromImage(strips.copy(0, 0, 16, 16)));
        QCOMPARE(CommonStylePrivate::preparePixmap(icon, {32, 32}, QIcon::Normal, QIcon::Off, nullptr).size(),
                 QSize(32, 32));
    }

    void aDerivedThemeDrawsThroughItsHooks()
    {
        const OpenStyle *style = install(new DerivedTheme);
        QLineEdit edit;
        QCOMPARE(edit.grab().toImage().pixelColor(5, 5), QColor(Qt::green));
        QCOMPARE(style->pixelMetric(QStyle::PM_DockWidgetTitleBarButtonMargin), 5);
        QCOMPARE(style->pixelMetric(QStyle::PM_SliderThickness),
                 QCommonStyle().pixelMetric(QStyle::PM_SliderThickness));
        QStyleHintReturnVariant palette;
        QVERIFY(style->styleHint(CommonStyle::SH_TitleBarPalette, nullptr, nullptr, &palette));
        QCOMPARE(palette.variant.value<QPalette>(), style->standardPalette());

        edit.setToolTip("A hint");
        edit.show();
        // Sent directly, so the test needs no hovering. The tip that opens must be the kit's and
        // not Qt's.
        QHelpEvent help(QEvent::ToolTip, {5, 5}, edit.mapToGlobal({5, 5}));
        QApplication::sendEvent(&edit, &help);
        QTRY_VERIFY(ToolTip::isToolTipVisible());
        QVERIFY(!QToolTip::isVisible());
    }

    void fadesBetweenStates()
    {
        OpenStyle *style = install();
        auto box = std::make_unique<QCheckBox>();
        box->show();
        QVERIFY(QTest::qWaitForWindowActive(box.get()));
        // Painting is what shows the style a new state, so each toggle is followed by a grab.
        const auto toggled = [&] {
            box->toggle();
            return box->grab().toImage();
        };
        // The raw pointer is captured because box.get() is null after reset(). It dangles from
        // then on, so widgetAnimation() may look it up but must not follow it.
        const auto animated = [&, widget = box.get()] { return style->d->widgetAnimation(widget) != nullptr; };
        const QImage checked = toggled();
        toggled();
        QVERIFY(!animated());

        style->setAnimationEnabled(true);
        // Paints the unchecked state once with animation on, which gives the next toggle a state
        // to fade from.
        box->grab();
        QVERIFY(toggled() != checked);
        QVERIFY(animated());
        QTRY_VERIFY(!animated());
        QCOMPARE(box->grab().toImage(), checked);

        // A new size, hiding and deletion each have to end a running fade. The three parts from
        // here on start a fade and then do one of these.
        toggled();
        box->resize(box->size() * 2);
        box->grab();
        QVERIFY(!animated());

        toggled();
        box->hide();
        QVERIFY(!animated());

        toggled();
        QVERIFY(animated());
        box.reset();
        QVERIFY(!animated());
    }

    void checkBoxesOfAListDoNotFadeIntoEachOther()
    {
        OpenStyle *style = install();
        QListWidget list;
        for (const Qt::CheckState state : {Qt::Unchecked, Qt::Checked, Qt::Unchecked})
            (new QListWidgetItem("item", &list))->setCheckState(state);
        // One widget paints all three boxes and their states alternate. The step from one item to
        // the next is not to be taken for a toggle, so the first animated picture equals the still
        // one.
        const QImage still = list.grab().toImage();
        style->setAnimationEnabled(true);
        QCOMPARE(list.grab().toImage(), still);
    }

    void aSecondClickRestartsTheLight()
    {
        QWidget button;
        button.resize(40, 40);
        krv_clickLight(&button);
        const QPointer<ClickLightAnimation> light = button.findChild<ClickLightAnimation *>();
        // Partway through the run, so that a restart shows as a fall from 900 to 0.
        light->setCurrentTime(900);
        krv_clickLight(&button);
        QCOMPARE(button.findChildren<ClickLightAnimation *>().size(), 1);
        QCOMPARE(light->currentTime(), 0);

        QCursor::setPos(button.mapToGlobal({20, 20}));
        const QImage glow =
            painted({40, 40}, [&](QPainter *painter) { krv_paintLight(&button, painter, button.rect()); });
        const QImage frame =
            painted({40, 40}, [&](QPainter *painter) { krv_paintLightFrame(&button, painter, button.rect()); });
        // The glow leaves one pixel free on each side, 40 - 2 = 38, and the frame fills just that
        // pixel.
        QCOMPARE(inkBounds(glow), QRect(1, 1, 38, 38));
        QVERIFY(qAlpha(glow.pixel(20, 20)) > qAlpha(glow.pixel(2, 2)));
        QVERIFY(frame.pixel(0, 20) != 0 && frame.pixel(1, 20) == 0);

        light->setCurrentTime(light->duration());
        QTRY_VERIFY(!light);
    }
};

QTEST_MAIN(TestKitStyle)
#include "tst_kitstyle.moc"
