/*
 * Exposes the format and section settings of a QDateTimeEdit as properties of the browser around
 * it. No value is stored here: getters and setters go through editor() to the inner widget, so
 * they reflect what the user does in it. Derived classes create that editor and pass it to the
 * constructor.
 */
#pragma once

#include "ZAbstractSpinBoxBrowser.h"

#include <QDateTimeEdit>

/// What the date and time browsers share: the format and the sections of their inner editor.
class ZAbstractDateTimeBrowser : public ZAbstractSpinBoxBrowser
{
    Q_OBJECT
    Q_PROPERTY(QDateTimeEdit::Section currentSection READ currentSection WRITE setCurrentSection)
    Q_PROPERTY(QDateTimeEdit::Sections displayedSections READ displayedSections)
    Q_PROPERTY(QString displayFormat READ displayFormat WRITE setDisplayFormat)
    Q_PROPERTY(int currentSectionIndex READ currentSectionIndex WRITE setCurrentSectionIndex)
    Q_PROPERTY(int sectionCount READ sectionCount)
    Q_PROPERTY(Qt::TimeSpec timeSpec READ timeSpec WRITE setTimeSpec)
public:
    QDateTimeEdit::Section currentSection() const { return editor()->currentSection(); }
    void setCurrentSection(QDateTimeEdit::Section section) { editor()->setCurrentSection(section); }
    QDateTimeEdit::Sections displayedSections() const { return editor()->displayedSections(); }
    QString displayFormat() const { return editor()->displayFormat(); }
    // The format decides which sections exist, so sectionCount() follows it: "HH:mm" has two,
    // "HH:mm:ss" three.
    void setDisplayFormat(const QString &szFormat) { editor()->setDisplayFormat(szFormat); }
    int currentSectionIndex() const { return editor()->currentSectionIndex(); }
    // Counts from 0 in the order of the format: in "dd/MM/yyyy" index 1 is the month.
    void setCurrentSectionIndex(int nIndex) { editor()->setCurrentSectionIndex(nIndex); }
    int sectionCount() const { return editor()->sectionCount(); }
    Qt::TimeSpec timeSpec() const { return editor()->timeSpec(); }
    void setTimeSpec(Qt::TimeSpec spec) { editor()->setTimeSpec(spec); }

protected:
    /// Takes the editor as its inner one.
    ZAbstractDateTimeBrowser(QDateTimeEdit *pEditor, QWidget *pParent, bool bFocusOnButton)
        : ZAbstractSpinBoxBrowser(pEditor, pParent, bFocusOnButton)
    {}

private:
    // The cast is unchecked. It holds as long as spinBox() returns the editor given to the
    // constructor, whose parameter type admits only a QDateTimeEdit.
    QDateTimeEdit *editor() const { return static_cast<QDateTimeEdit *>(spinBox()); }
};
