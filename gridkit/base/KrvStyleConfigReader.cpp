/*
 * Parses the style XML in one forward pass and writes what applies to the chosen theme into the
 * tables of a StyleConfig. read() checks the root element, then each nested method handles one
 * kind of element and leaves the stream at that element's end, so its caller can go on with the
 * next sibling. The stream holds the error state: after an error no further start element is
 * found, the loops run out, and read() reports the failure. Attributes belong to the current start
 * element and so are fetched before its text or children are read.
 */
#include "KrvStyleConfigReader.h"

#include <QObject>

#include <algorithm>
#include <iterator>

namespace Korvan {
namespace {

template <typename Value>
struct Named
{
    const char *name;
    Value value;
};

// "Normal" and "Active" are two names for the same group, so they share one entry in a palette
// table.
constexpr Named<QPalette::ColorGroup> colorGroups[] = {
    {"Normal", QPalette::Active},
    {"Active", QPalette::Active},
    {"Disabled", QPalette::Disabled},
    {"Inactive", QPalette::Inactive},
    {"NColorGroups", QPalette::NColorGroups},
    {"Current", QPalette::Current},
    {"All", QPalette::All},
};

constexpr Named<QPalette::ColorRole> colorRoles[] = {
    {"WindowText", QPalette::WindowText},
    {"Button", QPalette::Button},
    {"Light", QPalette::Light},
    {"Midlight", QPalette::Midlight},
    {"Dark", QPalette::Dark},
    {"Mid", QPalette::Mid},
    {"Text", QPalette::Text},
    {"BrightText", QPalette::BrightText},
    {"ButtonText", QPalette::ButtonText},
    {"Base", QPalette::Base},
    {"Window", QPalette::Window},
    {"Shadow", QPalette::Shadow},
    {"Highlight", QPalette::Highlight},
    {"HighlightedText", QPalette::HighlightedText},
    {"Link", QPalette::Link},
    {"LinkVisited", QPalette::LinkVisited},
    {"AlternateBase", QPalette::AlternateBase},
    {"ToolTipBase", QPalette::ToolTipBase},
    {"ToolTipText", QPalette::ToolTipText},
    {"NColorRoles", QPalette::NColorRoles},
};

// In the order of CommonStylePrivate::ImageState.
constexpr const char *imageStates[] = {"Black",  "Gray",   "LtGray", "White",  "DkGray",
                                       "Black2", "Color0", "Color1", "Color2", "Color3"};

// Compares case-sensitively and returns the fallback for an unknown name, and also for the empty
// string of a missing attribute.
template <typename Value, size_t Size>
Value valueOf(const Named<Value> (&table)[Size], const QString &name, Value fallback)
{
    for (const Named<Value> &entry : table) {
        if (name == QLatin1String(entry.name))
            return entry.value;
    }
    return fallback;
}

/// An unknown name gives the number after the last state.
uint imageState(const QString &name)
{
    // The position in the array is the key under which the colour is stored: "Gray" gives 1, and
    // any unknown name gives 10.
    const auto state = std::find_if(std::begin(imageStates), std::end(imageStates),
                                    [&name](const char *known) { return name == QLatin1String(known); });
    return static_cast<uint>(state - std::begin(imageStates));
}

} // namespace

// The configuration is filled in place through the pointer, so it must outlive the reader.
StyleConfigReader::StyleConfigReader(StyleConfig *config, const QString &path, const QString &theme)
    : m_config(config), m_path(path), m_theme(theme)
{}

bool StyleConfigReader::read(QIODevice *device)
{
    m_xml.setDevice(device);
    if (!m_xml.readNextStartElement())
        return false;
    // The version is compared as text, so only the exact "1.0" is accepted. A wrong root is raised
    // as a stream error, which lets errorString() report it like a syntax error.
    if (isAt("STYLE") && attribute("version") == QLatin1String("1.0"))
        readStyle();
    else
        m_xml.raiseError(QObject::tr("The file is not an STYLE version 1.0 file."));
    return !m_xml.hasError();
}

QString StyleConfigReader::errorString() const
{
    // The three texts go into one arg() call, so a "%2" inside the parser's message is not
    // mistaken for a placeholder.
    return QObject::tr("%1\nLine %2, column %3")
        .arg(m_xml.errorString(), QString::number(m_xml.lineNumber()), QString::number(m_xml.columnNumber()));
}

void StyleConfigReader::readStyle()
{
    while (m_xml.readNextStartElement()) {
        if (isAt("widget"))
            readWidget();
        else if (isAt("global"))
            readGlobal();
        else
            m_xml.skipCurrentElement();
    }
}

void StyleConfigReader::readGlobal()
{
    while (m_xml.readNextStartElement()) {
        if (isAt("standardPixmap"))
            readStandardPixmap();
        else if (isAt("styleHint"))
            readStyleHint(m_config->m_globalHints);
        else if (isAt("pixelMetric"))
            readPixelMetric(m_config->m_globalMetrics);
        else if (isAt("palette"))
            readPalette(m_config->m_globalPalette);
        else
            m_xml.skipCurrentElement();
    }
}

void StyleConfigReader::readWidget()
{
    // These attributes must be taken before the loop moves the stream on to the children.
    const QString className = attribute("className");
    WidgetData data;
    data.hover = flagAttribute("hover");
    data.autoFillBackground = flagAttribute("autoFillBackground");

    while (m_xml.readNextStartElement()) {
        if (isAt("palette"))
            readPalette(data.palette);
        else if (isAt("subControl"))
            readSubControl(data.subControls);
        else if (isAt("pixelMetric"))
            readPixelMetric(m_config->m_widgetMetrics[className]);
        else if (isAt("styleHint"))
            readStyleHint(m_config->m_widgetHints[className]);
        else if (isAt("pixmaps"))
            readWidgetPixmap(m_config->m_widgetPixmaps[className]);
        else
            m_xml.skipCurrentElement();
    }
    // A second element for the same class replaces its palettes, sub-controls and flags as a
    // whole, whereas its metrics, hints and pixmaps were added to the tables already there.
    m_config->m_widgetData.insert(className, data);
}

void StyleConfigReader::readPalette(PaletteTable &target)
{
    // A palette that does not list the theme has to be skipped as a whole; otherwise the caller's
    // next step would enter its children.
    if (!listsTheme()) {
        m_xml.skipCurrentElement();
        return;
    }
    while (readNextChild("colors"))
        readColors(target);
}

void StyleConfigReader::readColors(PaletteTable &target)
{
    // A missing or unknown group counts as Active.
    const QPalette::ColorGroup group = valueOf(colorGroups, attribute("colorGroup"), QPalette::Active);
    RoleBrushes brushes;
    while (readNextChild("color")) {
        const QPalette::ColorRole role = valueOf(colorRoles, attribute("colorRole"), QPalette::NoRole);
        const QColor color(m_xml.readElementText());
        // Reading the text fails if the element has children or the XML is broken; the half-read
        // value is then not stored.
        if (!m_xml.hasError())
            brushes.insert(role, color);
    }
    // Replaces the whole group instead of merging: after "Normal" with two roles and then "Active"
    // with one, only that one role is left.
    target.insert(group, brushes);
}

void StyleConfigReader::readSubControl(QHash<QString, PaletteTable> &target)
{
    const QString id = attribute("id");
    while (readNextChild("palette")) {
        PaletteTable palette;
        readPalette(palette);
        // A palette for another theme comes back empty. Without this test it would wipe out the
        // matching one: for theme "A", a palette for "A" followed by one for "B" would leave the
        // sub-control with nothing.
        if (!palette.isEmpty())
            target.insert(id, palette);
    }
}

void StyleConfigReader::readPixelMetric(StyleConfig::MetricTable &target)
{
    while (readNextChild("metric")) {
        const QString name = attribute("number");
        PixelMetricData metric;
        // A metric scales unless told otherwise: a missing attribute gives NotGiven, which is -1
        // and so not 0, "true" gives 1, and only another non-empty text such as "false" gives 0.
        metric.scalableDpi = flagAttribute("scalableDpi") != 0;
        metric.value = m_xml.readElementText().toInt();
        if (!m_xml.hasError())
            target.insert(name, metric);
    }
}

void StyleConfigReader::readStyleHint(StyleConfig::HintTable &target)
{
    while (readNextChild("hint")) {
        const QString name = attribute("number");
        const int value = m_xml.readElementText().toInt();
        // A later hint of the same name replaces the earlier one. A hint whose text is the value
        // of NoStyleValue is stored, but styleHint() treats it as not set.
        if (!m_xml.hasError())
            target.insert(name, value);
    }
}

// Stores complete paths: with path "a/" and theme "Dark", "b.png" becomes "a/Dark/b.png", and with
// theme "Single" it becomes "a/b.png".
void StyleConfigReader::readWidgetPixmap(StyleConfig::PixmapTable &target)
{
    // Each theme keeps its images in a folder of its own, unless there is only the one.
    const QString folder = m_theme == QLatin1String("Single") ? m_path : QString(m_path + m_theme + QLatin1Char('/'));
    while (readNextChild("pixmap")) {
        if (!listsTheme()) {
            m_xml.skipCurrentElement();
            continue;
        }
        const QString id = attribute("id");
        const QString name = m_xml.readElementText();
        // Appending keeps the order of the document, which matters because widgetPixmapName()
        // takes the first path.
        if (!m_xml.hasError())
            target[id].append(folder + name);
    }
}

void StyleConfigReader::readStandardPixmap()
{
    // The order of the children counts: a pixmap is taken only once a colour for the theme has
    // been stored, so the colorState elements must come before it. Here the theme attribute must
    // equal the theme exactly; a comma-separated list does not match.
    while (m_xml.readNextStartElement()) {
        if (isAt("colorState") && attribute("theme") == m_theme) {
            const uint state = imageState(attribute("state"));
            const QColor color(m_xml.readElementText());
            if (!m_xml.hasError())
                m_config->m_standardColors.insert(state, color);
        } else if (isAt("pixmap") && !m_config->m_standardColors.isEmpty()) {
            const QString id = attribute("id");
            const QString name = m_xml.readElementText();
            // Names are stored without a folder, unlike those of readWidgetPixmap(), and all sizes
            // of an image gather under one id.
            if (!m_xml.hasError())
                m_config->m_standardPixmaps[id].append(name);
        } else {
            m_xml.skipCurrentElement();
        }
    }
}

/// Goes to the next child element called `name`; false at the end of the parent.
bool StyleConfigReader::readNextChild(const char *name)
{
    // The caller must read or skip the element found before calling again, or the search would go
    // on among that element's own children.
    while (m_xml.readNextStartElement()) {
        if (isAt(name))
            return true;
        m_xml.skipCurrentElement();
    }
    return false;
}

bool StyleConfigReader::isAt(const char *name) const
{
    return m_xml.name() == QLatin1String(name);
}

bool StyleConfigReader::listsTheme() const
{
    const QString themes = attribute("theme");
    // The test for empty is needed because splitting an empty string gives one empty piece, which
    // would match an empty theme. Pieces are not trimmed: "A,B" lists "B", but "A, B" lists " B".
    return !themes.isEmpty() && themes.split(QLatin1Char(',')).contains(m_theme);
}

QString StyleConfigReader::attribute(const char *name) const
{
    return m_xml.attributes().value(QLatin1String(name)).toString();
}

int StyleConfigReader::flagAttribute(const char *name) const
{
    const QString value = attribute(name);
    // Keeps a missing or empty attribute apart from a false one, so that setWidgetAttribute() can
    // leave the widget alone. Any text other than the exact "true" gives 0, even "True" or "1".
    if (value.isEmpty())
        return WidgetData::NotGiven;
    return value == QLatin1String("true") ? 1 : 0;
}

} // namespace Korvan
