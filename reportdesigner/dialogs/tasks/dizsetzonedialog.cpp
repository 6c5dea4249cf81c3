/*
 * Builds two small dialogs in code, without a form file. Each keeps the one widget it reads later
 * in a private Form struct and returns its value through a getter. The other widgets belong to
 * their Qt parents, and addButtons() gives both dialogs the same OK and Cancel row.
 */
#include "dizsetzonedialog.h"

#include "dizfileselector.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Wires the buttons to accept() and reject() of the given dialog; without these connections a
// click would not close it.
QDialogButtonBox *addButtons(QDialog *dialog, QBoxLayout *layout)
{
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, dialog);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    layout->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}

} // namespace

// Holds a plain pointer: the spin box belongs to the group box, and the struct is just the way to
// reach it.
struct DIZSetZoneDialog::Form
{
    QSpinBox *sbZone = nullptr;
};

DIZSetZoneDialog::DIZSetZoneDialog(QWidget *parent) : QDialog(parent), m_form(std::make_unique<Form>())
{
    setObjectName(QStringLiteral("DIZSetZoneDialog"));
    setWindowTitle(tr("Zone set dialog"));
    constexpr QSize initialSize(318, 140);
    resize(initialSize);
    auto *layout = new QVBoxLayout(this);
    auto *group = new QGroupBox(tr("Zone set"), this);
    group->setObjectName(QStringLiteral("groupBox"));
    auto *row = new QHBoxLayout(group);
    auto *label = new QLabel(tr("Zone ID:"), group);
    // No range is set, so Qt's default of 0 to 99 applies to the zone id.
    m_form->sbZone = new QSpinBox(group);
    m_form->sbZone->setObjectName(QStringLiteral("sbZone"));
    label->setBuddy(m_form->sbZone);
    row->addWidget(label);
    row->addWidget(m_form->sbZone);
    row->addStretch();
    layout->addWidget(group);
    layout->addStretch();
    addButtons(this, layout);
}

// Defaulted here and not in the header, because unique_ptr needs the complete Form to delete it.
DIZSetZoneDialog::~DIZSetZoneDialog() = default;

int DIZSetZoneDialog::zoneID() const
{
    return m_form->sbZone->value();
}

struct DIZTextOutputTemplateSelect::Form
{
    DIZFileSelector *selector = nullptr;
};

DIZTextOutputTemplateSelect::DIZTextOutputTemplateSelect(QWidget *parent)
    : QDialog(parent), m_form(std::make_unique<Form>())
{
    setObjectName(QStringLiteral("DIZTextOutputTemplateSelect"));
    setWindowTitle(tr("Text output template"));
    constexpr QSize initialSize(602, 80);
    resize(initialSize);
    auto *layout = new QVBoxLayout(this);
    // Created without a parent; addLayout() below makes it part of the dialog's layout.
    auto *row = new QHBoxLayout;
    auto *label = new QLabel(tr("Text output template file:"), this);
    auto *edit = new QLineEdit(this);
    edit->setObjectName(QStringLiteral("wFileName"));
    label->setBuddy(edit);
    auto *button = new QToolButton(this);
    button->setObjectName(QStringLiteral("btnSelect"));
    button->setText(QStringLiteral("..."));
    // Keeps the button out of the tab order, so Tab goes from the file name straight to the dialog
    // buttons.
    button->setFocusPolicy(Qt::NoFocus);
    row->addWidget(label);
    row->addWidget(edit);
    row->addWidget(button);
    layout->addLayout(row);
    addButtons(this, layout);

    // Ties the edit and the button together, so fileName() asks the selector and not the line
    // edit.
    m_form->selector = new DIZFileSelector(this, edit, button);
    m_form->selector->setFileTypes(QStringLiteral("*.html *.xhtml *.xml *.txt *.csv *.tpl *.tmpl"));
    m_form->selector->setDescription(tr("Template files"));
    m_form->selector->setEditMode(DIZFileSelector::Editable);
    m_form->selector->setSelectMode(DIZFileSelector::OpenFile);
}

DIZTextOutputTemplateSelect::~DIZTextOutputTemplateSelect() = default;

QString DIZTextOutputTemplateSelect::fileName() const
{
    return m_form->selector->fileName();
}
