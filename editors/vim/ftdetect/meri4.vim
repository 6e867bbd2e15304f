" MERI-4 programs: *.m4 files that are not m4 macro files, and *.asm files most
" of whose statements read as MERI-4 (the examples of VARPU are named *.ASM).

scriptencoding utf-8

let s:mnemonics = 'nop\|store\|load\|in\|out\|add\|sub\|mul\|div\|mod\|and\|or\|xor'
      \ . '\|shl\|shr\|not\|rol\|ror\|asl\|comp\|jump\|jneg\|jzer\|jpos\|jnneg\|jnzer'
      \ . '\|jnpos\|jles\|jequ\|jgre\|jnles\|jnequ\|jngre\|call\|exit\|push\|pop'
      \ . '\|pushr\|popr\|svc\|iret'
let s:name = '[A-Za-z_ÄÖÅäöå][0-9A-Za-z_ÄÖÅäöå]*'
let s:label = '\%(' . s:name . '\s\+\)\='
" An operand: =X, @X, X, X(R2), *+3, R2, a number; no second comma.
let s:operand = '[=@*]\=\s*[-+]\=\s*\%(' . s:name . '\|\d\+\)\=\%(\s*(\s*' . s:name . '\s*)\)\='
let s:end = '\s*\%(;.*\)\=$'
let s:statements = [
      \ '\c^\s*' . s:label . '\%(' . s:mnemonics . '\)\s\+\%(r[0-7]\|sp\|fp\)\%(\s*[,@]\s*' . s:operand . '\)\=' . s:end,
      \ '\c^\s*' . s:label . '\%(jump\|jles\|jequ\|jgre\|jnles\|jnequ\|jngre\)\s\+' . s:operand . s:end,
      \ '\c^\s*' . s:label . '\%(dc\|ds\|equ\|nop\)\%(\s\+[^,;]*\)\=' . s:end,
      \ ]

function! s:IsStatement(line) abort
  for pattern in s:statements
    if a:line =~# pattern
      return 1
    endif
  endfor
  return 0
endfunction

" More than half of the first 200 statements (lines other than blank and comment
" lines) read as MERI-4.
function! s:LooksLikeMeri4() abort
  let [statements, meri4] = [0, 0]
  for line in getline(1, 200)
    if line =~# '^\s*\%(;.*\)\=$'
      continue
    endif
    let statements += 1
    let meri4 += s:IsStatement(line)
  endfor
  return statements > 0 && 2 * meri4 > statements
endfunction

" Files of the m4 macro processor (autoconf's among them) use these words.
function! s:IsM4Macros() abort
  for line in getline(1, 200)
    if line =~# '\<dnl\>\|\<m4_\|\<AC_\|\<AM_\|\<define(\|\<include(\|\<changequote('
      return 1
    endif
  endfor
  return 0
endfunction

augroup meri4_ftdetect
  autocmd!
  autocmd BufNewFile *.m4,*.M4 set filetype=meri4
  autocmd BufRead *.m4,*.M4 if !s:IsM4Macros() | set filetype=meri4 | endif
  autocmd BufRead *.[aA][sS][mM] if s:LooksLikeMeri4() | set filetype=meri4 | endif
augroup END
