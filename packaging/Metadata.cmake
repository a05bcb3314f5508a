# What a distribution expects beside the program, made when the build is
# configured (so that building the program alone is enough to install):
#
#   PREFIX/share/man/man1/tpbdesigner.1.gz            the manual page
#   PREFIX/share/metainfo/ID.metainfo.xml             AppStream metadata
#   PREFIX/share/doc/tpbdesigner/copyright            the licence, in Debian's
#                                                     machine-readable form
#   PREFIX/share/doc/tpbdesigner/changelog.gz         the package's changelog
#
# Compressed with "gzip -9n": no name or time stored, so that the same
# sources always give the same bytes.

set(TPB_METADATA_DIR ${CMAKE_BINARY_DIR}/packaging)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/LICENSE
                                                              ${CMAKE_SOURCE_DIR}/packaging/changelog)

# The changelog's newest entry names the version being packaged, and its
# date dates the manual page (TPB_RELEASE_MONTH, "December 2026") and the
# release in the metadata (TPB_RELEASE_DATE, "2026-12-17").
file(STRINGS ${CMAKE_SOURCE_DIR}/packaging/changelog TPB_CHANGELOG_TOP LIMIT_COUNT 1)
if(NOT TPB_CHANGELOG_TOP MATCHES "^tpbdesigner \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "packaging/changelog: the newest entry is not for version ${PROJECT_VERSION}")
endif()
file(STRINGS ${CMAKE_SOURCE_DIR}/packaging/changelog TPB_CHANGELOG_SIGNED REGEX "^ -- " LIMIT_COUNT 1)
if(NOT TPB_CHANGELOG_SIGNED MATCHES ", ([0-9]?[0-9]) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
  message(FATAL_ERROR "packaging/changelog: the newest entry has no date")
endif()
set(TPB_DAY ${CMAKE_MATCH_1})
set(TPB_YEAR ${CMAKE_MATCH_3})
set(TPB_MONTHS Jan January Feb February Mar March Apr April May May Jun June Jul July Aug August Sep September
               Oct October Nov November Dec December)
list(FIND TPB_MONTHS ${CMAKE_MATCH_2} TPB_MONTH_INDEX)
if(TPB_MONTH_INDEX EQUAL -1)
  message(FATAL_ERROR "packaging/changelog: no month ${CMAKE_MATCH_2}")
endif()
math(EXPR TPB_MONTH_NAME_INDEX "${TPB_MONTH_INDEX} + 1")
list(GET TPB_MONTHS ${TPB_MONTH_NAME_INDEX} TPB_MONTH_NAME)
math(EXPR TPB_MONTH "${TPB_MONTH_INDEX} / 2 + 1")
if(TPB_MONTH LESS 10)
  set(TPB_MONTH 0${TPB_MONTH})
endif()
if(TPB_DAY MATCHES "^[0-9]$")
  set(TPB_DAY 0${TPB_DAY})
endif()
set(TPB_RELEASE_MONTH "${TPB_MONTH_NAME} ${TPB_YEAR}")
# The entry's time in seconds since 1970, which dates the package's files.
string(REGEX MATCH "[A-Z][a-z][a-z], .*$" TPB_CHANGELOG_DATE "${TPB_CHANGELOG_SIGNED}")
execute_process(COMMAND date -u -d "${TPB_CHANGELOG_DATE}" +%s OUTPUT_VARIABLE TPB_SOURCE_DATE_EPOCH
                OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed)
if(failed OR NOT TPB_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
  message(FATAL_ERROR "packaging/changelog: the date of the newest entry, ${TPB_CHANGELOG_DATE}, is not a date")
endif()
set(TPB_RELEASE_DATE "${TPB_YEAR}-${TPB_MONTH}-${TPB_DAY}")

# Compresses SOURCE into DESTINATION, rewriting it only when its content
# changes.
function(tpb_gzip source destination)
  execute_process(COMMAND gzip -9n -c ${source} OUTPUT_FILE ${destination}.new RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "gzip could not compress ${source}")
  endif()
  file(COPY_FILE ${destination}.new ${destination} ONLY_IF_DIFFERENT)
  file(REMOVE ${destination}.new)
endfunction()

set(TPB_MAN_HOME_PAGE "")
if(TPB_HOME_PAGE)
  set(TPB_MAN_HOME_PAGE ",\n.UR ${TPB_HOME_PAGE}\nthe home page\n.UE")
endif()
configure_file(${CMAKE_SOURCE_DIR}/resources/install/tpbdesigner.1.in ${TPB_METADATA_DIR}/tpbdesigner.1 @ONLY)
tpb_gzip(${TPB_METADATA_DIR}/tpbdesigner.1 ${TPB_METADATA_DIR}/tpbdesigner.1.gz)

# The home page, when the build names one, and the screenshot it holds.
set(TPB_METAINFO_HOME_PAGE "")
if(TPB_HOME_PAGE)
  string(REGEX REPLACE "/+$" "" page "${TPB_HOME_PAGE}")
  string(APPEND page "/")
  set(TPB_METAINFO_HOME_PAGE
      "  <url type=\"homepage\">${TPB_HOME_PAGE}</url>
  <screenshots>
    <screenshot type=\"default\">
      <caption>The main window above the layout window, with a small layout</caption>
      <image>${page}docs/both-windows.png</image>
    </screenshot>
  </screenshots>
")
endif()
# Only the metadata of this id lies in the build folder.
file(GLOB TPB_OLD_METAINFO ${TPB_METADATA_DIR}/*.metainfo.xml)
list(REMOVE_ITEM TPB_OLD_METAINFO ${TPB_METADATA_DIR}/${TPB_APP_ID}.metainfo.xml)
if(TPB_OLD_METAINFO)
  file(REMOVE ${TPB_OLD_METAINFO})
endif()
configure_file(${CMAKE_SOURCE_DIR}/resources/install/tpbdesigner.metainfo.xml.in
               ${TPB_METADATA_DIR}/${TPB_APP_ID}.metainfo.xml @ONLY)

# The copyright file holds the licence of LICENSE below its title and
# copyright line, each line indented by one space and blank lines as " .".
file(READ ${CMAKE_SOURCE_DIR}/LICENSE TPB_LICENSE_TEXT)
string(FIND "${TPB_LICENSE_TEXT}" "Permission is hereby granted" TPB_LICENSE_START)
if(TPB_LICENSE_START EQUAL -1)
  message(FATAL_ERROR "LICENSE does not hold the licence's terms")
endif()
string(SUBSTRING "${TPB_LICENSE_TEXT}" ${TPB_LICENSE_START} -1 TPB_LICENSE_TEXT)
string(STRIP "${TPB_LICENSE_TEXT}" TPB_LICENSE_TEXT)
string(REPLACE "\n\n" "\n.\n" TPB_LICENSE_TEXT "${TPB_LICENSE_TEXT}")
string(REPLACE "\n" "\n " TPB_LICENSE_TEXT " ${TPB_LICENSE_TEXT}")
set(TPB_COPYRIGHT_SOURCE "")
if(TPB_HOME_PAGE)
  set(TPB_COPYRIGHT_SOURCE "Source: ${TPB_HOME_PAGE}\n")
endif()
configure_file(${CMAKE_SOURCE_DIR}/packaging/copyright.in ${TPB_METADATA_DIR}/copyright @ONLY)

tpb_gzip(${CMAKE_SOURCE_DIR}/packaging/changelog ${TPB_METADATA_DIR}/changelog.gz)

install(FILES ${TPB_METADATA_DIR}/tpbdesigner.1.gz DESTINATION share/man/man1 COMPONENT Program)
install(FILES ${TPB_METADATA_DIR}/${TPB_APP_ID}.metainfo.xml DESTINATION share/metainfo COMPONENT Program)
install(FILES ${TPB_METADATA_DIR}/copyright ${TPB_METADATA_DIR}/changelog.gz DESTINATION share/doc/tpbdesigner
        COMPONENT Program)
