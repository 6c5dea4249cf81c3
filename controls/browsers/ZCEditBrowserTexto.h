#pragma once

#include "ZAbstractBrowser.h"

class QTextEdit;

/// A text of several lines, whose browse button opens it in an editor dialog. Plain text can also be typed in place;
/// rich text, which goes in and out as HTML, cannot.
class ZCEditBrowserTexto : public ZAbstractBrowser
{
    Q_OBJECT
public:
    /// The alignment is that of the browse button.
    explicit ZCEditBrowserTexto(QWidget *pParent = nullptr, bool bRichText = false,
                                Qt::Alignment alignment = Qt::AlignRight);

    /// Leaves the document unmodified.
    void SetTexto(const QString &szText);
    /// An empty rich text is an empty string, not an HTML page.
    void GetTexto(QString &szText) const;

    /// For an editor in a cell: Return does nothing, and it takes Ctrl to break a line or to move between lines.
    void SetMultiLineKeys(bool bOn) { m_multiLineKeys = bOn; }

    bool eventFilter(QObject *pWatched, QEvent *pEvent) override;

signals:
    void textChanged();

protected:
    void onPressBrowser() override;

private:
    bool handleKey(const QKeyEvent *pEvent);

    bool m_richText;
    QTextEdit *m_textEdit;
    bool m_multiLineKeys = false;
};
