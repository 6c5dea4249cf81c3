#include "ZFilePathEditBrowser.h"

#include "ZCIcon.h"

#include <QFileDialog>

ZFilePathEditBrowser::ZFilePathEditBrowser(QWidget *pParent, bool bFocusOnButton, bool bShowDirsOnly)
    : ZLineEditBrowser(pParent, bFocusOnButton), m_dirsOnly(bShowDirsOnly)
{
    SetIcono(ZCIcon(QStringLiteral(":/Resources/tg_carpeta.png")));
}

void ZFilePathEditBrowser::onPressBrowser()
{
    const QString start = text().isEmpty() ? m_startDir : text();
    const QString path = m_dirsOnly
                             ? QFileDialog::getExistingDirectory(this, m_caption, start, QFileDialog::ShowDirsOnly)
                             : QFileDialog::getOpenFileName(this, m_caption, start, m_filter, &m_selectedFilter);
    if (path.isEmpty() || path == text())
        return;

    setText(path);
    setModified(true);
    emit getLineEdit()->textEdited(path);
}
