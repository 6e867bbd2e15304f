; Ikuinen silmukka.
ALKU    ADD   R1, =1
        JUMP  ALKU
