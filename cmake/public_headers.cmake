# The public headers under the names applications include, <gridgadget/NAME>, written into the
# build tree (and installed from there) with the includes between them renamed alike. A public
# header that still includes one of the library's own folders stops the configuration: it would
# not compile outside this tree.
include(GNUInstallDirs)
set(GRID_PUBLIC_DIR ${PROJECT_BINARY_DIR}/include)
set(GRID_PUBLIC_INCLUDE $<BUILD_INTERFACE:${GRID_PUBLIC_DIR}>
                        $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)

# source path in this tree -> name under gridgadget/
set(GRID_PUBLIC_HEADERS
  api/grid.h grid.h
  api/grid_constants.h grid_constants.h
  host/host.h host.h
  host/grid_reader.h grid_reader.h
  host/headless/headless_control.h headless_host.h
  host/qt/qt_host.h qt_host.h)

configure_file(${PROJECT_SOURCE_DIR}/cmake/version.h.in ${GRID_PUBLIC_DIR}/gridgadget/version.h @ONLY)

function(grid_write_public_headers)
  set(pairs ${GRID_PUBLIC_HEADERS})
  while(pairs)
    list(POP_FRONT pairs source name)
    file(READ ${PROJECT_SOURCE_DIR}/${source} text)
    set(renames ${GRID_PUBLIC_HEADERS})
    while(renames)
      list(POP_FRONT renames from to)
      string(REPLACE "#include \"${from}\"" "#include \"gridgadget/${to}\"" text "${text}")
    endwhile()
    string(REGEX MATCH "#include \"(api|host|model|format|layout|render|interact|clipboard)/[^\"]*\"" leak "${text}")
    if(leak)
      message(FATAL_ERROR "public header ${source} includes an internal header: ${leak}")
    endif()
    file(CONFIGURE OUTPUT ${GRID_PUBLIC_DIR}/gridgadget/${name} CONTENT "${text}" @ONLY)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${source})
  endwhile()
endfunction()
grid_write_public_headers()
