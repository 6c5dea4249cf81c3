#pragma once

#include <QObject>
#include <QStringList>

class QActionGroup;
class QComboBox;
class QMenu;
class QWidget;

/// The designer's service for reports with texts in several languages: the table of language codes and their
/// names, a combo of every known language, and the language menu of the main window. A report's page options keep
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

signals:
    /// For the dialogs that show one page per language; never emitted here.
    void itemSourceTypeChanged(int type);

private:
    QStringList reportCodes() const;

    QString m_currentLanguage;
    QString m_languages;
    QStringList m_codes;
    QStringList m_names;
};
