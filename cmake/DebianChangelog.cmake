# Writes the Debian changelog of the package from the release notes in NEWS, compressed as
# Debian keeps it (gzip -9n):
#   cmake -DNEWS=<NEWS> -DOUTPUT=<changelog.gz> -DPACKAGE=helmaro -DMAINTAINER="Name <mail>"
#         -DVERSION=<shown version> -DDATE=<release date> -P DebianChangelog.cmake
# Each release in NEWS is a line "Helmaro VERSION (YYYY-MM-DD)" and the "  * " items after it,
# the newest first; the newest must be the version and date being built.

# The day of the week of a date, as RFC 5322 names it (Zeller's congruence, Gregorian).
function(day_of_week year month day out)
    if(month LESS 3)
        math(EXPR month "${month} + 12")
        math(EXPR year "${year} - 1")
    endif()
    math(EXPR k "${year} % 100")
    math(EXPR j "${year} / 100")
    math(EXPR h "(${day} + (13 * (${month} + 1)) / 5 + ${k} + ${k} / 4 + ${j} / 4 + 5 * ${j}) % 7")
    set(names Sat Sun Mon Tue Wed Thu Fri)
    list(GET names ${h} name)
    set(${out} ${name} PARENT_SCOPE)
endfunction()

set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)

# The release header, its items and the trailer line of one release.
function(release_entry version date items out)
    string(REGEX MATCH "^([0-9]+)-([0-9]+)-([0-9]+)$" _ "${date}")
    set(year ${CMAKE_MATCH_1})
    math(EXPR month "${CMAKE_MATCH_2}")
    math(EXPR day "${CMAKE_MATCH_3}")
    day_of_week(${year} ${month} ${day} weekday)
    math(EXPR index "${month} - 1")
    list(GET months ${index} month_name)
    if(day LESS 10)
        set(day "0${day}")
    endif()
    set(${out}
        "${PACKAGE} (${version}) unstable; urgency=medium\n\n${items}\n -- ${MAINTAINER}  ${weekday}, ${day} ${month_name} ${year} 00:00:00 +0000\n"
        PARENT_SCOPE)
endfunction()

file(STRINGS "${NEWS}" lines ENCODING UTF-8)
set(changelog "")
set(version "")
foreach(line IN LISTS lines)
    if(line MATCHES "^Helmaro ([0-9.]+) \\(([0-9-]+)\\)$")
        if(version)
            release_entry("${version}" "${date}" "${items}" entry)
            string(APPEND changelog "${entry}\n")
        endif()
        set(version "${CMAKE_MATCH_1}")
        set(date "${CMAKE_MATCH_2}")
        if(changelog STREQUAL "" AND NOT (version STREQUAL VERSION AND date STREQUAL DATE))
            message(FATAL_ERROR "${NEWS}: the newest release is ${version} of ${date}, the build is ${VERSION} of "
                                "${DATE}: add its notes")
        endif()
        set(items "")
    elseif(version AND line MATCHES "^  ")
        string(APPEND items "${line}\n")
    endif()
endforeach()
if(NOT version)
    message(FATAL_ERROR "${NEWS} names no release")
endif()
release_entry("${version}" "${date}" "${items}" entry)
string(APPEND changelog "${entry}")

get_filename_component(folder "${OUTPUT}" DIRECTORY)
file(WRITE "${folder}/changelog" "${changelog}")
execute_process(COMMAND sh -c "gzip -9 -n -c changelog > \"$1\"" gzip "${OUTPUT}" WORKING_DIRECTORY "${folder}"
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "gzip failed: ${status}")
endif()
