/*
 * Holds the items and the current index, and turns keys, wheel, mouse and typed text into
 * selection changes and signals. Selecting goes through SelectAtIndex(), which clamps the index,
 * schedules a repaint and emits currentSelChanged(); removing items adjusts the index without that
 * signal. Many methods lock m_mutex and then call others that lock it again, so it has to be
 * recursive. Typed letters collect in m_szBuscar until a timer passes them to Buscar().
 */
#include "ZCCoverFlow.h"

#include "ZCCoverFlowItem.h"
#include "ZCWheelDelta_p.h"

#include <QApplication>
#include <QTimer>

#include <utility>

namespace {

constexpr int itemsPerPage = 5;
constexpr int typeAheadMilliseconds = 500;

} // namespace

QChar _QuitarAcentos(QChar letra)
{
    struct Run
    {
        char16_t first;
        char16_t last;
        char16_t plain;
    };
    // Each run is a contiguous range of UTF-16 codes: é (U+00E9) lies between è (U+00E8) and ë
    // (U+00EB), so it becomes e.
    static constexpr Run runs[] = {{u'À', u'Å', u'A'}, {u'È', u'Ë', u'E'}, {u'Ì', u'Ï', u'I'}, {u'Ò', u'Ö', u'O'},
                                   {u'Ù', u'Ü', u'U'}, {u'à', u'å', u'a'}, {u'è', u'ë', u'e'}, {u'ì', u'ï', u'i'},
                                   {u'ò', u'ö', u'o'}, {u'ù', u'ü', u'u'}};
    for (const Run &run : runs) {
        if (letra.unicode() >= run.first && letra.unicode() <= run.last)
            return run.plain;
    }
    return letra;
}

void _QuitarAcentos(QString &szTexto)
{
    // One character replaces one character, so the length stays the same. Buscar() relies on that
    // when it cuts titles to the length of the text.
    for (QChar &letter : szTexto)
        letter = _QuitarAcentos(letter);
}

ZCCoverFlow::ZCCoverFlow(QWidget *pParent) : ZCCoverFlow(375, 300, pParent) {}

ZCCoverFlow::ZCCoverFlow(int nAnchoItem, int nAltoItem, QWidget *pParent)
    : QWidget(pParent), m_nAnchoItem(nAnchoItem), m_nAltoItem(nAltoItem), m_fontTitulo(font().family(), 12, QFont::Bold)
{
    // Needs the item sizes, which the initialiser list has already set.
    InitializeEmptyImage();
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setFocusPolicy(Qt::StrongFocus);
    // Qt no longer clears the background, so paintEvent() has to fill the whole area itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

ZCCoverFlow::~ZCCoverFlow()
{
    // The items are created without a QObject parent, so nothing else deletes them.
    qDeleteAll(m_listItems);
}

void ZCCoverFlow::InitFont(const QFont &fontTitulo, const QColor &colorTexto)
{
    m_fontTitulo = fontTitulo;
    m_colorTexto = colorTexto;
}

void ZCCoverFlow::InitSizes(int nAnchoItem, int nAltoItem)
{
    m_nAnchoItem = nAnchoItem;
    m_nAltoItem = nAltoItem;
    InitializeEmptyImage();
}

void ZCCoverFlow::SetTituloVisible(bool bVisible)
{
    const QMutexLocker lock(&m_mutex);
    if (std::exchange(m_bTituloVisible, bVisible) != bVisible)
        update();
}

void ZCCoverFlow::SetSubtituloVisible(bool bVisible)
{
    const QMutexLocker lock(&m_mutex);
    if (std::exchange(m_bSubtituloVisible, bVisible) != bVisible)
        update();
}

void ZCCoverFlow::AddItem()
{
    const QMutexLocker lock(&m_mutex);
    // No imageChanged() connection is made here: the repaint comes from SetImageItem() when the
    // image arrives.
    m_listItems.append(new ZCCoverFlowItem);
}

void ZCCoverFlow::AddItem(const QString &szTitulo, const QImage &image)
{
    const QMutexLocker lock(&m_mutex);
    auto *item = new ZCCoverFlowItem(szTitulo, image);
    // The constructor has already emitted imageChanged(), before this connection existed, hence
    // the explicit update() below.
    connect(item, &ZCCoverFlowItem::imageChanged, this, qOverload<>(&QWidget::update));
    m_listItems.append(item);
    update();
}

void ZCCoverFlow::AddItems(int nCount)
{
    const QMutexLocker lock(&m_mutex);
    for (int i = 0; i < nCount; ++i)
        AddItem();
    update();
}

void ZCCoverFlow::AddItems(const QString &szPath)
{
    const QMutexLocker lock(&m_mutex);
    AddItems(QDir(szPath));
}

void ZCCoverFlow::AddItems(const QDir &dir)
{
    Q_UNUSED(dir)
}

void ZCCoverFlow::RemoveItemAt(int nIndex)
{
    const QMutexLocker lock(&m_mutex);
    if (nIndex < 0 || nIndex >= m_listItems.size())
        return;
    delete m_listItems.takeAt(nIndex);
    // Keeps the index within the shorter list: with 5 items and index 4, removing one gives 3.
    // Removing the last remaining item gives 0.
    m_nActual = clampedIndex(m_nActual);
    update();
}

void ZCCoverFlow::RemoveAllItems()
{
    const QMutexLocker lock(&m_mutex);
    // The member list is already empty while the items are being deleted.
    qDeleteAll(std::exchange(m_listItems, {}));
    m_nActual = 0;
    update();
}

void ZCCoverFlow::SetImageItem(int nIndex, const QImage &image)
{
    const QMutexLocker lock(&m_mutex);
    // value() gives null for an index out of range, so a late answer for a removed last item does
    // nothing.
    ZCCoverFlowItem *item = m_listItems.value(nIndex);
    if (!item)
        return;
    // Both branches end the pending state, so needImage() is not emitted again for this item.
    if (image.isNull())
        item->ClearImage();
    else
        item->SetImage(image.scaled(m_nAnchoItem, m_nAltoItem, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    update();
}

QSize ZCCoverFlow::sizeHint() const
{
    return {3 * m_nAnchoItem, m_nAltoItem * 18 / 10};
}

void ZCCoverFlow::SelectNext()
{
    const QMutexLocker lock(&m_mutex);
    // At the end nothing happens and no signal goes out, whereas SelectAtIndex() would emit one
    // even for an unchanged index.
    if (m_nActual + 1 < m_listItems.size())
        SelectAtIndex(m_nActual + 1);
}

void ZCCoverFlow::SelectPrevious()
{
    const QMutexLocker lock(&m_mutex);
    if (m_nActual > 0)
        SelectAtIndex(m_nActual - 1);
}

void ZCCoverFlow::SelectAtIndex(int nIndex)
{
    const QMutexLocker lock(&m_mutex);
    // Any index is accepted: with 10 items, -2 becomes 0 and 12 becomes 9. An empty list gives 0.
    const int previous = std::exchange(m_nActual, clampedIndex(nIndex));
    update();
    emit currentSelChanged(m_nActual, previous);
}

void ZCCoverFlow::OnTimerBuscar()
{
    // Empties the buffer before searching, so the next key starts a new text.
    Buscar(std::exchange(m_szBuscar, {}));
}

void ZCCoverFlow::Buscar(const QString &szTxt)
{
    if (szTxt.isEmpty())
        return;
    QString wanted = szTxt;
    _QuitarAcentos(wanted);

    const QMutexLocker lock(&m_mutex);
    const int count = m_listItems.size();
    // Starts after the current item and wraps round, without testing the current one: with 5 items
    // and index 3 the order is 4, 0, 1, 2. With no items the loop does not run, so the modulo
    // never divides by zero.
    for (int distance = 1; distance < count; ++distance) {
        const int index = (m_nActual + distance) % count;
        QString start = m_listItems.at(index)->m_szTitulo.left(wanted.size());
        _QuitarAcentos(start);
        if (start.compare(wanted, Qt::CaseInsensitive) == 0) {
            SelectAtIndex(index);
            return;
        }
    }
}

void ZCCoverFlow::keyPressEvent(QKeyEvent *pEvent)
{
    const int count = itemCount();
    // Insert works on an empty list too, so that the host can add a first item; it then reports
    // index 0.
    if (count == 0 && pEvent->key() != Qt::Key_Insert) {
        QWidget::keyPressEvent(pEvent);
        return;
    }

    // True for Ctrl alone; Ctrl with Shift moves by a single item.
    const bool byPage = pEvent->modifiers() == Qt::ControlModifier;
    switch (pEvent->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit activated(m_nActual);
        break;
    case Qt::Key_Insert:
        emit insertPressed(m_nActual);
        break;
    case Qt::Key_Delete:
        emit deletePressed(m_nActual);
        break;
    case Qt::Key_Home:
        SelectAtIndex(0);
        break;
    case Qt::Key_End:
        SelectAtIndex(count - 1);
        break;
    case Qt::Key_Left:
        byPage ? SelectAtIndex(m_nActual - itemsPerPage) : SelectPrevious();
        break;
    case Qt::Key_Right:
        byPage ? SelectAtIndex(m_nActual + itemsPerPage) : SelectNext();
        break;
    case Qt::Key_PageUp:
        // May go below 0, as paging down may pass the end; SelectAtIndex() clamps both.
        SelectAtIndex(m_nActual - itemsPerPage);
        break;
    case Qt::Key_PageDown:
        SelectAtIndex(m_nActual + itemsPerPage);
        break;
    default:
        if (!typeAhead(pEvent))
            QWidget::keyPressEvent(pEvent);
    }
}

bool ZCCoverFlow::typeAhead(const QKeyEvent *pEvent)
{
    // Compared for equality, so Shift still types, and so does Ctrl with Alt, which is how Windows
    // reports AltGr.
    const bool isShortcut = pEvent->modifiers() == Qt::ControlModifier || pEvent->modifiers() == Qt::AltModifier;
    if (pEvent->key() < Qt::Key_Space || pEvent->key() == Qt::Key_Escape || isShortcut || pEvent->text().isEmpty())
        return false;

    if (!m_pTimerBuscar) {
        m_pTimerBuscar = new QTimer(this);
        m_pTimerBuscar->setSingleShot(true);
        connect(m_pTimerBuscar, &QTimer::timeout, this, &ZCCoverFlow::OnTimerBuscar);
    }
    m_szBuscar += pEvent->text();
    // Restarts a running timer, so the search begins 500 ms after the last key, not the first.
    m_pTimerBuscar->start(typeAheadMilliseconds);
    return true;
}

void ZCCoverFlow::mousePressEvent(QMouseEvent *pEvent)
{
    if (itemCount() > 0 && pEvent->button() == Qt::LeftButton) {
        m_ptPulsado = pEvent->pos();
        if (zoneAt(m_ptPulsado) == Zone::Current)
            emit pressed(m_nActual);
    }
    QWidget::mousePressEvent(pEvent);
}

void ZCCoverFlow::mouseMoveEvent(QMouseEvent *pEvent)
{
    // Small movements below the platform's drag distance still count as part of a click.
    const bool farEnough = (pEvent->pos() - m_ptPulsado).manhattanLength() >= QApplication::startDragDistance();
    if (itemCount() > 0 && pEvent->buttons().testFlag(Qt::LeftButton) && farEnough
        && zoneAt(m_ptPulsado) == Zone::Current) {
        emit iniciarDrag(this);
        // The host's drag has swallowed the release.
        QWidget::mouseReleaseEvent(pEvent);
    } else {
        QWidget::mouseMoveEvent(pEvent);
    }
}

void ZCCoverFlow::mouseReleaseEvent(QMouseEvent *pEvent)
{
    // Held while the signals go out; a receiver on the same thread can call back into the widget
    // because the mutex is recursive.
    const QMutexLocker lock(&m_mutex);
    if (m_listItems.isEmpty())
        return;
    switch (zoneAt(pEvent->pos())) {
    case Zone::Before:
        SelectPrevious();
        break;
    case Zone::Current:
        emit clicked(m_nActual);
        break;
    case Zone::After:
        SelectNext();
        break;
    }
}

// QWidget's own handler would call mousePressEvent(), so pressed() is not repeated for the second
// press. The release that follows still reaches mouseReleaseEvent().
void ZCCoverFlow::mouseDoubleClickEvent(QMouseEvent *pEvent)
{
    const QMutexLocker lock(&m_mutex);
    if (!m_listItems.isEmpty() && zoneAt(pEvent->pos()) == Zone::Current) {
        emit doubleClicked(m_nActual);
        emit activated(m_nActual);
    }
}

void ZCCoverFlow::wheelEvent(QWheelEvent *pEvent)
{
    constexpr int deltaPerStep = 600;
    const int step = pEvent->modifiers().testFlag(Qt::ControlModifier) ? 1 : itemsPerPage;
    // Without Ctrl a delta of 120 moves 5 * 120 / 600 = 1 item, towards the start when positive.
    // The multiplication comes first, as 120 / 600 alone would truncate to 0.
    SelectAtIndex(m_nActual - step * singleAxisDelta(pEvent) / deltaPerStep);
    pEvent->accept();
}

int ZCCoverFlow::itemCount() const
{
    const QMutexLocker lock(&m_mutex);
    return m_listItems.size();
}

int ZCCoverFlow::clampedIndex(int nIndex) const
{
    // The outer qMax() matters for an empty list, where the inner result is -1.
    return qMax(0, qMin(nIndex, m_listItems.size() - 1));
}

QImage ZCCoverFlow::imageAt(int nIndex) const
{
    const ZCCoverFlowItem *item = m_listItems.value(nIndex);
    // Returned by value, which shares the pixels, so the caller's image outlives a removed item.
    return item && item->m_pImage ? *item->m_pImage : m_imageVacia;
}

ZCCoverFlow::Zone ZCCoverFlow::zoneAt(const QPoint &pos) const
{
    // Only x counts, over the full height of the widget. At a width of 1000 with an image 375
    // wide, left is 500 - 187 = 313 and the current zone runs from 313 to 688.
    const int imageWidth = imageAt(m_nActual).width();
    const int left = width() / 2 - imageWidth / 2;
    if (pos.x() < left)
        return Zone::Before;
    return pos.x() <= left + imageWidth ? Zone::Current : Zone::After;
}
