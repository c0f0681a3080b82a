# SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
# SPDX-License-Identifier: MIT
#
# The newest entry of debian/changelog names the release that project() and TROCHOID_RELEASE_DATE
# name (the package's version and date come from there, the manual page's and the software-centre
# entry's from here): configuring stops when the two have drifted apart.
function(trochoid_check_debian_changelog)
  set(Changelog ${PROJECT_SOURCE_DIR}/debian/changelog)
  file(STRINGS ${Changelog} Heading LIMIT_COUNT 1)
  if(NOT Heading MATCHES "^${PROJECT_NAME} \\(([^)]*)\\) ")
    message(FATAL_ERROR "${Changelog} does not begin with an entry of ${PROJECT_NAME}: ${Heading}")
  endif()
  if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
    message(FATAL_ERROR "${Changelog} names version ${CMAKE_MATCH_1}, project() ${PROJECT_VERSION}: "
                        "add an entry for ${PROJECT_VERSION} to the changelog")
  endif()

  # Its trailer: " -- maintainer  Wed, 16 Dec 2026 00:00:00 +0000"; the day is checked, not the hour.
  file(STRINGS ${Changelog} Trailer REGEX "^ -- " LIMIT_COUNT 1)
  if(NOT TROCHOID_RELEASE_DATE MATCHES "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
    message(FATAL_ERROR "TROCHOID_RELEASE_DATE is not YYYY-MM-DD: ${TROCHOID_RELEASE_DATE}")
  endif()
  set(Year ${CMAKE_MATCH_1})
  math(EXPR Month "${CMAKE_MATCH_2} - 1")
  math(EXPR Day "${CMAKE_MATCH_3}")  # without a leading zero, as RFC 5322 dates are written
  set(MonthNames Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  list(GET MonthNames ${Month} MonthName)
  string(FIND "${Trailer}" " -- ${TROCHOID_MAINTAINER}  " SignedBy)
  string(FIND "${Trailer}" ", ${Day} ${MonthName} ${Year} " Dated)
  if(NOT SignedBy EQUAL 0 OR Dated EQUAL -1)
    message(FATAL_ERROR "the newest entry of ${Changelog} is not signed by TROCHOID_MAINTAINER on "
                        "TROCHOID_RELEASE_DATE (${TROCHOID_RELEASE_DATE}): ${Trailer}")
  endif()
endfunction()
trochoid_check_debian_changelog()
