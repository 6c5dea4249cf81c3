/*
 * Moves values between named input widgets and a hash of QVariants, with one function per kind of
 * widget serving both directions. updateWidget() and updateData() choose the direction,
 * mapWidgets() walks the descendants, and mapping() finds the function for a descendant's class in
 * a table and reads or writes the hash entry. The widget and the hash have to be set first,
 * otherwise a pass does nothing.
 */
#include "dizwidgetmapper.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QDial>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTextEdit>

namespace {

using Direction = DIZWidgetMapper::MapDirection;

// Maps one widget of an exact class: with ToData it returns the value to store, with ToWidget it sets the value.
using Mapping = QVariant (*)(Direction, QWidget *, const QVariant &);

// The cast is unchecked. It holds because mapping() calls a function only after findMapping() has
// matched the widget's class name with the table entry of that function.
template <typename Widget>
Widget *as(QWidget *widget)
{
    return static_cast<Widget *>(widget);
}

QVariant mapLineEdit(Direction direction, QWidget *widget, const QVariant &value)
{
    if (direction == DIZWidgetMapper::ToWidget)
        as<QLineEdit>(widget)->setText(value.toString());
    return as<QLineEdit>(widget)->text();
}

// Stores the index, not the text, so reordering the entries changes what a stored value selects. A
// missing key reads as 0, the first entry.
QVariant mapComboBox(Direction direction, QWidget *widget, const QVariant &value)
{
    if (direction == DIZWidgetMapper::ToWidget)
        as<QComboBox>(widget)->setCurrentIndex(value.toInt());
    return as<QComboBox>(widget)->currentIndex();
}

// The box limits the value to its range: with a range of 0 to 99 a stored 150 is shown as 99, and
// the next ToData pass stores 99.
QVariant mapSpinBox(Direction direction, QWidget *widget, const QVariant &value)
{
    if (direction == DIZWidgetMapper::ToWidget)
        as<QSpinBox>(widget)->setValue(value.toInt());
    return as<QSpinBox>(widget)->value();
}

// The box also rounds to its number of decimals: with two, 1.237 is shown, and later stored, as
// 1.24.
QVariant mapDoubleSpinBox(Direction direction, QWidget *widget, const QVariant &value)
{
    if (direction == DIZWidgetMapper::ToWidget)
        as<QDoubleSpinBox>(widget)->setValue(value.toDouble());
    return as<QDoubleSpinBox>(widget)->value();
}

// The editor ignores an invalid date and time, so a value that does not convert leaves it showing
// what it had.
QVariant mapDateTimeEdit(Direction direction, QWidget *widget, const QVariant &value)
{
    if (direction == DIZWidgetMapper::ToWidget)
        as<QDateTimeEdit>(widget)->setDateTime(value.toDateTime());
    return as<QDateTimeEdit>(widget)->dateTime();
}

QVariant mapDateEdit(Direction direction, QWidget *widget, const QVariant &value)
{
    if (direction == DIZWidgetMapper::ToWidget)
        as<QDateEdit>(widget)->setDate(value.toDate());
    return as<QDateEdit>(widget)->date();
}

QVariant mapPlainTextEdit(Direction direction, QWidget *widget, const QVariant &value)
{
    if (direction == DIZWidgetMapper::ToWidget)
        as<QPlainTextEdit>(widget)->setPlainText(value.toString());
    return as<QPlainTextEdit>(widget)->document()->toPlainText();
}

// toHtml() returns a whole HTML document, so plain text set here comes back with markup around it.
QVariant mapTextEdit(Direction direction, QWidget *widget, const QVariant &value)
{
    if (direction == DIZWidgetMapper::ToWidget)
        as<QTextEdit>(widget)->setHtml(value.toString());
    return as<QTextEdit>(widget)->toHtml();
}

// Works through the common base of check boxes and radio buttons. Checking an auto-exclusive radio
// button also unchecks its siblings.
QVariant mapButton(Direction direction, QWidget *widget, const QVariant &value)
{
    if (direction == DIZWidgetMapper::ToWidget)
        as<QAbstractButton>(widget)->setChecked(value.toBool());
    return as<QAbstractButton>(widget)->isChecked();
}

QVariant mapSlider(Direction direction, QWidget *widget, const QVariant &value)
{
    if (direction == DIZWidgetMapper::ToWidget)
        as<QAbstractSlider>(widget)->setValue(value.toInt());
    return as<QAbstractSlider>(widget)->value();
}

struct ClassMapping
{
    const char *className;
    Mapping mapping;
};

// By exact class name: a subclass, such as QTimeEdit or QFontComboBox, holds a value of another kind.
constexpr ClassMapping classMappings[] = {
    {"QLineEdit", mapLineEdit},
    {"QComboBox", mapComboBox},
    {"QSpinBox", mapSpinBox},
    {"QDoubleSpinBox", mapDoubleSpinBox},
    {"QDateTimeEdit", mapDateTimeEdit},
    {"QDateEdit", mapDateEdit},
    {"QPlainTextEdit", mapPlainTextEdit},
    {"QTextEdit", mapTextEdit},
    {"QCheckBox", mapButton},
    {"QRadioButton", mapButton},
    {"QSlider", mapSlider},
    {"QDial", mapSlider},
};

// className() names the most derived class that has Q_OBJECT, so a subclass without that macro
// reports its base's name and is mapped like the base.
Mapping findMapping(const QWidget *widget)
{
    const char *className = widget->metaObject()->className();
    for (const ClassMapping &entry : classMappings)
        if (qstrcmp(className, entry.className) == 0)
            return entry.mapping;
    return nullptr;
}

} // namespace

DIZWidgetMapper::DIZWidgetMapper(QObject *parent) : QObject(parent) {}

void DIZWidgetMapper::updateWidget()
{
    mapWidgets(ToWidget);
}

void DIZWidgetMapper::updateData()
{
    mapWidgets(ToData);
}

void DIZWidgetMapper::mapWidgets(DIZWidgetMapper::MapDirection direction)
{
    if (!m_widget || !m_dataContainer)
        return;
    const QList<QWidget *> children = m_widget->findChildren<QWidget *>();
    for (QWidget *child : children)
        mapping(direction, child, child->objectName());
}

// Widgets with the same object name share one entry: ToWidget gives them the same value, and with
// ToData the last one visited wins.
void DIZWidgetMapper::mapping(DIZWidgetMapper::MapDirection direction, QWidget *widget, const QString &key)
{
    const Mapping map = findMapping(widget);
    if (!map)
        return;
    // The editor inside a spin box or a date editor belongs to that widget.
    if (qobject_cast<QLineEdit *>(widget) && qobject_cast<QAbstractSpinBox *>(widget->parentWidget()))
        return;
    // value() yields an invalid QVariant for a missing key without adding it, so a ToWidget pass
    // leaves the hash unchanged.
    if (direction == ToWidget)
        map(direction, widget, m_dataContainer->value(key));
    else
        m_dataContainer->insert(key, map(direction, widget, QVariant()));
}
