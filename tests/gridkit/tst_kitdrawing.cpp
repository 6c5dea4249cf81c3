/*
 * Renders style elements into off-screen images and checks their pixels, ink bounds and geometry,
 * so a change in the look shows up as a failed comparison. The small helpers build an option at
 * the origin, paint it through the application's style and return the image. For that reason
 * initTestCase has to install the style before a test draws, and m_style then gives the tests the
 * same object for metrics and for direct calls into its d pointer. Header labels are checked
 * differently: a recording proxy style notes which texts are drawn and how much room each one
 * gets. Two tests take their rows from the _data slot of the same name.
 */
#include "KitStyleSamples.h"
#include "KitStyleSupport.h"

#include <KrvPixmapTexture.h>

#include <QtTest>
#include <QtWidgets>

using namespace Korvan;

namespace {

constexpr QStyle::State Hovered = QStyle::State_Enabled | QStyle::State_MouseOver;

// Places the rectangle at the origin, so coordinates in the option are also pixel coordinates in
// the image that drawn() returns. A test that moves the rectangle must size its own image.
template <typename Option>
Option optionOf(const QSize &size, QStyle::State state = QStyle::State_Enabled)
{
    Option option;
    option.rect = QRect(QPoint(), size);
    option.state = state;
    return option;
}

// The type of the first argument picks the overload: primitive, control or complex control. The
// image is as large as the option's rectangle but ignores its position, so a rectangle moved off
// the origin would be partly cut off. The widget may be null.
QImage drawn(QStyle::PrimitiveElement element, const QStyleOption &option, const QWidget *widget = nullptr)
{
    return painted(option.rect.size(), [&](QPainter *p) { qApp->style()->drawPrimitive(element, &option, p, widget); });
}

QImage drawn(QStyle::ControlElement element, const QStyleOption &option, const QWidget *widget = nullptr)
{
    return painted(option.rect.size(), [&](QPainter *p) { qApp->style()->drawControl(element, &option, p, widget); });
}

QImage drawn(QStyle::ComplexControl control, const QStyleOptionComplex &option, const QWidget *widget = nullptr)
{
    return painted(option.rect.size(),
                   [&](QPainter *p) { qApp->style()->drawComplexControl(control, &option, p, widget); });
}

// A null bounding rectangle is the sign that nothing was painted.
bool isBlank(const QImage &image)
{
    return inkBounds(image).isNull();
}

// Each side becomes one solid red pixmap, so the list decides which sizes the icon offers, and a
// red pixel in a drawing proves that the icon was painted there.
QIcon squareIcon(std::initializer_list<int> sides)
{
    QIcon icon;
    for (const int side : sides) {
        QPixmap pixmap(side, side);
        pixmap.fill(Qt::red);
        icon.addPixmap(pixmap);
    }
    return icon;
}

/// The texts the styles beneath it draw, with the room each was given and the width it took.
class TextRecorder : public QProxyStyle
{
public:
    struct Text
    {
        QString text;
        int room;
        int width;
    };

    // QProxyStyle takes ownership of the CommonStyle and makes itself its proxy, so text that the
    // styles beneath draw through proxy() arrives in drawItemText below.
    TextRecorder() : QProxyStyle(new CommonStyle(QStringLiteral("Fusion"))) {}

    void drawItemText(QPainter *painter, const QRect &rect, int flags, const QPalette &palette, bool enabled,
                      const QString &text, QPalette::ColorRole role) const override
    {
        // The width is that of the widest line, measured in the painter's current font. For
        // "Qty\nWarehouse" it is the width of "Warehouse", not the sum of both.
        int width = 0;
        for (const QString &line : text.split('\n'))
            width = qMax(width, painter->fontMetrics().horizontalAdvance(line));
        // Recorded before the text is passed on, and with the room exactly as the caller gave it,
        // so a test can compare width with room.
        texts.append({text, rect.width(), width});
        QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, role);
    }

    // Mutable because drawItemText is const. The list grows with each paint until a test clears
    // it.
    mutable QVector<Text> texts;
};

} // namespace

class TestKitDrawing : public QObject
{
    Q_OBJECT

public:
    // QTEST_MAIN calls this before it constructs the application. Both the font DPI variable and
    // the scaling attribute are read during that construction, so setting them in initTestCase
    // would come too late.
    static void initMain()
    {
        // A DPI chosen by the caller of the test program is kept; 96 is only the default.
        if (qEnvironmentVariableIsEmpty("QT_FONT_DPI"))
            qputenv("QT_FONT_DPI", "96");
        QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, qEnvironmentVariableIsSet("ZCL_TEST_SCALING"));
    }

private:
    // Declared outside the slots section so that Qt Test does not run it as a test. It asks the
    // style for its own highlight colour, which keeps the expected value in menuItems in step with
    // the palette.
    QRgb highlight(bool pressed, bool border) const
    {
        return m_style->d->buttonHighlightColor({}, pressed, border, nullptr).rgba();
    }

    OpenStyle *m_style = nullptr;

private slots:
    void initTestCase()
    {
        QCoreApplication::setAttribute(Qt::AA_Use96Dpi, false); // QTEST_MAIN sets it
        // QApplication::setStyle takes ownership, so m_style must not be deleted here. The pointer
        // stays usable as long as no test installs another application style.
        m_style = new OpenStyle;
        QApplication::setStyle(m_style);
    }

    void everyElementDraws()
    {
        const QWidget plain;
        const qreal ratio = qApp->devicePixelRatio();
        // Both sides are booleans. At 96 DPI the title bar may take at most 24 device pixels, and
        // at another DPI it must take more. A metric of 24 at ratio 1 passes for 96, since 24 > 24
        // is false, but would fail for 144.
        QCOMPARE(qRound(ratio * m_style->pixelMetric(QStyle::PM_TitleBarHeight)) > 24, qgetenv("QT_FONT_DPI") != "96");

        for (const StyleSample &sample : styleSamples()) {
            // Covers a disabled, a hovered and a hovered and pressed look. Each is painted both
            // without a widget and with a plain one, so a sample must leave ink whether or not the
            // style has a widget to ask.
            for (const QStyle::State state : {QStyle::State(), Hovered, Hovered | QStyle::State_Sunken}) {
                const auto paint = [&](const QWidget *widget) {
                    return painted(
                        sample.size, [&](QPainter *painter) { sample.draw(m_style, state, painter, widget); }, ratio);
                };
                QVERIFY2(!isBlank(paint(nullptr)), sample.name);
                QVERIFY2(!isBlank(paint(&plain)), sample.name);
            }
        }
    }

    void anUnsuitableOptionDrawsNothing()
    {
        // Version 0 is below the version that the option classes declare, so qstyleoption_cast
        // yields null for them. The style must cope with that null and leave the image untouched.
        QStyleOptionComplex bare(0);
        bare.rect = QRect(0, 0, 30, 30);
        // Walks the first 21 values above the custom base of both enums. The number in the failure
        // message is the offset from that base.
        for (uint n = 1; n <= 21; ++n) {
            QVERIFY2(isBlank(drawn(QStyle::PrimitiveElement(QStyle::PE_CustomBase + n), bare)), QByteArray::number(n));
            QVERIFY2(isBlank(drawn(QStyle::ControlElement(QStyle::CE_CustomBase + n), bare)), QByteArray::number(n));
        }
    }

    void ordinaryWidgetsLookAsTheWrappedStyleDrawsThem()
    {
        const auto picture = [](QStyle *style) {
            // Built anew for each style, so the two pictures share no widget state. The form owns
            // the layout and, once they are added, the widgets.
            QWidget form;
            auto *layout = new QVBoxLayout(&form);
            for (QWidget *widget : std::initializer_list<QWidget *>{
                     new QLineEdit("text"), new QComboBox, new QScrollBar, new QPushButton("OK"), new QToolButton,
                     new QCheckBox("on"), new QTableWidget(2, 2)}) {
                layout->addWidget(widget);
            }
            // A style set on a parent does not pass to its children, so each descendant is given
            // it, including inner ones such as the table's headers and scroll bars. setStyle takes
            // no ownership, and the style must outlive the form.
            for (QWidget *widget : form.findChildren<QWidget *>())
                widget->setStyle(style);
            return form.grab().toImage();
        };
        QProxyStyle fusion("Fusion");
        QCOMPARE(picture(m_style), picture(&fusion));
    }

    void focusFrameOfAGrid()
    {
        const StandIn<> grid("Grid");
        auto focus = optionOf<QStyleOptionFocusRect>({20, 10}, QStyle::State_KeyboardFocusChange);
        focus.backgroundColor = Qt::red;
        const QImage image = drawn(QStyle::PE_FrameFocusRect, focus, &grid);
        QCOMPARE(inkBounds(image), focus.rect);
        // A transparent pixel counts as 0, so the sum equals opaque red only if one of the two
        // neighbours is red and the other clear, which is a dotted line. It doesn't matter which
        // of them has the dot; two red pixels would overflow to another value.
        QCOMPARE(image.pixel(4, 0) + image.pixel(5, 0), QColor(Qt::red).rgba());
        // The area one pixel inside the 20 by 10 rectangle must stay empty, so the frame is
        // exactly one pixel thick.
        QVERIFY(isBlank(image.copy(1, 1, 18, 8)));
    }

    void headerLabelOfAGrid()
    {
        StandIn<> grid("Grid");
        const auto plain = optionOf<QStyleOptionHeader>({120, 40});
        // Without the property set below, the grid's header label draws nothing.
        QVERIFY(isBlank(drawn(QStyle::CE_HeaderLabel, plain, &grid)));

        QTextDocument caption("Name");
        GridHeaderStyleOption header(plain);
        header.icon = squareIcon({64});
        header.scaleFactor = 2;
        header.textAlignment = Qt::AlignRight;
        header.textDocument = &caption;
        // The property carries a bare pointer, so the style works on this very object and writes
        // its results back into it. The header and its caption must therefore stay alive while the
        // label is drawn.
        grid.setProperty("krv_header_style_option", QVariant::fromValue<void *>(&header));
        const QImage image = drawn(QStyle::CE_HeaderLabel, plain, &grid);

        // Icon and margin are both multiplied by the scale factor. With a header margin of 4 this
        // gives 2 * (16 + 4) = 40, so the text keeps 120 - 40 = 80 pixels.
        const int textLeft = 2 * (16 + m_style->pixelMetric(QStyle::PM_HeaderMargin));
        QCOMPARE(header.rect, plain.rect.adjusted(textLeft, 0, 0, 0));
        QCOMPARE(caption.textWidth(), 120.0 - textLeft);
        // The 64 pixel icon is shrunk to 2 * 16 = 32 pixels, so column 31 is the last one it
        // covers.
        QCOMPARE(image.pixelColor(31, 16), QColor(Qt::red));
        // Right-aligned text has to end near the right edge at 120; left-aligned text would start
        // at textLeft instead.
        QVERIFY(inkBounds(image).right() > 110);
    }

    void headerLabelsOfItemViews_data()
    {
        // Column names and types must match the QFETCH calls of the test. A point size of 0 keeps
        // the table's own font.
        QTest::addColumn<Qt::Alignment>("alignment");
        QTest::addColumn<bool>("sorted");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<int>("pointSize");
        QTest::addColumn<Qt::TextElideMode>("elideMode");
        QTest::addColumn<bool>("withIcon");

        const Qt::TextElideMode none = Qt::ElideNone; // Qt's default for a header
        QTest::newRow("centred") << Qt::Alignment(Qt::AlignCenter) << false << false << 0 << none << false;
        QTest::newRow("centred, selected") << Qt::Alignment(Qt::AlignCenter) << false << true << 0 << none << false;
        QTest::newRow("left, sorted") << (Qt::AlignLeft | Qt::AlignVCenter) << true << false << 0 << Qt::ElideRight
                                      << false;
        QTest::newRow("left, large, icon")
            << (Qt::AlignLeft | Qt::AlignVCenter) << false << false << 20 << Qt::ElideRight << true;
        QTest::newRow("right, selected, sorted, large")
            << (Qt::AlignRight | Qt::AlignVCenter) << true << true << 20 << Qt::ElideRight << false;
        QTest::newRow("right, middle, icon")
            << (Qt::AlignRight | Qt::AlignVCenter) << false << false << 0 << Qt::ElideMiddle << true;
    }

    /// A label is drawn whole at its header's size hint and elided where it does not fit, never cut.
    void headerLabelsOfItemViews()
    {
        QFETCH(Qt::Alignment, alignment);
        QFETCH(bool, sorted);
        QFETCH(bool, selected);
        QFETCH(int, pointSize);
        QFETCH(Qt::TextElideMode, elideMode);
        QFETCH(bool, withIcon);

        const QStringList labels = {"Article", "Qty", "Warehouse"};
        QStandardItemModel model(1, labels.size());
        model.setHorizontalHeaderLabels(labels);
        for (int column = 0; column < labels.size(); ++column) {
            model.horizontalHeaderItem(column)->setTextAlignment(alignment);
            if (withIcon)
                model.horizontalHeaderItem(column)->setIcon(squareIcon({16}));
        }
        QTableView table;
        QFont font = table.font();
        if (pointSize)
            font.setPointSize(pointSize);
        table.setFont(font);
        table.setModel(&model);
        table.setSortingEnabled(sorted);
        QHeaderView *header = table.horizontalHeader();
        header->setTextElideMode(elideMode);
        TextRecorder recorder;
        // Only the header gets the recorder, so texts drawn by the table's cells don't end up in
        // the list.
        header->setStyle(&recorder);
        table.resize(600, 200);
        table.show();
        if (selected) {
            // The model has a single row, so selecting its one cell selects the whole column, and
            // the header draws that section as selected.
            for (int column = 0; column < labels.size(); ++column)
                table.selectionModel()->select(model.index(0, column), QItemSelectionModel::Select);
        }

        // Sets each section to its size hint minus the given pixels, then paints the header and
        // returns what that paint recorded. Clearing comes just before the grab, so texts from
        // earlier paints don't count.
        const auto drawnLabels = [&](int less) {
            for (int column = 0; column < labels.size(); ++column)
                header->resizeSection(column, header->sectionSizeHint(column) - less);
            recorder.texts.clear();
            header->grab();
            return recorder.texts;
        };
        for (const TextRecorder::Text &label : drawnLabels(0)) {
            QVERIFY2(labels.contains(label.text), qPrintable(label.text));
            QVERIFY2(label.width <= label.room, qPrintable(label.text));
        }
        // The smaller step may still fit within the margins, so a whole label is accepted as well
        // as one with an ellipsis. The rows with ElideNone are held to the same rule: the text
        // must not be wider than its room.
        for (const int less : {3, 12}) {
            const QVector<TextRecorder::Text> texts = drawnLabels(less);
            // Makes sure that no label vanishes when its section gets narrow; otherwise the loop
            // below could pass with nothing to check.
            QCOMPARE(texts.size(), labels.size());
            for (const TextRecorder::Text &label : texts) {
                QVERIFY2(label.width <= label.room, qPrintable(label.text));
                QVERIFY2(labels.contains(label.text) || label.text.contains(QChar(0x2026)), qPrintable(label.text));
            }
        }
    }

    void toolBoxTabOfAGrid()
    {
        const StandIn<> grid("Grid");
        auto tab = optionOf<QStyleOptionToolBox>({60, 20});
        // Whatever is painted in Mid leaves no ink now, so the first check sees only the tab's
        // face, which must be absent until the mouse is over it.
        tab.palette.setColor(QPalette::Mid, Qt::transparent);
        tab.palette.setColor(QPalette::Light, Qt::blue);
        QVERIFY(isBlank(drawn(QStyle::CE_ToolBoxTabShape, tab, &grid)));
        tab.state = Hovered;
        const QColor face = drawn(QStyle::CE_ToolBoxTabShape, tab, &grid).pixelColor(30, 14);
        // Accepts a tint as well as pure blue. A face of (180, 180, 255) passes, since 255 > 230,
        // while (215, 215, 255) is too pale, since 255 is not above 265.
        QVERIFY2(face.alpha() == 255 && face.blue() > face.red() + 50, qPrintable(face.name(QColor::HexArgb)));
    }

    void nineSliceTexture()
    {
        // Red corners, green edges and a blue centre. The centre starts at (2, 3) and measures 4
        // by 4, which leaves margins of 2, 3, 4 and 5 at the left, top, right and bottom.
        const QPixmap source = QPixmap::fromImage(painted({10, 12}, [](QPainter *painter) {
            painter->fillRect(0, 0, 10, 12, Qt::red);
            painter->fillRect(2, 0, 4, 12, Qt::green);
            painter->fillRect(0, 3, 10, 4, Qt::green);
            painter->fillRect(2, 3, 4, 4, Qt::blue);
        }));
        const auto texture = [&](const QRect &rect, const QMargins &m) {
            return painted({120, 60}, [&](QPainter *p) {
                krv_draw_pixmap_texture(p, rect, source, m.left(), m.top(), m.right(), m.bottom());
            });
        };

        // Corners keep their size and the rest stretches. Of 100 by 40 pixels the centre gets 100
        // - 2 - 4 = 94 by 40 - 3 - 5 = 32.
        const QImage expected = painted({120, 60}, [](QPainter *painter) {
            painter->fillRect(10, 10, 100, 40, Qt::red);
            painter->fillRect(12, 10, 94, 40, Qt::green);
            painter->fillRect(10, 13, 100, 32, Qt::green);
            painter->fillRect(12, 13, 94, 32, Qt::blue);
        });
        QCOMPARE(texture({10, 10, 100, 40}, {2, 3, 4, 5}), expected);
        // The margins add up to 6 by 8, more than the 3 by 4 target, yet nothing may be painted
        // outside the target.
        QCOMPARE(inkBounds(texture({10, 10, 3, 4}, {2, 3, 4, 5})), QRect(10, 10, 3, 4));
        // At the source's own size the result must be the source again, even though three margins
        // are zero and their slices are empty. The format is converted because images of different
        // formats don't compare equal.
        QCOMPARE(texture({0, 0, 10, 12}, {0, 3, 0, 0}).copy(source.rect()).convertToFormat(QImage::Format_RGB32),
                 source.toImage());

        // A row that is half scrolled out of view must not paint over the header.
        const QRect shown(0, 30, 120, 30);
        const QImage clipped = painted({120, 60}, [&](QPainter *painter) {
            painter->setClipRect(shown);
            krv_draw_pixmap_texture(painter, {0, 10, 120, 50}, source, 2, 2, 2, 2);
        });
        QCOMPARE(inkBounds(clipped), shown);
    }

    void titleBar()
    {
        QWidget window;
        const StandIn<QObject> titleBar("WindowTitleBar", &window);
        auto bar = optionOf<QStyleOptionTitleBar>({400, 24}, Hovered | QStyle::State_Active);
        bar.titleBarFlags = Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint | Qt::WindowContextHelpButtonHint;
        bar.titleBarState = Qt::WindowMaximized;
        bar.activeSubControls = QStyle::SC_TitleBarMinButton;
        // Captures the option by reference, as panelColor does, so later changes to the flags take
        // effect in the next call.
        const auto place = [&](QStyle::SubControl control) {
            return m_style->subControlRect(QStyle::CC_TitleBar, &bar, control, &window);
        };
        const auto panelColor = [&](QStyle::SubControl control) {
            return drawn(QStyle::CC_TitleBar, bar, &window).pixelColor(place(control).topLeft()).name();
        };

        // Buttons are 38 wide, one pixel in from the top, right and bottom, and are counted from
        // the right: close at 361, normal at 323, context help in the fourth slot at 247.
        QCOMPARE(place(QStyle::SC_TitleBarCloseButton), QRect(400 - 38 - 1, 1, 38, 22));
        QCOMPARE(place(QStyle::SC_TitleBarNormalButton).left(), 400 - 2 * 38 - 1);
        QCOMPARE(place(QStyle::SC_TitleBarContextHelpButton).left(), 400 - 4 * 38 - 1);
        // The window is maximized, so the normal button takes the place of the maximize button,
        // which gets no rectangle.
        QVERIFY(!place(QStyle::SC_TitleBarMaxButton).isValid());
        // This constructor includes both corners, so the label spans columns 15 to 400 - 38 - 11 -
        // 120 = 231 and ends before the help button at 247.
        QCOMPARE(place(QStyle::SC_TitleBarLabel), QRect(QPoint(15, 0), QPoint(400 - 38 - 11 - 3 * 40, 21)));

        QCOMPARE(panelColor(QStyle::SC_TitleBarMinButton), bar.palette.highlight().color().darker(120).name());
        // Without the close hint the close button still has its place but looks like an ordinary
        // inactive button. Only the hint, added next, turns it red.
        QCOMPARE(panelColor(QStyle::SC_TitleBarCloseButton), panelColor(QStyle::SC_TitleBarNormalButton));
        bar.titleBarFlags |= Qt::WindowCloseButtonHint;
        QCOMPARE(panelColor(QStyle::SC_TitleBarCloseButton), "#c71e1e");

        // The left strip of the frame lies at the caption's left edge wherever the caption lies.
        auto caption = optionOf<QStyleOptionTitleBar>({100, 24});
        caption.rect.moveLeft(10);
        const int frameWidth = m_style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, &window);
        const QImage strips = painted({120, 24}, [&](QPainter *painter) {
            m_style->d->drawfillTitleBar(&caption, painter, &window, Qt::red, Qt::transparent);
        });
        QCOMPARE(inkBounds(strips), caption.rect);
        QCOMPARE(strips.pixelColor(10 + frameWidth - 1, 20), QColor(Qt::red));
        QCOMPARE(strips.pixel(10 + frameWidth, 20), 0U);

        auto frame = optionOf<QStyleOptionFrame>({40, 30}, QStyle::State_Active);
        frame.lineWidth = 2;
        const QImage border = drawn(QStyle::PE_FrameWindow, frame, &window);
        // The clear interior covers columns 2 to 37 and rows 5 to 27, so the border is 2 pixels
        // thick at the sides and the bottom but 5 at the top. The points below are the innermost
        // pixels of each side.
        QVERIFY(isBlank(border.copy(2, 5, 36, 23)));
        for (const QPoint &point : {QPoint(1, 15), QPoint(38, 15), QPoint(20, 4), QPoint(20, 28)})
            QCOMPARE(border.pixel(point), frame.palette.shadow().color().rgba());
    }

    void menuItems()
    {
        auto item = optionOf<StyleOptionMenuScrollItem>({200, 24});
        item.tabWidth = 60;
        // Sets the text on each call but leaves the rest of the item alone, so check marks,
        // selection, height and tooltip set further down carry over to all later drawings.
        const auto withText = [&](const QString &text, const QWidget *menu = nullptr) {
            item.text = text;
            return drawn(CommonStyle::CE_RibbonSysMenuItem, item, menu);
        };

        const QImage label = withText("Open");
        // The prefix is not drawn, and on an unselected item it changes nothing. Its effect shows
        // only once the item is selected, as a dividing line at column 182.
        QCOMPARE(withText("SplitActionPopup_Open"), label);
        const QImage withShortcut = withText("Open\tF3");
        // The shortcut goes into a column at the right, so the first 125 columns must be the same
        // as without it.
        QCOMPARE(withShortcut.copy(0, 0, 125, 24), label.copy(0, 0, 125, 24));
        QVERIFY(inkBounds(withShortcut).right() > 125);

        const QRect iconColumn(0, 0, 16, 24);
        item.checkType = QStyleOptionMenuItem::NonExclusive;
        QCOMPARE(withText("Open"), label);
        item.checked = true;
        QVERIFY2(isBlank(label.copy(iconColumn)) && !isBlank(withText("Open").copy(iconColumn)), "the mark shows");

        item.state |= QStyle::State_Selected;
        const QImage selected = withText("SplitActionPopup_Open");
        QCOMPARE(selected.pixel(100, 12), highlight(false, false));
        QCOMPARE(selected.pixel(182, 12), highlight(false, true));
        QVERIFY2(qGray(selected.pixel(100, 0)) < qGray(item.palette.window().color().rgb()) - 30, "the outline shows");

        const StandIn<> page("RibbonPageSystemPopup"), systemMenu("RibbonSystemMenu");
        item.rect.setHeight(70);
        QCOMPARE(withText("Open", &page), withText("Open", &systemMenu));
        item.toolTip = "A description";
        // On the first widget the tooltip is drawn as a second line of text, so the result equals
        // an item on the other widget whose text already holds both lines.
        QCOMPARE(withText("Open", &page), withText("Open\nA description", &systemMenu));
    }

    void splitButtonFollowsItsIconSizes()
    {
        const StandIn<> widget("RibbonButton");
        auto button = optionOf<QStyleOptionToolButton>({60, 60}, Hovered);
        button.features = QStyleOptionToolButton::MenuButtonPopup;
        button.toolButtonStyle = Qt::ToolButtonTextUnderIcon;
        button.activeSubControls = QStyle::SC_ToolButtonMenu;
        // Compares a pixel near the top with one near the bottom while the menu part is the active
        // one. Equal colours mean that the highlight is not split between the two halves.
        const auto fillsTopToo = [&](const QIcon &icon) {
            button.icon = icon;
            const QImage image = drawn(CommonStyle::PE_RibbonPanelButton, button, &widget);
            return image.pixel(55, 5) == image.pixel(55, 55);
        };
        // With a 32 pixel icon on offer the button is divided into an upper and a lower part; with
        // 24 as the largest size it is drawn as one area.
        QVERIFY(!fillsTopToo(squareIcon({16, 32})));
        QVERIFY(fillsTopToo(squareIcon({16, 24})));
    }

    void aHoveredTextButtonStaysLegible()
    {
        auto button = optionOf<QStyleOptionToolButton>({80, 24});
        button.text = "Paste";
        const QImage normal = drawn(CommonStyle::CE_RibbonButtonLabel, button);
        button.state = Hovered;
        // With the default palette, hovering must not alter the label. The changed HighlightedText
        // below does alter it, so the hovered text does depend on that colour.
        QCOMPARE(drawn(CommonStyle::CE_RibbonButtonLabel, button), normal);
        button.palette.setColor(QPalette::HighlightedText, Qt::darkBlue);
        QVERIFY(drawn(CommonStyle::CE_RibbonButtonLabel, button) != normal);
    }

    void ribbonPageAndTab()
    {
        auto page = optionOf<RibbonStyleOption>({100, 40});
        page.currentTabRect = QRect(20, 0, 30, 10);
        page.contextColor = ContextColorGreen;
        const QImage image = drawn(CommonStyle::PE_RibbonFrameGroups, page);
        QCOMPARE(image.pixelColor(10, 0).name(), "#71be59");
        // Column 35 lies under the current tab, which spans 20 to 49. There the top line is
        // interrupted by the button colour, while column 10 shows the context colour.
        QCOMPARE(image.pixel(35, 0), page.palette.button().color().rgba());
        QCOMPARE(image.pixel(35, 39), page.palette.midlight().color().rgba());

        auto tab = optionOf<RibbonOptionHeaderStyleOption>({60, 24});
        QVERIFY(isBlank(drawn(CommonStyle::CE_RibbonTab, tab)));
        tab.state |= QStyle::State_Selected;
        tab.contextColor = ContextColor(8);
        QCOMPARE(drawn(CommonStyle::CE_RibbonTab, tab).pixel(30, 0), tab.palette.midlight().color().rgba());
    }

    void galleryButtonNeedsItsProperty()
    {
        QWidget widget;
        const auto button = optionOf<QStyleOptionToolButton>({16, 20});
        // Without one of the properties the function returns false. QVERIFY returns from the
        // lambda only, but the failure is recorded all the same.
        painted(button.rect.size(),
                [&](QPainter *painter) { QVERIFY(!m_style->d->drawRibbonGalleryButton(&button, painter, &widget)); });
        widget.setProperty("ScrollUpButtonGallery", true);
        const QImage up = drawn(CommonStyle::CC_RibbonGalleryButton, button, &widget);
        QCOMPARE(inkBounds(up), button.rect);
        // The first property is still set, so the popup button must win over the scroll button or
        // the two images would be equal.
        widget.setProperty("PopupButtonGallery", true);
        QVERIFY(drawn(CommonStyle::CC_RibbonGalleryButton, button, &widget) != up);
    }

    void docking()
    {
        auto marker = optionOf<DockMarkerStyleOption>({80, 80});
        marker.markerType = int(0xf000001e);
        marker.position = QPointF(10.6, 20.4);
        // The position is rounded to (11, 20), and the ink starts 8 pixels further in on both
        // axes.
        QCOMPARE(inkBounds(drawn(CommonStyle::PE_DockMarker, marker)), QRect(11 + 8, 20 + 8, 24, 24));
        marker.markerType = int(0xf000001f);
        QVERIFY(isBlank(drawn(CommonStyle::PE_DockMarker, marker)));

        auto phantom = optionOf<DockPhantomStyleOption>({120, 80});
        phantom.tabSide = DockPhantomStyleOption::TabAbove;
        phantom.tabRect = QRect(0, 0, 40, 20);
        const QImage image = drawn(CommonStyle::PE_DockPhantom, phantom);
        QCOMPARE(image.pixel(20, 15), phantom.palette.highlight().color().rgba());
        // The tab covers only the first 40 columns of the top 20 rows, so the space beside it
        // stays clear and the body begins beneath it.
        QCOMPARE(image.pixel(90, 10), 0U);
        QCOMPARE(image.pixelColor(90, 24), QColor(Qt::gray));

        const StandIn<> titleBar("DockTitleBar");
        auto title = optionOf<DockTitleBarStyleOption>({120, 24});
        title.icon = squareIcon({16});
        title.titleIconRect = QRect(2, 2, 18, 18);
        const QImage bar = drawn(QStyle::CE_DockWidgetTitle, title, &titleBar);
        QCOMPARE(bar.pixelColor(10, 10), QColor(Qt::red));
        QCOMPARE(bar.pixel(60, 10), title.palette.window().color().darker(110).rgba());
    }

    void markersKeepToTheirSquares_data()
    {
        QTest::addColumn<uint>("kind");
        QTest::addColumn<QPointF>("position");
        QTest::newRow("outer, at the rectangle") << uint(CommonStyle::MarkerOuterTop) << QPointF();
        QTest::newRow("cross, at the position") << uint(CommonStyle::MarkerCrossRight) << QPointF(100.4, 60.6);
        QTest::newRow("split, at the position") << uint(CommonStyle::MarkerSplitTop) << QPointF(100.4, 60.6);
    }

    void markersKeepToTheirSquares()
    {
        QFETCH(uint, kind);
        QFETCH(QPointF, position);
        const int side = krv_DPIScaled(40, nullptr);
        // The same square serves all rows: (100.4, 60.6) rounds to (100, 61), and a row with a
        // null position passes the square as the marker's rectangle.
        const QRect square(100, 61, side, side);
        auto marker = optionOf<DockMarkerStyleOption>({260, 220});
        marker.markerType = int(kind);
        marker.position = position;
        if (position.isNull())
            marker.rect = square;
        // Sized up to the rectangle's far corner rather than by its size, because the rectangle
        // may start away from the origin. With a side of 40 the first row needs 140 by 101 pixels.
        const QImage image = painted({marker.rect.right() + 1, marker.rect.bottom() + 1}, [&](QPainter *p) {
            qApp->style()->drawPrimitive(CommonStyle::PE_DockMarker, &marker, p, nullptr);
        });
        const QRect ink = inkBounds(image);
        // The outline of the outer marker's background straddles the square's edge.
        QVERIFY2(square.adjusted(-1, -1, 1, 1).contains(ink) && ink.width() > side / 2,
                 qPrintable(QString("ink %1,%2 %3x%4").arg(ink.x()).arg(ink.y()).arg(ink.width()).arg(ink.height())));
    }

    void elidesLines()
    {
        const QFont font = QApplication::font();
        // Room for two lines and not for a third. The third is dropped and the second gets the
        // ellipsis to show that text is left out.
        const QRect twoLines(0, 0, 200, 2 * QFontMetrics(font).height() + 2);
        QPointF start;
        QCOMPARE(CommonStylePrivate::calculateElidedText("one\u2028two\u2028three", {}, font, twoLines,
                                                         Qt::AlignVCenter, Qt::ElideRight, 0, false, &start),
                 QString("one\u2028two\u2026"));

        QStyleOptionToolButton button;
        button.text = "A caption that is far too long for the button\nend";
        const QString elided = CommonStylePrivate::toolButtonElideText(&button, twoLines, 0);
        // Each line is elided on its own, so the short last line survives whole. The newline comes
        // back as the line separator U+2028.
        QVERIFY2(elided.endsWith("\u2026\u2028end"), qPrintable(elided));

        // The label is measured in the font it is drawn in.
        button.text = "Caption";
        // Exactly as wide as the text, so the caption fits without a pixel to spare. The rectangle
        // keeps this width when the font is tripled below, which is why the same caption is elided
        // then.
        const QRect justWide(0, 0, QFontMetrics(button.font).horizontalAdvance(button.text), twoLines.height());
        QCOMPARE(CommonStylePrivate::toolButtonElideText(&button, justWide, 0), button.text);
        button.font.setPixelSize(3 * QFontInfo(button.font).pixelSize());
        QVERIFY(CommonStylePrivate::toolButtonElideText(&button, justWide, 0).endsWith(QChar(0x2026)));
    }
};

QTEST_MAIN(TestKitDrawing)
#include "tst_kitdrawing.moc"
