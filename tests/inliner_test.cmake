# The page's inliner against coreutils' base64 and gzip, on modules of 1 to 9 bytes:
# every length modulo 3, so every kind of padding, and bytes of every bit;
# and the policy's hashes of the script and the style, against sha256sum.
#   cmake -DINLINER=web/inline_page.py -DPYTHON=python3 -DWORK=folder -P inliner_test.cmake
find_program(BASE64 base64 REQUIRED)
find_program(SHA256SUM sha256sum REQUIRED)
find_program(BASH bash REQUIRED)
find_program(GZIP gzip REQUIRED)
file(MAKE_DIRECTORY ${WORK})
file(WRITE ${WORK}/template.html "<p>@ORVANTIDE_WASM_BASE64@</p>\n")
string(ASCII 1 127 128 200 254 255 65 10 2 bytes)
set(failures "")
foreach(length RANGE 1 9)
    string(SUBSTRING "${bytes}" 0 ${length} module)
    file(WRITE ${WORK}/module.wasm "${module}")
    execute_process(COMMAND ${PYTHON} ${INLINER} --template ${WORK}/template.html
                            --module ${WORK}/module.wasm --output ${WORK}/page.html
                    RESULT_VARIABLE failed)
    # What the page holds, unpacked as the browser does: base64, then gzip.
    execute_process(COMMAND ${BASH} -c "sed -e 's|^<p>||' -e 's|</p>$||' '${WORK}/page.html' | ${BASE64} -d | ${GZIP} -dc | cmp - '${WORK}/module.wasm'"
                    RESULT_VARIABLE differs)
    file(READ ${WORK}/page.html page)
    file(SIZE ${WORK}/module.wasm size)
    if(failed OR differs OR NOT page MATCHES "^<p>[A-Za-z0-9+/]+=*</p>\n$" OR NOT size EQUAL length)
        string(APPEND failures "  ${length} bytes: the page does not hold the module gzipped in base64: ${page}\n")
    endif()
endforeach()

# The hashes: of exactly the text between the tags, in base64.
set(script "\nlet x = 1; // é\n")
set(style "\np { color: red; }\n")
file(WRITE ${WORK}/template.html
     "<meta content=\"@ORVANTIDE_POLICY@\">\n<style>${style}</style>\n<script>${script}</script>\n")
file(WRITE ${WORK}/script.txt "${script}")
file(WRITE ${WORK}/style.txt "${style}")
execute_process(COMMAND ${PYTHON} ${INLINER} --template ${WORK}/template.html
                        --module ${WORK}/module.wasm --output ${WORK}/page.html
                RESULT_VARIABLE failed)
file(READ ${WORK}/page.html page)
foreach(part script style)
    execute_process(COMMAND ${BASH} -c "printf \"$(${SHA256SUM} < '${WORK}/${part}.txt' | cut -c1-64 | sed 's/../\\\\x&/g')\" | ${BASE64} -w0"
                    OUTPUT_VARIABLE digest)
    string(FIND "${page}" "${part}-src 'sha256-${digest}'" found)
    if(failed OR found LESS 0)
        string(APPEND failures "  the ${part}'s hash is not 'sha256-${digest}': ${page}\n")
    endif()
endforeach()
if(failures)
    message(FATAL_ERROR "the inliner differs from base64, gzip and sha256sum:\n${failures}")
endif()
message(STATUS "the inliner's gzip and base64 match for 1 to 9 bytes, and its hashes sha256sum's")
