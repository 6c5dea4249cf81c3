#pragma once

#include <QChar>
#include <QString>

#include <QHash>

class DIZDocument;
class DIZLanguage;
class DIZLabelOptWidget;
class DIZSpecTextOptWidget;
class VedadoLabelItem;

/// The General and Text tabs that the label and field dialogs share, filled from a label or field and written
/// back. A control that the user left as it was loaded leaves the stored value alone, so that what the control
/// cannot show (a fractional letter spacing, a wide fill character, a justified alignment) is kept.
class DIZItemTextOptions
{
public:
    /// Fills the background, wrapping, height, clickability and pins of the General tab and the whole Text tab,
    /// and keeps the tabs for store(); the field's own controls of the General tab are its dialog's.
    void load(const VedadoLabelItem *item, DIZLabelOptWidget *general, DIZSpecTextOptWidget *text);
    /// What load() filled, the pins last, through the item's virtual operations.
    void store(VedadoLabelItem *item) const;

    /// The fill character as its line edit shows it; none is an empty text.
    static QString fillCharText(QChar character);
    /// The first character of the text; none (code 0) when it is above 255, as the report reader has it; a space,
    /// the default, for an empty text, since a stored code 0 would be printed and written out.
    static QChar fillCharFromText(const QString &text);
    /// Copies the pages' texts into the translations. A language that had no text and still has none stays out, so
    /// that an untouched single-language item is not saved as a multi-language one.
    /// The languages of `original`, the translations as the dialog found them, keep their entries.
    static void storeTranslations(DIZLanguage *language, QHash<QString, QString> &translations,
                                  const QHash<QString, QString> &original);
    /// Lets the alignment buttons of the main window's toolbar follow the item.
    static void showAlignment(DIZDocument *document, Qt::Alignment alignment);

private:
    DIZLabelOptWidget *m_general = nullptr;
    DIZSpecTextOptWidget *m_text = nullptr;
    int m_loadedVAlign = 0;
    int m_loadedSpacing = 0;
    int m_loadedRotation = 0;
    QString m_loadedFillChar;
};
