# Installing TPBDesigner as a desktop program.
#
#   cmake --install build --prefix PREFIX
#
#   PREFIX/lib/tpbdesigner/   the program folder: TPBDesigner,
#                             UnInstallTPBDesigner, the user guide, an
#                             example messages file and install-manifest.txt
#   PREFIX/bin/tpbdesigner    a link to the program
#   PREFIX/share/applications/ID.desktop and ID.Uninstall.desktop,
#                             ID being TPB_APP_ID below
#   PREFIX/share/icons/hicolor/<n>x<n>/apps/tpbdesigner.png
#   PREFIX/share/tpbdesigner/templates/*.cfg   the layout templates
#
# install-manifest.txt lists every file installed and the folders the
# installation made, for the uninstall to remove them again. A Debian package
# (cpack -G DEB) holds the same files under /usr, without the manifest: dpkg
# keeps that list there.
#
# Everything but the manifest is the component "Program"; the manifest is the
# component "Manifest".

set(TPB_PROGRAM_DIR lib/tpbdesigner)
# The program's id among desktop programs, in reverse-DNS form: the AppStream
# component id, and the name of the desktop entry and of the metadata file.
set(TPB_APP_ID io.github.tpbdesigner.TPBDesigner)

# The folders that files are installed in, below the prefix: the folders
# above each are added here. The manifest lists those of them that an
# installation made, so the uninstall removes them again; installing into a
# folder that is missing here makes "cmake --install" warn, and the
# uninstall would leave that folder. The icon folders are those of
# resources/icons/hicolor.
file(GLOB_RECURSE TPB_ICON_FOLDERS LIST_DIRECTORIES true RELATIVE ${CMAKE_SOURCE_DIR}/resources/icons
     ${CMAKE_SOURCE_DIR}/resources/icons/hicolor/*)
set(TPB_INSTALL_FOLDERS ${TPB_PROGRAM_DIR} ${TPB_PROGRAM_DIR}/help bin share/applications share/metainfo
                        share/man/man1 share/doc/tpbdesigner share/tpbdesigner/templates)
foreach(folder ${TPB_ICON_FOLDERS})
  if(IS_DIRECTORY ${CMAKE_SOURCE_DIR}/resources/icons/${folder})
    list(APPEND TPB_INSTALL_FOLDERS share/icons/${folder})
  endif()
endforeach()
set(TPB_MANIFEST_FOLDERS)
foreach(folder ${TPB_INSTALL_FOLDERS})
  while(NOT folder STREQUAL "")
    list(APPEND TPB_MANIFEST_FOLDERS ${folder})
    get_filename_component(folder ${folder} DIRECTORY)
  endwhile()
endforeach()
list(REMOVE_DUPLICATES TPB_MANIFEST_FOLDERS)

# The manifest is written by cmake/InstallManifest.cmake, which the install
# script reads from the build folder: first the folders that are there
# before anything is installed.
configure_file(${CMAKE_SOURCE_DIR}/cmake/InstallManifest.cmake ${CMAKE_BINARY_DIR}/InstallManifest.cmake COPYONLY)
install(CODE "
  include(\"${CMAKE_BINARY_DIR}/InstallManifest.cmake\")
  tpb_manifest_begin(\"${TPB_PROGRAM_DIR}\" \"${TPB_MANIFEST_FOLDERS}\")
" COMPONENT Manifest)

install(TARGETS TPBDesigner UnInstallTPBDesigner RUNTIME DESTINATION ${TPB_PROGRAM_DIR} COMPONENT Program)
# A stripped installation ("cmake --install --strip", and the package) leaves
# out the compiler's notes too, as Debian's strip does.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    foreach(program TPBDesigner UnInstallTPBDesigner)
      execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
                              \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${TPB_PROGRAM_DIR}/\${program}\"
                      RESULT_VARIABLE failed)
      if(failed)
        message(FATAL_ERROR \"strip could not remove the notes of \${program}\")
      endif()
    endforeach()
  endif()
" COMPONENT Program)

# The user guide and its pictures lie beside the program, where Help Topics
# opens them.
if(EXISTS ${CMAKE_SOURCE_DIR}/resources/TPBDesigner.html)
  install(FILES ${CMAKE_SOURCE_DIR}/resources/TPBDesigner.html DESTINATION ${TPB_PROGRAM_DIR} COMPONENT Program)
endif()
file(GLOB TPB_GUIDE_PICTURES ${CMAKE_SOURCE_DIR}/resources/help/*.png)
if(TPB_GUIDE_PICTURES)
  install(FILES ${TPB_GUIDE_PICTURES} DESTINATION ${TPB_PROGRAM_DIR}/help COMPONENT Program)
endif()
# Named so that it is not read until the user copies it.
install(FILES ${CMAKE_SOURCE_DIR}/resources/install/Messages-TPBD.example.txt DESTINATION ${TPB_PROGRAM_DIR}
        COMPONENT Program)

# The layouts that "New From Template" offers, found from the program folder
# as ../../share/tpbdesigner/templates.
install(FILES ${TPB_TEMPLATES} DESTINATION share/tpbdesigner/templates COMPONENT Program)

# PREFIX/bin/tpbdesigner: a relative link, so the installation can move.
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/install-tree)
file(CREATE_LINK ../${TPB_PROGRAM_DIR}/TPBDesigner ${CMAKE_BINARY_DIR}/install-tree/tpbdesigner SYMBOLIC)
install(FILES ${CMAKE_BINARY_DIR}/install-tree/tpbdesigner DESTINATION bin COMPONENT Program)

install(DIRECTORY ${CMAKE_SOURCE_DIR}/resources/icons/hicolor DESTINATION share/icons COMPONENT Program)

# The desktop entries name the programs by the prefix they are installed
# under, which "cmake --install --prefix" may change: they are written then,
# by cmake/DesktopEntries.cmake.
configure_file(${CMAKE_SOURCE_DIR}/cmake/DesktopEntries.cmake ${CMAKE_BINARY_DIR}/DesktopEntries.cmake COPYONLY)
install(CODE "
  include(\"${CMAKE_BINARY_DIR}/DesktopEntries.cmake\")
  tpb_desktop_entries(\"\${CMAKE_INSTALL_PREFIX}\" \"${TPB_PROGRAM_DIR}\" \"${TPB_APP_ID}\"
                      \"${CMAKE_SOURCE_DIR}\" \"${CMAKE_BINARY_DIR}/install-tree\")
" COMPONENT Program)

# The manual page, the AppStream metadata, the licence and the changelog.
include(${CMAKE_SOURCE_DIR}/packaging/Metadata.cmake)

# Last, after every other install rule of the project wherever it is
# written: the manifest of what was installed.
function(tpb_install_manifest_last)
  install(CODE "tpb_manifest_write(\"${TPB_PROGRAM_DIR}\" \"${TPB_MANIFEST_FOLDERS}\")" COMPONENT Manifest)
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL tpb_install_manifest_last)

# The Debian package: "cmake --build build --target deb" builds the two
# programs and packages them as build/tpbdesigner_VERSION_ARCH.deb.
#
# Installing, and so packaging, builds nothing by itself: left to CMake, it
# would first build every target, the whole test suite included. The "deb"
# target builds what the package holds, then runs CPack.
#
# The package is dated by the changelog's newest entry (SOURCE_DATE_EPOCH):
# the same sources and programs give the same bytes. The target first checks
# the tools that CPack needs and names those that are missing.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
configure_file(${CMAKE_SOURCE_DIR}/packaging/MakePackage.cmake.in ${CMAKE_BINARY_DIR}/packaging/MakePackage.cmake @ONLY)
add_custom_target(deb
  COMMAND ${CMAKE_COMMAND} -P ${CMAKE_BINARY_DIR}/packaging/MakePackage.cmake
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
  COMMENT "Making the Debian package"
  USES_TERMINAL VERBATIM)
add_dependencies(deb TPBDesigner UnInstallTPBDesigner)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tpbdesigner)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "TPBDesigner Project")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "designer of keyboard layouts for an on-screen keyboard")
# The paragraph below the summary, in lines that fit Debian's 80 columns.
set(CPACK_PACKAGE_DESCRIPTION
    "TPBDesigner lays out the keys of Tapboard, an on-screen keyboard operated\n"
    "with a pointer. Keys are picked from a catalogue of 118 slots, placed and\n"
    "sized on a layout window, lined up and spaced with group tools, previewed\n"
    "at each of Tapboard's sizes and saved as a layout file that Tapboard reads.\n"
    "From the command line it checks, upgrades and draws layout files without a\n"
    "display. Layouts are exchanged with the keyboard-layout editors' JSON and\n"
    "with the layouts of Onboard, the on-screen keyboard of the Linux desktops.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
if(TPB_HOME_PAGE)
  set(CPACK_PACKAGE_HOMEPAGE_URL ${TPB_HOME_PAGE})
endif()
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};${PROJECT_NAME};Program;/")
# The programs without their debug symbols (a RelWithDebInfo build carries
# them), which no package holds.
set(CPACK_STRIP_FILES ON)
# The control file must name a maintainer with an address, which the
# project has none of: whoever builds the package for users names
# themselves, as the changelog's entries do.
set(TPB_PACKAGE_MAINTAINER "TPBDesigner Project <tpbdesigner@example.org>" CACHE STRING
    "The package's maintainer, \"Name <address>\"")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TPB_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The uninstall asks for the rights to remove the package through pkexec;
# Help Topics opens the user guide with xdg-open.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "pkexec, xdg-utils")
# File > Try in Onboard starts Onboard, the desktop's on-screen keyboard,
# with the layout; Import and Export read and write its layouts without it.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "onboard")
# CPack counts the link bin/tpbdesigner as a second copy of the program.
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/packaging/InstalledSize.cmake)
include(CPack)
