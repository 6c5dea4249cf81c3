#pragma once

#include <QMap>
#include <QPair>
#include <QString>

class Vedado;
class VedadoDataSource;
class VedadoDirector;

/// The item-model sources of a report, so that the host can register their models before it runs the report:
/// for each source id, the model id and the id of the parent source, read from the source's text "$D{parent.dwDir}"
/// (empty without a parent). The report's own definition is left alone: the definition is read once more. The name
/// is the report's name. When the report has no source yet or its definition cannot be read, both stay empty.
void VedadoGetDataSourceItemModelId(Vedado *report, QMap<QString, QPair<QString, QString>> &models, QString &name);

/// The source of the detail that the director is processing; null without a director or a detail.
VedadoDataSource *VedadoGetCurrentDataSource(VedadoDirector *director);
