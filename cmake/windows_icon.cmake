# The icon of a Windows program, embedded as its first icon resource: Explorer, the start menu
# and the uninstall list show it, and Qt takes "IDI_ICON1" for every window that sets none of
# its own. Made at build time from the program's picture in packaging/.
#   velmora_windows_icon(TARGET picture.svg)
# A native build without the two tools goes without the icon, as it did before.
enable_language(RC)
find_program(VELMORA_PYTHON python3)
find_program(VELMORA_RSVG_CONVERT rsvg-convert)

function(velmora_windows_icon target svg)
  if(NOT VELMORA_PYTHON OR NOT VELMORA_RSVG_CONVERT)
    message(STATUS "${target}: no icon (python3 and rsvg-convert draw it)")
    return()
  endif()
  set(ico ${CMAKE_CURRENT_BINARY_DIR}/${target}.ico)
  set(rc ${CMAKE_CURRENT_BINARY_DIR}/${target}_icon.rc)
  add_custom_command(
    OUTPUT ${ico}
    COMMAND ${VELMORA_PYTHON} ${CMAKE_SOURCE_DIR}/packaging/windows/make-icon ${svg} ${ico}
    DEPENDS ${svg} ${CMAKE_SOURCE_DIR}/packaging/windows/make-icon
    COMMENT "Icon ${target}.ico"
    VERBATIM)
  file(WRITE ${rc}.in "IDI_ICON1 ICON \"${ico}\"\n")
  configure_file(${rc}.in ${rc} COPYONLY)
  # windres reports no dependencies of its own.
  set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS ${ico})
  target_sources(${target} PRIVATE ${rc})
endfunction()
