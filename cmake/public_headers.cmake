# The public headers: include/gridgadget/, the ground floor that applications and every folder of
# the library include as <gridgadget/NAME> (inside the tree as "gridgadget/NAME"). Only the
# version header is written at configure time, into the build tree beside them. A public header
# that includes one of the library's own folders stops the configuration: it would not compile
# outside this tree.
include(GNUInstallDirs)
set(GRID_PUBLIC_SOURCE_DIR ${PROJECT_SOURCE_DIR}/include)
set(GRID_PUBLIC_DIR ${PROJECT_BINARY_DIR}/include)
set(GRID_PUBLIC_INCLUDE $<BUILD_INTERFACE:${GRID_PUBLIC_SOURCE_DIR}>
                        $<BUILD_INTERFACE:${GRID_PUBLIC_DIR}>
                        $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)

configure_file(${PROJECT_SOURCE_DIR}/cmake/version.h.in ${GRID_PUBLIC_DIR}/gridgadget/version.h @ONLY)

file(GLOB GRID_PUBLIC_HEADERS CONFIGURE_DEPENDS ${GRID_PUBLIC_SOURCE_DIR}/gridgadget/*.h)
foreach(header ${GRID_PUBLIC_HEADERS})
  file(READ ${header} text)
  string(REGEX MATCH "#include \"(api|host|model|format|layout|render|interact|clipboard)/[^\"]*\"" leak "${text}")
  if(leak)
    message(FATAL_ERROR "public header ${header} includes an internal header: ${leak}")
  endif()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${header})
endforeach()
