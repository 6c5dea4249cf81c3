<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>QObject</name>
    <message>
        <source>Invalid child data source, &quot;%1&quot; parent id not found</source>
        <translation>子数据源无效，找不到父数据源 ID“%1”</translation>
    </message>
    <message>
        <source>Could not open data source relation at data source %1</source>
        <translation>无法打开数据源 %1 的数据源关系</translation>
    </message>
    <message>
        <source>Database connection ID %1 is already used.</source>
        <translation>数据库连接 ID %1 已被使用。</translation>
    </message>
    <message>
        <source>Could not load database driver: %1</source>
        <translation>无法加载数据库驱动程序：%1</translation>
    </message>
    <message>
        <source>Invalid tag or missing colon at line %1</source>
        <translation>第 %1 行的标记无效或缺少冒号</translation>
    </message>
    <message>
        <source>Error in script expression at line %1: %2</source>
        <translation>脚本表达式第 %1 行出错：%2</translation>
    </message>
    <message>
        <source>Invalid tag: %1</source>
        <translation>无效的标记：%1</translation>
    </message>
    <message>
        <source>true</source>
        <translation>是</translation>
    </message>
    <message>
        <source>false</source>
        <translation>否</translation>
    </message>
    <message>
        <source>CROSS TABLE</source>
        <translation>交叉表</translation>
    </message>
    <message>
        <source>TABLE
Model: %1 View: %2</source>
        <translation>表格
模型：%1 视图：%2</translation>
    </message>
    <message>
        <source>QGraphicsView Content [%1]</source>
        <translation>QGraphicsView 内容 [%1]</translation>
    </message>
    <message>
        <source>CUSTOM DRAWING (%1)</source>
        <translation>自定义绘图（%1）</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>字段</translation>
    </message>
    <message>
        <source>Text label</source>
        <translation>文本标签</translation>
    </message>
    <message>
        <source>File not found: &lt;i&gt;%1&lt;/i&gt;</source>
        <translation>找不到文件：&lt;i&gt;%1&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Text data column (%1)</source>
        <translation>文本数据列（%1）</translation>
    </message>
    <message>
        <source>File (%1)</source>
        <translation>文件（%1）</translation>
    </message>
    <message>
        <source>File name column (%1)</source>
        <translation>文件名列（%1）</translation>
    </message>
    <message>
        <source>Parameter (%1)</source>
        <translation>参数（%1）</translation>
    </message>
    <message>
        <source>URL (%1)</source>
        <translation>URL（%1）</translation>
    </message>
    <message>
        <source>URL column (%1)</source>
        <translation>URL 列（%1）</translation>
    </message>
    <message>
        <source>Custom QTextDocument from report-&gt;document()</source>
        <translation>来自 report-&gt;document() 的自定义 QTextDocument</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>未命名</translation>
    </message>
    <message>
        <source>The text has tables nested more than %1 deep.</source>
        <translation>文本中的表格嵌套超过 %1 层。</translation>
    </message>
    <message>
        <source>Fields or data sources refer to each other too often to be evaluated.</source>
        <translation>字段或数据源之间的相互引用过多，无法求值。</translation>
    </message>
</context>
<context>
    <name>Vedado</name>
    <message>
        <source>Report is running (page %1)...</source>
        <translation>正在生成报表（第 %1 页）...</translation>
    </message>
    <message>
        <source>Get parameter</source>
        <translation>输入参数</translation>
    </message>
    <message>
        <source>Parameter %1 input is cancelled by the user.</source>
        <translation>用户已取消输入参数 %1。</translation>
    </message>
    <message>
        <source>Cannot read file %1</source>
        <translation>无法读取文件 %1</translation>
    </message>
    <message>
        <source>Cannot send mail: %1</source>
        <translation>无法发送邮件：%1</translation>
    </message>
    <message>
        <source>Invalid text output template.</source>
        <translation>文本输出模板无效。</translation>
    </message>
    <message>
        <source>File %1 already exists</source>
        <translation>文件 %1 已存在</translation>
    </message>
    <message>
        <source>File is not writable: %1</source>
        <translation>文件不可写：%1</translation>
    </message>
    <message>
        <source>Opening data source: %1</source>
        <translation>正在打开数据源：%1</translation>
    </message>
    <message>
        <source>Data source opened: %1</source>
        <translation>已打开数据源：%1</translation>
    </message>
    <message>
        <source>Report %1 of the batch has no report source.</source>
        <translation>批处理中的报表 %1 没有报表来源。</translation>
    </message>
    <message>
        <source>No report output defined.</source>
        <translation>未定义报表输出。</translation>
    </message>
</context>
<context>
    <name>VedadoBarcodeRenderer</name>
    <message>
        <source>Barcode error</source>
        <translation>条形码错误</translation>
    </message>
    <message>
        <source>Invalid SVG stream</source>
        <translation>SVG 数据流无效</translation>
    </message>
</context>
<context>
    <name>VedadoDirector</name>
    <message>
        <source>Report process cancelled.</source>
        <translation>已取消生成报表。</translation>
    </message>
    <message>
        <source>Report header is too large.</source>
        <translation>报表头过大。</translation>
    </message>
    <message>
        <source>Report footer is too large.</source>
        <translation>报表尾过大。</translation>
    </message>
    <message>
        <source>The report has no detail section.</source>
        <translation>报表没有明细节。</translation>
    </message>
    <message>
        <source>The current report does not support this output type.</source>
        <translation>当前报表不支持此输出类型。</translation>
    </message>
    <message>
        <source>The page has no room for the text document.</source>
        <translation>页面没有足够的空间容纳文本文档。</translation>
    </message>
    <message>
        <source>The report has no detail section with a data source.</source>
        <translation>报表没有带数据源的明细节。</translation>
    </message>
    <message>
        <source>Invalid label layout: a sheet needs a direction and at least one row and one column.</source>
        <translation>标签布局无效：标签纸需要指定排列方向，且至少有一行一列。</translation>
    </message>
    <message>
        <source>Invalid section size: %1</source>
        <translation>节的大小无效：%1</translation>
    </message>
    <message>
        <source>Cannot render section: %1</source>
        <translation>无法绘制节：%1</translation>
    </message>
    <message>
        <source>Detail section is too large.</source>
        <translation>明细节过大。</translation>
    </message>
    <message>
        <source>Page header is too large.</source>
        <translation>页眉过大。</translation>
    </message>
    <message>
        <source>Page footer is too large.</source>
        <translation>页脚过大。</translation>
    </message>
    <message>
        <source>Invalid group column or expression: %1
Group ID: %2
Value: %3</source>
        <translation>分组列或表达式无效：%1
分组 ID：%2
值：%3</translation>
    </message>
    <message>
        <source>Variable error in %1</source>
        <translation>变量 %1 出错</translation>
    </message>
    <message>
        <source>No datasource is defined.</source>
        <translation>未定义数据源。</translation>
    </message>
    <message>
        <source>Cannot open the data sources.</source>
        <translation>无法打开数据源。</translation>
    </message>
    <message>
        <source>Data not found in datasource: %1</source>
        <translation>数据源中没有数据：%1</translation>
    </message>
    <message>
        <source>Too much processed data records. Endless loop is probably happening.</source>
        <translation>已处理的数据记录过多，可能出现了死循环。</translation>
    </message>
</context>
<context>
    <name>VedadoHttpClient</name>
    <message>
        <source>Timed out</source>
        <translation>已超时</translation>
    </message>
    <message>
        <source>Download canceled.</source>
        <translation>下载已取消。</translation>
    </message>
    <message>
        <source>The content is too large</source>
        <translation>内容过大</translation>
    </message>
    <message>
        <source>Authentication required: %1 at %2</source>
        <translation>需要身份验证：%2 上的 %1</translation>
    </message>
    <message>
        <source>One or more SSL errors has occurred: %1</source>
        <translation>发生了一个或多个 SSL 错误：%1</translation>
    </message>
    <message>
        <source>Redirect to an address that is not http or https</source>
        <translation>重定向到了非 http 或 https 的地址</translation>
    </message>
    <message>
        <source>Too many redirects</source>
        <translation>重定向次数过多</translation>
    </message>
    <message>
        <source>Download failed: %1.</source>
        <translation>下载失败：%1。</translation>
    </message>
</context>
<context>
    <name>VedadoImageOutput</name>
    <message>
        <source>Its suffix names no image format.</source>
        <translation>其扩展名不对应任何图像格式。</translation>
    </message>
</context>
<context>
    <name>VedadoItemModelDataSource</name>
    <message>
        <source>Item model not found. Data source ID: %1 Model ID: %2</source>
        <translation>找不到项模型。数据源 ID：%1 模型 ID：%2</translation>
    </message>
</context>
<context>
    <name>VedadoMarkupLanguageOutput</name>
    <message>
        <source>Cannot write file %1</source>
        <translation>无法写入文件 %1</translation>
    </message>
</context>
<context>
    <name>VedadoOutput</name>
    <message>
        <source>The endless report is longer than its page. Run it in double-pass mode.</source>
        <translation>连续报表的长度超出了页面。请以两遍处理模式运行。</translation>
    </message>
    <message>
        <source>Cannot write file %1</source>
        <translation>无法写入文件 %1</translation>
    </message>
    <message>
        <source>Cannot write file %1: %2</source>
        <translation>无法写入文件 %1：%2</translation>
    </message>
    <message>
        <source>device painter cannot begin</source>
        <translation>无法开始在设备上绘制</translation>
    </message>
    <message>
        <source>device painter cannot end</source>
        <translation>无法结束在设备上的绘制</translation>
    </message>
</context>
<context>
    <name>VedadoPdfWriterOutput</name>
    <message>
        <source>Cannot write the PDF document to its device</source>
        <translation>无法将 PDF 文档写入其设备</translation>
    </message>
    <message>
        <source>Device painter cannot create new page</source>
        <translation>无法在设备上新建页面</translation>
    </message>
</context>
<context>
    <name>VedadoPreviewWindow</name>
    <message>
        <source>Ready</source>
        <translation>就绪</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Report Preview</source>
        <translation>报表预览</translation>
    </message>
    <message>
        <source>Open report file</source>
        <translation>打开报表文件</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Open Vedado Intermediate report file</source>
        <translation>打开 Vedado 中间报表文件</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>关于(&amp;A)</translation>
    </message>
    <message>
        <source>Show the application&apos;s About box</source>
        <translation>显示应用程序的“关于”对话框</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>关于 Qt(&amp;Q)</translation>
    </message>
    <message>
        <source>Show the Qt library&apos;s About box</source>
        <translation>显示 Qt 库的“关于”对话框</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Exit preview</source>
        <translation>退出预览</translation>
    </message>
    <message>
        <source>Print the report</source>
        <translation>打印报表</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Print report to PDF file</source>
        <translation>将报表导出为 PDF 文件</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Print to PDF file</source>
        <translation>导出为 PDF 文件</translation>
    </message>
    <message>
        <source>Print report to SVG files</source>
        <translation>将报表导出为 SVG 文件</translation>
    </message>
    <message>
        <source>SVG</source>
        <translation>SVG</translation>
    </message>
    <message>
        <source>Print to SVG files</source>
        <translation>导出为 SVG 文件</translation>
    </message>
    <message>
        <source>Print report to XLS/HTML file</source>
        <translation>将报表导出为 XLS/HTML 文件</translation>
    </message>
    <message>
        <source>XLS</source>
        <translation>XLS</translation>
    </message>
    <message>
        <source>Print to XLS/HTML file</source>
        <translation>导出为 XLS/HTML 文件</translation>
    </message>
    <message>
        <source>Zoom in the page</source>
        <translation>放大页面</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom in page</source>
        <translation>放大页面</translation>
    </message>
    <message>
        <source>Zoom out page</source>
        <translation>缩小页面</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Original page size</source>
        <translation>页面原始大小</translation>
    </message>
    <message>
        <source>1:1</source>
        <translation>1:1</translation>
    </message>
    <message>
        <source>1:1 size</source>
        <translation>1:1 大小</translation>
    </message>
    <message>
        <source>Adjust size to contents</source>
        <translation>根据内容调整大小</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>第一页</translation>
    </message>
    <message>
        <source>First</source>
        <translation>首页</translation>
    </message>
    <message>
        <source>Go to first page</source>
        <translation>转到第一页</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>上一页</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一页</translation>
    </message>
    <message>
        <source>Go to previous page</source>
        <translation>转到上一页</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>下一页</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一页</translation>
    </message>
    <message>
        <source>Go to next page</source>
        <translation>转到下一页</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>最后一页</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>末页</translation>
    </message>
    <message>
        <source>Go to final page</source>
        <translation>转到最后一页</translation>
    </message>
    <message>
        <source>Go to page...</source>
        <translation>转到页面...</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>转到</translation>
    </message>
    <message>
        <source>Go to specified page</source>
        <translation>转到指定页</translation>
    </message>
    <message>
        <source>Next report</source>
        <translation>下一个报表</translation>
    </message>
    <message>
        <source>Go to next report</source>
        <translation>转到下一个报表</translation>
    </message>
    <message>
        <source>Previous report</source>
        <translation>上一个报表</translation>
    </message>
    <message>
        <source>Go to previous report</source>
        <translation>转到上一个报表</translation>
    </message>
    <message>
        <source>One page</source>
        <translation>单页</translation>
    </message>
    <message>
        <source>One page mode</source>
        <translation>单页模式</translation>
    </message>
    <message>
        <source>Two pages</source>
        <translation>双页</translation>
    </message>
    <message>
        <source>Two pages mode</source>
        <translation>双页模式</translation>
    </message>
    <message>
        <source>Continous</source>
        <translation>连续</translation>
    </message>
    <message>
        <source>Continous mode</source>
        <translation>连续模式</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>视图(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Navigate</source>
        <translation>导航(&amp;N)</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Page: </source>
        <translation>页码：</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>View</source>
        <translation>视图</translation>
    </message>
    <message>
        <source>Navigate</source>
        <translation>导航</translation>
    </message>
    <message>
        <source>Save PDF File</source>
        <translation>保存 PDF 文件</translation>
    </message>
    <message>
        <source>Pdf files (*.pdf)</source>
        <translation>PDF 文件 (*.pdf)</translation>
    </message>
    <message>
        <source>Save to SVG File(s)</source>
        <translation>保存为 SVG 文件</translation>
    </message>
    <message>
        <source>Svg files (*.svg)</source>
        <translation>SVG 文件 (*.svg)</translation>
    </message>
    <message>
        <source>Save to Excel/HTML File</source>
        <translation>保存为 Excel/HTML 文件</translation>
    </message>
    <message>
        <source>Xls files (*.xls *.html)</source>
        <translation>XLS 文件 (*.xls *.html)</translation>
    </message>
    <message>
        <source>Printing report...</source>
        <translation>正在打印报表...</translation>
    </message>
    <message>
        <source>Page: %1/%2</source>
        <translation>页码：%1/%2</translation>
    </message>
    <message>
        <source>Go to page</source>
        <translation>转到页面</translation>
    </message>
    <message>
        <source>Page number:</source>
        <translation>页码：</translation>
    </message>
</context>
<context>
    <name>VedadoPrinterOutput</name>
    <message>
        <source>Device painter cannot create new page</source>
        <translation>无法在设备上新建页面</translation>
    </message>
</context>
<context>
    <name>VedadoQtPreviewOutput</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>VedadoSQLDataSource</name>
    <message>
        <source>Database is not connected or invalid in &quot;%1&quot; data source.</source>
        <translation>数据源“%1”的数据库未连接或无效。</translation>
    </message>
</context>
<context>
    <name>VedadoSection</name>
    <message>
        <source>Page header</source>
        <translation>页眉</translation>
    </message>
    <message>
        <source>Page footer</source>
        <translation>页脚</translation>
    </message>
    <message>
        <source>Group header [%1.%2]</source>
        <translation>分组头 [%1.%2]</translation>
    </message>
    <message>
        <source>Group header</source>
        <translation>分组头</translation>
    </message>
    <message>
        <source>Group footer [%1.%2]</source>
        <translation>分组尾 [%1.%2]</translation>
    </message>
    <message>
        <source>Group footer</source>
        <translation>分组尾</translation>
    </message>
    <message>
        <source>Detail [%1]</source>
        <translation>明细 [%1]</translation>
    </message>
    <message>
        <source>Report header</source>
        <translation>报表头</translation>
    </message>
    <message>
        <source>Report footer</source>
        <translation>报表尾</translation>
    </message>
    <message>
        <source>Custom section</source>
        <translation>自定义节</translation>
    </message>
</context>
<context>
    <name>VedadoSectionDirector</name>
    <message>
        <source>Cross-Tab item is unsupported in zones.</source>
        <translation>区域中不支持交叉表。</translation>
    </message>
</context>
<context>
    <name>VedadoSource</name>
    <message>
        <source>Report definition XML string is undefined.</source>
        <translation>未指定报表定义的 XML 字符串。</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>无法打开文件 %1</translation>
    </message>
    <message>
        <source>Cannot write file %1:
%2.</source>
        <translation>无法写入文件 %1：
%2。</translation>
    </message>
    <message>
        <source>Report definition is empty!</source>
        <translation>报表定义为空！</translation>
    </message>
    <message>
        <source>Report save sql query is undefined.</source>
        <translation>未定义用于保存报表的 SQL 查询。</translation>
    </message>
    <message>
        <source>Report load sql query is undefined.</source>
        <translation>未定义用于加载报表的 SQL 查询。</translation>
    </message>
    <message>
        <source>No report definition found!</source>
        <translation>找不到报表定义！</translation>
    </message>
    <message>
        <source>Database is not open.</source>
        <translation>数据库未打开。</translation>
    </message>
    <message>
        <source>Parse error in file %1 at line %2, column %3:
%4</source>
        <translation>文件 %1 第 %2 行第 %3 列解析出错：
%4</translation>
    </message>
</context>
<context>
    <name>VedadoSvgOutput</name>
    <message>
        <source>page %1</source>
        <translation>第 %1 页</translation>
    </message>
</context>
<context>
    <name>VedadoTextDataSource</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>无法打开文件 %1</translation>
    </message>
</context>
<context>
    <name>VedadoTextOutput</name>
    <message>
        <source>Cannot write file %1</source>
        <translation>无法写入文件 %1</translation>
    </message>
</context>
<context>
    <name>VedadoXMLDataSource</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>无法打开文件 %1</translation>
    </message>
</context>
<context>
    <name>VedadoXMLDefReader</name>
    <message>
        <source>Invalid datasource type: %1</source>
        <translation>数据源类型无效：%1</translation>
    </message>
</context>
<context>
    <name>VedadoXMLReader</name>
    <message>
        <source>Uncompatible %1 file version.</source>
        <translation>%1 文件版本不兼容。</translation>
    </message>
</context>
</TS>
