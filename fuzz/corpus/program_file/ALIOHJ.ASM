; ALIOHJ.ASM
; Aliohjelma POT laskee potenssin
; X^N. Parametrit viedään pinoon,
; ja tulokselle varataan paikka
; pinosta ennen parametreja.
;
        IN    R1, =KBD  ; kantaluku
        STORE R1, X
        IN    R1, =KBD  ; eksponentti
        STORE R1, N
        PUSH  SP, =0    ; tulospaikka
        PUSH  SP, X     ; 1. parametri
        PUSH  SP, N     ; 2. parametri
        CALL  SP, POT
        POP   SP, R1    ; tulos
        OUT   R1, =CRT
        SVC   SP, =HALT
;
; POT(X, N). Pinokehys FP:n suhteen:
;  FP   vanha FP
;  FP-1 paluuosoite
;  FP-2 N,  FP-3 X,  FP-4 tulos
;
POT     PUSH  SP, R1    ; rekisterit
        PUSH  SP, R2    ; talteen
        PUSH  SP, R3
        LOAD  R1, =1    ; tulos := 1
        LOAD  R2, -3(FP) ; X
        LOAD  R3, -2(FP) ; N
KIERROS JNPOS R3, VALMIS ; N <= 0?
        MUL   R1, R2    ; tulos * X
        SUB   R3, =1
        JUMP  KIERROS
VALMIS  STORE R1, -4(FP) ; tulos
        POP   SP, R3    ; rekisterit
        POP   SP, R2    ; takaisin
        POP   SP, R1
        EXIT  SP, =2    ; 2 parametria
;
X       DC    0
N       DC    0
