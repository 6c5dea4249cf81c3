#pragma once

#include <QChar>
#include <QString>

class DIZDocument;

/// What the label and field dialogs share in showing and storing their text options.
namespace DIZItemTextOptions {

/// The fill character as its line edit shows it; none is an empty text.
QString fillCharText(QChar character);
/// The first character of the text, none (code 0) when it is above 255 as the report reader has it, and a space,
/// the default, for an empty text: a stored code 0 would be printed and written out.
QChar fillCharFromText(const QString &text);
/// Lets the alignment buttons of the main window's toolbar follow the item.
void showAlignment(DIZDocument *document, Qt::Alignment alignment);

} // namespace DIZItemTextOptions
