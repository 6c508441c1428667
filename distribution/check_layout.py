#!/usr/bin/env python3
"""Checks an installed suite folder (the Zorvik folder of an install prefix) against the
installed layout: every file in place under its exact name, nothing else beside them, no program
that reads a test switch, and the data files readable by our own reader as what they should hold.

  check_layout.py ZORVIK_FOLDER ZORVIK_DATA MODULE_PROJECTS [--uninstaller] [--winlirc]

ZORVIK_DATA is the native zorvik-data; MODULE_PROJECTS the folder of the sample projects.
--uninstaller: uninstall.exe was built, so it must be there; --winlirc: a WinLIRC folder was
given, so Driver/winlirc_0_6_5 must hold winlirc.exe. Prints every problem; exit 1 on any."""
import json
import pathlib
import subprocess
import sys

problems = []


def problem(text):
    problems.append(text)


def dump(tool, path, *options):
    result = subprocess.run([tool, *options, 'dump', str(path)], capture_output=True)
    if result.returncode != 0:
        problem(f'{path}: zorvik-data cannot read it: {result.stderr.decode(errors="replace")}')
        return None
    return json.loads(result.stdout)


def main():
    args = [a for a in sys.argv[1:] if not a.startswith('--')]
    flags = {a for a in sys.argv[1:] if a.startswith('--')}
    if len(args) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    root, tool, projects = pathlib.Path(args[0]), args[1], pathlib.Path(args[2])

    programs = ['Zorvik.exe', 'DriverL.DLL', 'MakerZUL/MakerZUL.exe',
                'MakerZUL/SERVICE/installer/Installer1.plu', 'SERVICE/Buckup/Buckup.plu']
    if '--uninstaller' in flags:
        programs.append('uninstall.exe')
    modules = sorted(f'SERVICE/CmdModule/{p.stem}.ZUL' for p in projects.glob('*.mca'))
    data = ['SERVICE/PREPEAR.BKV', 'SERVICE/Readme.rtf', 'SERVICE/lic.txt',
            'SERVICE/Sound/Щелчок.wav']
    required = programs + modules + data
    if '--winlirc' in flags:
        required.append('Driver/winlirc_0_6_5/winlirc.exe')

    present = sorted(p.relative_to(root).as_posix() for p in root.rglob('*') if p.is_file())
    for name in required:
        if name not in present:
            problem(f'missing: {name}')

    # Nothing else: the folders of many files hold only their own kind.
    def belongs(name):
        return (name in required or name.startswith('SERVICE/help/')
                or (name.startswith('SERVICE/Sound/') and name.endswith('.wav'))
                or ('--winlirc' in flags and name.startswith('Driver/winlirc_0_6_5/')))
    for name in present:
        if not belongs(name):
            problem(f'not part of the installed suite: {name}')
    if not any(n.startswith('SERVICE/help/') and n.endswith('.html') for n in present):
        problem('no help pages in SERVICE/help')

    # Test switches live only in test builds: no shipped file reads one, in 8-bit or UTF-16 text.
    switch = 'ZORVIK_TEST_'
    for name in programs:
        path = root / name
        if not path.is_file():
            continue
        content = path.read_bytes()
        if content[:2] != b'MZ':
            problem(f'{name}: not a Windows program')
        if switch.encode() in content or switch.encode('utf-16-le') in content:
            problem(f'{name}: names a test switch ({switch}...)')

    # PREPEAR.BKV: the two empty tables, 59 bytes.
    prepear = root / 'SERVICE/PREPEAR.BKV'
    if prepear.is_file():
        if prepear.stat().st_size != 59:
            problem(f'PREPEAR.BKV: {prepear.stat().st_size} bytes, not 59')
        tables = dump(tool, prepear)
        empty = {'columns': 2, 'rows': 1, 'cells': [[''], ['']]}
        if tables is not None and (tables.get('kind') != 'menu-programs'
                                   or tables.get('programs') != empty
                                   or tables.get('device_names') != empty):
            problem(f'PREPEAR.BKV: not two empty tables: {tables}')

    # Each module: listed by the controller's scan, the project's commands in it.
    for project in sorted(projects.glob('*.mca')):
        module = root / f'SERVICE/CmdModule/{project.stem}.ZUL'
        if not module.is_file():
            continue
        source = dump(tool, project, '--decimal=,')
        built = dump(tool, module)
        if source is None or built is None:
            continue
        source = source['project']
        if not built.get('listed_by_scan') or built.get('header', {}).get('has_icon') != 1:
            problem(f'{module.name}: not listed by the scan, or without its icon')
        if (built.get('application'), built.get('author')) != (source['application'], 'Zorvik'):
            problem(f'{module.name}: application or author differ: {built.get("application")}, '
                    f'{built.get("author")}')
        kind = 'key' if source.get('project_kind') == 'key' else 'message'
        if built.get('module_kind') != kind:
            problem(f'{module.name}: a {built.get("module_kind")} module, not a {kind} module '
                    f'as {project.name}')
            continue
        if kind == 'key':
            fields = lambda c: (c['name'], c['class'], c['key_name'], c['alt'], c['ziva'],
                                c['shift'])
            wanted = [(c['name'], c['class'], c['key'], c['alt'] == '+', c['ziva'] == '+',
                       c['shift'] == '+') for c in source['commands']]
        else:
            fields = lambda c: (c['name'], c['class'], c['message'], c['wparam'], c['lparam'])
            wanted = [(c['name'], c['class'], '273' if c['message'] == 'WM_COMMAND'
                       else c['message'], c['wparam'], c['lparam']) for c in source['commands']]
        if [fields(c) for c in built.get('commands', [])] != wanted:
            problem(f'{module.name}: its commands are not those of {project.name}')

    # The documents: lic.txt Windows-1251 with CR LF, Readme.rtf RTF of code page 1251.
    lic = root / 'SERVICE/lic.txt'
    if lic.is_file():
        raw = lic.read_bytes()
        text = raw.decode('cp1251', errors='replace')
        if 'Лицензия' not in text or 'the Zorvik authors' not in text:
            problem('lic.txt: not the licence in Windows-1251')
        if raw.count(b'\n') == 0 or raw.count(b'\n') != raw.count(b'\r\n'):
            problem('lic.txt: lines not ended by CR LF')
    readme = root / 'SERVICE/Readme.rtf'
    if readme.is_file():
        raw = readme.read_bytes()
        if not raw.startswith(b'{\\rtf1') or b'\\ansicpg1251' not in raw or max(raw) >= 0x80:
            problem('Readme.rtf: not an RTF document of code page 1251')

    click = root / 'SERVICE/Sound/Щелчок.wav'
    if click.is_file():
        raw = click.read_bytes()
        if raw[:4] != b'RIFF' or raw[8:12] != b'WAVE':
            problem('Щелчок.wav: not a WAV file')

    for text in problems:
        print(f'layout: {text}')
    print(f'layout: {len(present)} files checked, {len(problems)} problems')
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main())
