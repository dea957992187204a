# Every outside library, as an imported target. The packages are listed in scripts/packages.txt.

find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Widgets PrintSupport Network SerialPort Test)
find_package(OpenSSL 3 REQUIRED)
find_package(LibXml2 REQUIRED)
find_package(CURL REQUIRED)
find_package(ZLIB REQUIRED)
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(XmlSec REQUIRED IMPORTED_TARGET xmlsec1-openssl)
# Only the tests speak to a real display's server themselves.
pkg_check_modules(Xcb REQUIRED IMPORTED_TARGET xcb)

# For libraries that ship neither a CMake package nor a pkg-config file.
function(velvora_import target library header)
    find_library(${library}_LIBRARY ${library} REQUIRED)
    find_path(${library}_INCLUDE_DIR ${header} REQUIRED)
    add_library(${target} UNKNOWN IMPORTED)
    set_target_properties(${target} PROPERTIES
        IMPORTED_LOCATION "${${library}_LIBRARY}"
        INTERFACE_INCLUDE_DIRECTORIES "${${library}_INCLUDE_DIR}")
endfunction()

velvora_import(Firebird::Client fbclient ibase.h)
velvora_import(Zint::Zint zint zint.h)

# A library that the program loads when it first needs it, rather than at its start: the target gives what its
# headers need, from the target `headers` or the folder `include_dir`, and VELVORA_<NAME> names the file to load, by its
# SONAME where the system has them.
function(velvora_load_when_used target library headers)
    cmake_path(GET library FILENAME file)
    if(CMAKE_OBJDUMP)
        execute_process(COMMAND "${CMAKE_OBJDUMP}" -p "${library}" OUTPUT_VARIABLE header ERROR_QUIET)
        if(header MATCHES "SONAME +([^\n]+)")
            set(file "${CMAKE_MATCH_1}")
        endif()
    endif()
    string(REGEX REPLACE ".*::" "" name "${target}")
    string(TOUPPER "${name}" name)
    add_library(${target} INTERFACE IMPORTED)
    set_target_properties(${target} PROPERTIES INTERFACE_COMPILE_DEFINITIONS "VELVORA_${name}=\"${file}\"")
    if(TARGET ${headers})
        foreach(property INTERFACE_INCLUDE_DIRECTORIES INTERFACE_COMPILE_OPTIONS)
            set_property(TARGET ${target} APPEND PROPERTY ${property} "$<TARGET_PROPERTY:${headers},${property}>")
        endforeach()
    else()
        set_target_properties(${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${headers}")
    endif()
endfunction()

velvora_load_when_used(Libraries::Libcurl "${CURL_LIBRARY}" "${CURL_INCLUDE_DIRS}")
velvora_load_when_used(Libraries::Zint "${zint_LIBRARY}" "${zint_INCLUDE_DIR}")
find_library(xmlsec_openssl_LIBRARY xmlsec1-openssl REQUIRED)
velvora_load_when_used(Libraries::Xmlsec "${xmlsec_openssl_LIBRARY}" PkgConfig::XmlSec)
