/*
 * Fills the combo from a table in the order of Qt::PenStyle, so the current index converts to a
 * pen style by a cast: "Dash" is entry 2, which is Qt::DashLine.
 */
#include "dizlinestylecombo.h"

namespace {

// The index is the Qt::PenStyle.
constexpr const char *styleNames[] = {
    QT_TRANSLATE_NOOP("DIZLineStyleCombo", "No pen"),      QT_TRANSLATE_NOOP("DIZLineStyleCombo", "Solid"),
    QT_TRANSLATE_NOOP("DIZLineStyleCombo", "Dash"),        QT_TRANSLATE_NOOP("DIZLineStyleCombo", "Dot"),
    QT_TRANSLATE_NOOP("DIZLineStyleCombo", "Dash dot"),    QT_TRANSLATE_NOOP("DIZLineStyleCombo", "Dash dot dot"),
    QT_TRANSLATE_NOOP("DIZLineStyleCombo", "Custom dash"),
};

} // namespace

DIZLineStyleCombo::DIZLineStyleCombo(QWidget *parent) : QComboBox(parent)
{
    for (const char *name : styleNames)
        addItem(tr(name));
}
