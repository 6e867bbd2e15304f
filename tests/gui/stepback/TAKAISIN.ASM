; TAKAISIN.ASM: STORE, CALL ja EXIT
; askel kerrallaan eteen ja taakse
        LOAD  R1, =5
        PUSH  SP, =7
        STORE R1, 0(SP)
        CALL  SP, ALI
        SVC   SP, =HALT
ALI     LOAD  R2, -2(FP)
        EXIT  SP, =1
X       DC    3
