#include "ZLineEditBrowser.h"

ZLineEditBrowser::ZLineEditBrowser(QWidget *pParent, bool bFocusOnButton)
    : ZAbstractBrowser(pParent), m_lineEdit(new ZLineEdit(this))
{
    // A script can call getLineEdit() only once its return type is known by name.
    qRegisterMetaType<ZLineEdit *>();

    connect(m_lineEdit, &QLineEdit::cursorPositionChanged, this, &ZLineEditBrowser::cursorPositionChanged);
    connect(m_lineEdit, &QLineEdit::editingFinished, this, &ZLineEditBrowser::editingFinished);
    connect(m_lineEdit, &QLineEdit::returnPressed, this, &ZLineEditBrowser::returnPressed);
    connect(m_lineEdit, &QLineEdit::selectionChanged, this, &ZLineEditBrowser::selectionChanged);
    connect(m_lineEdit, &QLineEdit::textChanged, this, &ZLineEditBrowser::textChanged);
    connect(m_lineEdit, &QLineEdit::textEdited, this, &ZLineEditBrowser::textEdited);
    SetWidget(m_lineEdit, bFocusOnButton);
}

void ZLineEditBrowser::setReadOnly(bool bReadOnly)
{
    m_lineEdit->setReadOnly(bReadOnly);
    setBotonMenuReadOnly(bReadOnly);
}

bool ZLineEditBrowser::eventFilter(QObject *pWatched, QEvent *pEvent)
{
    bounceMouseEvent(pWatched, pEvent);
    return ZAbstractBrowser::eventFilter(pWatched, pEvent);
}
