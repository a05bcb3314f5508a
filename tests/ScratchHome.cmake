# The scratch home of one test: HOME and the XDG folders under <root>/<test>,
# made when missing, the runtime folder readable by its owner only as the XDG
# rules want. Sets <out> to the variables that point the test at them.
#
# Read at configure time and again by ctest (ScratchHomes.cmake.in), so it
# sticks to commands that work in both.
function(tpb_scratch_home root test out)
  set(home "${root}/${test}")
  file(MAKE_DIRECTORY "${home}/config" "${home}/data" "${home}/cache" "${home}/runtime")
  file(CHMOD "${home}/runtime" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
  set(${out}
      "HOME=${home}"
      "XDG_CONFIG_HOME=${home}/config"
      "XDG_DATA_HOME=${home}/data"
      "XDG_CACHE_HOME=${home}/cache"
      "XDG_RUNTIME_DIR=${home}/runtime"
      PARENT_SCOPE)
endfunction()
