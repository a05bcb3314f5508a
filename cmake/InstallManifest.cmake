# The install manifest: what "cmake --install" put in place, for the
# uninstall to remove again. The install script includes this file and calls
# tpb_manifest_begin before anything is installed, to note the folders that
# are there already, and tpb_manifest_write after everything.
#
# The manifest lies in PREFIX/<program folder>/install-manifest.txt. Its
# "prefix" line is the way from the manifest's own folder up to the prefix
# ("../../"), and every "file" and "folder" line is a path below the prefix,
# so the manifest stays true when the installation moves, and under DESTDIR
# it names the places where the staged tree will lie. "folder" lines name the
# folders the installation made, which the uninstall removes when they are
# empty.

# The install script sets no policies of its own.
cmake_policy(VERSION 3.22)

# The path below the install prefix of a path that the install script
# recorded (with or without DESTDIR in front); empty when it lies elsewhere.
function(tpb_manifest_below_prefix path out)
  set(below "")
  foreach(top "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}" "${CMAKE_INSTALL_PREFIX}")
    string(REGEX REPLACE "/+$" "" top "${top}")
    string(LENGTH "${top}/" length)
    string(SUBSTRING "${path}" 0 ${length} start)
    if(below STREQUAL "" AND start STREQUAL "${top}/")
      string(SUBSTRING "${path}" ${length} -1 below)
    endif()
  endforeach()
  set(${out} "${below}" PARENT_SCOPE)
endfunction()

# The files and folders that an earlier manifest in this place lists, as
# paths below the prefix; both the relative manifests and the earlier ones
# with absolute paths are read.
function(tpb_manifest_earlier manifest files_out folders_out)
  set(files)
  set(folders)
  if(EXISTS "${manifest}" AND NOT IS_DIRECTORY "${manifest}")
    file(STRINGS "${manifest}" lines)
    set(prefix "")
    foreach(line IN LISTS lines)
      if(line MATCHES "^prefix (.*)$")
        set(prefix "${CMAKE_MATCH_1}")
      elseif(line MATCHES "^(file|folder) (.+)$")
        set(kind "${CMAKE_MATCH_1}")
        set(path "${CMAKE_MATCH_2}")
        if(path MATCHES "^/")
          string(LENGTH "${prefix}" length)
          string(SUBSTRING "${path}" 0 ${length} start)
          if(NOT prefix MATCHES "^/" OR NOT start STREQUAL prefix)
            continue()
          endif()
          string(SUBSTRING "${path}" ${length} -1 path)
        endif()
        string(REGEX REPLACE "/+$" "" path "${path}")
        # Only plain paths below the prefix are carried over.
        if(path STREQUAL "" OR path MATCHES "(^|/)\\.\\.?(/|$)" OR path MATCHES "^/")
          continue()
        endif()
        list(APPEND ${kind}s "${path}")
      endif()
    endforeach()
  endif()
  set(${files_out} "${files}" PARENT_SCOPE)
  set(${folders_out} "${folders}" PARENT_SCOPE)
endfunction()

# Before anything is installed: which of the folders an installation may
# make are there already, and which an earlier installation here made. A
# staged installation (DESTDIR) claims no folder that is there already
# either where it is staged or where it will lie: the tree may be copied
# into place over folders that others use.
function(tpb_manifest_begin program_dir candidates)
  set(staged "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
  set(before)
  foreach(folder IN LISTS candidates)
    if(IS_DIRECTORY "${staged}/${folder}" OR IS_DIRECTORY "${CMAKE_INSTALL_PREFIX}/${folder}")
      list(APPEND before "${folder}")
    endif()
  endforeach()
  tpb_manifest_earlier("${staged}/${program_dir}/install-manifest.txt" earlier_files earlier)
  set_property(GLOBAL PROPERTY TPB_MANIFEST_BEFORE "${before}")
  set_property(GLOBAL PROPERTY TPB_MANIFEST_EARLIER "${earlier}")
  set_property(GLOBAL PROPERTY TPB_MANIFEST_EARLIER_FILES "${earlier_files}")
endfunction()

# After everything: the manifest. The folders are those that hold the files
# installed, with the folders above them up to the prefix; listed are those
# that this installation made (they were not there before it) and those an
# earlier installation here made, so that an upgrade keeps them listed. The
# files an earlier installation here put in place and this one did not (an
# older version's) stay listed while they are still there, so that the
# uninstall removes them too.
function(tpb_manifest_write program_dir candidates)
  get_property(before GLOBAL PROPERTY TPB_MANIFEST_BEFORE)
  get_property(earlier GLOBAL PROPERTY TPB_MANIFEST_EARLIER)
  get_property(earlier_files GLOBAL PROPERTY TPB_MANIFEST_EARLIER_FILES)
  set(staged "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
  set(files)
  set(folders)
  foreach(file IN LISTS earlier_files)
    if(IS_SYMLINK "${staged}/${file}" OR (EXISTS "${staged}/${file}" AND NOT IS_DIRECTORY "${staged}/${file}"))
      list(APPEND files "${file}")
      # Its folders stay listed where the earlier installation made them.
      get_filename_component(folder "${file}" DIRECTORY)
      while(NOT folder STREQUAL "")
        if(folder IN_LIST earlier)
          list(APPEND folders "${folder}")
        endif()
        get_filename_component(folder "${folder}" DIRECTORY)
      endwhile()
    endif()
  endforeach()
  foreach(path IN LISTS CMAKE_INSTALL_MANIFEST_FILES)
    tpb_manifest_below_prefix("${path}" below)
    if(below STREQUAL "")
      message(WARNING "${path} lies outside the install prefix: the install manifest does not name it, "
                      "and the uninstall will leave it.")
      continue()
    endif()
    list(APPEND files "${below}")
    get_filename_component(folder "${below}" DIRECTORY)
    while(NOT folder STREQUAL "")
      list(APPEND folders "${folder}")
      get_filename_component(folder "${folder}" DIRECTORY)
    endwhile()
  endforeach()
  list(REMOVE_DUPLICATES files)
  list(REMOVE_DUPLICATES folders)
  list(SORT files)
  list(SORT folders)

  string(REGEX REPLACE "[^/]+" ".." up "${program_dir}")
  string(CONCAT text "# The files and folders that 'cmake --install' made; the uninstall removes them.\n"
                     "# Their paths are below the install prefix, which is ${up}/ from this file's folder.\n"
                     "prefix ${up}/\n")
  foreach(file IN LISTS files)
    string(APPEND text "file ${file}\n")
  endforeach()
  foreach(folder IN LISTS folders)
    if(folder IN_LIST earlier)
      string(APPEND text "folder ${folder}\n")
    elseif(NOT folder IN_LIST candidates)
      message(WARNING "The folder ${folder} is not among TPB_INSTALL_FOLDERS in cmake/Install.cmake: "
                      "the manifest cannot tell whether the installation made it, and the uninstall will leave it.")
    elseif(NOT folder IN_LIST before)
      string(APPEND text "folder ${folder}\n")
    endif()
  endforeach()
  file(WRITE "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${program_dir}/install-manifest.txt" "${text}")
endfunction()
