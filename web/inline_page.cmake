# Writes the self-contained page: the template with the modules inlined in
# base64 (MODULE for @ORVANTIDE_WASM_BASE64@ and, when given, CALENDAR_MODULE
# for @ORVANTIDE_ICS_WASM_BASE64@), the release's VERSION, and a
# Content-Security-Policy that allows the page's own script and style by
# their hashes and nothing from anywhere. With SITE set, the page of the
# installable site: it links its manifest and icon and registers its
# service worker, all from its own origin.
#   cmake -DTEMPLATE=page.html -DMODULE=orvantide.wasm [-DCALENDAR_MODULE=orvantide-ics.wasm]
#         [-DVERSION=1.0.0] [-DSITE=ON] -DOUTPUT=orvantide.html -P inline_page.cmake
function(base64_of_hex module_hex result)
    string(LENGTH "${module_hex}" hex_length)
    # Base64 by hand: CMake has no encoder, and the page must not depend on a tool.
    set(alphabet "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/")
    set(encoded "")
    set(at 0)
    while(at LESS hex_length)
        math(EXPR left "${hex_length} - ${at}")
        if(left GREATER_EQUAL 6)
            set(take 6)
        else()
            set(take ${left})
        endif()
        string(SUBSTRING "${module_hex}" ${at} ${take} group)
        # Pad the group to three bytes; the padding becomes '='.
        set(padding 0)
        while(take LESS 6)
            string(APPEND group "00")
            math(EXPR take "${take} + 2")
            math(EXPR padding "${padding} + 1")
        endwhile()
        math(EXPR value "0x${group}")
        math(EXPR c0 "(${value} >> 18) & 63")
        math(EXPR c1 "(${value} >> 12) & 63")
        math(EXPR c2 "(${value} >> 6) & 63")
        math(EXPR c3 "${value} & 63")
        string(SUBSTRING "${alphabet}" ${c0} 1 s0)
        string(SUBSTRING "${alphabet}" ${c1} 1 s1)
        string(SUBSTRING "${alphabet}" ${c2} 1 s2)
        string(SUBSTRING "${alphabet}" ${c3} 1 s3)
        if(padding GREATER_EQUAL 1)
            set(s3 "=")
        endif()
        if(padding EQUAL 2)
            set(s2 "=")
        endif()
        string(APPEND encoded "${s0}${s1}${s2}${s3}")
        math(EXPR at "${at} + 6")
    endwhile()
    set(${result} "${encoded}" PARENT_SCOPE)
endfunction()

function(base64_of file result)
    file(READ ${file} hex HEX)
    base64_of_hex("${hex}" encoded)
    set(${result} "${encoded}" PARENT_SCOPE)
endfunction()

# The CSP source of the element's text: its SHA-256, in base64.
function(hash_source page element result)
    string(FIND "${page}" "<${element}>" start)
    string(FIND "${page}" "</${element}>" end)
    if(start LESS 0 OR end LESS start)
        set(${result} "" PARENT_SCOPE)
        return()
    endif()
    string(LENGTH "<${element}>" tag)
    math(EXPR start "${start} + ${tag}")
    math(EXPR length "${end} - ${start}")
    string(SUBSTRING "${page}" ${start} ${length} text)
    string(SHA256 digest "${text}")
    base64_of_hex("${digest}" encoded)
    set(${result} "'sha256-${encoded}'" PARENT_SCOPE)
endfunction()

file(READ ${TEMPLATE} page)
base64_of(${MODULE} encoded)
string(REPLACE "@ORVANTIDE_WASM_BASE64@" "${encoded}" page "${page}")
if(DEFINED CALENDAR_MODULE)
    base64_of(${CALENDAR_MODULE} encoded)
    string(REPLACE "@ORVANTIDE_ICS_WASM_BASE64@" "${encoded}" page "${page}")
endif()
if(DEFINED VERSION)
    string(REPLACE "@ORVANTIDE_VERSION@" "${VERSION}" page "${page}")
endif()
if(SITE)
    string(REPLACE "<!--@ORVANTIDE_SITE_LINKS@-->"
           "<link rel=\"manifest\" href=\"manifest.webmanifest\">\n<link rel=\"apple-touch-icon\" href=\"apple-touch-icon.png\">"
           page "${page}")
    string(REPLACE "/*@ORVANTIDE_WORKER@*/"
           "// Kept for use offline by the site's service worker.\nnavigator.serviceWorker?.register(\"sw.js\");"
           page "${page}")
    set(own_sources "img-src 'self' data:; manifest-src 'self'; worker-src 'self'")
else()
    string(REPLACE "<!--@ORVANTIDE_SITE_LINKS@-->\n" "" page "${page}")
    string(REPLACE "/*@ORVANTIDE_WORKER@*/\n" "" page "${page}")
    set(own_sources "img-src data:")
endif()
hash_source("${page}" script script_source)
hash_source("${page}" style style_source)
string(REPLACE "@ORVANTIDE_POLICY@"
       "default-src 'none'; script-src ${script_source} 'wasm-unsafe-eval'; style-src ${style_source}; ${own_sources}; base-uri 'none'; form-action 'none'"
       page "${page}")
file(WRITE ${OUTPUT} "${page}")
