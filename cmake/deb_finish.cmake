# Run by cpack after staging each component and before building the packages.
# It finishes every Debian package's tree:
# - its folders get the rights 755 whatever the umask of the run was (cpack
#   and the install rules make them with the umask's rights);
# - it gets the two documents Debian requires of it,
#   usr/share/doc/<package>/copyright (the licence in Debian's machine-readable
#   format) and usr/share/doc/<package>/changelog.gz. They go into the packages
#   only, so `cmake --install` stays as it was;
# - its manual pages are compressed, as Debian wants them (an install keeps
#   them plain, which man reads as well).
if(NOT CPACK_GENERATOR STREQUAL "DEB")
    return()
endif()

# The copyright file, made from the licence: its "Copyright (c) ..." line and
# the text after it, indented as the format wants (an empty line becomes " .").
file(STRINGS "${CPACK_LQ_LICENSE_FILE}" license_lines)
set(holder "")
set(license_text "")
set(in_text FALSE)
foreach(line IN LISTS license_lines)
    if(line MATCHES "^Copyright \\([cC]\\) (.+)$")
        set(holder "${CMAKE_MATCH_1}")
        set(in_text TRUE)
    elseif(in_text)
        if(line STREQUAL "")
            string(APPEND license_text " .\n")
        else()
            string(APPEND license_text " ${line}\n")
        endif()
    endif()
endforeach()
if(holder STREQUAL "")
    message(FATAL_ERROR "${CPACK_LQ_LICENSE_FILE} has no \"Copyright (c) ...\" line")
endif()
# Drop the empty line between the copyright line and the licence text.
string(REGEX REPLACE "^ \\.\n" "" license_text "${license_text}")
set(copyright "\
Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: ${CPACK_LQ_UPSTREAM_NAME}
Upstream-Contact: ${CPACK_PACKAGE_CONTACT}
Source: ${CPACK_PACKAGE_HOMEPAGE_URL}

Files: *
Copyright: ${holder}
License: Expat
${license_text}")

# One changelog entry: this version, packaged from the sources. The date
# follows SOURCE_DATE_EPOCH when it is set, so a rebuild can be made identical.
string(TIMESTAMP date "%a, %d %b %Y %H:%M:%S +0000" UTC)
set(changelog "\
${CPACK_DEBIAN_PACKAGE_SOURCE} (${CPACK_PACKAGE_VERSION}) unstable; urgency=medium

  * Version ${CPACK_PACKAGE_VERSION}, packaged from the project's sources.

 -- ${CPACK_PACKAGE_CONTACT}  ${date}
")

find_program(LQ_GZIP gzip REQUIRED)
foreach(component IN LISTS CPACK_COMPONENTS_ALL)
    string(TOUPPER "${component}" upper)
    set(package "${CPACK_DEBIAN_${upper}_PACKAGE_NAME}")
    if(package STREQUAL "")
        # cpack's own name for a component that was given none.
        string(TOLOWER "${CPACK_PACKAGE_NAME}-${component}" package)
    endif()
    set(tree "${CPACK_TEMPORARY_DIRECTORY}/${component}")
    set(doc "${tree}${CPACK_PACKAGING_INSTALL_PREFIX}/share/doc/${package}")
    file(MAKE_DIRECTORY "${doc}")
    file(WRITE "${doc}/copyright" "${copyright}")
    file(WRITE "${doc}/changelog" "${changelog}")
    execute_process(COMMAND "${LQ_GZIP}" -9nf "${doc}/changelog" COMMAND_ERROR_IS_FATAL ANY)
    file(CHMOD "${doc}/copyright" "${doc}/changelog.gz"
        PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)

    file(GLOB_RECURSE pages "${tree}${CPACK_PACKAGING_INSTALL_PREFIX}/share/man/*")
    foreach(page IN LISTS pages)
        if(NOT page MATCHES "\\.gz$")
            execute_process(COMMAND "${LQ_GZIP}" -9nf "${page}" COMMAND_ERROR_IS_FATAL ANY)
        endif()
    endforeach()

    file(GLOB_RECURSE entries LIST_DIRECTORIES true "${tree}/*")
    set(folders "${tree}")
    foreach(entry IN LISTS entries)
        if(IS_DIRECTORY "${entry}" AND NOT IS_SYMLINK "${entry}")
            list(APPEND folders "${entry}")
        endif()
    endforeach()
    file(CHMOD ${folders} PERMISSIONS
        OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
endforeach()
