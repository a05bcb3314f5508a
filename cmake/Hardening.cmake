# The hardening a distribution builds its packages with: the flags that
# "DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags" gives on Debian 12,
# written out so that a plain CMake build gets them too. Position-independent
# programs are the compiler's default there.
#
#   -fstack-protector-strong    a guard on the stack of functions with arrays
#   -D_FORTIFY_SOURCE=2         checked string and memory calls (optimised
#                               builds only: the checks need inlining)
#   -Wformat -Werror=format-security
#   -z relro -z now             relocations resolved at start, then read-only
#
# The sanitizer and fuzz builds go without: the sanitizers check more, and
# FORTIFY's calls would hide accesses from them.
option(TPB_HARDEN "Build with the hardening flags of a distribution's packages" ON)
if(TPB_HARDEN AND NOT TPB_SANITIZE AND NOT TPB_FUZZ)
  add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security
                      $<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=2>)
  add_link_options(LINKER:-z,relro LINKER:-z,now)
endif()
