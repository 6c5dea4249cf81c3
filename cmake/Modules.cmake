# The shared library and the modules it is linked from.

function(zcl_add_library)
    add_library(ZCLGui SHARED)
    add_library(ZCLGui::ZCLGui ALIAS ZCLGui)
    target_compile_features(ZCLGui PUBLIC cxx_std_17)
    target_link_libraries(ZCLGui PUBLIC ${ZCL_QT_TARGETS} ZCLGui::QScintilla PRIVATE Zint::Zint ZLIB::ZLIB)
    # Hosts get QScintilla by loading the library, whether or not the library calls it.
    target_link_options(ZCLGui PRIVATE LINKER:--no-as-needed)
    # Calls inside the library go straight to its own functions, not through the procedure linkage table. Qt does
    # the same and so makes its hosts position independent, which keeps addresses of functions equal across the two.
    target_link_options(ZCLGui PRIVATE LINKER:-Bsymbolic-functions)
    if(NOT ZCLGUI_SANITIZE)
        set(CMAKE_SHARED_LINKER_FLAGS "-Wl,-z,defs ${CMAKE_SHARED_LINKER_FLAGS}" PARENT_SCOPE)
    endif()

    add_library(zcl_module_settings INTERFACE)
    target_link_libraries(zcl_module_settings INTERFACE zcl_warnings ${ZCL_QT_TARGETS} Zint::Zint)
    target_compile_options(zcl_module_settings INTERFACE -fno-semantic-interposition)
    target_compile_definitions(zcl_module_settings INTERFACE
        QT_RESTRICTED_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII QT_NO_FOREACH)

    zcl_add_precompiled_header(zcl_module_pch <QtWidgets> <algorithm> <cmath> <functional> <memory> <optional> <vector>)
    target_link_libraries(zcl_module_pch PRIVATE zcl_module_settings)
endfunction()

# zcl_add_module(<name> FOLDER <folder> [DEPENDS <module>...])
# A module is an object library that sees its own folders and those of the modules it depends on.
function(zcl_add_module name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" FOLDER DEPENDS)
    if(NOT name IN_LIST ZCLGUI_MODULES)
        return()
    endif()

    set(ZCL_MODULE zcl_${name})
    add_library(${ZCL_MODULE} OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
    set_target_properties(${ZCL_MODULE} PROPERTIES AUTOMOC ON)
    target_link_libraries(${ZCL_MODULE} PRIVATE zcl_module_settings)
    target_precompile_headers(${ZCL_MODULE} REUSE_FROM zcl_module_pch)
    foreach(lower IN LISTS arg_DEPENDS)
        if(NOT TARGET zcl_${lower})
            message(FATAL_ERROR "The module ${name} needs ${lower} in ZCLGUI_MODULES.")
        endif()
        target_include_directories(${ZCL_MODULE} PUBLIC $<TARGET_PROPERTY:zcl_${lower},INTERFACE_INCLUDE_DIRECTORIES>)
        # The forms of a lower module are made before the headers that derive from them are read here.
        add_dependencies(${ZCL_MODULE} zcl_${lower})
    endforeach()

    target_sources(ZCLGui PRIVATE $<TARGET_OBJECTS:${ZCL_MODULE}>)
    add_subdirectory(${arg_FOLDER})
    zcl_compile_forms()
endfunction()

# zcl_compile_forms(): makes the header of each form that zcl_sources gave the module.
# Each header is the output of its own build rule rather than a side effect of the automatic moc step, so the
# build tool knows it before it decides what is out of date: an edited form rebuilds, in the same build, every
# object that reads its header, directly or through a public header, and the library that holds them.
# The rules must stand in the folder that made the module, or the module would not own them.
function(zcl_compile_forms)
    get_target_property(forms ${ZCL_MODULE} ZCL_FORMS)
    if(NOT forms)
        return()
    endif()
    set(generated ${PROJECT_BINARY_DIR}/${ZCL_MODULE}_autogen/include)
    set(headers)
    foreach(form IN LISTS forms)
        get_filename_component(name ${form} NAME_WLE)
        set(header ${generated}/ui_${name}.h)
        add_custom_command(OUTPUT ${header}
            COMMAND Qt5::uic -o ${header} ${form}
            DEPENDS ${form} Qt5::uic
            COMMENT "Compiling the form ${name}.ui"
            VERBATIM)
        list(APPEND headers ${header})
    endforeach()
    # The headers hold no Qt object, so the moc step need not read them.
    set_source_files_properties(${headers} PROPERTIES SKIP_AUTOGEN ON)
    target_sources(${ZCL_MODULE} PRIVATE ${headers})
endfunction()

# zcl_sources(<file>...): adds the calling folder, with these sources, headers and forms, to its module.
# Every header that is not named *_p.h is public and installed.
function(zcl_sources)
    list(TRANSFORM ARGN PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/ OUTPUT_VARIABLE files)
    target_sources(${ZCL_MODULE} PRIVATE ${files})
    # AUTOMOC watches only the list of the folder that made the target, and would miss a header added here.
    set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_FILE})
    target_include_directories(${ZCL_MODULE} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_include_directories(ZCLGui INTERFACE $<BUILD_INTERFACE:${CMAKE_CURRENT_SOURCE_DIR}>)

    # A public header may derive from its form, so the headers that uic makes from the forms are public too.
    set(forms ${files})
    list(FILTER forms INCLUDE REGEX "\\.ui$")
    if(forms)
        set(generated ${PROJECT_BINARY_DIR}/${ZCL_MODULE}_autogen/include)
        target_include_directories(ZCLGui INTERFACE $<BUILD_INTERFACE:${generated}>)
        target_include_directories(${ZCL_MODULE} PUBLIC $<BUILD_INTERFACE:${generated}>)
        set_property(TARGET ${ZCL_MODULE} APPEND PROPERTY ZCL_FORMS ${forms})
        list(TRANSFORM forms REPLACE ".*/([^/]+)\\.ui$" "${generated}/ui_\\1.h")
        install(FILES ${forms} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/ZCLGui)
    endif()

    zcl_keep_public_headers(files)
    install(FILES ${files} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/ZCLGui)
endfunction()

# zcl_keep_public_headers(<list>): removes all other files from the named list.
function(zcl_keep_public_headers listName)
    list(FILTER ${listName} INCLUDE REGEX "\\.h$")
    list(FILTER ${listName} EXCLUDE REGEX "_p\\.h$")
    set(${listName} ${${listName}} PARENT_SCOPE)
endfunction()
