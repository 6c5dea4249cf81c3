<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>QObject</name>
    <message>
        <source>Invalid child data source, &quot;%1&quot; parent id not found</source>
        <translation>Origen de datos secundario no válido: no se encuentra el origen principal &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Could not open data source relation at data source %1</source>
        <translation>No se ha podido abrir la relación del origen de datos %1</translation>
    </message>
    <message>
        <source>Database connection ID %1 is already used.</source>
        <translation>El ID de conexión a la base de datos %1 ya está en uso.</translation>
    </message>
    <message>
        <source>Could not load database driver: %1</source>
        <translation>No se ha podido cargar el controlador de base de datos: %1</translation>
    </message>
    <message>
        <source>Invalid tag or missing colon at line %1</source>
        <translation>Etiqueta no válida o faltan los dos puntos en la línea %1</translation>
    </message>
    <message>
        <source>Error in script expression at line %1: %2</source>
        <translation>Error en la expresión de script, línea %1: %2</translation>
    </message>
    <message>
        <source>Invalid tag: %1</source>
        <translation>Etiqueta no válida: %1</translation>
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
        <source>CROSS TABLE</source>
        <translation>TABLA CRUZADA</translation>
    </message>
    <message>
        <source>TABLE
Model: %1 View: %2</source>
        <translation>TABLA
Modelo: %1 Vista: %2</translation>
    </message>
    <message>
        <source>QGraphicsView Content [%1]</source>
        <translation>Contenido de QGraphicsView [%1]</translation>
    </message>
    <message>
        <source>CUSTOM DRAWING (%1)</source>
        <translation>DIBUJO PERSONALIZADO (%1)</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>Text label</source>
        <translation>Etiqueta de texto</translation>
    </message>
    <message>
        <source>File not found: &lt;i&gt;%1&lt;/i&gt;</source>
        <translation>No se encuentra el archivo: &lt;i&gt;%1&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Text data column (%1)</source>
        <translation>Columna de texto (%1)</translation>
    </message>
    <message>
        <source>File (%1)</source>
        <translation>Archivo (%1)</translation>
    </message>
    <message>
        <source>File name column (%1)</source>
        <translation>Columna de nombre de archivo (%1)</translation>
    </message>
    <message>
        <source>Parameter (%1)</source>
        <translation>Parámetro (%1)</translation>
    </message>
    <message>
        <source>URL (%1)</source>
        <translation>URL (%1)</translation>
    </message>
    <message>
        <source>URL column (%1)</source>
        <translation>Columna de URL (%1)</translation>
    </message>
    <message>
        <source>Custom QTextDocument from report-&gt;document()</source>
        <translation>QTextDocument personalizado de report-&gt;document()</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
    <message>
        <source>The text has tables nested more than %1 deep.</source>
        <translation>El texto tiene tablas anidadas a más de %1 niveles.</translation>
    </message>
    <message>
        <source>Fields or data sources refer to each other too often to be evaluated.</source>
        <translation>Los campos u orígenes de datos tienen demasiadas referencias entre sí para poder evaluarse.</translation>
    </message>
</context>
<context>
    <name>Vedado</name>
    <message>
        <source>Report is running (page %1)...</source>
        <translation>Generando el informe (página %1)...</translation>
    </message>
    <message>
        <source>Get parameter</source>
        <translation>Introducir parámetro</translation>
    </message>
    <message>
        <source>Parameter %1 input is cancelled by the user.</source>
        <translation>El usuario ha cancelado la entrada del parámetro %1.</translation>
    </message>
    <message>
        <source>Cannot read file %1</source>
        <translation>No se puede leer el archivo %1</translation>
    </message>
    <message>
        <source>Cannot send mail: %1</source>
        <translation>No se puede enviar el correo: %1</translation>
    </message>
    <message>
        <source>Invalid text output template.</source>
        <translation>La plantilla de salida de texto no es válida.</translation>
    </message>
    <message>
        <source>File %1 already exists</source>
        <translation>El archivo %1 ya existe</translation>
    </message>
    <message>
        <source>File is not writable: %1</source>
        <translation>No se puede escribir en el archivo: %1</translation>
    </message>
    <message>
        <source>Opening data source: %1</source>
        <translation>Abriendo el origen de datos: %1</translation>
    </message>
    <message>
        <source>Data source opened: %1</source>
        <translation>Origen de datos abierto: %1</translation>
    </message>
    <message>
        <source>Report %1 of the batch has no report source.</source>
        <translation>El informe %1 del lote no tiene origen de informe.</translation>
    </message>
    <message>
        <source>No report output defined.</source>
        <translation>No se ha definido la salida del informe.</translation>
    </message>
</context>
<context>
    <name>VedadoBarcodeRenderer</name>
    <message>
        <source>Barcode error</source>
        <translation>Error de código de barras</translation>
    </message>
    <message>
        <source>Invalid SVG stream</source>
        <translation>Datos SVG no válidos</translation>
    </message>
</context>
<context>
    <name>VedadoDirector</name>
    <message>
        <source>Report process cancelled.</source>
        <translation>Se ha cancelado la generación del informe.</translation>
    </message>
    <message>
        <source>Report header is too large.</source>
        <translation>El encabezado del informe es demasiado grande.</translation>
    </message>
    <message>
        <source>Report footer is too large.</source>
        <translation>El pie del informe es demasiado grande.</translation>
    </message>
    <message>
        <source>The report has no detail section.</source>
        <translation>El informe no tiene ninguna sección de detalle.</translation>
    </message>
    <message>
        <source>The current report does not support this output type.</source>
        <translation>El informe actual no admite este tipo de salida.</translation>
    </message>
    <message>
        <source>The page has no room for the text document.</source>
        <translation>No hay espacio en la página para el documento de texto.</translation>
    </message>
    <message>
        <source>The report has no detail section with a data source.</source>
        <translation>El informe no tiene ninguna sección de detalle con origen de datos.</translation>
    </message>
    <message>
        <source>Invalid label layout: a sheet needs a direction and at least one row and one column.</source>
        <translation>Disposición de etiquetas no válida: una hoja necesita una dirección y al menos una fila y una columna.</translation>
    </message>
    <message>
        <source>Invalid section size: %1</source>
        <translation>Tamaño de sección no válido: %1</translation>
    </message>
    <message>
        <source>Cannot render section: %1</source>
        <translation>No se puede dibujar la sección: %1</translation>
    </message>
    <message>
        <source>Detail section is too large.</source>
        <translation>La sección de detalle es demasiado grande.</translation>
    </message>
    <message>
        <source>Page header is too large.</source>
        <translation>El encabezado de página es demasiado grande.</translation>
    </message>
    <message>
        <source>Page footer is too large.</source>
        <translation>El pie de página es demasiado grande.</translation>
    </message>
    <message>
        <source>Invalid group column or expression: %1
Group ID: %2
Value: %3</source>
        <translation>Columna o expresión de grupo no válida: %1
ID del grupo: %2
Valor: %3</translation>
    </message>
    <message>
        <source>Variable error in %1</source>
        <translation>Error en la variable %1</translation>
    </message>
    <message>
        <source>No datasource is defined.</source>
        <translation>No se ha definido ningún origen de datos.</translation>
    </message>
    <message>
        <source>Cannot open the data sources.</source>
        <translation>No se pueden abrir los orígenes de datos.</translation>
    </message>
    <message>
        <source>Data not found in datasource: %1</source>
        <translation>No se han encontrado datos en el origen de datos: %1</translation>
    </message>
    <message>
        <source>Too much processed data records. Endless loop is probably happening.</source>
        <translation>Se han procesado demasiados registros. Probablemente hay un bucle infinito.</translation>
    </message>
</context>
<context>
    <name>VedadoHttpClient</name>
    <message>
        <source>Timed out</source>
        <translation>Se ha agotado el tiempo de espera</translation>
    </message>
    <message>
        <source>Download canceled.</source>
        <translation>Descarga cancelada.</translation>
    </message>
    <message>
        <source>The content is too large</source>
        <translation>El contenido es demasiado grande</translation>
    </message>
    <message>
        <source>Authentication required: %1 at %2</source>
        <translation>Se requiere autenticación: %1 en %2</translation>
    </message>
    <message>
        <source>One or more SSL errors has occurred: %1</source>
        <translation>Se han producido uno o más errores de SSL: %1</translation>
    </message>
    <message>
        <source>Redirect to an address that is not http or https</source>
        <translation>Redirección a una dirección que no es http ni https</translation>
    </message>
    <message>
        <source>Too many redirects</source>
        <translation>Demasiadas redirecciones</translation>
    </message>
    <message>
        <source>Download failed: %1.</source>
        <translation>Error en la descarga: %1.</translation>
    </message>
</context>
<context>
    <name>VedadoImageOutput</name>
    <message>
        <source>Its suffix names no image format.</source>
        <translation>Su extensión no corresponde a ningún formato de imagen.</translation>
    </message>
</context>
<context>
    <name>VedadoItemModelDataSource</name>
    <message>
        <source>Item model not found. Data source ID: %1 Model ID: %2</source>
        <translation>No se encuentra el modelo de elementos. ID del origen de datos: %1 ID del modelo: %2</translation>
    </message>
</context>
<context>
    <name>VedadoMarkupLanguageOutput</name>
    <message>
        <source>Cannot write file %1</source>
        <translation>No se puede escribir el archivo %1</translation>
    </message>
</context>
<context>
    <name>VedadoOutput</name>
    <message>
        <source>The endless report is longer than its page. Run it in double-pass mode.</source>
        <translation>El informe continuo es más largo que su página. Ejecútelo en modo de doble pasada.</translation>
    </message>
    <message>
        <source>Cannot write file %1</source>
        <translation>No se puede escribir el archivo %1</translation>
    </message>
    <message>
        <source>Cannot write file %1: %2</source>
        <translation>No se puede escribir el archivo %1: %2</translation>
    </message>
    <message>
        <source>device painter cannot begin</source>
        <translation>no se puede empezar a dibujar en el dispositivo</translation>
    </message>
    <message>
        <source>device painter cannot end</source>
        <translation>no se puede terminar de dibujar en el dispositivo</translation>
    </message>
</context>
<context>
    <name>VedadoPdfWriterOutput</name>
    <message>
        <source>Cannot write the PDF document to its device</source>
        <translation>No se puede escribir el documento PDF en su dispositivo</translation>
    </message>
    <message>
        <source>Device painter cannot create new page</source>
        <translation>No se puede crear una página nueva en el dispositivo</translation>
    </message>
</context>
<context>
    <name>VedadoPreviewWindow</name>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Report Preview</source>
        <translation>Vista previa del informe</translation>
    </message>
    <message>
        <source>Open report file</source>
        <translation>Abrir archivo de informe</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Open Vedado Intermediate report file</source>
        <translation>Abrir un archivo de informe intermedio de Vedado</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>Show the application&apos;s About box</source>
        <translation>Mostrar información sobre la aplicación</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>Acerca de &amp;Qt</translation>
    </message>
    <message>
        <source>Show the Qt library&apos;s About box</source>
        <translation>Mostrar información sobre la biblioteca Qt</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Exit preview</source>
        <translation>Salir de la vista previa</translation>
    </message>
    <message>
        <source>Print the report</source>
        <translation>Imprimir el informe</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Print report to PDF file</source>
        <translation>Exportar el informe a un archivo PDF</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Print to PDF file</source>
        <translation>Exportar a un archivo PDF</translation>
    </message>
    <message>
        <source>Print report to SVG files</source>
        <translation>Exportar el informe a archivos SVG</translation>
    </message>
    <message>
        <source>SVG</source>
        <translation>SVG</translation>
    </message>
    <message>
        <source>Print to SVG files</source>
        <translation>Exportar a archivos SVG</translation>
    </message>
    <message>
        <source>Print report to XLS/HTML file</source>
        <translation>Exportar el informe a un archivo XLS/HTML</translation>
    </message>
    <message>
        <source>XLS</source>
        <translation>XLS</translation>
    </message>
    <message>
        <source>Print to XLS/HTML file</source>
        <translation>Exportar a un archivo XLS/HTML</translation>
    </message>
    <message>
        <source>Zoom in the page</source>
        <translation>Ampliar la página</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Zoom in page</source>
        <translation>Ampliar la página</translation>
    </message>
    <message>
        <source>Zoom out page</source>
        <translation>Reducir la página</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Reducir</translation>
    </message>
    <message>
        <source>Original page size</source>
        <translation>Tamaño original de la página</translation>
    </message>
    <message>
        <source>1:1</source>
        <translation>1:1</translation>
    </message>
    <message>
        <source>1:1 size</source>
        <translation>Tamaño 1:1</translation>
    </message>
    <message>
        <source>Adjust size to contents</source>
        <translation>Ajustar el tamaño al contenido</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>Primera página</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Primera</translation>
    </message>
    <message>
        <source>Go to first page</source>
        <translation>Ir a la primera página</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Go to previous page</source>
        <translation>Ir a la página anterior</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Página siguiente</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Go to next page</source>
        <translation>Ir a la página siguiente</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>Última página</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Última</translation>
    </message>
    <message>
        <source>Go to final page</source>
        <translation>Ir a la última página</translation>
    </message>
    <message>
        <source>Go to page...</source>
        <translation>Ir a la página...</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>Ir a</translation>
    </message>
    <message>
        <source>Go to specified page</source>
        <translation>Ir a la página indicada</translation>
    </message>
    <message>
        <source>Next report</source>
        <translation>Informe siguiente</translation>
    </message>
    <message>
        <source>Go to next report</source>
        <translation>Ir al informe siguiente</translation>
    </message>
    <message>
        <source>Previous report</source>
        <translation>Informe anterior</translation>
    </message>
    <message>
        <source>Go to previous report</source>
        <translation>Ir al informe anterior</translation>
    </message>
    <message>
        <source>One page</source>
        <translation>Una página</translation>
    </message>
    <message>
        <source>One page mode</source>
        <translation>Vista de una página</translation>
    </message>
    <message>
        <source>Two pages</source>
        <translation>Dos páginas</translation>
    </message>
    <message>
        <source>Two pages mode</source>
        <translation>Vista de dos páginas</translation>
    </message>
    <message>
        <source>Continous</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Continous mode</source>
        <translation>Vista continua</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Navigate</source>
        <translation>&amp;Navegar</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Page: </source>
        <translation>Página: </translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Navigate</source>
        <translation>Navegar</translation>
    </message>
    <message>
        <source>Save PDF File</source>
        <translation>Guardar archivo PDF</translation>
    </message>
    <message>
        <source>Pdf files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Save to SVG File(s)</source>
        <translation>Guardar como archivos SVG</translation>
    </message>
    <message>
        <source>Svg files (*.svg)</source>
        <translation>Archivos SVG (*.svg)</translation>
    </message>
    <message>
        <source>Save to Excel/HTML File</source>
        <translation>Guardar como archivo Excel/HTML</translation>
    </message>
    <message>
        <source>Xls files (*.xls *.html)</source>
        <translation>Archivos XLS (*.xls *.html)</translation>
    </message>
    <message>
        <source>Printing report...</source>
        <translation>Imprimiendo el informe...</translation>
    </message>
    <message>
        <source>Page: %1/%2</source>
        <translation>Página: %1/%2</translation>
    </message>
    <message>
        <source>Go to page</source>
        <translation>Ir a la página</translation>
    </message>
    <message>
        <source>Page number:</source>
        <translation>Número de página:</translation>
    </message>
</context>
<context>
    <name>VedadoPrinterOutput</name>
    <message>
        <source>Device painter cannot create new page</source>
        <translation>No se puede crear una página nueva en el dispositivo</translation>
    </message>
</context>
<context>
    <name>VedadoQtPreviewOutput</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>VedadoSQLDataSource</name>
    <message>
        <source>Database is not connected or invalid in &quot;%1&quot; data source.</source>
        <translation>La base de datos del origen de datos &quot;%1&quot; no está conectada o no es válida.</translation>
    </message>
</context>
<context>
    <name>VedadoSection</name>
    <message>
        <source>Page header</source>
        <translation>Encabezado de página</translation>
    </message>
    <message>
        <source>Page footer</source>
        <translation>Pie de página</translation>
    </message>
    <message>
        <source>Group header [%1.%2]</source>
        <translation>Encabezado de grupo [%1.%2]</translation>
    </message>
    <message>
        <source>Group header</source>
        <translation>Encabezado de grupo</translation>
    </message>
    <message>
        <source>Group footer [%1.%2]</source>
        <translation>Pie de grupo [%1.%2]</translation>
    </message>
    <message>
        <source>Group footer</source>
        <translation>Pie de grupo</translation>
    </message>
    <message>
        <source>Detail [%1]</source>
        <translation>Detalle [%1]</translation>
    </message>
    <message>
        <source>Report header</source>
        <translation>Encabezado del informe</translation>
    </message>
    <message>
        <source>Report footer</source>
        <translation>Pie del informe</translation>
    </message>
    <message>
        <source>Custom section</source>
        <translation>Sección personalizada</translation>
    </message>
</context>
<context>
    <name>VedadoSectionDirector</name>
    <message>
        <source>Cross-Tab item is unsupported in zones.</source>
        <translation>No se admiten tablas cruzadas en las zonas.</translation>
    </message>
</context>
<context>
    <name>VedadoSource</name>
    <message>
        <source>Report definition XML string is undefined.</source>
        <translation>No se ha indicado el texto XML de la definición del informe.</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>No se puede abrir el archivo %1</translation>
    </message>
    <message>
        <source>Cannot write file %1:
%2.</source>
        <translation>No se puede escribir el archivo %1:
%2.</translation>
    </message>
    <message>
        <source>Report definition is empty!</source>
        <translation>¡La definición del informe está vacía!</translation>
    </message>
    <message>
        <source>Report save sql query is undefined.</source>
        <translation>No se ha definido la consulta SQL que guarda el informe.</translation>
    </message>
    <message>
        <source>Report load sql query is undefined.</source>
        <translation>No se ha definido la consulta SQL que carga el informe.</translation>
    </message>
    <message>
        <source>No report definition found!</source>
        <translation>¡No se ha encontrado la definición del informe!</translation>
    </message>
    <message>
        <source>Database is not open.</source>
        <translation>La base de datos no está abierta.</translation>
    </message>
    <message>
        <source>Parse error in file %1 at line %2, column %3:
%4</source>
        <translation>Error de análisis en el archivo %1, línea %2, columna %3:
%4</translation>
    </message>
</context>
<context>
    <name>VedadoSvgOutput</name>
    <message>
        <source>page %1</source>
        <translation>página %1</translation>
    </message>
</context>
<context>
    <name>VedadoTextDataSource</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>No se puede abrir el archivo %1</translation>
    </message>
</context>
<context>
    <name>VedadoTextOutput</name>
    <message>
        <source>Cannot write file %1</source>
        <translation>No se puede escribir el archivo %1</translation>
    </message>
</context>
<context>
    <name>VedadoXMLDataSource</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>No se puede abrir el archivo %1</translation>
    </message>
</context>
<context>
    <name>VedadoXMLDefReader</name>
    <message>
        <source>Invalid datasource type: %1</source>
        <translation>Tipo de origen de datos no válido: %1</translation>
    </message>
</context>
<context>
    <name>VedadoXMLReader</name>
    <message>
        <source>Uncompatible %1 file version.</source>
        <translation>Versión de archivo %1 incompatible.</translation>
    </message>
</context>
</TS>
