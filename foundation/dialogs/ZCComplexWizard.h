#pragma once

#include "ZCBaseWizard.h"

class ZCWizardPage;

/// A wizard whose pages choose their successors; Back returns along the path that was taken.
/// A page becomes a child of the wizard when it is first shown.
class ZCComplexWizard : public ZCBaseWizard
{
    Q_OBJECT
public:
    explicit ZCComplexWizard(QWidget *pParent = nullptr, const QString &szTitle = QString(),
                             const QString &szSettingsName = QString());

    /// Call it once, before the wizard is shown.
    void setFirstPage(ZCWizardPage *pPage);
    /// The pages visited, from the first to the current one.
    const QList<ZCWizardPage *> &historyPages() const { return m_history; }

    /// Shows the last page of the history in place of pOldPage, which may be null.
    void switchPage(ZCWizardPage *pOldPage);

private slots:
    void backButtonClicked() override;
    void nextButtonClicked() override;
    void completeStateChanged();

private:
    void enter(ZCWizardPage *page, ZCWizardPage *oldPage);

    QList<ZCWizardPage *> m_history;
};
