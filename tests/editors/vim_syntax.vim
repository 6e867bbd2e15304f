" Checks editors/vim/syntax/meri4.vim on the file vim was given: the syntax loads
" without an error and every pattern runs on every character. Without a file, on
" a table of lines, checks the group that each of some words gets. Run as
"   VARPU_VIM_LOG=LOG vim -es -N -n -u NONE -i NONE --cmd 'set rtp^=editors/vim' -S vim_syntax.vim [FILE]
" Writes what went wrong to LOG, and then exits non-zero.

scriptencoding utf-8
let s:problems = []

" Each line with words of it and the group each must get ('' for none).
let s:cases = [
      \ ['LUE     IN    R1, =KBD  ; luku', {'LUE': 'meri4Label', 'IN': 'meri4Mnemonic',
      \   'R1': 'meri4Register', '=': 'meri4Addressing', 'KBD': 'meri4Predefined', '; luku': 'meri4Comment'}],
      \ ['R1      LOAD  R2, @X(FP)', {'R1': 'meri4Label', 'LOAD': 'meri4Mnemonic', '@': 'meri4Addressing',
      \   'X': '', 'FP': 'meri4Register'}],
      \ ['        jump  *+5 ; pieni', {'jump': 'meri4Mnemonic', '*': 'meri4Addressing', '+5': 'meri4Number'}],
      \ ['N       EQU   -6', {'N': 'meri4Label', 'EQU': 'meri4Directive', '-6': 'meri4Number'}],
      \ ['X12     DC    12AB', {'X12': 'meri4Label', 'DC': 'meri4Directive', '12AB': 'meri4Number', 'AB': ''}],
      \ ['LOADÄ   DS    10', {'LOADÄ': 'meri4Label', 'DS': 'meri4Directive'}],
      \ ['        PUSHR SP', {'PUSHR': 'meri4Mnemonic', 'SP': 'meri4Register'}],
      \ ['        SVC   SP, =HALT ; R1 LOAD', {'SVC': 'meri4Mnemonic', 'HALT': 'meri4Predefined',
      \   'R1 LOAD': 'meri4Comment'}],
      \ ['        LOAD  R1, XR1', {'XR1': ''}],
      \ ['        ADD   R1, R1X', {'R1X': ''}],
      \ ]

syntax on
if argc() == 0
  call setline(1, map(copy(s:cases), 'v:val[0]'))
endif
set filetype=meri4
if get(b:, 'current_syntax', '') !=# 'meri4'
  call add(s:problems, 'the meri4 syntax was not loaded')
endif

for s:lnum in range(1, line('$'))
  for s:col in range(1, max([1, col([s:lnum, '$']) - 1]))
    call synID(s:lnum, s:col, 1)
  endfor
endfor

if argc() == 0
  for s:lnum in range(1, len(s:cases))
    let [s:text, s:groups] = s:cases[s:lnum - 1]
    for [s:word, s:group] in items(s:groups)
      let s:found = synIDattr(synID(s:lnum, stridx(s:text, s:word) + 1, 1), 'name')
      if s:found !=# s:group
        call add(s:problems, printf('"%s": %s is in "%s", not in "%s"', s:text, s:word, s:found, s:group))
      endif
    endfor
  endfor
endif

if v:errmsg !=# ''
  call add(s:problems, 'vim said: ' . v:errmsg)
endif
call writefile(s:problems, $VARPU_VIM_LOG)
execute empty(s:problems) ? 'qall!' : 'cquit!'
