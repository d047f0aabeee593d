#!/usr/bin/env python3
"""Download benchmark: the console program saves an article's voice audio (the page, then the
audio) through a loopback proxy, against `curl -s -o` fetching the same page and audio through
the same proxy in one run. Runs alternate, the order swapping from pair to pair; the figures are
medians over the pairs. Wall time comes from the clock around each run, peak memory from GNU
time's %M. With --read-bench the internet layer alone (4096-byte reads, nothing written) is
set against `curl -s -o /dev/null` on the audio, to tell the layer's cost from the file's.

  download_bench.py --program CORVANE [--read-bench INTERNET_READ_BENCH] [--wine-program CORVANE_CLI_EXE --wine-run WINE_RUN]
                    [--sizes 64,512] [--pairs 7] [--wine-pairs 3]
"""

import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import download_server  # noqa: E402

MB = 1 << 20


def timed(command, env, work):
    """Runs `command` in a fresh output folder; wall seconds and peak RSS in KB."""
    out = os.path.join(work, "out")
    shutil.rmtree(out, ignore_errors=True)
    os.mkdir(out)
    rss_file = os.path.join(work, "rss")
    start = time.perf_counter()
    subprocess.run(["/usr/bin/time", "-f", "%M", "-o", rss_file] + command, env=env, cwd=work,
                   check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    seconds = time.perf_counter() - start
    with open(rss_file) as f:
        rss = int(f.read().split()[-1])
    return seconds, rss


def check_saved(work, name, audio):
    if name is None:
        return
    saved = os.path.join(work, "out", name)
    if not os.path.exists(saved) or os.path.getsize(saved) != os.path.getsize(audio):
        raise SystemExit("download bench: %s was not saved in full" % name)
    if subprocess.run(["cmp", "-s", saved, audio]).returncode != 0:
        raise SystemExit("download bench: %s differs from the audio served" % name)


def compare(label, name, ours, theirs, pairs, env, work, audio, saved_name):
    """Alternating pairs of runs; (our times, our RSS, curl times, curl RSS)."""
    results = {"ours": [], "theirs": []}
    for pair in range(pairs):
        order = [("ours", ours), ("theirs", theirs)]
        if pair % 2:
            order.reverse()
        for key, command in order:
            results[key].append(timed(command, env, work))
            if pair == 0 and saved_name:
                check_saved(work, saved_name if key == "ours" else "audio.mp3", audio)
    ratios = [o[0] / t[0] for o, t in zip(results["ours"], results["theirs"])]
    ours_t = statistics.median(r[0] for r in results["ours"])
    theirs_t = statistics.median(r[0] for r in results["theirs"])
    ours_rss = max(r[1] for r in results["ours"])
    theirs_rss = max(r[1] for r in results["theirs"])
    print("download %s: %s %.3f s, curl %.3f s, median ratio of %d pairs %.2fx (goal <= 1.05x); "
          "peak RSS %.1f MB, curl %.1f MB" % (label, name, ours_t, theirs_t, pairs,
                                              statistics.median(ratios), ours_rss / 1024,
                                              theirs_rss / 1024))
    sys.stdout.flush()
    return ours_rss, theirs_rss


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--read-bench", help="internet_read_bench: the layer without the file")
    parser.add_argument("--wine-program")
    parser.add_argument("--wine-run")
    parser.add_argument("--sizes", default="64,512")
    parser.add_argument("--pairs", type=int, default=7)
    parser.add_argument("--wine-pairs", type=int, default=3)
    args = parser.parse_args()

    work = tempfile.mkdtemp(prefix="corvane-bench-")
    server = None
    peaks = {}
    try:
        for size in [int(s) for s in args.sizes.split(",")]:
            audio = os.path.join(work, "audio.bin")
            with open(audio, "wb") as f:
                for _ in range(size):
                    f.write(os.urandom(MB))
            port_file = os.path.join(work, "port")
            server = subprocess.Popen([sys.executable, os.path.join(HERE, "download_server.py"),
                                       audio, port_file])
            while not os.path.exists(port_file):
                if server.poll() is not None:
                    raise SystemExit("download bench: the server did not start")
                time.sleep(0.05)
            with open(port_file) as f:
                proxy = "http://127.0.0.1:%s" % f.read().strip()
            env = dict(os.environ, http_proxy=proxy, no_proxy="")
            env.pop("HTTP_PROXY", None)
            curl = ["curl", "-s", "-o", "out/page.html", download_server.PAGE_URL,
                    "-o", "out/audio.mp3", download_server.AUDIO_URL]
            ours = [os.path.abspath(args.program), "-q", "-o", "out", download_server.PAGE_URL]
            peaks[size] = compare("%d MB" % size, "corvane", ours, curl, args.pairs, env, work, audio,
                                  "bench.mp3")
            if args.read_bench:
                layer = [os.path.abspath(args.read_bench), download_server.AUDIO_URL]
                discard = ["curl", "-s", "-o", "/dev/null", download_server.AUDIO_URL]
                compare("%d MB audio only, nothing written" % size, "internet layer", layer,
                        discard, args.pairs, env, work, audio, None)
            if args.wine_program and args.wine_run:
                wine = [args.wine_run, os.path.abspath(args.wine_program), "-q", "-o", "out",
                        download_server.PAGE_URL]
                compare("%d MB" % size, "corvane-cli.exe under Wine", wine, curl, args.wine_pairs,
                        env, work, audio, "bench.mp3")
            server.terminate()
            server.wait()
            server = None
            os.remove(port_file)
        if len(peaks) >= 2:
            sizes = sorted(peaks)
            growth = (peaks[sizes[-1]][0] - peaks[sizes[0]][0]) / 1024
            print("download memory: corvane peak RSS at %d MB minus at %d MB = %.2f MB "
                  "(goal: within 1 MB)" % (sizes[-1], sizes[0], growth))
    finally:
        if server is not None:
            server.terminate()
            server.wait()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
