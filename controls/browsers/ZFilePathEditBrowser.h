#pragma once

#include "ZLineEditBrowser.h"

/// Edits the path of an existing file or folder. A path chosen in the dialog counts as typed: the line edit is
/// modified and textEdited() is emitted.
class ZFilePathEditBrowser : public ZLineEditBrowser
{
    Q_OBJECT
public:
    explicit ZFilePathEditBrowser(QWidget *pParent = nullptr, bool bFocusOnButton = false, bool bShowDirsOnly = false);

public slots:
    bool isShowDirsOnly() const { return m_dirsOnly; }
    void setDialogCaption(const QString &szDialogCaption) { m_caption = szDialogCaption; }
    /// Where the dialog starts while the line edit is empty.
    void setDialogDir(const QString &szDialogDir) { m_startDir = szDialogDir; }
    void setDialogFilter(const QString &szDialogFilter) { m_filter = szDialogFilter; }
    void setDialogSelectedFilter(const QString &szDialogSelFilter) { m_selectedFilter = szDialogSelFilter; }

protected:
    void onPressBrowser() override;

private:
    bool m_dirsOnly;
    QString m_caption;
    QString m_startDir;
    QString m_filter;
    QString m_selectedFilter;
};
