# Writes the site's service worker: the template with the release's version
# and a hash of the files it keeps, so that any change of them is a new
# worker with a new cache.
#   cmake -DTEMPLATE=service_worker.js -DVERSION=1.0.0 -DSITE=site-folder
#         -DFILES=index.html,manifest.webmanifest,... -DOUTPUT=sw.js -P service_worker.cmake
string(REPLACE "," ";" files "${FILES}")
set(hashes "")
set(names "")
foreach(name IN LISTS files)
    file(SHA256 ${SITE}/${name} hash)
    string(APPEND hashes "${hash} ${name}\n")
    list(APPEND names "\"${name}\"")
endforeach()
list(JOIN names ", " names)
string(SHA256 content "${hashes}")
string(SUBSTRING "${content}" 0 16 content)
file(READ ${TEMPLATE} worker)
string(REPLACE "@ORVANTIDE_VERSION@" "${VERSION}" worker "${worker}")
string(REPLACE "@ORVANTIDE_CONTENT_HASH@" "${content}" worker "${worker}")
string(REPLACE "@ORVANTIDE_SITE_FILES@" "${names}" worker "${worker}")
file(WRITE ${OUTPUT} "${worker}")
