; Pitkä kommentti: osoitteet ja suurin arvo.
TAYTE   DS    100
Q       DC    -2147483648
P       DC    0
        LOAD  R1, =Q
        STORE R1, P
        LOAD  R2, @P
        SVC   SP, =HALT
