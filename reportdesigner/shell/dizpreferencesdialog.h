#pragma once

#include <QDialog>

#include <memory>

struct DIZPreferences;

namespace Ui {
class DIZPreferencesDialogUI;
}

/// Edits the designer's preferences. load() fills the form, save() copies it back; fields without a widget keep
/// their values. The dialog's size and position persist across openings.
class DIZPreferencesDialog : public QDialog
{
    Q_OBJECT
public:
    explicit DIZPreferencesDialog(QWidget *parent = nullptr);
    ~DIZPreferencesDialog() override;

    void load(DIZPreferences &preferences);
    void save(DIZPreferences &preferences);

public slots:
    /// Hidden grid, snapping on, a step of 6 by 6.
    void resetGrid();
    /// Asks for the folder of the line edit beside the "..." button that sent the signal.
    void openDir();
    void showFontSample();

private:
    std::unique_ptr<Ui::DIZPreferencesDialogUI> m_ui;
};
