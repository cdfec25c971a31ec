#!/usr/bin/env python3
"""Builds data/device6.ini from the reviewed device table.

devices.csv holds what only the chip makers' programming specifications say (algorithm key,
device ID, write buffer, bulk-erase scheme, pins); chipdata.json holds what gputils knows
(memory sizes, configuration words with their options and erased values), imported once with
`import` and reviewed like any other source. The table's last columns (module, variant, group,
id_record, traits) are what the program itself knows of a device; it is built into the program
and device6.ini leaves them out, as it leaves out the rows marked `unlisted` (names the
program's lists carry that are no chip). `generate` writes device6.ini from both; `check`
fails when device6.ini is not what `generate` would write; `gputils` fails when chipdata.json
and the installed gputils disagree. Standard library only.
"""

import argparse
import csv
import json
import re
import shutil
import subprocess
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
TABLE = HERE / "devices.csv"
CHIPDATA = HERE / "chipdata.json"
CHIPEXTRA = HERE / "chipextra.json"
LINKER_SCRIPTS = Path("/usr/share/gputils/lkr")
COMMENTS = HERE / "comments.csv"
OUTPUT = HERE.parent / "device6.ini"

VERSION = "1.00"
# The lowest board firmware that serves every device here: the version the program asks for.
FIRMWARE = "6.76"
VDD_VPP_DELAY_MS = 5

# Erased value of a configuration word by core: 12-bit and 14-bit words read all ones.
WORD_WIDTH = {"PIC12": 0x0FFF, "PIC14": 0x3FFF, "PIC14E": 0x3FFF}
CONFIG_BASE = {"PIC12": None, "PIC14": 0x2007, "PIC14E": 0x8007}
PIC18_CONFIG_BASE = 0x300000
PIC18_CONFIG_WORDS = 7

# Bulk erase of PIC18 parts: table writes to 3C0005h and 3C0004h. A row's value 1 goes to 3C0005h
# and value 2 to 3C0004h, each written "0x" + the low byte of the register address + the 16-bit
# table-write word as the programming specifications give it. Value 1 of 0 means no write to
# 3C0005h: the first PIC18 parts (18FXX2/XX8, 18F1220/1320/2220/2320, 18F2331/2431, 18F6X20/8X20)
# erase with one command word to 3C0004h, 0080h for the chip ("single" in the table). The other
# parts write the command byte into both halves of the word (3F3Fh, 8F8Fh): they take their
# chip-erase pair from the table ("3F8F": 3F3Fh to 3C0005h, 8F8Fh to 3C0004h) and share the rest.
SINGLE_ERASE = {"chip": (None, 0x0080), "eeprom": (None, 0x0081), "config": None,
                "boot": (None, 0x0083), "block": lambda n: (None, 0x0088 + n)}


def both_halves(byte):
    return byte << 8 | byte


def pair_erase(high, low):
    return (both_halves(high), both_halves(low))


PAIR_ERASE = {"eeprom": pair_erase(0x00, 0x84), "config": pair_erase(0x00, 0x82),
              "boot": pair_erase(0x00, 0x81), "block": lambda n: pair_erase(1 << n, 0x80)}


def erase_scheme(device):
    code = device["erase"]
    if code == "single":
        return SINGLE_ERASE
    if not re.fullmatch(r"[0-9A-F]{4}", code):
        raise TableError(f"{device['name']}: erase must be single or four hex digits")
    return dict(PAIR_ERASE, chip=pair_erase(int(code[:2], 16), int(code[2:], 16)))


PACKAGES = {"8", "18", "28", "28A", "40"}

FAMILY_ORDER = {"PIC10": 0, "PIC12": 1, "PIC16": 2, "PIC18": 3, "QX-BRD": 4}
VARIANT_ORDER = {"F": 0, "C": 0, "CE": 0, "HV": 1, "LF": 2}


class TableError(Exception):
    pass


def hexnum(text, what):
    try:
        return int(text, 16) if text.lower().startswith("0x") else int(text)
    except ValueError:
        raise TableError(f"{what}: not a number: {text!r}")


# ---------------------------------------------------------------- gputils import

OPTION_RE = re.compile(r"Option:\s+(\S+)\s+=\s+(0x[0-9A-Fa-f]+)(\s+\(default\))?")
WORD_RE = re.compile(
    r"Config Word\s+:\s+address = (0x[0-9A-Fa-f]+), mask = (0x[0-9A-Fa-f]+), "
    r"default = (0x[0-9A-Fa-f]+)")


def gpasm_properties(chip):
    gpasm = shutil.which("gpasm")
    if gpasm is None:
        raise TableError("gpasm (gputils) is not installed")
    result = subprocess.run([gpasm, "-s", "-p", chip], capture_output=True, text=True, check=False)
    if result.returncode != 0 or "Names" not in result.stdout:
        raise TableError(f"gputils does not know {chip}")
    return result.stdout


def parse_properties(text):
    chip = {"class": None, "program_words": None, "eeprom_bytes": 0, "config": []}
    directive = None
    for line in text.splitlines():
        stripped = line.strip()
        if stripped.startswith("Class"):
            chip["class"] = stripped.split(":", 1)[1].strip()
        elif stripped.startswith("Program Size"):
            size, unit = stripped.split(":", 1)[1].split()
            count = int(size)
            chip["program_words"] = count // 2 if unit == "bytes" else count
        elif stripped.startswith("EEPROM Range"):
            first, last = stripped.split(":", 1)[1].split("-")
            chip["eeprom_bytes"] = int(last, 16) - int(first, 16) + 1
        elif (match := WORD_RE.search(stripped)):
            chip["config"].append({"address": match[1], "mask": match[2], "default": match[3],
                                   "directives": []})
        elif stripped.startswith("Directive:"):
            directive = {"name": stripped.split(":", 1)[1].strip(), "options": []}
            chip["config"][-1]["directives"].append(directive)
        elif (match := OPTION_RE.search(stripped)):
            option = [match[1], match[2]]
            if match[3]:
                option.append("default")
            directive["options"].append(option)
    if chip["class"] is None or chip["program_words"] is None:
        raise TableError("unexpected gpasm output")
    return chip


def load_extra():
    return json.loads(CHIPEXTRA.read_text(encoding="utf-8"))


# Data-sheet facts that gputils gets wrong, laid over its data on import and on check. The
# PIC18F13K50's CONFIG2L reads "---1 1111" on an erased chip, as on its PIC18LF13K50 and
# PIC18(L)F14K50 twins; gputils alone gives it 0x3F, and an erased chip would never blank-check.
DATASHEET_FIXES = {
    ("18f13k50", "0x300002"): {"default": "0x1F"},
}


def datasheet_fixed(chip, data):
    for word in data["config"]:
        word.update(DATASHEET_FIXES.get((chip, word["address"]), {}))
    return data


def import_gputils(devices):
    extra = load_extra()
    chips = sorted({d["chip"] for d in devices})
    data = {chip: extra[chip] if chip in extra
            else datasheet_fixed(chip, parse_properties(gpasm_properties(chip)))
            for chip in chips}
    CHIPDATA.write_text(json.dumps(data, indent=1, sort_keys=True) + "\n", encoding="utf-8")
    print(f"{CHIPDATA.name}: {len(data)} chips")


def linker_sizes(chip):
    """Program words and EEPROM bytes of a 14-bit chip as its gputils linker script maps them."""
    program = eeprom = 0
    script = LINKER_SCRIPTS / f"{chip}_g.lkr"
    for line in script.read_text(encoding="latin-1").splitlines():
        match = re.match(r"\s*CODEPAGE\s+NAME=(\S+)\s+START=(0x[0-9A-Fa-f]+)\s+END=(0x[0-9A-Fa-f]+)",
                         line)
        if not match:
            continue
        start, end = int(match[2], 16), int(match[3], 16)
        if end < 0x2000:
            program = max(program, end + 1)
        elif match[1] == "eedata":
            eeprom = end - start + 1
    return program, eeprom


def check_gputils(devices, chipdata):
    problems = []
    extra = load_extra()
    for chip in sorted({d["chip"] for d in devices}):
        if chip in extra:
            sizes = linker_sizes(chip)
            if extra[chip] != chipdata.get(chip) or sizes != (extra[chip]["program_words"],
                                                              extra[chip]["eeprom_bytes"]):
                problems.append(f"{chip}: chipextra.json differs from gputils' linker script")
            continue
        try:
            live = datasheet_fixed(chip, parse_properties(gpasm_properties(chip)))
        except TableError as error:
            problems.append(f"{chip}: {error}")
            continue
        if live != chipdata.get(chip):
            problems.append(f"{chip}: chipdata.json differs from gputils")
    return problems


# ---------------------------------------------------------------- table

def load_devices():
    rows = []
    with TABLE.open(encoding="utf-8", newline="") as table:
        lines = [line for line in table if not line.startswith("#")]
    fields = ["name", "chip", "pgm_type", "pins", "devid", "rev_mask", "calib", "write_buffer",
              "erase", "module", "variant", "group", "id_record", "traits"]
    for row in csv.DictReader(lines, fieldnames=fields, strict=True):
        if None in row or any(value is None for value in row.values()):
            raise TableError(f"{row.get('name')}: wrong number of columns")
        # A name the program's lists carry that is no chip: not in device6.ini.
        if "unlisted" not in row["traits"].split():
            rows.append(row)
    names = [row["name"] for row in rows]
    if len(names) != len(set(names)):
        raise TableError("a device is listed twice")
    return rows


MAX_COMMENTS = 129  # the program's comment table


def load_comments():
    with COMMENTS.open(encoding="utf-8", newline="") as table:
        lines = [line for line in table if not line.startswith("#")]
    rows = [row for row in csv.reader(lines) if row]
    for row in rows:
        if len(row) != 3 or any(not text or " " in text for text in row):
            raise TableError(f"{COMMENTS.name}: {row}: three texts without spaces")
    if len(rows) > MAX_COMMENTS:
        raise TableError(f"{COMMENTS.name}: more than {MAX_COMMENTS} comments")
    return rows


def sort_key(name):
    for family, rank in FAMILY_ORDER.items():
        if name.startswith(family):
            rest = name[len(family):]
            break
    else:
        raise TableError(f"{name}: no family")
    match = re.fullmatch(r"([A-Z]*?)(\d+)([A-Z]?\d*[A-Z]*)", rest)
    if match is None:
        raise TableError(f"{name}: unexpected name")
    letters, number, suffix = match.groups()
    technology = 0 if letters.startswith("C") else 1
    return (rank, technology, int(number), suffix, VARIANT_ORDER.get(letters, 0), name)


# ---------------------------------------------------------------- configuration words

def option_mask(directive):
    mask = 0
    for _, value, *_ in directive["options"]:
        mask |= int(value, 16)
    return mask


def settings(directive, shift):
    seen = set()
    for setting, value, *_ in directive["options"]:
        value = int(value, 16) << shift
        # gputils lists a few settings twice under other names; the grid needs one name a value
        if value in seen:
            continue
        seen.add(value)
        yield setting, value


def without_aliases(options):
    """gputils names a few options twice (PIC10F220: IOSCFS and IOFSCS); keep the first name."""
    kept, seen = [], set()
    for name, mask, choices in options:
        key = (mask, tuple(value for _, value in choices))
        if key not in seen:
            seen.add(key)
            kept.append((name, mask, choices))
    return kept


def midrange_words(chip, width):
    """12/14-bit words: (number, erased value, implemented mask, [(option, mask, settings)])."""
    words = []
    base = CONFIG_BASE[chip["class"]]
    for index, word in enumerate(chip["config"]):
        address = int(word["address"], 16)
        number = 1 if base is None else address - base + 1
        if base is None and index:
            raise TableError("a 12-bit chip with two configuration words")
        options = [(d["name"], option_mask(d) & width, list(settings(d, 0)))
                   for d in word["directives"]]
        zero = int(word.get("zero", "0"), 16)
        words.append((number, width, int(word["mask"], 16) & width, zero,
                      without_aliases(options)))
    return words


def pic18_words(chip):
    bytes_by_address = {int(w["address"], 16): w for w in chip["config"]}
    words = []
    for number in range(1, PIC18_CONFIG_WORDS + 1):
        low_address = PIC18_CONFIG_BASE + 2 * (number - 1)
        erased = mask = 0
        options = []
        for address, shift in ((low_address, 0), (low_address + 1, 8)):
            byte = bytes_by_address.get(address)
            if byte is None:
                continue
            # Bits without an option that read as one when erased take part like the others.
            erased |= (int(byte["default"], 16) & 0xFF) << shift
            mask |= ((int(byte["mask"], 16) | int(byte["default"], 16)) & 0xFF) << shift
            for directive in byte["directives"]:
                options.append((directive["name"], (option_mask(directive) & 0xFF) << shift,
                                list(settings(directive, shift))))
        words.append((number, erased, mask, 0, without_aliases(options)))
    return words


def word5_options(words):
    return next(options for number, _, _, _, options in words if number == 5)


def cp_mask_cf5(words):
    mask = 0
    for name, option, _ in word5_options(words):
        if re.fullmatch(r"CP[0-9B]|CPD", name):
            mask |= option
    return mask


def block_count(words):
    """Program-memory blocks after the boot block: one code-protect bit CPn each."""
    return sum(1 for name, _, _ in word5_options(words) if re.fullmatch(r"CP[0-9]", name))


def check_words(name, words, width):
    """The grid's limits and the rebuild's needs: disjoint options inside the word."""
    seen = set()
    for number, _, mask, _, options in words:
        if len(options) > 13:
            raise TableError(f"{name}: configuration word {number} has more than 13 options")
        used = 0
        for option, option_bits, choices in options:
            if option in seen:
                raise TableError(f"{name}: option {option} appears in two words")
            seen.add(option)
            if option_bits & used or option_bits & ~width:
                raise TableError(f"{name}: option {option} overlaps another or leaves the word")
            used |= option_bits
            for setting, value in choices:
                if value & ~option_bits:
                    raise TableError(f"{name}: {option} {setting} lies outside its option")


# ---------------------------------------------------------------- sections

def with_erased_value(choices, erased):
    """An erased chip must show a setting: gputils leaves a few erased values unnamed (PIC18F1220
    OSC 1111, BORV 11); they are offered under their raw value."""
    if all(value != erased for _, value in choices):
        choices = choices + [(f"ERASED({hex4(erased)})", erased)]
    return choices


def hex4(value):
    return f"0x{value:04X}"


def erase_value(register, word):
    return f"0x{register:02X}{word:04X}"


def erase_row(key, pair):
    high, low = pair
    # 3C0005h is written only when the word for it has a bit to set.
    value1 = erase_value(0x05, high) if high else "0x000000"
    return f"{key} {value1} {erase_value(0x04, low)}"


def package_of(pins):
    return pins if pins in PACKAGES else pins  # outlines outside the socket show none


def comment_text(device, chip):
    words = chip["program_words"]
    size = f"{words // 1024}Kワード" if words % 1024 == 0 else f"{words}ワード"
    eeprom = chip["eeprom_bytes"]
    data = f"EEPROM{eeprom}バイト" if eeprom else "EEPROMなし"
    return f"COMMENT {device['name']} プログラム{size} {data} {device['pins']}ピン"


def power_mode(chip):
    # A chip whose MCLR pin can be an input may run its code before VPP arrives: VPP first.
    for word in chip["config"]:
        if any(d["name"] == "MCLRE" for d in word["directives"]):
            return "VPP"
    return "VDD"


def section(device, chip):
    name = device["name"]
    pgm_type = device["pgm_type"]
    pic18 = chip["class"] == "PIC16E"
    rows = [f"PGM_TYPE {pgm_type}",
            f"POWER_MODE {power_mode(chip)}",
            f"VDD_VPP_DELAY {VDD_VPP_DELAY_MS}",
            f"FIRM {FIRMWARE}",
            f"PACKAGE {package_of(device['pins'])}",
            "JP2 NON",
            comment_text(device, chip),
            f"PGM_SIZE_WORD 0x{chip['program_words'] - 1:04X}",
            f"EEPROM_BYTE 0x{chip['eeprom_bytes'] - 1:X}" if chip["eeprom_bytes"] else
            "EEPROM_BYTE 0"]
    if device["devid"]:
        devid = hexnum(device["devid"], f"{name} devid")
        rev_mask = hexnum(device["rev_mask"], f"{name} rev_mask")
        rows.append(f"DEVID1 0x{devid >> 8:02X} 0x{devid & 0xFF:02X} 0x{rev_mask:02X}")
    if device["calib"]:
        rows.append(f"CALIB({device['calib']}) 80")

    if pic18:
        words = pic18_words(chip)
        rows.append(f"CP_MASK_CF5 {hex4(cp_mask_cf5(words))}")
        rows.append(f"WRITE_BUFFER_SIZE_BYTE {int(device['write_buffer'])}")
        scheme = erase_scheme(device)
        rows.append(erase_row("ERASE3C0005-04_CHIP", scheme["chip"]))
        if chip["eeprom_bytes"]:
            rows.append(erase_row("ERASE3C0005-04_EEPROM", scheme["eeprom"]))
        if scheme["config"]:
            rows.append(erase_row("ERASE3C0005-04_CONFIG", scheme["config"]))
        rows.append(erase_row("ERASE3C0005-04_BLOCKB", scheme["boot"]))
        for block in range(block_count(words)):
            rows.append(erase_row(f"ERASE3C0005-04_BLOCK{block + 1}", scheme["block"](block)))
        for number, erased, mask, _, _ in words:
            rows.append(f"CONFIG{number} {hex4(erased)} 0x0000 0x0000 {hex4(mask)}")
    else:
        width = WORD_WIDTH[chip["class"]]
        words = midrange_words(chip, width)
        # The bits no option covers keep their erased one, except those the chip needs at zero.
        for number, erased, mask, zero, _ in words:
            outside = width & ~mask
            rows.append(f"CONFIG{number} {hex4(erased)} {hex4(outside)} {hex4(outside & ~zero)} "
                        f"{hex4(width)}")

    check_words(name, words, 0xFFFF if pic18 else WORD_WIDTH[chip["class"]])
    for number, erased, _, zero, options in words:
        for option, mask, choices in options:
            for setting, value in with_erased_value(choices, erased & ~zero & mask):
                rows.append(f"CFG{number} {option} {setting} {hex4(mask)} {hex4(value)}")
    return ["#BEGIN", name] + rows + ["#END"]


HEADER = """\
; device6.ini: the devices Corvex Writer serves.
; Generated by data/devices/device6.py from devices.csv and chipdata.json: edit those and run
; `python3 data/devices/device6.py generate`; never edit this file by hand.
; Sizes are last addresses. Option rows: CFGn option setting mask value.
"""


def build(devices, chipdata, comments):
    lines = HEADER.splitlines() + [f"VERSION {VERSION}", ""]
    for option, first, second in comments:
        lines.append(f"CMT {option} {first} {second}")
    lines.append("")
    for device in sorted(devices, key=lambda d: sort_key(d["name"])):
        chip = chipdata.get(device["chip"])
        if chip is None:
            raise TableError(f"{device['name']}: {device['chip']} is not in {CHIPDATA.name}")
        lines += section(device, chip)
        lines.append("")
    text = "\n".join(lines)
    if "," in text or '"' in text:
        raise TableError("device6.ini must hold no comma and no double quote")
    return text


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("command", choices=["generate", "check", "import", "gputils"])
    args = parser.parse_args()
    try:
        devices = load_devices()
        if args.command == "import":
            import_gputils(devices)
            return 0
        chipdata = json.loads(CHIPDATA.read_text(encoding="utf-8"))
        if args.command == "gputils":
            problems = check_gputils(devices, chipdata)
            for problem in problems:
                print(problem, file=sys.stderr)
            return 1 if problems else 0
        text = build(devices, chipdata, load_comments())
    except TableError as error:
        print(f"device6.py: {error}", file=sys.stderr)
        return 2
    if args.command == "generate":
        OUTPUT.write_text(text, encoding="utf-8")
        print(f"{OUTPUT.name}: {len(devices)} devices")
        return 0
    if not OUTPUT.exists() or OUTPUT.read_text(encoding="utf-8") != text:
        print(f"{OUTPUT} is not what device6.py generates; run it with `generate`",
              file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
