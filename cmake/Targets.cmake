# How a folder becomes a library. Sources are found by globbing, so a new file needs no line anywhere.

# Qt's and the standard library's headers, compiled once for all targets.
file(CONFIGURE OUTPUT "${CMAKE_BINARY_DIR}/Precompiled.cpp" CONTENT "")
add_library(lurova_precompiled OBJECT "${CMAKE_BINARY_DIR}/Precompiled.cpp")
set_target_properties(lurova_precompiled PROPERTIES AUTOMOC OFF)
target_link_libraries(lurova_precompiled PRIVATE Qt6::Core Qt6::Gui Qt6::Qml)
target_precompile_headers(lurova_precompiled PRIVATE
    <algorithm> <array> <cmath> <coroutine> <functional> <map> <memory> <optional> <variant> <vector>
    <QAbstractListModel> <QColor> <QCoreApplication> <QDateTime> <QDebug> <QDir> <QHash> <QImage> <QObject>
    <QPointer> <QRandomGenerator> <QRegularExpression> <QSet> <QUrl> <QVariant> <QtQml/qqml.h>)

function(lurova_precompile target)
    target_link_libraries(${target} PRIVATE Qt6::Core Qt6::Gui Qt6::Qml)
    target_precompile_headers(${target} REUSE_FROM lurova_precompiled)
endfunction()

add_custom_target(programs)
add_custom_target(lint)

# Ninja re-runs moc only for the files it already knows, so a header added after the first build would stay
# without its meta-object code. When the list of sources changes, moc's stamp is dropped and it looks again.
function(lurova_refresh_moc_on_new_files target sources)
    string(REPLACE ";" "\n" listing "${sources}")
    set(known "${CMAKE_CURRENT_BINARY_DIR}/${target}.sources")
    set(before "")
    if(EXISTS "${known}")
        file(READ "${known}" before)
    endif()
    if(NOT before STREQUAL "${listing}")
        file(WRITE "${known}" "${listing}")
        file(REMOVE "${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp")
    endif()
endfunction()

# lurova_library(<name> [FOLDER <dir>] [EXCEPT <regex>] [QML <uri>] [LINKS <target>...])
# Makes lurova_<name> of everything in the folder (by default <name>/), and with QML also a QML module.
function(lurova_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "FOLDER;EXCEPT;QML" "LINKS")
    set(target lurova_${name})
    if(NOT arg_FOLDER)
        set(arg_FOLDER ${name})
    endif()

    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}"
        "${arg_FOLDER}/*.h" "${arg_FOLDER}/*.cpp" "${arg_FOLDER}/*.qml")
    list(FILTER sources EXCLUDE REGEX "(^|/)main\\.cpp$")
    if(arg_EXCEPT)
        list(FILTER sources EXCLUDE REGEX "${arg_EXCEPT}")
    endif()
    set(views ${sources})
    list(FILTER views INCLUDE REGEX "\\.qml$")
    list(FILTER sources EXCLUDE REGEX "\\.qml$")

    add_library(${target} STATIC ${sources})
    lurova_refresh_moc_on_new_files(${target} "${sources}")
    set_target_properties(${target} PROPERTIES LINKER_LANGUAGE CXX)
    target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${target} PUBLIC ${arg_LINKS})
    lurova_precompile(${target})
    if(arg_QML)
        lurova_qml_module(${target} ${arg_QML} "${sources}" "${views}")
    endif()
endfunction()

function(lurova_qml_module target uri sources views)
    # Sub-folders are flattened, so that every view sees every type of its module.
    foreach(view IN LISTS views)
        cmake_path(GET view FILENAME alias)
        file(STRINGS "${view}" singleton REGEX "^pragma Singleton")
        set_source_files_properties("${view}" PROPERTIES QT_RESOURCE_ALIAS "${alias}")
        if(singleton)
            set_source_files_properties("${view}" PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
        endif()
    endforeach()

    if(NOT LUROVA_COMPILE_QML)
        set(no_cache NO_CACHEGEN)
    endif()
    string(REPLACE "." "/" path ${uri})
    get_property(lower_modules GLOBAL PROPERTY LUROVA_QML_URIS)
    set_target_properties(${target} PROPERTIES QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)
    qt_add_qml_module(${target} URI ${uri} VERSION 1.0 RESOURCE_PREFIX /qml NO_LINT ${no_cache}
        OUTPUT_DIRECTORY "${QT_QML_OUTPUT_DIRECTORY}/${path}"
        DEPENDENCIES QtQuick ${lower_modules} QML_FILES ${views})
    lurova_precompile(${target}plugin)
    set_property(GLOBAL APPEND PROPERTY LUROVA_QML_URIS ${uri})
    set_property(GLOBAL APPEND PROPERTY LUROVA_QML_PLUGINS ${target}plugin)

    # The generated type registration includes each header by its bare name.
    list(TRANSFORM sources REPLACE "/[^/]+$" "" OUTPUT_VARIABLE folders)
    list(REMOVE_DUPLICATES folders)
    list(TRANSFORM folders PREPEND "${CMAKE_CURRENT_SOURCE_DIR}/")
    set_source_files_properties("${CMAKE_CURRENT_BINARY_DIR}/${target}_qmltyperegistrations.cpp"
        PROPERTIES INCLUDE_DIRECTORIES "${folders}")

    if(views)
        list(TRANSFORM views REPLACE "^.*/" "${QT_QML_OUTPUT_DIRECTORY}/${path}/" OUTPUT_VARIABLE copies)
        add_custom_target(lint-${target}
            COMMAND "${PROJECT_SOURCE_DIR}/tools/lint-qml" "$<TARGET_FILE:Qt6::qmllint>"
                "${QT_QML_OUTPUT_DIRECTORY}" ${copies})
        add_dependencies(lint-${target} ${target})
        add_dependencies(lint lint-${target})
    endif()
endfunction()

# lurova_program(<name> SOURCES <file>... LINKS <target>...): a program that ships.
function(lurova_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LINKS")
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE ${arg_LINKS})
    add_dependencies(programs ${name})
    install(TARGETS ${name})
endfunction()
