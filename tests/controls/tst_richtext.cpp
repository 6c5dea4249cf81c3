/*
 * Drives the rich text window as a user would, with keys, toolbar actions, dialogs and scripts,
 * and checks the HTML, the formats and the state of the controls that result. A new form around a
 * new ZTextEdit is built before each test and dropped after it. Results are read from GetText() or
 * from the cursor and document of the inner ZCTextEdit. Helpers at the end join the captions of
 * actions or toolbars into one string, so that a whole set is compared at once.
 */
#include "EditorForm.h"

#include <ZTextEdit.h>

class RichTextTest : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // The window is handed to the form and not deleted here, and both raw pointers are set
        // anew for each test, so nothing may hold on to them past cleanup().
        m_window = new ZTextEdit;
        m_editor = m_window->findChild<ZCTextEdit *>();
        m_form.reset(new EditorForm{m_window});
        m_window->setFocus();
    }

    void cleanup() { m_form.reset(); }

    void boldAListOnAndOffAndBackAsHtml()
    {
        // The default button makes Ctrl+Return visible as acceptance of the dialog; the HTML is
        // compared again afterwards because the key must not also break the line.
        auto *ok = new QPushButton(m_form.get());
        ok->setDefault(true);
        ok->show();
        connect(ok, &QPushButton::clicked, m_form.get(), &QDialog::accept);
        // An empty document has to give an empty string, not the HTML skeleton that
        // QTextEdit::toHtml() writes even without text.
        QCOMPARE(m_window->GetText(), "");

        type("plain ");
        press(Qt::Key_B, Qt::ControlModifier);
        type("bold");
        const QString html = m_window->GetText();
        // Qt 5 writes a font weight multiplied by 8, so bold, which is 75, appears as 600.
        QVERIFY2(html.contains("plain <span style=\" font-weight:600;\">bold</span>"), qPrintable(html));

        press(Qt::Key_N, Qt::ControlModifier);
        QVERIFY(m_window->GetText().contains("<ol"));
        // Triggering the other list type converts the list in place; triggering the same type
        // again removes it, and the HTML must then match the text from before the list exactly.
        action("Viñetas")->trigger();
        QCOMPARE(m_editor->textCursor().currentList()->format().style(), QTextListFormat::ListCircle);
        QVERIFY(!action("Numeración")->isChecked());
        action("Viñetas")->trigger();
        QCOMPARE(m_window->GetText(), html);

        press(Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(m_form->result(), QDialog::Accepted);
        QCOMPARE(m_window->GetText(), html);
        QVERIFY(m_window->isModified());

        ZTextEdit other;
        other.SetText(html);
        QCOMPARE(other.GetText(), html);
        QVERIFY(!other.isModified());
    }

    void aListTakesOverTheIndentInOneStep()
    {
        m_window->SetText("<p style='-qt-block-indent:2'>a</p><p align=center style='-qt-block-indent:2'>b</p>");
        const QString before = m_window->GetText();
        m_window->selectAll();
        action("Numeración")->trigger();
        // The list takes the paragraphs' indent of 2 plus one level of its own, and the blocks
        // fall back to 0, or the text would be indented twice.
        QCOMPARE(m_editor->textCursor().currentList()->format().indent(), 3);
        QCOMPARE(m_editor->textCursor().blockFormat().indent(), 0);
        // Only the second paragraph was centred. The first must stay left, so the format of one
        // block may not be spread over the selection.
        QCOMPARE(m_editor->document()->firstBlock().blockFormat().alignment(), Qt::AlignLeft);
        action("Numeración")->trigger();
        QVERIFY(!m_window->GetText().contains("<li"));
        // Two undos for two triggers: making the list and clearing the indents must form a single
        // undo step.
        m_window->undo();
        m_window->undo();
        QCOMPARE(m_window->GetText(), before);
    }

    void controlsFollowTheCursor()
    {
        m_window->SetText("<p style='font-size:18pt; color:#ff0000'><i><u>a</u></i></p>"
                          "<ul><li align=right><b>b</b></li></ul><ol><li align=justify>c</li></ol>");
        // The captions come in the order in which the actions were added to the editor, not in the
        // order of the markup.
        QCOMPARE(checkedActions(), "Cursiva Subrayado Izquierda");
        QCOMPARE(sizeCombo()->currentText(), "18");
        QCOMPARE(swatch(), QColor(Qt::red));
        press(Qt::Key_Down);
        QCOMPARE(checkedActions(), "Negrita Derecha Viñetas");
        press(Qt::Key_Down);
        QCOMPARE(checkedActions(), "Justificado Numeración");

        // In Qt 5, 57 is QFont::Medium and 63 is QFont::DemiBold; bold begins above Medium, so the
        // button is off for the first and on for the second.
        m_editor->setFontWeight(57);
        QVERIFY(!action("Negrita")->isChecked());
        m_editor->setFontWeight(63);
        QVERIFY(action("Negrita")->isChecked());
    }

    void formatsApplyToTheSelection()
    {
        // The text starts with a list of two families, which the family chosen below has to
        // replace.
        m_window->SetText("<span style=\"font-family:'Some','Other'\">text</span>");
        m_window->selectAll();
        for (const Qt::Key key : {Qt::Key_I, Qt::Key_U, Qt::Key_E})
            press(key, Qt::ControlModifier);
        emit m_window->findChild<QFontComboBox *>()->textActivated("Chosen");
        emit sizeCombo()->textActivated("10.5");
        // This is no number, so the size must stay at the 10.5 set just before.
        emit sizeCombo()->textActivated("large");
        inNextDialog<QColorDialog>([](QColorDialog *dialog) {
            dialog->setCurrentColor(Qt::blue);
            dialog->accept();
        });
        action("Color...")->trigger();
        // The second dialog is rejected, and the blue from the first must survive. Each handler is
        // set up before trigger() opens its dialog.
        inNextDialog([](QDialog *dialog) { dialog->reject(); });
        action("Color...")->trigger();

        // Loading the window's own HTML again shows that the formats survive in the text and not
        // just in the live document.
        m_window->SetText(m_window->GetText());
        QVERIFY(m_editor->fontItalic() && m_editor->fontUnderline());
        QCOMPARE(m_editor->alignment(), Qt::AlignHCenter);
        QCOMPARE(m_editor->fontFamily(), "Chosen");
        QCOMPARE(m_editor->fontPointSize(), 10.5);
        QCOMPARE(m_editor->textColor(), QColor(Qt::blue));
        QCOMPARE(swatch(), QColor(Qt::blue));
    }

    void controlVPastes()
    {
        QApplication::clipboard()->clear();
        QVERIFY(!action("Pegar")->isEnabled());
        QApplication::clipboard()->setText("pasted");
        QVERIFY(action("Pegar")->isEnabled());
        press(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(m_editor->toPlainText(), "pasted");
        // Ctrl+V must paste and do nothing else, such as starting a list.
        QVERIFY(!m_editor->textCursor().currentList());
    }

    void readOnlyLeavesOnlyCopying()
    {
        // With text on the clipboard Pegar would be enabled, so its absence below is due to the
        // read-only state alone.
        QApplication::clipboard()->setText("x");
        Script script(m_window);
        script("it.readOnly = true; it.append('log'); it.selectAll()");
        QCOMPARE(actionsThat(&QAction::isEnabled), "Copiar");
        QVERIFY(!sizeCombo()->isEnabled());
        script("it.readOnly = false");
        // Counting by spaces works only while the caption of each enabled action is a single word.
        QCOMPARE(actionsThat(&QAction::isEnabled).split(' ').size(), 15);
    }

    void plainTextHasOnlyTheEditTools()
    {
        m_window->SetAceptaTextoEnriquecido(false);
        m_window->SetText("<b>x</b>");
        QCOMPARE(m_window->GetText(), "<b>x</b>");
        QCOMPARE(shownBars(), "Edición");
        QCOMPARE(actionsThat(&QAction::isVisible), "Deshacer Rehacer Cortar Copiar Pegar");
    }

    void scriptsDriveTheWindow()
    {
        Script script(m_window);
        QCOMPARE(script("var n = 0; it.textChanged.connect(function() { ++n; }); it.setText('a');"
                        "[n > 0, it.modified, it.acceptRichText, it.focus, it.text().indexOf('>a</p>') > 0]"),
                 "true,false,true,true,true");
        const int size = m_editor->font().pointSize();
        // One step up, four up and one down leave the font 4 points larger.
        script("it.zoomIn(); it.zoomIn(4); it.zoomOut(); it.setContextMenuEnabled(false)");
        QCOMPARE(m_editor->font().pointSize(), size + 4);
        QCOMPARE(m_editor->contextMenuPolicy(), Qt::NoContextMenu);

        // The expected titles show that showStyleToolBar() brings back the format, alignment and
        // list bars together, and that the list bar is the one titled "Estilo": hiding it takes
        // Viñetas away, and hiding the other two leaves it next to "Edición".
        script("it.hideAllToolBars(); it.showStyleToolBar(); it.hideListToolBar()");
        QCOMPARE(shownBars(), "Alineacion,Formato");
        QVERIFY(action("Negrita")->isVisible() && !action("Viñetas")->isVisible());
        script("it.showAllToolBars(); it.showStyleToolBar(); it.hideFormatToolBar(); it.hideAlignToolBar()");
        QCOMPARE(shownBars(), "Edición,Estilo");
    }

    void tabMovesTheFocusOnRequest()
    {
        // Tab first types a tab. Once it moves the focus, Ctrl+Tab still types one, which accounts
        // for the two tabs in the text.
        press(Qt::Key_Tab);
        m_editor->setTabChangesFocus(true);
        press(Qt::Key_Tab, Qt::ControlModifier);
        press(Qt::Key_Tab);
        QCOMPARE(m_editor->toPlainText(), "\t\t");
        QVERIFY(m_form->next->hasFocus());
    }

private:
    QAction *action(const QString &text) const { return actionNamed(m_editor, text); }
    // Reads the middle pixel of the 16-pixel icon, away from any border.
    QColor swatch() const { return action("Color...")->icon().pixmap(16).toImage().pixelColor(8, 8); }
    // QFontComboBox is a QComboBox too and is found as well, so this relies on the size box being
    // created after it.
    QComboBox *sizeCombo() const { return m_window->findChildren<QComboBox *>().last(); }
    QString checkedActions() const { return actionsThat(&QAction::isChecked); }

    // Takes a QAction getter as the condition, so one loop serves the checked, enabled and visible
    // sets. Separators are skipped and mnemonic marks removed.
    QString actionsThat(bool (QAction::*test)() const) const
    {
        QStringList texts;
        for (const QAction *action : m_editor->actions()) {
            if (!action->isSeparator() && (action->*test)())
                texts << action->text().remove('&');
        }
        return texts.join(' ');
    }

    QString shownBars() const
    {
        QStringList titles;
        for (const QToolBar *bar : m_window->findChildren<QToolBar *>()) {
            if (bar->isVisible())
                titles << bar->windowTitle();
        }
        // Sorted because findChildren() follows the object tree, not the alphabet.
        titles.sort();
        return titles.join(',');
    }

    std::unique_ptr<EditorForm> m_form;
    ZTextEdit *m_window = nullptr;
    ZCTextEdit *m_editor = nullptr;
};

QTEST_MAIN(RichTextTest)
#include "tst_richtext.moc"
