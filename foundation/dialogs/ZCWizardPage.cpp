/*
 * The notifications do nothing, and the default answers describe a complete page that is not the
 * last and leads nowhere.
 */
#include "ZCWizardPage.h"

ZCWizardPage::ZCWizardPage(QWidget *pParent) : QWidget(pParent) {}

void ZCWizardPage::resetPage() {}

ZCWizardPage *ZCWizardPage::nextPage()
{
    return nullptr;
}

bool ZCWizardPage::isLastPage()
{
    return false;
}

bool ZCWizardPage::isComplete()
{
    return true;
}

void ZCWizardPage::onActivatedPage() {}

void ZCWizardPage::onPostActivatedPage() {}
