"""The build of the Python package lexiquanta, for setuptools (pyproject.toml).

The extension lexiquanta._lexiquanta is made by the project's own CMake build
(python/CMakeLists.txt builds it with the engine beneath it); everything else
is setuptools' usual work. The package's version is the project's.
"""

import os
import re
import shutil
import subprocess
import sys
from pathlib import Path

from setuptools import Extension, setup
from setuptools.command.build_ext import build_ext

ROOT = Path(__file__).resolve().parent


def project_version():
    """The version of the project() call in CMakeLists.txt."""
    found = re.search(r"project\(Lexiquanta VERSION ([0-9.]+)",
                      (ROOT / "CMakeLists.txt").read_text(encoding="utf-8"))
    if not found:
        sys.exit("no project version in CMakeLists.txt")
    return found.group(1)


class CMakeExtension(Extension):
    """An extension that CMake builds: setuptools compiles nothing of it."""

    def __init__(self, name):
        super().__init__(name, sources=[])


class CMakeBuild(build_ext):
    """Configures the project for the Python module alone and builds it."""

    def build_extension(self, ext):
        target = Path(self.get_ext_fullpath(ext.name)).resolve()
        build = Path(self.build_temp).resolve() / "cmake"
        configure = [
            "cmake", "-S", str(ROOT), "-B", str(build),
            "-DCMAKE_BUILD_TYPE=Release",
            f"-DPython3_EXECUTABLE={sys.executable}",
            "-DLQ_BUILD_GUI=OFF", "-DLQ_BUILD_CLI=OFF",
            "-DLQ_BUILD_TESTS=OFF", "-DLQ_BUILD_BENCH=OFF",
        ]
        try:  # pybind11 from PyPI, in an isolated build
            import pybind11
            configure.append(f"-Dpybind11_DIR={pybind11.get_cmake_dir()}")
        except ImportError:  # else the system's (Debian: pybind11-dev)
            pass
        if shutil.which("ninja") and not (build / "CMakeCache.txt").exists():
            configure += ["-G", "Ninja"]
        subprocess.run(configure, check=True)
        jobs = os.environ.get("CMAKE_BUILD_PARALLEL_LEVEL") or str(os.cpu_count() or 1)
        subprocess.run(["cmake", "--build", str(build), "--target", "lq_python",
                        "--parallel", jobs], check=True)
        built = list((build / "python" / "lexiquanta").glob("_lexiquanta*.so"))
        if len(built) != 1:
            sys.exit(f"the CMake build made {len(built)} extension modules: {built}")
        target.parent.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(built[0], target)


setup(
    version=project_version(),
    ext_modules=[CMakeExtension("lexiquanta._lexiquanta")],
    cmdclass={"build_ext": CMakeBuild},
    # setuptools' own folders beside the project's CMake build, not in it.
    options={
        "build": {"build_base": "build-python"},
        "egg_info": {"egg_base": "build-python"},
    },
)
