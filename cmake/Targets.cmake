set(DELIVERY_DIR ${PROJECT_BINARY_DIR}/bin)

# A library with QObject classes and, optionally, Designer layouts.
function(add_qt_library name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "SOURCES;LAYOUTS")
    qt_wrap_ui(layout_headers ${ARG_LAYOUTS})
    add_library(${name} STATIC ${ARG_SOURCES} ${layout_headers})
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
endfunction()

# One of the programs that land in the delivery folder.
function(add_program name library)
    add_executable(${name} ${name}.cpp)
    target_link_libraries(${name} PRIVATE ${library})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${DELIVERY_DIR})
endfunction()

# A shared library that is written to DIRECTORY/MPEGDLL.DLL.
function(add_decoder_library name directory)
    add_library(${name} MODULE ${ARGN})
    set_target_properties(${name} PROPERTIES
        PREFIX "" OUTPUT_NAME MPEGDLL SUFFIX .DLL LIBRARY_OUTPUT_DIRECTORY ${directory})
endfunction()
