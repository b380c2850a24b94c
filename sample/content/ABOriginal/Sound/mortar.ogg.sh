# The cough of a heavy tube: a deep thump, a crack and the shell's hiss as it leaves.
source ./_synth.sh
synth "$1" 0.9 '1.0*sin(TAU*(38*t - 6*exp(-20*t)))*exp(-7*t) + 0.8*NOISE*exp(-30*t)
    + 0.25*NOISE*exp(-pow((t-0.35)*5, 2))' lowpass=3000
