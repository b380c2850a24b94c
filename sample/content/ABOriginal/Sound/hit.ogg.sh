# A thud on armour plate.
source ./_synth.sh
synth "$1" 0.35 '0.8*sin(TAU*(60*t - 4*exp(-35*t)))*exp(-16*t) + 0.5*NOISE*exp(-55*t)
    + 0.2*(sin(TAU*523*t) + sin(TAU*1187*t) + sin(TAU*1731*t))*exp(-20*t)'
