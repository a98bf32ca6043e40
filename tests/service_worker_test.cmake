# The site's service worker names the content it keeps: two sites that
# differ in any one file give two different workers, and the same files the
# same worker.
#   cmake -DWRITER=web/service_worker.cmake -DTEMPLATE=web/service_worker.js -DWORK=folder
#         -P service_worker_test.cmake
set(failures "")
set(files index.html manifest.webmanifest icon-192.png)
foreach(site first second third)
    file(MAKE_DIRECTORY ${WORK}/${site})
    foreach(name IN LISTS files)
        file(WRITE ${WORK}/${site}/${name} "${name}\n")
    endforeach()
endforeach()
# The second differs from the first in one byte of one file; the third not at all.
file(WRITE ${WORK}/second/icon-192.png "icon-192.pnh\n")
string(REPLACE ";" "," list "${files}")
foreach(site first second third)
    execute_process(COMMAND ${CMAKE_COMMAND} -DTEMPLATE=${TEMPLATE} -DVERSION=1.0.0
                            -DSITE=${WORK}/${site} -DFILES=${list} -DOUTPUT=${WORK}/${site}.js
                            -P ${WRITER}
                    RESULT_VARIABLE failed)
    if(failed)
        string(APPEND failures "  the worker of the ${site} site was not written\n")
    endif()
    file(READ ${WORK}/${site}.js worker_${site})
endforeach()
if(worker_first STREQUAL worker_second)
    string(APPEND failures "  two sites that differ in one file give the same worker\n")
endif()
if(NOT worker_first STREQUAL worker_third)
    string(APPEND failures "  the same files give two different workers\n")
endif()
if(failures)
    message(FATAL_ERROR "The site's worker:\n${failures}")
endif()
message(STATUS "the site's worker follows its content")
