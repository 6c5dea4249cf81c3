/*
 * Loads a theme's XML configuration into nested hash tables and answers lookups from them. load()
 * empties the tables and lets StyleConfigReader fill them; the lookups afterwards leave them
 * unchanged and go by class name, then by id, group or role. Lookups that start from a widget use
 * the name that classKey() makes of its meta-object, so the configuration has to spell classes
 * that way. Metrics and hints are sought under the class first, then in the global tables, before
 * the caller's default applies.
 */
#include "KrvStyleConfig.h"

#include "KrvDpi.h"
#include "KrvPictureReader_p.h"
#include "KrvStyleConfigReader.h"
#include "checkedfile_p.h"
#include "checkedxml_p.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QLoggingCategory>
#include <QPixmapCache>
#include <QVarLengthArray>
#include <QWidget>

namespace Korvan {
namespace {

Q_LOGGING_CATEGORY(lcStyleConfig, "zclgui.gridkit.styleconfig")

const QLatin1String namespacePrefix("Korvan::");

/// The style multiplies metrics and makes pictures of their size.
constexpr int largestMetric = 4096;

/// Follows the keys through nested tables without copying them; null as soon as one is missing.
template <typename Table, typename Key>
const typename Table::mapped_type *find(const Table &table, const Key &key)
{
    // The result points into the table itself, so it holds only until that table is changed or
    // replaced, as load() does.
    const auto entry = table.constFind(key);
    return entry == table.constEnd() ? nullptr : &*entry;
}

// The two-level form goes through the one-level form twice, so a missing outer key ends the search
// and no empty inner table is created.
template <typename Table, typename Key, typename InnerKey>
const typename Table::mapped_type::mapped_type *find(const Table &table, const Key &key, const InnerKey &innerKey)
{
    const auto *inner = find(table, key);
    return inner ? find(*inner, innerKey) : nullptr;
}

} // namespace

bool StyleConfig::load(const QString &path, const QString &theme)
{
    // The pixmap cache is shared by the whole application and may hold pictures made under the
    // former configuration. Clearing it and the tables before the first return means that a failed
    // load leaves no entries of the old theme.
    QPixmapCache::clear();
    *this = StyleConfig();
    if (path.isEmpty())
        return false;

    // A pipe or a device in the configuration's place would be waited for or read without end.
    QFile file;
    const QString name =
        path + QLatin1String(theme == QLatin1String("Default") ? "default_styleconfig.xml" : "styleconfig.xml");
    // A file that cannot be opened gives false without a warning; only an unacceptable content or
    // a parse error is logged.
    if (!krv_open_regular_file(file, name))
        return false;

    // The reader would read on as long as the file gives, past the size it had when it was opened, and expand every
    // reference to the entities of its document type.
    std::optional<QByteArray> bytes = FileCheck::readWhole(file, KrvMostPictureFileBytes);
    if (!bytes || !FileCheck::entitiesWithinBound(*bytes)) {
        qCWarning(lcStyleConfig).noquote().nospace()
            << name << (bytes ? ": its entities stand for too much text" : ": too large to read");
        return false;
    }
    // The buffer reads straight from `bytes` and the reader from the buffer, so both must live
    // until the reader is done, including its error text.
    QBuffer buffer(&*bytes);
    buffer.open(QIODevice::ReadOnly);
    StyleConfigReader reader(this, path, theme);
    if (reader.read(&buffer))
        return true;
    qCWarning(lcStyleConfig).noquote().nospace() << file.fileName() << ": " << reader.errorString();
    return false;
}

QPalette StyleConfig::getWidgetPalette(const QString &className) const
{
    QPalette palette;
    const WidgetData *data = find(m_widgetData, className);
    if (!data)
        return palette;

    // "All" comes last and so overrides the single groups.
    for (const auto group : {QPalette::Active, QPalette::Disabled, QPalette::Inactive, QPalette::NColorGroups,
                             QPalette::Current, QPalette::All}) {
        // A group that is not configured gives an empty table here, so its brushes stay those of
        // the default palette.
        const RoleBrushes brushes = data->palette.value(group);
        for (auto brush = brushes.begin(); brush != brushes.end(); ++brush) {
            // NColorRoles is the number of roles, not a role, but the reader accepts it as a name;
            // as an index it would lie past the palette's last brush.
            if (brush.key() != QPalette::NColorRoles)
                palette.setBrush(group, brush.key(), brush.value());
        }
    }
    return palette;
}

QPalette StyleConfig::getWidgetPalette(QWidget *widget) const
{
    const QPalette applicationPalette;
    if (!widget)
        return applicationPalette;
    // Climbs from the widget's own class and stops before QObject, which has no palette to offer.
    for (const QMetaObject *type = widget->metaObject(); type != &QObject::staticMetaObject;
         type = type->superClass()) {
        const QPalette palette = getWidgetPalette(classKey(type));
        // A palette on which nothing was set still shares its data with the default one, so
        // isCopyOf() tells an unconfigured class from a configured one without comparing brushes.
        if (!palette.isCopyOf(applicationPalette))
            return palette;
    }
    return applicationPalette;
}

void StyleConfig::setPaletteFromGlobal(QPalette::ColorGroup group, QPalette::ColorRole role, QPalette &palette) const
{
    const QBrush *brush = find(m_globalPalette, group, role);
    if (brush && role != QPalette::NColorRoles)
        palette.setBrush(group, role, *brush);
}

// Returns null when any of the four keys is missing. This lets brushSubControl() and
// colorSubControl() choose different fallbacks for the same search.
const QBrush *StyleConfig::findSubControlBrush(const QString &className, const QString &subControl,
                                               QPalette::ColorGroup group, QPalette::ColorRole role) const
{
    if (className.isEmpty() || subControl.isEmpty())
        return nullptr;
    const WidgetData *data = find(m_widgetData, className);
    const PaletteTable *palette = data ? find(data->subControls, subControl) : nullptr;
    return palette ? find(*palette, group, role) : nullptr;
}

QBrush StyleConfig::brushSubControl(const QString &className, const QString &subControl, QPalette::ColorGroup group,
                                    QPalette::ColorRole role) const
{
    // Without a class or a sub-control the result is an empty brush, not the application's palette
    // as for a mere missing entry.
    if (className.isEmpty() || subControl.isEmpty())
        return {};
    if (const QBrush *brush = findSubControlBrush(className, subControl, group, role))
        return *brush;
    return QApplication::palette(className.toLatin1().constData()).brush(group, role);
}

QColor StyleConfig::colorSubControl(const QString &className, const QString &subControl, QPalette::ColorGroup group,
                                    QPalette::ColorRole role) const
{
    const QBrush *brush = findSubControlBrush(className, subControl, group, role);
    return brush ? brush->color() : QColor();
}

int StyleConfig::pixelMetric(const QWidget *widget, const QString &className, const QString &metricName,
                             int defaultValue, bool *found) const
{
    if (found)
        *found = false;
    if (metricName.isEmpty())
        return defaultValue;

    // The class's entry comes before the global one. An entry holding NoStyleValue counts as
    // missing, so the search goes on to the next.
    for (const PixelMetricData *metric :
         {find(m_widgetMetrics, className, metricName), find(m_globalMetrics, metricName)}) {
        if (!metric || metric->value == NoStyleValue)
            continue;
        if (found)
            *found = true;
        // The bound comes after the test for NoStyleValue, since -23576 would otherwise turn into
        // -4096 and pass for a real metric. It also comes before the scaling: a configured 5000 is
        // scaled as 4096.
        const int value = qBound(-largestMetric, metric->value, largestMetric);
        return metric->scalableDpi ? krv_DPIScaled(value, widget) : value;
    }
    return defaultValue;
}

int StyleConfig::styleHint(const QString &className, const QString &hintName, int defaultValue) const
{
    if (hintName.isEmpty())
        return defaultValue;
    // Hints are returned as configured, without the bound and the DPI scaling that metrics get.
    for (const int *hint : {find(m_widgetHints, className, hintName), find(m_globalHints, hintName)}) {
        if (hint && *hint != NoStyleValue)
            return *hint;
    }
    return defaultValue;
}

void StyleConfig::setWidgetAttribute(QWidget *widget, const WidgetData &data)
{
    // A flag that is not given leaves the widget's present setting alone, so that a value applied
    // for a base class survives.
    if (data.hover != WidgetData::NotGiven)
        widget->setAttribute(Qt::WA_Hover, data.hover != 0);
    if (data.autoFillBackground != WidgetData::NotGiven)
        widget->setAutoFillBackground(data.autoFillBackground != 0);
}

void StyleConfig::updateWidgetAttribute(QWidget *widget)
{
    QVarLengthArray<const WidgetData *> derivedFirst;
    for (const QMetaObject *type = widget->metaObject(); type; type = type->superClass()) {
        if (const WidgetData *data = find(m_widgetData, classKey(type)))
            derivedFirst.append(data);
    }
    // Runs from the base class to the most derived one, so the later call wins. If a base class
    // sets hover to 1 and the derived class to 0, the widget ends with 0; if the derived class
    // gives none, 1 remains.
    for (auto data = derivedFirst.crbegin(); data != derivedFirst.crend(); ++data)
        setWidgetAttribute(widget, **data);
}

QString StyleConfig::widgetPixmapName(const QString &className, const QString &id) const
{
    // An id may have several paths; the first one read is used, and an empty string means there is
    // none.
    const QStringList *paths = find(m_widgetPixmaps, className, id);
    return paths ? paths->value(0) : QString();
}

QString StyleConfig::standardPixmapName(const QString &id, const QWidget *widget) const
{
    // The list of an id holds the same image in several sizes; the filter keeps the names
    // containing the suffix for the widget's DPI.
    const QStringList *names = find(m_standardPixmaps, id);
    return names ? names->filter(imageSizeSuffix(widget)).value(0) : QString();
}

QColor StyleConfig::standardColorPixmap(uint state) const
{
    return m_standardColors.value(state);
}

QByteArray StyleConfig::getMetaObjectClassName(const QString &className) const
{
    // Puts back the prefix that classKey() removes: "TabBar" becomes "Korvan::TabBar", while a
    // name starting with "Q", such as "QLabel", is taken for one of Qt's and stays as it is.
    const QString name = className.startsWith(QLatin1Char('Q')) ? className : QString(namespacePrefix + className);
    return name.toLatin1();
}

QString StyleConfig::classKey(const QMetaObject *metaObject)
{
    return QString::fromLatin1(metaObject->className()).remove(namespacePrefix);
}

QLatin1String StyleConfig::imageSizeSuffix(const QWidget *widget)
{
    // Scaling 10 turns the DPI factor into a whole number to compare. A result of 10 gives the 9x9
    // image, 11 and 12 give 11x11, 13 to 17 give 13x13, and 18 or more gives 18x18.
    const int width = krv_DPIScaled(10, widget);
    if (width > 17)
        return QLatin1String("18x18.png");
    if (width > 12)
        return QLatin1String("13x13.png");
    if (width > 10)
        return QLatin1String("11x11.png");
    return QLatin1String("9x9.png");
}

} // namespace Korvan
