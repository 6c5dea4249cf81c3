#pragma once

#include <QBrush>
#include <QColor>
#include <QHash>
#include <QPalette>
#include <QStringList>

class QWidget;
struct QMetaObject;

namespace Korvan {

/// The value of a metric or a hint that is not set: the next source is to be asked.
constexpr int NoStyleValue = -23576;

using RoleBrushes = QHash<QPalette::ColorRole, QBrush>;
using PaletteTable = QHash<QPalette::ColorGroup, RoleBrushes>;

/// What a style configuration says about one widget class.
struct WidgetData
{
    /// The value of a flag that the configuration leaves alone; otherwise a flag is 0 or 1.
    static constexpr int NotGiven = -1;

    PaletteTable palette;
    QHash<QString, PaletteTable> subControls;
    int hover = NotGiven;
    int autoFillBackground = NotGiven;
};

struct PixelMetricData
{
    int value = NoStyleValue;
    bool scalableDpi = true;
};

/// The palettes, metrics, hints and image names of one theme of the kit's style.
/// Classes are named without their "Korvan::"; an empty class name leaves only the global entries.
class StyleConfig
{
public:
    /// Replaces the configuration with that of the folder `path`, which ends with "/". The theme "Default" is read
    /// from "default_styleconfig.xml", any other from "styleconfig.xml". What was read before an error is kept.
    bool load(const QString &path, const QString &theme);

    QPalette getWidgetPalette(const QString &className) const;
    /// The palette of the widget's class, or of its nearest base class that has one.
    QPalette getWidgetPalette(QWidget *widget) const;
    void setPaletteFromGlobal(QPalette::ColorGroup group, QPalette::ColorRole role, QPalette &palette) const;

    /// Falls back to the application's palette for the class.
    QBrush brushSubControl(const QString &className, const QString &subControl, QPalette::ColorGroup group,
                           QPalette::ColorRole role) const;
    /// Invalid when not configured.
    QColor colorSubControl(const QString &className, const QString &subControl, QPalette::ColorGroup group,
                           QPalette::ColorRole role) const;

    int pixelMetric(const QWidget *widget, const QString &className, const QString &metricName, int defaultValue,
                    bool *found = nullptr) const;
    int styleHint(const QString &className, const QString &hintName, int defaultValue) const;

    void setWidgetAttribute(QWidget *widget, const WidgetData &data);
    /// Applies the attributes of every configured class that the widget inherits, the most derived last.
    void updateWidgetAttribute(QWidget *widget);

    QString widgetPixmapName(const QString &className, const QString &id) const;
    /// The image of `id` that suits the widget's DPI.
    QString standardPixmapName(const QString &id, const QWidget *widget) const;
    /// The colour of a CommonStylePrivate::ImageState; invalid when not configured.
    QColor standardColorPixmap(uint state) const;

    QByteArray getMetaObjectClassName(const QString &className) const;
    /// The name under which a class is configured.
    static QString classKey(const QMetaObject *metaObject);
    /// The end of the names of those base images that suit the widget's DPI, such as "13x13.png".
    static QLatin1String imageSizeSuffix(const QWidget *widget);

private:
    friend class StyleConfigReader;

    using PixmapTable = QHash<QString, QStringList>;
    using HintTable = QHash<QString, int>;
    using MetricTable = QHash<QString, PixelMetricData>;

    const QBrush *findSubControlBrush(const QString &className, const QString &subControl, QPalette::ColorGroup group,
                                      QPalette::ColorRole role) const;

    PaletteTable m_globalPalette;
    QHash<uint, QColor> m_standardColors;
    PixmapTable m_standardPixmaps;
    HintTable m_globalHints;
    MetricTable m_globalMetrics;
    QHash<QString, PixmapTable> m_widgetPixmaps;
    QHash<QString, HintTable> m_widgetHints;
    QHash<QString, MetricTable> m_widgetMetrics;
    QHash<QString, WidgetData> m_widgetData;
};

} // namespace Korvan
