#!/usr/bin/env python3
r"""Runs end-to-end cases (tests/net/cases/*.case) against a console program through the
fixture server, and says for each what differed from its expectations.

  run_cases.py --program PATH [--wine WINE_RUN] CASE...

With --wine the program is a Windows one, run through WINE_RUN; its output is read in code
page 936 and its paths with "\\" read as "/". A case that does not name the platform in its
"platforms:" line is skipped (exit status 77).

The "expect" section of a case:
  exit: N
  stderr: LINE       every line the program writes to standard error, in any order; \xNN
                     stands for a byte, {program} for the program's base name
  stdout: LINE       every line on standard output, in any order; {cwd} is the work folder
  file: PATH = WHAT  every file in the work folder after the run, where WHAT is one of
                     body URL (the bytes the case serves for URL), prefix URL (a non-empty
                     proper prefix of them), text TEXT, empty, unchanged (as the case made it)
  request: URL AGENT every request the server saw, with its user agent, in any order;
                     {program} is the base name of the program that ran
  progress: shown|none   whether progress lines were drawn; with "stderr: terminal" in the
                     run section standard error is a pseudo-terminal (under Wine, a console
                     that Wine draws on it), and its lines are those the terminal shows at the
                     end
"""

import argparse
import collections
import os
import re
import shlex
import shutil
import signal
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import casefile  # noqa: E402

SKIPPED = 77
# What Wine itself may print on standard error.
WINE_NOISE = re.compile(r"^([0-9a-f]{4}:(fixme|err|warn|trace):|wine: |Wine )")


class Failure(Exception):
    pass


def multiset_difference(expected, actual):
    e, a = collections.Counter(expected), collections.Counter(actual)
    return sorted((e - a).elements()), sorted((a - e).elements())


def compare_lines(what, expected, actual, problems):
    missing, extra = multiset_difference(expected, actual)
    for line in missing:
        problems.append("%s: missing line %r" % (what, line))
    for line in extra:
        problems.append("%s: unexpected line %r" % (what, line))


def unescape(text):
    return re.sub(r"\\x([0-9a-fA-F]{2})", lambda m: chr(int(m.group(1), 16)), text)


class CaseRun:
    def __init__(self, path, program, wine):
        self.path = path
        self.name = os.path.splitext(os.path.basename(path))[0]
        self.program = os.path.abspath(program)
        self.wine = wine
        self.windows = wine is not None
        self.sections = casefile.parse(path)
        self.responses = casefile.responses(self.sections)
        self.case = casefile.section(self.sections, "case")
        self.run = casefile.section(self.sections, "run")
        self.expect = casefile.section(self.sections, "expect")

    def applies(self):
        platforms = self.case.get("platforms", "linux windows").split()
        return ("windows" if self.windows else "linux") in platforms

    # -- set-up ------------------------------------------------------------------------------

    def prepare(self, top):
        self.top = top
        self.work = os.path.join(top, "work")
        os.makedirs(os.path.join(self.work, "out"))
        self.made = {}
        for s in self.sections:
            if s.kind == "file":
                target = os.path.join(self.work, s.argument)
                os.makedirs(os.path.dirname(target), exist_ok=True)
                with open(target, "wb") as f:
                    f.write(s.body)
                self.made[s.argument] = s.body
        name = self.run.get("program")
        if name:
            bindir = os.path.join(top, "bin")
            os.makedirs(bindir)
            extension = ".exe" if self.windows else ""
            copy = os.path.join(bindir, name + extension)
            shutil.copy2(self.program, copy)
            self.command_program = copy
            self.base_name = name
        else:
            self.command_program = self.program
            base = os.path.basename(self.program)
            self.base_name = base[:-4] if base.lower().endswith(".exe") else base

    def start_server(self):
        port_file = os.path.join(self.top, "port")
        self.log = os.path.join(self.top, "requests.log")
        self.server = subprocess.Popen(
            [sys.executable, os.path.join(HERE, "fixture_server.py"), self.path,
             "--port-file", port_file, "--log", self.log])
        deadline = time.time() + 15
        while not os.path.exists(port_file):
            if self.server.poll() is not None or time.time() > deadline:
                raise Failure("the fixture server did not start")
            time.sleep(0.02)
        with open(port_file) as f:
            self.port = int(f.read())

    def stop_server(self):
        self.server.terminate()
        try:
            self.server.wait(10)
        except subprocess.TimeoutExpired:
            self.server.kill()
            self.server.wait()

    # -- the run -----------------------------------------------------------------------------

    def environment(self):
        env = {k: v for k, v in os.environ.items() if not k.lower().endswith("_proxy")}
        proxy = "http://127.0.0.1:%d" % self.port
        env.update(http_proxy=proxy, https_proxy=proxy, no_proxy="", NO_PROXY="")
        if not self.windows:
            env["LC_ALL"] = "C.UTF-8"  # the Wine helper sets zh_CN.UTF-8 (code page 936) itself
        return env

    def execute(self):
        args = shlex.split(self.run.get("args", ""))
        command = ([self.wine] if self.windows else []) + [self.command_program] + args
        limit = self.run.get("file-size-limit")

        def child_setup():
            os.setsid()
            if limit:
                import resource
                resource.setrlimit(resource.RLIMIT_FSIZE, (int(limit), int(limit)))

        stdin = casefile.section(self.sections, "stdin")
        timeout = float(self.run.get("timeout", "90"))
        terminal = TerminalReader() if self.run.get("stderr") == "terminal" else None
        process = subprocess.Popen(command, cwd=self.work, env=self.environment(),
                                   stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                   stderr=terminal.slave if terminal else subprocess.PIPE,
                                   preexec_fn=child_setup)
        if terminal:
            terminal.start()
        try:
            out, err = process.communicate(stdin.body, timeout=timeout)
        except subprocess.TimeoutExpired:
            os.killpg(process.pid, signal.SIGKILL)
            out, err = process.communicate()
            raise Failure("no exit within %g s\nstdout: %r\nstderr: %r" % (timeout, out, err))
        self.exit = process.returncode
        encoding = "gbk" if self.windows else "utf-8"
        self.stdout = out.decode(encoding, "replace").replace("\r\n", "\n").splitlines()
        if terminal:
            err = terminal.finish()
            # A terminal shows what it gets in its own encoding, UTF-8 here, whichever program.
            text = re.sub(r"\r+\n", "\n", err.decode("utf-8", "replace"))
            self.progress_shown = "\r" in text
            self.stderr = screen_lines(text)
        else:
            self.progress_shown = False
            self.stderr = [line for line in err.decode(encoding, "replace").replace("\r\n", "\n")
                           .splitlines() if not (self.windows and WINE_NOISE.match(line))]
        self.stdout_raw, self.stderr_raw = out, err
        if self.windows:
            self.stdout = [line.replace("\\", "/") for line in self.stdout]

    # -- checks ------------------------------------------------------------------------------

    def cwd_as_seen(self):
        return ("Z:" + self.work) if self.windows else self.work

    def check(self):
        problems = []
        expected_exit = int(self.expect.get("exit", "0"))
        if self.exit != expected_exit:
            problems.append("exit status %s, expected %d" % (self.exit, expected_exit))
        progress = self.expect.get("progress")
        if progress is not None and (progress == "shown") != self.progress_shown:
            problems.append("progress lines %s, expected %s" % (
                "shown" if self.progress_shown else "none", progress))
        compare_lines("stderr", [unescape(x).replace("{program}", self.base_name)
                                 for x in self.expect.all("stderr")], self.stderr, problems)
        cwd = self.cwd_as_seen()
        compare_lines("stdout", [x.replace("{cwd}", cwd) for x in self.expect.all("stdout")],
                      self.stdout, problems)
        self.check_files(problems)
        self.check_requests(problems)
        return problems

    def check_files(self, problems):
        present = {}
        for folder, _, names in os.walk(self.work):
            for name in names:
                full = os.path.join(folder, name)
                relative = os.path.relpath(full, self.work).replace(os.sep, "/")
                with open(full, "rb") as f:
                    present[relative] = f.read()
        expected = {}
        for line in self.expect.all("file"):
            path, sep, what = line.partition(" = ")
            if not sep:
                raise Failure("file: PATH = WHAT, not %r" % line)
            expected[path.strip()] = what.strip()
        for path in sorted(set(present) - set(expected)):
            problems.append("file %s exists (%d bytes) and should not" % (path, len(present[path])))
        for path, what in sorted(expected.items()):
            if path not in present:
                problems.append("file %s is missing" % path)
                continue
            problem = self.file_problem(path, present[path], what)
            if problem:
                problems.append("file %s: %s" % (path, problem))

    def body_of(self, url):
        if url not in self.responses:
            raise Failure("the case serves no %s" % url)
        return self.responses[url].body

    def file_problem(self, path, data, what):
        kind, _, argument = what.partition(" ")
        if kind == "body":
            body = self.body_of(argument)
            if data != body:
                return "%d bytes, not the %d bytes of %s%s" % (
                    len(data), len(body), argument, first_difference(data, body))
        elif kind == "prefix":
            body = self.body_of(argument)
            if not (0 < len(data) < len(body) and body.startswith(data)):
                return "%d bytes, not a proper non-empty prefix of the %d of %s" % (
                    len(data), len(body), argument)
        elif kind == "text":
            text = unescape(argument).encode("utf-8")
            if data != text:
                return "holds %r, not %r" % (data[:200], text)
        elif kind == "empty":
            if data:
                return "holds %d bytes, expected none" % len(data)
        elif kind == "unchanged":
            if data != self.made.get(path):
                return "was changed: %d bytes, not the %d the case made" % (
                    len(data), len(self.made.get(path, b"")))
        else:
            raise Failure("unknown file expectation %r" % what)
        return None

    def check_requests(self, problems):
        seen = []
        if os.path.exists(self.log):
            import json
            with open(self.log, encoding="utf-8") as f:
                for line in f:
                    entry = json.loads(line)
                    seen.append("%s %s" % (entry["url"], entry["agent"]))
        expected = [x.replace("{program}", self.base_name) for x in self.expect.all("request")]
        compare_lines("requests", expected, seen, problems)


class TerminalReader:
    """Standard error on a pseudo-terminal, read on a thread of its own so that the program
    never waits for its reader."""

    def __init__(self):
        import pty
        self.master, self.slave = pty.openpty()
        self.data = bytearray()

    def start(self):
        import threading
        os.close(self.slave)
        self.thread = threading.Thread(target=self._read, daemon=True)
        self.thread.start()

    def _read(self):
        while True:
            try:
                chunk = os.read(self.master, 65536)
            except OSError:  # the last writer has gone
                return
            if not chunk:
                return
            self.data += chunk

    def finish(self):
        self.thread.join(10)
        os.close(self.master)
        return bytes(self.data)


CONTROL_SEQUENCE = re.compile(r"\x1b\[[0-9;?]*([A-Za-z])")


def screen_lines(text):
    """The lines a terminal shows for `text`, where "\r" returns to the start of the line,
    later characters overwrite earlier ones and ESC [ K erases to the end of the line (other
    control sequences, such as Wine's console showing and hiding the cursor, change nothing on
    screen); blank lines are left out."""
    lines, current, column = [], [], 0
    pos = 0
    text += "\n"
    while pos < len(text):
        ch = text[pos]
        m = CONTROL_SEQUENCE.match(text, pos)
        if m:
            if m.group(1) == "K":
                del current[column:]
            pos = m.end()
            continue
        pos += 1
        if ch == "\r":
            column = 0
        elif ch == "\n":
            line = "".join(current).rstrip()
            if line:
                lines.append(line)
            current, column = [], 0
        else:
            if column < len(current):
                current[column] = ch
            else:
                current.append(ch)
            column += 1
    return lines


def first_difference(a, b):
    for i, (x, y) in enumerate(zip(a, b)):
        if x != y:
            return " (first difference at byte %d)" % i
    return ""


def run_case(path, program, wine, keep):
    case = CaseRun(path, program, wine)
    if not case.applies():
        print("%s: skipped on this platform" % case.name)
        return SKIPPED
    top = tempfile.mkdtemp(prefix="corvane-net-%s-" % case.name)
    problems = []
    try:
        case.prepare(top)
        case.start_server()
        try:
            case.execute()
        finally:
            case.stop_server()
        problems = case.check()
    except Failure as failure:
        problems = [str(failure)]
    if problems:
        print("%s: FAILED (work folder %s)" % (case.name, top))
        for p in problems:
            print("  " + p)
        if hasattr(case, "stderr_raw"):
            print("  exit %s\n  stdout: %r\n  stderr: %r" % (case.exit, case.stdout_raw,
                                                            case.stderr_raw))
        return 1
    print("%s: passed" % case.name)
    if not keep:
        shutil.rmtree(top, ignore_errors=True)
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True)
    parser.add_argument("--wine", help="the Wine helper that runs a Windows program")
    parser.add_argument("--keep", action="store_true", help="keep the work folders")
    parser.add_argument("cases", nargs="+")
    args = parser.parse_args()
    results = [run_case(c, args.program, args.wine, args.keep) for c in args.cases]
    failed = [r for r in results if r == 1]
    if failed:
        return 1
    return SKIPPED if all(r == SKIPPED for r in results) else 0


if __name__ == "__main__":
    sys.exit(main())
