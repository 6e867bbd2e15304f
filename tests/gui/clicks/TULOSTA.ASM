; Kolme tulostusta peräkkäin.
        LOAD  R1, =1
        OUT   R1, =CRT
        LOAD  R1, =2
        OUT   R1, =CRT
        LOAD  R1, =3
        OUT   R1, =CRT
        SVC   SP, =HALT
