/*
 * Loads sample text into documents, lets the HTML, script and SQL highlighters colour it, and
 * checks the result at chosen characters or along whole lines. Colours are read from the layout of
 * a text block, and the block's user state shows what a line hands on to the next, such as an open
 * comment. attach() has to run before the text is set, so that the text is coloured at once and
 * can be checked without running an event loop. The last test drives the SQL editor with key
 * presses.
 */
#include "dizhtmlhighlighter.h"
#include "dizsqleditorhighlighter.h"
#include "dizsqltextedit.h"
#include "diztexteditkeypresseater.h"
#include "scripthighlighter.h"

#include <QtTest>

namespace {

// What a highlighter gave one character: its colour, or invalid when it kept the document's format, and its weight.
struct Look
{
    QColor color;
    bool bold = false;
    bool italic = false;
};

// QSyntaxHighlighter puts its formats into the block's layout, not into the document's own
// character formats, so the layout is the place to look. Where ranges overlap, the later one
// decides weight and slant, but replaces the colour only if it has one itself. A character outside
// the ranges yields the default Look.
Look lookAt(const QTextDocument &document, int blockNumber, int position)
{
    const QTextBlock block = document.findBlockByNumber(blockNumber);
    Look look;
    for (const QTextLayout::FormatRange &range : block.layout()->formats()) {
        // The end is exclusive: a range with start 3 and length 2 covers positions 3 and 4.
        if (position >= range.start && position < range.start + range.length) {
            if (range.format.hasProperty(QTextFormat::ForegroundBrush))
                look.color = range.format.foreground().color();
            look.bold = range.format.fontWeight() > QFont::Normal;
            look.italic = range.format.fontItalic();
        }
    }
    return look;
}

QColor colorAt(const QTextDocument &document, int blockNumber, int position)
{
    return lookAt(document, blockNumber, position).color;
}

// A block whose state was never set reports -1, which the HTML rows also expect once a construct
// is finished.
int stateOf(const QTextDocument &document, int blockNumber)
{
    return document.findBlockByNumber(blockNumber).userState();
}

// The colour of each character of a line, as a string of letters: one per construct, "." for none.
QString htmlRuns(const QTextDocument &document, int blockNumber)
{
    // The keys are exact colours, so a changed shade in the highlighter turns up as "?", a letter
    // that no expected string contains.
    static const QHash<QRgb, QChar> letters = {
        {qRgb(192, 192, 192), 'D'}, {qRgb(128, 128, 128), 'E'}, {qRgb(136, 18, 128), 'T'},
        {qRgb(35, 110, 37), 'C'},   {qRgb(153, 69, 0), 'N'},    {qRgb(36, 36, 170), 'V'},
    };
    QString runs;
    // QTextBlock::length() counts the paragraph separator too: an empty line has length 1 and
    // gives an empty string.
    const int length = document.findBlockByNumber(blockNumber).length() - 1;
    for (int i = 0; i < length; ++i) {
        const QColor color = colorAt(document, blockNumber, i);
        runs += color.isValid() ? letters.value(color.rgb(), '?') : QChar('.');
    }
    return runs;
}

// As in an editor: the document is laid out, so that the highlighter follows every change at once. What the
// document holds already is coloured when events are next processed.
template <typename Highlighter>
void attach(QTextDocument &document)
{
    document.documentLayout();
    // The pointer is dropped because a QSyntaxHighlighter made for a document is that document's
    // child and is deleted with it.
    new Highlighter(&document);
    QCoreApplication::processEvents();
}

} // namespace

class TestDesignerHighlighters : public QObject
{
    Q_OBJECT

private slots:
    // A row holds a text, the expected letters for its lines and the user state in which each line
    // must end. The state tells the next line where to resume, and -1 means that nothing is
    // carried over.
    void htmlLines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("runs");
        QTest::addColumn<QList<int>>("states");
        using Runs = QStringList;
        using States = QList<int>;
        QTest::newRow("comment across an empty line")
            << "<!-- a\n\nb --> c" << Runs{"CCCCCC", "", "CCCCC.."} << States{1, 1, -1};
        QTest::newRow("lower-case doctype") << "<!doctype html>x" << Runs{"DDDDDDDDDDDDDDD."} << States{-1};
        QTest::newRow("shortest comment") << "<!-->ab" << Runs{"CCCCC.."} << States{-1};
        // Without a semicolon the entity runs on to the end of the line, blank included.
        QTest::newRow("entity without semicolon") << "a & b" << Runs{"..EEE"} << States{-1};
        QTest::newRow("entity") << "a&amp;b" << Runs{".EEEEE."} << States{-1};
        // The ">" takes the tag colour when it directly follows the tag name; after an attribute
        // it stays plain, as in the next row.
        QTest::newRow("closing tag") << "</td>" << Runs{"TTTTT"} << States{-1};
        QTest::newRow("bare attribute") << "<td nowrap>x" << Runs{"TTT.NNNNNN.."} << States{-1};
        // The opening quote stays plain, while the closing one is coloured with the value, so 'y'
        // gives ".VV".
        QTest::newRow("values") << "<a href=x1 id='y'>" << Runs{"TT.NNNNNVV.NNN.VV."} << States{-1};
        // State 6 resumes inside the quotes, so ab and the closing quote are value. The tag is
        // still open after c, hence 5.
        QTest::newRow("quote at the line end") << "<img src='\nab' c" << Runs{"TTTT.NNNN.", "VVV.N"} << States{6, 5};
        // A value that already has characters ends with its line: the x below is read as an
        // attribute name, not as more of the value.
        QTest::newRow("open value at the line end") << "<img src='abc\nx" << Runs{"TTTT.NNNN.VVV", "N"} << States{4, 5};
        // State 8 lets the value start on the next line. With a blank after the equals sign, as in
        // the row below, the state is 4 and v1 counts as a name.
        QTest::newRow("equals at the line end") << "<img src=\nv1>" << Runs{"TTTT.NNNN", "VV."} << States{8, -1};
        QTest::newRow("blank after equals") << "<img src= \nv1>" << Runs{"TTTT.NNNN.", "NN."} << States{4, -1};
        QTest::newRow("tag name across lines") << "a <\nb>c" << Runs{"..T", "TT."} << States{3, -1};
        QTest::newRow("double quotes") << "<p class=\"x y\">" << Runs{"TT.NNNNNN.VVVV."} << States{-1};
    }

    void htmlLines()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, runs);
        QFETCH(QList<int>, states);
        QTextDocument document;
        attach<DIZHtmlHighlighter>(document);
        document.setPlainText(text);
        for (int block = 0; block < runs.size(); ++block) {
            QCOMPARE(htmlRuns(document, block), runs.at(block));
            QCOMPARE(stateOf(document, block), states.at(block));
        }
    }

    // Typing into an earlier line recolours the lines after it.
    void htmlFollowsEdits()
    {
        QTextDocument document;
        attach<DIZHtmlHighlighter>(document);
        document.setPlainText("text\n<b>bold</b>");
        QCOMPARE(htmlRuns(document, 1), "TTT....TTTT");
        QTextCursor cursor(&document);
        // A new cursor stands at position 0, so the comment opens before "text". It is never
        // closed, and all 11 characters of the second line change to the comment colour.
        cursor.insertText("<!-- ");
        QCOMPARE(htmlRuns(document, 1), "CCCCCCCCCCC");
        QCOMPARE(stateOf(document, 1), int(DIZHtmlHighlighter::InComment));
        QCOMPARE(lookAt(document, 0, 0).bold, false);
    }

    // Positions count from 0 within each line. Some of them lie between two constructs, to pin
    // down how far a match reaches.
    void scriptLines()
    {
        QTextDocument document;
        attach<ScriptHighlighter>(document);
        document.setPlainText("int x; // return 0\n"
                              "s = \"if\" + \"b\";\n"
                              "$D{a.b} + $P{c}\n"
                              "foo (x) + foo(x) + QString\n"
                              "/*/ a /* b\n"
                              "c */ d");
        QCOMPARE(lookAt(document, 0, 0).color, QColor(Qt::darkBlue));
        QVERIFY(lookAt(document, 0, 0).bold);
        // Position 12 is inside "return", and a word in a comment must not get the bold keyword
        // look.
        QCOMPARE(colorAt(document, 0, 12), QColor(Qt::red));
        QVERIFY(!lookAt(document, 0, 12).bold);

        QCOMPARE(colorAt(document, 1, 5), QColor(Qt::darkGreen));
        QVERIFY(!lookAt(document, 1, 5).bold);
        // Position 9 is the plus between the two literals: the string format runs from the first
        // quote of the line to the last.
        QCOMPARE(colorAt(document, 1, 9), QColor(Qt::darkGreen));

        QCOMPARE(colorAt(document, 2, 0), QColor(Qt::black));
        // Position 8 is again a plus between two constructs, bold because the format that starts
        // at "$D{" reaches on to the last brace.
        QVERIFY(lookAt(document, 2, 8).bold);
        QVERIFY(lookAt(document, 2, 14).bold);

        // A name counts as a call only when the bracket follows directly: "foo (" stays plain,
        // while "foo(" is coloured up to the bracket but without it.
        QVERIFY(!colorAt(document, 3, 0).isValid());
        QCOMPARE(colorAt(document, 3, 10), QColor(Qt::blue));
        QVERIFY(lookAt(document, 3, 10).italic);
        QVERIFY(!colorAt(document, 3, 13).isValid());
        QCOMPARE(colorAt(document, 3, 19), QColor(Qt::darkMagenta));

        QCOMPARE(colorAt(document, 4, 2), QColor(Qt::red));
        QVERIFY(!colorAt(document, 4, 4).isValid());
        QCOMPARE(colorAt(document, 4, 9), QColor(Qt::red));
        QCOMPARE(stateOf(document, 4), 1);
        QCOMPARE(colorAt(document, 5, 0), QColor(Qt::red));
        QCOMPARE(colorAt(document, 5, 3), QColor(Qt::red));
        QVERIFY(!colorAt(document, 5, 5).isValid());
        QCOMPARE(stateOf(document, 5), 0);
    }

    void sqlLines()
    {
        QTextDocument document;
        attach<DIZSqlEditorHighlighter>(document);
        document.setPlainText("Select selection from t where a IN(1) -- x\n"
                              "'a' || \"b\" // note\n"
                              "$p{x} $P{12} 3.5 /* one\n"
                              "two\n"
                              "three */ trim union");
        QCOMPARE(lookAt(document, 0, 0).color, QColor(Qt::darkBlue));
        QVERIFY(lookAt(document, 0, 0).bold);
        // Keywords match as whole words only, so "selection" stays plain although it begins with
        // one.
        QVERIFY(!colorAt(document, 0, 7).isValid());
        QCOMPARE(colorAt(document, 0, 17), QColor(Qt::darkBlue));
        // "IN" stands directly before a bracket and gets the blue italic look of a call, yet it is
        // bold as well.
        QCOMPARE(colorAt(document, 0, 32), QColor(Qt::blue));
        QVERIFY(lookAt(document, 0, 32).italic && lookAt(document, 0, 32).bold);
        QCOMPARE(colorAt(document, 0, 35), QColor(Qt::darkMagenta));
        QVERIFY(!colorAt(document, 0, 39).isValid());

        QCOMPARE(colorAt(document, 1, 0), QColor(Qt::red));
        // Position 5 is in the "||" between the quoted parts: red runs from the first quote to the
        // last, even though the two kinds of quote differ.
        QCOMPARE(colorAt(document, 1, 5), QColor(Qt::red));
        QCOMPARE(colorAt(document, 1, 13), QColor(Qt::darkGray));

        // "$p" in lower case is no parameter, "$P" is. The digits inside its braces still take the
        // number colour.
        QVERIFY(!colorAt(document, 2, 0).isValid());
        QCOMPARE(colorAt(document, 2, 6), QColor(Qt::black));
        QVERIFY(lookAt(document, 2, 6).bold);
        QCOMPARE(colorAt(document, 2, 9), QColor(Qt::darkMagenta));
        // Position 14 is the decimal point, so 3.5 is coloured as one number.
        QCOMPARE(colorAt(document, 2, 14), QColor(Qt::darkMagenta));
        QCOMPARE(colorAt(document, 2, 20), QColor(Qt::darkGray));
        QCOMPARE(colorAt(document, 3, 1), QColor(Qt::darkGray));
        QCOMPARE(colorAt(document, 4, 2), QColor(Qt::darkGray));
        QCOMPARE(colorAt(document, 4, 9), QColor(Qt::darkBlue));
        QCOMPARE(colorAt(document, 4, 14), QColor(Qt::darkBlue));
        QCOMPARE(stateOf(document, 2), 1);
        QCOMPARE(stateOf(document, 4), 0);
    }

    void sqlEditor()
    {
        DIZSqlTextEdit editor(nullptr);
        QCOMPARE(editor.font().family(), "Courier");
        QCOMPARE(editor.font().pointSize(), 10);
        editor.setAdjustedText("select\ta\t from t");
        // Tabs are dropped, not turned into blanks, so "select" and "a" close up.
        QCOMPARE(editor.toPlainText(), "selecta from t");
        editor.installHighlighter();
        QVERIFY(editor.document()->findChild<DIZSqlEditorHighlighter *>());

        editor.installEventFilter(new DIZTextEditKeyPressEater(&editor, "    "));
        editor.setPlainText("ab");
        // With the b selected, Tab has to replace it by the four blanks, not insert them beside
        // it.
        QTextCursor cursor = editor.textCursor();
        cursor.setPosition(1);
        cursor.setPosition(2, QTextCursor::KeepAnchor);
        editor.setTextCursor(cursor);
        QTest::keyClick(&editor, Qt::Key_Tab);
        QCOMPARE(editor.toPlainText(), "a    ");
        QTest::keyClick(&editor, Qt::Key_X);
        QCOMPARE(editor.toPlainText(), "a    x");
        // Shift+Tab must leave the text alone, whereas an ordinary key such as the X above passes
        // through the filter.
        QTest::keyClick(&editor, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(editor.toPlainText(), "a    x");
    }
};

QTEST_MAIN(TestDesignerHighlighters)
#include "tst_designerhighlighters.moc"
