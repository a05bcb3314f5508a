# The desktop entries, written at install time when the prefix is known.
# The install script includes this file and calls tpb_desktop_entries.
#
# Under /usr and /usr/local the command tpbdesigner is on PATH and the
# entries name it; elsewhere they name the programs by their absolute paths,
# in double quotes, as desktop entries quote an argument that holds a space
# or another reserved character.
#
# The uninstall entry hands the launcher its own location (%k): a copy of the
# installation moved elsewhere keeps entries that name the original's
# launcher, which then sees that the entry is not its own and removes
# nothing.

cmake_policy(VERSION 3.22)

# VALUE as one argument of an Exec= key: as it is when it holds none of
# the reserved characters, else in double quotes with ", `, $ and \ escaped
# by a backslash; then escaped as every string value is (\ as \\), and with
# % doubled, since a lone % starts a field code.
function(tpb_desktop_exec_argument value out)
  if(NOT value MATCHES "^[-A-Za-z0-9_./+,:@=]+$")
    string(REPLACE "\\" "\\\\" value "${value}")
    string(REPLACE "\"" "\\\"" value "${value}")
    string(REPLACE "`" "\\`" value "${value}")
    string(REPLACE "$" "\\$" value "${value}")
    set(value "\"${value}\"")
  endif()
  string(REPLACE "\\" "\\\\" value "${value}")
  string(REPLACE "%" "%%" value "${value}")
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

# VALUE as a string value of a key (TryExec=): \ as \\.
function(tpb_desktop_string value out)
  string(REPLACE "\\" "\\\\" value "${value}")
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

# Writes the entries for PREFIX into STAGE (a folder of the build), named
# ID.desktop and ID.Uninstall.desktop, and installs them into
# PREFIX/share/applications (below DESTDIR, which file(INSTALL) adds).
function(tpb_desktop_entries prefix program_dir id source_dir stage)
  if(prefix STREQUAL "/usr" OR prefix STREQUAL "/usr/local")
    set(command tpbdesigner)
  else()
    set(command "${prefix}/bin/tpbdesigner")
  endif()
  set(launcher "${prefix}/${program_dir}/UnInstallTPBDesigner")
  tpb_desktop_exec_argument("${command}" TPB_DESKTOP_EXEC)
  tpb_desktop_string("${command}" TPB_DESKTOP_TRY_EXEC)
  tpb_desktop_exec_argument("${launcher}" TPB_DESKTOP_UNINSTALL_EXEC)
  tpb_desktop_string("${launcher}" TPB_DESKTOP_UNINSTALL_TRY_EXEC)
  configure_file("${source_dir}/resources/install/tpbdesigner.desktop.in" "${stage}/${id}.desktop" @ONLY)
  configure_file("${source_dir}/resources/install/tpbdesigner-uninstall.desktop.in" "${stage}/${id}.Uninstall.desktop"
                 @ONLY)
  file(INSTALL DESTINATION "${prefix}/share/applications" TYPE FILE
       FILES "${stage}/${id}.desktop" "${stage}/${id}.Uninstall.desktop")
  # file(INSTALL) lists what it installs in the caller's scope, where the
  # install manifest is made from the list.
  set(CMAKE_INSTALL_MANIFEST_FILES "${CMAKE_INSTALL_MANIFEST_FILES}" PARENT_SCOPE)
endfunction()
