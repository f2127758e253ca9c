# SPDX-License-Identifier: MIT
"""What the install list of scripts/common.sh brings onto a Debian machine, and
which files and commands lie outside it.

A package counts as brought in when it is on the list, is pulled in by the
Depends or Pre-Depends of one that is (as apt-get install --no-install-recommends
would), or is part of every Debian system (Essential or Priority required).
Everything is asked of the local dpkg database, so it works offline.
"""

import os
import re
import shutil
import subprocess

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
COMMON_SH = os.path.join(REPO, "scripts", "common.sh")
# Where a fresh machine has its programs; a user's own PATH may find others first.
SYSTEM_PATH = "/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin"


def read_list(path=COMMON_SH):
    """The packages of the PACKAGES=( ... ) array in a shell script."""
    with open(path, encoding="utf-8") as f:
        text = f.read()
    match = re.search(r"^PACKAGES=\((.*?)^\)", text, re.MULTILINE | re.DOTALL)
    if not match:
        raise ValueError(f"{path} has no PACKAGES=( ... ) list")
    words = []
    for line in match.group(1).splitlines():
        words += line.split("#", 1)[0].split()
    return words


def _query(fields):
    """One row of fields per installed package."""
    out = subprocess.run(["dpkg-query", "-W", "-f=${db:Status-Abbrev}\t" + "\t".join(fields) + "\n"],
                         check=True, capture_output=True, text=True).stdout
    rows = []
    for line in out.splitlines():
        status, *values = line.split("\t")
        if status.startswith("ii"):
            rows.append(values)
    return rows


def _names(relation_field):
    """Alternatives of each relation, package names without versions or architectures."""
    groups = []
    for relation in filter(None, (r.strip() for r in relation_field.split(","))):
        groups.append([re.split(r"[\s(:]", alt.strip(), maxsplit=1)[0] for alt in relation.split("|")])
    return groups


class InstalledSystem:
    """The installed packages, their dependencies and the virtual packages they provide."""

    FIELDS = ["${Package}", "${Essential}", "${Priority}", "${Depends}", "${Pre-Depends}",
              "${Provides}"]

    def __init__(self, rows=None):
        """rows: one list of FIELDS per installed package; the dpkg database when None."""
        self.depends = {}
        self.providers = {}
        self.base = set()
        for name, essential, priority, depends, pre_depends, provides in (
                _query(self.FIELDS) if rows is None else rows):
            self.depends[name] = _names(depends) + _names(pre_depends)
            for group in _names(provides):
                self.providers.setdefault(group[0], set()).add(name)
            if essential == "yes" or priority == "required":
                self.base.add(name)

    def _installed(self, name):
        """The installed packages that satisfy a dependency on name."""
        found = set(self.providers.get(name, ()))
        if name in self.depends:
            found.add(name)
        return found

    def brought_in(self, packages):
        """Every installed package that installing packages (and the base system) brings in.

        Of alternatives "a | b", the first one installed is taken, as apt would."""
        seen = set()
        todo = list(packages) + sorted(self.base)
        while todo:
            for name in self._installed(todo.pop()):
                if name in seen:
                    continue
                seen.add(name)
                for group in self.depends[name]:
                    for alternative in group:
                        if self._installed(alternative):
                            todo.append(alternative)
                            break
        return seen

    def missing(self, packages):
        return [p for p in packages if not self._installed(p)]


def owners(paths):
    """The packages that ship each file (none for a file no package ships)."""
    result = {path: [] for path in paths}
    if not paths:
        return result
    # dpkg -S knows files under the name the package gave them; after the /usr
    # merge that may be /lib/... for /usr/lib/..., so both names are asked for.
    aliases = {}
    for path in paths:
        aliases[path] = path
        real = os.path.realpath(path)
        aliases.setdefault(real, path)
        if real.startswith("/usr/"):
            aliases.setdefault(real[len("/usr"):], path)
    out = subprocess.run(["dpkg", "-S", *aliases], capture_output=True, text=True).stdout
    for line in out.splitlines():
        packages, _, path = line.partition(": ")
        if path in aliases and not packages.startswith("diversion "):
            result[aliases[path]] += [p.split(":")[0] for p in packages.split(", ")]
    return result


def outside_list(paths, list_path=COMMON_SH, system=None):
    """Messages for the files that a machine set up from the list would not have."""
    system = system or InstalledSystem()
    listed = read_list(list_path)
    problems = [f"{p} from {os.path.relpath(list_path, REPO)} is not installed; "
                "run scripts/test.sh first" for p in system.missing(listed)]
    covered = system.brought_in(listed)
    outside = {}
    for path, packages in sorted(owners(paths).items()):
        if not packages:
            problems.append(f"{path} is not shipped by any Debian package")
        elif not covered.intersection(packages):
            outside.setdefault(" or ".join(packages), []).append(path)
    for packages, files in sorted(outside.items()):
        more = f" and {len(files) - 1} more" if len(files) > 1 else ""
        problems.append(f"{packages} (which ships {files[0]}{more}) is not brought in by the "
                        "install list")
    return problems


def command_paths(commands):
    """The file each command runs, or a message for a command that is not found."""
    paths, problems = [], []
    for command in commands:
        path = shutil.which(command, path=SYSTEM_PATH)
        if path:
            paths.append(path)
        else:
            problems.append(f"command {command} is not installed")
    return paths, problems
