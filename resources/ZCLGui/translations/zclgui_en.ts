<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="es">
<context>
    <name>QObject</name>
    <message>
        <source>Ean13</source>
        <translation>Ean13</translation>
    </message>
    <message>
        <source>Ean8</source>
        <translation>Ean8</translation>
    </message>
    <message>
        <source>UPC</source>
        <translation>UPC</translation>
    </message>
    <message>
        <source>Code39</source>
        <translation>Code39</translation>
    </message>
    <message>
        <source>Code39ext</source>
        <translation>Code39ext</translation>
    </message>
    <message>
        <source>Interleaved25</source>
        <translation>Interleaved25</translation>
    </message>
    <message>
        <source>Codabar</source>
        <translation>Codabar</translation>
    </message>
    <message>
        <source>Code128</source>
        <translation>Code128</translation>
    </message>
    <message>
        <source>Code11</source>
        <translation>Code11</translation>
    </message>
</context>
<context>
    <name>ZAbstractBrowser</name>
    <message>
        <source>%1(%2)</source>
        <translation>%1(%2)</translation>
    </message>
</context>
<context>
    <name>ZCApplication</name>
    <message>
        <source>No se ha podido cargar hoja de estilo WASM</source>
        <translation>The WASM style sheet could not be loaded</translation>
    </message>
</context>
<context>
    <name>ZCBaseWizard</name>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>&lt; &amp;Retroceder</source>
        <translation>&lt; Bac&amp;k</translation>
    </message>
    <message>
        <source>Siguiente &gt;</source>
        <translation>Next &gt;</translation>
    </message>
    <message>
        <source>&amp;Finalizar</source>
        <translation>&amp;Finish</translation>
    </message>
</context>
<context>
    <name>ZCDialog</name>
    <message>
        <source>Aceptar</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>ZCDockWidget</name>
    <message>
        <source>Docks izquierda</source>
        <translation>Left docks</translation>
    </message>
    <message>
        <source>Docks derecha</source>
        <translation>Right docks</translation>
    </message>
    <message>
        <source>Docks arriba</source>
        <translation>Top docks</translation>
    </message>
    <message>
        <source>Docks abajo</source>
        <translation>Bottom docks</translation>
    </message>
</context>
<context>
    <name>ZCEditBrowserTexto</name>
    <message>
        <source>Editor de texto enriquecido</source>
        <translation>Rich text editor</translation>
    </message>
    <message>
        <source>Editor de texto</source>
        <translation>Text editor</translation>
    </message>
</context>
<context>
    <name>ZCEditorPopup</name>
    <message>
        <source>Aceptar</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>ZCInputPasswordDialog</name>
    <message>
        <source>Proyecto protegido</source>
        <translation>Protected project</translation>
    </message>
    <message>
        <source>Introduzca contraseña</source>
        <translation>Introduce password</translation>
    </message>
</context>
<context>
    <name>ZCListBoxString</name>
    <message>
        <source>Nuevo</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Insertar</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Subir</source>
        <translation>Move up</translation>
    </message>
    <message>
        <source>Bajar</source>
        <translation>Move down</translation>
    </message>
</context>
<context>
    <name>ZCMainWindow</name>
    <message>
        <source>&amp;Ver</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>Pantalla completa</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <source>Herramientas</source>
        <translation>Toolbars</translation>
    </message>
    <message>
        <source>Personalizar</source>
        <translation>Customize</translation>
    </message>
    <message>
        <source>Estilos</source>
        <translation>Styles</translation>
    </message>
    <message>
        <source>Sistema (%1)</source>
        <translation>System (%1)</translation>
    </message>
</context>
<context>
    <name>ZCPaginadorToolbar</name>
    <message>
        <source>Registro:</source>
        <translation>Record:</translation>
    </message>
    <message>
        <source>de</source>
        <translation>of</translation>
    </message>
</context>
<context>
    <name>ZCProgressWidget</name>
    <message>
        <source>Iniciando...</source>
        <translation>Starting...</translation>
    </message>
    <message>
        <source>Calculando...</source>
        <translation>Calculating...</translation>
    </message>
    <message>
        <source>Cargando...</source>
        <translation>Loading...</translation>
    </message>
    <message>
        <source>Cancelando...</source>
        <translation>Canceling...</translation>
    </message>
    <message>
        <source>Finalizando...</source>
        <translation>Finishing...</translation>
    </message>
</context>
<context>
    <name>ZCSimpleWizard</name>
    <message>
        <source>%1 - Paso %2 de %3</source>
        <translation>%1 - Step %2 of %3</translation>
    </message>
</context>
<context>
    <name>ZCVedadoDialog</name>
    <message>
        <source>Editor de informes</source>
        <translation>Report editor</translation>
    </message>
</context>
<context>
    <name>ZClockWidget</name>
    <message>
        <source>Reloj</source>
        <translation>Clock</translation>
    </message>
</context>
<context>
    <name>ZGaugeWidget</name>
    <message>
        <source>Manómetro</source>
        <translation>Pressure gauge</translation>
    </message>
</context>
<context>
    <name>ZTextEdit</name>
    <message>
        <source>&amp;Deshacer</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Rehacer</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>Cor&amp;tar</source>
        <translation>Cu&amp;t</translation>
    </message>
    <message>
        <source>&amp;Copiar</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>&amp;Pegar</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>&amp;Negrita</source>
        <translation>&amp;Bold</translation>
    </message>
    <message>
        <source>&amp;Cursiva</source>
        <translation>&amp;Italic</translation>
    </message>
    <message>
        <source>&amp;Subrayado</source>
        <translation>Un&amp;derline</translation>
    </message>
    <message>
        <source>&amp;Color...</source>
        <translation>C&amp;olor...</translation>
    </message>
    <message>
        <source>Iz&amp;quierda</source>
        <translation>&amp;Left</translation>
    </message>
    <message>
        <source>C&amp;entro</source>
        <translation>C&amp;enter</translation>
    </message>
    <message>
        <source>&amp;Derecha</source>
        <translation>Ri&amp;ght</translation>
    </message>
    <message>
        <source>&amp;Justificado</source>
        <translation>&amp;Justify</translation>
    </message>
    <message>
        <source>&amp;Numeración</source>
        <translation>&amp;Numbering</translation>
    </message>
    <message>
        <source>&amp;Viñetas</source>
        <translation>Bullet&amp;s</translation>
    </message>
    <message>
        <source>Edición</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Estilo</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>Alineacion</source>
        <translation>Alignment</translation>
    </message>
    <message>
        <source>Numeración y viñetas</source>
        <translation>Bullets and numbering</translation>
    </message>
    <message>
        <source>Formato</source>
        <translation>Format</translation>
    </message>
</context>
<context>
    <name>ZThermometerWidget</name>
    <message>
        <source>Termómetro</source>
        <translation>Thermometer</translation>
    </message>
</context>
</TS>
