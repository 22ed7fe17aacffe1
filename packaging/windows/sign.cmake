# Signs a Windows program in place (Authenticode, SHA-256) with Debian's
# osslsigncode; the Windows build runs it on Tallyglass.exe, the uninstaller
# and the installer when it is given a certificate and a key
# (TALLYGLASS_SIGN_CERT, TALLYGLASS_SIGN_KEY: see CMakeLists.txt here).
#
#   cmake -DOSSLSIGNCODE=<program> -DCERT=<certificate> -DKEY=<key>
#         -DNAME=<description> -DURL=<address> -DFILE=<exe> -P sign.cmake
foreach(name OSSLSIGNCODE CERT KEY NAME URL FILE)
    if(NOT DEFINED ${name})
        message(FATAL_ERROR "sign.cmake: ${name} is not given")
    endif()
endforeach()
# makensis hands over its files with Windows path separators.
file(TO_CMAKE_PATH "${FILE}" FILE)
set(signed "${FILE}.signed")
file(REMOVE "${signed}")
execute_process(
    COMMAND "${OSSLSIGNCODE}" sign -certs "${CERT}" -key "${KEY}" -h sha256
            -n "${NAME}" -i "${URL}" -in "${FILE}" -out "${signed}"
    RESULT_VARIABLE result
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    file(REMOVE "${signed}")
    message(FATAL_ERROR "Signing ${FILE} failed:\n${output}")
endif()
file(RENAME "${signed}" "${FILE}")
message(STATUS "Signed ${FILE}")
