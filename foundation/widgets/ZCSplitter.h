#pragma once

#include <QSplitter>

enum ETipoRedimensionado : int {
    RedimensionaPaneles = 0, ///< as QSplitter: a pane grows at its neighbour's expense
    RedimensionaSplitter = 1 ///< the splitter itself grows, and the other panes keep their sizes
};

/// A splitter that can grow when a handle is dragged.
class ZCSplitter : public QSplitter
{
    Q_OBJECT
public:
    explicit ZCSplitter(ETipoRedimensionado type, QWidget *pParent = nullptr);
    ZCSplitter(Qt::Orientation orientation, ETipoRedimensionado type, QWidget *pParent = nullptr);

    ETipoRedimensionado GetTipoRedimensionado() const { return m_type; }

    /// The sizes that the panes keep while another one is resized. Until they are set the splitter does not grow.
    void SetSizesRecordados(const QList<int> &sizes) { m_rememberedSizes = sizes; }
    const QList<int> &GetSizesRecordados() const { return m_rememberedSizes; }

protected:
    QSplitterHandle *createHandle() override;

protected slots:
    virtual void OnSplitterMoved(int nPos, int nIndex);

private:
    ETipoRedimensionado m_type;
    QList<int> m_rememberedSizes;
};

/// The handle of a ZCSplitter, which can be painted over only a part of its length.
class ZCSplitterHandle : public QSplitterHandle
{
public:
    static constexpr int WholeLength = -1;

    ZCSplitterHandle(Qt::Orientation orientation, QSplitter *pParent);

    /// In pixels from the handle's start, or WholeLength.
    void SetLongitudPintada(int nLength);
    int GetLongitudPintada() const { return m_paintedLength; }

protected:
    bool event(QEvent *pEvent) override;
    void paintEvent(QPaintEvent *pEvent) override;

private:
    int m_paintedLength = WholeLength;
    bool m_hovered = false;
};
