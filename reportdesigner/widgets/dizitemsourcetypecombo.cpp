/*
 * Keeps the combo's entry texts and captions in one table whose row number is the source type
 * code. The constructor adds an entry for each row that has an entry text, and from then on the
 * combo index, the code and the table row are the same number: setValue() and value() convert
 * without a lookup, and title() reads the caption at the current index.
 */
#include "dizitemsourcetypecombo.h"

#include <QStandardItemModel>

namespace {

// A null entry text marks a code that has a caption but no entry in the combo. Such a code has to
// come last: skipping one in the middle would shift the later indexes away from their codes.
struct SourceTypeTexts
{
    const char *entry;
    const char *caption;
};

// By VedadoItem::SourceType; a static source names the file its content is loaded from.
constexpr SourceTypeTexts sourceTypeTexts[] = {
    {QT_TRANSLATE_NOOP("DIZItemSourceTypeCombo", "Static"), QT_TRANSLATE_NOOP("DIZItemSourceTypeCombo", "File name")},
    {QT_TRANSLATE_NOOP("DIZItemSourceTypeCombo", "Data source"),
     QT_TRANSLATE_NOOP("DIZItemSourceTypeCombo", "Data source column")},
    {QT_TRANSLATE_NOOP("DIZItemSourceTypeCombo", "File"), QT_TRANSLATE_NOOP("DIZItemSourceTypeCombo", "File name")},
    {QT_TRANSLATE_NOOP("DIZItemSourceTypeCombo", "File name from data source"),
     QT_TRANSLATE_NOOP("DIZItemSourceTypeCombo", "Data source column")},
    {QT_TRANSLATE_NOOP("DIZItemSourceTypeCombo", "Parameter"),
     QT_TRANSLATE_NOOP("DIZItemSourceTypeCombo", "Parameter ID")},
    {QT_TRANSLATE_NOOP("DIZItemSourceTypeCombo", "URL"), QT_TRANSLATE_NOOP("DIZItemSourceTypeCombo", "Source URL")},
    {QT_TRANSLATE_NOOP("DIZItemSourceTypeCombo", "URL from data source"),
     QT_TRANSLATE_NOOP("DIZItemSourceTypeCombo", "Data source column")},
    {QT_TRANSLATE_NOOP("DIZItemSourceTypeCombo", "Internal document"),
     QT_TRANSLATE_NOOP("DIZItemSourceTypeCombo", "Internal content ID")},
    {QT_TRANSLATE_NOOP("DIZItemSourceTypeCombo", "Variable"),
     QT_TRANSLATE_NOOP("DIZItemSourceTypeCombo", "Variable ID")},
    {QT_TRANSLATE_NOOP("DIZItemSourceTypeCombo", "System variable"),
     QT_TRANSLATE_NOOP("DIZItemSourceTypeCombo", "System Var.ID")},
    {QT_TRANSLATE_NOOP("DIZItemSourceTypeCombo", "Script expression"),
     QT_TRANSLATE_NOOP("DIZItemSourceTypeCombo", "Script expression")},
    {QT_TRANSLATE_NOOP("DIZItemSourceTypeCombo", "Template"),
     QT_TRANSLATE_NOOP("DIZItemSourceTypeCombo", "Template expression")},
    {nullptr, QT_TRANSLATE_NOOP("DIZItemSourceTypeCombo", "Field display value")},
};

constexpr int sourceTypeCount = int(std::size(sourceTypeTexts));
// The role in which a standard item keeps its flags.
constexpr int flagsRole = Qt::UserRole - 1;
const int availableFlags = int(Qt::ItemIsSelectable | Qt::ItemIsEnabled);

} // namespace

DIZItemSourceTypeCombo::DIZItemSourceTypeCombo(QWidget *parent) : QComboBox(parent)
{
    clear();
    for (const SourceTypeTexts &texts : sourceTypeTexts)
        if (texts.entry)
            addItem(tr(texts.entry));
    setCurrentIndex(VedadoItem::Static);
}

void DIZItemSourceTypeCombo::setValue(VedadoItem::SourceType type)
{
    // The combo has 12 entries, so code 11 selects the last one, while 12 gives -1, which clears
    // the selection.
    setCurrentIndex(type < count() ? type : -1);
}

VedadoItem::SourceType DIZItemSourceTypeCombo::value() const
{
    return static_cast<VedadoItem::SourceType>(currentIndex());
}

void DIZItemSourceTypeCombo::setAvailableItems(const QList<int> &types)
{
    // The default model of a combo box is a QStandardItemModel, which reads an item's flags from
    // this role; 0 makes the entry neither selectable nor enabled.
    for (int i = 0; i < count(); ++i)
        setItemData(i, types.contains(i) ? availableFlags : 0, flagsRole);
}

QString DIZItemSourceTypeCombo::title() const
{
    const int type = currentIndex();
    // Without a current entry the index is -1, which must not reach the table.
    return type >= 0 && type < sourceTypeCount ? tr(sourceTypeTexts[type].caption) : QString();
}
