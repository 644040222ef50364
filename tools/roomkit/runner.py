"""Plays a scenario script in the headless game, as the scenario tests do: a first run, with a
data folder of its own."""
import subprocess
import tempfile


def play(lines, escape, content):
    """(stdout, stderr, exit code) of `escape` playing `lines` on `content`."""
    with tempfile.TemporaryDirectory() as data:
        r = subprocess.run([escape, "--headless", "--script", "/dev/stdin", "--data-dir", data,
                            "--content", content],
                           input="\n".join(lines) + "\n", capture_output=True, text=True)
    return r.stdout, r.stderr, r.returncode
