#pragma once

#include "vedadooutput.h"

#include <QHash>
#include <QMap>
#include <QRect>
#include <QTransform>

#include <memory>

class QPicture;
class VedadoPixmapRecorder;

/// Records the pages for the preview window, each as the bytes of a QPicture in the pixels of scale().
class VedadoPreviewOutput : public VedadoOutput
{
    Q_OBJECT
public:
    explicit VedadoPreviewOutput(QObject *parent = nullptr);
    ~VedadoPreviewOutput() override;

    QList<QByteArray> &pages() { return m_pages; }
    /// Counts from 0, unlike the functions that take a page number. Empty when there is no such page.
    QByteArray page(int index) const { return m_pages.value(index); }
    /// The size after the rotation, or -1 x -1 when there is no such page.
    QSizeF pageSizeMM(int page) const { return m_pageSizes.value(page - 1); }
    /// The number of the first page of each report of a batch.
    QList<int> &startPagesOfReports() { return m_startPages; }
    /// The rectangles of the page's clickable labels and fields, by their ids.
    QHash<QString, QRect> &clickables(int page) { return m_clickables[page]; }
    /// Forgets everything but the clickable areas.
    void deletePages();

    void beginPage();
    void endPage();

    bool setup() override;
    void cleanup() override;
    void begin() override;
    void end() override;
    void newPage() override;
    void discardSheet() override;
    void drawPixmap(const QRectF &target, const QPixmap &pixmap) override;
    bool renderItem(VedadoItem *item, const QRectF &rect) override;
    void adjustEndlessHeight(double heightMM) override;

private:
    bool openPicture();

    int m_lastNotedReport = 0;
    std::unique_ptr<QPicture> m_picture;
    std::unique_ptr<VedadoPixmapRecorder> m_pixmaps;
    QTransform m_rotation;
    QList<QByteArray> m_pages;
    QList<QSizeF> m_pageSizes;
    QList<int> m_startPages;
    QMap<int, QHash<QString, QRect>> m_clickables;
};
