#pragma once

class QWidget;

/// A control added to a dialog after its form was built comes last in the window's Tab order, behind the dialog's
/// buttons. These put its own stops where it stands in the form instead.
namespace ZCVedadoTabOrder {

/// The control's stops straight after `anchor`, the field it stands beside; what followed the field, such as its
/// "..." button, follows the control.
void placeAfter(QWidget *anchor, QWidget *control);
/// The control's stops straight before `target`, where `target` stood in the order.
void placeBefore(QWidget *target, QWidget *control);

} // namespace ZCVedadoTabOrder
