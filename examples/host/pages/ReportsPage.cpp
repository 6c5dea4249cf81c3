/*
 * Shows the sample reports as a grid of first-page thumbnails, with the description of the current
 * one below, and opens a preview on activation or by button. A row number in the list is also an
 * index into m_reports: showEvent() adds the items in that order, and the description and
 * openPreview() look the report up by row. Sorting, removing or skipping items would break that
 * match.
 */
#include "Pages.h"
#include "SampleReport.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>

namespace {

constexpr QSize thumbnailSize(280, 280);

/// The page with an outline, in the middle of a square.
QIcon thumbnail(const QImage &page)
{
    // Leaves a margin of 6 on each side: a 210 by 297 page is scaled to fit 268 by 268 and becomes
    // 189 by 268. drawRect() reaches one pixel past the image at the right and bottom, and the
    // margin has room for it.
    const QImage small = page.scaled(thumbnailSize - QSize(12, 12), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPixmap picture(thumbnailSize);
    picture.fill(Qt::transparent);
    QRect place = small.rect();
    place.moveCenter(picture.rect().center());
    QPainter painter(&picture);
    painter.drawImage(place, small);
    painter.setPen(Qt::gray);
    painter.drawRect(place);
    // The painter must release the pixmap before it is copied into the returned icon.
    painter.end();
    return picture;
}

class ReportsPage : public QWidget
{
public:
    ReportsPage()
    {
        m_list->setViewMode(QListView::IconMode);
        m_list->setMovement(QListView::Static);
        m_list->setResizeMode(QListView::Adjust);
        m_list->setIconSize(thumbnailSize);
        m_list->setSpacing(6);
        m_description->setWordWrap(true);
        auto *preview = new QPushButton(QObject::tr("&Preview..."));

        auto *grid = new QGridLayout(this);
        grid->addWidget(m_list, 0, 0, 1, 2);
        grid->addWidget(m_description, 1, 0);
        grid->addWidget(preview, 1, 1);
        grid->setColumnStretch(0, 1);

        // The row is -1 when no item is current, which must not index m_reports.
        connect(m_list, &QListWidget::currentRowChanged, this, [this](int row) {
            if (row >= 0)
                m_description->setText(m_reports[row].description);
        });
        connect(m_list, &QListWidget::itemActivated, this, &ReportsPage::openPreview);
        connect(preview, &QPushButton::clicked, this, &ReportsPage::openPreview);
    }

protected:
    /// The reports run for their pictures only when someone looks at them.
    void showEvent(QShowEvent *) override
    {
        // A filled list means the reports have already run, so showing the page again costs
        // nothing.
        if (m_list->count() > 0)
            return;
        QString error;
        // A report without a picture still gets an item, with an empty icon, so that rows and
        // reports stay in step.
        for (const SampleReport &report : m_reports) {
            const QImage page = report.firstPage(error);
            m_list->addItem(new QListWidgetItem(page.isNull() ? QIcon() : thumbnail(page), report.title));
        }
        m_list->setCurrentRow(0);
        // Must follow setCurrentRow(), whose signal writes the first description into the same
        // label and would replace the error.
        if (!error.isEmpty())
            m_description->setText(error);
    }

private:
    void openPreview()
    {
        QString error;
        // With no current row the test stops early, so neither a preview nor a warning appears.
        if (m_list->currentRow() >= 0 && !m_reports[m_list->currentRow()].openPreview(this, error))
            QMessageBox::warning(this, QObject::tr("Reports"), error);
    }

    const std::vector<SampleReport> m_reports = sampleReports();
    // Created without a parent; the page takes ownership when the grid in the constructor adds
    // them.
    QListWidget *m_list = new QListWidget;
    QLabel *m_description = new QLabel;
};

} // namespace

QWidget *createReportsPage()
{
    return new ReportsPage;
}
