        NOP
        SVC   SP, =HALT
