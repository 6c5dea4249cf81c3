#include "dizformgeometry.h"

#include <QMainWindow>
#include <QSettings>
#include <QSplitter>

namespace {

const QString splitterPrefix = QStringLiteral("splitter/");
const QString statePrefix = QStringLiteral("state/");
// The panes of a splitter that has no stored state yet.
const QList<int> defaultSplitterSizes = {150, 400};

QByteArray storedBytes(const QSettings &settings, const QString &key)
{
    return settings.value(key).toByteArray();
}

} // namespace

DIZFormGeometry::DIZFormGeometry(QWidget *widget, QSplitter *splitter, const QString &name)
    : QObject(widget), m_widget(widget), m_splitter(splitter), m_name(name.isEmpty() ? widget->objectName() : name)
{}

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
