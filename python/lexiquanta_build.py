"""The build backend of the Python package: setuptools' own, which also asks
for CMake and Ninja from PyPI when the system has none that fits, so that
`pip install .` works on a machine that has a C++ compiler and nothing else.
"""

import re
import shutil
import subprocess

from setuptools import build_meta as _setuptools
from setuptools.build_meta import *  # noqa: F401,F403 (the backend's other hooks)


def _cmake_fits():
    """Whether the system's cmake is 3.25 or later."""
    if shutil.which("cmake") is None:
        return False
    try:
        out = subprocess.run(["cmake", "--version"], capture_output=True, text=True).stdout
    except OSError:
        return False
    found = re.search(r"(\d+)\.(\d+)", out)
    return bool(found) and (int(found.group(1)), int(found.group(2))) >= (3, 25)


def _tools():
    needed = []
    if not _cmake_fits():
        needed.append("cmake>=3.25")
    if shutil.which("ninja") is None:
        needed.append("ninja")
    return needed


def get_requires_for_build_wheel(config_settings=None):
    return _setuptools.get_requires_for_build_wheel(config_settings) + _tools()


def get_requires_for_build_editable(config_settings=None):
    return _setuptools.get_requires_for_build_editable(config_settings) + _tools()
