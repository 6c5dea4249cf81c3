#include "ZCEditBrowserTexto.h"

#include "ZCDlgTextEditor.h"
#include "ZCIcon.h"
#include "ZTextEdit.h"

#include <QKeyEvent>
#include <QTextEdit>

ZCEditBrowserTexto::ZCEditBrowserTexto(QWidget *pParent, bool bRichText, Qt::Alignment alignment)
    : ZAbstractBrowser(pParent), m_richText(bRichText), m_textEdit(new QTextEdit)
{
    SetWidget(m_textEdit, bRichText);
    SetAlignBoton(alignment);
    SetIcono(ZCIcon(QStringLiteral(":/Resources/tc_textbox.png")));

    m_textEdit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_textEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_textEdit->setReadOnly(bRichText);
    m_textEdit->setAcceptRichText(bRichText);
    m_textEdit->installEventFilter(this);
    connect(m_textEdit, &QTextEdit::textChanged, this, &ZCEditBrowserTexto::textChanged);
}

void ZCEditBrowserTexto::SetTexto(const QString &szText)
{
    if (m_richText && szText != m_textEdit->toHtml())
        m_textEdit->setHtml(szText);
    else if (!m_richText && szText != m_textEdit->toPlainText())
        m_textEdit->setPlainText(szText);
    m_textEdit->document()->setModified(false);
}

void ZCEditBrowserTexto::GetTexto(QString &szText) const
{
    if (m_richText)
        szText = m_textEdit->document()->isEmpty() ? QString() : m_textEdit->toHtml();
    else
        szText = m_textEdit->toPlainText();
}

void ZCEditBrowserTexto::onPressBrowser()
{
    const QString title = m_richText ? tr("Editor de texto enriquecido") : tr("Editor de texto");
    const QPointer<ZCDlgTextEditor> dialog = new ZCDlgTextEditor(title, this, m_richText);
    QString text;
    GetTexto(text);
    dialog->GetEditor()->SetText(text);
    PosicionaVentanaRespectoPadre(dialog);

    // A dialog that dies with this browser while it runs is not accepted.
    const bool changed = dialog->exec() == QDialog::Accepted && dialog->GetEditor()->isModified();
    if (changed)
        text = dialog->GetEditor()->GetText();
    delete dialog;

    if (changed) {
        SetTexto(text);
        m_textEdit->document()->setModified(true);
        emit textChanged();
    }
}

bool ZCEditBrowserTexto::eventFilter(QObject *pWatched, QEvent *pEvent)
{
    if (pEvent->type() == QEvent::KeyPress && handleKey(static_cast<QKeyEvent *>(pEvent)))
        return true;
    return ZAbstractBrowser::eventFilter(pWatched, pEvent);
}

bool ZCEditBrowserTexto::handleKey(const QKeyEvent *pEvent)
{
    const bool editsLines =
        m_multiLineKeys && pEvent->modifiers().testFlag(Qt::ControlModifier) && !m_textEdit->isReadOnly();

    switch (pEvent->key()) {
    case Qt::Key_Tab:
        if (capturesKeys())
            return false;
        focusNextPrevChild(true);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (editsLines)
            m_textEdit->textCursor().insertBlock();
        return m_multiLineKeys;
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (editsLines)
            m_textEdit->moveCursor(pEvent->key() == Qt::Key_Up ? QTextCursor::Up : QTextCursor::Down);
        return editsLines;
    default:
        return false;
    }
}
