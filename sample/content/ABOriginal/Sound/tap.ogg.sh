# Two quick glassy partials.
source ./_synth.sh
synth "$1" 0.12 '(0.8*sin(TAU*1320*t) + 0.4*sin(TAU*1980*t)) * exp(-45*t) * min(1, 900*t)'
