include(CMakePackageConfigHelpers)

set(configFolder ${CMAKE_INSTALL_LIBDIR}/cmake/ZCLGui)
install(TARGETS ZCLGui EXPORT ZCLGuiTargets INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/ZCLGui)
install(EXPORT ZCLGuiTargets NAMESPACE ZCLGui:: DESTINATION ${configFolder})

list(JOIN ZCL_QT_MODULES " " qtModules)
configure_file(cmake/ZCLGuiConfig.cmake.in ZCLGuiConfig.cmake @ONLY)
write_basic_package_version_file(ZCLGuiConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES
    ${PROJECT_BINARY_DIR}/ZCLGuiConfig.cmake
    ${PROJECT_BINARY_DIR}/ZCLGuiConfigVersion.cmake
    cmake/QScintilla.cmake
    DESTINATION ${configFolder})
