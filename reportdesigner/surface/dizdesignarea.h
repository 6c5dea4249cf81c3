#pragma once

#include <QGraphicsView>

#include <memory>

class DIZDesignSection;
class DIZDragCancel;
class DIZDocument;
class DIZMainWindow;
class DIZSectionScene;

/// The view of one section's scene. It zooms by levels from -10 to 10, level 0 being one to one, and keeps the
/// mouse wheel and the keys from scrolling it: the scene always shows from its top left corner, under its rulers.
class DIZDesignArea : public QGraphicsView
{
    Q_OBJECT
public:
    static constexpr int MinimumZoomLevel = -10;
    static constexpr int MaximumZoomLevel = 10;

    DIZDesignArea(DIZMainWindow *mainWindow, DIZDocument *document, DIZDesignSection *parent);
    ~DIZDesignArea() override;

    void setReportSection(DIZSectionScene *scene);
    DIZDocument *reportDocument() const { return m_document; }
    DIZMainWindow *mainWindow() const { return m_mainWindow; }
    DIZSectionScene *sectionScene() const { return m_sectionScene; }
    DIZDesignSection *designSection() const { return m_designSection; }
    int zoomLevel() const { return m_zoomLevel; }
    double zoomScale() const { return m_zoomScale; }

    /// Ends a drag of the mouse under way, as Escape does: nothing it did so far stays.
    void cancelDrag();

    double calculateScaleFor(int level) const;
    int calculateZoomLevelFor(double scale) const;

signals:
    void zoomLevelChanged(int level);
    void zoomScaleChanged(double scale);
    void sectionClickFocus();
    void mouseMoved(QPoint position);

public slots:
    void setZoomLevel(int level);
    void zoomIn();
    void zoomOut();
    void zoomFull();
    void zoomOne();
    void zoomFit();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    /// The scale of level -10: the scene fits the viewport with a small margin.
    double fitScale() const;

    DIZSectionScene *m_sectionScene = nullptr;
    int m_zoomLevel = 0;
    DIZDesignSection *m_designSection;
    DIZDocument *m_document;
    DIZMainWindow *m_mainWindow;
    double m_zoomScale = 1.0;
    /// Set from the press of the left button to the release of the last button.
    std::unique_ptr<DIZDragCancel> m_dragCancel;
};
