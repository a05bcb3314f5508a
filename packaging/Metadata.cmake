# What a distribution expects beside the program, made when the build is
# configured (so that building the program alone is enough to install):
#
#   PREFIX/share/man/man1/tpbdesigner.1.gz            the manual page
#   PREFIX/share/metainfo/tpbdesigner.metainfo.xml    AppStream metadata
#   PREFIX/share/doc/tpbdesigner/copyright            the licence, in Debian's
#                                                     machine-readable form
#   PREFIX/share/doc/tpbdesigner/changelog.gz         the package's changelog
#
# Compressed with "gzip -9n": no name or time stored, so that the same
# sources always give the same bytes.

set(TPB_METADATA_DIR ${CMAKE_BINARY_DIR}/packaging)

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

configure_file(${CMAKE_SOURCE_DIR}/resources/install/tpbdesigner.1.in ${TPB_METADATA_DIR}/tpbdesigner.1 @ONLY)
tpb_gzip(${TPB_METADATA_DIR}/tpbdesigner.1 ${TPB_METADATA_DIR}/tpbdesigner.1.gz)

configure_file(${CMAKE_SOURCE_DIR}/resources/install/tpbdesigner.metainfo.xml.in
               ${TPB_METADATA_DIR}/tpbdesigner.metainfo.xml @ONLY)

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
configure_file(${CMAKE_SOURCE_DIR}/packaging/copyright.in ${TPB_METADATA_DIR}/copyright @ONLY)

# The changelog's newest entry names the version being packaged.
file(STRINGS ${CMAKE_SOURCE_DIR}/packaging/changelog TPB_CHANGELOG_TOP LIMIT_COUNT 1)
if(NOT TPB_CHANGELOG_TOP MATCHES "^tpbdesigner \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "packaging/changelog: the newest entry is not for version ${PROJECT_VERSION}")
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/LICENSE
                                                              ${CMAKE_SOURCE_DIR}/packaging/changelog)
tpb_gzip(${CMAKE_SOURCE_DIR}/packaging/changelog ${TPB_METADATA_DIR}/changelog.gz)

install(FILES ${TPB_METADATA_DIR}/tpbdesigner.1.gz DESTINATION share/man/man1 COMPONENT Program)
install(FILES ${TPB_METADATA_DIR}/tpbdesigner.metainfo.xml DESTINATION share/metainfo COMPONENT Program)
install(FILES ${TPB_METADATA_DIR}/copyright ${TPB_METADATA_DIR}/changelog.gz DESTINATION share/doc/tpbdesigner
        COMPONENT Program)
