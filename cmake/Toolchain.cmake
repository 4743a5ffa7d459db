# The compiler's settings and the libraries that every folder may use.

option(LUROVA_COMPILE_QML "Compile the QML to byte code while building" ON)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_FLAGS_RELEASE "-O1 -DNDEBUG -DQT_NO_DEBUG")
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_AUTOMOC ON)
# Told that this is C++20, the moc of Qt 6.4 reads <concepts> and fails on it.
set(CMAKE_AUTOMOC_COMPILER_PREDEFINES OFF)
set(CMAKE_AUTOGEN_PARALLEL 2)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/bin")
set(QT_QML_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/qml")

# The programs find the shipped files in ../share/lurova, in the build tree as when installed.
set(LUROVA_SHARE_DIR "${CMAKE_BINARY_DIR}/share/lurova")
file(MAKE_DIRECTORY "${LUROVA_SHARE_DIR}")

# Designated initialisers leave out what keeps its default, on purpose.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)
add_compile_definitions(QT_NO_FOREACH)
add_link_options(-fuse-ld=mold)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env "CCACHE_BASEDIR=${CMAKE_SOURCE_DIR}"
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime "${CCACHE}")
    add_compile_options(-fpch-preprocess)
endif()

find_package(Qt6 6.4 REQUIRED COMPONENTS
    Core DBus Gui Multimedia Network Positioning Qml Quick QuickControls2 Sensors Sql Svg Test)
find_package(nlohmann_json REQUIRED)
find_package(PkgConfig REQUIRED)
