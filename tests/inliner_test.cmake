# The page's inliner against coreutils' base64, on modules of 1 to 9 bytes:
# every length modulo 3, so every kind of padding, and bytes of every bit.
#   cmake -DINLINER=web/inline_page.cmake -DWORK=folder -P inliner_test.cmake
find_program(BASE64 base64 REQUIRED)
file(MAKE_DIRECTORY ${WORK})
file(WRITE ${WORK}/template.html "<p>@ORVANTIDE_WASM_BASE64@</p>\n")
string(ASCII 1 127 128 200 254 255 65 10 2 bytes)
set(failures "")
foreach(length RANGE 1 9)
    string(SUBSTRING "${bytes}" 0 ${length} module)
    file(WRITE ${WORK}/module.wasm "${module}")
    execute_process(COMMAND ${CMAKE_COMMAND} -DTEMPLATE=${WORK}/template.html
                            -DMODULE=${WORK}/module.wasm -DOUTPUT=${WORK}/page.html -P ${INLINER}
                    RESULT_VARIABLE failed)
    execute_process(COMMAND ${BASE64} -w0 ${WORK}/module.wasm OUTPUT_VARIABLE expected)
    file(READ ${WORK}/page.html page)
    file(SIZE ${WORK}/module.wasm size)
    if(failed OR NOT page STREQUAL "<p>${expected}</p>\n" OR NOT size EQUAL length)
        string(APPEND failures "  ${length} bytes: expected <p>${expected}</p>, got ${page}\n")
    endif()
endforeach()
if(failures)
    message(FATAL_ERROR "the inliner's base64 differs from base64's:\n${failures}")
endif()
message(STATUS "the inliner's base64 matches for 1 to 9 bytes")
