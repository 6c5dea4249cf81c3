/*
 * Tests a spin box that shows its value formatted but drops the thousands separators while it is
 * being edited. Each test gets a new box in a new form from init, and moving the focus to
 * form.next ends the editing and brings the format back. The recurring question is whether the
 * value survives this round trip, since the text may show fewer decimals than the value has.
 */
#include "EditorForm.h"

#include <ZNumberSpinBox.h>

class NumberSpinBoxTest : public QObject
{
    Q_OBJECT
private slots:
    // The default locale differs from the one init gives the box, so a box that formatted with the
    // default would show the wrong separators.
    void initTestCase() { QLocale::setDefault(QLocale("en_US")); }

    void init()
    {
        m_box = new ZNumberSpinBox;
        m_box->setLocale(QLocale("es_ES"));
        m_box->setRange(-1e9, 1e9);
        m_form.reset(new EditorForm{m_box});
    }

    void cleanup() { m_form.reset(); }

    void theFormatGoesWhileEditingAndTheValueStays_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("edited");
        QTest::newRow("plain") << "es_ES" << 0 << 2 << "" << 1234567.5 << "1234567,50"
                               << "1234567,50";
        QTest::newRow("local") << "es_ES" << 1 << 2 << "" << 1234567.5 << "1.234.567,50"
                               << "1234567,50";
        QTest::newRow("suffix") << "es_ES" << 1 << 1 << " €/ud." << 12345.5 << "12.345,5 €/ud."
                                << "12345,5 €/ud.";
        // Currency text is rounded to two decimals whatever the box allows, while value() must
        // keep all four.
        QTest::newRow("currency") << "es_ES" << 2 << 4 << "" << 12345.5678 << "12.345,57"
                                  << "12345,57";
        QTest::newRow("small currency") << "en_US" << 2 << 4 << "" << 1.5678 << "1.57"
                                        << "1.57";
        // With no decimals allowed, the two zeros appear only in the formatted text and are gone
        // while editing.
        QTest::newRow("whole currency") << "en_US" << 2 << 0 << "" << 1234.0 << "1,234.00"
                                        << "1234";
        // A format number the box does not know shows no text, yet the value must still be 5
        // afterwards.
        QTest::newRow("unknown") << "es_ES" << 7 << 2 << "" << 5.0 << ""
                                 << "";
    }

    void theFormatGoesWhileEditingAndTheValueStays()
    {
        QFETCH(QString, locale);
        QFETCH(int, format);
        QFETCH(int, decimals);
        QFETCH(QString, suffix);
        QFETCH(double, value);
        m_box->setLocale(QLocale(locale));
        m_box->setNumericFormat(format);
        // The decimals come before the value because the spin box rounds a value as it is set: at
        // two decimals 12345.5678 would be stored as 12345.57.
        m_box->setDecimals(decimals);
        m_box->setSuffix(suffix);
        m_box->setValue(value);
        QTEST(m_box->text(), "shown");

        // Selected before the focus arrives, so the check below shows that the selection still
        // covers the whole number, without the suffix, once the text has been replaced.
        m_box->selectAll();
        m_box->setFocus();
        QTEST(m_box->text(), "edited");
        QCOMPARE(m_box->findChild<QLineEdit *>()->selectedText(), m_box->cleanText());
        m_form->next->setFocus();
        QTEST(m_box->text(), "shown");
        QCOMPARE(m_box->value(), value);

        m_box->setFocus();
        // Return and interpretText both ask the box to read its text. With nothing typed, 1.5678
        // must not turn into the 1.57 on display.
        press(Qt::Key_Return);
        m_box->interpretText();
        QCOMPARE(m_box->value(), value);
    }

    void anAmountCanBeTypedAsItIsShown()
    {
        m_box->setNumericFormat(ZNumberSpinBox::NFormatLocalCurrency);
        m_box->setDecimals(4);
        // The value is then taken over only when editing ends, not after each key.
        m_box->setKeyboardTracking(false);
        m_box->setValue(1.5678);
        m_box->setFocus(Qt::TabFocusReason);
        // This is the very text already shown for 1.5678. Because it was typed, it has to count as
        // a new value and not as an untouched field. Focus by Tab selects the old text, so typing
        // replaces it.
        type("1,57");
        m_form->next->setFocus();
        QCOMPARE(m_box->value(), 1.57);
    }

    void aNegativeAmountCanBeEdited()
    {
        m_box->setLocale(QLocale("en_US"));
        m_box->setNumericFormat(ZNumberSpinBox::NFormatLocalCurrency);
        m_box->setValue(-1234.5);
        m_box->setFocus();
        // The text being edited has to end in its last digit: Backspace removes the final 0 of
        // 1234.50 and 9 takes its place, with the sign kept.
        press(Qt::Key_End);
        press(Qt::Key_Backspace);
        type("9");
        m_form->next->setFocus();
        QCOMPARE(m_box->value(), -1234.59);
    }

    void theKeypadsPeriodIsTheDecimalPoint()
    {
        Script script(m_box);
        QCOMPARE(script("it.setNumericFormat(1); it.numericFormat()"), "1");
        m_box->setFocus(Qt::TabFocusReason);
        type("12345");
        // In this locale the period separates thousands, so the keypad's key has to enter a comma
        // for the value to become 12345.5.
        press(Qt::Key_Period, Qt::KeypadModifier);
        type("5");
        QCOMPARE(m_box->text(), "12345,5");
        m_form->next->setFocus();
        QCOMPARE(m_box->value(), 12345.5);
        QCOMPARE(m_box->text(), "12.345,50");
    }

    void anEmptiedFieldIsZero()
    {
        m_box->setValue(5);
        m_box->setFocus(Qt::TabFocusReason);
        // Tab has selected the whole text, so a single Delete empties it. Leaving the field must
        // give 0 and not bring back the 5.
        press(Qt::Key_Delete);
        m_form->next->setFocus();
        QCOMPARE(m_box->text(), "0,00");
    }

private:
    std::unique_ptr<EditorForm> m_form;
    // Does not own the box; init points it at a new one before each test.
    ZNumberSpinBox *m_box = nullptr;
};

QTEST_MAIN(NumberSpinBoxTest)
#include "tst_numberspinbox.moc"
