/*
 * Fills a form with widgets of the kit, one row for each kind, with small functions that build the
 * rows. The colour picker is made before the strip of swatches, because each swatch hands its
 * colour to it when clicked. One row shows a line edit that lives in an off-screen scene: the
 * visible widget paints the scene's content, passes its own input events on to it and repaints
 * when the scene reports a change.
 */
#include "Pages.h"

#include <KrvBackstageWidget.h>
#include <KrvColorButton.h>
#include <KrvColorPickerButton.h>
#include <KrvCommonStyle.h>
#include <KrvPopupMenu.h>
#include <KrvScrollWidgetBar.h>
#include <KrvSymbolFont.h>
#include <KrvTextLink.h>
#include <KrvToolTip.h>

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>

using namespace Korvan;

namespace {

/// Shows a line edit that is no child of its own, the way the grid shows its editors.
class PaintedField : public QWidget
{
public:
    PaintedField()
    {
        m_host.setWidget(new QLineEdit("This field lives off screen"));
        // The scene reports which regions changed, but the overload without arguments is chosen,
        // so the whole field is repainted.
        connect(&m_host, &QGraphicsScene::changed, this, qOverload<>(&QWidget::update));
        // Without a focus policy this widget would get no key events to pass on.
        setFocusPolicy(Qt::StrongFocus);
        setFixedSize(260, m_host.widget()->sizeHint().height());
        // Follows setFixedSize, because rect() has to have its final size here.
        m_host.setGeometry(rect());
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        m_host.paintContent(painter);
    }

    // The line edit gets no events from the window itself, so keys, focus and mouse are passed on
    // by hand. An event without a handler here does not reach it.
    void keyPressEvent(QKeyEvent *event) override { m_host.send_keyPressEvent(event); }
    void focusInEvent(QFocusEvent *event) override { m_host.send_focusInEvent(event->reason()); }
    void focusOutEvent(QFocusEvent *event) override { m_host.send_focusOutEvent(event->reason()); }
    void mousePressEvent(QMouseEvent *event) override { m_host.send_mousePressEvent(event); }
    void mouseMoveEvent(QMouseEvent *event) override { m_host.send_mouseMoveEvent(event); }
    void mouseReleaseEvent(QMouseEvent *event) override { m_host.send_mouseReleaseEvent(event); }

private:
    // Held by value, so it is destroyed before the QWidget base that it was given.
    BackstageWidget m_host{this};
};

QLayout *rowOf(const QWidgetList &widgets)
{
    auto *row = new QHBoxLayout;
    for (QWidget *widget : widgets)
        row->addWidget(widget);
    // The stretch takes the spare width, which keeps the widgets at the left instead of spreading
    // them over the row.
    row->addStretch();
    return row;
}

QWidget *swatchStrip(ColorPickerButton *picker)
{
    auto *strip = new ScrollWidgetBar;
    strip->setItemIndent(6);
    strip->setPageIndent(16);
    strip->setMaxViewItemCount(8);
    // Hues from 0 to 345 in steps of 15 make 24 swatches against 8 in view, so the strip has
    // something to scroll.
    for (int hue = 0; hue < 360; hue += 15) {
        auto *swatch = new ColorButton;
        swatch->setColor(QColor::fromHsv(hue, 150, 220));
        // The colour is read at the click, not when the connection is made. With the picker as
        // context, the connection ends when the picker goes.
        QObject::connect(swatch, &ColorButton::clicked, picker, [=] { picker->setColor(swatch->color()); });
        strip->addWidget(swatch);
    }
    // The size hint is taken once the swatches are in, since the size is fixed from then on.
    strip->setFixedSize(strip->sizeHint());
    return strip;
}

QWidget *menuLink()
{
    auto *link = new TextLinkButton;
    link->setText("A long menu");
    auto *menu = new PopupMenu(link);
    menu->setMaxItemCount(10);
    for (int i = 1; i <= 200; ++i)
        menu->addAction(QString("Item %1").arg(i));
    // The position is worked out at each click, because the link may have moved with the window
    // since the last one.
    QObject::connect(link, &TextLinkButton::clicked, menu,
                     [=] { menu->popup(link->mapToGlobal(link->rect().bottomLeft())); });
    return link;
}

QWidget *toolTipLink()
{
    auto *link = new TextLinkButton;
    link->setText("A rich tool tip");
    link->setWebStyle(true);
    link->setTextColor(link->palette().color(QPalette::Link));
    QObject::connect(link, &TextLinkButton::clicked, link, [link] {
        ToolTip::showToolTip(link->mapToGlobal(link->rect().bottomLeft()), "Rich tool tip",
                             "It has a title and an icon beside its text.", QIcon(":/res/korvanlogo32x32.png"), link);
    });
    return link;
}

QWidget *choiceLink()
{
    auto *link = new TextLinkComboBox;
    link->setUseQuotes(true);
    link->addItems({"equals", "contains", "starts with"});
    return link;
}

/// The symbol font's glyphs on a sheet that takes the rest of the page.
QWidget *symbolSheet()
{
    constexpr int columns = 14;
    constexpr QSize glyphSize(30, 30);
    auto *sheet = new QFrame;
    sheet->setFrameShape(QFrame::StyledPanel);
    sheet->setBackgroundRole(QPalette::Base);
    sheet->setAutoFillBackground(true);
    sheet->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto *table = new QGridLayout(sheet);
    // Symbols are numbered from 1 and cells from 0: index 14 is symbol 15, in column 0 of row 1.
    // The last pass shows TouchPointer itself, so the loop relies on values without gaps up to
    // there.
    for (int i = 0; i < SymbolFont::TouchPointer; ++i) {
        const auto symbol = static_cast<SymbolFont::IconSymbol>(i + 1);
        auto *label = new QLabel;
        label->setAlignment(Qt::AlignCenter);
        // The glyph is drawn once in the palette's present text colour; a later change of palette
        // does not recolour it.
        label->setPixmap(SymbolFont::pixmap(symbol, glyphSize, label->palette().color(QPalette::Text)));
        table->addWidget(label, i / columns, i % columns);
    }
    return sheet;
}

} // namespace

QWidget *createKitWidgetsPage()
{
    // Called before the page's widgets are made, so the style is in place when they are
    // constructed.
    CommonStyle::ensureStyle();
    auto *page = new QWidget;
    auto *form = new QFormLayout(page);
    form->setSpacing(18);
    auto *picker = new ColorPickerButton(QColor::fromHsv(210, 150, 220));
    form->addRow("Scrolling strip", swatchStrip(picker));
    form->addRow("Colour picker", rowOf({picker}));
    form->addRow("Links", rowOf({menuLink(), toolTipLink(), choiceLink()}));
    form->addRow("Hosted widget", new PaintedField);
    form->addRow("Symbols", symbolSheet());
    return page;
}
