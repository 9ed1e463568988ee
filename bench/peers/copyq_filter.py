#!/usr/bin/env python3
"""The peer beside app_bench's ClifKeyHit / ClifKeyNoHit: CopyQ holding 2,000
items, its window shown and focused, one key typed into its filter every
1.9 s; for each key, the CPU CopyQ's server spends until 1.2 s after it (all
threads, and the main thread alone). "item 19" has hits, "zqx" none.
Usage: copyq_filter.py DISPLAY   (a display with a window manager running)"""
import os, statistics, subprocess, sys, tempfile, time

disp = sys.argv[1] if len(sys.argv) > 1 else ':71'
home = tempfile.mkdtemp(prefix='copyq-filter-')
env = dict(DISPLAY=disp, QT_QPA_PLATFORM='xcb', LANG='C.UTF-8', PATH='/usr/local/bin:/usr/bin:/bin', HOME=home,
           XDG_CONFIG_HOME=home + '/config', XDG_CACHE_HOME=home + '/cache', XDG_RUNTIME_DIR=home + '/runtime',
           XDG_DATA_HOME=home + '/data')
os.makedirs(home + '/runtime', mode=0o700)


def copyq(*args):
    return subprocess.run(['/usr/bin/copyq', *args], env=env, capture_output=True, text=True).stdout


def xdo(*args):
    return subprocess.run(['xdotool', *args], env=env, capture_output=True, text=True).stdout


def ns(path):
    # utime+stime in clock ticks, from a /proc stat file
    f = open(path).read().rsplit(')', 1)[1].split()
    return (int(f[11]) + int(f[12])) * 1e9 / os.sysconf('SC_CLK_TCK')


def main_thread_ns(pid):
    return int(open('/proc/%d/task/%d/schedstat' % (pid, pid)).read().split()[0])


def all_threads_ns(pid):
    return sum(int(open('/proc/%d/task/%s/schedstat' % (pid, t)).read().split()[0])
               for t in os.listdir('/proc/%d/task' % pid))


server = subprocess.Popen(['/usr/bin/copyq'], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
try:
    time.sleep(2)
    copyq('config', 'maxitems', '10000')
    copyq('config', 'close_on_unfocus', 'false')
    copyq('eval', 'for (var i = 0; i < 2000; ++i) add("Notes for item " + i + '
          '": what to do next, whom to call and where the files are.")')
    if copyq('count').strip() != '2000':
        sys.exit('CopyQ did not take the 2,000 items')
    copyq('show')
    win, t0 = [], time.monotonic()
    while not win and time.monotonic() - t0 < 10:
        time.sleep(0.1)
        win = [line.split()[0] for line in subprocess.run(['wmctrl', '-l'], env=env, capture_output=True,
                                                            text=True).stdout.splitlines()
               if line.split(None, 3)[3:] and line.split(None, 3)[3].startswith('CopyQ')]
    if not win:
        sys.exit('no CopyQ window')
    xdo('windowactivate', '--sync', win[-1])
    time.sleep(2)

    def keys(text):
        main, every = [], []
        for ch in text:
            m0, a0 = main_thread_ns(server.pid), all_threads_ns(server.pid)
            xdo('type', '--delay', '0', ch)
            time.sleep(1.2)
            main.append((main_thread_ns(server.pid) - m0) / 1e6)
            every.append((all_threads_ns(server.pid) - a0) / 1e6)
            time.sleep(0.7)
        return main, every

    for name, text in (('hit', 'item 19'), ('no hit', 'zqx')):
        xdo('key', 'Escape')
        time.sleep(1)
        xdo('windowactivate', '--sync', win[-1])
        main, every = keys(text)
        print('CopyQ filter, %s (%s): CPU a key, main thread median %.1f ms (%.1f-%.1f), all threads median %.1f ms'
              % (name, text, statistics.median(main), min(main), max(main), statistics.median(every)), flush=True)
finally:
    copyq('exit')
    try:
        server.wait(timeout=20)
    except subprocess.TimeoutExpired:
        server.kill()
