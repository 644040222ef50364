"""Installs the Debian packages a sound tool needs, when they are missing."""
import os
import shutil
import subprocess


def ensure_packages(commands, files=None):
    """commands: program -> package; files: path -> package."""
    missing = {pkg for prog, pkg in commands.items() if shutil.which(prog) is None}
    missing |= {pkg for path, pkg in (files or {}).items() if not os.path.exists(path)}
    if not missing:
        return
    sudo = [] if os.geteuid() == 0 else ["sudo"]
    print("installing: " + " ".join(sorted(missing)))
    subprocess.run(sudo + ["apt-get", "update", "-qq"], check=True)
    subprocess.run(sudo + ["apt-get", "install", "-y", "-qq", "--no-install-recommends"]
                   + sorted(missing), check=True, env=dict(os.environ, DEBIAN_FRONTEND="noninteractive"))
