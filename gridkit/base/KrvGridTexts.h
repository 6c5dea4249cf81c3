/*
 * Holds the grid's English texts as constants that serve twice: as the key a translation is looked
 * up by, and as what is shown when none is found. QT_TRANSLATE_NOOP leaves the literal unchanged
 * and only marks it for lupdate, under the context that tr_compatible() asks for at run time; with
 * another context the lookup would miss and give English. Rewording a text therefore cuts it off
 * from its existing translations, while renaming a constant does not. Places such as %1 are filled
 * in after the translation, so a translator may move them within the sentence.
 */
#pragma once

#include <QtGlobal>

// The English source texts of the grid. Show them through tr_compatible().

namespace Korvan {

// Filters
inline constexpr char KrvGridFilterEqualString[] = QT_TRANSLATE_NOOP("Korvan::Grid", "Equal");
inline constexpr char KrvGridFilterNotEqualString[] = QT_TRANSLATE_NOOP("Korvan::Grid", "Not Equal");
inline constexpr char KrvGridFilterLessString[] = QT_TRANSLATE_NOOP("Korvan::Grid", "Less");
inline constexpr char KrvGridFilterLessOrEqualString[] = QT_TRANSLATE_NOOP("Korvan::Grid", "Less or Equal");
inline constexpr char KrvGridFilterGreaterString[] = QT_TRANSLATE_NOOP("Korvan::Grid", "Greater");
inline constexpr char KrvGridFilterGreaterOrEqualString[] = QT_TRANSLATE_NOOP("Korvan::Grid", "Greater or Equal");
inline constexpr char KrvGridFilterLikekString[] = QT_TRANSLATE_NOOP("Korvan::Grid", "Like");
inline constexpr char KrvGridFilterNotLikekString[] = QT_TRANSLATE_NOOP("Korvan::Grid", "Not Like");
inline constexpr char KrvGridFilteIsBlankString[] = QT_TRANSLATE_NOOP("Korvan::Grid", "is Blank");
inline constexpr char KrvGridFilterIsNotBlankString[] = QT_TRANSLATE_NOOP("Korvan::Grid", "is not Blank");
inline constexpr char KrvGridFilterORString[] = QT_TRANSLATE_NOOP("Korvan::Grid", "OR");
inline constexpr char KrvGridFilterANDString[] = QT_TRANSLATE_NOOP("Korvan::Grid", "AND");
inline constexpr char KrvGridFilterNOTString[] = QT_TRANSLATE_NOOP("Korvan::Grid", "NOT");
// A key of its own, not "AND" and "NOT" joined, so a language can word or order the pair in its
// own way.
inline constexpr char KrvGridFilterANDNOTString[] = QT_TRANSLATE_NOOP("Korvan::Grid", "AND NOT");
inline constexpr char KrvGridEmptyFilterString[] = QT_TRANSLATE_NOOP("Korvan::Grid", "Filter is Empty");

// Summaries
inline constexpr char KrvGridSumTextString[] = QT_TRANSLATE_NOOP("Korvan::Grid", "SUM");
// The lookup respects letter case: "MIN" here and "Min" among the actions are two keys, and each
// needs its own translation. The same goes for "SUM" and "MAX".
inline constexpr char KrvGridMinTextString[] = QT_TRANSLATE_NOOP("Korvan::Grid", "MIN");
inline constexpr char KrvGridMaxTextString[] = QT_TRANSLATE_NOOP("Korvan::Grid", "MAX");
// The matching action reads "Average", so here the two differ by more than letter case.
inline constexpr char KrvGridAverageTextString[] = QT_TRANSLATE_NOOP("Korvan::Grid", "AVG");

// Editors
inline constexpr char KrvGridValidationErrorString[] = QT_TRANSLATE_NOOP("Korvan::Grid", "Validation Error");
// A translated form of these does not suit krv_xmlstring_toBool(), which knows only the fixed word
// "false": "falsch" would be read as true.
inline constexpr char KrvGridTrueString[] = QT_TRANSLATE_NOOP("Korvan::Grid", "true");
inline constexpr char KrvGridFalseString[] = QT_TRANSLATE_NOOP("Korvan::Grid", "false");

inline constexpr char KrvGridOkString[] = QT_TRANSLATE_NOOP("Korvan::Grid", "Ok");
inline constexpr char KrvGridCancelString[] = QT_TRANSLATE_NOOP("Korvan::Grid", "Cancel");
inline constexpr char KrvGridCloseString[] = QT_TRANSLATE_NOOP("Korvan::Grid", "Close");
inline constexpr char KrvGridActionLoadString[] = QT_TRANSLATE_NOOP("Korvan::Grid", "Load");
inline constexpr char KrvGridActionSaveString[] = QT_TRANSLATE_NOOP("Korvan::Grid", "Save");
inline constexpr char KrvGridActionCopyString[] = QT_TRANSLATE_NOOP("Korvan::Grid", "Copy");
inline constexpr char KrvGridActionPasteString[] = QT_TRANSLATE_NOOP("Korvan::Grid", "Paste");
inline constexpr char KrvGridActionZoomInString[] = QT_TRANSLATE_NOOP("Korvan::Grid", "Zoom In");
inline constexpr char KrvGridActionZoomOutString[] = QT_TRANSLATE_NOOP("Korvan::Grid", "Zoom Out");
// In the text of a Qt action or button, "&" underlines the next letter and makes it the mnemonic:
// D here, A and P in the two texts below. A translation sets its own "&" and should keep the
// letters distinct within one menu. Painted as plain text, the "&" would be visible.
inline constexpr char KrvGridActionAdjustSizeString[] = QT_TRANSLATE_NOOP("Korvan::Grid", "A&djust Size");
inline constexpr char KrvGridActionActualSizeString[] = QT_TRANSLATE_NOOP("Korvan::Grid", "&Actual Size");
inline constexpr char KrvGridActionPrintString[] = QT_TRANSLATE_NOOP("Korvan::Grid", "&Print");
inline constexpr char KrvGridOpenFileString[] = QT_TRANSLATE_NOOP("Korvan::Grid", "Open File");
inline constexpr char KrvGridSaveAsString[] = QT_TRANSLATE_NOOP("Korvan::Grid", "Save As");
// The arguments 640 and 480 give "[Picture 640x480]"; the brackets belong to the text.
inline constexpr char KrvGridPictureTextString[] = QT_TRANSLATE_NOOP("Korvan::Grid", "[Picture %1x%2]");
// The line break is part of the key, so the source text in a translation file has to contain it
// too.
inline constexpr char KrvGridFileExistsString[] =
    QT_TRANSLATE_NOOP("Korvan::Grid", "%1 already exists.\nDo you want to replace it?");
// Fill both places with one arg(a, b) call. With chained calls, a first argument such as "a%2.png"
// would have its own %2 replaced by the second.
inline constexpr char KrvGridCantSavePictureString[] =
    QT_TRANSLATE_NOOP("Korvan::Grid", "Can't save the picture to %1: %2");
inline constexpr char KrvGridDelegateErrorString[] =
    QT_TRANSLATE_NOOP("Korvan::Grid", "Qt-delegate is not configured properly.");

// Rich text that the grid does not lay out
inline constexpr char KrvGridTextNestedTooDeepString[] =
    QT_TRANSLATE_NOOP("Korvan::Grid", "The text has elements nested more than %1 deep.");
// The limit arrives as %1 and is not written into the sentence, so changing it leaves the key and
// its translations alone.
inline constexpr char KrvGridTextTablesSpacedTooFarString[] =
    QT_TRANSLATE_NOOP("Korvan::Grid", "The text has tables whose spacing adds up to more than %1 pixels.");
// Speaks of tables inside tables only, while the first text of this group speaks of elements of
// any kind.
inline constexpr char KrvGridTextTablesNestedTooDeepString[] =
    QT_TRANSLATE_NOOP("Korvan::Grid", "The text has tables nested more than %1 deep.");

// The grid widget, its views, columns and options
inline constexpr char KrvGridIsNotConfiguredString[] =
    QT_TRANSLATE_NOOP("Korvan::Grid", "The grid is not configured to show data.");
inline constexpr char KrvGridHeaderString[] =
    QT_TRANSLATE_NOOP("Korvan::Grid", "Drag a column header here to group by that column");
inline constexpr char KrvGridFindPlaceholderTextString[] =
    QT_TRANSLATE_NOOP("Korvan::Grid", "Type here to find a text");
inline constexpr char KrvAddNewRowString[] = QT_TRANSLATE_NOOP("Korvan::Grid", "Click here to add a new row");
inline constexpr char KrvGridPreviewRowString[] = QT_TRANSLATE_NOOP("Korvan::Grid", "PREVIEW");
inline constexpr char KrvGridColumnsString[] = QT_TRANSLATE_NOOP("Korvan::Grid", "Columns");
// tr_compatible() passes -1 as the count, so Qt picks no plural form. The caller has to choose
// between this text and the plural below.
inline constexpr char KrvGridCellString[] = QT_TRANSLATE_NOOP("Korvan::Grid", "Cell");
inline constexpr char KrvGridCellsString[] = QT_TRANSLATE_NOOP("Korvan::Grid", "Cells");
inline constexpr char KrvGridEmptyFieldChooserColumnString[] =
    QT_TRANSLATE_NOOP("Korvan::Grid", "Drag and drop columns here to customize layout");
inline constexpr char KrvGridBandsString[] = QT_TRANSLATE_NOOP("Korvan::Grid", "Bands");
inline constexpr char KrvGridEmptyFieldChooserBandString[] =
    QT_TRANSLATE_NOOP("Korvan::Grid", "Drag and drop bands here to customize layout");
// The text only places the number: 3 gives "Column 3", so whether counting starts at 0 or 1 is the
// caller's matter.
inline constexpr char KrvGridColumnCaptionString[] = QT_TRANSLATE_NOOP("Korvan::Grid", "Column %1");
inline constexpr char KrvGridDataErrorString[] = QT_TRANSLATE_NOOP("Korvan::Grid", "Data Error");
// The number stands in the constant's name and not in the text, so a user who sees the message
// does not see it.
inline constexpr char KrvGridDataErrorDescription_001_String[] =
    QT_TRANSLATE_NOOP("Korvan::Grid", "Can't set value to model.");
inline constexpr char KrvGridDataErrorDescription_002_String[] =
    QT_TRANSLATE_NOOP("Korvan::Grid", "Can't add new row to the model. Data provider is invalid.");
// Opens with the same sentence as the text before it but gives another reason. The two are
// separate keys, so a change to the shared sentence has to be made in both.
inline constexpr char KrvGridDataErrorDescription_003_String[] =
    QT_TRANSLATE_NOOP("Korvan::Grid", "Can't add new row to the model. The row is not visible.");
inline constexpr char KrvGridDataErrorDescription_004_String[] =
    QT_TRANSLATE_NOOP("Korvan::Grid", "Can't submit row data to model.");
inline constexpr char KrvGridDataErrorDescription_005_String[] = QT_TRANSLATE_NOOP("Korvan::Grid", "Can't remove row.");
// ItemPosition gives left and top the same value 1, and right and bottom the same value 2. The
// value alone therefore cannot pick among these four texts: the caller must also know whether it
// deals with a column or a row.
inline constexpr char KrvGridFixedLeftString[] = QT_TRANSLATE_NOOP("Korvan::Grid", "Fixed At Left");
inline constexpr char KrvGridFixedRightString[] = QT_TRANSLATE_NOOP("Korvan::Grid", "Fixed At Right");
inline constexpr char KrvGridFixedTopString[] = QT_TRANSLATE_NOOP("Korvan::Grid", "Fixed At Top");
inline constexpr char KrvGridFixedBottomString[] = QT_TRANSLATE_NOOP("Korvan::Grid", "Fixed At Bottom");
inline constexpr char KrvGridColumnMenuString[] = QT_TRANSLATE_NOOP("Korvan::Grid", "Column Menu");

// The quick customization of the columns
inline constexpr char KrvGridFilterSelectAllString[] = QT_TRANSLATE_NOOP("Korvan::Grid", "Select All");
inline constexpr char KrvGridFilterUnselectAllString[] = QT_TRANSLATE_NOOP("Korvan::Grid", "Unselect All");

// The column filter popup
inline constexpr char KrvGridFilterBlanksString[] = QT_TRANSLATE_NOOP("Korvan::Grid", "Blanks");
// A different key from "is not Blank" among the filter conditions, so the two are translated
// independently.
inline constexpr char KrvGridFilterNoBlanksString[] = QT_TRANSLATE_NOOP("Korvan::Grid", "No blanks");
inline constexpr char KrvGridSetFilterTitleString[] = QT_TRANSLATE_NOOP("Korvan::Grid", "Set Filter by Value");

// The filter panel and its history
inline constexpr char KrvGridFilterEditFilterString[] = QT_TRANSLATE_NOOP("Korvan::Grid", "Edit Filter");
// The <b> tags need a display that renders rich text. The arguments 100, 25 and 2 show "Filtered
// 25" in bold between "Quantity 100" and "Conditions 2". The runs of spaces, the trailing ones
// included, are part of the key and have to match exactly in a translation file.
inline constexpr char KrvGridFilterStatusText[] =
    QT_TRANSLATE_NOOP("Korvan::Grid", "Quantity %1  <b>Filtered %2</b>   Conditions %3   ");
inline constexpr char KrvGridFilterHistoryText[] = QT_TRANSLATE_NOOP("Korvan::Grid", "Filter History");

// The find panel
inline constexpr char KrvGridBackString[] = QT_TRANSLATE_NOOP("Korvan::Grid", "Back");
inline constexpr char KrvGridForwardString[] = QT_TRANSLATE_NOOP("Korvan::Grid", "Forward");
inline constexpr char KrvGridCaseSensitiveString[] = QT_TRANSLATE_NOOP("Korvan::Grid", "Case Sensitive");
// The same text as KrvGridActionFilterString below. Neither carries a disambiguation, so both
// resolve to one translation and cannot be worded apart.
inline constexpr char KrvGridFilterString[] = QT_TRANSLATE_NOOP("Korvan::Grid", "Filter");

// The view's actions and context menus
inline constexpr char KrvGridActionFilterString[] = QT_TRANSLATE_NOOP("Korvan::Grid", "Filter");
// The three dots, the usual sign of a command that asks for more input, make this a different key
// from "Filter Editor" below.
inline constexpr char KrvGridActionFilterEditorString[] = QT_TRANSLATE_NOOP("Korvan::Grid", "Filter Editor...");
inline constexpr char KrvGridActionFindString[] = QT_TRANSLATE_NOOP("Korvan::Grid", "Find");
inline constexpr char KrvGridActionBestFitString[] = QT_TRANSLATE_NOOP("Korvan::Grid", "Best Fit");
inline constexpr char KrvGridActionSortAscendingString[] = QT_TRANSLATE_NOOP("Korvan::Grid", "Sort Ascending");
inline constexpr char KrvGridActionSortDescendingString[] = QT_TRANSLATE_NOOP("Korvan::Grid", "Sort Descending");
inline constexpr char KrvGridActionClearSortingString[] = QT_TRANSLATE_NOOP("Korvan::Grid", "Clear Sorting");
inline constexpr char KrvGridActionExpandAllString[] = QT_TRANSLATE_NOOP("Korvan::Grid", "Expand All");
inline constexpr char KrvGridActionCollapseAllString[] = QT_TRANSLATE_NOOP("Korvan::Grid", "Collapse All");
inline constexpr char KrvGridActionGroupByThisColumnString[] =
    QT_TRANSLATE_NOOP("Korvan::Grid", "Group By This Column");
inline constexpr char KrvGridActionGroupByBoxString[] = QT_TRANSLATE_NOOP("Korvan::Grid", "Group By Box");
// The user reads "Hide" although the constant's name says remove; KrvGridRemoveRowString does read
// "Remove".
inline constexpr char KrvGridRemoveColumnString[] = QT_TRANSLATE_NOOP("Korvan::Grid", "Hide This Column");
inline constexpr char KrvGridFieldChooserString[] = QT_TRANSLATE_NOOP("Korvan::Grid", "Field Chooser");
inline constexpr char KrvGridActionFooterString[] = QT_TRANSLATE_NOOP("Korvan::Grid", "Footer");
inline constexpr char KrvGridGroupFootersString[] = QT_TRANSLATE_NOOP("Korvan::Grid", "Group Footers");
// A bare word without a disambiguation has one translation for every use of "Left" in this
// context, and the same holds for "Right" and "Center".
inline constexpr char KrvGridActionLeftString[] = QT_TRANSLATE_NOOP("Korvan::Grid", "Left");
inline constexpr char KrvGridActionRightString[] = QT_TRANSLATE_NOOP("Korvan::Grid", "Right");
inline constexpr char KrvGridActionCenterString[] = QT_TRANSLATE_NOOP("Korvan::Grid", "Center");
inline constexpr char KrvGridActionAlignmentString[] = QT_TRANSLATE_NOOP("Korvan::Grid", "Alignment");
inline constexpr char KrvGridRemoveRowString[] = QT_TRANSLATE_NOOP("Korvan::Grid", "Remove Row");
inline constexpr char KrvGridActionSumString[] = QT_TRANSLATE_NOOP("Korvan::Grid", "Sum");
inline constexpr char KrvGridActionMinString[] = QT_TRANSLATE_NOOP("Korvan::Grid", "Min");
inline constexpr char KrvGridActionMaxString[] = QT_TRANSLATE_NOOP("Korvan::Grid", "Max");
// The upper-case summary texts above have no counterpart for this one.
inline constexpr char KrvGridActionCountString[] = QT_TRANSLATE_NOOP("Korvan::Grid", "Count");
inline constexpr char KrvGridActionAverageString[] = QT_TRANSLATE_NOOP("Korvan::Grid", "Average");
inline constexpr char KrvGridActionNoneString[] = QT_TRANSLATE_NOOP("Korvan::Grid", "None");

// The custom filter dialog and the filter editor
inline constexpr char KrvGridFilterDialogString[] = QT_TRANSLATE_NOOP("Korvan::Grid", "Custom Filter");
inline constexpr char KrvGridSettingsString[] = QT_TRANSLATE_NOOP("Korvan::Grid", "Settings");
// The colon belongs to the text, here and in "Find what:", so a caller must not add another.
inline constexpr char KrvGridFilterColumnString[] = QT_TRANSLATE_NOOP("Korvan::Grid", "Column:");
inline constexpr char KrvGridFilterFindWhatString[] = QT_TRANSLATE_NOOP("Korvan::Grid", "Find what:");
inline constexpr char KrvGridFilterSearchInResultsString[] = QT_TRANSLATE_NOOP("Korvan::Grid", "Search in results");
inline constexpr char KrvGridResetString[] = QT_TRANSLATE_NOOP("Korvan::Grid", "Reset");
inline constexpr char KrvGridFilterEditorDialogString[] = QT_TRANSLATE_NOOP("Korvan::Grid", "Filter Editor");
inline constexpr char KrvGridFilterEditorAddConditionString[] = QT_TRANSLATE_NOOP("Korvan::Grid", "Add Condition");
inline constexpr char KrvGridFilterEditorRemoveConditionString[] =
    QT_TRANSLATE_NOOP("Korvan::Grid", "Remove Condition");
inline constexpr char KrvGridFilterEditorAddGroupString[] = QT_TRANSLATE_NOOP("Korvan::Grid", "Add Group");
inline constexpr char KrvGridFilterEditorClearAllString[] = QT_TRANSLATE_NOOP("Korvan::Grid", "Clear All");

} // namespace Korvan
