#include "KrvFilterEditorDialog.h"

#include "KrvFilterEditor.h"
#include "KrvGrid.h"
#include "KrvGridFilter.h"
#include "KrvGridFilterGroupCondition.h"
#include "KrvGridTexts.h"
#include "KrvGridViewBase.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace Korvan {

namespace {

constexpr int EditorMargin = 10;

} // namespace

FilterEditorDialog::FilterEditorDialog(GridViewBase *view, QWidget *parent)
    : QDialog(parent, Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Apply, this)),
      m_tabs(new QTabWidget(this)), m_editor(new FilterEditor(view, m_tabs))
{
    connect(m_buttons, &QDialogButtonBox::accepted, this, &FilterEditorDialog::dialogOk);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &FilterEditorDialog::dialogCancel);
    connect(m_buttons, &QDialogButtonBox::clicked, this, &FilterEditorDialog::dialogClicked);

    m_editor->setContentsMargins(EditorMargin, EditorMargin, EditorMargin, EditorMargin);
    // The tab's title is the same in every language.
    m_tabs->addTab(m_editor, QStringLiteral("Visual"));
    m_tabs->setTabBarAutoHide(true);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addWidget(m_buttons);
    setWindowTitle(Grid::tr_compatible(KrvGridFilterEditorDialogString));
}

void FilterEditorDialog::applyFilter()
{
    GridViewBase *view = m_editor->view();
    if (!view)
        return;
    view->filter()->setCondition(m_editor->createCondition(), true);
    view->showFilterPanel();
}

void FilterEditorDialog::dialogOk()
{
    applyFilter();
    accept();
}

void FilterEditorDialog::dialogCancel()
{
    reject();
}

void FilterEditorDialog::dialogClicked(QAbstractButton *button)
{
    if (button == m_buttons->button(QDialogButtonBox::Apply))
        applyFilter();
}

} // namespace Korvan
