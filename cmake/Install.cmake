# Installing TPBDesigner as a desktop program.
#
#   cmake --install build --prefix PREFIX
#
#   PREFIX/lib/tpbdesigner/   the program folder: TPBDesigner,
#                             UnInstallTPBDesigner, the user guide, an
#                             example messages file and install-manifest.txt
#   PREFIX/bin/tpbdesigner    a link to the program
#   PREFIX/share/applications/tpbdesigner.desktop and
#                             tpbdesigner-uninstall.desktop
#   PREFIX/share/icons/hicolor/<n>x<n>/apps/tpbdesigner.png
#
# install-manifest.txt lists every file installed and the folders the
# installation made, for the uninstall to remove them again. A Debian package
# (cpack -G DEB) holds the same files under /usr, without the manifest: dpkg
# keeps that list there.
#
# Everything but the manifest is the component "Program"; the manifest is the
# component "Manifest".

set(TPB_PROGRAM_DIR lib/tpbdesigner)

# The folders an installation may make, to tell afterwards which it made.
file(GLOB TPB_ICON_SIZES RELATIVE ${CMAKE_SOURCE_DIR}/resources/icons/hicolor ${CMAKE_SOURCE_DIR}/resources/icons/hicolor/*)
set(TPB_INSTALL_FOLDERS lib ${TPB_PROGRAM_DIR} ${TPB_PROGRAM_DIR}/help bin share share/applications share/icons
                        share/icons/hicolor)
foreach(size ${TPB_ICON_SIZES})
  list(APPEND TPB_INSTALL_FOLDERS share/icons/hicolor/${size} share/icons/hicolor/${size}/apps)
endforeach()

install(CODE "
  set(TPB_FOLDERS_BEFORE)
  foreach(folder ${TPB_INSTALL_FOLDERS})
    if(IS_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/\${folder}\")
      list(APPEND TPB_FOLDERS_BEFORE \${folder})
    endif()
  endforeach()
" COMPONENT Manifest)

install(TARGETS TPBDesigner UnInstallTPBDesigner RUNTIME DESTINATION ${TPB_PROGRAM_DIR} COMPONENT Program)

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

# PREFIX/bin/tpbdesigner: a relative link, so the installation can move.
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/install-tree)
file(CREATE_LINK ../${TPB_PROGRAM_DIR}/TPBDesigner ${CMAKE_BINARY_DIR}/install-tree/tpbdesigner SYMBOLIC)
install(FILES ${CMAKE_BINARY_DIR}/install-tree/tpbdesigner DESTINATION bin COMPONENT Program)

install(DIRECTORY ${CMAKE_SOURCE_DIR}/resources/icons/hicolor DESTINATION share/icons COMPONENT Program)

# The desktop entries name the programs by the prefix they are installed
# under, which "cmake --install --prefix" may change: they are written then.
install(CODE "
  if(\"\${CMAKE_INSTALL_PREFIX}\" STREQUAL \"/usr\" OR \"\${CMAKE_INSTALL_PREFIX}\" STREQUAL \"/usr/local\")
    set(TPB_DESKTOP_EXEC tpbdesigner)
  else()
    set(TPB_DESKTOP_EXEC \"\${CMAKE_INSTALL_PREFIX}/bin/tpbdesigner\")
  endif()
  set(TPB_DESKTOP_UNINSTALL_EXEC \"\${CMAKE_INSTALL_PREFIX}/${TPB_PROGRAM_DIR}/UnInstallTPBDesigner\")
  configure_file(\"${CMAKE_SOURCE_DIR}/resources/install/tpbdesigner.desktop.in\"
                 \"${CMAKE_BINARY_DIR}/install-tree/tpbdesigner.desktop\" @ONLY)
  configure_file(\"${CMAKE_SOURCE_DIR}/resources/install/tpbdesigner-uninstall.desktop.in\"
                 \"${CMAKE_BINARY_DIR}/install-tree/tpbdesigner-uninstall.desktop\" @ONLY)
  file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/share/applications\" TYPE FILE FILES
       \"${CMAKE_BINARY_DIR}/install-tree/tpbdesigner.desktop\"
       \"${CMAKE_BINARY_DIR}/install-tree/tpbdesigner-uninstall.desktop\")
" COMPONENT Program)

# The manual page, the AppStream metadata, the licence and the changelog.
include(${CMAKE_SOURCE_DIR}/packaging/Metadata.cmake)

# Last: the manifest, with the prefix as the program will see it (links in
# it resolved) and the files without DESTDIR.
install(CODE "
  file(REAL_PATH \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\" TPB_REAL)
  string(LENGTH \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\" TPB_STAGED_LENGTH)
  set(TPB_PREFIX \"\${CMAKE_INSTALL_PREFIX}\")
  if(\"\$ENV{DESTDIR}\" STREQUAL \"\")
    set(TPB_PREFIX \"\${TPB_REAL}\")
  endif()
  set(TPB_TEXT \"# The files and folders that 'cmake --install' made; the uninstall removes them.\\nprefix \${TPB_PREFIX}/\\n\")
  foreach(path \${CMAKE_INSTALL_MANIFEST_FILES})
    string(LENGTH \"\${path}\" TPB_LENGTH)
    if(TPB_LENGTH GREATER TPB_STAGED_LENGTH)
      string(SUBSTRING \"\${path}\" \${TPB_STAGED_LENGTH} -1 TPB_BELOW)
      string(APPEND TPB_TEXT \"file \${TPB_PREFIX}\${TPB_BELOW}\\n\")
    endif()
  endforeach()
  foreach(folder ${TPB_INSTALL_FOLDERS})
    list(FIND TPB_FOLDERS_BEFORE \${folder} TPB_INDEX)
    if(TPB_INDEX EQUAL -1 AND IS_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/\${folder}\")
      string(APPEND TPB_TEXT \"folder \${TPB_PREFIX}/\${folder}\\n\")
    endif()
  endforeach()
  file(WRITE \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${TPB_PROGRAM_DIR}/install-manifest.txt\" \"\${TPB_TEXT}\")
" COMPONENT Manifest)

# The Debian package: "cmake --build build --target deb" builds the two
# programs and packages them as build/tpbdesigner_VERSION_ARCH.deb.
#
# Installing, and so packaging, builds nothing by itself: left to CMake, it
# would first build every target, the whole test suite included. The "deb"
# target builds what the package holds, then runs CPack.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
add_custom_target(deb
  COMMAND ${CMAKE_CPACK_COMMAND} -G DEB --config ${CMAKE_BINARY_DIR}/CPackConfig.cmake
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
    "display.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGE_HOMEPAGE_URL ${TPB_HOME_PAGE})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};${PROJECT_NAME};Program;/")
# The programs without their debug symbols (a RelWithDebInfo build carries
# them), which no package holds.
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "TPBDesigner Project <tpbdesigner@example.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The uninstall asks for the rights to remove the package through pkexec;
# Help Topics opens the user guide with xdg-open.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "pkexec, xdg-utils")
# CPack counts the link bin/tpbdesigner as a second copy of the program.
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/packaging/InstalledSize.cmake)
include(CPack)
