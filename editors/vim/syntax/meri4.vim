" Vim syntax file
" Language:    MERI-4 symbolic machine language, as VARPU translates it
" Filenames:   *.m4, and *.asm files whose lines look like MERI-4 (ftdetect/meri4.vim)

scriptencoding utf-8

if exists('b:current_syntax')
  finish
endif

let s:cpo_save = &cpo
set cpo&vim

" VARPU upper-cases a statement before it reads it, so case does not matter.
syntax case ignore
" Names are made of letters (Ä, Ö and Å among them), digits and "_".
syntax iskeyword @,48-57,_,192-255

syntax keyword meri4Mnemonic NOP STORE LOAD IN OUT ADD SUB MUL DIV MOD
syntax keyword meri4Mnemonic AND OR XOR SHL SHR NOT ROL ROR ASL COMP
syntax keyword meri4Mnemonic JUMP JNEG JZER JPOS JNNEG JNZER JNPOS
syntax keyword meri4Mnemonic JLES JEQU JGRE JNLES JNEQU JNGRE
syntax keyword meri4Mnemonic CALL EXIT PUSH POP PUSHR POPR SVC IRET
syntax keyword meri4Directive DC DS EQU
" Registers and predefined names are matches, not keywords, so that the label
" match below goes before them: R1 first on a line is a label.
syntax match meri4Register /\k\@<!\%(R[0-7]\|SP\|FP\)\k\@!/
syntax match meri4Predefined /\k\@<!\%(CRT\|KBD\|HALT\|READ\|WRITE\|TIME\|DATE\)\k\@!/

" A number: digits, with a sign before them when it stands alone.
syntax match meri4Number /\k\@<![-+]\=\d\+/
syntax match meri4Addressing /[=@*]/
" The first name of a line is its label; an operation there is a keyword, which
" goes before any match.
syntax match meri4Label /^\s*\zs[A-Za-z_ÄÖÅäöå][0-9A-Za-z_ÄÖÅäöå]*/
syntax match meri4Comment /;.*$/ contains=@Spell

highlight default link meri4Mnemonic Statement
highlight default link meri4Directive PreProc
highlight default link meri4Register Identifier
highlight default link meri4Predefined Constant
highlight default link meri4Number Number
highlight default link meri4Addressing Operator
highlight default link meri4Label Label
highlight default link meri4Comment Comment

let b:current_syntax = 'meri4'

let &cpo = s:cpo_save
unlet s:cpo_save
