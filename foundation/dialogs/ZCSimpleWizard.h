#pragma once

#include "ZCBaseWizard.h"

/// A wizard with a fixed number of pages, which a subclass builds on demand. Back destroys the page that is left.
class ZCSimpleWizard : public ZCBaseWizard
{
    Q_OBJECT
public:
    explicit ZCSimpleWizard(QWidget *pParent = nullptr);

    /// Builds and shows the first page. Call it once, before the wizard is shown.
    void setNumPages(int nPages);
    /// Enables or disables the button that leads on: Finish on the last page, otherwise Next.
    void setButtonEnabled(bool bEnable);

    /// Shows the page built last in place of pOldPage, which may be null.
    void switchPage(QWidget *pOldPage);
    void switchButtonsBackNextFin();

protected slots:
    void backButtonClicked() override;
    void nextButtonClicked() override;

protected:
    /// Builds the page of a 0-based index, which the wizard then owns.
    virtual QWidget *createPage(int nIndex) = 0;

    /// The window title and whether it names the step; both show from the next change of page.
    void setBaseTitle(const QString &szTitle) { m_baseTitle = szTitle; }
    void setStepInTitle(bool bShow) { m_stepInTitle = bShow; }

    /// The pages built so far, from the first to the current one.
    const QList<QWidget *> &pages() const { return m_pages; }

private:
    bool isOnLastPage() const { return m_pages.size() == m_pageCount; }
    void appendPage();

    QString m_baseTitle;
    bool m_stepInTitle = false;
    QList<QWidget *> m_pages;
    int m_pageCount = 0;
};
