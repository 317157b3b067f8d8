#!/usr/bin/python3
"""Start-up to the menu mapped, Automatic window size against a fixed 100 %
(QT_SCALE_FACTOR=1, which also skips reading the options and asking the X server),
in alternating pairs on one Xvfb of 1280 x 1024, where Automatic picks 175 %.
The menu is looked for every 20 ms, so single runs are coarse; compare medians.
Usage: bench/startup_scale.py PROGRAM [PAIRS]   (needs python3-xlib, as the e2e tests)"""
import os, subprocess, sys, time, statistics
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e", "app"))
import close_e2e as c
program = sys.argv[1]
runs = int(sys.argv[2]) if len(sys.argv) > 2 else 11
xvfb, name = c.start_x_server()
screen = c.Screen(name)
times = {"auto": [], "100%": []}
try:
    for i in range(runs):
        for label in ("auto", "100%"):
            env = dict(os.environ, DISPLAY=name); env.pop("QT_QPA_PLATFORM", None)
            env.pop("QT_SCALE_FACTOR", None)
            if label == "100%": env["QT_SCALE_FACTOR"] = "1"
            t = time.monotonic()
            app = subprocess.Popen([program], env=env, stderr=subprocess.DEVNULL)
            n, w = screen.wait_for(lambda n: n.startswith(c.MENU), 20)
            times[label].append((time.monotonic() - t) * 1000)
            app.kill(); app.wait()
            time.sleep(0.3)
finally:
    xvfb.kill(); xvfb.wait()
for k, v in times.items():
    print(k, "median %.0f ms" % statistics.median(v), "runs", " ".join("%.0f" % x for x in v))
print("ratio auto/100%% = %.2f" % (statistics.median(times["auto"]) / statistics.median(times["100%"])))
