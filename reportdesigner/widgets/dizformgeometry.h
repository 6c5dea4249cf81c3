#pragma once

#include <QObject>
#include <QString>

class QEvent;
class QSplitter;
class QWidget;

/// Remembers where a dialog was and how large it was, between openings and between runs, in the application's
/// settings: its geometry under geometry/NAME, the state of one splitter under geometry/splitter/NAME and, for a
/// plain QMainWindow, the window state under geometry/state/NAME.
///
/// A dialog creates its keeper as the last step of its constructor, connects its own finished(int) to save() and
/// calls restore(), so the geometry is saved whether the dialog was accepted or not. Keepers of the same name
/// share their keys. The keeper is a child of its widget. Each time the widget opens as a window, the keeper grows it
/// to what its content needs at that moment, before the window appears.
class DIZFormGeometry : public QObject
{
    Q_OBJECT
public:
    /// A null or empty name stands for the widget's object name at this moment.
    DIZFormGeometry(QWidget *widget, QSplitter *splitter, const QString &name);
    ~DIZFormGeometry() override;

    /// "geometry/" followed by the prefix and the name.
    QString key(const QString &prefix) const;
    /// True only for an object of the class QMainWindow itself, not of a class derived from it.
    bool isMainWindow() const;
    /// Nothing to do: the layouts of a restored form are already in place.
    void fixLayouts();

public slots:
    void save();
    /// A splitter without a stored state gets panes of 150 and 400 pixels. A stored value that Qt refuses leaves
    /// the widget as its form made it.
    void restore();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fitContents();

    QWidget *m_widget;
    QSplitter *m_splitter;
    QString m_name;
};
