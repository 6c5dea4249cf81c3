#pragma once

#include <QTextEdit>

namespace Korvan {

/// The text editor of the grid's memo and text fields. It shows a value whose HTML the grid does not lay out as
/// empty, with the reason in place of the text, so that the value stays as it is until the user types; HTML dropped
/// or pasted into it that the grid does not lay out comes in as its plain text. Its pictures are read as the grid
/// reads them.
class GridTextEdit : public QTextEdit
{
    Q_OBJECT
public:
    explicit GridTextEdit(QWidget *parent = nullptr);

    /// Shows the value, as HTML or as plain text. False when its HTML is refused.
    bool setValueText(const QString &text, bool html);

protected:
    void insertFromMimeData(const QMimeData *source) override;
};

} // namespace Korvan
