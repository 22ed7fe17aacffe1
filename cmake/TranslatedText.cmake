# tallyglass_translated_text(<file.ts> <English text> <variable>)
#
# Sets <variable> to the translation of an English text in a translation
# file, or to the English text where the file has none. For the few texts
# that files made at build time carry (the help texts' description), so that
# they come from the same translations as the program's own texts.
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
