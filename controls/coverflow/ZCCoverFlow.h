#pragma once

#include <QCache>
#include <QDir>
#include <QImage>
#include <QMutex>
#include <QWidget>

class QTimer;
class ZCCoverFlowItem;

/// Takes the accent off a vowel of Latin-1. Other letters, ñ and ç among them, stay as they are.
QChar _QuitarAcentos(QChar letra);
void _QuitarAcentos(QString &szTexto);

/// A row of images in perspective, the current one flat in the middle, each over its reflection.
/// Items can be added without an image: the widget asks for it with needImage() when it first has to draw it.
class ZCCoverFlow : public QWidget
{
    Q_OBJECT
public:
    explicit ZCCoverFlow(QWidget *pParent = nullptr);
    ZCCoverFlow(int nAnchoItem, int nAltoItem, QWidget *pParent = nullptr);
    ~ZCCoverFlow() override;

    /// These two show at the next repaint. Images already handed over keep their size.
    void InitFont(const QFont &fontTitulo, const QColor &colorTexto);
    void InitSizes(int nAnchoItem, int nAltoItem);

    void SetTituloVisible(bool bVisible);
    void SetSubtituloVisible(bool bVisible);

    /// Appends an item whose image is pending, without repainting.
    void AddItem();
    void AddItems(int nCount);
    void RemoveItemAt(int nIndex);
    void RemoveAllItems();

    /// Answers needImage(). The image is stretched to the item size; a null one leaves the placeholder for good.
    void SetImageItem(int nIndex, const QImage &image);

    QSize sizeHint() const override;

signals:
    /// Emitted while painting, on every paint that draws the item, until SetImageItem() is called for it.
    void needImage(int nIndex);
    void activated(int nIndex);
    void pressed(int nIndex);
    void clicked(int nIndex);
    void doubleClicked(int nIndex);
    void insertPressed(int nIndex);
    void deletePressed(int nIndex);
    /// Emitted by every SelectAtIndex(), also when the index stays the same.
    void currentSelChanged(int nCurrent, int nPrevious);
    void iniciarDrag(QWidget *pWidgetSource);
    /// For derived classes that handle gestures: this class never emits it.
    void signalTapAndHold(int nIndex);

public slots:
    /// The image keeps its own size.
    void AddItem(const QString &szTitulo, const QImage &image);
    /// Folders are not read: these two add nothing.
    void AddItems(const QString &szPath);
    void AddItems(const QDir &dir);

    void SelectNext();
    void SelectPrevious();
    void SelectAtIndex(int nIndex);

    void OnTimerBuscar();
    /// Selects the next item whose title starts with the text, whatever the case and the accents of either.
    void Buscar(const QString &szTxt);

protected:
    void paintEvent(QPaintEvent *pEvent) override;
    void keyPressEvent(QKeyEvent *pEvent) override;
    void mousePressEvent(QMouseEvent *pEvent) override;
    void mouseMoveEvent(QMouseEvent *pEvent) override;
    void mouseReleaseEvent(QMouseEvent *pEvent) override;
    void mouseDoubleClickEvent(QMouseEvent *pEvent) override;
    void wheelEvent(QWheelEvent *pEvent) override;

    /// Draws the image centred on the point, turned about its upright axis, with its reflection under it.
    void DrawItemAt(QPainter &painter, int nX, int nY, const QImage &image, int nAncho, int nAlto, int nAngulo);
    void InitializeEmptyImage();

    /// Guards the items and the current index. Signals are emitted with it held, and their receivers call back.
    mutable QRecursiveMutex m_mutex;
    int m_nAnchoItem;
    int m_nAltoItem;
    QFont m_fontTitulo;
    QColor m_colorTexto = Qt::white;
    bool m_bTituloVisible = true;
    bool m_bSubtituloVisible = true;
    /// Owned.
    QList<ZCCoverFlowItem *> m_listItems;
    /// By the cache key of the image reflected.
    QCache<qint64, QImage> m_cacheReflejos{100};
    QImage m_imageVacia;
    int m_nActual = 0;
    QTimer *m_pTimerBuscar = nullptr;
    QString m_szBuscar;
    QPoint m_ptPulsado;

private:
    enum class Zone { Before, Current, After };

    int itemCount() const;
    int clampedIndex(int nIndex) const;
    /// The placeholder for an item without image, or one that is gone.
    QImage imageAt(int nIndex) const;
    Zone zoneAt(const QPoint &pos) const;
    bool typeAhead(const QKeyEvent *pEvent);

    void requestImage(int nIndex);
    void drawItemsBefore(QPainter &painter);
    void drawItemsAfter(QPainter &painter);
    void drawTurnedItem(QPainter &painter, int nIndex, int nX, int nAngulo);
    void drawCurrentItem(QPainter &painter);
    int centreY() const;
    QImage reflectionOf(const QImage &image);
};
