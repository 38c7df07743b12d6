# What `cmake --install` puts where, under the prefix, by component:
#   Library      lib/<multiarch>/liblexiquanta.so.1 (and .so.1.2.1)
#   Development  include/lexiquanta/ (lexiquanta.h, export.h, version.h),
#                lib/<multiarch>/liblexiquanta.so and liblexiquanta.a,
#                lib/<multiarch>/cmake/Lexiquanta/, lib/<multiarch>/pkgconfig/lexiquanta.pc
#   Cli          bin/lexiquanta-cli, its manual page and bash completion
#   Runtime      bin/lexiquanta, the desktop entry, the icons (SVG and PNG
#                16-256 px), the AppStream metainfo, the manual page,
#                share/doc/lexiquanta/License.txt
#   Python       the package lexiquanta in lib/python3/dist-packages/
#                (LQ_PYTHON_INSTALL_DIR; Debian's layout)
# The library folder is GNUInstallDirs' CMAKE_INSTALL_LIBDIR: lib/<multiarch>
# on Debian for the prefix /usr (the packaged build passes it), lib or lib64
# elsewhere.

include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

# ---- The library

install(TARGETS lq_api_shared lq_api_static
    EXPORT LexiquantaTargets
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT Library
        NAMELINK_COMPONENT Development
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT Development)
install(FILES
    ${PROJECT_SOURCE_DIR}/include/lexiquanta/lexiquanta.h
    ${PROJECT_BINARY_DIR}/include/lexiquanta/export.h
    ${PROJECT_BINARY_DIR}/include/lexiquanta/version.h
    DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/lexiquanta COMPONENT Development)

set(lq_cmake_dir ${CMAKE_INSTALL_LIBDIR}/cmake/Lexiquanta)
install(EXPORT LexiquantaTargets
    NAMESPACE Lexiquanta::
    DESTINATION ${lq_cmake_dir}
    COMPONENT Development)
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/LexiquantaConfig.cmake.in
    ${PROJECT_BINARY_DIR}/LexiquantaConfig.cmake
    INSTALL_DESTINATION ${lq_cmake_dir})
# A program built against 1.x runs with any later 1.y (the SONAME's promise).
write_basic_package_version_file(${PROJECT_BINARY_DIR}/LexiquantaConfigVersion.cmake
    COMPATIBILITY SameMajorVersion)
install(FILES
    ${PROJECT_BINARY_DIR}/LexiquantaConfig.cmake
    ${PROJECT_BINARY_DIR}/LexiquantaConfigVersion.cmake
    DESTINATION ${lq_cmake_dir} COMPONENT Development)

# The pkg-config file finds the prefix from its own place, so the install tree
# can be moved or installed under another --prefix than the configured one.
set(lq_pkgconfig_dir ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
cmake_path(ABSOLUTE_PATH lq_pkgconfig_dir BASE_DIRECTORY ${CMAKE_INSTALL_PREFIX}
    OUTPUT_VARIABLE lq_pkgconfig_full)
file(RELATIVE_PATH lq_pc_to_prefix ${lq_pkgconfig_full} ${CMAKE_INSTALL_PREFIX})
string(REGEX REPLACE "/$" "" lq_pc_to_prefix "${lq_pc_to_prefix}")
foreach(dir LIBDIR INCLUDEDIR)
    if(IS_ABSOLUTE ${CMAKE_INSTALL_${dir}})
        set(lq_pc_${dir} ${CMAKE_INSTALL_${dir}})
    else()
        set(lq_pc_${dir} "\${prefix}/${CMAKE_INSTALL_${dir}}")
    endif()
endforeach()
configure_file(${CMAKE_CURRENT_LIST_DIR}/lexiquanta.pc.in ${PROJECT_BINARY_DIR}/lexiquanta.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/lexiquanta.pc
    DESTINATION ${lq_pkgconfig_dir} COMPONENT Development)

# ---- The command-line tool, its manual page and bash completion

if(TARGET lexiquanta-cli)
    install(TARGETS lexiquanta-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT Cli)
    install(FILES ${PROJECT_BINARY_DIR}/lexiquanta-cli.1
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT Cli)
    install(FILES ${PROJECT_SOURCE_DIR}/cli/completion.bash
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions
        RENAME lexiquanta-cli COMPONENT Cli)
endif()

# ---- The desktop program, its desktop entry, icons, metainfo and documents

if(TARGET lexiquanta)
    install(TARGETS lexiquanta RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT Runtime)
    install(FILES ${PROJECT_SOURCE_DIR}/ui/lexiquanta.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT Runtime)
    install(FILES ${PROJECT_SOURCE_DIR}/ui/org.example.lexiquanta.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT Runtime)
    install(FILES ${PROJECT_SOURCE_DIR}/ui/resources/lexiquanta.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps COMPONENT Runtime)
    foreach(size IN LISTS lq_icon_sizes)
        install(FILES ${PROJECT_SOURCE_DIR}/ui/resources/icons/lexiquanta-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME lexiquanta.png COMPONENT Runtime)
    endforeach()
    install(FILES ${PROJECT_BINARY_DIR}/lexiquanta.1
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT Runtime)
    # The Help menu opens the licence from here (ui/U_about.cpp).
    install(FILES ${PROJECT_SOURCE_DIR}/LICENSE
        DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME License.txt COMPONENT Runtime)
endif()

# ---- The Python package, when it is built

if(TARGET lq_python)
    install(TARGETS lq_python
        LIBRARY DESTINATION ${LQ_PYTHON_INSTALL_DIR}/lexiquanta COMPONENT Python)
    install(FILES ${LQ_PYTHON_PACKAGE_FILES}
        DESTINATION ${LQ_PYTHON_INSTALL_DIR}/lexiquanta COMPONENT Python)
endif()
