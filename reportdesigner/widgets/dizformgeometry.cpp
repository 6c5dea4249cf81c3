#include "dizformgeometry.h"

#include <QComboBox>
#include <QEvent>
#include <QFontMetricsF>
#include <QLayout>
#include <QMainWindow>
#include <QScreen>
#include <QSettings>
#include <QSplitter>
#include <QStyle>
#include <QtMath>

namespace {

const QString splitterPrefix = QStringLiteral("splitter/");
const QString statePrefix = QStringLiteral("state/");
// The panes of a splitter that has no stored state yet.
const QList<int> defaultSplitterSizes = {150, 400};

QByteArray storedBytes(const QSettings &settings, const QString &key)
{
    return settings.value(key).toByteArray();
}

// A plain combo box asks for its longest text's whole-pixel bounding box, but draws the text at its fractional
// advance and clips it to the field: at some font sizes the last glyph loses a sliver. Widen such a combo by the
// difference.
void widenForFractionalText(QComboBox *combo)
{
    if (combo->metaObject() != &QComboBox::staticMetaObject || combo->isEditable()
        || (combo->sizeAdjustPolicy() != QComboBox::AdjustToContents
            && combo->sizeAdjustPolicy() != QComboBox::AdjustToContentsOnFirstShow))
        return;
    const QFontMetrics metrics(combo->font());
    const QFontMetricsF exact(combo->font());
    int shortfall = 0;
    for (int i = 0; i < combo->count(); ++i) {
        const QString text = combo->itemText(i);
        shortfall = qMax(shortfall, qCeil(exact.horizontalAdvance(text)) - metrics.boundingRect(text).width());
    }
    if (shortfall > 0)
        combo->setMinimumWidth(qMax(combo->minimumWidth(), combo->sizeHint().width() + shortfall));
}

} // namespace

DIZFormGeometry::DIZFormGeometry(QWidget *widget, QSplitter *splitter, const QString &name)
    : QObject(widget), m_widget(widget), m_splitter(splitter), m_name(name.isEmpty() ? widget->objectName() : name)
{
    widget->installEventFilter(this);
}

DIZFormGeometry::~DIZFormGeometry() = default;

QString DIZFormGeometry::key(const QString &prefix) const
{
    return QStringLiteral("geometry/%1%2").arg(prefix, m_name);
}

bool DIZFormGeometry::isMainWindow() const
{
    return qstrcmp(m_widget->metaObject()->className(), "QMainWindow") == 0;
}

void DIZFormGeometry::fixLayouts() {}

bool DIZFormGeometry::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_widget && event->type() == QEvent::Show && m_widget->isWindow())
        fitContents();
    return false;
}

void DIZFormGeometry::fitContents()
{
    // The children have only just been shown: until then their size hints did not reach the layout, so a form
    // measured before its fonts were resolved would open narrower than its content. Growing it now, before the
    // window is mapped, also keeps a window manager from clamping the late resize.
    for (QComboBox *combo : m_widget->findChildren<QComboBox *>())
        widenForFractionalText(combo);
    if (QLayout *layout = m_widget->layout()) {
        layout->invalidate();
        layout->activate();
    }
    const QSize least = m_widget->minimumSizeHint();
    QSize needed = m_widget->size().expandedTo(least);
    const QScreen *screen = m_widget->screen();
    if (!screen) {
        if (needed != m_widget->size())
            m_widget->resize(needed);
        return;
    }
    // A size kept from a larger screen, or from a form that could not shrink yet, comes back within this screen with
    // room for the window manager's title bar, as far as the content allows: the buttons at the bottom stay in view.
    const int titleBar = m_widget->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, m_widget);
    const QRect available = screen->availableGeometry().adjusted(0, titleBar, 0, 0);
    needed.setHeight(qMax(least.height(), qMin(needed.height(), available.height())));
    if (needed != m_widget->size())
        m_widget->resize(needed);
    // A window is moved by its frame, which takes the title bar's room above the widget once it is known.
    const QRect screenArea = screen->availableGeometry();
    if (m_widget->testAttribute(Qt::WA_Moved)
        && (m_widget->frameGeometry().top() < screenArea.top() || m_widget->geometry().bottom() > screenArea.bottom()))
        m_widget->move(m_widget->frameGeometry().left(), screenArea.top());
}

void DIZFormGeometry::save()
{
    QSettings settings;
    settings.setValue(key(QString()), m_widget->saveGeometry());
    if (m_splitter)
        settings.setValue(key(splitterPrefix), m_splitter->saveState());
    if (auto *window = qobject_cast<QMainWindow *>(m_widget); window && isMainWindow())
        settings.setValue(key(statePrefix), window->saveState(0));
}

void DIZFormGeometry::restore()
{
    const QSettings settings;
    if (const QByteArray geometry = storedBytes(settings, key(QString())); !geometry.isNull())
        m_widget->restoreGeometry(geometry);
    if (m_splitter) {
        const QByteArray state = storedBytes(settings, key(splitterPrefix));
        if (state.isNull())
            m_splitter->setSizes(defaultSplitterSizes);
        else
            m_splitter->restoreState(state);
    }
    if (auto *window = qobject_cast<QMainWindow *>(m_widget); window && isMainWindow()) {
        if (const QByteArray state = storedBytes(settings, key(statePrefix)); !state.isNull())
            window->restoreState(state, 0);
    }
}
