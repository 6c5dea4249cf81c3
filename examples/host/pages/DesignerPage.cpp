/*
 * Lets the user edit, preview and restore the report definitions. Edits live in a copy named after
 * the definition, in the application's data folder; while that copy exists it is what runs, and
 * deleting it brings the sample back. Rows of the list are indices into m_reports, so the two must
 * keep the same order. The buttons go through act(), which supplies the current row and shows the
 * error of an action that fails.
 */
#include "DesignerPage.h"

#include "HostDesigner.h"
#include "Pages.h"

#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStyle>

namespace {

/// One report for each definition: the two letters share theirs.
std::vector<SampleReport> definitions()
{
    // The first sample of a definition is kept: "letter-en" stays and "letter-es" is dropped, so
    // the letter is edited and previewed with the English parameters.
    std::vector<SampleReport> reports;
    for (const SampleReport &report : sampleReports()) {
        const bool known = std::any_of(reports.begin(), reports.end(), [&report](const SampleReport &other) {
            return other.definition == report.definition;
        });
        if (!known)
            reports.push_back(report);
    }
    return reports;
}

// QSaveFile writes to a temporary file and replaces the target only in commit(), so a failed copy
// leaves no half-written definition.
bool copyFile(const QString &from, const QString &to, QString &error)
{
    QFile source(from);
    QSaveFile target(to);
    if (source.open(QIODevice::ReadOnly) && target.open(QIODevice::WriteOnly)
        && target.write(source.readAll()) == source.size() && target.commit())
        return true;
    error = QObject::tr("Cannot write %1: %2").arg(to, target.errorString());
    return false;
}

// A file that cannot be opened counts as different.
bool sameContent(const QString &first, const QString &second)
{
    QFile one(first);
    QFile other(second);
    return one.open(QIODevice::ReadOnly) && other.open(QIODevice::ReadOnly) && one.readAll() == other.readAll();
}

} // namespace

DesignerPage::DesignerPage()
    : m_designer(std::make_unique<HostDesigner>()), m_reports(definitions()), m_list(new QListWidget),
      m_description(new QLabel)
{
    m_description->setWordWrap(true);
    auto *edit =
        new QPushButton(style()->standardIcon(QStyle::SP_FileDialogDetailedView), tr("&Edit in the designer..."));
    auto *preview = new QPushButton(tr("&Preview..."));
    auto *restore = new QPushButton(tr("&Restore the sample"));
    restore->setToolTip(tr("Forgets your changes to this report"));

    auto *grid = new QGridLayout(this);
    grid->addWidget(m_list, 0, 0, 1, 4);
    grid->addWidget(m_description, 1, 0);
    grid->addWidget(restore, 1, 1);
    grid->addWidget(preview, 1, 2);
    grid->addWidget(edit, 1, 3);
    grid->setColumnStretch(0, 1);

    for (const SampleReport &report : m_reports)
        m_list->addItem(report.title);
    connect(m_list, &QListWidget::currentRowChanged, this, &DesignerPage::describe);
    connect(m_list, &QListWidget::itemActivated, this, [this] { act(&DesignerPage::edit); });
    connect(edit, &QPushButton::clicked, this, [this] { act(&DesignerPage::edit); });
    connect(preview, &QPushButton::clicked, this, [this] { act(&DesignerPage::preview); });
    connect(restore, &QPushButton::clicked, this, [this] { act(&DesignerPage::restore); });
    // Done after the connections, so that selecting the first row also fills in its description.
    m_list->setCurrentRow(0);
}

// HostDesigner is a complete type here, which the unique pointer needs in order to delete it.
DesignerPage::~DesignerPage() = default;

QDir DesignerPage::reportFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath("reports");
}

// Returns the user's copy, making it from the sample when there is none yet. An existing copy is
// never overwritten, as it may hold edits. The result is empty on failure, with the reason in
// `error`.
QString DesignerPage::editableFile(int row, QString &error) const
{
    const SampleReport &report = m_reports.at(row);
    const QString file = reportFolder().filePath(report.definition + ".rdx");
    if (QFile::exists(file))
        return file;
    if (!reportFolder().mkpath(".")) {
        error = tr("Cannot write into %1").arg(reportFolder().path());
        return {};
    }
    return copyFile(report.definitionFile(), file, error) ? file : QString();
}

SampleReport DesignerPage::current(int row) const
{
    // The path goes into a copy of the entry. Those in m_reports keep an empty `file`, so their
    // definitionFile() stays the built-in sample that isEdited() compares with and editableFile()
    // copies from.
    SampleReport report = m_reports.at(row);
    const QString file = reportFolder().filePath(report.definition + ".rdx");
    if (QFile::exists(file))
        report.file = file;
    return report;
}

bool DesignerPage::edit(int row, QString &error)
{
    // Has to be asked before editableFile(), and again after the session: only a report that was
    // unedited both times loses its copy.
    const bool edited = isEdited(row);
    const QString file = editableFile(row, error);
    if (file.isEmpty())
        return false;
    m_designer->setReportFile(file, m_reports.at(row).parameters);
    // The check that follows relies on this call returning only once the designer is closed.
    m_designer->ExecDialog(this);
    // The designer opens a copy; one that nothing was saved into is no edit of the user's.
    if (!edited && !isEdited(row) && !QFile::remove(file)) {
        error = tr("Cannot remove %1").arg(file);
        return false;
    }
    describe(row);
    return true;
}

bool DesignerPage::preview(int row, QString &error)
{
    return current(row).openPreview(this, error) != nullptr;
}

bool DesignerPage::writePdf(int row, const QString &path, QString &error) const
{
    return current(row).writePdf(path, error);
}

// A missing copy counts as success, since the sample is then already in use.
bool DesignerPage::restore(int row, QString &error)
{
    QFile file(reportFolder().filePath(m_reports.at(row).definition + ".rdx"));
    if (file.exists() && !file.remove()) {
        error = tr("Cannot remove %1: %2").arg(file.fileName(), file.errorString());
        return false;
    }
    describe(row);
    return true;
}

// Runs one of the page's actions on the selected row and warns with its error text when it returns
// false. Without a selection nothing happens.
void DesignerPage::act(bool (DesignerPage::*action)(int, QString &))
{
    QString error;
    if (m_list->currentRow() >= 0 && !(this->*action)(m_list->currentRow(), error))
        QMessageBox::warning(this, tr("Report designer"), error);
}

bool DesignerPage::isEdited(int row) const
{
    // A copy is made before each session, so one that a session cut short left behind says nothing of an edit.
    const QString file = reportFolder().filePath(m_reports.at(row).definition + ".rdx");
    // Compares contents, so a copy saved back to exactly the sample's bytes counts as unedited.
    return QFile::exists(file) && !sameContent(file, m_reports.at(row).definitionFile());
}

void DesignerPage::describe(int row)
{
    // The list reports row -1 when no item is current, and that is no valid index into m_reports.
    if (row < 0)
        return;
    const bool edited = isEdited(row);
    m_description->setText(m_reports.at(row).description + "\n"
                           + (edited ? tr("You have edited this report; it runs as you saved it.")
                                     : tr("This is the sample as it comes with the host.")));
}

QWidget *createDesignerPage()
{
    return new DesignerPage;
}
