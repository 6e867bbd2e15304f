; Kolme tulostusta peräkkäin.
        LOAD  R1, =1
        OUT   R1, =CRT
        LOAD  R1, =22
        OUT   R1, =CRT
        LOAD  R1, =333
        OUT   R1, =CRT
        SVC   SP, =HALT
