#include "dizcommand.h"

void DIZInsertItemCommand::insertItem() {}
