#include "dizstandardpointeritem.h"

DIZStandardPointerItem::~DIZStandardPointerItem() = default;
