/*
 * Keeps the buttons and the field's label in step with the chosen source type. A change of the
 * combo's index, whether by the user, by setSourceType or by an accepted builder, runs
 * typeChanged, which relabels the field, enables the buttons and then tells the host. The combo's
 * row number and the SourceType value are used as the same number throughout.
 */
#include "dizitemsourcepanel.h"

#include "dizexpressionbuilderdialog.h"
#include "ui_dizitemsourcepanel.h"

#include <QEvent>
#include <QStandardItemModel>

DIZItemSourcePanel::DIZItemSourcePanel(QWidget *parent)
    : QGroupBox(parent), m_ui(std::make_unique<Ui::DIZItemSourcePanel>())
{
    m_ui->setupUi(this);
    connect(m_ui->comboSourceType, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &DIZItemSourcePanel::typeChanged);
    connect(m_ui->btnExpBuild, &QPushButton::clicked, this, &DIZItemSourcePanel::openExpressionBuilder);
    // The combo is connected only after setupUi, so the starting state is set by hand; no host is
    // connected yet to hear the signal.
    typeChanged(VedadoItem::Static);
}

// Defined here because unique_ptr needs the complete Ui class, which the header only declares.
DIZItemSourcePanel::~DIZItemSourcePanel() = default;

QPushButton *DIZItemSourcePanel::buttonSelect() const
{
    return m_ui->btnSelectFile;
}

QPushButton *DIZItemSourcePanel::buttonPreview() const
{
    return m_ui->btnPreview;
}

QPushButton *DIZItemSourcePanel::buttonExpBuild() const
{
    return m_ui->btnExpBuild;
}

QLineEdit *DIZItemSourcePanel::sourceEdit() const
{
    return m_ui->resource;
}

DIZItemSourceTypeCombo *DIZItemSourcePanel::sourceTypeCombo() const
{
    return m_ui->comboSourceType;
}

void DIZItemSourcePanel::setSourceType(VedadoItem::SourceType type)
{
    m_ui->comboSourceType->setCurrentIndex(type);
}

VedadoItem::SourceType DIZItemSourcePanel::sourceType() const
{
    return static_cast<VedadoItem::SourceType>(m_ui->comboSourceType->currentIndex());
}

void DIZItemSourcePanel::setSourceText(const QString &text)
{
    m_ui->resource->setText(text);
}

QString DIZItemSourcePanel::sourceText() const
{
    return m_ui->resource->text();
}

void DIZItemSourcePanel::setSourceTypeEnabled(VedadoItem::SourceType type, bool enabled)
{
    auto *model = qobject_cast<QStandardItemModel *>(m_ui->comboSourceType->model());
    if (!model)
        return;
    // Disabling a row stops the user from picking it, but setSourceType can still select it.
    if (QStandardItem *entry = model->item(type))
        entry->setEnabled(enabled);
}

void DIZItemSourcePanel::setItem(VedadoItem *item)
{
    m_item = item;
    // A null item leaves the combo's entries as they were.
    if (item)
        m_ui->comboSourceType->setAvailableItems(item->availableSourceTypes());
}

void DIZItemSourcePanel::typeChanged(int type)
{
    m_ui->labelResource->setText(m_ui->comboSourceType->title() + QLatin1Char(':'));
    // DataSource, for one, turns the file and preview buttons off and the builder on; Static does
    // the reverse, and a type in neither group turns all three off.
    const bool fromFile = type == VedadoItem::Static || type == VedadoItem::File;
    m_ui->btnSelectFile->setEnabled(fromFile);
    m_ui->btnPreview->setEnabled(fromFile);
    const bool buildable = type == VedadoItem::DataSource || type == VedadoItem::FileFromDataSource
                           || type == VedadoItem::Parameter || type == VedadoItem::UrlFromDataSource;
    m_ui->btnExpBuild->setEnabled(buildable);
    // Sent last, so a host's slot finds the buttons already set and may override them.
    emit sourceTypeChanged(type);
}

void DIZItemSourcePanel::openExpressionBuilder()
{
    if (!m_item)
        return;
    DIZExpressionBuilderDialog builder(m_document, m_item->availableSourceTypes(),
                                       m_ui->comboSourceType->currentIndex(), parentWidget());
    builder.setExpression(m_ui->resource->text());
    if (builder.exec() != QDialog::Accepted)
        return;
    m_ui->resource->setText(builder.expression());
    m_ui->resource->setFocus();
    // Set after the text, since a changed type emits sourceTypeChanged at once and its listeners
    // may read sourceText().
    m_ui->comboSourceType->setCurrentIndex(builder.sourceType());
}

void DIZItemSourcePanel::changeEvent(QEvent *event)
{
    QGroupBox::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    setTitle(tr("Item source"));
    m_ui->labelResource->setText(tr("Expression:"));
    m_ui->label->setText(tr("Item source type:"));
    m_ui->btnPreview->setText(QString());
    m_ui->btnSelectFile->setText(QString());
    m_ui->btnExpBuild->setText(tr("..."));
}
