#pragma once

#include <QString>

/// Makes ids and names safe for the place in a document where they are put. Plain names come back unchanged.
namespace VedadoMarkup {

/// For an attribute value in either kind of quotes.
QString attribute(const QString &text);
QString comment(const QString &text);
/// A file path as the path of a URL. In an attribute it still needs attribute().
QString urlPath(const QString &path);
/// The selector of the elements of one class; of any element when the name is empty.
QString classSelector(QLatin1String element, const QString &className);
/// A font-family declaration. Commas still separate alternatives.
QString fontFamily(const QString &family);

} // namespace VedadoMarkup
