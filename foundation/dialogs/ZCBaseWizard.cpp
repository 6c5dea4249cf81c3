/*
 * Builds the frame that wizards share and leaves the choice of pages to its subclasses. One
 * vertical layout holds the optional header, then the current page, then the button row, and
 * inserting by index keeps that order. Cancel and Finish close the dialog directly, while Back and
 * Next go to slots that a subclass implements. On a page change, a subclass uses replacePage(),
 * chooseDefaultButton() and advanceFocus().
 */
#include "ZCBaseWizard.h"

#include "ZCHeaderBox.h"

#include <QBoxLayout>
#include <QPushButton>
#include <QStyle>

namespace {

constexpr QRgb HeaderBackground = 0xff424242;
constexpr float HeaderFontScale = 1.6f;

} // namespace

ZCBaseWizard::ZCBaseWizard(QWidget *pParent, const QString &szTitle, const QString &szSettingsName)
    : ZCDialog(szTitle, pParent, szSettingsName), m_cancel(new QPushButton), m_back(new QPushButton),
      m_next(new QPushButton), m_finish(new QPushButton), m_wizardLayout(new QVBoxLayout)
{
    SetDefaultTextoBotonCancel();
    SetDefaultTextoBotonBack();
    SetDefaultTextoBotonNext();
    SetDefaultTextoBotonFin();

    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    // The slot is pure virtual here, but it is resolved when the button is clicked, by which time
    // the subclass is complete.
    connect(m_back, &QPushButton::clicked, this, &ZCBaseWizard::backButtonClicked);
    connect(m_next, &QPushButton::clicked, this, &ZCBaseWizard::nextButtonClicked);
    connect(m_finish, &QPushButton::clicked, this, &QDialog::accept);

    QHBoxLayout *buttons = createButtonRow();
    // The row would inherit the main layout's spacing of 0, and the buttons would touch.
    buttons->setSpacing(style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing));
    for (QPushButton *button : {m_cancel, m_back, m_next, m_finish})
        buttons->addWidget(button);

    m_wizardLayout->setContentsMargins(0, 0, 0, 0);
    m_wizardLayout->addLayout(buttons);
    AseguraMainLayout()->addLayout(m_wizardLayout);
    // Comes after the layout is attached, since that is what makes the buttons children of the
    // dialog.
    m_next->setDefault(true);
}

void ZCBaseWizard::SetTextoHeaderBox(const QString &szText)
{
    if (m_headerBox) {
        m_headerBox->SetTexto(szText);
        return;
    }
    m_headerBox = new ZCHeaderBox(Qt::white, QColor(HeaderBackground), szText, double(HeaderFontScale));
    // Goes above a page that may already be there. From now on replacePage() counts the header and
    // inserts at index 1.
    m_wizardLayout->insertWidget(0, m_headerBox);
}

void ZCBaseWizard::SetTextoBotonCancel(const QString &szText)
{
    m_cancel->setText(szText);
}

void ZCBaseWizard::SetTextoBotonBack(const QString &szText)
{
    m_back->setText(szText);
}

void ZCBaseWizard::SetTextoBotonNext(const QString &szText)
{
    m_next->setText(szText);
}

void ZCBaseWizard::SetTextoBotonFin(const QString &szText)
{
    m_finish->setText(szText);
}

void ZCBaseWizard::SetDefaultTextoBotonCancel()
{
    SetTextoBotonCancel(tr("Cancelar"));
}

void ZCBaseWizard::SetDefaultTextoBotonBack()
{
    SetTextoBotonBack(tr("< &Retroceder"));
}

void ZCBaseWizard::SetDefaultTextoBotonNext()
{
    SetTextoBotonNext(tr("Siguiente >"));
}

void ZCBaseWizard::SetDefaultTextoBotonFin()
{
    SetTextoBotonFin(tr("&Finalizar"));
}

void ZCBaseWizard::SetVisibleBotonCancel(bool bVisible)
{
    m_cancel->setVisible(bVisible);
}

void ZCBaseWizard::SetVisibleBotonBack(bool bVisible)
{
    m_back->setVisible(bVisible);
}

void ZCBaseWizard::SetVisibleBotonNext(bool bVisible)
{
    m_next->setVisible(bVisible);
}

void ZCBaseWizard::SetVisibleBotonFin(bool bVisible)
{
    m_finish->setVisible(bVisible);
}

void ZCBaseWizard::replacePage(QWidget *oldPage, QWidget *newPage)
{
    if (oldPage) {
        // Taking a widget out of a layout neither hides nor deletes it. The old page stays a child
        // of the wizard, so it can be shown again later.
        oldPage->hide();
        m_wizardLayout->removeWidget(oldPage);
    }
    m_wizardLayout->insertWidget(m_headerBox ? 1 : 0, newPage);
}

// Both buttons are set on each call, because the default may be on either: going back from the
// last page moves it from Finish to Next.
void ZCBaseWizard::chooseDefaultButton(bool lastPage)
{
    (lastPage ? m_next : m_finish)->setDefault(false);
    (lastPage ? m_finish : m_next)->setDefault(true);
}

void ZCBaseWizard::advanceFocus(bool lastPage)
{
    // Starting from the page, the next widget in the focus chain is the page's first field. A page
    // without one lets the focus fall through to Cancel, the first of the buttons, from where it
    // is moved on.
    focusNextPrevChild(true);
    // Not hasFocus(): that is false while the wizard is not the active window, as it is for the first page.
    if (focusWidget() == m_cancel)
        (lastPage ? m_finish : m_next)->setFocus(Qt::OtherFocusReason);
}
