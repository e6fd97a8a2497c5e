# Installs the build into a temporary prefix, builds a C host against the installed package
# (through find_package and through pkg-config), copies both libraries beside it, removes the
# prefix and runs the host with no LD_LIBRARY_PATH: it must start, print the start-up line, make
# an image and log through libKX_Log, ours or a host's own put in its place.
#
# cmake -DBUILD_DIR= -DHOST_SOURCE= -DLIBDIR= -DGENERATOR= -DMAKE_PROGRAM= -DC_COMPILER=
#       -DPKG_CONFIG= -DREADELF= [-DHOST_FLAGS=...] -P deploy_test.cmake
# HOST_FLAGS are compile and link flags for the host programs (the sanitizers, when the library
# was built with them: its runtime has to come with the program).

set(work "")

function(fail message)
  if(work)
    file(REMOVE_RECURSE ${work})
  endif()
  message(FATAL_ERROR "${message}")
endfunction()

# Runs a command; its standard output lands in out (and standard error in err) in the caller.
function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE stdout ERROR_VARIABLE stderr)
  if(NOT rc EQUAL 0)
    string(REPLACE ";" " " line "${ARGN}")
    fail("${line}\nfailed (${rc}):\n${stdout}\n${stderr}")
  endif()
  set(out "${stdout}" PARENT_SCOPE)
  set(err "${stderr}" PARENT_SCOPE)
endfunction()

# Runs a host program from the app folder with no LD_LIBRARY_PATH; its standard output must be
# exactly the start-up line and the host's own line (compared as bytes: CMake drops the carriage
# return of the start-up line from text it reads), and its standard error lands in err.
function(run_host host)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=LD_LIBRARY_PATH ${app}/${host}
    RESULT_VARIABLE rc OUTPUT_FILE ${work}/stdout ERROR_VARIABLE stderr)
  file(READ ${work}/stdout stdout)
  if(NOT rc EQUAL 0)
    fail("${host} failed (${rc}):\n${stdout}\n${stderr}")
  endif()
  file(READ ${work}/stdout printed HEX)
  string(HEX "KX_IPP initialize()\r\nhost: 3 x 2, pitch 12\n" expected)
  if(NOT printed STREQUAL expected)
    fail("${host} printed\n${stdout}")
  endif()
  set(err "${stderr}" PARENT_SCOPE)
endfunction()

function(expect_match text regex what)
  if(NOT text MATCHES "${regex}")
    fail("${what}: expected to match \"${regex}\", got\n${text}")
  endif()
endfunction()

if(DEFINED ENV{TMPDIR} AND NOT "$ENV{TMPDIR}" STREQUAL "")
  set(temporary $ENV{TMPDIR})
else()
  set(temporary /tmp)
endif()
run(mktemp -d ${temporary}/rastrelle-deploy-XXXXXX)
string(STRIP "${out}" work)
set(prefix ${work}/prefix)
set(app ${work}/app)
file(MAKE_DIRECTORY ${app})

# The installed layout.
run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})
set(lib ${prefix}/${LIBDIR})
foreach(file ${lib}/libKX_Rastrelle.so ${lib}/libKX_Rastrelle.so.0 ${lib}/libKX_Log.so
        ${prefix}/include/rastrelle/handles.h ${prefix}/include/rastrelle/accel.h
        ${lib}/cmake/Rastrelle/RastrelleConfig.cmake ${lib}/cmake/Rastrelle/RastrelleConfigVersion.cmake
        ${lib}/pkgconfig/rastrelle.pc)
  if(NOT EXISTS ${file})
    fail("not installed: ${file}")
  endif()
endforeach()
if(NOT IS_SYMLINK ${lib}/libKX_Rastrelle.so OR NOT IS_SYMLINK ${lib}/libKX_Rastrelle.so.0)
  fail("libKX_Rastrelle.so and libKX_Rastrelle.so.0 are not links to the versioned file")
endif()

# The library names libKX_Log.so, to be found beside itself, and no folder but its own.
run(${READELF} -d ${lib}/libKX_Rastrelle.so.0)
expect_match("${out}" "\\(SONAME\\)[^\n]*\\[libKX_Rastrelle\\.so\\.0\\]" "the library's SONAME")
expect_match("${out}" "\\(NEEDED\\)[^\n]*\\[libKX_Log\\.so\\]" "the library's logging library")
expect_match("${out}" "\\(RUNPATH\\)[^\n]*\\[\\$ORIGIN\\]" "the library's run path")
if(out MATCHES "\\(RPATH\\)")
  fail("the library has an RPATH:\n${out}")
endif()
run(${READELF} -d ${lib}/libKX_Log.so)
expect_match("${out}" "\\(SONAME\\)[^\n]*\\[libKX_Log\\.so\\]" "the logging library's SONAME")

# Nothing installed leads back to the build tree.
file(GLOB_RECURSE installed ${prefix}/*)
foreach(file ${installed})
  file(STRINGS ${file} strings)
  string(FIND "${strings}" "${BUILD_DIR}" at)
  if(NOT at EQUAL -1)
    fail("${file} names the build tree ${BUILD_DIR}")
  endif()
endforeach()

# A host through find_package, and one through pkg-config, each asking for its own folder only.
run(${CMAKE_COMMAND} -S ${HOST_SOURCE} -B ${work}/host-build -G ${GENERATOR} -DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM}
    -DCMAKE_C_COMPILER=${C_COMPILER} -DCMAKE_BUILD_TYPE=Release -DCMAKE_PREFIX_PATH=${prefix}
    "-DCMAKE_C_FLAGS=${HOST_FLAGS}" "-DCMAKE_EXE_LINKER_FLAGS=${HOST_FLAGS}")
run(${CMAKE_COMMAND} --build ${work}/host-build)
file(COPY_FILE ${work}/host-build/host ${app}/host)
run(${CMAKE_COMMAND} -E env PKG_CONFIG_PATH=${lib}/pkgconfig ${PKG_CONFIG} --cflags --libs rastrelle)
separate_arguments(package_flags UNIX_COMMAND "${out}")
separate_arguments(host_flags UNIX_COMMAND "${HOST_FLAGS}")
run(${C_COMPILER} ${host_flags} ${HOST_SOURCE}/host.c ${package_flags} "-Wl,-rpath,$ORIGIN" -o ${app}/host-pc)

# Both libraries beside the hosts, as the hosts ask for them; then the prefix goes.
file(REAL_PATH ${lib}/libKX_Rastrelle.so.0 library)
file(COPY_FILE ${library} ${app}/libKX_Rastrelle.so.0)
file(COPY_FILE ${lib}/libKX_Log.so ${app}/libKX_Log.so)
file(REMOVE_RECURSE ${prefix} ${work}/host-build)

foreach(host host host-pc)
  run_host(${host})
  expect_match("${err}" "(^|\n)input EINVAL\n" "${host}'s log line")
endforeach()

# A host's own logging library in the place of ours.
run(${C_COMPILER} -shared -fPIC ${HOST_SOURCE}/own_log.c -o ${app}/libKX_Log.so)
run_host(host)
expect_match("${err}" "(^|\n)own log: input EINVAL\n" "the log line through the host's own logging library")

file(REMOVE_RECURSE ${work})
