# What the program says about itself: version, licence, copyright and maintainer. The
# program's --version and About box, the AppStream file, the manual pages and the Debian
# package all take them from here, so they cannot disagree.
set(ORLENTA_MAINTAINER "Orlenta Team <team@orlenta.org>" CACHE STRING
    "The Debian package's maintainer: a team's name and address")
# SPDX identifier (AppStream, --version), and the same licence as Debian names it.
set(ORLENTA_LICENSE "GPL-3.0-or-later")
set(ORLENTA_LICENSE_DEBIAN "GPL-3+")
set(ORLENTA_LICENSE_NAME "GNU General Public License, version 3 or later")
set(ORLENTA_LICENSE_URL "https://www.gnu.org/licenses/gpl-3.0.html")
set(ORLENTA_COPYRIGHT_YEARS "2026-2027")
set(ORLENTA_COPYRIGHT_HOLDER "Orlenta Team")
set(ORLENTA_CHANGELOG ${PROJECT_SOURCE_DIR}/data/changelog)

# The changelog's latest entry is the release being built: its version must be the
# project's, and its date is the release date the AppStream file and the manual pages give.
file(STRINGS ${ORLENTA_CHANGELOG} orlenta_changelog_head REGEX "^[a-z]|^ -- " LIMIT_COUNT 2)
list(GET orlenta_changelog_head 0 orlenta_changelog_title)
list(GET orlenta_changelog_head 1 orlenta_changelog_trailer)
if(NOT orlenta_changelog_title MATCHES "^orlenta \\(([^)]+)\\)")
  message(FATAL_ERROR "data/changelog does not begin with an entry for orlenta")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "data/changelog's latest entry is version ${CMAKE_MATCH_1}, but the "
                      "project is version ${PROJECT_VERSION}: add an entry for it")
endif()
if(NOT orlenta_changelog_trailer MATCHES
   "^ -- .*>  [A-Z][a-z][a-z], ([0-9][0-9]) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
  message(FATAL_ERROR "data/changelog's latest entry has no date line: ${orlenta_changelog_trailer}")
endif()
set(orlenta_day ${CMAKE_MATCH_1})
set(orlenta_year ${CMAKE_MATCH_3})
set(orlenta_months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND orlenta_months ${CMAKE_MATCH_2} orlenta_month)
if(orlenta_month LESS 0)
  message(FATAL_ERROR "data/changelog's latest entry has no month: ${orlenta_changelog_trailer}")
endif()
math(EXPR orlenta_month "${orlenta_month} + 1" OUTPUT_FORMAT DECIMAL)
string(LENGTH "${orlenta_month}" orlenta_month_digits)
if(orlenta_month_digits EQUAL 1)
  set(orlenta_month "0${orlenta_month}")
endif()
set(ORLENTA_RELEASE_DATE "${orlenta_year}-${orlenta_month}-${orlenta_day}")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ORLENTA_CHANGELOG})

# core/ProgramInfo.h, for the program and its tools alike.
set(ORLENTA_GENERATED ${PROJECT_BINARY_DIR}/generated)
configure_file(${PROJECT_SOURCE_DIR}/src/core/ProgramInfo.h.in
               ${ORLENTA_GENERATED}/core/ProgramInfo.h @ONLY)
add_library(orlenta_program_info INTERFACE)
target_include_directories(orlenta_program_info INTERFACE ${ORLENTA_GENERATED})
