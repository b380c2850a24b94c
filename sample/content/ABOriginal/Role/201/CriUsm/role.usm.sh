# The Brute's EX cut-in: its picture slides in from the right over a dark red ground with a low
# thud, 1.5 s at 30 pictures a second. The content is MP4 whatever the name says; the player finds
# it by content.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
rsvg-convert _cutin.svg --output "$work/cutin.png"
ffmpeg -v error -y -f lavfi -i "color=c=0x200810:s=480x270:r=30:d=1.5" \
    -loop 1 -framerate 30 -i "$work/cutin.png" \
    -f lavfi -i "aevalsrc='0.5*sin(2*PI*55*t)*exp(-4*t)+0.2*(2*random(7)-1)*exp(-6*t)':s=48000:d=1.5" \
    -filter_complex "[0:v][1:v]overlay=x='480-min(t/0.3,1)*480':y=0:shortest=1,format=yuv420p[v]" \
    -map "[v]" -map 2:a -t 1.5 -c:v mpeg4 -q:v 3 -c:a aac -b:a 96k -bitexact -f mp4 "$1"
