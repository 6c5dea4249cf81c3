<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>Korvan::DBGrid</name>
    <message>
        <source>Driver: %1. Database: %2.</source>
        <translation>Driver: %1. Database: %2.</translation>
    </message>
    <message>
        <source>Another row of the table holds the same values, and the table has no key to tell them apart</source>
        <translation>Un&apos;altra riga della tabella contiene gli stessi valori e la tabella non ha una chiave per distinguerle</translation>
    </message>
</context>
<context>
    <name>Korvan::Grid</name>
    <message>
        <source>Equal</source>
        <translation>Uguale</translation>
    </message>
    <message>
        <source>Not Equal</source>
        <translation>Diverso</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>Minore</translation>
    </message>
    <message>
        <source>Less or Equal</source>
        <translation>Minore o uguale</translation>
    </message>
    <message>
        <source>Greater</source>
        <translation>Maggiore</translation>
    </message>
    <message>
        <source>Greater or Equal</source>
        <translation>Maggiore o uguale</translation>
    </message>
    <message>
        <source>Like</source>
        <translation>Come</translation>
    </message>
    <message>
        <source>Not Like</source>
        <translation>Non come</translation>
    </message>
    <message>
        <source>is Blank</source>
        <translation>è vuoto</translation>
    </message>
    <message>
        <source>is not Blank</source>
        <translation>non è vuoto</translation>
    </message>
    <message>
        <source>OR</source>
        <translation>O</translation>
    </message>
    <message>
        <source>AND</source>
        <translation>E</translation>
    </message>
    <message>
        <source>NOT</source>
        <translation>NON</translation>
    </message>
    <message>
        <source>AND NOT</source>
        <translation>E NON</translation>
    </message>
    <message>
        <source>Filter is Empty</source>
        <translation>Il filtro è vuoto</translation>
    </message>
    <message>
        <source>SUM</source>
        <translation>SOMMA</translation>
    </message>
    <message>
        <source>MIN</source>
        <translation>MIN</translation>
    </message>
    <message>
        <source>MAX</source>
        <translation>MAX</translation>
    </message>
    <message>
        <source>AVG</source>
        <translation>MEDIA</translation>
    </message>
    <message>
        <source>Validation Error</source>
        <translation>Errore di convalida</translation>
    </message>
    <message>
        <source>true</source>
        <translation>vero</translation>
    </message>
    <message>
        <source>false</source>
        <translation>falso</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Carica</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Riduci</translation>
    </message>
    <message>
        <source>A&amp;djust Size</source>
        <translation>A&amp;datta dimensioni</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>Dimensioni &amp;reali</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Stampa</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Apri file</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>[Picture %1x%2]</source>
        <translation>[Immagine %1x%2]</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 esiste già.
Sostituirlo?</translation>
    </message>
    <message>
        <source>Can&apos;t save the picture to %1: %2</source>
        <translation>Impossibile salvare l&apos;immagine in %1: %2</translation>
    </message>
    <message>
        <source>Qt-delegate is not configured properly.</source>
        <translation>Il delegato Qt non è configurato correttamente.</translation>
    </message>
    <message>
        <source>The grid is not configured to show data.</source>
        <translation>La griglia non è configurata per mostrare dati.</translation>
    </message>
    <message>
        <source>Drag a column header here to group by that column</source>
        <translation>Trascinare qui un&apos;intestazione di colonna per raggruppare</translation>
    </message>
    <message>
        <source>Type here to find a text</source>
        <translation>Testo da cercare</translation>
    </message>
    <message>
        <source>Click here to add a new row</source>
        <translation>Fare clic qui per aggiungere una riga</translation>
    </message>
    <message>
        <source>PREVIEW</source>
        <translation>ANTEPRIMA</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colonne</translation>
    </message>
    <message>
        <source>Drag and drop columns here to customize layout</source>
        <translation>Trascinare qui le colonne per personalizzare il layout</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Colonna %1</translation>
    </message>
    <message>
        <source>Data Error</source>
        <translation>Errore nei dati</translation>
    </message>
    <message>
        <source>Can&apos;t set value to model.</source>
        <translation>Impossibile scrivere il valore nel modello.</translation>
    </message>
    <message>
        <source>Can&apos;t add new row to the model. Data provider is invalid.</source>
        <translation>Impossibile aggiungere una riga al modello. Il fornitore di dati non è valido.</translation>
    </message>
    <message>
        <source>Can&apos;t add new row to the model. The row is not visible.</source>
        <translation>Impossibile aggiungere una riga al modello. La riga non è visibile.</translation>
    </message>
    <message>
        <source>Can&apos;t submit row data to model.</source>
        <translation>Impossibile inviare i dati della riga al modello.</translation>
    </message>
    <message>
        <source>Fixed At Left</source>
        <translation>Fissa a sinistra</translation>
    </message>
    <message>
        <source>Fixed At Right</source>
        <translation>Fissa a destra</translation>
    </message>
    <message>
        <source>Fixed At Top</source>
        <translation>Fissa in alto</translation>
    </message>
    <message>
        <source>Fixed At Bottom</source>
        <translation>Fissa in basso</translation>
    </message>
    <message>
        <source>Column Menu</source>
        <translation>Menu della colonna</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>Deseleziona tutto</translation>
    </message>
    <message>
        <source>Bands</source>
        <translation>Bande</translation>
    </message>
    <message>
        <source>Drag and drop bands here to customize layout</source>
        <translation>Trascinare qui le bande per personalizzare il layout</translation>
    </message>
    <message>
        <source>Can&apos;t remove row.</source>
        <translation>Impossibile rimuovere la riga.</translation>
    </message>
    <message>
        <source>Edit Filter</source>
        <translation>Modifica filtro</translation>
    </message>
    <message>
        <source>Quantity %1  &lt;b&gt;Filtered %2&lt;/b&gt;   Conditions %3   </source>
        <translation>Quantità %1  &lt;b&gt;Filtrati %2&lt;/b&gt;   Condizioni %3   </translation>
    </message>
    <message>
        <source>Filter History</source>
        <translation>Cronologia filtri</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Case Sensitive</source>
        <translation>Maiuscole/minuscole</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtra</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Cell</source>
        <translation>cella</translation>
    </message>
    <message>
        <source>Cells</source>
        <translation>celle</translation>
    </message>
    <message>
        <source>Blanks</source>
        <translation>Vuoti</translation>
    </message>
    <message>
        <source>No blanks</source>
        <translation>Non vuoti</translation>
    </message>
    <message>
        <source>Set Filter by Value</source>
        <translation>Filtra per valore</translation>
    </message>
    <message>
        <source>Filter Editor...</source>
        <translation>Editor filtri...</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Trova</translation>
    </message>
    <message>
        <source>Best Fit</source>
        <translation>Adattamento ottimale</translation>
    </message>
    <message>
        <source>Sort Ascending</source>
        <translation>Ordina in modo crescente</translation>
    </message>
    <message>
        <source>Sort Descending</source>
        <translation>Ordina in modo decrescente</translation>
    </message>
    <message>
        <source>Clear Sorting</source>
        <translation>Rimuovi ordinamento</translation>
    </message>
    <message>
        <source>Expand All</source>
        <translation>Espandi tutto</translation>
    </message>
    <message>
        <source>Collapse All</source>
        <translation>Comprimi tutto</translation>
    </message>
    <message>
        <source>Group By This Column</source>
        <translation>Raggruppa per questa colonna</translation>
    </message>
    <message>
        <source>Group By Box</source>
        <translation>Area di raggruppamento</translation>
    </message>
    <message>
        <source>Hide This Column</source>
        <translation>Nascondi questa colonna</translation>
    </message>
    <message>
        <source>Field Chooser</source>
        <translation>Selezione campi</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>Piè di griglia</translation>
    </message>
    <message>
        <source>Group Footers</source>
        <translation>Piè di gruppo</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>A sinistra</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>A destra</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Al centro</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Allineamento</translation>
    </message>
    <message>
        <source>Remove Row</source>
        <translation>Rimuovi riga</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Somma</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Minimo</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Massimo</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Conteggio</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Custom Filter</source>
        <translation>Filtro personalizzato</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Column:</source>
        <translation>Colonna:</translation>
    </message>
    <message>
        <source>Find what:</source>
        <translation>Trova:</translation>
    </message>
    <message>
        <source>Search in results</source>
        <translation>Cerca nei risultati</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reimposta</translation>
    </message>
    <message>
        <source>Filter Editor</source>
        <translation>Editor filtri</translation>
    </message>
    <message>
        <source>Add Condition</source>
        <translation>Aggiungi condizione</translation>
    </message>
    <message>
        <source>Remove Condition</source>
        <translation>Rimuovi condizione</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Aggiungi gruppo</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Cancella tutto</translation>
    </message>
    <message>
        <source>The text has elements nested more than %1 deep.</source>
        <translation>Il testo ha elementi annidati per più di %1 livelli.</translation>
    </message>
    <message>
        <source>The text has tables whose spacing adds up to more than %1 pixels.</source>
        <translation>Il testo ha tabelle la cui spaziatura supera in totale %1 pixel.</translation>
    </message>
    <message>
        <source>The text has tables nested more than %1 deep.</source>
        <translation>Il testo ha tabelle annidate per più di %1 livelli.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>The file is not an STYLE version 1.0 file.</source>
        <translation>Il file non è un file STYLE versione 1.0.</translation>
    </message>
    <message>
        <source>%1
Line %2, column %3</source>
        <translation>%1
Riga %2, colonna %3</translation>
    </message>
</context>
</TS>
