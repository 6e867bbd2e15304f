; PALVELU.ASM
; Palvelut READ, WRITE, DATE, TIME.
; Lukee luvut A ja B, tulostaa A-B:n
; ja sitten päiväyksen ja kellon.
;
        PUSH  SP, =A    ; A:n osoite
        SVC   SP, =READ ; A := luku
        PUSH  SP, =B    ; B:n osoite
        SVC   SP, =READ ; B := luku
        LOAD  R1, A
        SUB   R1, B     ; R1 := A-B
        PUSH  SP, R1    ; arvo pinoon
        SVC   SP, =WRITE
;
; DATE: vuoden, kuukauden ja päivän
; osoitteet tässä järjestyksessä.
        PUSH  SP, =VUOSI
        PUSH  SP, =KUU
        PUSH  SP, =PAIVA
        SVC   SP, =DATE
; TIME: tuntien, minuuttien ja
; sekuntien osoitteet.
        PUSH  SP, =TUNTI
        PUSH  SP, =MINUUTTI
        PUSH  SP, =SEKUNTI
        SVC   SP, =TIME
;
        PUSH  SP, VUOSI ; tulostukset
        SVC   SP, =WRITE
        PUSH  SP, KUU
        SVC   SP, =WRITE
        PUSH  SP, PAIVA
        SVC   SP, =WRITE
        PUSH  SP, TUNTI
        SVC   SP, =WRITE
        PUSH  SP, MINUUTTI
        SVC   SP, =WRITE
        PUSH  SP, SEKUNTI
        SVC   SP, =WRITE
        SVC   SP, =HALT
;
A       DC    0
B       DC    0
VUOSI   DS    1
KUU     DS    1
PAIVA   DS    1
TUNTI   DS    1
MINUUTTI DS   1
SEKUNTI DS    1
