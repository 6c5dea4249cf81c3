/*
 * Keeps the built pages as a stack whose last entry is the one on show. Next appends a new page
 * and Back takes the last one off, so going forward again calls createPage() anew for the same
 * index. Both change the list first, because switchPage() shows whatever is last in it.
 */
#include "ZCSimpleWizard.h"

#include <QPushButton>

ZCSimpleWizard::ZCSimpleWizard(QWidget *pParent) : ZCBaseWizard(pParent)
{
    switchButtonsBackNextFin();
}

void ZCSimpleWizard::setNumPages(int nPages)
{
    // Set before the first page is built, since the buttons and the title depend on the count.
    m_pageCount = nPages;
    appendPage();
}

void ZCSimpleWizard::setButtonEnabled(bool bEnable)
{
    (isOnLastPage() ? finishButton() : nextButton())->setEnabled(bEnable);
}

void ZCSimpleWizard::switchPage(QWidget *pOldPage)
{
    if (m_pages.isEmpty())
        return;
    QWidget *page = m_pages.last();

    replacePage(pOldPage, page);
    page->show();
    page->setFocus(Qt::OtherFocusReason);
    // Sets the buttons afresh, so a setButtonEnabled() made inside createPage() does not last.
    switchButtonsBackNextFin();
    setWindowTitle(
        m_stepInTitle
            ? tr("%1 - Paso %2 de %3").arg(m_baseTitle, QString::number(m_pages.size()), QString::number(m_pageCount))
            : m_baseTitle);
    advanceFocus(isOnLastPage());
}

void ZCSimpleWizard::switchButtonsBackNextFin()
{
    const bool lastPage = isOnLastPage();
    backButton()->setEnabled(m_pages.size() != 1);
    nextButton()->setEnabled(!lastPage);
    finishButton()->setEnabled(lastPage);
    chooseDefaultButton(lastPage);
}

void ZCSimpleWizard::backButtonClicked()
{
    if (m_pages.size() < 2)
        return;
    QWidget *left = m_pages.takeLast();
    switchPage(left);
    // Deleted last, because switchPage() still hands the old page to replacePage().
    delete left;
}

void ZCSimpleWizard::nextButtonClicked()
{
    appendPage();
}

void ZCSimpleWizard::appendPage()
{
    QWidget *page = createPage(m_pages.size());
    if (!page)
        return;
    QWidget *current = m_pages.isEmpty() ? nullptr : m_pages.last();
    m_pages.append(page);
    switchPage(current);
}
