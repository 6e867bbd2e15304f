; Oma ohjelma: tulostaa luvun 7.
        LOAD    R1, =7
        OUT     R1, =CRT
        SVC     SP, =HALT
