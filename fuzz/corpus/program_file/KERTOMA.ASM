; KERTOMA.ASM
; Lukee luvun N ja tulostaa N!:n.
; Aliohjelma KERT kutsuu itseään.
;
        IN    R1, =KBD  ; N
        PUSH  SP, =0    ; tulospaikka
        PUSH  SP, R1    ; parametri N
        CALL  SP, KERT
        POP   SP, R1    ; N!
        OUT   R1, =CRT
        SVC   SP, =HALT
;
; KERT(N): -2(FP) N, -3(FP) tulos
;
KERT    PUSHR SP        ; R0-R6 talteen
        LOAD  R1, -2(FP) ; N
        JPOS  R1, REKURS ; N > 0?
        LOAD  R1, =1    ; 0! = 1
        JUMP  PALAA
REKURS  PUSH  SP, =0    ; tulospaikka
        SUB   R1, =1
        PUSH  SP, R1    ; N-1
        CALL  SP, KERT  ; (N-1)!
        POP   SP, R2
        MUL   R2, -2(FP) ; kertaa N
        LOAD  R1, R2
PALAA   STORE R1, -3(FP) ; tulos
        POPR  SP        ; takaisin
        EXIT  SP, =1    ; N pois
