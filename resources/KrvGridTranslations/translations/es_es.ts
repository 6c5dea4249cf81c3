<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Korvan::DBGrid</name>
    <message>
        <source>Driver: %1. Database: %2.</source>
        <translation>Controlador: %1. Base de datos: %2.</translation>
    </message>
    <message>
        <source>Another row of the table holds the same values, and the table has no key to tell them apart</source>
        <translation>Otra fila de la tabla contiene los mismos valores y la tabla no tiene clave para distinguirlas</translation>
    </message>
</context>
<context>
    <name>Korvan::Grid</name>
    <message>
        <source>Equal</source>
        <translation>Igual</translation>
    </message>
    <message>
        <source>Not Equal</source>
        <translation>Distinto</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>Menor</translation>
    </message>
    <message>
        <source>Less or Equal</source>
        <translation>Menor o igual</translation>
    </message>
    <message>
        <source>Greater</source>
        <translation>Mayor</translation>
    </message>
    <message>
        <source>Greater or Equal</source>
        <translation>Mayor o igual</translation>
    </message>
    <message>
        <source>Like</source>
        <translation>Como</translation>
    </message>
    <message>
        <source>Not Like</source>
        <translation>No como</translation>
    </message>
    <message>
        <source>is Blank</source>
        <translation>está vacío</translation>
    </message>
    <message>
        <source>is not Blank</source>
        <translation>no está vacío</translation>
    </message>
    <message>
        <source>OR</source>
        <translation>O</translation>
    </message>
    <message>
        <source>AND</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>NOT</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>AND NOT</source>
        <translation>Y NO</translation>
    </message>
    <message>
        <source>Filter is Empty</source>
        <translation>El filtro está vacío</translation>
    </message>
    <message>
        <source>SUM</source>
        <translation>SUMA</translation>
    </message>
    <message>
        <source>MIN</source>
        <translation>MÍN</translation>
    </message>
    <message>
        <source>MAX</source>
        <translation>MÁX</translation>
    </message>
    <message>
        <source>AVG</source>
        <translation>PROM</translation>
    </message>
    <message>
        <source>Validation Error</source>
        <translation>Error de validación</translation>
    </message>
    <message>
        <source>true</source>
        <translation>verdadero</translation>
    </message>
    <message>
        <source>false</source>
        <translation>falso</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Cargar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>A&amp;djust Size</source>
        <translation>A&amp;justar tamaño</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>Tamaño &amp;real</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>[Picture %1x%2]</source>
        <translation>[Imagen %1x%2]</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ya existe.
¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>Can&apos;t save the picture to %1: %2</source>
        <translation>No se puede guardar la imagen en %1: %2</translation>
    </message>
    <message>
        <source>Qt-delegate is not configured properly.</source>
        <translation>El delegado de Qt no está bien configurado.</translation>
    </message>
    <message>
        <source>The grid is not configured to show data.</source>
        <translation>La cuadrícula no está configurada para mostrar datos.</translation>
    </message>
    <message>
        <source>Drag a column header here to group by that column</source>
        <translation>Arrastre aquí el encabezado de una columna para agrupar por ella</translation>
    </message>
    <message>
        <source>Type here to find a text</source>
        <translation>Texto que desea buscar</translation>
    </message>
    <message>
        <source>Click here to add a new row</source>
        <translation>Haga clic aquí para añadir una fila</translation>
    </message>
    <message>
        <source>PREVIEW</source>
        <translation>VISTA PREVIA</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Columnas</translation>
    </message>
    <message>
        <source>Drag and drop columns here to customize layout</source>
        <translation>Arrastre columnas aquí para personalizar el diseño</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Columna %1</translation>
    </message>
    <message>
        <source>Data Error</source>
        <translation>Error de datos</translation>
    </message>
    <message>
        <source>Can&apos;t set value to model.</source>
        <translation>No se puede guardar el valor en el modelo.</translation>
    </message>
    <message>
        <source>Can&apos;t add new row to the model. Data provider is invalid.</source>
        <translation>No se puede añadir una fila al modelo. El proveedor de datos no es válido.</translation>
    </message>
    <message>
        <source>Can&apos;t add new row to the model. The row is not visible.</source>
        <translation>No se puede añadir una fila al modelo. La fila no es visible.</translation>
    </message>
    <message>
        <source>Can&apos;t submit row data to model.</source>
        <translation>No se pueden enviar los datos de la fila al modelo.</translation>
    </message>
    <message>
        <source>Fixed At Left</source>
        <translation>Fija a la izquierda</translation>
    </message>
    <message>
        <source>Fixed At Right</source>
        <translation>Fija a la derecha</translation>
    </message>
    <message>
        <source>Fixed At Top</source>
        <translation>Fija arriba</translation>
    </message>
    <message>
        <source>Fixed At Bottom</source>
        <translation>Fija abajo</translation>
    </message>
    <message>
        <source>Column Menu</source>
        <translation>Menú de columna</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>Deseleccionar todo</translation>
    </message>
    <message>
        <source>Bands</source>
        <translation>Bandas</translation>
    </message>
    <message>
        <source>Drag and drop bands here to customize layout</source>
        <translation>Arrastre bandas aquí para personalizar el diseño</translation>
    </message>
    <message>
        <source>Can&apos;t remove row.</source>
        <translation>No se puede eliminar la fila.</translation>
    </message>
    <message>
        <source>Edit Filter</source>
        <translation>Editar filtro</translation>
    </message>
    <message>
        <source>Quantity %1  &lt;b&gt;Filtered %2&lt;/b&gt;   Conditions %3   </source>
        <translation>Cantidad %1  &lt;b&gt;Filtrados %2&lt;/b&gt;   Condiciones %3   </translation>
    </message>
    <message>
        <source>Filter History</source>
        <translation>Historial de filtros</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Case Sensitive</source>
        <translation>Distinguir mayúsculas</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtrar</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Cell</source>
        <translation>celda</translation>
    </message>
    <message>
        <source>Cells</source>
        <translation>celdas</translation>
    </message>
    <message>
        <source>Blanks</source>
        <translation>Vacíos</translation>
    </message>
    <message>
        <source>No blanks</source>
        <translation>No vacíos</translation>
    </message>
    <message>
        <source>Set Filter by Value</source>
        <translation>Filtrar por valor</translation>
    </message>
    <message>
        <source>Filter Editor...</source>
        <translation>Editor de filtros...</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Best Fit</source>
        <translation>Ajuste óptimo</translation>
    </message>
    <message>
        <source>Sort Ascending</source>
        <translation>Orden ascendente</translation>
    </message>
    <message>
        <source>Sort Descending</source>
        <translation>Orden descendente</translation>
    </message>
    <message>
        <source>Clear Sorting</source>
        <translation>Quitar ordenación</translation>
    </message>
    <message>
        <source>Expand All</source>
        <translation>Expandir todo</translation>
    </message>
    <message>
        <source>Collapse All</source>
        <translation>Contraer todo</translation>
    </message>
    <message>
        <source>Group By This Column</source>
        <translation>Agrupar por esta columna</translation>
    </message>
    <message>
        <source>Group By Box</source>
        <translation>Panel de agrupación</translation>
    </message>
    <message>
        <source>Hide This Column</source>
        <translation>Ocultar esta columna</translation>
    </message>
    <message>
        <source>Field Chooser</source>
        <translation>Selector de campos</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>Pie de cuadrícula</translation>
    </message>
    <message>
        <source>Group Footers</source>
        <translation>Pies de grupo</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Alineación</translation>
    </message>
    <message>
        <source>Remove Row</source>
        <translation>Eliminar fila</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Suma</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Mínimo</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Máximo</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Recuento</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Promedio</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Custom Filter</source>
        <translation>Filtro personalizado</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Column:</source>
        <translation>Columna:</translation>
    </message>
    <message>
        <source>Find what:</source>
        <translation>Buscar:</translation>
    </message>
    <message>
        <source>Search in results</source>
        <translation>Buscar en los resultados</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Filter Editor</source>
        <translation>Editor de filtros</translation>
    </message>
    <message>
        <source>Add Condition</source>
        <translation>Añadir condición</translation>
    </message>
    <message>
        <source>Remove Condition</source>
        <translation>Quitar condición</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Añadir grupo</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Borrar todo</translation>
    </message>
    <message>
        <source>The text has elements nested more than %1 deep.</source>
        <translation>El texto tiene elementos anidados a más de %1 niveles.</translation>
    </message>
    <message>
        <source>The text has tables whose spacing adds up to more than %1 pixels.</source>
        <translation>El texto tiene tablas cuyo espaciado suma más de %1 píxeles.</translation>
    </message>
    <message>
        <source>The text has tables nested more than %1 deep.</source>
        <translation>El texto tiene tablas anidadas a más de %1 niveles.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>The file is not an STYLE version 1.0 file.</source>
        <translation>El archivo no es un archivo STYLE de la versión 1.0.</translation>
    </message>
    <message>
        <source>%1
Line %2, column %3</source>
        <translation>%1
Línea %2, columna %3</translation>
    </message>
</context>
</TS>
