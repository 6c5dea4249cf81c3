#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTabWidget>

class DIZDocument;
class QActionGroup;
class QComboBox;
class QCompleter;
class QDialog;
class QMenu;
class QWidget;
class VedadoItem;

/// The designer's service for reports with texts in several languages: the table of language codes and their
/// names, a combo of every known language, the language menu of the main window, and the label and field dialogs'
/// pages of one expression editor per language, named "tab_CODE", loaded from and written to an item's
/// translation map. A report's page options keep
/// its languages as codes separated by commas, "00" standing for the default language.
///
/// Made for each use; it owns nothing but its own lists.
class DIZLanguage : public QObject
{
    Q_OBJECT
public:
    /// Which way assignTranslations() moves texts.
    enum AssignMode : int { ToTabs = 0, ToTranslations = 1 };
    Q_ENUM(AssignMode)

    explicit DIZLanguage(QObject *parent = nullptr);

    /// The report's codes separated by commas; empty parts are skipped.
    void setLanguages(const QString &languages) { m_languages = languages; }
    QString languages() const { return m_languages; }
    void setCurrentLanguage(const QString &code) { m_currentLanguage = code; }
    QString currentLanguage() const { return m_currentLanguage; }

    /// The name of the first table row of that code, translated; empty for a code that the table lacks.
    QString languageName(const QString &code) const;
    /// The codes of the table, in its order; "he" appears twice.
    const QStringList &codes() const { return m_codes; }
    /// Appends one entry per table row, the name as text and the code as item data.
    void fillComboBox(QComboBox *combo);
    /// Rebuilds the menu with one checkable action per report language, the current one checked, in a new
    /// exclusive group that is a child of the parent and is named languageGroupName(). The group that is passed in
    /// and the parent's earlier language group are deleted with their actions, so rebuilding leaves nothing behind.
    /// When the parent is the designer main window the group's triggered() goes to its languageChangeByAction().
    /// With no report language nothing changes.
    void buildLanguageMenu(QMenu *menu, QActionGroup *group, QWidget *parent);
    static QString languageGroupName();

    /// The tab widget whose pages createTabs() builds; not owned. Without one the page operations do nothing.
    void setTabWidget(QTabWidget *tabWidget) { m_tabWidget = tabWidget; }
    QTabWidget *tabWidget() const { return m_tabWidget; }
    /// Replaces the pages by one editor page per report language, then one per further code of the map. Each page
    /// gets the item, the document and the combo, the completer when one is given, and accepts the dialog on
    /// Ctrl+Return; its tab reads the title, followed by " [CODE]" except for "00". The editors stay empty until
    /// assignTranslations().
    void createTabs(DIZDocument *document, VedadoItem *item, QComboBox *sourceTypeCombo, const QString &title,
                    bool withBuilder, QHash<QString, QString> &translations, QCompleter *completer, QDialog *dialog);
    /// Moves the texts between the map and the pages; a code that the map lacks is added with an empty text. The
    /// current language's page becomes current with its text selected.
    void assignTranslations(AssignMode mode, QHash<QString, QString> &translations);
    /// Shares the completer among the editors of every page.
    void setCompleter(QCompleter *completer);
    void setValueToAllTabs(const QString &text);
    /// Whether a text of the last ToTranslations holds a line break.
    bool hasMultiLine() const { return m_multiLine; }
    /// Whether the page of a report language other than the current one holds text.
    bool isMultiEdited() const;
    /// The codes that have a page, in page order.
    const QStringList &pageCodes() const { return m_pageCodes; }

signals:
    /// For the dialogs that show one page per language; never emitted here.
    void itemSourceTypeChanged(int type);

private:
    QStringList reportCodes() const;

    QString m_currentLanguage;
    QString m_languages;
    QStringList m_codes;
    QStringList m_names;
    QPointer<QTabWidget> m_tabWidget;
    QStringList m_pageCodes;
    bool m_multiLine = false;
};
