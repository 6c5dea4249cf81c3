/*
 * Builds the record that items share and defines its virtual destructor.
 */
#include "vedadoitemdata.h"

#include "vedadodef.h"

VedadoItemData::VedadoItemData(int itemType, const QString &elementName, VedadoDef *def)
    : objectType(itemType), tag(elementName), reportDef(def)
{}

VedadoItemData::~VedadoItemData() = default;
