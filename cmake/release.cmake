# The release, read once from CHANGELOG (Debian's changelog format), and the
# one time stamp of everything built. Sets:
#   ORVANTIDE_VERSION          the full version of the latest entry: 1.1.0~rc1
#   ORVANTIDE_NUMERIC_VERSION  its leading numbers, at most four: 1.1.0
#   ORVANTIDE_RELEASE_DATE     the entry's date, as YYYY-MM-DD
#   ORVANTIDE_RELEASE_EPOCH    the entry's time, in seconds since 1970 (UTC)
#   ORVANTIDE_SOURCE_DATE_EPOCH  SOURCE_DATE_EPOCH when given, else the last
#                                commit's time in a git checkout, else the
#                                entry's time
# A malformed entry stops the configure step, naming the line.

# Days from 1970-01-01 to the Gregorian date, by the usual era arithmetic
# (exact for every year from 1 on).
function(orvantide_days_from_civil year month day result)
    if(month LESS_EQUAL 2)
        math(EXPR y "${year} - 1")
        math(EXPR mp "${month} + 9")
    else()
        set(y ${year})
        math(EXPR mp "${month} - 3")
    endif()
    math(EXPR era "${y} / 400")
    math(EXPR yoe "${y} - ${era} * 400")
    math(EXPR doy "(153 * ${mp} + 2) / 5 + ${day} - 1")
    math(EXPR doe "${yoe} * 365 + ${yoe} / 4 - ${yoe} / 100 + ${doy}")
    math(EXPR days "${era} * 146097 + ${doe} - 719468")
    set(${result} ${days} PARENT_SCOPE)
endfunction()

function(orvantide_changelog_error line text)
    message(FATAL_ERROR "CHANGELOG:${line}: ${text}")
endfunction()

function(orvantide_read_release changelog)
    file(READ "${changelog}" content)
    # Lists split on semicolons, and the first line of an entry has one.
    string(REPLACE ";" "<semicolon>" content "${content}")
    string(REPLACE "\n" ";" lines "${content}")
    list(GET lines 0 first)
    string(REPLACE "<semicolon>" ";" first "${first}")
    # An upstream version as Debian allows it: a digit first, then letters,
    # digits and . + ~ (and a hyphen only before a Debian revision).
    set(upstream "[0-9][A-Za-z0-9.+~]*(-[A-Za-z0-9.+~]+)?")
    if(NOT first MATCHES "^orvantide \\((${upstream})\\) [a-z][a-z0-9-]*; urgency=[a-z]+$")
        orvantide_changelog_error(1 "the latest entry must start \"orvantide (VERSION) DISTRIBUTION; urgency=URGENCY\", with a Debian version, not \"${first}\"")
    endif()
    set(version "${CMAKE_MATCH_1}")
    string(REGEX MATCH "^[0-9]+(\\.[0-9]+)?(\\.[0-9]+)?(\\.[0-9]+)?" numeric "${version}")

    # The entry's closing line: " -- Name <address>  Day, DD Mon YYYY HH:MM:SS +ZZZZ".
    set(number 0)
    set(trailer "")
    foreach(line IN LISTS lines)
        math(EXPR number "${number} + 1")
        if(line MATCHES "^ --")
            set(trailer "${line}")
            break()
        endif()
    endforeach()
    if(trailer STREQUAL "")
        orvantide_changelog_error(1 "the latest entry has no closing \" -- NAME <ADDRESS>  DATE\" line")
    endif()
    set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    set(form "the closing line must read \" -- NAME <ADDRESS>  Day, DD Mon YYYY HH:MM:SS +ZZZZ\", not \"${trailer}\"")
    if(NOT trailer MATCHES "^ -- [^<]+ <[^>]+>  (.*)$")
        orvantide_changelog_error(${number} "${form}")
    endif()
    if(NOT CMAKE_MATCH_1 MATCHES "^(Mon|Tue|Wed|Thu|Fri|Sat|Sun), ([0-9][0-9]?) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ([0-2][0-9]):([0-5][0-9]):([0-5][0-9]) ([+-][0-9][0-9][0-9][0-9])$")
        orvantide_changelog_error(${number} "${form}")
    endif()
    # The day as a number, "01" or "1" alike.
    math(EXPR day "${CMAKE_MATCH_2}")
    list(FIND months "${CMAKE_MATCH_3}" month)
    set(year ${CMAKE_MATCH_4})
    math(EXPR seconds "${CMAKE_MATCH_5} * 3600 + ${CMAKE_MATCH_6} * 60 + ${CMAKE_MATCH_7}")
    string(SUBSTRING "${CMAKE_MATCH_8}" 0 1 sign)
    string(SUBSTRING "${CMAKE_MATCH_8}" 1 2 offset_hours)
    string(SUBSTRING "${CMAKE_MATCH_8}" 3 2 offset_minutes)
    math(EXPR offset "${sign}(${offset_hours} * 3600 + ${offset_minutes} * 60)")
    if(month LESS 0 OR day LESS 1 OR day GREATER 31)
        orvantide_changelog_error(${number} "no such date in \"${trailer}\"")
    endif()
    math(EXPR month "${month} + 1")
    orvantide_days_from_civil(${year} ${month} ${day} days)
    math(EXPR epoch "${days} * 86400 + ${seconds} - (${offset})")
    # The date as it stood where the entry was written.
    if(month LESS 10)
        set(month "0${month}")
    endif()
    if(day LESS 10)
        set(day "0${day}")
    endif()

    set(ORVANTIDE_VERSION "${version}" PARENT_SCOPE)
    set(ORVANTIDE_NUMERIC_VERSION "${numeric}" PARENT_SCOPE)
    set(ORVANTIDE_RELEASE_DATE "${year}-${month}-${day}" PARENT_SCOPE)
    set(ORVANTIDE_RELEASE_EPOCH "${epoch}" PARENT_SCOPE)
endfunction()

# The time stamp: given, else the commit's, else the release's. The commit's
# time comes from git, asked in a way that also works in a checkout owned by
# another user, or, in a source tarball, from packaging/commit-time, which
# git archive fills in: a clone and the tarball of one commit give the same
# bytes.
function(orvantide_source_date_epoch source_dir release_epoch)
    # Set means set: an empty value is refused like any other that is not
    # ASCII digits alone, as the Reproducible Builds definition has it.
    if(DEFINED ENV{SOURCE_DATE_EPOCH})
        if(NOT "$ENV{SOURCE_DATE_EPOCH}" MATCHES "^[0-9]+$")
            message(FATAL_ERROR "SOURCE_DATE_EPOCH must be ASCII digits only, a whole number of seconds since 1970, not \"$ENV{SOURCE_DATE_EPOCH}\"")
        endif()
        set(ORVANTIDE_SOURCE_DATE_EPOCH "$ENV{SOURCE_DATE_EPOCH}" PARENT_SCOPE)
        return()
    endif()
    set(epoch ${release_epoch})
    if(EXISTS ${source_dir}/packaging/commit-time)
        file(STRINGS ${source_dir}/packaging/commit-time commit_time LIMIT_COUNT 1)
        if(commit_time MATCHES "^[0-9]+$")
            set(epoch ${commit_time})
        endif()
    endif()
    find_package(Git QUIET)
    if(GIT_FOUND)
        set(git ${GIT_EXECUTABLE} -c safe.directory=* -C ${source_dir})
        execute_process(COMMAND ${git} rev-parse --show-toplevel --absolute-git-dir
                        OUTPUT_VARIABLE answer RESULT_VARIABLE failed ERROR_QUIET
                        OUTPUT_STRIP_TRAILING_WHITESPACE)
        string(REPLACE "\n" ";" answer "${answer}")
        list(LENGTH answer count)
        if(NOT failed AND count EQUAL 2)
            list(GET answer 0 top)
            list(GET answer 1 git_dir)
            file(REAL_PATH "${top}" top)
            file(REAL_PATH "${source_dir}" source)
            if(top STREQUAL source)
                execute_process(COMMAND ${git} log -1 --format=%ct OUTPUT_VARIABLE commit_time
                                RESULT_VARIABLE failed ERROR_QUIET
                                OUTPUT_STRIP_TRAILING_WHITESPACE)
                if(NOT failed AND commit_time MATCHES "^[0-9]+$")
                    set(epoch ${commit_time})
                endif()
                # A new commit configures again, so the stamp follows it.
                if(EXISTS "${git_dir}/logs/HEAD")
                    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
                                 "${git_dir}/logs/HEAD")
                endif()
            endif()
        endif()
    endif()
    set(ORVANTIDE_SOURCE_DATE_EPOCH "${epoch}" PARENT_SCOPE)
endfunction()

orvantide_read_release(${CMAKE_CURRENT_LIST_DIR}/../CHANGELOG)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/../CHANGELOG)
