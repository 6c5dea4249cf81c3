/*
 * Fills a combo box with translated pattern names in table order, so a name's position becomes its
 * index. Inserting or moving a name would change what an index selected by a host means; 12, for
 * example, is B.diagonal, as in Qt::BrushStyle.
 */
#include "dizfillpatterncombo.h"

namespace {

// The index is the meaning; stored reports use this spelling of the conical gradient.
constexpr const char *patternNames[] = {
    QT_TRANSLATE_NOOP("DIZFillPatternCombo", "No fill"),
    QT_TRANSLATE_NOOP("DIZFillPatternCombo", "Solid"),
    QT_TRANSLATE_NOOP("DIZFillPatternCombo", "Dense1"),
    QT_TRANSLATE_NOOP("DIZFillPatternCombo", "Dense2"),
    QT_TRANSLATE_NOOP("DIZFillPatternCombo", "Dense3"),
    QT_TRANSLATE_NOOP("DIZFillPatternCombo", "Dense4"),
    QT_TRANSLATE_NOOP("DIZFillPatternCombo", "Dense5"),
    QT_TRANSLATE_NOOP("DIZFillPatternCombo", "Dense6"),
    QT_TRANSLATE_NOOP("DIZFillPatternCombo", "Dense7"),
    QT_TRANSLATE_NOOP("DIZFillPatternCombo", "Horizontal"),
    QT_TRANSLATE_NOOP("DIZFillPatternCombo", "Vertical"),
    QT_TRANSLATE_NOOP("DIZFillPatternCombo", "Cross"),
    QT_TRANSLATE_NOOP("DIZFillPatternCombo", "B.diagonal"),
    QT_TRANSLATE_NOOP("DIZFillPatternCombo", "F.diagonal"),
    QT_TRANSLATE_NOOP("DIZFillPatternCombo", "Diagonal cross"),
    QT_TRANSLATE_NOOP("DIZFillPatternCombo", "Linear gradient"),
    QT_TRANSLATE_NOOP("DIZFillPatternCombo", "Concial gradient"),
    QT_TRANSLATE_NOOP("DIZFillPatternCombo", "Radial gradient"),
    QT_TRANSLATE_NOOP("DIZFillPatternCombo", "Texture"),
};

} // namespace

DIZFillPatternCombo::DIZFillPatternCombo(QWidget *parent) : QComboBox(parent)
{
    // The table only marks the names for translation; tr() looks them up here, in the class's own
    // context, which has to equal the context given in the table.
    for (const char *name : patternNames)
        addItem(tr(name));
}
