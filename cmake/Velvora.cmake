# One folder, one target. A folder's CMakeLists.txt is a single call:
#
#   velvora_library([WIDGETS] [USES <our targets>...] [LINKS <outside libraries>...] [RESOURCES <files>...])
#
# The target is named after the folder (src/dfe/nfe is dfe_nfe, tests/support/net is support_net) and holds every
# source below it that no deeper CMakeLists.txt claims. RESOURCES are compiled in, as ":/<target>/<file>".

# An area may use only itself and the areas before it.
set(VELVORA_AREAS base data ui report ecf dfe sped boleto shell commercial store fiscal app)
# Plain data that depends on base alone and serves areas on both sides of its own.
set(VELVORA_USABLE_ANYWHERE dfe_municipios)

function(velvora_add_folders root)
    file(GLOB_RECURSE lists CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${root}/CMakeLists.txt")
    list(TRANSFORM lists REPLACE "/CMakeLists.txt$" "")
    list(SORT lists)
    foreach(folder IN LISTS lists)
        add_subdirectory("${folder}")
    endforeach()
endfunction()

# Sets `root` (src, tests, ...), `name` and `area` for the current folder.
macro(velvora_identify_folder)
    file(RELATIVE_PATH steps "${PROJECT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}")
    string(REPLACE "/" ";" steps "${steps}")
    list(POP_FRONT steps root)
    list(GET steps 0 area)
    list(JOIN steps "_" name)
endmacro()

function(velvora_folder_sources result)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" *.cpp *.h)
    file(GLOB_RECURSE nested RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" CMakeLists.txt)
    list(REMOVE_ITEM nested CMakeLists.txt)
    foreach(list IN LISTS nested)
        cmake_path(GET list PARENT_PATH folder)
        list(FILTER sources EXCLUDE REGEX "^${folder}/")
    endforeach()
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

function(velvora_check_layering name area)
    list(FIND VELVORA_AREAS ${area} own_level)
    foreach(used IN LISTS ARGN)
        string(REGEX REPLACE "_.*" "" used_area ${used})
        list(FIND VELVORA_AREAS ${used_area} used_level)
        if(used_level GREATER own_level AND NOT used IN_LIST VELVORA_USABLE_ANYWHERE)
            message(FATAL_ERROR "${name} may not use ${used}: take a callback and let app/ supply it")
        endif()
    endforeach()
endfunction()

# Precompiled headers are built once for each kind of code and shared by all targets of that kind.
function(velvora_precompiled_header name)
    cmake_parse_arguments(arg "" "" "LINKS;HEADERS" ${ARGN})
    file(CONFIGURE OUTPUT "${PROJECT_BINARY_DIR}/${name}.cpp" CONTENT "\n")
    add_library(${name} OBJECT EXCLUDE_FROM_ALL "${PROJECT_BINARY_DIR}/${name}.cpp")
    target_link_libraries(${name} PRIVATE ${arg_LINKS})
    list(TRANSFORM arg_HEADERS REPLACE "(.+)" "<\\1>")
    target_precompile_headers(${name} PRIVATE ${arg_HEADERS})
endfunction()

set(VELVORA_CORE_HEADERS algorithm array chrono deque functional map memory optional ranges set span string_view
    unordered_map variant vector QByteArray QDateTime QDir QFile QHash QMap QRegularExpression QSet QString QStringList)
set(VELVORA_WIDGET_HEADERS QApplication QBoxLayout QCheckBox QComboBox QDialog QKeyEvent QLabel QLineEdit QPainter
    QPushButton QTabWidget QTableView)
velvora_precompiled_header(pch_core LINKS Qt6::Core HEADERS ${VELVORA_CORE_HEADERS})
velvora_precompiled_header(pch_widgets LINKS Qt6::Widgets HEADERS ${VELVORA_CORE_HEADERS} ${VELVORA_WIDGET_HEADERS})

# What libraries, tests, tools and benchmarks have in common. Reads the caller's `root` and parsed arguments.
function(velvora_configure_target target)
    set(pch pch_core)
    target_include_directories(${target} PRIVATE "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${target} PUBLIC Qt6::Core ${arg_USES} ${arg_LINKS})
    if(arg_WIDGETS)
        set(pch pch_widgets)
        target_link_libraries(${target} PUBLIC Qt6::Widgets)
        set_target_properties(${target} PROPERTIES AUTOMOC ON AUTOGEN_ORIGIN_DEPENDS OFF)
    endif()
    if(NOT root STREQUAL "src")
        target_include_directories(${target} PRIVATE "${PROJECT_SOURCE_DIR}/tests" "${PROJECT_SOURCE_DIR}/${root}")
    endif()
    if(root STREQUAL "tests")
        string(APPEND pch _tests)
        target_link_libraries(${target} PUBLIC GTest::gmock)
    endif()
    target_precompile_headers(${target} REUSE_FROM ${pch})
    if(arg_RESOURCES)
        qt_add_resources(${target} ${target}_resources PREFIX "/${target}" FILES ${arg_RESOURCES})
    endif()
endfunction()

function(velvora_library)
    cmake_parse_arguments(arg "WIDGETS" "" "USES;LINKS;RESOURCES" ${ARGN})
    velvora_identify_folder()
    velvora_folder_sources(sources)
    if(root STREQUAL "src")
        velvora_check_layering(${name} ${area} ${arg_USES})
    endif()
    add_library(${name} STATIC ${sources})
    velvora_configure_target(${name})
endfunction()

# A module of our own that the program loads when it first needs it, so that its start does not pay for the outside
# libraries in LINKS: it lies beside the programs, and its sources use only headers of ours. Only what is marked
# visible leaves it.
function(velvora_module)
    cmake_parse_arguments(arg "" "" "LINKS" ${ARGN})
    velvora_identify_folder()
    velvora_folder_sources(sources)
    add_library(${name} MODULE ${sources})
    target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${name} PRIVATE Qt6::Core ${arg_LINKS})
    set_target_properties(${name} PROPERTIES PREFIX "" LIBRARY_OUTPUT_DIRECTORY "${CMAKE_RUNTIME_OUTPUT_DIRECTORY}"
        CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
    install(TARGETS ${name} LIBRARY DESTINATION .)
endfunction()

# velvora_program(<name> ...), with the arguments of velvora_library.
function(velvora_program program)
    cmake_parse_arguments(arg "WIDGETS" "" "USES;LINKS;RESOURCES" ${ARGN})
    velvora_identify_folder()
    velvora_folder_sources(sources)
    add_executable(${program} ${sources})
    velvora_configure_target(${program})
endfunction()
