#pragma once

#include <QObject>
#include <QString>

class QAbstractButton;
class QLineEdit;
class QWidget;

/// Turns a line edit and a browse button of a form into a file-name field: the button opens a file dialog, the
/// chosen name lands in the line edit, and every change of the text, typed or set, is announced. A child of the
/// widget that it serves.
class DIZFileSelector : public QObject
{
    Q_OBJECT
public:
    enum EditMode : int { Editable = 0, ReadOnly = 1 };
    Q_ENUM(EditMode)
    enum SelectMode : int { OpenFile = 0, SaveFile = 1 };
    Q_ENUM(SelectMode)

    DIZFileSelector(QWidget *parent, QLineEdit *lineEdit, QAbstractButton *button);

    /// ReadOnly lets the name be set only with the button; the mode itself is not kept.
    void setEditMode(EditMode mode);
    /// Any other value than OpenFile or SaveFile makes the button do nothing.
    void setSelectMode(SelectMode mode) { m_selectMode = mode; }
    void setFileName(const QString &fileName);
    QString fileName() const;
    /// The caption of the file dialog.
    void setDescription(const QString &description) { m_description = description; }
    /// The filter of the file dialog, such as "*.html *.txt".
    void setFileTypes(const QString &fileTypes) { m_fileTypes = fileTypes; }

public slots:
    /// Cancelling the file dialog leaves the text.
    void selectFile();

signals:
    void fileNameChanged(const QString &fileName);

private slots:
    void slotFileNameChanged(const QString &fileName);

private:
    QLineEdit *m_lineEdit;
    QAbstractButton *m_button;
    QWidget *m_parentWidget;
    SelectMode m_selectMode = OpenFile;
    QString m_description;
    QString m_fileTypes;
};
