# Defines ZCLGui::QScintilla. Installed with the package config, since hosts get the editor through the library.
if(NOT TARGET ZCLGui::QScintilla)
    get_target_property(_zclQtIncludes Qt5::Core INTERFACE_INCLUDE_DIRECTORIES)
    find_path(QSCINTILLA_INCLUDE_DIR Qsci/qsciscintilla.h HINTS ${_zclQtIncludes} REQUIRED)
    find_library(QSCINTILLA_LIBRARY qscintilla2_qt5 REQUIRED)
    add_library(ZCLGui::QScintilla UNKNOWN IMPORTED)
    set_target_properties(ZCLGui::QScintilla PROPERTIES
        IMPORTED_LOCATION ${QSCINTILLA_LIBRARY}
        INTERFACE_INCLUDE_DIRECTORIES ${QSCINTILLA_INCLUDE_DIR})
endif()
