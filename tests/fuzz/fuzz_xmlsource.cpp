// An XML data file, as a file and as the source's own text.

#include "SourceWalk.h"

#include <vedadoxmldatasource.h>

void Fuzzing::run(const QByteArray &input)
{
    VedadoXMLDataSource source;
    source.setID("items");
    source.setSpecText(QString::fromUtf8(input.constData(), input.size()));
    walk(source);

    source.setLocationType(VedadoDataSource::File);
    source.setFileName(writeFile("rows.xml", input));
    walk(source);
}
