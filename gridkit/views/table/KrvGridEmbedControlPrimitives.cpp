#include "KrvGridEmbedControlPrimitives.h"

#include "KrvGrid.h"
#include "KrvGridCheckBox.h"

#include <QLineEdit>

namespace Korvan {

GridCheckBoxPrimitive::GridCheckBoxPrimitive(GraphicPrimitive *parent, bool nativeStyle)
    : EmbedGraphicPrimitive(parent->control(), parent)
{
    auto *box = new GridCheckBox();
    box->setAttribute(Qt::WA_NoSystemBackground);
    if (!nativeStyle) {
        box->setOwner(qobject_cast<Grid *>(control()));
        box->setAppearance(GridCheckBox::ThemeIcons);
        box->setMouseOverPaintEnabled(false);
    }
    setWidget(box);
}

GridCheckBox *GridCheckBoxPrimitive::checkBox() const
{
    return qobject_cast<GridCheckBox *>(widget());
}

void GridCheckBoxPrimitive::setText(const QString &text)
{
    if (GridCheckBox *box = checkBox())
        box->setText(text);
}

void GridCheckBoxPrimitive::setChecked(bool checked)
{
    if (GridCheckBox *box = checkBox())
        box->setChecked(checked);
}

bool GridCheckBoxPrimitive::isChecked() const
{
    const GridCheckBox *box = checkBox();
    return box && box->isChecked();
}

void GridCheckBoxPrimitive::setFont(const QFont &font)
{
    if (GridCheckBox *box = checkBox())
        box->setFont(font);
}

void GridCheckBoxPrimitive::setNativeStyle(bool nativeStyle)
{
    if (GridCheckBox *box = checkBox())
        box->setAppearance(nativeStyle ? GridCheckBox::StyleCheckBox : GridCheckBox::ThemeIcons);
}

void GridCheckBoxPrimitive::mouseOverEvent(const QPoint &point)
{
    EmbedGraphicPrimitive::mouseOverEvent(point);
    if (parentGP())
        parentGP()->mouseOverEvent(point);
}

void GridCheckBoxPrimitive::mouseOutEvent()
{
    EmbedGraphicPrimitive::mouseOutEvent();
    if (parentGP())
        parentGP()->mouseOutEvent();
}

GridLineEditPrimitive::GridLineEditPrimitive(GraphicPrimitive *parent)
    : EmbedGraphicPrimitive(parent->control(), parent)
{
    auto *edit = new QLineEdit();
    edit->setAttribute(Qt::WA_NoSystemBackground);
    setWidget(edit);
}

QLineEdit *GridLineEditPrimitive::lineEdit() const
{
    return qobject_cast<QLineEdit *>(widget());
}

QString GridLineEditPrimitive::text() const
{
    const QLineEdit *edit = lineEdit();
    return edit ? edit->text() : QString();
}

void GridLineEditPrimitive::setText(const QString &text)
{
    if (QLineEdit *edit = lineEdit())
        edit->setText(text);
}

QString GridLineEditPrimitive::placeholderText() const
{
    const QLineEdit *edit = lineEdit();
    return edit ? edit->placeholderText() : QString();
}

void GridLineEditPrimitive::setPlaceholderText(const QString &text)
{
    if (QLineEdit *edit = lineEdit())
        edit->setPlaceholderText(text);
}

void GridLineEditPrimitive::mouseOverEvent(const QPoint &point)
{
    EmbedGraphicPrimitive::mouseOverEvent(point);
    if (parentGP())
        parentGP()->mouseOverEvent(point);
}

void GridLineEditPrimitive::mouseOutEvent()
{
    EmbedGraphicPrimitive::mouseOutEvent();
    if (parentGP())
        parentGP()->mouseOutEvent();
}

void GridLineEditPrimitive::mousePressEvent(const QPoint &point, QMouseEvent *event)
{
    setFocus();
    EmbedGraphicPrimitive::mousePressEvent(point, event);
}

} // namespace Korvan
