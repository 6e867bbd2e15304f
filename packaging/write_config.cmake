# Writes VARPU.CFG: the example data/VARPU.CFG with its first line naming the
# editor launcher. Run with cmake -P, or included by an install rule.
#   TEMPLATE     data/VARPU.CFG
#   EDITOR       the launcher's full path
#   RELATIVE_TO  (optional) OUT's directory: the path from there is written, which
#                VARPU takes from the folder of the VARPU.CFG that names it
#   OUT          the file to write (rewritten only when it changes)
file(READ "${TEMPLATE}" template)
string(FIND "${template}" "\n" first_line_end)
string(SUBSTRING "${template}" ${first_line_end} -1 rest)
set(editor "${EDITOR}")
string(LENGTH "${editor}" length)
if(DEFINED RELATIVE_TO)
  file(RELATIVE_PATH editor "${RELATIVE_TO}" "${EDITOR}")
  string(LENGTH "${editor}" length)
endif()
if(length GREATER 48)
  message(WARNING "VARPU.CFG: ${editor} is longer than the 48 characters VARPU reads; "
                  "the editor items will not start it")
endif()
file(WRITE "${OUT}.new" "${editor}${rest}")
file(COPY_FILE "${OUT}.new" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.new")
