#pragma once

#include "ZCDialog.h"

/// What the wizards share: an optional dark header, a place for the current page, and the buttons
/// Cancel, Back, Next and Finish.
class ZCBaseWizard : public ZCDialog
{
    Q_OBJECT
public:
    explicit ZCBaseWizard(QWidget *pParent = nullptr, const QString &szTitle = QString(),
                          const QString &szSettingsName = QString());

    /// Sets the header's title; the first call creates the header.
    void SetTextoHeaderBox(const QString &szText);

    void SetTextoBotonCancel(const QString &szText);
    void SetTextoBotonBack(const QString &szText);
    void SetTextoBotonNext(const QString &szText);
    void SetTextoBotonFin(const QString &szText);

    void SetDefaultTextoBotonCancel();
    void SetDefaultTextoBotonBack();
    void SetDefaultTextoBotonNext();
    void SetDefaultTextoBotonFin();

    void SetVisibleBotonCancel(bool bVisible);
    void SetVisibleBotonBack(bool bVisible);
    void SetVisibleBotonNext(bool bVisible);
    void SetVisibleBotonFin(bool bVisible);

protected:
    QPushButton *cancelButton() const { return m_cancel; }
    QPushButton *backButton() const { return m_back; }
    QPushButton *nextButton() const { return m_next; }
    QPushButton *finishButton() const { return m_finish; }

    /// Hides the page that is left (which may be null) and puts another in its place, not yet shown.
    void replacePage(QWidget *oldPage, QWidget *newPage);
    /// Makes Finish the default button on the last page and Next on any other.
    void chooseDefaultButton(bool lastPage);
    /// Moves the focus from the page to its first field, or to the button that leads on when it has none.
    void advanceFocus(bool lastPage);

private slots:
    virtual void backButtonClicked() = 0;
    virtual void nextButtonClicked() = 0;

private:
    QPushButton *m_cancel;
    QPushButton *m_back;
    QPushButton *m_next;
    QPushButton *m_finish;
    ZCHeaderBox *m_headerBox = nullptr;
    QVBoxLayout *m_wizardLayout;
};
