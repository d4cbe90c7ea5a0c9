# The action icons come from the breeze icon theme (breeze-icon-theme, LGPL-3+, see
# LICENSE-breeze-icons.txt): icon-map.txt gives each resource name its theme icon, and a
# resource file built from it puts the pictures into the program, so the desktop's own
# theme plays no part at run time. A picture named with ".svg" is one of the program's
# own, in the folder beside the map.
set(KVZ_ICON_THEME_DIR "/usr/share/icons/breeze" CACHE PATH "The breeze icon theme folder")
set(icon_map ${CMAKE_CURRENT_LIST_DIR}/icon-map.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${icon_map})
file(STRINGS ${icon_map} icon_lines ENCODING UTF-8)
set(icon_qrc_body "")
foreach(line IN LISTS icon_lines)
    if(line MATCHES "^#" OR line STREQUAL "")
        continue()
    endif()
    string(REPLACE ";" "|" line "${line}")
    string(REGEX MATCH "^([^|]+)\\|(.+)$" matched "${line}")
    set(resource "${CMAKE_MATCH_1}")
    set(source "${CMAKE_MATCH_2}")
    if(source MATCHES "\\.svg$")
        set(picture "${CMAKE_CURRENT_LIST_DIR}/${source}")
    else()
        set(picture "${KVZ_ICON_THEME_DIR}/${source}.svg")
    endif()
    if(NOT EXISTS "${picture}")
        message(FATAL_ERROR "Icon ${picture} for ${resource} is missing; run scripts/install-deps.sh")
    endif()
    get_filename_component(picture "${picture}" REALPATH)
    string(APPEND icon_qrc_body "        <file alias=\"Resources/${resource}\">${picture}</file>\n")
endforeach()
set(KVZ_ICONS_QRC ${CMAKE_CURRENT_BINARY_DIR}/kvzicons.qrc)
file(WRITE ${KVZ_ICONS_QRC}.in
     "<RCC>\n    <qresource prefix=\"/KVZMainWindow\">\n${icon_qrc_body}    </qresource>\n</RCC>\n")
configure_file(${KVZ_ICONS_QRC}.in ${KVZ_ICONS_QRC} COPYONLY)
