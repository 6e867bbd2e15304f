        LOAD  R1, =5
        DIV   R1, =0   ; nollalla
        SVC   SP, =HALT
