        NOP
        SVC SP, =HALT
