/*
 * Runs a wizard as a stack of visited pages whose last entry is the current one. Next asks the
 * current page for its successor and pushes it, Back pops, and both end in switchPage(), which
 * shows the top of the stack. The current page's completeStateChanged signal keeps Next and Finish
 * up to date.
 */
#include "ZCComplexWizard.h"

#include "ZCWizardPage.h"

#include <QPushButton>

ZCComplexWizard::ZCComplexWizard(QWidget *pParent, const QString &szTitle, const QString &szSettingsName)
    : ZCBaseWizard(pParent, szTitle, szSettingsName)
{}

void ZCComplexWizard::setFirstPage(ZCWizardPage *pPage)
{
    enter(pPage, nullptr);
}

void ZCComplexWizard::enter(ZCWizardPage *page, ZCWizardPage *oldPage)
{
    // A page that names no successor leaves the wizard where it is.
    if (!page)
        return;
    page->resetPage();
    m_history.append(page);
    switchPage(oldPage);
}

void ZCComplexWizard::switchPage(ZCWizardPage *pOldPage)
{
    if (m_history.isEmpty())
        return;
    ZCWizardPage *page = m_history.last();

    // A page that is no longer shown must not go on updating the buttons.
    if (pOldPage)
        disconnect(pOldPage, &ZCWizardPage::completeStateChanged, this, &ZCComplexWizard::completeStateChanged);
    replacePage(pOldPage, page);
    page->onActivatedPage();
    page->show();
    page->setFocus(Qt::OtherFocusReason);
    connect(page, &ZCWizardPage::completeStateChanged, this, &ZCComplexWizard::completeStateChanged,
            Qt::UniqueConnection);

    const bool lastPage = page->isLastPage();
    backButton()->setEnabled(m_history.size() != 1);
    chooseDefaultButton(lastPage);
    // Must precede advanceFocus(), as a disabled button cannot take the focus.
    completeStateChanged();
    advanceFocus(lastPage);
    page->onPostActivatedPage();
}

void ZCComplexWizard::backButtonClicked()
{
    // The first page is never popped, so switchPage() still finds a page below the one taken off.
    if (m_history.size() < 2)
        return;
    ZCWizardPage *left = m_history.takeLast();
    left->resetPage();
    switchPage(left);
}

void ZCComplexWizard::nextButtonClicked()
{
    if (m_history.isEmpty())
        return;
    ZCWizardPage *current = m_history.last();
    enter(current->nextPage(), current);
}

void ZCComplexWizard::completeStateChanged()
{
    if (m_history.isEmpty())
        return;
    ZCWizardPage *page = m_history.last();
    const bool lastPage = page->isLastPage();
    const bool complete = page->isComplete();
    nextButton()->setEnabled(!lastPage && complete);
    finishButton()->setEnabled(lastPage && complete);
}
