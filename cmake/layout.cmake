# Every library and program is built into the place that it has under C:\ZOL, so the build tree
# holds a working installation too.
set(ZOL_LAYOUT ${PROJECT_BINARY_DIR}/ZOL)

# Builds all that is installed, and no test.
add_custom_target(installation)

set(CMAKE_BUILD_RPATH_USE_ORIGIN ON)
set(CMAKE_INSTALL_RPATH "$ORIGIN;$ORIGIN/..")
set(CMAKE_INSTALL_DEFAULT_COMPONENT_NAME standin)

# The libraries exchange their files in this folder, and none of them makes it.
install(DIRECTORY DESTINATION TMP COMPONENT product)

# zol_place(TARGET FOLDER COMPONENT): builds and installs TARGET in C:\ZOL\FOLDER. COMPONENT is
# `product` or `standin`.
function(zol_place target folder component)
  add_dependencies(installation ${target})
  set_target_properties(${target} PROPERTIES
    PREFIX ""
    LIBRARY_OUTPUT_DIRECTORY ${ZOL_LAYOUT}/${folder}
    RUNTIME_OUTPUT_DIRECTORY ${ZOL_LAYOUT}/${folder})
  install(TARGETS ${target}
    LIBRARY DESTINATION ${folder} COMPONENT ${component}
    RUNTIME DESTINATION ${folder} COMPONENT ${component})
endfunction()

# zol_plugin(NAME FOLDER f COMPONENT c EXPORTS ... SOURCES ... LINK ...): a library that is loaded
# by its path. It is called NAME.dll on every system and exports EXPORTS alone, on Windows at the
# ordinals 1, 2, ...
function(zol_plugin name)
  cmake_parse_arguments(arg "" "FOLDER;COMPONENT" "EXPORTS;SOURCES;LINK" ${ARGN})
  add_library(${name} MODULE ${arg_SOURCES})
  target_link_libraries(${name} PRIVATE ${arg_LINK})
  set_target_properties(${name} PROPERTIES SUFFIX ".dll")
  zol_place(${name} ${arg_FOLDER} ${arg_COMPONENT})

  if(WIN32)
    set(text "EXPORTS\n")
    set(ordinal 0)
    foreach(entry IN LISTS arg_EXPORTS)
      math(EXPR ordinal "${ordinal} + 1")
      string(APPEND text "  ${entry} @${ordinal}\n")
    endforeach()
    set(list_file ${CMAKE_CURRENT_BINARY_DIR}/${name}.def)
    target_sources(${name} PRIVATE ${list_file})
    target_link_options(${name} PRIVATE LINKER:--exclude-all-symbols)
  else()
    list(JOIN arg_EXPORTS "; " entries)
    set(text "{ global: ${entries}; local: *; };\n")
    set(list_file ${CMAKE_CURRENT_BINARY_DIR}/${name}.map)
    target_link_options(${name} PRIVATE LINKER:--version-script=${list_file})
    set_target_properties(${name} PROPERTIES LINK_DEPENDS ${list_file})
  endif()
  file(CONFIGURE OUTPUT ${list_file} CONTENT "\${text}")

  # This also draws an entry point out of a static library.
  foreach(entry IN LISTS arg_EXPORTS)
    target_link_options(${name} PRIVATE LINKER:--require-defined=${entry})
  endforeach()
endfunction()
