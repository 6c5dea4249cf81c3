/*
 * Shows a preference record in a form and copies the edits back on request. The constructor
 * creates the widgets and fills the list of font sizes, which load() then searches. Edits live in
 * the widgets alone: accepting or rejecting only closes the dialog, and a record changes when the
 * caller hands it to save(). The font sample follows both font boxes, and the folder buttons share
 * one slot that tells them apart by sender.
 */
#include "dizpreferencesdialog.h"
#include "dizformgeometry.h"
#include "dizpreferences.h"
#include "ui_dizpreferencesdialog.h"

#include <QFileDialog>
#include <QFontDatabase>

DIZPreferencesDialog::DIZPreferencesDialog(QWidget *parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::DIZPreferencesDialogUI>())
{
    m_ui->setupUi(this);
    // Sizes are listed as plain decimal text, the form in which load() looks them up and save()
    // parses them.
    for (int size : QFontDatabase::standardSizes())
        m_ui->comboFontSize->addItem(QString::number(size));

    for (QToolButton *button :
         {m_ui->btnChooseDir, m_ui->btnChooseOutputDir, m_ui->btnChooseTemplateDir, m_ui->btnChooseZintDir})
        connect(button, &QToolButton::clicked, this, &DIZPreferencesDialog::openDir);
    connect(m_ui->btnGridReset, &QPushButton::clicked, this, &DIZPreferencesDialog::resetGrid);
    connect(m_ui->comboFontFamily, &QFontComboBox::currentFontChanged, this, &DIZPreferencesDialog::showFontSample);
    connect(m_ui->comboFontSize, &QComboBox::editTextChanged, this, &DIZPreferencesDialog::showFontSample);
    connect(m_ui->buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_ui->buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // Keyed on the object name, so that the size and place persist however the dialog closes.
    auto geometry = new DIZFormGeometry(this, nullptr, QString());
    // accept() and reject() both end in done(), which emits finished(), so one connection covers
    // both ways out.
    connect(this, &QDialog::finished, geometry, &DIZFormGeometry::save);
    // Comes after setupUi(), so that the stored size replaces the one the form sets.
    geometry->restore();
}

// Defined here, where the form class is complete: the unique_ptr has to delete it, and the header
// only declares it.
DIZPreferencesDialog::~DIZPreferencesDialog() = default;

void DIZPreferencesDialog::load(DIZPreferences &preferences)
{
    m_ui->comboFontFamily->setCurrentFont(QFont(preferences.defaultFontFamily));
    // A size that is not among the standard ones is shown as typed, so that accepting keeps it.
    const QString size = QString::number(preferences.defaultFontPointSize);
    const int sizeIndex = m_ui->comboFontSize->findText(size, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // A size of 13 is not in Qt's standard list, so the index is -1 and the selection is cleared.
    // The edit text therefore has to be set after this call, not before it.
    m_ui->comboFontSize->setCurrentIndex(sizeIndex);
    if (sizeIndex < 0)
        m_ui->comboFontSize->setEditText(size);
    // Called directly because the boxes send no change signal when they already show the loaded
    // font and size.
    showFontSample();

    m_ui->cbGridVisible->setChecked(preferences.gridVisible);
    m_ui->cbGridSnap->setChecked(preferences.snapToGrid);
    // A spin box holds a number outside its range at the nearest limit, and save() would then
    // return that limit.
    m_ui->spGridX->setValue(preferences.gridX);
    m_ui->spGridY->setValue(preferences.gridY);
    m_ui->spFieldWidth->setValue(preferences.defaultFieldWidth);
    m_ui->spFieldHeight->setValue(preferences.defaultFieldHeight);
    m_ui->fieldTxt->setText(preferences.defaultFieldText);

    m_ui->pathReport->setText(preferences.reportDir);
    m_ui->pathOutput->setText(preferences.outputDir);
    m_ui->pathTemplate->setText(preferences.templateDir);
    m_ui->pathZint->setText(preferences.zintDir);
    m_ui->spCounter->setValue(preferences.fileCounter);
    m_ui->rbOneTableMode->setChecked(preferences.htmlOutputStrategy == DIZPreferences::OneTable);
    m_ui->rbMultiTableMode->setChecked(preferences.htmlOutputStrategy == DIZPreferences::MultipleTables);
    m_ui->cssFile->setText(preferences.htmlOutputCssFile);

    m_ui->cbShowMaximized->setChecked(preferences.showMaximized);
    m_ui->cbEnc->setChecked(preferences.bpa);
    // The index itself is the stored value, 0 for HighResolution and 1 for ScreenResolution, so
    // the entries of the box must keep that order.
    m_ui->comboRes->setCurrentIndex(preferences.printerResolution);
    m_ui->lePrinterName->setText(preferences.defaultPrinterName);
    m_ui->cbNoDialog->setChecked(preferences.noPrinterDialog);
    m_ui->spDPI->setValue(preferences.printerDPI);

    m_ui->plainTextEdit_customSettings->setPlainText(preferences.customSettings);
}

// Pass the record that load() was given: pdfDir and svgDir are not written here, so a newly made
// record would come back with both empty.
void DIZPreferencesDialog::save(DIZPreferences &preferences)
{
    preferences.defaultFontFamily = m_ui->comboFontFamily->currentFont().family();
    preferences.defaultFontPointSize = m_ui->comboFontSize->currentText().toInt();
    preferences.gridVisible = m_ui->cbGridVisible->isChecked();
    preferences.snapToGrid = m_ui->cbGridSnap->isChecked();
    preferences.gridX = m_ui->spGridX->value();
    preferences.gridY = m_ui->spGridY->value();
    preferences.defaultFieldWidth = m_ui->spFieldWidth->value();
    preferences.defaultFieldHeight = m_ui->spFieldHeight->value();
    preferences.defaultFieldText = m_ui->fieldTxt->text();

    preferences.reportDir = m_ui->pathReport->text();
    preferences.outputDir = m_ui->pathOutput->text();
    preferences.templateDir = m_ui->pathTemplate->text();
    preferences.zintDir = m_ui->pathZint->text();
    preferences.fileCounter = m_ui->spCounter->value();
    // Only the two enumerators can result, so any other stored number, say 5, is replaced on
    // saving.
    preferences.htmlOutputStrategy =
        m_ui->rbOneTableMode->isChecked() ? DIZPreferences::OneTable : DIZPreferences::MultipleTables;
    preferences.htmlOutputCssFile = m_ui->cssFile->text();

    preferences.showMaximized = m_ui->cbShowMaximized->isChecked();
    preferences.bpa = m_ui->cbEnc->isChecked();
    preferences.printerResolution = m_ui->comboRes->currentIndex();
    preferences.defaultPrinterName = m_ui->lePrinterName->text();
    preferences.noPrinterDialog = m_ui->cbNoDialog->isChecked();
    preferences.printerDPI = m_ui->spDPI->value();

    preferences.customSettings = m_ui->plainTextEdit_customSettings->toPlainText();
}

// Touches the widgets alone; the record keeps its old grid until save(), so rejecting the dialog
// also drops the reset.
void DIZPreferencesDialog::resetGrid()
{
    m_ui->cbGridVisible->setChecked(false);
    m_ui->cbGridSnap->setChecked(true);
    m_ui->spGridX->setValue(6);
    m_ui->spGridY->setValue(6);
}

void DIZPreferencesDialog::openDir()
{
    // Keyed by QObject pointer because that is what sender() returns. A further folder button
    // needs a row here as well as a connection in the constructor.
    const QHash<QObject *, QLineEdit *> edits = {{m_ui->btnChooseDir, m_ui->pathReport},
                                                 {m_ui->btnChooseOutputDir, m_ui->pathOutput},
                                                 {m_ui->btnChooseTemplateDir, m_ui->pathTemplate},
                                                 {m_ui->btnChooseZintDir, m_ui->pathZint}};
    // value() gives null for an unknown key, which includes the null sender of a direct call.
    QLineEdit *edit = edits.value(sender());
    if (!edit)
        return;
    const QString folder = QFileDialog::getExistingDirectory(
        this, tr("Open Directory"), edit->text(), QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    // Cancelling returns an empty string, and the folder already entered then stays.
    if (!folder.isEmpty())
        edit->setText(folder);
}

// Reads both boxes whichever of them changed, so it can serve two signals with different arguments
// and a direct call.
void DIZPreferencesDialog::showFontSample()
{
    QFont font = m_ui->comboFontFamily->currentFont();
    const int size = m_ui->comboFontSize->currentText().toInt();
    // QFont refuses sizes below 1 with a warning; the sample then keeps the family's size.
    if (size > 0)
        font.setPointSize(size);
    m_ui->fontTest->setFont(font);
}
