        SVC   SP, =HALT
