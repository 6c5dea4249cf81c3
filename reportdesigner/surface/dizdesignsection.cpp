/*
 * Assembles one section's widget from a caption, a vertical ruler, the drawing surface and a bar
 * to drag, and keeps its pixel size in step with the scene's millimetres. Heights set by the
 * program go from millimetres to pixels; a drag of the bar goes the other way, from pixels back to
 * millimetres. The widget's height counts the caption and the bar, while the scene's height does
 * not. A press of the bar has to come before its moves or a cancel, because it records the state
 * that the cancel puts back.
 */
#include "dizdesignsection.h"

#include "dizdesignarea.h"
#include "dizdocument.h"
#include "dizdragcancel_p.h"
#include "dizruler.h"
#include "dizsectionscene.h"
#include "vedadoscale.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionHeader>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr int titleHeight = 25;
constexpr int barHeight = 7;

QIcon *sectionTitleIcon = nullptr;

void deleteSectionTitleIcon()
{
    delete sectionTitleIcon;
    // Cleared so that a later request builds a new icon instead of handing out the deleted one.
    sectionTitleIcon = nullptr;
}

/// The titles' first icon, read once for all of them: a report can have thousands of sections. It goes with the
/// application, while pixmaps can still be freed.
const QIcon &defaultTitleIcon()
{
    if (!sectionTitleIcon) {
        sectionTitleIcon = new QIcon(QStringLiteral(":/designer/images/24x24/downmark.png"));
        qAddPostRoutine(deleteSectionTitleIcon);
    }
    return *sectionTitleIcon;
}

/// A report's margins and heights can ask for more than a widget can be.
int widgetExtent(double pixels)
{
    // The bound comes before the conversion, since a double beyond the range of int has no defined
    // result there. An extent of -5 becomes 0, and one that is too large becomes QWIDGETSIZE_MAX.
    return int(qBound(0.0, pixels, double(QWIDGETSIZE_MAX)));
}

} // namespace

// The title bar

DIZSectionTitle::DIZSectionTitle(QWidget *parent) : QWidget(parent), m_icon(defaultTitleIcon())
{
    setFixedHeight(titleHeight);
}

void DIZSectionTitle::setText(const QString &text)
{
    m_text = text;
    update();
}

void DIZSectionTitle::setIcon(const QIcon &icon)
{
    m_icon = icon;
    update();
}

void DIZSectionTitle::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QStyleOptionHeader option;
    option.initFrom(this);
    option.icon = m_icon;
    option.text = m_text;
    option.textAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    option.iconAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    option.position = QStyleOptionHeader::OnlyOneSection;
    option.selectedPosition = QStyleOptionHeader::NotAdjacent;
    option.sortIndicator = QStyleOptionHeader::None;
    option.orientation = Qt::Horizontal;
    // Replaces the state that initFrom took from the widget, so the caption looks the same whether
    // or not the pointer is over it or its window is active.
    option.state = QStyle::State_Enabled | QStyle::State_Active;
    style()->drawControl(QStyle::CE_Header, &option, &painter, this);
}

// The resizer bar

DIZResizerBar::DIZResizerBar(QWidget *parent) : QWidget(parent)
{
    setMinimumHeight(barHeight);
    // Equal limits keep the layout from stretching the bar, so title and bar together take a
    // constant 25 + 7 = 32 pixels of the section's height.
    setMaximumHeight(barHeight);
    setCursor(Qt::SizeVerCursor);
    resize(barHeight, barHeight);
}

DIZResizerBar::~DIZResizerBar() = default;

void DIZResizerBar::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
    // A drag begins only with the first button down. If the right button is pressed while the left
    // is held, buttons() has both and button() only the right one, so the state recorded for a
    // cancel is not overwritten in mid-drag.
    if (event->buttons() != event->button())
        return;
    m_dragCancel = std::make_unique<DIZDragCancel>(this, [this] { emit barDragCancelled(); });
    emit barPressed();
}

void DIZResizerBar::mouseReleaseEvent(QMouseEvent *event)
{
    // With two buttons down, letting go of one keeps the drag alive; the release of the last one
    // ends it.
    if (event->buttons() == Qt::NoButton)
        m_dragCancel.reset();
    QWidget::mouseReleaseEvent(event);
}

void DIZResizerBar::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() == Qt::NoButton) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    event->accept();
    // The position is relative to the bar, which itself moves as the section grows. A pointer 12
    // pixels below the top edge asks for 12 more pixels, and once the layout has moved the bar
    // there the next event reports about 0. The values are therefore steps, not distances from the
    // press.
    emit barDragged(qRound(event->localPos().y()));
}

void DIZResizerBar::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    option.rect = rect();
    option.palette = palette();
    option.state |= QStyle::State_Enabled | QStyle::State_MouseOver;
    style()->drawControl(QStyle::CE_Splitter, &option, &painter, this);
    painter.setPen(QPen(Qt::darkGray, 1, Qt::SolidLine));
    const QRect exposed = event->rect();
    painter.drawLine(exposed.left(), exposed.top(), exposed.right(), exposed.top());
}

// The section

DIZDesignSection::DIZDesignSection(DIZMainWindow *mainWindow, DIZDocument *document, QWidget *parent)
    : QWidget(parent), m_mainWindow(mainWindow), m_document(document)
{
    m_title = new DIZSectionTitle(this);
    m_verticalRuler = new DIZRuler(Qt::Vertical, this);
    m_designArea = new DIZDesignArea(mainWindow, document, this);
    m_resizerBar = new DIZResizerBar(this);

    connect(m_resizerBar, &DIZResizerBar::barDragged, this, &DIZDesignSection::resizeBarDragged);
    connect(m_resizerBar, &DIZResizerBar::barPressed, this, &DIZDesignSection::resizeBarPressed);
    connect(m_resizerBar, &DIZResizerBar::barDragCancelled, this, &DIZDesignSection::resizeBarCancelled);
    connect(m_designArea, &DIZDesignArea::mouseMoved, m_verticalRuler, &DIZRuler::paintMarker);

    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(m_verticalRuler);
    row->addWidget(m_designArea);
    auto *column = new QVBoxLayout(this);
    // The height arithmetic counts only title, surface and bar. A margin or spacing here would be
    // taken from the surface, which would then be lower than its scene's height asks for.
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_title);
    column->addLayout(row);
    column->addWidget(m_resizerBar);
}

DIZDesignSection::~DIZDesignSection() = default;

void DIZDesignSection::setTitle(const QString &text, const QIcon &icon)
{
    m_title->setText(text);
    m_title->setIcon(icon);
}

void DIZDesignSection::setTitle(const QString &text)
{
    m_title->setText(text);
}

QString DIZDesignSection::title() const
{
    return m_title->text();
}

void DIZDesignSection::setSectionScene(DIZSectionScene *scene)
{
    m_sectionScene = scene;
    m_designArea->setReportSection(scene);
}

double DIZDesignSection::zoomScale() const
{
    return m_document ? m_document->zoomScale() : 1.0;
}

void DIZDesignSection::setHeightMM(double mm)
{
    // Bounded once at the start, so that the widget and the scene are given the same length.
    mm = VedadoScale::boundedLength(mm);
    const int pixels = VedadoScale().mmToPixel(mm);
    // Only the surface is zoomed; title and bar keep their size. A surface of 100 pixels at zoom
    // 1.5 gives 150 + 25 + 7 = 182.
    setFixedHeight(widgetExtent(std::round(pixels * zoomScale()) + m_title->height() + m_resizerBar->height()));
    adjustSize();
    if (m_sectionScene)
        m_sectionScene->setHeight(mm);
    emit sectionResized(QSize(pixels, m_designArea->height()));
}

void DIZDesignSection::setWidthMM(double mm)
{
    mm = VedadoScale::boundedLength(mm);
    const int pixels = VedadoScale().mmToPixel(mm);
    // The ruler's width is added after the zoom, because the ruler is as wide at any scale.
    setFixedWidth(widgetExtent(std::round(pixels * zoomScale()) + m_verticalRuler->width()));
    adjustSize();
    emit sectionResized(QSize(pixels, m_designArea->height()));
}

void DIZDesignSection::updateSceneRect()
{
    // An empty rectangle at the origin with no margins brings the scene's top left corner into
    // view, which keeps the surface aligned with its ruler.
    m_designArea->ensureVisible(QRectF(0, 0, 0, 0), 0, 0);
}

void DIZDesignSection::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    updateSceneRect();
}

void DIZDesignSection::resizeBarDragged(int d)
{
    const int frame = m_title->height() + m_resizerBar->height();
    // The section never gets lower than its title and bar. At a height of 100, a step of -90 asks
    // for 10 and gets 32, which leaves a surface of 0 rather than a negative one.
    const int newHeight = qMax(frame, height() + d);
    setFixedHeight(newHeight);
    adjustSize();
    // The parent holds the section in its layout and has to take up the new height as well.
    if (parentWidget())
        parentWidget()->adjustSize();
    // The reverse of setHeightMM: the frame comes off first, then the zoom is divided out. A
    // section of 200 pixels at zoom 1.5 has a surface of 168, whose millimetres are divided by
    // 1.5.
    if (m_sectionScene)
        m_sectionScene->setHeight(VedadoScale().pixelToMM(newHeight - frame) / zoomScale());
    if (m_document)
        m_document->setDocumentModified();
    emit sectionResized(QSize(m_designArea->width(), newHeight));
}

void DIZDesignSection::resizeBarPressed()
{
    m_heightBeforeDrag = height();
    // The millimetres are kept beside the pixels, because pixels are rounded and converting them
    // back could give the scene a slightly different height from the one it had.
    m_millimetresBeforeDrag = m_sectionScene ? m_sectionScene->height() : 0;
    m_modifiedBeforeDrag = m_document && m_document->isModified();
}

void DIZDesignSection::resizeBarCancelled()
{
    if (height() == m_heightBeforeDrag)
        return;
    setFixedHeight(m_heightBeforeDrag);
    adjustSize();
    if (parentWidget())
        parentWidget()->adjustSize();
    if (m_sectionScene)
        m_sectionScene->setHeight(m_millimetresBeforeDrag);
    // A document that was already modified before the drag stays so. setModified is used since
    // setDocumentModified can only raise the flag, and it is skipped when nothing differs because
    // it also refreshes the menus.
    if (m_document && m_document->isModified() != m_modifiedBeforeDrag)
        m_document->setModified(m_modifiedBeforeDrag);
    emit sectionResized(QSize(m_designArea->width(), m_heightBeforeDrag));
}
