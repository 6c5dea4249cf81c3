#include "dizdesignarea.h"

#include "dizdesignsection.h"

DIZDesignArea::DIZDesignArea(DIZMainWindow *mainWindow, DIZDocument *document, DIZDesignSection *parent)
    : QGraphicsView(parent), m_designSection(parent), m_document(document), m_mainWindow(mainWindow)
{}
void DIZDesignArea::setReportSection(DIZSectionScene *) {}
double DIZDesignArea::calculateScaleFor(int) const
{
    return 1;
}
int DIZDesignArea::calculateZoomLevelFor(double) const
{
    return 0;
}
double DIZDesignArea::fitScale() const
{
    return 1;
}
void DIZDesignArea::setZoomLevel(int) {}
void DIZDesignArea::zoomIn() {}
void DIZDesignArea::zoomOut() {}
void DIZDesignArea::zoomFull() {}
void DIZDesignArea::zoomOne() {}
void DIZDesignArea::zoomFit() {}
void DIZDesignArea::mouseMoveEvent(QMouseEvent *) {}
void DIZDesignArea::wheelEvent(QWheelEvent *) {}
void DIZDesignArea::focusInEvent(QFocusEvent *) {}
