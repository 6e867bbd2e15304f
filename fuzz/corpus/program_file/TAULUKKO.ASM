; TAULUKKO.ASM
; Etsii taulukon suurimman luvun ja
; tulostaa sen. Taulukkoa kuljetaan
; indeksirekisterin R2 avulla.
;
N        EQU   6         ; alkioita
         LOAD  R1, TAULU ; 1. alkio
         LOAD  R2, =1    ; indeksi
SILMUKKA COMP  R2, =N    ; loppu?
         JEQU  VALMIS
         LOAD  R3, TAULU(R2) ; alkio
         COMP  R3, R1    ; suurempi?
         JNGRE SEURAAVA  ; ei ole
         LOAD  R1, R3    ; uusi suurin
SEURAAVA ADD   R2, =1    ; seuraava
         JUMP  SILMUKKA
VALMIS   OUT   R1, =CRT  ; suurin
         SVC   SP, =HALT
;
; Taulukon ensimmäinen sana on
; nimetty TAULU, loput viisi ovat
; nimettömiä DC-sanoja sen perässä.
TAULU    DC    12
         DC    -3
         DC    45
         DC    7
         DC    30
         DC    19
