find_program(RSVG_CONVERT rsvg-convert REQUIRED)

# Compiles pictures/NAME.svg into the target as :/pictures/NAME.png, with the NAME@2x.png and
# NAME@3x.png that Qt picks on denser screens. Rendering them here keeps an SVG engine out of the
# running programs.
function(add_pictures target)
    foreach(name IN LISTS ARGN)
        set(drawing ${PROJECT_SOURCE_DIR}/pictures/${name}.svg)
        foreach(zoom 1 2 3)
            string(REPLACE "@1x" "" picture ${CMAKE_CURRENT_BINARY_DIR}/${name}@${zoom}x.png)
            add_custom_command(OUTPUT ${picture} DEPENDS ${drawing} VERBATIM
                COMMAND ${RSVG_CONVERT} --zoom ${zoom} --output ${picture} ${drawing})
            list(APPEND pictures ${picture})
        endforeach()
    endforeach()
    qt_add_resources(${target} ${target}_pictures
        PREFIX /pictures BASE ${CMAKE_CURRENT_BINARY_DIR} FILES ${pictures})
endfunction()
