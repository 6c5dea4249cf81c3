#pragma once

#include "PdfFile.h"

#include <vedado.h>
#include <vedadoitem.h>
#include <vedadoxmlreader.h>
#include <vedadoxmlwriter.h>

#include <QDebug>
#include <QTemporaryDir>

/// Runs an A4 report with margins of 10 mm that holds the items under test.
class ItemReport : public Vedado
{
public:
    /// One detail with these items, once for each row of the source "rows", and below it a line with "END".
    /// Without such a source among `sources` it has a single row.
    void define(const QString &items, QString sources = {}, const QString &options = {}, double height = 10)
    {
        if (!sources.contains(R"(id="rows")"))
            sources += R"(<datasource id="rows" type="txt" source="static">once</datasource>)";
        setReportDefXml(QStringLiteral(R"(<Vedado version="2.24.2"><options><pagesize>A4</pagesize>
            <topmargin>10</topmargin><bottommargin>10</bottommargin><leftmargin>10</leftmargin>
            <rightmargin>10</rightmargin>%1</options><datasources>%2</datasources>
            <reportfooter height="6"><label posX="0" posY="0" width="40" height="5" fontName="Arial" fontSize="9">END</label></reportfooter>
            <details><detail datasource="rows" height="%3"><items>%4</items></detail></details></Vedado>)")
                            .arg(options, sources, QString::number(height), items));
    }

    QString path(const QString &name) const { return m_folder.filePath(name); }

    PdfFile toPdf()
    {
        runReportToPdf(path("report.pdf"));
        if (hasError())
            qWarning() << lastErrorMsg();
        return PdfFile(path("report.pdf"));
    }

private:
    QTemporaryDir m_folder;
};

/// Has the item read the element, and returns what it then writes.
inline QString rewritten(VedadoItem &item, const QString &element)
{
    struct Reader : VedadoXMLReader
    {
        void init() override {}
    } reader;
    reader.addData(element);
    reader.readNextStartElement();
    item.read(&reader);
    if (reader.hasError() || !reader.isEndElement() || reader.name() != item.tag())
        return "The element was not read to its end. " + reader.errorString();

    QString xml;
    VedadoXMLWriter writer(&xml);
    writer.setAutoFormatting(false);
    item.write(&writer);
    return xml;
}
