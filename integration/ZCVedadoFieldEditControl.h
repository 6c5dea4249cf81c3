#pragma once

#include <QPointer>
#include <QWidget>

class QComboBox;

/// The base of the platform's formula controls. A stored field text names a data source, a dot and a column, and in
/// script fields it sits inside a "$D{" ... "}" token among other script text. The control shows the data source in
/// its combo box and only the column in the subclass's editor, and composes the stored text again from what is typed.
///
/// The combo lists the data sources of the report open in the designer when the control is made; later changes do
/// not reach it. A subclass shows the column in SetEditorText() and sends its editor's edits to emitTextEdited().
class ZCVedadoFieldEditControl : public QWidget
{
    Q_OBJECT
public:
    /// `script` for fields that hold script expressions; `editor`, when given, is shown beside the combo and becomes
    /// a child of the control.
    ZCVedadoFieldEditControl(bool script, QWidget *editor, QWidget *parent = nullptr);

    /// Puts an entry with no data source first; choosing it makes the field `data` whatever is typed.
    void AddDataSourceVacio(const QString &data);

    virtual void SetEsScript(bool script);
    /// Shows the column part; the base shows nothing.
    virtual void SetEditorText(const QString &text);

    QComboBox *combo() const { return m_combo; }
    QWidget *editor() const { return m_editor; }
    bool isScript() const { return m_script; }

signals:
    void textEdited(QString text);

public slots:
    /// Shows a stored field text split into its data source and column.
    void SetText(QString szText);

protected slots:
    /// Composes the stored text from the typed column and emits textEdited().
    void emitTextEdited(QString szText);
    /// SetText() with the plain text of the QTextEdit that sent the signal.
    void onSetTextFromTextEdit();

private:
    bool hasEmptyEntry() const;

    QComboBox *m_combo = nullptr;
    bool m_script = false;
    QString m_text;
    bool m_busy = false;
    QPointer<QWidget> m_editor;
};
