#pragma once

#include "KrvStyleConfig.h"

#include <QXmlStreamReader>

namespace Korvan {

/// Reads one theme of a "STYLE" document into a configuration. Elements that it does not know are skipped.
class StyleConfigReader
{
public:
    /// `path` is the document's folder, ending with "/": widget images are looked for below it.
    StyleConfigReader(StyleConfig *config, const QString &path, const QString &theme);

    /// What was read before an error stays in the configuration.
    bool read(QIODevice *device);
    /// The error with its line and column.
    QString errorString() const;

private:
    void readStyle();
    void readGlobal();
    void readWidget();
    void readPalette(PaletteTable &target);
    void readColors(PaletteTable &target);
    void readSubControl(QHash<QString, PaletteTable> &target);
    void readPixelMetric(StyleConfig::MetricTable &target);
    void readStyleHint(StyleConfig::HintTable &target);
    void readWidgetPixmap(StyleConfig::PixmapTable &target);
    void readStandardPixmap();

    bool readNextChild(const char *name);
    bool isAt(const char *name) const;
    bool listsTheme() const;
    QString attribute(const char *name) const;
    int flagAttribute(const char *name) const;

    StyleConfig *m_config;
    QString m_path;
    QString m_theme;
    QXmlStreamReader m_xml;
};

} // namespace Korvan
