# Installing the libraries, the public headers under include/gridgadget/, a CMake package
# (find_package(GridGadget 0.2 CONFIG) gives GridGadget::core, ::headless and ::qt) and a
# pkg-config file. GridGadget::sqlite, the SQLite data source, comes when SQLite was found.
include(CMakePackageConfigHelpers)

set(grid_install_targets grid_core grid_headless)
if(NOT BUILD_SHARED_LIBS)
  list(APPEND grid_install_targets grid_host)
endif()
if(TARGET grid_qt)
  list(APPEND grid_install_targets grid_qt)
endif()
if(TARGET grid_sqlite)
  list(APPEND grid_install_targets grid_sqlite)
endif()
install(TARGETS ${grid_install_targets} EXPORT GridGadgetTargets
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${GRID_PUBLIC_SOURCE_DIR}/gridgadget DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(FILES ${GRID_PUBLIC_DIR}/gridgadget/version.h DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/gridgadget)

set(grid_cmake_dir ${CMAKE_INSTALL_LIBDIR}/cmake/GridGadget)
install(EXPORT GridGadgetTargets NAMESPACE GridGadget:: DESTINATION ${grid_cmake_dir})
set(GRID_WITH_QT OFF)
if(TARGET grid_qt)
  set(GRID_WITH_QT ON)
endif()
set(GRID_WITH_SQLITE OFF)
if(TARGET grid_sqlite)
  set(GRID_WITH_SQLITE ON)
endif()
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/GridGadgetConfig.cmake.in
                              ${PROJECT_BINARY_DIR}/GridGadgetConfig.cmake
                              INSTALL_DESTINATION ${grid_cmake_dir})
# Before 1.0 a minor version may change the interface.
write_basic_package_version_file(${PROJECT_BINARY_DIR}/GridGadgetConfigVersion.cmake
                                 COMPATIBILITY SameMinorVersion)
install(FILES ${PROJECT_BINARY_DIR}/GridGadgetConfig.cmake
              ${PROJECT_BINARY_DIR}/GridGadgetConfigVersion.cmake
        DESTINATION ${grid_cmake_dir})

# Relative to where it lies, so that the installed tree can move.
file(RELATIVE_PATH GRID_PC_TO_PREFIX /prefix/${CMAKE_INSTALL_LIBDIR}/pkgconfig /prefix)
configure_file(${PROJECT_SOURCE_DIR}/cmake/gridgadget.pc.in ${PROJECT_BINARY_DIR}/gridgadget.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/gridgadget.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
