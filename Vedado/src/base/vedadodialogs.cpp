#include "vedadodialogs_p.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLayout>

namespace {

void fixToContent(QDialog *dialog)
{
    // A dialog may make its layout only when it is first measured.
    dialog->adjustSize();
    if (QLayout *layout = dialog->layout())
        layout->setSizeConstraint(QLayout::SetFixedSize);
}

/// Fits the dialogs that a dialog opens in turn, such as a print dialog's printer properties, while it lives. A
/// file dialog keeps its handle: a user sizes it to browse.
class InnerDialogFit : public QObject
{
public:
    explicit InnerDialogFit(QDialog *dialog) : QObject(dialog) { qApp->installEventFilter(this); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Polish && watched->isWidgetType()) {
            auto *inner = qobject_cast<QDialog *>(watched);
            if (inner && inner->isWindow() && !qobject_cast<QFileDialog *>(inner) && opensFromHere(inner))
                fixToContent(inner);
        }
        return false;
    }

private:
    bool opensFromHere(const QWidget *inner) const
    {
        for (const QWidget *widget = inner->parentWidget(); widget; widget = widget->parentWidget())
            if (widget == parent())
                return true;
        return false;
    }
};

} // namespace

void fitDialogToContent(QDialog *dialog)
{
    fixToContent(dialog);
    new InnerDialogFit(dialog);
}
