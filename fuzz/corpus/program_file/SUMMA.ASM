; SUMMA.ASM
; Lukee lukuja, kunnes tulee 0,
; ja tulostaa lukujen summan.
;
LUE     IN    R1, =KBD  ; luku
        JZER  R1, LOPPU ; 0 lopettaa
        ADD   R1, SUMMA ; R1 + summa
        STORE R1, SUMMA ; uusi summa
        JUMP  LUE       ; seuraava
LOPPU   LOAD  R1, SUMMA ; summa R1:een
        OUT   R1, =CRT  ; tulostus
        SVC   SP, =HALT ; lopetus
;
SUMMA   DC    0         ; summa
