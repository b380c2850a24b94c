# The gallery's movie: a bright square that crosses a dusk sky and back, 4 s at 30 pictures a
# second, without sound.
ffmpeg -v error -y -f lavfi -i "color=c=0x22335A:s=320x180:r=30:d=4" \
    -vf "drawbox=x='20+200*abs(sin(t*PI/4))':y=60:w=60:h=60:color=0xF2C14E:t=fill,format=yuv420p" \
    -t 4 -c:v mpeg4 -q:v 3 -bitexact -f mp4 "$1"
