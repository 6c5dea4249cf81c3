# Resource bundles. Each is compiled into the library and registers itself when the library loads.

# zcl_add_bundle(<name> [ICONS <table>...] [TRANSLATIONS <resource folder> <ts file>...]
#                [FILES <resource path>=<file>...])
# An empty bundle is not made. tools/icongen.cpp describes the icon tables. A file may be the output of a command of the calling folder.
function(zcl_add_bundle name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "ICONS;TRANSLATIONS;FILES")
    set(entries ${arg_FILES})
    foreach(table IN LISTS arg_ICONS)
        _zcl_draw_icons(${table} entries)
    endforeach()
    list(POP_FRONT arg_TRANSLATIONS resourceFolder)
    foreach(catalogue IN LISTS arg_TRANSLATIONS)
        qt5_add_translation(compiled ${catalogue} OPTIONS -silent -nounfinished)
        list(POP_BACK compiled file)
        cmake_path(GET file FILENAME fileName)
        list(APPEND entries "${resourceFolder}/${fileName}=${file}")
    endforeach()

    # A bundle without entries would only make the resource compiler warn.
    if(NOT entries)
        return()
    endif()

    set(listing "")
    set(files "")
    foreach(entry IN LISTS entries)
        if(NOT entry MATCHES "^:?/?([^=]+)=(.+)$")
            message(FATAL_ERROR "Bundle ${name}: '${entry}' is not of the form <resource path>=<file>.")
        endif()
        cmake_path(ABSOLUTE_PATH CMAKE_MATCH_2 OUTPUT_VARIABLE file)
        list(APPEND files ${file})
        string(APPEND listing "    <file alias=\"${CMAKE_MATCH_1}\">${file}</file>\n")
    endforeach()

    set(qrc ${CMAKE_CURRENT_BINARY_DIR}/${name}.qrc)
    set(source ${CMAKE_CURRENT_BINARY_DIR}/qrc_${name}.cpp)
    file(CONFIGURE OUTPUT ${qrc} CONTENT "<RCC><qresource prefix=\"/\">\n${listing}</qresource></RCC>\n" @ONLY)
    # Format 1 holds no file times, which keeps the build reproducible.
    add_custom_command(OUTPUT ${source}
        COMMAND Qt5::rcc --format-version 1 --name ${name} --output ${source} ${qrc}
        DEPENDS ${qrc} ${files}
        COMMENT "Compiling the bundle ${name}"
        VERBATIM)
    add_library(zcl_bundle_${name} OBJECT ${source})
    target_sources(ZCLGui PRIVATE $<TARGET_OBJECTS:zcl_bundle_${name}>)
endfunction()

# Has the icons of a table drawn, and appends their entries to the named list.
function(_zcl_draw_icons table entriesName)
    cmake_path(ABSOLUTE_PATH table)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${table})
    set(ownDrawings ${PROJECT_SOURCE_DIR}/resources/drawings)
    set(folder ${CMAKE_CURRENT_BINARY_DIR}/icons)
    set(pictures "")
    set(drawings "")
    file(STRINGS ${table} rows REGEX "^[^#]")
    foreach(row IN LISTS rows)
        if(NOT row MATCHES "^:?/?([^ \t]+)[ \t]+([^ \t]+)")
            message(FATAL_ERROR "${table}: cannot read the row '${row}'.")
        endif()
        list(APPEND pictures ${folder}/${CMAKE_MATCH_1})
        list(APPEND ${entriesName} "${CMAKE_MATCH_1}=${folder}/${CMAKE_MATCH_1}")
        if(EXISTS ${ownDrawings}/${CMAKE_MATCH_2}.svg)
            list(APPEND drawings ${ownDrawings}/${CMAKE_MATCH_2}.svg)
        endif()
    endforeach()
    if(pictures)
        add_custom_command(OUTPUT ${pictures}
            COMMAND icongen ${table} ${folder} ${ownDrawings} ${ZCL_ICON_DRAWINGS}
            DEPENDS icongen ${table} ${drawings}
            COMMENT "Drawing the icons of ${table}"
            VERBATIM)
    endif()
    set(${entriesName} ${${entriesName}} PARENT_SCOPE)
endfunction()
