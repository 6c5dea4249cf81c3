set(ZCL_QT_MODULES Core Gui Widgets Svg PrintSupport Charts Qml Network Script Sql)
find_package(Qt5 5.15 REQUIRED COMPONENTS ${ZCL_QT_MODULES} LinguistTools)
list(TRANSFORM ZCL_QT_MODULES PREPEND Qt5:: OUTPUT_VARIABLE ZCL_QT_TARGETS)

include(QScintilla)

find_path(ZINT_INCLUDE_DIR zint.h REQUIRED)
find_library(ZINT_LIBRARY zint REQUIRED)
add_library(Zint::Zint UNKNOWN IMPORTED)
set_target_properties(Zint::Zint PROPERTIES
    IMPORTED_LOCATION ${ZINT_LIBRARY}
    INTERFACE_INCLUDE_DIRECTORIES ${ZINT_INCLUDE_DIR})

# Compressed drawings from outside are inflated within a bound before Qt is given them.
find_package(ZLIB REQUIRED)

find_path(ZCL_ICON_DRAWINGS printer.svg PATHS /usr/share/bootstrap-icons/svg REQUIRED
    DOC "The folder with the SVG files of Bootstrap Icons")

# The distribution's Python modules belong to its own interpreter, which need not be the first on PATH.
find_program(ZCL_PYTHON python3 HINTS /usr/bin REQUIRED)
