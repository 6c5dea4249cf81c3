// What the expression builder and the completing editor cost over the plain widgets they are made of.

#include "Figures.h"

#include <dizdatasourcetree.h>
#include <dizdef.h>
#include <dizdocument.h>
#include <dizexpressionbuilderdialog.h>
#include <dizfieldtextedit.h>
#include <dizmainwindow.h>
#include <vedadotextdatasource.h>

#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QKeyEvent>
#include <QStringListModel>
#include <QTextEdit>

namespace {

// Compares two designer widgets with the simpler ones beneath them: the expression builder dialog
// over 100 text sources against a source tree and a combo box, and an editor with a completer
// against a plain QTextEdit. Sources and keywords use the same pattern of names, made of a source
// number and a column number. The document gets its sources once, before the timing, and both
// sides of the first comparison then read them or rebuild the same names. Typing is simulated with
// key events sent straight to the editor.
constexpr int Sources = 100;
constexpr int Columns = 20;
constexpr int Keywords = 2000;
constexpr int TypedCharacters = 200;
constexpr int Runs = 5;

QString header(int source)
{
    // Source 3 gives "s3c0;s3c1" and so on up to "s3c19", ended by a line break.
    QStringList names;
    for (int column = 0; column < Columns; ++column)
        names << QString("s%1c%2").arg(source).arg(column);
    return names.join(';') + '\n';
}

void addSources(VedadoDef *definition)
{
    for (int source = 0; source < Sources; ++source) {
        auto text = new VedadoTextDataSource(definition);
        // Pads the number to three digits, as in "source007", so that sorting by name keeps the
        // numeric order.
        text->setID(QString("source%1").arg(source, 3, 10, QChar('0')));
        text->setHasColumnHeader(true);
        text->setColumnDelimiter(VedadoDelimitedRows::Semicolon);
        text->setSpecText(header(source) + "1;2;3\n");
        definition->addDataSource(text);
    }
}

/// Builds the dialog and shows every source's columns once, as a user stepping through the combo does.
double buildAndBrowse(DIZDocument *document)
{
    return millisecondsFor([&] {
        DIZExpressionBuilderDialog builder(document, {1, 4, 8, 9, 10, 11}, 10);
        // Found by its object name, so renaming the combo box in the dialog breaks this lookup.
        auto sources = builder.findChild<QComboBox *>("comboDataSource");
        // QComboBox reports a change just when the index differs, so choosing the entry that is
        // already current triggers nothing.
        for (int index = 0; index < sources->count(); ++index)
            sources->setCurrentIndex(index);
    });
}

/// The tree of the designer's dock on the same sources, and a combo filled with every column: the parts alone.
double treeAndCombo(DIZDocument *document)
{
    return millisecondsFor([&] {
        DIZDataSourceTree tree;
        tree.updateDataSources(document->reportDef());
        QComboBox combo;
        for (int source = 0; source < Sources; ++source) {
            combo.clear();
            // Without trimming, the line break would stay on the last column's name.
            combo.addItems(header(source).trimmed().split(';'));
        }
    });
}

/// Shows the editor; each call of what it returns types into it once, from empty.
template <class Editor>
auto typingInto(Editor &editor)
{
    editor.show();
    QApplication::processEvents();
    // The lambda keeps a reference, so the editor must outlive it. Clearing happens before the
    // clock starts.
    return [&editor] {
        const QString word = "s12c1 + ";
        editor.clear();
        return millisecondsFor([&] {
            for (int index = 0; index < TypedCharacters; ++index) {
                // The word has 8 characters and is typed round and round: index 10 gives the
                // character at 2, and 200 keys make 25 whole words.
                const QString character = word.mid(index % word.size(), 1);
                QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, character);
                QApplication::sendEvent(&editor, &press);
            }
            // Work that the editor has put off, such as repainting, is handled inside the measured
            // time and so counts for the side that caused it.
            QApplication::processEvents();
        });
    };
}

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    Figures figures;
    DIZMainWindow window;
    // Creates the document that activeDocument() returns next.
    window.newFile();
    DIZDocument *document = window.activeDocument();
    addSources(document->reportDef());
    const auto [building, parts] = bestByTurns(
        Runs, [&] { return buildAndBrowse(document); }, [&] { return treeAndCombo(document); });
    figures.atMost("building the expression builder over 100 sources", building, parts, 1.5);

    QStringList keywords;
    // Index 253 gives "s12c13". The typed "s12c1" is thus the beginning of 11 keywords: itself and
    // "s12c10" to "s12c19".
    for (int index = 0; index < Keywords; ++index)
        keywords << QString("s%1c%2").arg(index / Columns).arg(index % Columns);
    QStringListModel model(keywords);
    QCompleter completer(&model);
    DIZFieldTextEdit completing;
    completing.setCompleter(&completer);
    QTextEdit plain;
    const auto typeCompleting = typingInto(completing);
    const auto typePlain = typingInto(plain);
    const auto [withCompletion, without] = bestByTurns(
        Runs,
        [&] {
            // The time is taken before the popup is hidden, so hiding it isn't counted, and no
            // popup stays open into the next run.
            const double time = typeCompleting();
            completer.popup()->hide();
            return time;
        },
        typePlain);
    figures.atMost("typing 200 keys with 2,000 completions", withCompletion, without, 4);
    return figures.exitCode();
}
