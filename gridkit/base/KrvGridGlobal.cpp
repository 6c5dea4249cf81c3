/*
 * Looks up the grid's translations and compares the names and flags read from its XML.
 */
#include "KrvGridGlobal.h"

#include <QCoreApplication>

namespace Korvan {

QString tr_compatible(const char *text, const char *disambiguation)
{
    return QCoreApplication::translate("Korvan::Grid", text, disambiguation, -1);
}

bool krv_xmlstring_equal(const QStringRef &left, const QString &right)
{
    return left.compare(right, Qt::CaseInsensitive) == 0;
}

bool krv_xmlstring_toBool(const QStringRef &text)
{
    // Whatever is left counts as true, even "no" or a "0" with a space.
    return !text.isEmpty() && text != QLatin1String("0") && !krv_xmlstring_equal(text, QStringLiteral("false"));
}

} // namespace Korvan
