<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Korvan::DBGrid</name>
    <message>
        <source>Driver: %1. Database: %2.</source>
        <translation>Pilote : %1. Base de données : %2.</translation>
    </message>
    <message>
        <source>Another row of the table holds the same values, and the table has no key to tell them apart</source>
        <translation>Une autre ligne de la table contient les mêmes valeurs, et la table n&apos;a pas de clé pour les distinguer</translation>
    </message>
</context>
<context>
    <name>Korvan::Grid</name>
    <message>
        <source>Equal</source>
        <translation>Égal</translation>
    </message>
    <message>
        <source>Not Equal</source>
        <translation>Différent</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>Inférieur</translation>
    </message>
    <message>
        <source>Less or Equal</source>
        <translation>Inférieur ou égal</translation>
    </message>
    <message>
        <source>Greater</source>
        <translation>Supérieur</translation>
    </message>
    <message>
        <source>Greater or Equal</source>
        <translation>Supérieur ou égal</translation>
    </message>
    <message>
        <source>Like</source>
        <translation>Comme</translation>
    </message>
    <message>
        <source>Not Like</source>
        <translation>Pas comme</translation>
    </message>
    <message>
        <source>is Blank</source>
        <translation>est vide</translation>
    </message>
    <message>
        <source>is not Blank</source>
        <translation>n&apos;est pas vide</translation>
    </message>
    <message>
        <source>OR</source>
        <translation>OU</translation>
    </message>
    <message>
        <source>AND</source>
        <translation>ET</translation>
    </message>
    <message>
        <source>NOT</source>
        <translation>NON</translation>
    </message>
    <message>
        <source>AND NOT</source>
        <translation>ET NON</translation>
    </message>
    <message>
        <source>Filter is Empty</source>
        <translation>Le filtre est vide</translation>
    </message>
    <message>
        <source>SUM</source>
        <translation>SOMME</translation>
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
        <translation>MOY</translation>
    </message>
    <message>
        <source>Validation Error</source>
        <translation>Erreur de validation</translation>
    </message>
    <message>
        <source>true</source>
        <translation>vrai</translation>
    </message>
    <message>
        <source>false</source>
        <translation>faux</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Charger</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>A&amp;djust Size</source>
        <translation>A&amp;juster la taille</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>Taille &amp;réelle</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>[Picture %1x%2]</source>
        <translation>[Image %1x%2]</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existe déjà.
Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>Can&apos;t save the picture to %1: %2</source>
        <translation>Impossible d&apos;enregistrer l&apos;image dans %1 : %2</translation>
    </message>
    <message>
        <source>Qt-delegate is not configured properly.</source>
        <translation>Le délégué Qt n&apos;est pas configuré correctement.</translation>
    </message>
    <message>
        <source>The grid is not configured to show data.</source>
        <translation>La grille n&apos;est pas configurée pour afficher des données.</translation>
    </message>
    <message>
        <source>Drag a column header here to group by that column</source>
        <translation>Faites glisser ici un en-tête de colonne pour regrouper</translation>
    </message>
    <message>
        <source>Type here to find a text</source>
        <translation>Texte à rechercher</translation>
    </message>
    <message>
        <source>Click here to add a new row</source>
        <translation>Cliquez ici pour ajouter une ligne</translation>
    </message>
    <message>
        <source>PREVIEW</source>
        <translation>APERÇU</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colonnes</translation>
    </message>
    <message>
        <source>Drag and drop columns here to customize layout</source>
        <translation>Faites glisser des colonnes ici pour personnaliser la disposition</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Colonne %1</translation>
    </message>
    <message>
        <source>Data Error</source>
        <translation>Erreur de données</translation>
    </message>
    <message>
        <source>Can&apos;t set value to model.</source>
        <translation>Impossible d&apos;enregistrer la valeur dans le modèle.</translation>
    </message>
    <message>
        <source>Can&apos;t add new row to the model. Data provider is invalid.</source>
        <translation>Impossible d&apos;ajouter une ligne au modèle. Le fournisseur de données n&apos;est pas valide.</translation>
    </message>
    <message>
        <source>Can&apos;t add new row to the model. The row is not visible.</source>
        <translation>Impossible d&apos;ajouter une ligne au modèle. La ligne n&apos;est pas visible.</translation>
    </message>
    <message>
        <source>Can&apos;t submit row data to model.</source>
        <translation>Impossible d&apos;envoyer les données de la ligne au modèle.</translation>
    </message>
    <message>
        <source>Fixed At Left</source>
        <translation>Fixée à gauche</translation>
    </message>
    <message>
        <source>Fixed At Right</source>
        <translation>Fixée à droite</translation>
    </message>
    <message>
        <source>Fixed At Top</source>
        <translation>Fixée en haut</translation>
    </message>
    <message>
        <source>Fixed At Bottom</source>
        <translation>Fixée en bas</translation>
    </message>
    <message>
        <source>Column Menu</source>
        <translation>Menu de la colonne</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>Tout désélectionner</translation>
    </message>
    <message>
        <source>Bands</source>
        <translation>Bandes</translation>
    </message>
    <message>
        <source>Drag and drop bands here to customize layout</source>
        <translation>Faites glisser des bandes ici pour personnaliser la disposition</translation>
    </message>
    <message>
        <source>Can&apos;t remove row.</source>
        <translation>Impossible de supprimer la ligne.</translation>
    </message>
    <message>
        <source>Edit Filter</source>
        <translation>Modifier le filtre</translation>
    </message>
    <message>
        <source>Quantity %1  &lt;b&gt;Filtered %2&lt;/b&gt;   Conditions %3   </source>
        <translation>Quantité %1  &lt;b&gt;Filtrés %2&lt;/b&gt;   Conditions %3   </translation>
    </message>
    <message>
        <source>Filter History</source>
        <translation>Historique des filtres</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Case Sensitive</source>
        <translation>Respecter la casse</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtrer</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>Cell</source>
        <translation>cellule</translation>
    </message>
    <message>
        <source>Cells</source>
        <translation>cellules</translation>
    </message>
    <message>
        <source>Blanks</source>
        <translation>Vides</translation>
    </message>
    <message>
        <source>No blanks</source>
        <translation>Non vides</translation>
    </message>
    <message>
        <source>Set Filter by Value</source>
        <translation>Filtrer par valeur</translation>
    </message>
    <message>
        <source>Filter Editor...</source>
        <translation>Éditeur de filtre...</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Best Fit</source>
        <translation>Ajustement optimal</translation>
    </message>
    <message>
        <source>Sort Ascending</source>
        <translation>Tri croissant</translation>
    </message>
    <message>
        <source>Sort Descending</source>
        <translation>Tri décroissant</translation>
    </message>
    <message>
        <source>Clear Sorting</source>
        <translation>Effacer le tri</translation>
    </message>
    <message>
        <source>Expand All</source>
        <translation>Tout développer</translation>
    </message>
    <message>
        <source>Collapse All</source>
        <translation>Tout réduire</translation>
    </message>
    <message>
        <source>Group By This Column</source>
        <translation>Regrouper selon cette colonne</translation>
    </message>
    <message>
        <source>Group By Box</source>
        <translation>Zone de regroupement</translation>
    </message>
    <message>
        <source>Hide This Column</source>
        <translation>Masquer cette colonne</translation>
    </message>
    <message>
        <source>Field Chooser</source>
        <translation>Sélecteur de champs</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>Pied de grille</translation>
    </message>
    <message>
        <source>Group Footers</source>
        <translation>Pieds de groupe</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>À gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>À droite</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Au centre</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Alignement</translation>
    </message>
    <message>
        <source>Remove Row</source>
        <translation>Supprimer la ligne</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Somme</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Custom Filter</source>
        <translation>Filtre personnalisé</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Column:</source>
        <translation>Colonne :</translation>
    </message>
    <message>
        <source>Find what:</source>
        <translation>Rechercher :</translation>
    </message>
    <message>
        <source>Search in results</source>
        <translation>Rechercher dans les résultats</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Filter Editor</source>
        <translation>Éditeur de filtre</translation>
    </message>
    <message>
        <source>Add Condition</source>
        <translation>Ajouter une condition</translation>
    </message>
    <message>
        <source>Remove Condition</source>
        <translation>Supprimer la condition</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Ajouter un groupe</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <source>The text has elements nested more than %1 deep.</source>
        <translation>Le texte a des éléments imbriqués sur plus de %1 niveaux.</translation>
    </message>
    <message>
        <source>The text has tables whose spacing adds up to more than %1 pixels.</source>
        <translation>Le texte a des tableaux dont les espacements dépassent %1 pixels au total.</translation>
    </message>
    <message>
        <source>The text has tables nested more than %1 deep.</source>
        <translation>Le texte a des tableaux imbriqués sur plus de %1 niveaux.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>The file is not an STYLE version 1.0 file.</source>
        <translation>Le fichier n&apos;est pas un fichier STYLE de version 1.0.</translation>
    </message>
    <message>
        <source>%1
Line %2, column %3</source>
        <translation>%1
Ligne %2, colonne %3</translation>
    </message>
</context>
</TS>
