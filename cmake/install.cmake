# What `cmake --install` puts under the prefix: both shared libraries in one library folder,
# the public headers in include/rastrelle/, a CMake package (find_package(Rastrelle) gives the
# imported target Rastrelle::Rastrelle) and a pkg-config file. The Runtime component is what a
# host ships beside itself; Development adds what building a host needs.
include(CMakePackageConfigHelpers)

set(RASTRELLE_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/Rastrelle)

install(TARGETS KX_Rastrelle KX_Log EXPORT RastrelleTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT Runtime NAMELINK_COMPONENT Development)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/include/rastrelle DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}
  COMPONENT Development FILES_MATCHING PATTERN "*.h")

install(EXPORT RastrelleTargets NAMESPACE Rastrelle:: DESTINATION ${RASTRELLE_CMAKE_DIR} COMPONENT Development)
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/RastrelleConfig.cmake.in
  ${PROJECT_BINARY_DIR}/RastrelleConfig.cmake INSTALL_DESTINATION ${RASTRELLE_CMAKE_DIR})
# Before 1.0 a minor version may change the interface.
write_basic_package_version_file(${PROJECT_BINARY_DIR}/RastrelleConfigVersion.cmake
  COMPATIBILITY SameMinorVersion)
install(FILES ${PROJECT_BINARY_DIR}/RastrelleConfig.cmake ${PROJECT_BINARY_DIR}/RastrelleConfigVersion.cmake
  DESTINATION ${RASTRELLE_CMAKE_DIR} COMPONENT Development)

# The pkg-config file names the prefix of the install itself (given at install time with
# --prefix, or at configure time), so it is written when the install runs.
foreach(dir LIBDIR INCLUDEDIR)
  if(IS_ABSOLUTE ${CMAKE_INSTALL_${dir}})
    set(RASTRELLE_PC_${dir} ${CMAKE_INSTALL_${dir}})
  else()
    set(RASTRELLE_PC_${dir} "\${prefix}/${CMAKE_INSTALL_${dir}}")
  endif()
endforeach()
set(RASTRELLE_PC_TEMPLATE ${PROJECT_BINARY_DIR}/rastrelle.pc.in)
set(RASTRELLE_PC_FILE ${PROJECT_BINARY_DIR}/rastrelle.pc)
set(RASTRELLE_PC_PREFIX "@RASTRELLE_PC_PREFIX@")  # left for the install step
configure_file(${CMAKE_CURRENT_LIST_DIR}/rastrelle.pc.in ${RASTRELLE_PC_TEMPLATE} @ONLY)
install(CODE "set(RASTRELLE_PC_PREFIX \"\${CMAKE_INSTALL_PREFIX}\")
  configure_file(\"${RASTRELLE_PC_TEMPLATE}\" \"${RASTRELLE_PC_FILE}\" @ONLY)" COMPONENT Development)
install(FILES ${RASTRELLE_PC_FILE} DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig COMPONENT Development)
