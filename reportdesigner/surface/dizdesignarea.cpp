#include "dizdesignarea.h"

#include "dizdesignsection.h"
#include "dizdocument.h"
#include "dizdragcancel_p.h"
#include "dizmainwindow.h"
#include "dizsectionscene.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>

namespace {

// Both factors are single-precision constants in the zoom arithmetic.
constexpr float levelStep = 0.3F;
constexpr float fitMargin = 0.95F;

} // namespace

DIZDesignArea::DIZDesignArea(DIZMainWindow *mainWindow, DIZDocument *document, DIZDesignSection *parent)
    : QGraphicsView(parent), m_designSection(parent), m_document(document), m_mainWindow(mainWindow)
{
    setRenderHint(QPainter::TextAntialiasing);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setMinimumHeight(1);
    setFocusPolicy(Qt::StrongFocus);
    setFrameStyle(0);
    // A scroll area pans its viewport by touch, but a section never scrolls. Each viewport that pans keeps a gesture
    // that Qt looks for among all the others whenever a widget that pans goes, so a report of many sections would
    // take the square of their number to free.
    viewport()->ungrabGesture(Qt::PanGesture);
}

DIZDesignArea::~DIZDesignArea() = default;

void DIZDesignArea::setReportSection(DIZSectionScene *scene)
{
    if (scene == m_sectionScene && scene == QGraphicsView::scene())
        return;
    m_sectionScene = scene;
    // Both bars are always off, so a new range cannot show or hide them, and the view would queue a call to lay
    // itself out again for each of a report's sections.
    const QSignalBlocker horizontal(horizontalScrollBar());
    const QSignalBlocker vertical(verticalScrollBar());
    setScene(scene);
}

double DIZDesignArea::fitScale() const
{
    const QGraphicsScene *current = scene();
    const QRectF rect = current->sceneRect();
    const bool wide = rect.width() > rect.height();
    const double viewportExtent = wide ? viewport()->width() : viewport()->height();
    const double sceneExtent = wide ? rect.width() : rect.height();
    return sceneExtent > 0 ? static_cast<double>(fitMargin) * viewportExtent / sceneExtent : 1.0;
}

double DIZDesignArea::calculateScaleFor(int level) const
{
    if (!scene())
        return 1.0;
    if (level >= 0)
        return 1 + static_cast<double>(levelStep) * level;
    return 1 + level * (1 - fitScale()) / 10;
}

int DIZDesignArea::calculateZoomLevelFor(double scale) const
{
    if (scale < 1)
        return static_cast<int>((scale - 1) * 10 / (1 - fitScale()));
    return static_cast<int>((scale - 1) / static_cast<double>(levelStep));
}

void DIZDesignArea::setZoomLevel(int level)
{
    if (level == m_zoomLevel)
        return;
    level = qBound(MinimumZoomLevel, level, MaximumZoomLevel);
    if (level == m_zoomLevel)
        return;
    m_zoomLevel = level;
    m_zoomScale = calculateScaleFor(level);
    QApplication::setOverrideCursor(Qt::BusyCursor);
    setTransform(QTransform::fromScale(m_zoomScale, m_zoomScale));
    QApplication::restoreOverrideCursor();
    emit zoomLevelChanged(m_zoomLevel);
    emit zoomScaleChanged(m_zoomScale);
}

void DIZDesignArea::zoomIn()
{
    setZoomLevel(m_zoomLevel + 1);
}

void DIZDesignArea::zoomOut()
{
    if (m_zoomLevel > 0)
        setZoomLevel(m_zoomLevel - 1);
}

void DIZDesignArea::zoomFull()
{
    setZoomLevel(MaximumZoomLevel);
}

void DIZDesignArea::zoomOne()
{
    setZoomLevel(0);
}

void DIZDesignArea::zoomFit()
{
    if (!scene())
        return;
    fitInView(scene()->itemsBoundingRect(), Qt::KeepAspectRatio);
    m_zoomScale = transform().m11();
    m_zoomLevel = calculateZoomLevelFor(m_zoomScale);
    emit zoomLevelChanged(m_zoomLevel);
    emit zoomScaleChanged(m_zoomScale);
}

void DIZDesignArea::mousePressEvent(QMouseEvent *event)
{
    if (event->buttons() == Qt::LeftButton)
        m_dragCancel = std::make_unique<DIZDragCancel>(this, [this] { cancelDrag(); });
    QGraphicsView::mousePressEvent(event);
}

void DIZDesignArea::mouseReleaseEvent(QMouseEvent *event)
{
    // What the release opens, such as a new item's dialog, is no part of the drag.
    if (event->buttons() == Qt::NoButton)
        m_dragCancel.reset();
    QGraphicsView::mouseReleaseEvent(event);
}

void DIZDesignArea::cancelDrag()
{
    // Leaving the rubber-band mode ends the band without selecting what it spans; the next move takes it up again.
    setDragMode(NoDrag);
    if (m_sectionScene)
        m_sectionScene->cancelDrag();
    viewport()->update();
}

void DIZDesignArea::mouseMoveEvent(QMouseEvent *event)
{
    emit mouseMoved(event->pos());
    const bool inserting = m_mainWindow && m_mainWindow->currentToolState() == DIZMainWindow::Insertion;
    if (inserting) {
        setDragMode(NoDrag);
        if (viewport()->cursor().shape() != Qt::CrossCursor)
            viewport()->setCursor(Qt::CrossCursor);
        if (event->buttons() == Qt::NoButton)
            return;
        QGraphicsView::mouseMoveEvent(event);
        return;
    }
    const Qt::CursorShape shape = viewport()->cursor().shape();
    if (event->buttons() == Qt::LeftButton && shape != Qt::ArrowCursor && shape != Qt::CrossCursor) {
        // An item has set a resize cursor and is being resized.
        QGraphicsView::mouseMoveEvent(event);
        return;
    }
    setDragMode(RubberBandDrag);
    if (shape != Qt::ArrowCursor)
        viewport()->setCursor(Qt::ArrowCursor);
    QGraphicsView::mouseMoveEvent(event);
}

void DIZDesignArea::wheelEvent(QWheelEvent *event)
{
    event->accept();
}

void DIZDesignArea::keyPressEvent(QKeyEvent *event)
{
    if (QGraphicsScene *current = scene(); current && isInteractive()) {
        QApplication::sendEvent(current, event);
        if (event->isAccepted())
            return;
    }
    // The view would scroll by a page under the page keys, although its bars are off, and show the section out of
    // step with its ruler. Left alone the key goes on to the document, which scrolls the report as a whole.
    event->ignore();
}

void DIZDesignArea::focusInEvent(QFocusEvent *event)
{
    QGraphicsView::focusInEvent(event);
    if (m_document) {
        m_document->setCurrentDesignSection(m_designSection);
        m_document->setCurrentScene(m_sectionScene);
    }
    if (event->reason() == Qt::MouseFocusReason)
        emit sectionClickFocus();
}
