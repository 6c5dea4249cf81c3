#pragma once

#include "SampleReport.h"

#include <QDir>
#include <QWidget>

#include <memory>

class HostDesigner;
class QLabel;
class QListWidget;

/// The sample reports as the user edits them: each opens in the designer from a copy of its own in the host's data
/// folder, and runs from that copy once it is saved.
class DesignerPage : public QWidget
{
    Q_OBJECT
public:
    DesignerPage();
    ~DesignerPage() override;

    /// One entry for each definition, in the order of the list.
    const std::vector<SampleReport> &reports() const { return m_reports; }
    HostDesigner *designer() const { return m_designer.get(); }

    /// Where the edited definitions are kept.
    static QDir reportFolder();
    /// The user's copy of a definition, made from the host's own on first use; empty when it cannot be written.
    QString editableFile(int row, QString &error) const;
    /// Whether the user saved an edit of the report, which then runs from its copy.
    bool isEdited(int row) const;
    /// Opens the report in the designer and returns when the designer is closed; the copy that it opened stays only
    /// when something was saved into it.
    bool edit(int row, QString &error);
    /// Runs the user's copy of the report, or the host's own when there is none.
    bool preview(int row, QString &error);
    bool writePdf(int row, const QString &path, QString &error) const;
    /// Forgets the user's edits of a report.
    bool restore(int row, QString &error);

private:
    SampleReport current(int row) const;
    void act(bool (DesignerPage::*action)(int, QString &));
    void describe(int row);

    std::unique_ptr<HostDesigner> m_designer;
    std::vector<SampleReport> m_reports;
    QListWidget *m_list;
    QLabel *m_description;
};
