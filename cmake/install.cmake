# What `cmake --install` puts where, under the prefix:
#   bin/                       lexiquanta, lexiquanta-cli
#   lib/                       the engine's static libraries
#   include/lexiquanta/        lexiquanta.h and the headers it includes
#   lib/cmake/Lexiquanta/      the package for find_package(Lexiquanta)
#   lib/pkgconfig/             lexiquanta.pc
#   share/applications/        lexiquanta.desktop
#   share/icons/hicolor/scalable/apps/  lexiquanta.svg
#   share/doc/lexiquanta/      License.txt
#   share/man/man1/            lexiquanta.1, lexiquanta-cli.1
#   share/bash-completion/completions/  lexiquanta-cli
#   lib/python3/dist-packages/ the Python module lexiquanta and its stub
#                              (LQ_PYTHON_INSTALL_DIR; Debian's layout)
# The runtime parts are in the component Runtime, the Python module in the
# component Python, the rest in Development.

include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

# The engine as consumers see it: one header and one target that brings the
# three libraries along. Lexiquanta::lexiquanta in this tree as in an install.
add_library(lq_public INTERFACE)
add_library(Lexiquanta::lexiquanta ALIAS lq_public)
target_include_directories(lq_public INTERFACE
    $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/include>
    $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
target_link_libraries(lq_public INTERFACE lq_engine lq_input lq_batch)
target_compile_features(lq_public INTERFACE cxx_std_20)

set_target_properties(lq_public PROPERTIES EXPORT_NAME lexiquanta)
set_target_properties(lq_engine PROPERTIES EXPORT_NAME engine OUTPUT_NAME lexiquanta-engine)
set_target_properties(lq_input PROPERTIES EXPORT_NAME input OUTPUT_NAME lexiquanta-input)
set_target_properties(lq_batch PROPERTIES EXPORT_NAME batch OUTPUT_NAME lexiquanta-batch)

# The headers share one folder, so their includes of one another ("idioma.h")
# resolve beside them; consumers write <lexiquanta/lexiquanta.h>.
set(lq_public_headers
    ${PROJECT_SOURCE_DIR}/include/lexiquanta/lexiquanta.h
    ${PROJECT_SOURCE_DIR}/engine/codepage.h
    ${PROJECT_SOURCE_DIR}/engine/currency.h
    ${PROJECT_SOURCE_DIR}/engine/digits.h
    ${PROJECT_SOURCE_DIR}/engine/idioma.h
    ${PROJECT_SOURCE_DIR}/engine/numwords.h
    ${PROJECT_SOURCE_DIR}/engine/pais.h
    ${PROJECT_SOURCE_DIR}/engine/typed_number.h
    ${PROJECT_SOURCE_DIR}/input/input_rules.h
    ${PROJECT_SOURCE_DIR}/batch/batch.h
    ${PROJECT_SOURCE_DIR}/batch/series.h
)

install(TARGETS lq_public lq_engine lq_input lq_batch
    EXPORT LexiquantaTargets
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT Development)
install(FILES ${lq_public_headers}
    DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/lexiquanta COMPONENT Development)

set(lq_cmake_dir ${CMAKE_INSTALL_LIBDIR}/cmake/Lexiquanta)
install(EXPORT LexiquantaTargets
    NAMESPACE Lexiquanta::
    DESTINATION ${lq_cmake_dir}
    COMPONENT Development)
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/LexiquantaConfig.cmake.in
    ${PROJECT_BINARY_DIR}/LexiquantaConfig.cmake
    INSTALL_DESTINATION ${lq_cmake_dir})
# Before 2.0 a minor version may change the interface, so only the same
# major.minor satisfies a request.
write_basic_package_version_file(${PROJECT_BINARY_DIR}/LexiquantaConfigVersion.cmake
    COMPATIBILITY SameMinorVersion)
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

# The programs, the desktop entry and icon, and the documents.
install(TARGETS lexiquanta-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT Runtime)
if(TARGET lexiquanta)
    install(TARGETS lexiquanta RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT Runtime)
    install(FILES ${PROJECT_SOURCE_DIR}/ui/lexiquanta.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT Runtime)
    install(FILES ${PROJECT_SOURCE_DIR}/ui/resources/lexiquanta.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps COMPONENT Runtime)
    install(FILES ${PROJECT_BINARY_DIR}/lexiquanta.1
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT Runtime)
endif()
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE
    DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME License.txt COMPONENT Runtime)

# The command-line tool's manual page and bash completion.
install(FILES ${PROJECT_BINARY_DIR}/lexiquanta-cli.1
    DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT Runtime)
install(FILES ${PROJECT_SOURCE_DIR}/cli/completion.bash
    DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions
    RENAME lexiquanta-cli COMPONENT Runtime)

# The Python module and its stub, when it is built.
if(TARGET lq_python)
    install(TARGETS lq_python LIBRARY DESTINATION ${LQ_PYTHON_INSTALL_DIR} COMPONENT Python)
    install(FILES ${PROJECT_SOURCE_DIR}/python/lexiquanta.pyi
        DESTINATION ${LQ_PYTHON_INSTALL_DIR} COMPONENT Python)
endif()
