<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>DIZBarcodePropDialogUI</name>
    <message>
        <source>Barcode properties</source>
        <translation>Propiedades del código de barras</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Código de barras</translation>
    </message>
    <message>
        <source>Item source type:</source>
        <translation>Tipo de origen del elemento:</translation>
    </message>
    <message>
        <source>Barcode type</source>
        <translation>Tipo de código de barras</translation>
    </message>
    <message>
        <source>Datasource column</source>
        <translation>Columna del origen de datos</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Static barcode data</source>
        <translation>Datos fijos del código de barras</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Apariencia</translation>
    </message>
    <message>
        <source>Height ratio</source>
        <translation>Relación de altura</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source> X</source>
        <translation> X</translation>
    </message>
    <message>
        <source>Border type</source>
        <translation>Tipo de borde</translation>
    </message>
    <message>
        <source>No border</source>
        <translation>Sin borde</translation>
    </message>
    <message>
        <source>Bind</source>
        <translation>Barras horizontales</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Recuadro</translation>
    </message>
    <message>
        <source>Whitespace</source>
        <translation>Margen en blanco</translation>
    </message>
    <message>
        <source>Border width</source>
        <translation>Ancho del borde</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotación</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
    <message>
        <source>Foreground color</source>
        <translation>Color de primer plano</translation>
    </message>
    <message>
        <source>Show barcode text</source>
        <translation>Mostrar el texto del código de barras</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Color de fondo</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Structured primary message (Maxicode and Composite)</source>
        <translation>Mensaje primario estructurado (Maxicode y Composite)</translation>
    </message>
    <message>
        <source>Encoding mode (Maxicode and Composite)</source>
        <translation>Modo de codificación (Maxicode y Composite)</translation>
    </message>
    <message>
        <source>Error correction level (PDF417 and QR Code) </source>
        <translation>Nivel de corrección de errores (PDF417 y QR Code) </translation>
    </message>
    <message>
        <source>Number of columns (PDF417)</source>
        <translation>Número de columnas (PDF417)</translation>
    </message>
    <message>
        <source>Version (QR Code)</source>
        <translation>Versión (QR Code)</translation>
    </message>
</context>
<context>
    <name>DIZBaseWindow</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>Create a new report file</source>
        <translation>Crear un archivo de informe nuevo</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <source>Open an existing report file</source>
        <translation>Abrir un archivo de informe existente</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Open from database...</source>
        <translation>Abrir &amp;desde la base de datos...</translation>
    </message>
    <message>
        <source>Open an existing report file from database</source>
        <translation>Abrir un informe existente desde la base de datos</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save the report to disk</source>
        <translation>Guardar el informe en el disco</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Guardar &amp;como...</translation>
    </message>
    <message>
        <source>Save the report under a new name</source>
        <translation>Guardar el informe con otro nombre</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Exit the application</source>
        <translation>Salir de la aplicación</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Program preferences</source>
        <translation>Preferencias del programa</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Preferencias...</translation>
    </message>
    <message>
        <source>Copy source to clipboard</source>
        <translation>Copiar el código al portapapeles</translation>
    </message>
    <message>
        <source>Copy XML source to clipboard</source>
        <translation>Copiar el código XML al portapapeles</translation>
    </message>
    <message>
        <source>Show source</source>
        <translation>Mostrar el código</translation>
    </message>
    <message>
        <source>Show XML source code</source>
        <translation>Mostrar el código XML</translation>
    </message>
    <message>
        <source>Details and grouping</source>
        <translation>Detalles y agrupación</translation>
    </message>
    <message>
        <source>Details and grouping...</source>
        <translation>Detalles y agrupación...</translation>
    </message>
    <message>
        <source>Report and page settings</source>
        <translation>Configuración del informe y de la página</translation>
    </message>
    <message>
        <source>Report and page settings...</source>
        <translation>Configuración del informe y de la página...</translation>
    </message>
    <message>
        <source>Variables</source>
        <translation>Variables</translation>
    </message>
    <message>
        <source>Set report variables</source>
        <translation>Definir las variables del informe</translation>
    </message>
    <message>
        <source>Variables...</source>
        <translation>Variables...</translation>
    </message>
    <message>
        <source>Scripts</source>
        <translation>Scripts</translation>
    </message>
    <message>
        <source>Edit user defined scripts</source>
        <translation>Editar los scripts definidos por el usuario</translation>
    </message>
    <message>
        <source>Scripts...</source>
        <translation>Scripts...</translation>
    </message>
    <message>
        <source>Data sources</source>
        <translation>Orígenes de datos</translation>
    </message>
    <message>
        <source>Report data source settings</source>
        <translation>Configuración de los orígenes de datos del informe</translation>
    </message>
    <message>
        <source>Data sources...</source>
        <translation>Orígenes de datos...</translation>
    </message>
    <message>
        <source>Edit selected item...</source>
        <translation>Editar el elemento seleccionado...</translation>
    </message>
    <message>
        <source>Ctrl+1</source>
        <translation>Ctrl+1</translation>
    </message>
    <message>
        <source>Edit selected section...</source>
        <translation>Editar la sección seleccionada...</translation>
    </message>
    <message>
        <source>Ctrl+2</source>
        <translation>Ctrl+2</translation>
    </message>
    <message>
        <source>Database connection manager...</source>
        <translation>Gestor de conexiones de base de datos...</translation>
    </message>
    <message>
        <source>Parameters...</source>
        <translation>Parámetros...</translation>
    </message>
    <message>
        <source>Run report...</source>
        <translation>Ejecutar el informe...</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Run report to printer</source>
        <translation>Ejecutar el informe en la impresora</translation>
    </message>
    <message>
        <source>Printer...</source>
        <translation>Impresora...</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Qt preview</source>
        <translation>Vista previa de Qt</translation>
    </message>
    <message>
        <source>PDF file...</source>
        <translation>Archivo PDF...</translation>
    </message>
    <message>
        <source>SVG file...</source>
        <translation>Archivo SVG...</translation>
    </message>
    <message>
        <source>Text file...</source>
        <translation>Archivo de texto...</translation>
    </message>
    <message>
        <source>HTML file...</source>
        <translation>Archivo HTML...</translation>
    </message>
    <message>
        <source>Excel file...</source>
        <translation>Archivo de Excel...</translation>
    </message>
    <message>
        <source>Image file...</source>
        <translation>Archivo de imagen...</translation>
    </message>
    <message>
        <source>Test data editor...</source>
        <translation>Editor de datos de prueba...</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Undo the last action</source>
        <translation>Deshacer la última acción</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Ctrl+Y</source>
        <translation>Ctrl+Y</translation>
    </message>
    <message>
        <source>Redo the last undo action</source>
        <translation>Rehacer la última acción deshecha</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>Cut the current selection&apos;s contents to the clipboard</source>
        <translation>Cortar el contenido de la selección y llevarlo al portapapeles</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Copy the current selection&apos;s contents to the clipboard</source>
        <translation>Copiar el contenido de la selección al portapapeles</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>Paste the clipboard&apos;s contents into the current selection</source>
        <translation>Pegar el contenido del portapapeles en la selección</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>&amp;Lock items</source>
        <translation>&amp;Bloquear elementos</translation>
    </message>
    <message>
        <source>Lock selected items in all sections</source>
        <translation>Bloquear los elementos seleccionados en todas las secciones</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>&amp;Unlock items</source>
        <translation>&amp;Desbloquear elementos</translation>
    </message>
    <message>
        <source>Unlock selected items in all sections</source>
        <translation>Desbloquear los elementos seleccionados en todas las secciones</translation>
    </message>
    <message>
        <source>Set zone ID...</source>
        <translation>Asignar ID de zona...</translation>
    </message>
    <message>
        <source>Sets the same zone ID to all selected items</source>
        <translation>Asigna el mismo ID de zona a todos los elementos seleccionados</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Zoom in the current view</source>
        <translation>Acercar la vista actual</translation>
    </message>
    <message>
        <source>Ctrl++</source>
        <translation>Ctrl++</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Zoom out the current view</source>
        <translation>Alejar la vista actual</translation>
    </message>
    <message>
        <source>Ctrl+-</source>
        <translation>Ctrl+-</translation>
    </message>
    <message>
        <source>Zoom one</source>
        <translation>Tamaño real</translation>
    </message>
    <message>
        <source>Reset zoom in the current view</source>
        <translation>Restablecer el zoom de la vista actual</translation>
    </message>
    <message>
        <source>Ctrl+0</source>
        <translation>Ctrl+0</translation>
    </message>
    <message>
        <source>Show grid</source>
        <translation>Mostrar la cuadrícula</translation>
    </message>
    <message>
        <source>Show the grid points</source>
        <translation>Mostrar los puntos de la cuadrícula</translation>
    </message>
    <message>
        <source>Snap to grid</source>
        <translation>Ajustar a la cuadrícula</translation>
    </message>
    <message>
        <source>Snap to the grid points</source>
        <translation>Ajustar a los puntos de la cuadrícula</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Selección</translation>
    </message>
    <message>
        <source>Set to selection mode</source>
        <translation>Pasar al modo de selección</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Insert label object</source>
        <translation>Insertar un objeto de etiqueta</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Insert text object</source>
        <translation>Insertar un objeto de texto</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>Insert field object</source>
        <translation>Insertar un objeto de campo</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>Insert rectangle object</source>
        <translation>Insertar un objeto de rectángulo</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Insert line object</source>
        <translation>Insertar un objeto de línea</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Elipse</translation>
    </message>
    <message>
        <source>Insert ellipse object</source>
        <translation>Insertar un objeto de elipse</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Insert image object</source>
        <translation>Insertar un objeto de imagen</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Código de barras</translation>
    </message>
    <message>
        <source>Insert barcode object</source>
        <translation>Insertar un objeto de código de barras</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Dibujo</translation>
    </message>
    <message>
        <source>Insert graph/custom drawing object</source>
        <translation>Insertar un objeto de dibujo personalizado</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>Insert Chart object</source>
        <translation>Insertar un objeto de gráfico</translation>
    </message>
    <message>
        <source>Cross tab</source>
        <translation>Tabla cruzada</translation>
    </message>
    <message>
        <source>Insert cross table object</source>
        <translation>Insertar un objeto de tabla cruzada</translation>
    </message>
    <message>
        <source>Table View</source>
        <translation>Vista de tabla</translation>
    </message>
    <message>
        <source>Insert Qt Table View object</source>
        <translation>Insertar un objeto Qt Table View</translation>
    </message>
    <message>
        <source>Graphics View</source>
        <translation>Vista de gráficos</translation>
    </message>
    <message>
        <source>Insert Qt Graphics View object</source>
        <translation>Insertar un objeto Qt Graphics View</translation>
    </message>
    <message>
        <source>Move to Back</source>
        <translation>Enviar al fondo</translation>
    </message>
    <message>
        <source>Move to back</source>
        <translation>Enviar al fondo</translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation>Traer al frente</translation>
    </message>
    <message>
        <source>Move to front</source>
        <translation>Traer al frente</translation>
    </message>
    <message>
        <source>Move backwards</source>
        <translation>Enviar hacia atrás</translation>
    </message>
    <message>
        <source>Move forwards</source>
        <translation>Traer hacia delante</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Alinear a la izquierda</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Alinear a la derecha</translation>
    </message>
    <message>
        <source>Center horizontally</source>
        <translation>Centrar horizontalmente</translation>
    </message>
    <message>
        <source>Center vertically</source>
        <translation>Centrar verticalmente</translation>
    </message>
    <message>
        <source>Align top</source>
        <translation>Alinear arriba</translation>
    </message>
    <message>
        <source>Align to top</source>
        <translation>Alinear con la parte superior</translation>
    </message>
    <message>
        <source>Align bottom</source>
        <translation>Alinear abajo</translation>
    </message>
    <message>
        <source>Align to bottom</source>
        <translation>Alinear con la parte inferior</translation>
    </message>
    <message>
        <source>Set widths the same</source>
        <translation>Igualar los anchos</translation>
    </message>
    <message>
        <source>Set heights the same</source>
        <translation>Igualar las alturas</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>C&amp;errar</translation>
    </message>
    <message>
        <source>Close the active window</source>
        <translation>Cerrar la ventana activa</translation>
    </message>
    <message>
        <source>Ctrl+F4</source>
        <translation>Ctrl+F4</translation>
    </message>
    <message>
        <source>Close &amp;All</source>
        <translation>Cerrar &amp;todo</translation>
    </message>
    <message>
        <source>Close all the windows</source>
        <translation>Cerrar todas las ventanas</translation>
    </message>
    <message>
        <source>&amp;Tile</source>
        <translation>&amp;Mosaico</translation>
    </message>
    <message>
        <source>Tile the windows</source>
        <translation>Organizar las ventanas en mosaico</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>&amp;Cascada</translation>
    </message>
    <message>
        <source>Cascade the windows</source>
        <translation>Organizar las ventanas en cascada</translation>
    </message>
    <message>
        <source>Ne&amp;xt</source>
        <translation>Si&amp;guiente</translation>
    </message>
    <message>
        <source>Move the focus to the next window</source>
        <translation>Pasar a la ventana siguiente</translation>
    </message>
    <message>
        <source>Pre&amp;vious</source>
        <translation>&amp;Anterior</translation>
    </message>
    <message>
        <source>Move the focus to the previous window</source>
        <translation>Pasar a la ventana anterior</translation>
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
        <source>Execute test function</source>
        <translation>Ejecutar la función de prueba</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Recent files</source>
        <translation>Archivos recientes</translation>
    </message>
    <message>
        <source>Run report to</source>
        <translation>Ejecutar el informe en</translation>
    </message>
    <message>
        <source>&amp;Report</source>
        <translation>Inf&amp;orme</translation>
    </message>
    <message>
        <source>Database connections</source>
        <translation>Conexiones de base de datos</translation>
    </message>
    <message>
        <source>Report language</source>
        <translation>Idioma del informe</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation>&amp;Insertar</translation>
    </message>
    <message>
        <source>F&amp;ormat</source>
        <translation>&amp;Formato</translation>
    </message>
    <message>
        <source>&amp;Align</source>
        <translation>A&amp;linear</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>Ve&amp;ntana</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edición</translation>
    </message>
    <message>
        <source>Database Connections</source>
        <translation>Conexiones de base de datos</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Idiomas</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>Align</source>
        <translation>Alinear</translation>
    </message>
    <message>
        <source>Text properties</source>
        <translation>Propiedades del texto</translation>
    </message>
    <message>
        <source>Shape properties</source>
        <translation>Propiedades de la forma</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
</context>
<context>
    <name>DIZCodeEditDialog</name>
    <message>
        <source>Code editor</source>
        <translation>Editor de código</translation>
    </message>
</context>
<context>
    <name>DIZCondFormatButton</name>
    <message>
        <source>Conditional format...</source>
        <translation>Formato condicional...</translation>
    </message>
</context>
<context>
    <name>DIZConnectionDialog</name>
    <message>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Desconectado</translation>
    </message>
    <message>
        <source>db%1</source>
        <translation>db%1</translation>
    </message>
    <message>
        <source>Connection error</source>
        <translation>Error de conexión</translation>
    </message>
    <message>
        <source>Duplicate connection name</source>
        <translation>Nombre de conexión repetido</translation>
    </message>
    <message>
        <source>Two connections are named %1. Give each connection a name of its own.</source>
        <translation>Hay dos conexiones llamadas %1. Dé a cada conexión un nombre propio.</translation>
    </message>
    <message>
        <source>Remove warning</source>
        <translation>Aviso de eliminación</translation>
    </message>
    <message>
        <source>Are you sure to remove SQL connection %1?</source>
        <translation>¿Seguro que desea eliminar la conexión SQL %1?</translation>
    </message>
    <message>
        <source>Could not load %1 database driver.</source>
        <translation>No se pudo cargar el controlador de base de datos %1.</translation>
    </message>
</context>
<context>
    <name>DIZCrossTabCellModel</name>
    <message>
        <source>Corner header</source>
        <translation>Encabezado de esquina</translation>
    </message>
    <message>
        <source>Column header</source>
        <translation>Encabezado de columna</translation>
    </message>
    <message>
        <source>Side summary header</source>
        <translation>Encabezado del resumen lateral</translation>
    </message>
    <message>
        <source>Row header</source>
        <translation>Encabezado de fila</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Datos</translation>
    </message>
    <message>
        <source>Side summary data</source>
        <translation>Datos del resumen lateral</translation>
    </message>
    <message>
        <source>Bottom summary header</source>
        <translation>Encabezado del resumen inferior</translation>
    </message>
    <message>
        <source>Bottom summary data</source>
        <translation>Datos del resumen inferior</translation>
    </message>
    <message>
        <source>Cross summary data</source>
        <translation>Datos del resumen cruzado</translation>
    </message>
</context>
<context>
    <name>DIZCrossTabDialog</name>
    <message>
        <source>Cross tab settings</source>
        <translation>Configuración de la tabla cruzada</translation>
    </message>
    <message>
        <source>Table properties</source>
        <translation>Propiedades de la tabla</translation>
    </message>
    <message>
        <source>Table data source</source>
        <translation>Origen de datos de la tabla</translation>
    </message>
    <message>
        <source>Data source ID</source>
        <translation>ID del origen de datos</translation>
    </message>
    <message>
        <source>Hidden columns</source>
        <translation>Columnas ocultas</translation>
    </message>
    <message>
        <source>Comma separated list of hidden data columns</source>
        <translation>Lista separada por comas de las columnas de datos ocultas</translation>
    </message>
    <message>
        <source>Column title source</source>
        <translation>Origen de los títulos de columna</translation>
    </message>
    <message>
        <source>Sizes and spaces</source>
        <translation>Tamaños y espacios</translation>
    </message>
    <message>
        <source>Column widths</source>
        <translation>Anchos de columna</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Row heights</source>
        <translation>Altos de fila</translation>
    </message>
    <message>
        <source>Cell padding</source>
        <translation>Relleno de celda</translation>
    </message>
    <message>
        <source>Cell spacing</source>
        <translation>Espaciado de celdas</translation>
    </message>
    <message>
        <source>Table spacing</source>
        <translation>Espaciado de tablas</translation>
    </message>
    <message>
        <source>Space between tables when table breaks to new line</source>
        <translation>Espacio entre tablas cuando la tabla pasa a una línea nueva</translation>
    </message>
    <message>
        <source>Section sizes</source>
        <translation>Tamaños de las secciones</translation>
    </message>
    <message>
        <source>Header column width</source>
        <translation>Ancho de la columna de encabezado</translation>
    </message>
    <message>
        <source>Data column width</source>
        <translation>Ancho de la columna de datos</translation>
    </message>
    <message>
        <source>Total column width</source>
        <translation>Ancho de la columna de totales</translation>
    </message>
    <message>
        <source>Header row height</source>
        <translation>Alto de la fila de encabezado</translation>
    </message>
    <message>
        <source>Data row height</source>
        <translation>Alto de la fila de datos</translation>
    </message>
    <message>
        <source>Total row height</source>
        <translation>Alto de la fila de totales</translation>
    </message>
    <message>
        <source>Show table parts</source>
        <translation>Mostrar las partes de la tabla</translation>
    </message>
    <message>
        <source>Column header</source>
        <translation>Encabezado de columna</translation>
    </message>
    <message>
        <source>Row header</source>
        <translation>Encabezado de fila</translation>
    </message>
    <message>
        <source>Bottom summary</source>
        <translation>Resumen inferior</translation>
    </message>
    <message>
        <source>Side summary</source>
        <translation>Resumen lateral</translation>
    </message>
    <message>
        <source>Break table when page breaks</source>
        <translation>Partir la tabla en los saltos de página</translation>
    </message>
    <message>
        <source>Cell properties</source>
        <translation>Propiedades de la celda</translation>
    </message>
    <message>
        <source>Foreground</source>
        <translation>Primer plano</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Datos</translation>
    </message>
    <message>
        <source>Data type</source>
        <translation>Tipo de datos</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Numeric</source>
        <translation>Numérico</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>DateTime</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Boolean</source>
        <translation>Booleano</translation>
    </message>
    <message>
        <source>Static cell text</source>
        <translation>Texto fijo de la celda</translation>
    </message>
    <message>
        <source>Format arg string</source>
        <translation>Cadena de argumentos de formato</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Estilo</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Tamaño de fuente</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Negrita</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Cursiva</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Subrayado</translation>
    </message>
    <message>
        <source>Text color</source>
        <translation>Color del texto</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotación</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
    <message>
        <source>Align</source>
        <translation>Alinear</translation>
    </message>
    <message>
        <source>Horizontally</source>
        <translation>Horizontalmente</translation>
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
        <source>Vertically</source>
        <translation>Verticalmente</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>Background mode</source>
        <translation>Modo de fondo</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Transparente</translation>
    </message>
    <message>
        <source>Opaque</source>
        <translation>Opaco</translation>
    </message>
    <message>
        <source>Fill pattern</source>
        <translation>Trama de relleno</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Color de fondo</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Number format</source>
        <translation>Formato de número</translation>
    </message>
    <message>
        <source>Formatted number</source>
        <translation>Número con formato</translation>
    </message>
    <message>
        <source>Localized</source>
        <translation>Formato regional</translation>
    </message>
    <message>
        <source>Blank if zero</source>
        <translation>En blanco si es cero</translation>
    </message>
    <message>
        <source>Format code</source>
        <translation>Código de formato</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Precisión</translation>
    </message>
    <message>
        <source>Field width</source>
        <translation>Ancho del campo</translation>
    </message>
    <message>
        <source>Fill character</source>
        <translation>Carácter de relleno</translation>
    </message>
    <message>
        <source>Borders</source>
        <translation>Bordes</translation>
    </message>
    <message>
        <source>Pivot table</source>
        <translation>Tabla dinámica</translation>
    </message>
    <message>
        <source>Pivot table settings</source>
        <translation>Configuración de la tabla dinámica</translation>
    </message>
    <message>
        <source>Create Pivot table</source>
        <translation>Crear tabla dinámica</translation>
    </message>
    <message>
        <source>Aggregate function</source>
        <translation>Función de agregado</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Recuento</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Suma</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Promedio</translation>
    </message>
    <message>
        <source>Standard deviation</source>
        <translation>Desviación estándar</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Mínimo</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Máximo</translation>
    </message>
    <message>
        <source>Row source</source>
        <translation>Origen de las filas</translation>
    </message>
    <message>
        <source>Column source</source>
        <translation>Origen de las columnas</translation>
    </message>
    <message>
        <source>Value source</source>
        <translation>Origen de los valores</translation>
    </message>
    <message>
        <source>Auto sort header data</source>
        <translation>Ordenar automáticamente los datos del encabezado</translation>
    </message>
</context>
<context>
    <name>DIZDataSourceDialog</name>
    <message>
        <source>Column id</source>
        <translation>ID de columna</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <source>Http URL</source>
        <translation>URL de HTTP</translation>
    </message>
    <message>
        <source>Ftp URL</source>
        <translation>URL de FTP</translation>
    </message>
    <message>
        <source>Parameter ID</source>
        <translation>ID del parámetro</translation>
    </message>
    <message>
        <source>Group ID</source>
        <translation>ID de grupo</translation>
    </message>
    <message>
        <source>Parent datasource ID</source>
        <translation>ID del origen de datos padre</translation>
    </message>
    <message>
        <source>DataSource%1</source>
        <translation>DataSource%1</translation>
    </message>
    <message>
        <source>Remove warning</source>
        <translation>Aviso de eliminación</translation>
    </message>
    <message>
        <source>Are you sure to remove datasource %1?</source>
        <translation>¿Seguro que desea eliminar el origen de datos %1?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Invalid parent ID: %1</source>
        <translation>ID de origen padre no válido: %1</translation>
    </message>
    <message>
        <source>Duplicate ID</source>
        <translation>ID repetido</translation>
    </message>
    <message>
        <source>The ID %1 is already used.</source>
        <translation>El ID %1 ya está en uso.</translation>
    </message>
    <message>
        <source>SQL Error %1</source>
        <translation>Error de SQL %1</translation>
    </message>
    <message>
        <source>Could not load %1 database driver.</source>
        <translation>No se pudo cargar el controlador de base de datos %1.</translation>
    </message>
    <message>
        <source>Connection OK</source>
        <translation>Conexión correcta</translation>
    </message>
    <message>
        <source>Connection succeded!</source>
        <translation>¡La conexión se ha realizado correctamente!</translation>
    </message>
    <message>
        <source>Connection error</source>
        <translation>Error de conexión</translation>
    </message>
</context>
<context>
    <name>DIZDataSourceDialogUI</name>
    <message>
        <source>Data source settings</source>
        <translation>Configuración del origen de datos</translation>
    </message>
    <message>
        <source>Data sources</source>
        <translation>Orígenes de datos</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Data source properties</source>
        <translation>Propiedades del origen de datos</translation>
    </message>
    <message>
        <source>Data source type</source>
        <translation>Tipo de origen de datos</translation>
    </message>
    <message>
        <source>SQL query</source>
        <translation>Consulta SQL</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>XML</source>
        <translation>XML</translation>
    </message>
    <message>
        <source>String list</source>
        <translation>Lista de cadenas</translation>
    </message>
    <message>
        <source>Item model</source>
        <translation>Modelo de elementos</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Habilitado</translation>
    </message>
    <message>
        <source>Data source ID</source>
        <translation>ID del origen de datos</translation>
    </message>
    <message>
        <source>Parent datasource</source>
        <translation>Origen de datos padre</translation>
    </message>
    <message>
        <source>Opening/running role</source>
        <translation>Momento de apertura/ejecución</translation>
    </message>
    <message>
        <source>Begining of the report</source>
        <translation>Comienzo del informe</translation>
    </message>
    <message>
        <source>Child datasource (subquery)</source>
        <translation>Origen de datos hijo (subconsulta)</translation>
    </message>
    <message>
        <source>When group change</source>
        <translation>Al cambiar de grupo</translation>
    </message>
    <message>
        <source>Subreport iteration</source>
        <translation>Iteración del subinforme</translation>
    </message>
    <message>
        <source>Primary key column index</source>
        <translation>Índice de la columna de clave primaria</translation>
    </message>
    <message>
        <source>Location type</source>
        <translation>Tipo de ubicación</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>Fijo</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Http</source>
        <translation>HTTP</translation>
    </message>
    <message>
        <source>Ftp</source>
        <translation>FTP</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parámetro</translation>
    </message>
    <message>
        <source>Allow empty data source</source>
        <translation>Permitir origen de datos vacío</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <source>SQL Query</source>
        <translation>Consulta SQL</translation>
    </message>
    <message>
        <source>Identification</source>
        <translation>Identificación</translation>
    </message>
    <message>
        <source>Connection ID</source>
        <translation>ID de conexión</translation>
    </message>
    <message>
        <source>Query</source>
        <translation>Consulta</translation>
    </message>
    <message>
        <source>Insert Parameter</source>
        <translation>Insertar parámetro</translation>
    </message>
    <message>
        <source>Test Query</source>
        <translation>Probar la consulta</translation>
    </message>
    <message>
        <source>Query test</source>
        <translation>Prueba de consulta</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>Database connection</source>
        <translation>Conexión de base de datos</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Connection options</source>
        <translation>Opciones de conexión</translation>
    </message>
    <message>
        <source>Forward only mode</source>
        <translation>Modo solo hacia delante</translation>
    </message>
    <message>
        <source>Force update on stepping backward in relation</source>
        <translation>Forzar la actualización al retroceder en la relación</translation>
    </message>
    <message>
        <source>Use private database connection</source>
        <translation>Usar una conexión de base de datos privada</translation>
    </message>
    <message>
        <source>Private connection parameters</source>
        <translation>Parámetros de la conexión privada</translation>
    </message>
    <message>
        <source>Driver</source>
        <translation>Controlador</translation>
    </message>
    <message>
        <source>QPSQL</source>
        <translation>QPSQL</translation>
    </message>
    <message>
        <source>QMYSQL</source>
        <translation>QMYSQL</translation>
    </message>
    <message>
        <source>QOCI</source>
        <translation>QOCI</translation>
    </message>
    <message>
        <source>QODBC</source>
        <translation>QODBC</translation>
    </message>
    <message>
        <source>QDB2</source>
        <translation>QDB2</translation>
    </message>
    <message>
        <source>QTDS</source>
        <translation>QTDS</translation>
    </message>
    <message>
        <source>QSQLITE</source>
        <translation>QSQLITE</translation>
    </message>
    <message>
        <source>QIBASE</source>
        <translation>QIBASE</translation>
    </message>
    <message>
        <source>QSQLITE2</source>
        <translation>QSQLITE2</translation>
    </message>
    <message>
        <source>QSYMSQL</source>
        <translation>QSYMSQL</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Servidor</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Base de datos</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Probar</translation>
    </message>
    <message>
        <source>Text datasource</source>
        <translation>Origen de datos de texto</translation>
    </message>
    <message>
        <source>Column delimiter:</source>
        <translation>Delimitador de columnas:</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulador</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Coma</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>Punto y coma</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>Vertical bar</source>
        <translation>Barra vertical</translation>
    </message>
    <message>
        <source>Custom delimiter character:</source>
        <translation>Carácter delimitador personalizado:</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Codificación</translation>
    </message>
    <message>
        <source>First row as column header</source>
        <translation>Primera fila como encabezado de columna</translation>
    </message>
    <message>
        <source>Static text:</source>
        <translation>Texto fijo:</translation>
    </message>
    <message>
        <source>XML datasource</source>
        <translation>Origen de datos XML</translation>
    </message>
    <message>
        <source>Static XML string</source>
        <translation>Texto XML fijo</translation>
    </message>
    <message>
        <source>QStringList datasource</source>
        <translation>Origen de datos QStringList</translation>
    </message>
    <message>
        <source>String list ID:</source>
        <translation>ID de la lista de cadenas:</translation>
    </message>
    <message>
        <source>Item model datasource</source>
        <translation>Origen de datos de modelo de elementos</translation>
    </message>
    <message>
        <source>Item model ID</source>
        <translation>ID del modelo de elementos</translation>
    </message>
    <message>
        <source>Use model appearance roles</source>
        <translation>Usar los roles de apariencia del modelo</translation>
    </message>
    <message>
        <source>Relation Data Specification</source>
        <translation>Especificación de los datos de la relación</translation>
    </message>
    <message>
        <source>Custom datasource</source>
        <translation>Origen de datos personalizado</translation>
    </message>
    <message>
        <source>Custom specification:</source>
        <translation>Especificación personalizada:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descripción:</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Columnas</translation>
    </message>
</context>
<context>
    <name>DIZDataSourceTree</name>
    <message>
        <source>Data Sources</source>
        <translation>Orígenes de datos</translation>
    </message>
    <message>
        <source>Variables</source>
        <translation>Variables</translation>
    </message>
    <message>
        <source>System Variables</source>
        <translation>Variables del sistema</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parámetros</translation>
    </message>
</context>
<context>
    <name>DIZDataSourceTreeDockWidget</name>
    <message>
        <source>Data Source Manager</source>
        <translation>Gestor de orígenes de datos</translation>
    </message>
</context>
<context>
    <name>DIZDataSourceTypeDialogUI</name>
    <message>
        <source>Datasource type</source>
        <translation>Tipo de origen de datos</translation>
    </message>
    <message>
        <source>Datasource types</source>
        <translation>Tipos de origen de datos</translation>
    </message>
    <message>
        <source>SQL query</source>
        <translation>Consulta SQL</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>XML</source>
        <translation>XML</translation>
    </message>
    <message>
        <source>String list</source>
        <translation>Lista de cadenas</translation>
    </message>
    <message>
        <source>Item model</source>
        <translation>Modelo de elementos</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crear</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>DIZDetailDialog</name>
    <message>
        <source>Remove warning</source>
        <translation>Aviso de eliminación</translation>
    </message>
    <message>
        <source>Are you sure to remove an already existed detail section:
%1?</source>
        <translation>¿Seguro que desea eliminar una sección de detalle ya existente:
%1?</translation>
    </message>
    <message>
        <source>Invalid data</source>
        <translation>Datos no válidos</translation>
    </message>
    <message>
        <source>Primary and secondary data source must be different.</source>
        <translation>El origen de datos principal y el secundario deben ser distintos.</translation>
    </message>
</context>
<context>
    <name>DIZDetailDialogUI</name>
    <message>
        <source>Detail settings</source>
        <translation>Configuración del detalle</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Detail properties</source>
        <translation>Propiedades del detalle</translation>
    </message>
    <message>
        <source>Detail ID</source>
        <translation>ID del detalle</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Data source</source>
        <translation>Origen de datos</translation>
    </message>
    <message>
        <source>Page break</source>
        <translation>Salto de página</translation>
    </message>
    <message>
        <source>Break condition (logical expression)</source>
        <translation>Condición de corte (expresión lógica)</translation>
    </message>
    <message>
        <source>Starts on new page</source>
        <translation>Empieza en una página nueva</translation>
    </message>
    <message>
        <source>Special</source>
        <translation>Especial</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Secondary data source</source>
        <translation>Origen de datos secundario</translation>
    </message>
    <message>
        <source>Parent detail ID</source>
        <translation>ID del detalle padre</translation>
    </message>
    <message>
        <source>Alternating rows</source>
        <translation>Filas alternas</translation>
    </message>
    <message>
        <source>Alternating mode</source>
        <translation>Modo alterno</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Deshabilitado</translation>
    </message>
    <message>
        <source>Odd rows</source>
        <translation>Filas impares</translation>
    </message>
    <message>
        <source>Even rows</source>
        <translation>Filas pares</translation>
    </message>
    <message>
        <source>Use default background color</source>
        <translation>Usar el color de fondo predeterminado</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Color de fondo</translation>
    </message>
    <message>
        <source>Groups...</source>
        <translation>Grupos...</translation>
    </message>
</context>
<context>
    <name>DIZDocument</name>
    <message>
        <source>Vedado Designer</source>
        <translation>Vedado Designer</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has been modified.
Do you want to save your changes?</source>
        <translation>«%1» se ha modificado.
¿Desea guardar los cambios?</translation>
    </message>
</context>
<context>
    <name>DIZExpressionBuilderDialog</name>
    <message>
        <source>Expression Builder</source>
        <translation>Generador de expresiones</translation>
    </message>
    <message>
        <source>Field source type:</source>
        <translation>Tipo de origen del campo:</translation>
    </message>
    <message>
        <source>Data source:</source>
        <translation>Origen de datos:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Data source function:</source>
        <translation>Función del origen de datos:</translation>
    </message>
    <message>
        <source>Column:</source>
        <translation>Columna:</translation>
    </message>
    <message>
        <source>Value function:</source>
        <translation>Función de valor:</translation>
    </message>
    <message>
        <source>Variable:</source>
        <translation>Variable:</translation>
    </message>
    <message>
        <source>Parameter:</source>
        <translation>Parámetro:</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>*</source>
        <translation>*</translation>
    </message>
    <message>
        <source>=</source>
        <translation>=</translation>
    </message>
    <message>
        <source>AND</source>
        <translation>AND</translation>
    </message>
    <message>
        <source>NOT</source>
        <translation>NOT</translation>
    </message>
    <message>
        <source>Role:</source>
        <translation>Rol:</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>!=</source>
        <translation>!=</translation>
    </message>
    <message>
        <source>OR</source>
        <translation>OR</translation>
    </message>
    <message>
        <source>XOR</source>
        <translation>XOR</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>&lt;=</source>
        <translation>&lt;=</translation>
    </message>
    <message>
        <source>&gt;=</source>
        <translation>&gt;=</translation>
    </message>
    <message>
        <source>==</source>
        <translation>==</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
</context>
<context>
    <name>DIZFieldExpWidgetUI</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Build expression...</source>
        <translation>Generar expresión...</translation>
    </message>
</context>
<context>
    <name>DIZFieldPropDialog</name>
    <message>
        <source>Field settings. ID:%1</source>
        <translation>Configuración del campo. ID:%1</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Campo</translation>
    </message>
</context>
<context>
    <name>DIZFieldPropDialogUI</name>
    <message>
        <source>Field properties</source>
        <translation>Propiedades del campo</translation>
    </message>
    <message>
        <source>Field source type:</source>
        <translation>Tipo de origen del campo:</translation>
    </message>
    <message>
        <source>Data type:</source>
        <translation>Tipo de datos:</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Numeric</source>
        <translation>Numérico</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>DateTime</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Boolean</source>
        <translation>Booleano</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Number formating</source>
        <translation>Formato de números</translation>
    </message>
    <message>
        <source>Use localized settings</source>
        <translation>Usar la configuración regional</translation>
    </message>
    <message>
        <source>Blank if value equals zero</source>
        <translation>En blanco si el valor es cero</translation>
    </message>
    <message>
        <source>Decimals</source>
        <translation>Decimales</translation>
    </message>
    <message>
        <source>Decimal precision</source>
        <translation>Precisión decimal</translation>
    </message>
    <message>
        <source>Field width</source>
        <translation>Ancho del campo</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Format character</source>
        <translation>Carácter de formato</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Fecha/hora</translation>
    </message>
    <message>
        <source>Date / DateTime format:</source>
        <translation>Formato de fecha / fecha y hora:</translation>
    </message>
    <message>
        <source>Conditional format...</source>
        <translation>Formato condicional...</translation>
    </message>
</context>
<context>
    <name>DIZFillPatternCombo</name>
    <message>
        <source>No fill</source>
        <translation>Sin relleno</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Sólido</translation>
    </message>
    <message>
        <source>Dense1</source>
        <translation>Denso 1</translation>
    </message>
    <message>
        <source>Dense2</source>
        <translation>Denso 2</translation>
    </message>
    <message>
        <source>Dense3</source>
        <translation>Denso 3</translation>
    </message>
    <message>
        <source>Dense4</source>
        <translation>Denso 4</translation>
    </message>
    <message>
        <source>Dense5</source>
        <translation>Denso 5</translation>
    </message>
    <message>
        <source>Dense6</source>
        <translation>Denso 6</translation>
    </message>
    <message>
        <source>Dense7</source>
        <translation>Denso 7</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>Cruz</translation>
    </message>
    <message>
        <source>B.diagonal</source>
        <translation>Diagonal inversa</translation>
    </message>
    <message>
        <source>F.diagonal</source>
        <translation>Diagonal</translation>
    </message>
    <message>
        <source>Diagonal cross</source>
        <translation>Cruz diagonal</translation>
    </message>
    <message>
        <source>Linear gradient</source>
        <translation>Degradado lineal</translation>
    </message>
    <message>
        <source>Concial gradient</source>
        <translation>Degradado cónico</translation>
    </message>
    <message>
        <source>Radial gradient</source>
        <translation>Degradado radial</translation>
    </message>
    <message>
        <source>Texture</source>
        <translation>Textura</translation>
    </message>
</context>
<context>
    <name>DIZGraphItemTestDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Basic options</source>
        <translation>Opciones básicas</translation>
    </message>
    <message>
        <source>String:</source>
        <translation>Cadena:</translation>
    </message>
    <message>
        <source>Combobox:</source>
        <translation>Lista desplegable:</translation>
    </message>
    <message>
        <source>Cherry</source>
        <translation>Cereza</translation>
    </message>
    <message>
        <source>Apple</source>
        <translation>Manzana</translation>
    </message>
    <message>
        <source>Banana</source>
        <translation>Plátano</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Naranja</translation>
    </message>
    <message>
        <source>Grapefruit</source>
        <translation>Pomelo</translation>
    </message>
    <message>
        <source>Strawberry</source>
        <translation>Fresa</translation>
    </message>
    <message>
        <source>Integer:</source>
        <translation>Entero:</translation>
    </message>
    <message>
        <source>Dial:</source>
        <translation>Dial:</translation>
    </message>
    <message>
        <source>Double:</source>
        <translation>Doble:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <source>Datetime:</source>
        <translation>Fecha y hora:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Hora:</translation>
    </message>
    <message>
        <source>Checkbox</source>
        <translation>Casilla de verificación</translation>
    </message>
    <message>
        <source>Slider:</source>
        <translation>Control deslizante:</translation>
    </message>
    <message>
        <source>RadioButton1</source>
        <translation>Botón de opción 1</translation>
    </message>
    <message>
        <source>RadioButton2</source>
        <translation>Botón de opción 2</translation>
    </message>
    <message>
        <source>Slider 2:</source>
        <translation>Control deslizante 2:</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Dibujo</translation>
    </message>
    <message>
        <source>Number of columns:</source>
        <translation>Número de columnas:</translation>
    </message>
    <message>
        <source>Color1:</source>
        <translation>Color1:</translation>
    </message>
    <message>
        <source>Color2:</source>
        <translation>Color2:</translation>
    </message>
    <message>
        <source>Color3:</source>
        <translation>Color3:</translation>
    </message>
</context>
<context>
    <name>DIZGraphPropDialogUI</name>
    <message>
        <source>Graph/Custom item properties</source>
        <translation>Propiedades del elemento de dibujo/personalizado</translation>
    </message>
    <message>
        <source>Graph/Custom item</source>
        <translation>Elemento de dibujo/personalizado</translation>
    </message>
    <message>
        <source>Item resource:</source>
        <translation>Recurso del elemento:</translation>
    </message>
    <message>
        <source>Class ID:</source>
        <translation>ID de clase:</translation>
    </message>
    <message>
        <source>Datasource column:</source>
        <translation>Columna del origen de datos:</translation>
    </message>
    <message>
        <source>Graph/Item static definition:</source>
        <translation>Definición fija del dibujo/elemento:</translation>
    </message>
</context>
<context>
    <name>DIZGraphicsViewDialog</name>
    <message>
        <source>GraphicsView item settings</source>
        <translation>Configuración del elemento GraphicsView</translation>
    </message>
    <message>
        <source>GraphicsView object</source>
        <translation>Objeto GraphicsView</translation>
    </message>
    <message>
        <source>Class ID:</source>
        <translation>ID de clase:</translation>
    </message>
</context>
<context>
    <name>DIZGroupDialog</name>
    <message>
        <source>Data grouping [%1]</source>
        <translation>Agrupación de datos [%1]</translation>
    </message>
    <message>
        <source>Group%1</source>
        <translation>Group%1</translation>
    </message>
    <message>
        <source>Remove warning</source>
        <translation>Aviso de eliminación</translation>
    </message>
    <message>
        <source>Are you sure to remove group(s):%1?</source>
        <translation>¿Seguro que desea eliminar los grupos:%1?</translation>
    </message>
</context>
<context>
    <name>DIZGroupDialogUI</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Grupos</translation>
    </message>
    <message>
        <source>Group settings</source>
        <translation>Configuración del grupo</translation>
    </message>
    <message>
        <source>Identify</source>
        <translation>Identificación</translation>
    </message>
    <message>
        <source>Group ID</source>
        <translation>ID de grupo</translation>
    </message>
    <message>
        <source>Group expression</source>
        <translation>Expresión del grupo</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Header and Footer</source>
        <translation>Encabezado y pie</translation>
    </message>
    <message>
        <source>Group header</source>
        <translation>Encabezado de grupo</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Group footer</source>
        <translation>Pie de grupo</translation>
    </message>
    <message>
        <source>Reprint header on new page</source>
        <translation>Repetir el encabezado en cada página nueva</translation>
    </message>
    <message>
        <source>Page break</source>
        <translation>Salto de página</translation>
    </message>
    <message>
        <source>Break condition (logical expression)</source>
        <translation>Condición de corte (expresión lógica)</translation>
    </message>
    <message>
        <source>Always starts on new page</source>
        <translation>Empieza siempre en una página nueva</translation>
    </message>
    <message>
        <source>Reset page number</source>
        <translation>Reiniciar el número de página</translation>
    </message>
    <message>
        <source>Reset variables</source>
        <translation>Reiniciar las variables</translation>
    </message>
</context>
<context>
    <name>DIZImagePropDialog</name>
    <message>
        <source>Select SVG file</source>
        <translation>Seleccionar un archivo SVG</translation>
    </message>
    <message>
        <source>SVG files (*.svg *.SVG)</source>
        <translation>Archivos SVG (*.svg *.SVG)</translation>
    </message>
    <message>
        <source>Select image file</source>
        <translation>Seleccionar un archivo de imagen</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.gif *.xpm *.bmp *.pbm *.ppm *.tiff *.svg)</source>
        <translation>Imágenes (*.png *.jpg *.jpeg *.gif *.xpm *.bmp *.pbm *.ppm *.tiff *.svg)</translation>
    </message>
</context>
<context>
    <name>DIZImagePropDialogUI</name>
    <message>
        <source>Image properties</source>
        <translation>Propiedades de la imagen</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Image format:</source>
        <translation>Formato de imagen:</translation>
    </message>
    <message>
        <source>Native/Binary</source>
        <translation>Nativo/binario</translation>
    </message>
    <message>
        <source>Base64 encoded</source>
        <translation>Codificado en Base64</translation>
    </message>
    <message>
        <source>SVG format</source>
        <translation>Formato SVG</translation>
    </message>
    <message>
        <source>Pin to right</source>
        <translation>Fijar a la derecha</translation>
    </message>
    <message>
        <source>Horizontal alignment:</source>
        <translation>Alineación horizontal:</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>HTML width:</source>
        <translation>Ancho en HTML:</translation>
    </message>
    <message>
        <source>Vertical alignment:</source>
        <translation>Alineación vertical:</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>HTML height:</source>
        <translation>Alto en HTML:</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Escala</translation>
    </message>
    <message>
        <source>Aspect ratio</source>
        <translation>Relación de aspecto</translation>
    </message>
    <message>
        <source>Keep aspect ratio</source>
        <translation>Mantener la relación de aspecto</translation>
    </message>
    <message>
        <source>Keep aspect ratio by expanding</source>
        <translation>Mantener la relación de aspecto ampliando</translation>
    </message>
    <message>
        <source>Ignore aspect ratio</source>
        <translation>Ignorar la relación de aspecto</translation>
    </message>
    <message>
        <source>Transformation</source>
        <translation>Transformación</translation>
    </message>
    <message>
        <source>Off (fast)</source>
        <translation>Desactivada (rápida)</translation>
    </message>
    <message>
        <source>Smooth transformation (slow)</source>
        <translation>Transformación suave (lenta)</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>IMAGE</source>
        <translation>IMAGEN</translation>
    </message>
</context>
<context>
    <name>DIZInsertItemCommand</name>
    <message>
        <source>This report item is not supported in this section.</source>
        <translation>Este elemento de informe no se admite en esta sección.</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Campo</translation>
    </message>
</context>
<context>
    <name>DIZItemSourcePanel</name>
    <message>
        <source>Item source</source>
        <translation>Origen del elemento</translation>
    </message>
    <message>
        <source>Item source type:</source>
        <translation>Tipo de origen del elemento:</translation>
    </message>
    <message>
        <source>Expression:</source>
        <translation>Expresión:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
</context>
<context>
    <name>DIZItemSourceSelector</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Source Type:</source>
        <translation>Tipo de origen:</translation>
    </message>
    <message>
        <source>Data Type:</source>
        <translation>Tipo de datos:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Ubicación:</translation>
    </message>
</context>
<context>
    <name>DIZItemSourceTypeCombo</name>
    <message>
        <source>Static</source>
        <translation>Fijo</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <source>Data source</source>
        <translation>Origen de datos</translation>
    </message>
    <message>
        <source>Data source column</source>
        <translation>Columna del origen de datos</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>File name from data source</source>
        <translation>Nombre de archivo del origen de datos</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parámetro</translation>
    </message>
    <message>
        <source>Parameter ID</source>
        <translation>ID del parámetro</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Source URL</source>
        <translation>URL de origen</translation>
    </message>
    <message>
        <source>URL from data source</source>
        <translation>URL del origen de datos</translation>
    </message>
    <message>
        <source>Internal document</source>
        <translation>Documento interno</translation>
    </message>
    <message>
        <source>Internal content ID</source>
        <translation>ID del contenido interno</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Variable</translation>
    </message>
    <message>
        <source>Variable ID</source>
        <translation>ID de la variable</translation>
    </message>
    <message>
        <source>System variable</source>
        <translation>Variable del sistema</translation>
    </message>
    <message>
        <source>System Var.ID</source>
        <translation>ID de var. del sistema</translation>
    </message>
    <message>
        <source>Script expression</source>
        <translation>Expresión de script</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Plantilla</translation>
    </message>
    <message>
        <source>Template expression</source>
        <translation>Expresión de plantilla</translation>
    </message>
    <message>
        <source>Field display value</source>
        <translation>Valor mostrado del campo</translation>
    </message>
</context>
<context>
    <name>DIZLabelOptWidgetUI</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Description / title:</source>
        <translation>Descripción / título:</translation>
    </message>
    <message>
        <source>Template arg() string:</source>
        <translation>Cadena arg() de la plantilla:</translation>
    </message>
    <message>
        <source>Background mode:</source>
        <translation>Modo de fondo:</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Transparente</translation>
    </message>
    <message>
        <source>Filled background</source>
        <translation>Fondo relleno</translation>
    </message>
    <message>
        <source>Background color:</source>
        <translation>Color de fondo:</translation>
    </message>
    <message>
        <source>Word wrapping</source>
        <translation>Ajuste de línea</translation>
    </message>
    <message>
        <source>Background only in Designer</source>
        <translation>Fondo solo en el diseñador</translation>
    </message>
    <message>
        <source>Word wrap anywhere</source>
        <translation>Ajustar el texto en cualquier punto</translation>
    </message>
    <message>
        <source>Clickable in Preview</source>
        <translation>Se puede hacer clic en la vista previa</translation>
    </message>
    <message>
        <source>Automatic height</source>
        <translation>Alto automático</translation>
    </message>
    <message>
        <source>Pin to left</source>
        <translation>Fijar a la izquierda</translation>
    </message>
    <message>
        <source>Hide repeated values</source>
        <translation>Ocultar valores repetidos</translation>
    </message>
    <message>
        <source>Pin to right</source>
        <translation>Fijar a la derecha</translation>
    </message>
    <message>
        <source>Use data source appearance roles</source>
        <translation>Usar los roles de apariencia del origen de datos</translation>
    </message>
</context>
<context>
    <name>DIZLabelPropDialog</name>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
</context>
<context>
    <name>DIZLabelPropDialogUI</name>
    <message>
        <source>Label properties</source>
        <translation>Propiedades de la etiqueta</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Conditional format...</source>
        <translation>Formato condicional...</translation>
    </message>
</context>
<context>
    <name>DIZLanguage</name>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Abkhazian</source>
        <translation>Abjasio</translation>
    </message>
    <message>
        <source>Afar</source>
        <translation>Afar</translation>
    </message>
    <message>
        <source>Afrikaans</source>
        <translation>Afrikáans</translation>
    </message>
    <message>
        <source>Akan</source>
        <translation>Akan</translation>
    </message>
    <message>
        <source>Albanian</source>
        <translation>Albanés</translation>
    </message>
    <message>
        <source>Amharic</source>
        <translation>Amárico</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Árabe</translation>
    </message>
    <message>
        <source>Aragonese</source>
        <translation>Aragonés</translation>
    </message>
    <message>
        <source>Armenian</source>
        <translation>Armenio</translation>
    </message>
    <message>
        <source>Assamese</source>
        <translation>Asamés</translation>
    </message>
    <message>
        <source>Avaric</source>
        <translation>Avar</translation>
    </message>
    <message>
        <source>Avestan</source>
        <translation>Avéstico</translation>
    </message>
    <message>
        <source>Aymara</source>
        <translation>Aimara</translation>
    </message>
    <message>
        <source>Azerbaijani</source>
        <translation>Azerbaiyano</translation>
    </message>
    <message>
        <source>Bambara</source>
        <translation>Bambara</translation>
    </message>
    <message>
        <source>Bashkir</source>
        <translation>Baskir</translation>
    </message>
    <message>
        <source>Basque</source>
        <translation>Euskera</translation>
    </message>
    <message>
        <source>Belarusian</source>
        <translation>Bielorruso</translation>
    </message>
    <message>
        <source>Bengali</source>
        <translation>Bengalí</translation>
    </message>
    <message>
        <source>Bihari</source>
        <translation>Bihari</translation>
    </message>
    <message>
        <source>Bislama</source>
        <translation>Bislama</translation>
    </message>
    <message>
        <source>Bosnian</source>
        <translation>Bosnio</translation>
    </message>
    <message>
        <source>Breton</source>
        <translation>Bretón</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>Búlgaro</translation>
    </message>
    <message>
        <source>Burmese</source>
        <translation>Birmano</translation>
    </message>
    <message>
        <source>Catalan, Valencian</source>
        <translation>Catalán, valenciano</translation>
    </message>
    <message>
        <source>Central Khmer</source>
        <translation>Jemer central</translation>
    </message>
    <message>
        <source>Chamorro</source>
        <translation>Chamorro</translation>
    </message>
    <message>
        <source>Chechen</source>
        <translation>Checheno</translation>
    </message>
    <message>
        <source>Chichewa, Chewa, Nyanja</source>
        <translation>Chichewa, chewa, nyanja</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chino</translation>
    </message>
    <message>
        <source>Chuvash</source>
        <translation>Chuvasio</translation>
    </message>
    <message>
        <source>Cornish</source>
        <translation>Córnico</translation>
    </message>
    <message>
        <source>Corsican</source>
        <translation>Corso</translation>
    </message>
    <message>
        <source>Cree</source>
        <translation>Cree</translation>
    </message>
    <message>
        <source>Croatian</source>
        <translation>Croata</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Checo</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Danés</translation>
    </message>
    <message>
        <source>Divehi, Dhivehi, Maldivian</source>
        <translation>Divehi, dhivehi, maldivo</translation>
    </message>
    <message>
        <source>Dutch, Flemish</source>
        <translation>Neerlandés, flamenco</translation>
    </message>
    <message>
        <source>Dzongkha</source>
        <translation>Dzongkha</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglés</translation>
    </message>
    <message>
        <source>Esperanto</source>
        <translation>Esperanto</translation>
    </message>
    <message>
        <source>Estonian</source>
        <translation>Estonio</translation>
    </message>
    <message>
        <source>Ewe</source>
        <translation>Ewe</translation>
    </message>
    <message>
        <source>Faroese</source>
        <translation>Feroés</translation>
    </message>
    <message>
        <source>Fijian</source>
        <translation>Fiyiano</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finés</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francés</translation>
    </message>
    <message>
        <source>Fulah</source>
        <translation>Fula</translation>
    </message>
    <message>
        <source>Gaelic, Scottish Gaelic</source>
        <translation>Gaélico, gaélico escocés</translation>
    </message>
    <message>
        <source>Galician</source>
        <translation>Gallego</translation>
    </message>
    <message>
        <source>Ganda</source>
        <translation>Luganda</translation>
    </message>
    <message>
        <source>Georgian</source>
        <translation>Georgiano</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Alemán</translation>
    </message>
    <message>
        <source>Guaraní</source>
        <translation>Guaraní</translation>
    </message>
    <message>
        <source>Gujarati</source>
        <translation>Guyaratí</translation>
    </message>
    <message>
        <source>Haitian, Haitian Creole</source>
        <translation>Haitiano, criollo haitiano</translation>
    </message>
    <message>
        <source>Hausa</source>
        <translation>Hausa</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hebreo</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>Hindi</translation>
    </message>
    <message>
        <source>Hiri Motu</source>
        <translation>Hiri motu</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Húngaro</translation>
    </message>
    <message>
        <source>Icelandic</source>
        <translation>Islandés</translation>
    </message>
    <message>
        <source>Ido</source>
        <translation>Ido</translation>
    </message>
    <message>
        <source>Igbo</source>
        <translation>Igbo</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>Indonesio</translation>
    </message>
    <message>
        <source>Interlingua (IALA)</source>
        <translation>Interlingua (IALA)</translation>
    </message>
    <message>
        <source>Interlingue, Occidental</source>
        <translation>Interlingue, occidental</translation>
    </message>
    <message>
        <source>Inuktitut</source>
        <translation>Inuktitut</translation>
    </message>
    <message>
        <source>Inupiaq</source>
        <translation>Inupiaq</translation>
    </message>
    <message>
        <source>Irish</source>
        <translation>Irlandés</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonés</translation>
    </message>
    <message>
        <source>Javanese</source>
        <translation>Javanés</translation>
    </message>
    <message>
        <source>Kalaallisut, Greenlandic</source>
        <translation>Kalaallisut, groenlandés</translation>
    </message>
    <message>
        <source>Kannada</source>
        <translation>Canarés</translation>
    </message>
    <message>
        <source>Kanuri</source>
        <translation>Kanuri</translation>
    </message>
    <message>
        <source>Kashmiri</source>
        <translation>Cachemiro</translation>
    </message>
    <message>
        <source>Kazakh</source>
        <translation>Kazajo</translation>
    </message>
    <message>
        <source>Kikuyu, Gikuyu</source>
        <translation>Kikuyu, gikuyu</translation>
    </message>
    <message>
        <source>Kinyarwanda</source>
        <translation>Kinyarwanda</translation>
    </message>
    <message>
        <source>Kirghiz, Kyrgyz</source>
        <translation>Kirguís</translation>
    </message>
    <message>
        <source>Komi</source>
        <translation>Komi</translation>
    </message>
    <message>
        <source>Kongo</source>
        <translation>Kongo</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Coreano</translation>
    </message>
    <message>
        <source>Kurdish</source>
        <translation>Kurdo</translation>
    </message>
    <message>
        <source>Kwanyama, Kuanyama</source>
        <translation>Kuanyama</translation>
    </message>
    <message>
        <source>Lao</source>
        <translation>Lao</translation>
    </message>
    <message>
        <source>Latin</source>
        <translation>Latín</translation>
    </message>
    <message>
        <source>Latvian</source>
        <translation>Letón</translation>
    </message>
    <message>
        <source>Limburgish, Limburgan, Limburger</source>
        <translation>Limburgués</translation>
    </message>
    <message>
        <source>Lingala</source>
        <translation>Lingala</translation>
    </message>
    <message>
        <source>Lithuanian</source>
        <translation>Lituano</translation>
    </message>
    <message>
        <source>Luba-Katanga</source>
        <translation>Luba-katanga</translation>
    </message>
    <message>
        <source>Luxembourgish, Letzeburgesch</source>
        <translation>Luxemburgués</translation>
    </message>
    <message>
        <source>Macedonian</source>
        <translation>Macedonio</translation>
    </message>
    <message>
        <source>Malagasy</source>
        <translation>Malgache</translation>
    </message>
    <message>
        <source>Malay</source>
        <translation>Malayo</translation>
    </message>
    <message>
        <source>Malayalam</source>
        <translation>Malayalam</translation>
    </message>
    <message>
        <source>Maltese</source>
        <translation>Maltés</translation>
    </message>
    <message>
        <source>Manx</source>
        <translation>Manés</translation>
    </message>
    <message>
        <source>Māori</source>
        <translation>Maorí</translation>
    </message>
    <message>
        <source>Marathi</source>
        <translation>Maratí</translation>
    </message>
    <message>
        <source>Marshallese</source>
        <translation>Marshalés</translation>
    </message>
    <message>
        <source>Modern Greek</source>
        <translation>Griego moderno</translation>
    </message>
    <message>
        <source>Modern Hebrew</source>
        <translation>Hebreo moderno</translation>
    </message>
    <message>
        <source>Mongolian</source>
        <translation>Mongol</translation>
    </message>
    <message>
        <source>Nauru</source>
        <translation>Nauruano</translation>
    </message>
    <message>
        <source>Navajo, Navaho</source>
        <translation>Navajo</translation>
    </message>
    <message>
        <source>Ndonga</source>
        <translation>Ndonga</translation>
    </message>
    <message>
        <source>Nepali</source>
        <translation>Nepalí</translation>
    </message>
    <message>
        <source>North Ndebele</source>
        <translation>Ndebele del norte</translation>
    </message>
    <message>
        <source>Northern Sami</source>
        <translation>Sami septentrional</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Noruego</translation>
    </message>
    <message>
        <source>Norwegian Bokmål</source>
        <translation>Noruego bokmål</translation>
    </message>
    <message>
        <source>Norwegian Nynorsk</source>
        <translation>Noruego nynorsk</translation>
    </message>
    <message>
        <source>Occitan (after 1500)</source>
        <translation>Occitano (posterior a 1500)</translation>
    </message>
    <message>
        <source>Ojibwa</source>
        <translation>Ojibwa</translation>
    </message>
    <message>
        <source>Oriya</source>
        <translation>Oriya</translation>
    </message>
    <message>
        <source>Oromo</source>
        <translation>Oromo</translation>
    </message>
    <message>
        <source>Ossetian, Ossetic</source>
        <translation>Osético</translation>
    </message>
    <message>
        <source>Pāli</source>
        <translation>Pali</translation>
    </message>
    <message>
        <source>Panjabi, Punjabi</source>
        <translation>Panyabí</translation>
    </message>
    <message>
        <source>Pashto, Pushto</source>
        <translation>Pastún</translation>
    </message>
    <message>
        <source>Persian</source>
        <translation>Persa</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polaco</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugués</translation>
    </message>
    <message>
        <source>Quechua</source>
        <translation>Quechua</translation>
    </message>
    <message>
        <source>Romanian, Moldavian, Moldovan</source>
        <translation>Rumano, moldavo</translation>
    </message>
    <message>
        <source>Romansh</source>
        <translation>Romanche</translation>
    </message>
    <message>
        <source>Rundi</source>
        <translation>Kirundi</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Ruso</translation>
    </message>
    <message>
        <source>Samoan</source>
        <translation>Samoano</translation>
    </message>
    <message>
        <source>Sango</source>
        <translation>Sango</translation>
    </message>
    <message>
        <source>Sanskrit</source>
        <translation>Sánscrito</translation>
    </message>
    <message>
        <source>Sardinian</source>
        <translation>Sardo</translation>
    </message>
    <message>
        <source>Serbian</source>
        <translation>Serbio</translation>
    </message>
    <message>
        <source>Shona</source>
        <translation>Shona</translation>
    </message>
    <message>
        <source>Sichuan Yi, Nuosu</source>
        <translation>Yi de Sichuan, nuosu</translation>
    </message>
    <message>
        <source>Sindhi</source>
        <translation>Sindhi</translation>
    </message>
    <message>
        <source>Sinhala, Sinhalese</source>
        <translation>Cingalés</translation>
    </message>
    <message>
        <source>Slavic, Old Slavonic</source>
        <translation>Eslavo, antiguo eslavo eclesiástico</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>Eslovaco</translation>
    </message>
    <message>
        <source>Slovene</source>
        <translation>Esloveno</translation>
    </message>
    <message>
        <source>Somali</source>
        <translation>Somalí</translation>
    </message>
    <message>
        <source>South Ndebele</source>
        <translation>Ndebele del sur</translation>
    </message>
    <message>
        <source>Southern Sotho</source>
        <translation>Sotho del sur</translation>
    </message>
    <message>
        <source>Spanish, Castilian</source>
        <translation>Español, castellano</translation>
    </message>
    <message>
        <source>Sundanese</source>
        <translation>Sundanés</translation>
    </message>
    <message>
        <source>Swahili</source>
        <translation>Suajili</translation>
    </message>
    <message>
        <source>Swati</source>
        <translation>Suazi</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Sueco</translation>
    </message>
    <message>
        <source>Tagalog</source>
        <translation>Tagalo</translation>
    </message>
    <message>
        <source>Tahitian</source>
        <translation>Tahitiano</translation>
    </message>
    <message>
        <source>Tajik</source>
        <translation>Tayiko</translation>
    </message>
    <message>
        <source>Tamil</source>
        <translation>Tamil</translation>
    </message>
    <message>
        <source>Tatar</source>
        <translation>Tártaro</translation>
    </message>
    <message>
        <source>Telugu</source>
        <translation>Telugu</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Tailandés</translation>
    </message>
    <message>
        <source>Tibetan</source>
        <translation>Tibetano</translation>
    </message>
    <message>
        <source>Tigrinya</source>
        <translation>Tigriña</translation>
    </message>
    <message>
        <source>Tonga (Tonga Islands)</source>
        <translation>Tongano (islas Tonga)</translation>
    </message>
    <message>
        <source>Tsonga</source>
        <translation>Tsonga</translation>
    </message>
    <message>
        <source>Tswana</source>
        <translation>Setsuana</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turco</translation>
    </message>
    <message>
        <source>Turkmen</source>
        <translation>Turcomano</translation>
    </message>
    <message>
        <source>Twi</source>
        <translation>Twi</translation>
    </message>
    <message>
        <source>Uighur, Uyghur</source>
        <translation>Uigur</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Ucraniano</translation>
    </message>
    <message>
        <source>Urdu</source>
        <translation>Urdu</translation>
    </message>
    <message>
        <source>Uzbek</source>
        <translation>Uzbeko</translation>
    </message>
    <message>
        <source>Venda</source>
        <translation>Venda</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnamita</translation>
    </message>
    <message>
        <source>Volapük</source>
        <translation>Volapük</translation>
    </message>
    <message>
        <source>Walloon</source>
        <translation>Valón</translation>
    </message>
    <message>
        <source>Welsh</source>
        <translation>Galés</translation>
    </message>
    <message>
        <source>Western Frisian</source>
        <translation>Frisón occidental</translation>
    </message>
    <message>
        <source>Wolof</source>
        <translation>Wólof</translation>
    </message>
    <message>
        <source>Xhosa</source>
        <translation>Xhosa</translation>
    </message>
    <message>
        <source>Yiddish</source>
        <translation>Yidis</translation>
    </message>
    <message>
        <source>Yoruba</source>
        <translation>Yoruba</translation>
    </message>
    <message>
        <source>Zhuang, Chuang</source>
        <translation>Chuang</translation>
    </message>
    <message>
        <source>Zulu</source>
        <translation>Zulú</translation>
    </message>
</context>
<context>
    <name>DIZLineStyleCombo</name>
    <message>
        <source>No pen</source>
        <translation>Sin trazo</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Sólido</translation>
    </message>
    <message>
        <source>Dash</source>
        <translation>Guiones</translation>
    </message>
    <message>
        <source>Dot</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Dash dot</source>
        <translation>Guion y punto</translation>
    </message>
    <message>
        <source>Dash dot dot</source>
        <translation>Guion, punto y punto</translation>
    </message>
    <message>
        <source>Custom dash</source>
        <translation>Guiones personalizados</translation>
    </message>
</context>
<context>
    <name>DIZLineStyleEditor</name>
    <message>
        <source>Enabled</source>
        <translation>Habilitado</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
</context>
<context>
    <name>DIZMainWindow</name>
    <message>
        <source>Geometry editor</source>
        <translation>Editor de geometría</translation>
    </message>
    <message>
        <source>Show geometry editor</source>
        <translation>Mostrar el editor de geometría</translation>
    </message>
    <message>
        <source>Datasource manager</source>
        <translation>Gestor de orígenes de datos</translation>
    </message>
    <message>
        <source>Enable/Disable Datasource manager</source>
        <translation>Mostrar u ocultar el gestor de orígenes de datos</translation>
    </message>
    <message>
        <source>&amp;%1 %2</source>
        <translation>&amp;%1 %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>&lt;h3&gt;%1 %2 &lt;/h3&gt;&lt;p&gt;Application for designing Vedado files&lt;/p&gt;&lt;p&gt;Part of the ZCLGui library for database applications.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;%1 %2 &lt;/h3&gt;&lt;p&gt;Aplicación para diseñar archivos de Vedado&lt;/p&gt;&lt;p&gt;Forma parte de la biblioteca ZCLGui para aplicaciones de bases de datos.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Barcode error</source>
        <translation>Error de código de barras</translation>
    </message>
    <message>
        <source>Zint executable is not found.</source>
        <translation>No se encuentra el programa Zint.</translation>
    </message>
    <message>
        <source>A report is running: the window closes when it ends.</source>
        <translation>Hay un informe en ejecución: la ventana se cerrará cuando termine.</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parámetros</translation>
    </message>
    <message>
        <source>report%1.rdx</source>
        <translation>informe%1.rdx</translation>
    </message>
    <message>
        <source>Open report file</source>
        <translation>Abrir archivo de informe</translation>
    </message>
    <message>
        <source>File loaded</source>
        <translation>Archivo cargado</translation>
    </message>
    <message>
        <source>File saved</source>
        <translation>Archivo guardado</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ya existe.
¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>Cannot open report recently from database</source>
        <translation>No se puede abrir el informe reciente desde la base de datos</translation>
    </message>
    <message>
        <source>Pdf file (*.pdf)</source>
        <translation>Archivo PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Save to PDF file</source>
        <translation>Guardar en un archivo PDF</translation>
    </message>
    <message>
        <source>Svg files (*.svg)</source>
        <translation>Archivos SVG (*.svg)</translation>
    </message>
    <message>
        <source>Save to SVG file(s)</source>
        <translation>Guardar en archivos SVG</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.bmp *.ppm *.tiff)</source>
        <translation>Imágenes (*.png *.jpg *.jpeg *.bmp *.ppm *.tiff)</translation>
    </message>
    <message>
        <source>Save to Image file(s)</source>
        <translation>Guardar en archivos de imagen</translation>
    </message>
    <message>
        <source>Text file (*.txt *.html *.csv)</source>
        <translation>Archivo de texto (*.txt *.html *.csv)</translation>
    </message>
    <message>
        <source>Save to Text file</source>
        <translation>Guardar en un archivo de texto</translation>
    </message>
    <message>
        <source>Html file (*.html)</source>
        <translation>Archivo HTML (*.html)</translation>
    </message>
    <message>
        <source>Save to HTML file</source>
        <translation>Guardar en un archivo HTML</translation>
    </message>
    <message>
        <source>Xls file (*.xls *.html)</source>
        <translation>Archivo XLS (*.xls *.html)</translation>
    </message>
    <message>
        <source>Save to XLS file</source>
        <translation>Guardar en un archivo XLS</translation>
    </message>
    <message>
        <source>A report is running.</source>
        <translation>Hay un informe en ejecución.</translation>
    </message>
    <message>
        <source>Get parameter</source>
        <translation>Introducir parámetro</translation>
    </message>
    <message>
        <source>Report error</source>
        <translation>Error del informe</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Report runtime: %1 ms</source>
        <translation>Tiempo de ejecución del informe: %1 ms</translation>
    </message>
    <message>
        <source>Connection error</source>
        <translation>Error de conexión</translation>
    </message>
    <message>
        <source>CustomerID</source>
        <translation>CustomerID</translation>
    </message>
    <message>
        <source>Customer Identifical Number</source>
        <translation>Número de identificación del cliente</translation>
    </message>
    <message>
        <source>CompanyName</source>
        <translation>CompanyName</translation>
    </message>
    <message>
        <source>Company&apos;s Name</source>
        <translation>Nombre de la empresa</translation>
    </message>
    <message>
        <source>ContactName</source>
        <translation>ContactName</translation>
    </message>
    <message>
        <source>Contact&apos;s Name</source>
        <translation>Nombre del contacto</translation>
    </message>
    <message>
        <source>ContactTitle</source>
        <translation>ContactTitle</translation>
    </message>
    <message>
        <source>Title of contact</source>
        <translation>Cargo del contacto</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Company&apos;s Address</source>
        <translation>Dirección de la empresa</translation>
    </message>
</context>
<context>
    <name>DIZOpenFromDBDialogUI</name>
    <message>
        <source>Open report from database</source>
        <translation>Abrir un informe desde la base de datos</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Conexión</translation>
    </message>
    <message>
        <source>Used connection:</source>
        <translation>Conexión utilizada:</translation>
    </message>
    <message>
        <source>Report location</source>
        <translation>Ubicación del informe</translation>
    </message>
    <message>
        <source>Table name:</source>
        <translation>Nombre de la tabla:</translation>
    </message>
    <message>
        <source>Report column name:</source>
        <translation>Nombre de la columna del informe:</translation>
    </message>
    <message>
        <source>Key column name:</source>
        <translation>Nombre de la columna clave:</translation>
    </message>
    <message>
        <source>Key value / ID:</source>
        <translation>Valor clave / ID:</translation>
    </message>
</context>
<context>
    <name>DIZPageDialog</name>
    <message>
        <source>Label size must be valid, please set label settings correctly.</source>
        <translation>El tamaño de la etiqueta debe ser válido; configure correctamente las etiquetas.</translation>
    </message>
    <message>
        <source>Please set the number of label rows and columns.</source>
        <translation>Indique el número de filas y columnas de etiquetas.</translation>
    </message>
    <message>
        <source>In label mode the headers and footers are not allowed sections.</source>
        <translation>En el modo de etiquetas no se admiten las secciones de encabezado y pie.</translation>
    </message>
    <message>
        <source>Settings error</source>
        <translation>Error de configuración</translation>
    </message>
    <message>
        <source>The margins leave no room on the page, please set them smaller than the page.</source>
        <translation>Los márgenes no dejan espacio en la página; hágalos más pequeños que la página.</translation>
    </message>
</context>
<context>
    <name>DIZPageDialogUI</name>
    <message>
        <source>Report and page settings</source>
        <translation>Configuración del informe y de la página</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>General options</source>
        <translation>Opciones generales</translation>
    </message>
    <message>
        <source>Report name</source>
        <translation>Nombre del informe</translation>
    </message>
    <message>
        <source>Report type</source>
        <translation>Tipo de informe</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>Text document</source>
        <translation>Documento de texto</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>File encoding</source>
        <translation>Codificación del archivo</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Color de fondo</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolución</translation>
    </message>
    <message>
        <source> dpi</source>
        <translation> ppp</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Evaluator empty value</source>
        <translation>Valor vacío del evaluador</translation>
    </message>
    <message>
        <source>Default Font</source>
        <translation>Fuente predeterminada</translation>
    </message>
    <message>
        <source>Font family</source>
        <translation>Familia de fuente</translation>
    </message>
    <message>
        <source>Point size</source>
        <translation>Tamaño en puntos</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Estilo</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Negrita</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Cursiva</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Subrayado</translation>
    </message>
    <message>
        <source>Strikeout</source>
        <translation>Tachado</translation>
    </message>
    <message>
        <source>Working mode</source>
        <translation>Modo de trabajo</translation>
    </message>
    <message>
        <source>Double pass mode</source>
        <translation>Modo de doble pasada</translation>
    </message>
    <message>
        <source>Data trimming</source>
        <translation>Recorte de datos</translation>
    </message>
    <message>
        <source>Subreports start on new page</source>
        <translation>Los subinformes empiezan en una página nueva</translation>
    </message>
    <message>
        <source>Update current data source variables only</source>
        <translation>Actualizar solo las variables del origen de datos actual</translation>
    </message>
    <message>
        <source>Subreport resets page number</source>
        <translation>El subinforme reinicia el número de página</translation>
    </message>
    <message>
        <source>Variable error checking</source>
        <translation>Comprobación de errores de variables</translation>
    </message>
    <message>
        <source>Page size and margins</source>
        <translation>Tamaño de página y márgenes</translation>
    </message>
    <message>
        <source>Page size</source>
        <translation>Tamaño de página</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ancho</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Endless paper</source>
        <translation>Papel continuo</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Márgenes</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Abajo</translation>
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
        <source>Orientation</source>
        <translation>Orientación</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Sections</source>
        <translation>Secciones</translation>
    </message>
    <message>
        <source>Headers and footers</source>
        <translation>Encabezados y pies</translation>
    </message>
    <message>
        <source>Page header</source>
        <translation>Encabezado de página</translation>
    </message>
    <message>
        <source>Report header</source>
        <translation>Encabezado del informe</translation>
    </message>
    <message>
        <source>Page footer</source>
        <translation>Pie de página</translation>
    </message>
    <message>
        <source>Report footer</source>
        <translation>Pie del informe</translation>
    </message>
    <message>
        <source>Zone settings</source>
        <translation>Configuración de la zona</translation>
    </message>
    <message>
        <source>Zone spacing:</source>
        <translation>Espaciado de zonas:</translation>
    </message>
    <message>
        <source>Page break is allowed between zones</source>
        <translation>Se permite el salto de página entre zonas</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Report languages</source>
        <translation>Idiomas del informe</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Multi language role if missing translation</source>
        <translation>Comportamiento si falta la traducción</translation>
    </message>
    <message>
        <source>Use default language</source>
        <translation>Usar el idioma predeterminado</translation>
    </message>
    <message>
        <source>Leave blank</source>
        <translation>Dejar en blanco</translation>
    </message>
    <message>
        <source>HTML options</source>
        <translation>Opciones de HTML</translation>
    </message>
    <message>
        <source>Body style options</source>
        <translation>Opciones de estilo del cuerpo</translation>
    </message>
    <message>
        <source>General head options</source>
        <translation>Opciones generales del encabezado</translation>
    </message>
    <message>
        <source>Table of contents</source>
        <translation>Índice</translation>
    </message>
    <message>
        <source>Generation</source>
        <translation>Generación</translation>
    </message>
    <message>
        <source>Generate table of contents file</source>
        <translation>Generar el archivo de índice</translation>
    </message>
    <message>
        <source>Reset table of contents before generation</source>
        <translation>Reiniciar el índice antes de generar</translation>
    </message>
    <message>
        <source>Include group headers</source>
        <translation>Incluir los encabezados de grupo</translation>
    </message>
    <message>
        <source>Include group footers</source>
        <translation>Incluir los pies de grupo</translation>
    </message>
    <message>
        <source>Include details</source>
        <translation>Incluir los detalles</translation>
    </message>
    <message>
        <source>Include report header</source>
        <translation>Incluir el encabezado del informe</translation>
    </message>
    <message>
        <source>Include report footer</source>
        <translation>Incluir el pie del informe</translation>
    </message>
    <message>
        <source>Output file</source>
        <translation>Archivo de salida</translation>
    </message>
    <message>
        <source>Table of contents file name:</source>
        <translation>Nombre del archivo de índice:</translation>
    </message>
    <message>
        <source>Label size</source>
        <translation>Tamaño de la etiqueta</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Ancho:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Alto:</translation>
    </message>
    <message>
        <source>Gaps</source>
        <translation>Separaciones</translation>
    </message>
    <message>
        <source>Horizontal gap:</source>
        <translation>Separación horizontal:</translation>
    </message>
    <message>
        <source>Vertical gap:</source>
        <translation>Separación vertical:</translation>
    </message>
    <message>
        <source>Dimension</source>
        <translation>Dimensión</translation>
    </message>
    <message>
        <source>Number of rows:</source>
        <translation>Número de filas:</translation>
    </message>
    <message>
        <source>Number of columns:</source>
        <translation>Número de columnas:</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Custom data</source>
        <translation>Datos personalizados</translation>
    </message>
    <message>
        <source>Custom report data:</source>
        <translation>Datos personalizados del informe:</translation>
    </message>
</context>
<context>
    <name>DIZPanelButtonsUI</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Bajar</translation>
    </message>
</context>
<context>
    <name>DIZParameterEditor</name>
    <message>
        <source>Open parameter file</source>
        <translation>Abrir un archivo de parámetros</translation>
    </message>
</context>
<context>
    <name>DIZParameterEditorUI</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Load from file...</source>
        <translation>Cargar desde un archivo...</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>DIZPreferencesDialog</name>
    <message>
        <source>Open Directory</source>
        <translation>Abrir carpeta</translation>
    </message>
</context>
<context>
    <name>DIZPreferencesDialogUI</name>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Report editor</source>
        <translation>Editor de informes</translation>
    </message>
    <message>
        <source>Default font</source>
        <translation>Fuente predeterminada</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>Familia</translation>
    </message>
    <message>
        <source>Point size</source>
        <translation>Tamaño en puntos</translation>
    </message>
    <message>
        <source>Font sample</source>
        <translation>Muestra de la fuente</translation>
    </message>
    <message>
        <source>AaBbZz</source>
        <translation>AaBbZz</translation>
    </message>
    <message>
        <source>Default grid</source>
        <translation>Cuadrícula predeterminada</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>Visible</translation>
    </message>
    <message>
        <source>Snap to grid</source>
        <translation>Ajustar a la cuadrícula</translation>
    </message>
    <message>
        <source>Grid X</source>
        <translation>Cuadrícula X</translation>
    </message>
    <message>
        <source>Grid Y</source>
        <translation>Cuadrícula Y</translation>
    </message>
    <message>
        <source>Reset grid</source>
        <translation>Restablecer la cuadrícula</translation>
    </message>
    <message>
        <source>Default item sizes</source>
        <translation>Tamaños predeterminados de los elementos</translation>
    </message>
    <message>
        <source>Field width</source>
        <translation>Ancho del campo</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Field height</source>
        <translation>Alto del campo</translation>
    </message>
    <message>
        <source>Field text</source>
        <translation>Texto del campo</translation>
    </message>
    <message>
        <source>Files and paths</source>
        <translation>Archivos y rutas</translation>
    </message>
    <message>
        <source>Default directories</source>
        <translation>Carpetas predeterminadas</translation>
    </message>
    <message>
        <source>Report directory:</source>
        <translation>Carpeta de informes:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Output directory:</source>
        <translation>Carpeta de salida:</translation>
    </message>
    <message>
        <source>Template directory:</source>
        <translation>Carpeta de plantillas:</translation>
    </message>
    <message>
        <source>Zint directory:</source>
        <translation>Carpeta de Zint:</translation>
    </message>
    <message>
        <source>Counters</source>
        <translation>Contadores</translation>
    </message>
    <message>
        <source>Output file counter:</source>
        <translation>Contador de archivos de salida:</translation>
    </message>
    <message>
        <source>HTML Output</source>
        <translation>Salida HTML</translation>
    </message>
    <message>
        <source>Sections build from one table</source>
        <translation>Secciones construidas a partir de una tabla</translation>
    </message>
    <message>
        <source>Sections build from multiple tables</source>
        <translation>Secciones construidas a partir de varias tablas</translation>
    </message>
    <message>
        <source>CSS file:</source>
        <translation>Archivo CSS:</translation>
    </message>
    <message>
        <source>Misc</source>
        <translation>Varios</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Varios</translation>
    </message>
    <message>
        <source>Open report windows maximized</source>
        <translation>Abrir las ventanas de informe maximizadas</translation>
    </message>
    <message>
        <source>Encode stored database connection passwords</source>
        <translation>Cifrar las contraseñas guardadas de las conexiones de base de datos</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Impresora</translation>
    </message>
    <message>
        <source>Printer resolution</source>
        <translation>Resolución de la impresora</translation>
    </message>
    <message>
        <source>High resolution</source>
        <translation>Alta resolución</translation>
    </message>
    <message>
        <source>Screen resolution</source>
        <translation>Resolución de pantalla</translation>
    </message>
    <message>
        <source>Default printer name</source>
        <translation>Nombre de la impresora predeterminada</translation>
    </message>
    <message>
        <source>Print without printer dialog</source>
        <translation>Imprimir sin el cuadro de diálogo de impresión</translation>
    </message>
    <message>
        <source>Printer DPI</source>
        <translation>PPP de la impresora</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Custom settings:</source>
        <translation>Configuración personalizada:</translation>
    </message>
</context>
<context>
    <name>DIZPrintWhenPanelUI</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Identify</source>
        <translation>Identificación</translation>
    </message>
    <message>
        <source>Item ID:</source>
        <translation>ID del elemento:</translation>
    </message>
    <message>
        <source>Zone ID:</source>
        <translation>ID de zona:</translation>
    </message>
    <message>
        <source>Function ID:</source>
        <translation>ID de función:</translation>
    </message>
    <message>
        <source>Page break after printing this item</source>
        <translation>Salto de página después de imprimir este elemento</translation>
    </message>
    <message>
        <source>Print when</source>
        <translation>Imprimir cuando</translation>
    </message>
    <message>
        <source>Print when expression:</source>
        <translation>Expresión de impresión:</translation>
    </message>
    <message>
        <source>Print only when expression is true</source>
        <translation>Imprimir solo cuando la expresión sea verdadera</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>HTML Options:</source>
        <translation>Opciones de HTML:</translation>
    </message>
    <message>
        <source>Dynamic position</source>
        <translation>Posición dinámica</translation>
    </message>
    <message>
        <source>X pos:</source>
        <translation>Posición X:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Ancho:</translation>
    </message>
    <message>
        <source>Offset mode</source>
        <translation>Modo de desplazamiento</translation>
    </message>
    <message>
        <source>Y pos:</source>
        <translation>Posición Y:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Alto:</translation>
    </message>
    <message>
        <source>Dynamic style</source>
        <translation>Estilo dinámico</translation>
    </message>
    <message>
        <source>Fill color:</source>
        <translation>Color de relleno:</translation>
    </message>
    <message>
        <source>Line color:</source>
        <translation>Color de línea:</translation>
    </message>
    <message>
        <source>Line width:</source>
        <translation>Ancho de línea:</translation>
    </message>
    <message>
        <source>TOC</source>
        <translation>Índice</translation>
    </message>
    <message>
        <source>Table of contents descriptor:</source>
        <translation>Descriptor del índice:</translation>
    </message>
</context>
<context>
    <name>DIZPropertyEditor</name>
    <message>
        <source>Section type</source>
        <translation>Tipo de sección</translation>
    </message>
    <message>
        <source>Section height</source>
        <translation>Alto de la sección</translation>
    </message>
    <message>
        <source>Object name</source>
        <translation>Nombre del objeto</translation>
    </message>
    <message>
        <source>X position</source>
        <translation>Posición X</translation>
    </message>
    <message>
        <source>Y position</source>
        <translation>Posición Y</translation>
    </message>
    <message>
        <source>X2 position</source>
        <translation>Posición X2</translation>
    </message>
    <message>
        <source>Y2 position</source>
        <translation>Posición Y2</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ancho</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Z-value</source>
        <translation>Valor Z</translation>
    </message>
    <message>
        <source>Geometry editor</source>
        <translation>Editor de geometría</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Propiedad</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
</context>
<context>
    <name>DIZRunnerDialog</name>
    <message>
        <source>Run</source>
        <translation>Ejecutar</translation>
    </message>
</context>
<context>
    <name>DIZRunnerDialogUI</name>
    <message>
        <source>Run report</source>
        <translation>Ejecutar el informe</translation>
    </message>
    <message>
        <source>Report output</source>
        <translation>Salida del informe</translation>
    </message>
    <message>
        <source>Vedado preview</source>
        <translation>Vista previa de Vedado</translation>
    </message>
    <message>
        <source>Qt print preview</source>
        <translation>Vista previa de impresión de Qt</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Impresora</translation>
    </message>
    <message>
        <source>PDF file</source>
        <translation>Archivo PDF</translation>
    </message>
    <message>
        <source>SVG file(s)</source>
        <translation>Archivos SVG</translation>
    </message>
    <message>
        <source>Image file(s)</source>
        <translation>Archivos de imagen</translation>
    </message>
    <message>
        <source>HTML file</source>
        <translation>Archivo HTML</translation>
    </message>
    <message>
        <source>Excel file</source>
        <translation>Archivo de Excel</translation>
    </message>
    <message>
        <source>Text file</source>
        <translation>Archivo de texto</translation>
    </message>
    <message>
        <source>Batch mode</source>
        <translation>Modo por lotes</translation>
    </message>
    <message>
        <source>Run reports in batch mode</source>
        <translation>Ejecutar los informes por lotes</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parámetros</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Page range:</source>
        <translation>Intervalo de páginas:</translation>
    </message>
</context>
<context>
    <name>DIZScriptDialog</name>
    <message>
        <source>Script editor dialog</source>
        <translation>Editor de scripts</translation>
    </message>
    <message>
        <source>Scripts</source>
        <translation>Scripts</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Script ID:</source>
        <translation>ID del script:</translation>
    </message>
    <message>
        <source>Expression builder...</source>
        <translation>Generador de expresiones...</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Argumentos:</translation>
    </message>
    <message>
        <source>A script needs an ID.</source>
        <translation>Un script necesita un ID.</translation>
    </message>
    <message>
        <source>Another script has the ID %1.</source>
        <translation>Otro script tiene el ID %1.</translation>
    </message>
    <message>
        <source>Script ID</source>
        <translation>ID del script</translation>
    </message>
    <message>
        <source>Remove warning</source>
        <translation>Aviso de eliminación</translation>
    </message>
    <message>
        <source>Are you sure to remove script %1?</source>
        <translation>¿Seguro que desea eliminar el script %1?</translation>
    </message>
</context>
<context>
    <name>DIZSectionDialogUI</name>
    <message>
        <source>Report section settings</source>
        <translation>Configuración de la sección del informe</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Sección</translation>
    </message>
    <message>
        <source>Section type:</source>
        <translation>Tipo de sección:</translation>
    </message>
    <message>
        <source>Section ID:</source>
        <translation>ID de la sección:</translation>
    </message>
    <message>
        <source>Dimension</source>
        <translation>Dimensión</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Break tolerance:</source>
        <translation>Tolerancia de salto:</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Automatic height</source>
        <translation>Alto automático</translation>
    </message>
    <message>
        <source>Starts on new page</source>
        <translation>Empieza en una página nueva</translation>
    </message>
    <message>
        <source>Hide section if content is blank</source>
        <translation>Ocultar la sección si no tiene contenido</translation>
    </message>
    <message>
        <source>Anchor to page footer</source>
        <translation>Anclar al pie de página</translation>
    </message>
    <message>
        <source>Break to next page if singular</source>
        <translation>Saltar a la página siguiente si queda sola</translation>
    </message>
    <message>
        <source>Page break after this section</source>
        <translation>Salto de página después de esta sección</translation>
    </message>
</context>
<context>
    <name>DIZSectionScene</name>
    <message>
        <source>Insert error</source>
        <translation>Error al insertar</translation>
    </message>
    <message>
        <source>Item properties...</source>
        <translation>Propiedades del elemento...</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Delete item</source>
        <translation>Eliminar el elemento</translation>
    </message>
    <message>
        <source>Unlock item</source>
        <translation>Desbloquear el elemento</translation>
    </message>
    <message>
        <source>Lock item</source>
        <translation>Bloquear el elemento</translation>
    </message>
    <message>
        <source>Bring to front</source>
        <translation>Traer al frente</translation>
    </message>
    <message>
        <source>Move to back</source>
        <translation>Enviar al fondo</translation>
    </message>
    <message>
        <source>Section properties...</source>
        <translation>Propiedades de la sección...</translation>
    </message>
    <message>
        <source>Detail and groups...</source>
        <translation>Detalle y grupos...</translation>
    </message>
    <message>
        <source>Group settings...</source>
        <translation>Configuración del grupo...</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Insert Field</source>
        <translation>Insertar campo</translation>
    </message>
    <message>
        <source>Insert Label</source>
        <translation>Insertar etiqueta</translation>
    </message>
    <message>
        <source>Insert Text</source>
        <translation>Insertar texto</translation>
    </message>
    <message>
        <source>Insert Barcode</source>
        <translation>Insertar código de barras</translation>
    </message>
</context>
<context>
    <name>DIZSetZoneDialog</name>
    <message>
        <source>Zone set dialog</source>
        <translation>Asignación de zona</translation>
    </message>
    <message>
        <source>Zone set</source>
        <translation>Asignar zona</translation>
    </message>
    <message>
        <source>Zone ID:</source>
        <translation>ID de zona:</translation>
    </message>
</context>
<context>
    <name>DIZShapePropDialogUI</name>
    <message>
        <source>Shape properties</source>
        <translation>Propiedades de la forma</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Alineación</translation>
    </message>
    <message>
        <source>Automatic height</source>
        <translation>Alto automático</translation>
    </message>
    <message>
        <source>Pin to right</source>
        <translation>Fijar a la derecha</translation>
    </message>
    <message>
        <source>Adjust height to section</source>
        <translation>Ajustar el alto a la sección</translation>
    </message>
    <message>
        <source>Adjust height to zone</source>
        <translation>Ajustar el alto a la zona</translation>
    </message>
    <message>
        <source>Adjust height to page footer</source>
        <translation>Ajustar el alto al pie de página</translation>
    </message>
    <message>
        <source>Rounded corners</source>
        <translation>Esquinas redondeadas</translation>
    </message>
    <message>
        <source>X Round value</source>
        <translation>Redondeo en X</translation>
    </message>
    <message>
        <source>Y Round value</source>
        <translation>Redondeo en Y</translation>
    </message>
</context>
<context>
    <name>DIZShapePropertyManager</name>
    <message>
        <source>Line &amp;color...</source>
        <translation>Color de &amp;línea...</translation>
    </message>
    <message>
        <source>Fill &amp;color...</source>
        <translation>Color de &amp;relleno...</translation>
    </message>
</context>
<context>
    <name>DIZSpecTextOptWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Text options</source>
        <translation>Opciones de texto</translation>
    </message>
    <message>
        <source>Vertical alignment</source>
        <translation>Alineación vertical</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>Character length</source>
        <translation>Longitud en caracteres</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Rotation angle</source>
        <translation>Ángulo de rotación</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
    <message>
        <source>Fill character</source>
        <translation>Carácter de relleno</translation>
    </message>
    <message>
        <source>Letter options</source>
        <translation>Opciones de letra</translation>
    </message>
    <message>
        <source>Capitalization</source>
        <translation>Mayúsculas y minúsculas</translation>
    </message>
    <message>
        <source>Mixed case</source>
        <translation>Mayúsculas y minúsculas mezcladas</translation>
    </message>
    <message>
        <source>All uppercase</source>
        <translation>Todo en mayúsculas</translation>
    </message>
    <message>
        <source>All lowercase</source>
        <translation>Todo en minúsculas</translation>
    </message>
    <message>
        <source>Small caps</source>
        <translation>Versalitas</translation>
    </message>
    <message>
        <source>Capitalize</source>
        <translation>Primera letra en mayúscula</translation>
    </message>
    <message>
        <source>Letter spacing</source>
        <translation>Espaciado entre letras</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
</context>
<context>
    <name>DIZSqlConnectionDialogUI</name>
    <message>
        <source>Database connections</source>
        <translation>Conexiones de base de datos</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Conexiones</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Connection properties</source>
        <translation>Propiedades de la conexión</translation>
    </message>
    <message>
        <source>Database driver</source>
        <translation>Controlador de base de datos</translation>
    </message>
    <message>
        <source>Connection name</source>
        <translation>Nombre de la conexión</translation>
    </message>
    <message>
        <source>Host name (IP address)</source>
        <translation>Nombre del servidor (dirección IP)</translation>
    </message>
    <message>
        <source>Database name</source>
        <translation>Nombre de la base de datos</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
</context>
<context>
    <name>DIZTableItemDialog</name>
    <message>
        <source>Table settings</source>
        <translation>Configuración de la tabla</translation>
    </message>
    <message>
        <source>Table Options</source>
        <translation>Opciones de la tabla</translation>
    </message>
    <message>
        <source>Item model ID:</source>
        <translation>ID del modelo de elementos:</translation>
    </message>
    <message>
        <source>Table view ID:</source>
        <translation>ID de la vista de tabla:</translation>
    </message>
    <message>
        <source>Cell spacing:</source>
        <translation>Espaciado de celdas:</translation>
    </message>
    <message>
        <source>Decimal precision: </source>
        <translation>Precisión decimal: </translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Visibility and Align</source>
        <translation>Visibilidad y alineación</translation>
    </message>
    <message>
        <source>Show horizontal header</source>
        <translation>Mostrar el encabezado horizontal</translation>
    </message>
    <message>
        <source>Show vertical header</source>
        <translation>Mostrar el encabezado vertical</translation>
    </message>
    <message>
        <source>Show cell borders</source>
        <translation>Mostrar los bordes de las celdas</translation>
    </message>
    <message>
        <source>Elided text mode</source>
        <translation>Modo de texto abreviado</translation>
    </message>
    <message>
        <source>Pin to left</source>
        <translation>Fijar a la izquierda</translation>
    </message>
    <message>
        <source>Pin to right</source>
        <translation>Fijar a la derecha</translation>
    </message>
    <message>
        <source>Force aspect ratio</source>
        <translation>Forzar la relación de aspecto</translation>
    </message>
    <message>
        <source>Hidden rows:</source>
        <translation>Filas ocultas:</translation>
    </message>
    <message>
        <source>Hidden columns:</source>
        <translation>Columnas ocultas:</translation>
    </message>
</context>
<context>
    <name>DIZTestDataReader</name>
    <message>
        <source>The file is not an %1 version 1.0 test data file.</source>
        <translation>El archivo no es un archivo de datos de prueba %1 de la versión 1.0.</translation>
    </message>
    <message>
        <source>The entities of the document type stand for more than %1 characters.</source>
        <translation>Las entidades del tipo de documento representan más de %1 caracteres.</translation>
    </message>
    <message>
        <source>The document holds more than %1 bytes.</source>
        <translation>El documento contiene más de %1 bytes.</translation>
    </message>
</context>
<context>
    <name>DIZTestDataWindow</name>
    <message>
        <source>Open test data file</source>
        <translation>Abrir un archivo de datos de prueba</translation>
    </message>
    <message>
        <source>Test data files (*.xml)</source>
        <translation>Archivos de datos de prueba (*.xml)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>testdata%1</source>
        <translation>testdata%1</translation>
    </message>
    <message>
        <source>Remove warning</source>
        <translation>Aviso de eliminación</translation>
    </message>
    <message>
        <source>Are you sure to remove test data %1?</source>
        <translation>¿Seguro que desea eliminar los datos de prueba %1?</translation>
    </message>
    <message>
        <source>Select text file</source>
        <translation>Seleccionar un archivo de texto</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Archivos de texto (*.txt)</translation>
    </message>
    <message>
        <source>Line: %1 Column: %2</source>
        <translation>Línea: %1 Columna: %2</translation>
    </message>
    <message>
        <source>Save error</source>
        <translation>Error al guardar</translation>
    </message>
    <message>
        <source>The test data could not be saved to %1.</source>
        <translation>No se han podido guardar los datos de prueba en %1.</translation>
    </message>
    <message>
        <source>Save warning</source>
        <translation>Aviso al guardar</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has been modified.
Do you want to save your changes?</source>
        <translation>«%1» se ha modificado.
¿Desea guardar los cambios?</translation>
    </message>
    <message>
        <source>Test data editor</source>
        <translation>Editor de datos de prueba</translation>
    </message>
    <message>
        <source>Open error</source>
        <translation>Error al abrir</translation>
    </message>
    <message>
        <source>An error occured while opening %1.</source>
        <translation>Se ha producido un error al abrir %1.</translation>
    </message>
</context>
<context>
    <name>DIZTestDataWindowUI</name>
    <message>
        <source>Test data editor</source>
        <translation>Editor de datos de prueba</translation>
    </message>
    <message>
        <source>ID (name):</source>
        <translation>ID (nombre):</translation>
    </message>
    <message>
        <source>Datasource type:</source>
        <translation>Tipo de origen de datos:</translation>
    </message>
    <message>
        <source>String list (QStringList)</source>
        <translation>Lista de cadenas (QStringList)</translation>
    </message>
    <message>
        <source>Item model (QStandardItemModel)</source>
        <translation>Modelo de elementos (QStandardItemModel)</translation>
    </message>
    <message>
        <source>String parameter (QString)</source>
        <translation>Parámetro de cadena (QString)</translation>
    </message>
    <message>
        <source>Column separator:</source>
        <translation>Separador de columnas:</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulador</translation>
    </message>
    <message>
        <source>Enabled / Add to report</source>
        <translation>Habilitado / añadir al informe</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Operations</source>
        <translation>Operaciones</translation>
    </message>
    <message>
        <source>File toolbar</source>
        <translation>Barra de archivo</translation>
    </message>
    <message>
        <source>Operations toolbar</source>
        <translation>Barra de operaciones</translation>
    </message>
    <message>
        <source>Test data list:</source>
        <translation>Lista de datos de prueba:</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>Open test data file</source>
        <translation>Abrir un archivo de datos de prueba</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Guardar como...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Add new data table</source>
        <translation>Añadir una tabla de datos</translation>
    </message>
    <message>
        <source>Remove data table</source>
        <translation>Eliminar la tabla de datos</translation>
    </message>
    <message>
        <source>Add row</source>
        <translation>Añadir fila</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>Insert row</source>
        <translation>Insertar fila</translation>
    </message>
    <message>
        <source>Ctrl+Shift+R</source>
        <translation>Ctrl+Shift+R</translation>
    </message>
    <message>
        <source>Remove row</source>
        <translation>Eliminar fila</translation>
    </message>
    <message>
        <source>Ctrl+Del</source>
        <translation>Ctrl+Del</translation>
    </message>
    <message>
        <source>Add column</source>
        <translation>Añadir columna</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Insert column</source>
        <translation>Insertar columna</translation>
    </message>
    <message>
        <source>Remove column</source>
        <translation>Eliminar columna</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Del</source>
        <translation>Ctrl+Shift+Del</translation>
    </message>
    <message>
        <source>Load content from file...</source>
        <translation>Cargar el contenido desde un archivo...</translation>
    </message>
</context>
<context>
    <name>DIZTestDialogFactory</name>
    <message>
        <source>Dialog Type: %1</source>
        <translation>Tipo de diálogo: %1</translation>
    </message>
</context>
<context>
    <name>DIZTestFieldMainWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Data1:</source>
        <translation>Datos1:</translation>
    </message>
    <message>
        <source>Data2:</source>
        <translation>Datos2:</translation>
    </message>
    <message>
        <source>Data3:</source>
        <translation>Datos3:</translation>
    </message>
    <message>
        <source>One</source>
        <translation>Uno</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Dos</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Tres</translation>
    </message>
</context>
<context>
    <name>DIZTestFieldMainWidget2</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Options1</source>
        <translation>Opciones1</translation>
    </message>
    <message>
        <source>Field:</source>
        <translation>Campo:</translation>
    </message>
    <message>
        <source>x1:</source>
        <translation>x1:</translation>
    </message>
    <message>
        <source>x2:</source>
        <translation>x2:</translation>
    </message>
    <message>
        <source>Axis:</source>
        <translation>Eje:</translation>
    </message>
    <message>
        <source>Options2</source>
        <translation>Opciones2</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Hora:</translation>
    </message>
    <message>
        <source>Tune:</source>
        <translation>Ajuste:</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Habilitado</translation>
    </message>
</context>
<context>
    <name>DIZTestFieldTabWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Value1</source>
        <translation>Valor1</translation>
    </message>
    <message>
        <source>Value2</source>
        <translation>Valor2</translation>
    </message>
    <message>
        <source>Value3</source>
        <translation>Valor3</translation>
    </message>
    <message>
        <source>Value4</source>
        <translation>Valor4</translation>
    </message>
</context>
<context>
    <name>DIZTextOutputTemplateSelect</name>
    <message>
        <source>Text output template</source>
        <translation>Plantilla de salida de texto</translation>
    </message>
    <message>
        <source>Text output template file:</source>
        <translation>Archivo de plantilla de salida de texto:</translation>
    </message>
    <message>
        <source>Template files</source>
        <translation>Archivos de plantilla</translation>
    </message>
</context>
<context>
    <name>DIZTextPropDialog</name>
    <message>
        <source>Select html file</source>
        <translation>Seleccionar un archivo HTML</translation>
    </message>
    <message>
        <source>Text files (*.html *.txt *.xml *.csv)</source>
        <translation>Archivos de texto (*.html *.txt *.xml *.csv)</translation>
    </message>
</context>
<context>
    <name>DIZTextPropDialogUI</name>
    <message>
        <source>Text properties</source>
        <translation>Propiedades del texto</translation>
    </message>
    <message>
        <source>Text source</source>
        <translation>Origen del texto</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Negrita</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Cursiva</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Subrayado</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Alinear a la izquierda</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Alinear a la derecha</translation>
    </message>
    <message>
        <source>Justify</source>
        <translation>Justificar</translation>
    </message>
    <message>
        <source>Text color</source>
        <translation>Color del texto</translation>
    </message>
    <message>
        <source>HTML code</source>
        <translation>Código HTML</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Automatic height</source>
        <translation>Alto automático</translation>
    </message>
    <message>
        <source>Default size and margins</source>
        <translation>Tamaño y márgenes predeterminados</translation>
    </message>
    <message>
        <source>Use system font settings</source>
        <translation>Usar la fuente del sistema</translation>
    </message>
    <message>
        <source>Break to page</source>
        <translation>Saltar de página</translation>
    </message>
    <message>
        <source>Adjust size in designer</source>
        <translation>Ajustar el tamaño en el diseñador</translation>
    </message>
    <message>
        <source>Plain text</source>
        <translation>Texto sin formato</translation>
    </message>
    <message>
        <source>Template mode</source>
        <translation>Modo de plantilla</translation>
    </message>
    <message>
        <source>Size correction</source>
        <translation>Corrección del tamaño</translation>
    </message>
    <message>
        <source>Pin to right</source>
        <translation>Fijar a la derecha</translation>
    </message>
    <message>
        <source>Use data source appearance roles</source>
        <translation>Usar los roles de apariencia del origen de datos</translation>
    </message>
    <message>
        <source>Markdown conversion</source>
        <translation>Conversión de Markdown</translation>
    </message>
</context>
<context>
    <name>DIZTextPropertyManager</name>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Negrita</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Cursiva</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Subrayado</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Align text to left</source>
        <translation>Alinear el texto a la izquierda</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Align text to center horizontally</source>
        <translation>Centrar el texto horizontalmente</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Align text to right</source>
        <translation>Alinear el texto a la derecha</translation>
    </message>
    <message>
        <source>Justify</source>
        <translation>Justificar</translation>
    </message>
    <message>
        <source>Align text to justify</source>
        <translation>Justificar el texto</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Align text to top</source>
        <translation>Alinear el texto arriba</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Align text to center vertically</source>
        <translation>Centrar el texto verticalmente</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>Align text to bottom</source>
        <translation>Alinear el texto abajo</translation>
    </message>
    <message>
        <source>Text &amp;color...</source>
        <translation>Color del te&amp;xto...</translation>
    </message>
</context>
<context>
    <name>DIZUserFile</name>
    <message>
        <source>The file holds more than %1 bytes.</source>
        <translation>El archivo contiene más de %1 bytes.</translation>
    </message>
    <message>
        <source>The file is a pipe or a device, not a regular file.</source>
        <translation>El archivo es una tubería o un dispositivo, no un archivo normal.</translation>
    </message>
</context>
<context>
    <name>DIZVariableDialog</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Expresión</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Función</translation>
    </message>
    <message>
        <source>Scope</source>
        <translation>Ámbito</translation>
    </message>
    <message>
        <source>Init Value</source>
        <translation>Valor inicial</translation>
    </message>
    <message>
        <source>var%1</source>
        <translation>var%1</translation>
    </message>
    <message>
        <source>Duplicate ID</source>
        <translation>ID repetido</translation>
    </message>
    <message>
        <source>The ID %1 is already used.</source>
        <translation>El ID %1 ya está en uso.</translation>
    </message>
</context>
<context>
    <name>DIZVariableDialogUI</name>
    <message>
        <source>Variable settings</source>
        <translation>Configuración de la variable</translation>
    </message>
</context>
<context>
    <name>KSColorPicker</name>
    <message>
        <source>Choose color...</source>
        <translation>Elegir color...</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Invalid child data source, &quot;%1&quot; parent id not found</source>
        <translation>Origen de datos hijo no válido: no se encuentra el ID del origen padre &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Could not open data source relation at data source %1</source>
        <translation>No se ha podido abrir la relación del origen de datos %1</translation>
    </message>
    <message>
        <source>Could not open data source relation at data source %1, which is nested more than %2 levels deep</source>
        <translation>No se ha podido abrir la relación del origen de datos %1, anidado a más de %2 niveles de profundidad</translation>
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
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>H.Center</source>
        <translation>Centro H.</translation>
    </message>
    <message>
        <source>Justify</source>
        <translation>Justificar</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>V.Center</source>
        <translation>Centro V.</translation>
    </message>
    <message>
        <source>The text has elements nested more than %1 deep.</source>
        <translation>El texto tiene elementos anidados a más de %1 niveles.</translation>
    </message>
    <message>
        <source>The picture of %1 x %2 pixels is too large to show.</source>
        <translation>La imagen de %1 x %2 píxeles es demasiado grande para mostrarla.</translation>
    </message>
    <message>
        <source>The text has tables whose spacing adds up to more than %1 pixels.</source>
        <translation>El texto tiene tablas cuyo espaciado suma más de %1 píxeles.</translation>
    </message>
    <message>
        <source>The picture of %1 x %2 pixels is too large to show beside the other pictures.</source>
        <translation>La imagen de %1 x %2 píxeles es demasiado grande para mostrarla junto a las demás imágenes.</translation>
    </message>
    <message>
        <source>The drawing names %1, which is not a file.</source>
        <translation>El dibujo nombra %1, que no es un archivo.</translation>
    </message>
    <message>
        <source>The drawing holds drawings nested too deep.</source>
        <translation>El dibujo contiene dibujos anidados a demasiada profundidad.</translation>
    </message>
    <message>
        <source>The drawing is compressed and holds more than %1 bytes once inflated.</source>
        <translation>El dibujo está comprimido y contiene más de %1 bytes una vez descomprimido.</translation>
    </message>
    <message>
        <source>The pictures of the drawing claim more than %1 pixels.</source>
        <translation>Las imágenes del dibujo declaran más de %1 píxeles.</translation>
    </message>
    <message>
        <source>The drawing cannot be read.</source>
        <translation>No se puede leer el dibujo.</translation>
    </message>
    <message>
        <source>The drawing names %1, which is too large to read.</source>
        <translation>El dibujo nombra %1, que es demasiado grande para leerlo.</translation>
    </message>
    <message>
        <source>The picture %1 is not a file.</source>
        <translation>La imagen %1 no es un archivo.</translation>
    </message>
    <message>
        <source>The picture %1 is too large to read.</source>
        <translation>La imagen %1 es demasiado grande para leerla.</translation>
    </message>
</context>
<context>
    <name>QtColorComboBox</name>
    <message>
        <source>Black</source>
        <translation>Negro</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Dark red</source>
        <translation>Rojo oscuro</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Dark green</source>
        <translation>Verde oscuro</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Dark blue</source>
        <translation>Azul oscuro</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cian</translation>
    </message>
    <message>
        <source>Dark cyan</source>
        <translation>Cian oscuro</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Dark magenta</source>
        <translation>Magenta oscuro</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Dark yellow</source>
        <translation>Amarillo oscuro</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Dark gray</source>
        <translation>Gris oscuro</translation>
    </message>
    <message>
        <source>Light gray</source>
        <translation>Gris claro</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>Más...</translation>
    </message>
    <message>
        <source>User Color 99</source>
        <translation>Color de usuario 99</translation>
    </message>
    <message>
        <source>User color %1</source>
        <translation>Color de usuario %1</translation>
    </message>
</context>
<context>
    <name>RXColorCombo</name>
    <message>
        <source>Custom...</source>
        <translation>Personalizado...</translation>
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
    <message>
        <source>Cannot read file %1: it holds more than %2 bytes</source>
        <translation>No se puede leer el archivo %1: contiene más de %2 bytes</translation>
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
    <message>
        <source>None of the report&apos;s pages lies in the page range.</source>
        <translation>Ninguna de las páginas del informe está en el intervalo de páginas.</translation>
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
    <message>
        <source>The report could not be printed.</source>
        <translation>No se ha podido imprimir el informe.</translation>
    </message>
    <message>
        <source>Report error</source>
        <translation>Error del informe</translation>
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
    <message>
        <source>Cannot read file %1: it holds more than %2 bytes</source>
        <translation>No se puede leer el archivo %1: contiene más de %2 bytes</translation>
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
    <message>
        <source>The entities of the document type stand for more than %1 characters.</source>
        <translation>Las entidades del tipo de documento representan más de %1 caracteres.</translation>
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
    <message>
        <source>The report has more than %1 sections.</source>
        <translation>El informe tiene más de %1 secciones.</translation>
    </message>
    <message>
        <source>The entities of the document type stand for more than %1 characters.</source>
        <translation>Las entidades del tipo de documento representan más de %1 caracteres.</translation>
    </message>
</context>
</TS>
