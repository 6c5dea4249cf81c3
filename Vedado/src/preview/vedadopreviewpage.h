#pragma once

#include <QHash>
#include <QPixmap>
#include <QWidget>

class QPicture;

/// One recorded page of a preview output, on white paper and at a scale rate.
class VedadoPreviewPage : public QWidget
{
    Q_OBJECT
public:
    static constexpr double MinimumRate = 0.1;
    static constexpr double MaximumRate = 7;

    explicit VedadoPreviewPage(QWidget *parent = nullptr);

    void setContent(const QByteArray &content);
    QByteArray content() const { return m_content; }
    void setPageSizeMM(const QSizeF &size);
    QSizeF pageSizeMM() const { return m_pageSizeMM; }
    /// Limited to the range from MinimumRate to MaximumRate.
    void setScaleRate(double rate);
    double scaleRate() const { return m_scaleRate; }
    void setDropShadow(bool on);
    bool dropShadow() const { return graphicsEffect() != nullptr; }
    /// The size of a widget that shows such a page.
    static QSize sizeFor(const QSizeF &pageSizeMM, double rate);

    /// The rectangles are in the pixels of the recorded page.
    void setClickables(const QHash<QString, QRect> &areas) { m_clickables = areas; }
    void addClickArea(const QString &id, const QRect &rect) { m_clickables.insert(id, rect); }
    /// \a pos is in the widget's pixels.
    bool isClickableArea(const QPoint &pos, QString &id) const;

    /// Frees the picture that is kept between paints.
    void releaseRendering()
    {
        m_rendering = {};
        m_rendered = false;
    }
    /// Hands the memory of the picture kept between paints on, for another page to paint into.
    QPixmap takeRendering();
    /// Paints into \a memory, once given up by another page, when it has the size that this page needs.
    void reuseRendering(QPixmap memory);

    static void savePicture(QPicture &picture, QByteArray &bytes);
    static void loadPicture(QPicture &picture, const QByteArray &bytes);
    /// Draws a recorded page with \a rate pixels of the painter to each of its own, whatever the device's resolution.
    static void drawPage(QPainter &painter, const QByteArray &bytes, double rate);

signals:
    void pageDoubleClicked(const QPoint &pos);
    void elementClicked(const QString &id);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void paintPaper(QPainter &painter) const;

    QByteArray m_content;
    double m_scaleRate = 1;
    QSizeF m_pageSizeMM{0, 0};
    bool m_clickArmed = false;
    QString m_clickedId;
    QHash<QString, QRect> m_clickables;
    QPixmap m_rendering;
    /// Whether m_rendering shows this page, or is only memory to paint it into.
    bool m_rendered = false;
};
