# kadenzo_add_windows_resources(TARGET VERSION_SOURCE ICON): gives TARGET the resources that Windows
# reads from an executable: the icon, a manifest and a version block. The version block is taken
# from the program's own (VERSION_SOURCE), so the About box and the file's properties agree.
function(kadenzo_add_windows_resources target version_source icon)
  set(dir ${PROJECT_SOURCE_DIR}/src/ui/windows)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${version_source})
  file(READ ${version_source} source)

  # The numbers: {{a, b, c, d}, {a, b, c, d}, ...} of the block's definition.
  string(REGEX MATCH "VersionBlock kVersion = \\{\\{([0-9, ]+)\\}, \\{([0-9, ]+)\\}" _ "${source}")
  set(kadenzo_file_version ${CMAKE_MATCH_1})
  set(kadenzo_product_version ${CMAKE_MATCH_2})
  string(REPLACE ", " "." kadenzo_version_dotted "${kadenzo_file_version}")

  # The strings: {"Key", "Value"} or {"Key", kNamedConstant} with the constant in the header.
  get_filename_component(version_header ${version_source} DIRECTORY)
  file(READ ${version_header}/version.h header)
  string(REGEX MATCHALL "\\{\"[A-Za-z]+\", [^}]*\\}" pairs "${source}")
  set(kadenzo_version_strings "")
  foreach(pair IN LISTS pairs)
    string(REGEX MATCH "\\{\"([A-Za-z]+)\", (.*)\\}" _ "${pair}")
    set(key ${CMAKE_MATCH_1})
    set(value ${CMAKE_MATCH_2})
    if(NOT value MATCHES "^\"")
      string(REGEX MATCH "${value}\\[\\] = (\"[^\"]*\")" _ "${header}")
      set(value ${CMAKE_MATCH_1})
    endif()
    string(APPEND kadenzo_version_strings "      VALUE \"${key}\", ${value}\n")
  endforeach()
  if(NOT kadenzo_file_version OR NOT pairs)
    message(FATAL_ERROR "No version block found in ${version_source}")
  endif()

  set(kadenzo_icon ${icon})
  set(kadenzo_manifest ${CMAKE_CURRENT_BINARY_DIR}/${target}.exe.manifest)
  configure_file(${dir}/kadenzo.exe.manifest ${kadenzo_manifest} @ONLY)
  configure_file(${dir}/kadenzo.rc.in ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc @ONLY)
  target_sources(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc)
endfunction()
