#pragma once

#include <QDialog>

class QHBoxLayout;
class QVBoxLayout;
class ZCHeaderBox;

/// Base of the platform's dialogs: a main layout made on demand, a header box, the accept and cancel buttons,
/// and a size that is remembered between runs.
class ZCDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ZCDialog(QWidget *pParent = nullptr, Qt::WindowFlags flags = {});
    /// With a settings name that is not null, the dialog saves its size in that group when it is destroyed.
    /// Without window flags the title bar has no help button.
    explicit ZCDialog(const QString &szTitle, QWidget *pParent = nullptr, const QString &szSettingsName = QString(),
                      Qt::WindowFlags flags = {});
    ~ZCDialog() override;

    /// The main layout, which the first call creates without margins or spacing.
    QVBoxLayout *AseguraMainLayout();
    /// Gives the main layout the style's margins and spacing.
    void resetSpacingMargins();
    /// Puts the box above everything else in the main layout.
    void SetHeaderBox(ZCHeaderBox *pHeaderBox);

    /// Appends the button row to the main layout.
    void AddBotonesAceptarCancelar();
    void setEnabledBotonOK(bool bEnable);
    void setEnabledBotonCancel(bool bEnable);

    /// Shows the dialog window-modal and returns at once; the dialog deletes itself when it closes.
    void OpenAndDelete();

    /// Restores the saved size, within the screen it opens on. Call it once the dialog is built.
    void LoadSettings();
    void SaveSettings();

protected:
    /// These three are null until AddBotonesAceptarCancelar().
    QHBoxLayout *GetLayoutBotones() const { return m_buttonRow; }
    QPushButton *GetBotonOK() const { return m_okButton; }
    QPushButton *GetBotonCancel() const { return m_cancelButton; }

    /// A new, unparented row with the style's margins, whose buttons will stand at the right.
    QHBoxLayout *createButtonRow() const;

private:
    QString m_settingsName;
    QHBoxLayout *m_buttonRow = nullptr;
    QPushButton *m_okButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
    QVBoxLayout *m_mainLayout = nullptr;
};
