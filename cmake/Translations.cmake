# What the desktop build (resources/) and the web build (web/AssembleSite.cmake)
# both take from the translation files.

# tallyglass_ts_languages(<variable> <file.ts>...)
#
# Sets <variable> to the languages of translations/tallyglass_<language>.ts files.
function(tallyglass_ts_languages out_var)
    set(languages)
    foreach(ts IN LISTS ARGN)
        string(REGEX REPLACE ".*/tallyglass_([a-z]+)\\.ts$" "\\1" language "${ts}")
        list(APPEND languages ${language})
    endforeach()
    set(${out_var} "${languages}" PARENT_SCOPE)
endfunction()

# tallyglass_help_text(<source dir> <language> <variable>)
#
# Sets <variable> to the help text in <language> (resources/help.txt.in for
# "en", else help_<language>.txt.in) with the program's identity filled in
# from the caller's variables (TALLYGLASS_SHORT_VERSION and the like); the
# description (TALLYGLASS_DESCRIPTION) and the makers' name (TALLYGLASS_VENDOR),
# English there, in that language. LF breaks.
function(tallyglass_help_text source language out_var)
    if(language STREQUAL "en")
        set(template "${source}/resources/help.txt.in")
    else()
        set(template "${source}/resources/help_${language}.txt.in")
        foreach(variable IN ITEMS TALLYGLASS_DESCRIPTION TALLYGLASS_VENDOR)
            tallyglass_translated_text("${source}/translations/tallyglass_${language}.ts"
                "${${variable}}" ${variable})
        endforeach()
    endif()
    if(NOT EXISTS "${template}")
        message(FATAL_ERROR "translations/tallyglass_${language}.ts has no help text ${template}")
    endif()
    file(READ "${template}" help)
    string(CONFIGURE "${help}" help @ONLY)
    set(${out_var} "${help}" PARENT_SCOPE)
endfunction()

# tallyglass_translated_text(<file.ts> <English text> <variable>)
#
# Sets <variable> to the translation of an English text in a translation
# file, or to the English text where the file has none. For the few texts
# that files made at build time carry (the description and the makers' name
# in the help texts, the metainfo and the installer), so that they come from
# the same translations as the program's own texts.
function(tallyglass_translated_text ts english out_var)
    set(result "${english}")
    file(READ "${ts}" content)
    set(escaped "${english}")
    string(REPLACE "&" "&amp;" escaped "${escaped}")
    string(REPLACE "<" "&lt;" escaped "${escaped}")
    string(REPLACE ">" "&gt;" escaped "${escaped}")
    string(FIND "${content}" "<source>${escaped}</source>" at)
    if(at GREATER -1)
        string(SUBSTRING "${content}" ${at} -1 rest)
        string(FIND "${rest}" "</message>" end)
        string(SUBSTRING "${rest}" 0 ${end} message)
        if(message MATCHES "<translation>([^<]+)</translation>")
            set(result "${CMAKE_MATCH_1}")
            string(REPLACE "&lt;" "<" result "${result}")
            string(REPLACE "&gt;" ">" result "${result}")
            string(REPLACE "&quot;" "\"" result "${result}")
            string(REPLACE "&apos;" "'" result "${result}")
            string(REPLACE "&amp;" "&" result "${result}")
        endif()
    endif()
    set(${out_var} "${result}" PARENT_SCOPE)
endfunction()
