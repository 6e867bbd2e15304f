" Checks editors/vim/ftdetect/meri4.vim: which files it takes for MERI-4. Run from
" the top of the source tree as
"   VARPU_VIM_LOG=LOG vim -es -N -n -u NONE -i NONE --cmd 'set rtp^=editors/vim' -S tests/editors/vim_ftdetect.vim
" Writes what went wrong to LOG, and then exits non-zero.

let s:problems = []
let s:cases = map(glob('examples/*.ASM', 0, 1), '[v:val, 1]') + [
      \ ['tests/editors/fixtures/virheita.asm', 1],
      \ ['tests/editors/fixtures/laskuri.m4', 1],
      \ ['tests/editors/fixtures/uusi.m4', 1],
      \ ['tests/editors/fixtures/x86.asm', 0],
      \ ['tests/editors/fixtures/aclocal.m4', 0],
      \ ]
if len(s:cases) < 6
  call add(s:problems, 'no example programs found: run from the top of the source tree')
endif

filetype on
for [s:file, s:meri4] in s:cases
  execute 'edit' fnameescape(s:file)
  if (&filetype ==# 'meri4') != s:meri4
    call add(s:problems, printf('%s: filetype "%s"', s:file, &filetype))
  endif
  bwipeout!
endfor

if v:errmsg !=# ''
  call add(s:problems, 'vim said: ' . v:errmsg)
endif
call writefile(s:problems, $VARPU_VIM_LOG)
execute empty(s:problems) ? 'qall!' : 'cquit!'
