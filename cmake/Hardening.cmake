# The hardening Debian builds its own packages with: position-independent executables,
# stack protection, read-only relocations bound at start, and checked libc calls.
include(CheckCXXCompilerFlag)
include(CheckPIESupported)
check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

add_compile_options(-fstack-protector-strong)
foreach(flag -fstack-clash-protection -fcf-protection)
  string(MAKE_C_IDENTIFIER "ORLENTA_HAS${flag}" supported)
  check_cxx_compiler_flag(${flag} ${supported})
  if(${supported})
    add_compile_options(${flag})
  endif()
endforeach()
add_link_options(LINKER:-z,relro,-z,now)

# _FORTIFY_SOURCE needs the optimiser (without it glibc warns, and warnings are errors), and
# the sanitizers replace the very calls it checks.
if(NOT ORLENTA_SANITIZE)
  set(orlenta_optimised $<CONFIG:Release,RelWithDebInfo,MinSizeRel>)
  add_compile_options($<${orlenta_optimised}:-U_FORTIFY_SOURCE>
                      $<${orlenta_optimised}:-D_FORTIFY_SOURCE=2>)
endif()
