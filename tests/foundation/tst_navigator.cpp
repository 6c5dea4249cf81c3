/*
 * Drives the page navigator through its setters, typed text, keys and slider, and compares the
 * whole bar with a one-line outline of it. A signal spy records the moves, which separates a mere
 * refresh of the display from a real change of page. The constructor is given the total, the
 * parent and the current page, and in the last test also the parts to show.
 */
#include <ZCPaginadorToolbar.h>

#include <QtTest>
#include <QtWidgets>

namespace {

/// The bar from left to right: a label's text, a button as "b" or, when disabled, "x", "_" for a spacer.
QString outline(const QToolBar &bar)
{
    QStringList parts;
    for (QAction *action : bar.actions()) {
        const QWidget *widget = bar.widgetForAction(action);
        // The widget type is tested before the action, as the action behind a label, editor or
        // slider carries no description of its own here.
        if (const auto *label = qobject_cast<const QLabel *>(widget))
            parts << (label->text().isEmpty() ? "_" : label->text());
        else if (const auto *editor = qobject_cast<const QLineEdit *>(widget))
            parts << '[' + editor->text() + ']';
        else if (const auto *slider = qobject_cast<const QSlider *>(widget))
            parts << (slider->isEnabled() ? QString("<%1>").arg(slider->value()) : "<>");
        else if (action->isSeparator())
            parts << "|";
        else
            parts << (!action->text().isEmpty() ? action->text() : action->isEnabled() ? "b" : "x");
    }
    return parts.join(' ');
}

} // namespace

class NavigatorTest : public QObject
{
    Q_OBJECT
private slots:
    void refreshesNeitherMoveNorEmit()
    {
        ZCPaginadorToolbar bar(9, nullptr, 7);
        const QSignalSpy moves(&bar, &ZCPaginadorToolbar::numPaginaChanged);
        QCOMPARE(outline(bar), "_ Registro: b b _ [7] _ b b _ de _ 9 _ | _ <7> _");

        // Page 7 no longer exists, so the current page drops to 5, and the buttons that lead
        // forward are disabled.
        bar.SetTotalPaginas(5);
        QCOMPARE(outline(bar), "_ Registro: b b _ [5] _ x x _ de _ 5 _ | _ <5> _");
        // With no pages the requested 3 becomes 0, and the buttons and the slider are disabled.
        bar.SetTotalPaginas(0, 3);
        QCOMPARE(outline(bar), "_ Registro: x x _ [0] _ x x _ de _ 0 _ | _ <> _");
        bar.SetTotalPaginas(500, 123);
        bar.SetLabelInicial("Page");
        bar.SetLabelFinal("of");
        QCOMPARE(outline(bar), "_ Page b b _ [123] _ b b _ of _ 500 _ | _ <123> _");
        // None of the calls above may report a move, though the page shown went from 7 to 5, 0 and
        // 123.
        QCOMPARE(moves.size(), 0);
    }

    void theEditorGrowsWithTheTotal()
    {
        ZCPaginadorToolbar bar(9, nullptr, 7);
        const QSignalSpy moves(&bar, &ZCPaginadorToolbar::numPaginaChanged);
        auto *editor = bar.findChild<QLineEdit *>();
        bar.SetTotalPaginas(12345);
        QCOMPARE(editor->text(), "7");
        // Room for seven digits, two more than 12345 has.
        QCOMPARE(editor->maximumWidth(), 7 * editor->fontMetrics().horizontalAdvance('0'));

        // 12346 is one past the total and 0 lies before the first page, so just 12000 is reported.
        for (const char *typed : {"12346", "0", "12000"}) {
            // Typing replaces selected text; without this the digits would be added to what is
            // already there.
            editor->selectAll();
            QTest::keyClicks(editor, typed);
            QTest::keyClick(editor, Qt::Key_Return);
        }
        QCOMPARE(moves, QList<QVariantList>({{12000U}}));
    }

    void keysAndSliderMove()
    {
        ZCPaginadorToolbar bar(25, nullptr, 2);
        const QSignalSpy moves(&bar, &ZCPaginadorToolbar::numPaginaChanged);
        bar.show();
        // Qt matches shortcuts in an active window, so the keys must wait until the bar is one.
        QVERIFY(QTest::qWaitForWindowActive(&bar));
        auto *slider = bar.findChild<QSlider *>();
        slider->setFocus();

        for (const Qt::Key key : {Qt::Key_PageUp, Qt::Key_End, Qt::Key_Home, Qt::Key_PageDown})
            QTest::keyClick(slider, key, Qt::ControlModifier);
        QTest::keyClick(slider, Qt::Key_PageUp);
        bar.GotoPagina(5);
        // The four keys with Ctrl give 1, 25, 1 and 2. The plain Page Up and GotoPagina(5)
        // together add a single entry, 5.
        QCOMPARE(moves, QList<QVariantList>({{1U}, {25U}, {1U}, {2U}, {5U}}));

        bar.setOrientation(Qt::Vertical);
        QCOMPARE(slider->orientation(), Qt::Vertical);
    }

    void aRebuildKeepsTheHostsActionsAndFreesItsOwn()
    {
        ZCPaginadorToolbar bar(9, nullptr, 1, ZCPaginadorToolbar::Slider);
        bar.InsertarAcciones({new QAction("Print", &bar), new QAction("Mail", &bar)});
        QCOMPARE(outline(bar), "_ _ | Print Mail | _ <1> _");

        const QPointer<QSlider> slider = bar.findChild<QSlider *>();
        // The bar is rebuilt from within its own signal, while the slider is still handling the
        // key press, so the slider must not be deleted on the spot.
        connect(&bar, &ZCPaginadorToolbar::numPaginaChanged, this,
                [&bar] { bar.SetFlags(ZCPaginadorToolbar::FirstAndLast); });
        QTest::keyClick(slider, Qt::Key_End);
        // The End key went to page 9 of 9, hence the disabled second button.
        QCOMPARE(outline(bar), "_ b x _");
        // The old slider is freed later, once events run, hence the retry.
        QTRY_VERIFY(!slider);

        bar.SetFlags(ZCPaginadorToolbar::ExtraActions);
        // The host's actions survived a rebuild that did not show them, and are back in their old
        // order.
        QCOMPARE(outline(bar), "_ _ | Print Mail");
    }
};

QTEST_MAIN(NavigatorTest)
#include "tst_navigator.moc"
