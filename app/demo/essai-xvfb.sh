#!/bin/bash
# Drives the demo through a virtual X server with real pointer and keyboard
# events (xdotool), then leaves a picture of the screen:
#   xvfb-run -a -s "-screen 0 1024x768x24" app/demo/essai-xvfb.sh
"${DEMO:-build/default/app/demo/demo_fenetres}" --ecran "${ECRAN:-/tmp/demo-fenetres.png}" 4000 &
sleep 1.2
xdotool mousemove 400 350 click 1 sleep 0.8 click 1 sleep 0.2 click 1 sleep 0.8
xdotool type --delay 50 "xvfb"
sleep 0.3
W=$(xdotool search --name "Démonstration" | head -1)
xdotool windowsize "$W" 600 400
sleep 0.3
xdotool mousemove 700 520 click 3
sleep 0.8
wait
