/*
 * Gives dialogs a common main layout, an OK and Cancel row, and a size that can be kept under a
 * settings name. The main layout is created on first use with no margins, so that a header reaches
 * the edges, and the button row brings margins of its own. The size is written on destruction,
 * while reading it back takes a call to LoadSettings().
 */
#include "ZCDialog.h"

#include "ZCEstiloZarnik.h"
#include "ZCHeaderBox.h"
#include "ZCScreenFit_p.h"
#include "ZCSettings.h"

#include <QBoxLayout>
#include <QPushButton>
#include <QStyle>

namespace {

const QLatin1String SizeKey("Size");

} // namespace

ZCDialog::ZCDialog(QWidget *pParent, Qt::WindowFlags flags) : QDialog(pParent, flags) {}

ZCDialog::ZCDialog(const QString &szTitle, QWidget *pParent, const QString &szSettingsName, Qt::WindowFlags flags)
    : QDialog(pParent, flags), m_settingsName(szSettingsName)
{
    if (!szTitle.isEmpty())
        setWindowTitle(szTitle);
    // Only default flags lose the help button; a caller that passes flags gets exactly those.
    if (!flags)
        setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

ZCDialog::~ZCDialog()
{
    // The widget part of the object still exists at this point, so its size can be read.
    if (!m_settingsName.isNull())
        SaveSettings();
}

QVBoxLayout *ZCDialog::AseguraMainLayout()
{
    if (!m_mainLayout) {
        // A widget has just one layout, so content has to be added through this method and not
        // through a second layout.
        m_mainLayout = new QVBoxLayout(this);
        m_mainLayout->setSpacing(0);
        m_mainLayout->setContentsMargins(0, 0, 0, 0);
    }
    return m_mainLayout;
}

void ZCDialog::resetSpacingMargins()
{
    AseguraMainLayout();
    // -1 returns margins and spacing to the style's defaults.
    m_mainLayout->setContentsMargins(-1, -1, -1, -1);
    m_mainLayout->setSpacing(-1);
}

void ZCDialog::SetHeaderBox(ZCHeaderBox *pHeaderBox)
{
    AseguraMainLayout()->insertWidget(0, pHeaderBox);
}

QHBoxLayout *ZCDialog::createButtonRow() const
{
    auto *row = new QHBoxLayout;
    row->setContentsMargins(
        style()->pixelMetric(QStyle::PM_LayoutLeftMargin), style()->pixelMetric(QStyle::PM_LayoutTopMargin),
        style()->pixelMetric(QStyle::PM_LayoutRightMargin), style()->pixelMetric(QStyle::PM_LayoutBottomMargin));
    // The stretch comes first and pushes buttons added later to the right.
    row->addStretch(1);
    return row;
}

void ZCDialog::AddBotonesAceptarCancelar()
{
    m_okButton = new QPushButton(tr("Aceptar"));
    m_cancelButton = new QPushButton(tr("Cancelar"));
    connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    m_buttonRow = createButtonRow();
    ZCEstiloZarnik::SetHorizontalSpacing(m_buttonRow);
    m_buttonRow->addWidget(m_okButton);
    m_buttonRow->addWidget(m_cancelButton);
    AseguraMainLayout()->addLayout(m_buttonRow);

    // Only a button that is already in the dialog registers as its default.
    m_okButton->setDefault(true);
}

void ZCDialog::setEnabledBotonOK(bool bEnable)
{
    if (m_okButton)
        m_okButton->setEnabled(bEnable);
}

void ZCDialog::setEnabledBotonCancel(bool bEnable)
{
    if (m_cancelButton)
        m_cancelButton->setEnabled(bEnable);
}

void ZCDialog::OpenAndDelete()
{
    // The dialog must have been created with new, and pointers to it dangle once it closes. open()
    // returns at once, so results have to come through signals.
    setAttribute(Qt::WA_DeleteOnClose);
    QDialog::open();
}

void ZCDialog::LoadSettings()
{
    const QSize saved = ZCSettings(m_settingsName).value(SizeKey).toSize();
    // A missing entry gives an invalid size, which counts as empty, and the dialog keeps the size
    // it has.
    if (saved.isEmpty())
        return;
    resize(saved);
    // A size kept on a larger screen would open the dialog with its buttons out of reach.
    ZCScreenFit::Fit(this, false);
}

void ZCDialog::SaveSettings()
{
    ZCSettings(m_settingsName).setValue(SizeKey, size());
}
