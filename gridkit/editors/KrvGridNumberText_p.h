#pragma once

#include <QString>

class QLocale;

namespace Korvan {

/// What `locale.toString(value)` gives, written without the locale's general formatting where that is plain: cells
/// show numbers by the thousand, and the general formatting costs more than the rest of a cell.
QString localeIntegerText(const QLocale &locale, qlonglong value);
QString localeIntegerText(const QLocale &locale, qulonglong value);

} // namespace Korvan
