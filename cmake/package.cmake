# Debian packages, made by `cpack -G DEB` in the build folder from the install
# components of cmake/install.cmake, one package per component:
#   Runtime      -> lexiquanta          the programs, desktop entry, icon, documents
#   Development  -> lexiquanta-dev      static libraries, headers, CMake and pkg-config files
#   Python       -> python3-lexiquanta  the Python module, once the build installs one
# A file installed into one of these components lands in its package with no
# change here. The Python module has a package of its own, named as Debian
# names Python modules, so that the program does not pull in Python and the
# module does not pull in the desktop program's Qt libraries.
# cmake/deb_finish.cmake sets the rights of each package's folders and adds
# its copyright and changelog.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lexiquanta)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Lexiquanta developers")
set(CPACK_PACKAGE_CONTACT "Lexiquanta developers <lexiquanta@example.org>")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://lexiquanta.example.org/")

# The packages install under /usr; `cmake --install` keeps its own default.
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEB_COMPONENT_INSTALL ON)
# <package>_<version>_<architecture>.deb
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SOURCE lexiquanta)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Depends: from the shared libraries that the binaries load (dpkg-shlibdeps).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# Each description is a synopsis line and then the extended text.
set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME lexiquanta)
set(CPACK_DEBIAN_RUNTIME_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_RUNTIME_DESCRIPTION "write numbers and money amounts out in words
Lexiquanta writes integers of up to fifteen digits in words in 17 languages
and three genders, and amounts of money for 93 countries with their currency
names. The desktop program converts single numbers, every number in the
text on the clipboard and generated series; its pane can be edited, saved as
RTF or plain text and printed. The command-line tool lexiquanta-cli does the
same from a shell or a script.")

set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME lexiquanta-dev)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_DEVELOPMENT_DESCRIPTION
    "C++ engine that writes numbers out in words (development files)
The engine of Lexiquanta, which writes integers in words in 17 languages and
amounts of money for 93 countries, as static C++20 libraries with their
headers, a CMake package for find_package(Lexiquanta) and a pkg-config file.
The engine needs nothing but the C++ standard library.")

# The module needs the Python minor version it was built for (python/).
set(CPACK_DEBIAN_PYTHON_PACKAGE_NAME python3-lexiquanta)
set(CPACK_DEBIAN_PYTHON_PACKAGE_SECTION python)
set(CPACK_DEBIAN_PYTHON_PACKAGE_DEPENDS "${LQ_PYTHON_DEPENDS}")
set(CPACK_DEBIAN_PYTHON_DESCRIPTION
    "Python 3 module that writes numbers and money amounts out in words
The Lexiquanta engine for Python 3: integers in words in 17 languages and
amounts of money for 93 countries.")

set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/deb_finish.cmake)
set(CPACK_LQ_UPSTREAM_NAME ${PROJECT_NAME})
set(CPACK_LQ_LICENSE_FILE ${PROJECT_SOURCE_DIR}/LICENSE)

include(CPack)
