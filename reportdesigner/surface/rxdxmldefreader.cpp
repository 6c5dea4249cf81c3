#include "rxdxmldefreader.h"

RXDXMLDefReader::RXDXMLDefReader(VedadoDef *def) : VedadoXMLDefReader(def) {}
void RXDXMLDefReader::afterReadItem(VedadoItem *item)
{
    VedadoXMLDefReader::afterReadItem(item);
}
VedadoDataSource *RXDXMLDefReader::createCustomDataSource(const QString &id)
{
    return VedadoXMLDefReader::createCustomDataSource(id);
}
RXDXMLDefWriter::RXDXMLDefWriter() = default;
RXDXMLDefWriter::RXDXMLDefWriter(QString *target) : VedadoXMLDefWriter(target) {}
void RXDXMLDefWriter::writeReport()
{
    VedadoXMLWriter::writeReport();
}
