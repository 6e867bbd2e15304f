; Kaksi virhettä ja käännöksen keskeytys.
        LOAD  R1 X     ; pilkku puuttuu
        STORE R1, =5   ; ei välitöntä
        SVC   SP, =HALT
X       DC    3
