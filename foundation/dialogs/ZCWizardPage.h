#pragma once

#include <QWidget>

/// A page of a ZCComplexWizard. It decides which page follows it and when the user may leave it.
class ZCWizardPage : public QWidget
{
    Q_OBJECT
public:
    explicit ZCWizardPage(QWidget *pParent = nullptr);

    /// Called when the page is entered going forwards and when it is left going back.
    virtual void resetPage();
    /// The page that Next leads to; null to stay.
    virtual ZCWizardPage *nextPage();
    virtual bool isLastPage();
    /// Whether the user may go on. Emit completeStateChanged() when the answer changes.
    virtual bool isComplete();
    /// Called when the page becomes the current one, before it is shown.
    virtual void onActivatedPage();
    /// Called once the page is shown and the buttons and the focus are set.
    virtual void onPostActivatedPage();

signals:
    void completeStateChanged();
};
