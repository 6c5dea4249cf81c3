#include "ZCInputDialog.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QStyle>

namespace {

// What a window manager puts in a title bar beside the title: the window's icon and three buttons, and room around
// them.
constexpr int TitleBarButtons = 5;

/// At least as wide as the title bar needs for the whole title, and of a fixed size: a question has nothing to gain
/// from a bigger window, and a window manager draws no resize handle under a window that cannot be resized.
void fitToTitle(QInputDialog *dialog)
{
    QFont titleFont = QApplication::font("QMdiSubWindowTitleBar");
    titleFont.setBold(true);
    QStyle *style = dialog->style();
    const int needed = QFontMetrics(titleFont).horizontalAdvance(dialog->windowTitle())
                       + TitleBarButtons * style->pixelMetric(QStyle::PM_TitleBarHeight)
                       - style->pixelMetric(QStyle::PM_LayoutLeftMargin)
                       - style->pixelMetric(QStyle::PM_LayoutRightMargin);
    // The label is the dialog's widest row that does not stretch, so the others follow it.
    if (auto *label = dialog->findChild<QLabel *>(QString(), Qt::FindDirectChildrenOnly))
        label->setMinimumWidth(needed);
    // The dialog makes its layout when it is first measured.
    dialog->adjustSize();
    if (QLayout *layout = dialog->layout())
        layout->setSizeConstraint(QLayout::SetFixedSize);
}

} // namespace

ZCInputDialog::ZCInputDialog(QWidget *pParent, Qt::WindowFlags flags) : QInputDialog(pParent, flags) {}

void ZCInputDialog::OpenAndDelete(const QString &szTitle, const QString &szLabel)
{
    setWindowTitle(szTitle);
    setLabelText(szLabel);
    fitToTitle(this);
    setAttribute(Qt::WA_DeleteOnClose);
    QDialog::open();
}

void ZCInputDialog::OpenAndDeleteGetItem(const QString &szTitle, const QString &szLabel, const QStringList &items,
                                         bool bEditable)
{
    setComboBoxItems(items);
    setComboBoxEditable(bEditable);
    OpenAndDelete(szTitle, szLabel);
}

void ZCInputDialog::OpenAndDeleteGetText(const QString &szTitle, const QString &szLabel, QLineEdit::EchoMode echo,
                                         const QString &szText)
{
    setTextEchoMode(echo);
    setTextValue(szText);
    OpenAndDelete(szTitle, szLabel);
}

ZCInputPasswordDialog::ZCInputPasswordDialog(QWidget *pParent, Qt::WindowFlags flags) : ZCInputDialog(pParent, flags) {}

void ZCInputPasswordDialog::OpenAndDelete()
{
    setTextEchoMode(QLineEdit::Password);
    ZCInputDialog::OpenAndDelete(tr("Proyecto protegido"), tr("Introduzca contraseña"));
}
