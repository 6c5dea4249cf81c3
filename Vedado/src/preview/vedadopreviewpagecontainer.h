#pragma once

#include <QMap>
#include <QPixmap>
#include <QPointer>
#include <QVector>
#include <QWidget>

class VedadoPreviewOutput;
class VedadoPreviewPage;
class VedadoPreviewWindow;

/// Lays out the pages of a preview output for the three view modes.
/// In continuous mode a page has a widget only while it is in sight, or once page() has been asked for it. Pages taller
/// all together than a widget can be are shown through a window of the tallest height, which the scroll area moves
/// along them: contentHeight() is then above height(), and the window's top lies at origin() of the content.
class VedadoPreviewPageContainer : public QWidget
{
    Q_OBJECT
public:
    enum ShowType : int { Single = 0, Double = 1, Continous = 2 };
    Q_ENUM(ShowType)

    /// Clicks on the pages' elements go to the signal of \a window.
    VedadoPreviewPageContainer(QWidget *parent, VedadoPreviewWindow *window);

    /// The output stays the caller's.
    void setOutput(VedadoPreviewOutput *output);
    void setShowType(ShowType type);
    ShowType showType() const { return m_showType; }
    /// Shows the page with that number, counted from 1, and in two-page mode the next. Nothing in continuous mode.
    void loadPage(int page);
    void scale(double factor);
    double currentScaleFactor() const { return m_scaleFactor; }
    /// Starts again with the first pages, at scale factor 1.
    void createPages(bool updateLayout = true);
    void updateSizeAndPos();
    void setAllPageSize(const QSizeF &sizeMM);

    void setMargins(int left, int right, int top, int bottom) { m_margins = {left, top, right, bottom}; }
    int leftMargin() const { return m_margins.left(); }
    int rightMargin() const { return m_margins.right(); }
    int topMargin() const { return m_margins.top(); }
    int bottomMargin() const { return m_margins.bottom(); }

    /// The widget of the place with that index, counted from 0, or null. It lives until the pages are created anew.
    VedadoPreviewPage *page(int index);
    /// Where that widget is, or would be, in the content; in the container it lies origin() higher. Invalid for a page
    /// that would lie past the largest int.
    QRect pageRect(int index) const { return m_places.value(index).rect; }
    int numPagesOnScreen() const { return m_places.size(); }

    /// The height of the pages with the margins, a little below the largest int at most.
    int contentHeight() const { return m_contentHeight; }
    int origin() const { return m_origin; }
    /// Makes the window onto the content start at \a origin, within the content, and moves the container so that the
    /// content's line \a top lies at its parent's top, the container's left edge at \a x.
    void placeWindow(int origin, int x, int top);

signals:
    /// The content changed its height, which the container's own may not show.
    void contentHeightChanged();

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Place
    {
        int pageNumber = 0; ///< 0 while the place is empty.
        QSizeF sizeMM;
        QRect rect;
        bool keepsWidget = false;
    };

    int pageCount() const;
    void assignPage(int index, int pageNumber);
    VedadoPreviewPage *widgetAt(int index);
    void fillWidget(VedadoPreviewPage *widget, const Place &place);
    void followViewport();
    void moveWidgets();

    QMargins m_margins{10, 20, 10, 20};
    ShowType m_showType = Single;
    QPointer<VedadoPreviewOutput> m_output;
    VedadoPreviewWindow *m_window;
    double m_scaleFactor = 1;
    int m_contentHeight = 0;
    int m_origin = 0;
    QVector<Place> m_places;
    QMap<int, VedadoPreviewPage *> m_widgets;
    /// The picture memory of the last page that went out of sight, for the next one that comes into sight. Freed and
    /// taken again, it would have to be cleared by the system page by page.
    QPixmap m_spareRendering;
};
