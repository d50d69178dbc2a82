#!/usr/bin/env python3
"""Converts variable table listings (markdown) to registration rows.

Usage: variable_rows.py RECIPE LISTING.md

The listing is a markdown document; the recipe (JSON, next to this script) names the section of the
listing to read and what the tables there do not say. The tool writes a header and a source of
constant row tables into src/variables/tables/, which are committed and reviewed like hand-written
code; the build never runs this tool.

What it reads in the section:
- row tables: a column whose header begins with "Slot" and a "Name" column, optionally "Value words"
  ('"word" code, ...' or "none") and "Handler" (a backticked routine name). A name cell may add
  '(French: "...")'.
- the operation table: first column "Operation" (backticked function names), a "Slots" column
  ("A to B in steps of N", "A, B", "A to B", "without A and B", parts joined by "," or ";") and
  optionally "Handler" (one backticked routine name for all the operation's slots).
- products (recipe "products"): names built from two bullet lists of quoted literals, an outer one
  in slot order and an inner one repeated within each outer literal; a table whose first column
  is the recipe's "by" gives the value words and handler of each outer literal.
- the call list (recipe "call_list"): a paragraph of "N Name;" items; a name marked "(again)" is a
  repeated call.

Value words become a value table of src/script_values/ScriptVocabulary.cpp whose English items are
those words in code order, or a table of the output's own (recipe "local_tables"). A routine name
"XHandler" becomes the handler id kX of src/variables/core/HandlerIds.h. A literal that the section
also quotes with trailing blanks keeps them.

Recipe keys: "section" (the heading the section ends its title with), "output" (base name of the
files written), "header_comment" (lines), "default_values" and "default_handler" (for rows whose
tables lack those columns), "own_code_lists" (operations that give even a single code 0 a list of
their own instead of the shared one), "ids" (slot to an id other than the slot), "extra_rows"
(rows the section tells only in prose), "local_tables" (value words to a table of the output's
own: "name", "comment"), "products" ("outer", "inner", "by"), "call_list" (true: write the call
list instead; a call is wired when a header of the tables folder declares its function, else it
has none and waits).

The output is not formatted: run ./build.sh format after the tool.
"""

import json
import os
import re
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
# Where the tables and the handler ids are written; a check run points them at a scratch folder.
TABLES = os.environ.get("VARIABLE_ROWS_TABLES", os.path.join(ROOT, "src", "variables", "tables"))
HANDLER_IDS = os.environ.get("VARIABLE_ROWS_HANDLER_IDS",
                             os.path.join(ROOT, "src", "variables", "core", "HandlerIds.h"))


def fail(message):
    sys.exit("variable_rows: " + message)


def section_lines(lines, heading):
    """The lines under the first top-level heading that ends with `heading`, up to the next one."""
    start = None
    for i, line in enumerate(lines):
        if line.startswith("# "):
            if start is not None:
                return lines[start:i]
            if line.rstrip().endswith(heading):
                start = i + 1
    if start is None:
        fail("no section " + repr(heading))
    return lines[start:]


def tables_of(lines):
    """Every markdown table as (header cells, list of row cells)."""
    found = []
    i = 0
    while i < len(lines):
        if lines[i].startswith("|") and i + 1 < len(lines) and lines[i + 1].startswith("|---"):
            header = cells(lines[i])
            rows = []
            i += 2
            while i < len(lines) and lines[i].startswith("|"):
                rows.append(cells(lines[i]))
                i += 1
            found.append((header, rows))
        else:
            i += 1
    return found


def cells(line):
    return [c.strip() for c in line.strip().strip("|").split("|")]


def column(header, prefix):
    for i, name in enumerate(header):
        if name.startswith(prefix):
            return i
    return None


def parse_slots(text):
    slots = []
    removed = set()
    for part in re.split(r"[;,]", text):
        part = part.strip()
        if not part:
            continue
        if part.startswith("without"):
            removed.update(int(n) for n in re.findall(r"\d+", part))
            continue
        m = re.fullmatch(r"(\d+) to (\d+)(?: in steps of (\d+))?", part)
        if m:
            step = int(m.group(3) or 1)
            slots.extend(range(int(m.group(1)), int(m.group(2)) + 1, step))
        elif re.fullmatch(r"\d+", part):
            slots.append(int(part))
        else:
            fail("cannot read slots " + repr(part))
    return [s for s in slots if s not in removed]


def parse_values(text):
    if text.strip() == "none":
        return []
    values = re.findall(r'"([^"]*)"\s+(-?\d+)', text)
    if not values:
        fail("cannot read value words " + repr(text))
    return [(word, int(code)) for word, code in values]


def parse_handler(text):
    names = re.findall(r"`(\w+Handler)`", text)
    return names[0] if len(names) == 1 else None


def quoted(text):
    return re.findall(r'"([^"]*)"', text)


class Vocabulary:
    """The value tables of the script vocabulary by their English words."""

    def __init__(self):
        path = os.path.join(ROOT, "src", "script_values", "ScriptVocabulary.cpp")
        source = open(path, encoding="utf-8").read()
        arrays = {}
        for m in re.finditer(r"constexpr const char\* (k\w+)\[\] = \{(.*?)\};", source, re.S):
            items = re.findall(r'"((?:[^"\\]|\\.)*)"', m.group(2))
            arrays[m.group(1)] = items[0::2]
        self.tables = {}
        for m in re.finditer(r"TextTable (g_str\w+)\{\s*\"[^\"]*\",\s*\w+::(k\w+)", source):
            words = tuple(w.replace(" ", "").lower() for w in arrays.get(m.group(2), []))
            self.tables.setdefault(words, []).append(m.group(1))

    def find(self, words, chosen=None):
        names = self.tables.get(tuple(words), [])
        if chosen in names:
            return chosen
        if len(names) > 1:
            fail("value words %s fit several text tables: %s; choose one in \"text_tables\""
                 % (list(words), names))
        return names[0] if names else None


class TextTables:
    """The constant tables of src/text by their English words, with the header that declares each."""

    def __init__(self):
        folder = os.path.join(ROOT, "src", "text")
        self.tables = {}
        self.headers = {}
        for file in sorted(os.listdir(folder)):
            if not file.endswith(".cpp"):
                continue
            with open(os.path.join(folder, file), encoding="utf-8") as f:
                source = f.read()
            arrays = {}
            for m in re.finditer(r"constexpr const char\* (k\w+)\[\] = \{(.*?)\};", source, re.S):
                arrays[m.group(1)] = re.findall(r'"((?:[^"\\]|\\.)*)"', m.group(2))
            pattern = r"TextTable (g_str\w+)\{\s*\"[^\"]*\",\s*\w+::(k\w+),\s*TextLayout::(\w+)\}"
            for m in re.finditer(pattern, source):
                items = arrays.get(m.group(2))
                if items is None or m.group(3) == "NamingRows":
                    continue
                english = items[0::2] if m.group(3) in ("Bilingual", "ScriptName") else items
                words = tuple(w.replace(" ", "").lower() for w in english)
                self.tables.setdefault(words, []).append(m.group(1))
                self.headers[m.group(1)] = "src/text/" + file[:-len(".cpp")] + ".h"

    def find(self, words, chosen=None):
        names = self.tables.get(tuple(words), [])
        if chosen in names:
            return chosen
        if len(names) > 1:
            fail("value words %s fit several text tables: %s; choose one in \"text_tables\""
                 % (list(words), names))
        return names[0] if names else None


def handler_ids():
    return set(re.findall(r"HandlerId\s+(k\w+)\s*=", open(HANDLER_IDS, encoding="utf-8").read()))


def handler_id(routine, known):
    constant = "k" + routine[: -len("Handler")]
    if constant not in known:
        fail("no handler id %s for %s: add it to HandlerIds.h" % (constant, routine))
    return constant


def snake(name):
    return re.sub(r"(?<!^)(?=[A-Z])", "_", name).lower()


class Row:
    def __init__(self, slot, name, french=None, values=None, handler=None):
        self.slot = slot
        self.name = name
        self.french = french
        self.values = values
        self.handler = handler


def read_rows(section, recipe, text):
    """Rows by slot from the section's row tables, products and the recipe's extra rows."""
    rows = {}
    for header, body in tables_of(section):
        slot_col = column(header, "Slot")
        name_col = column(header, "Name")
        if slot_col is None or name_col is None:
            continue
        value_col = column(header, "Value words")
        handler_col = column(header, "Handler")
        for cells_ in body:
            names = quoted(cells_[name_col])
            french = re.search(r'\(French: "([^"]*)"\)', cells_[name_col])
            rows[int(cells_[slot_col])] = Row(
                int(cells_[slot_col]),
                names[0],
                french.group(1) if french else None,
                parse_values(cells_[value_col]) if value_col is not None else None,
                parse_handler(cells_[handler_col]) if handler_col is not None else None,
            )
    for product in recipe.get("products", []):
        rows.update(read_product(section, product))
    for extra in recipe.get("extra_rows", []):
        rows[extra["slot"]] = Row(
            extra["slot"],
            extra["name"],
            extra.get("french"),
            [tuple(v) for v in extra["values"]] if "values" in extra else None,
            extra.get("handler"),
        )
    for row in rows.values():
        # A literal the listing also quotes with trailing blanks keeps them.
        m = re.search('"' + re.escape(row.name) + '( +)"', text)
        if m:
            row.name += m.group(1)
    return rows


def read_product(section, product):
    def bullet(label):
        for line in section:
            if line.startswith("- " + label):
                return quoted(line)
        fail("no bullet list " + repr(label))

    outer = bullet(product["outer"])
    inner = bullet(product["inner"])
    # The outer list gives the slots of its first literal; the others follow without a gap.
    first = next(l for l in section if l.startswith("- " + product["outer"]))
    slot = int(re.search(r"\((?:slots )?(\d+)", first).group(1))
    by = {}
    for header, body in tables_of(section):
        if header[0] == product["by"]:
            value_col = column(header, "Value words")
            handler_col = column(header, "Handler")
            for cells_ in body:
                by[cells_[0]] = (parse_values(cells_[value_col]), parse_handler(cells_[handler_col]))
    rows = {}
    for target in outer:
        keys = [k for k in by if target.endswith("." + k)]
        if len(keys) != 1:
            fail("no single table row for " + target)
        values, handler = by[keys[0]]
        for scope in inner:
            rows[slot] = Row(slot, target + scope, None, values, handler)
            slot += 1
    return rows


def read_operations(section):
    for header, body in tables_of(section):
        if header[0] != "Operation":
            continue
        slots_col = column(header, "Slots")
        handler_col = column(header, "Handler")
        operations = []
        for cells_ in body:
            name = re.findall(r"`(\w+)`", cells_[0])[0]
            handler = parse_handler(cells_[handler_col]) if handler_col is not None else None
            operations.append((name, parse_slots(cells_[slots_col]), handler))
        return operations
    fail("no operation table")


def cpp_string(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def listing_section(listings, heading):
    """The section of the first listing that has it."""
    for listing in listings:
        with open(listing, encoding="utf-8") as f:
            lines = f.read().splitlines()
        if any(line.startswith("# ") and line.rstrip().endswith(heading) for line in lines):
            return section_lines(lines, heading)
    fail("no section " + repr(heading))


def write_rows(recipe, listings):
    section = listing_section(listings, recipe["section"])
    rows = read_rows(section, recipe, "\n".join(section))
    operations = read_operations(section)
    vocabulary = Vocabulary()
    known_ids = handler_ids()
    own_lists = set(recipe.get("own_code_lists", []))
    ids = {int(k): v for k, v in recipe.get("ids", {}).items()}
    local = recipe.get("local_tables", {})
    default_values = [tuple(v) for v in recipe["default_values"]] if "default_values" in recipe else None

    code_lists = set()
    local_used = []
    blocks = []
    seen = set()
    for name, slots, op_handler in operations:
        lines = []
        for slot in sorted(slots):
            if slot in seen:
                fail("slot %d in two operations" % slot)
            seen.add(slot)
            row = rows.get(slot)
            if row is None:
                fail("%s: no row for slot %d" % (name, slot))
            routine = row.handler or op_handler or recipe.get("default_handler")
            if routine is None:
                fail("slot %d has no handler" % slot)
            values = row.values if row.values is not None else default_values
            fields = [".slot = %d" % slot, ".name = " + cpp_string(row.name)]
            if row.french is not None and row.french != row.name:
                fields.append(".nameFrench = " + cpp_string(row.french))
            if slot in ids:
                fields.append(".id = %d" % ids[slot])
            if values:
                words = [w for w, _ in sorted(values, key=lambda v: v[1])]
                codes = [c for _, c in values]
                if sorted(codes) != list(range(len(codes))):
                    fail("slot %d: codes %s are not positions" % (slot, codes))
                table = vocabulary.find(words)
                if table is None:
                    key = ",".join(words)
                    if key not in local:
                        fail("slot %d: no value table for %s; name one in local_tables" % (slot, words))
                    table = "k%sWords" % local[key]["name"]
                    if key not in local_used:
                        local_used.append(key)
                fields.append(".table = &" + table)
                if codes == [0] and name not in own_lists:
                    fields += [".codes = ValueCodes::Shared", ".codeList = kSingleZeroList"]
                else:
                    list_name = "kCodes" + "".join(str(c) for c in codes)
                    code_lists.add((list_name, tuple(codes)))
                    fields += [".codes = ValueCodes::Own", ".ownCodes = " + list_name]
            fields.append(".handler = " + handler_id(routine, known_ids))
            lines.append("    {" + ",\n     ".join(fields) + "},")
        short = name[len("Register"):]
        blocks.append((name, "constexpr PlainRow k%sRows[] = {\n%s\n};" % (short, "\n".join(lines))))

    base = recipe["output"]
    namespace = snake(base)
    out = ['#include "src/variables/tables/%s.h"' % base, ""]
    out += ['#include "src/script_values/ScriptVocabulary.h"',
            '#include "src/variables/core/Registration.h"', "", "#include <cstdint>", ""]
    out.append("// Written by tools/variable_rows from a variable table listing: change the listing or")
    out.append("// the recipe and run the tool again rather than editing these rows.")
    out += ["", "namespace %s {" % namespace, "", "using namespace script_vocabulary;",
            "using namespace handler_ids;", ""]
    for list_name, codes in sorted(code_lists):
        out.append("constexpr std::int32_t %s[] = {%s};" % (list_name, ", ".join(map(str, codes))))
    if code_lists:
        out.append("")
    for key in local_used:
        spec = local[key]
        words = key.split(",")
        out.append("// " + spec["comment"])
        items = ", ".join(cpp_string(w) + ", " + cpp_string(w) for w in words)
        out.append("constexpr const char* k%s[] = {%s};" % (spec["name"], items))
        out.append('constinit const TextTable k%sWords{"%sWords", k%s, TextLayout::ScriptName};'
                   % (spec["name"], spec["name"], spec["name"]))
        out.append("")
    out += ["// The dictionary's shared code list that holds the single code 0.",
            "constexpr std::int32_t kSingleZeroList = 11;", ""]
    out += [block for _, block in blocks]
    out += ["", "} // namespace %s" % namespace]
    for name, _ in blocks:
        out += ["", "void %s(RegistrationContext& context) {" % name,
                "    context.RegisterRows(%s::k%sRows);" % (namespace, name[len("Register"):]), "}"]
    write(os.path.join(TABLES, base + ".cpp"), out)

    header = ["#pragma once"] + ["// " + line for line in recipe["header_comment"]] + [""]
    header += ["class RegistrationContext;", ""]
    header += ["void %s(RegistrationContext& context);" % name for name, _ in blocks]
    write(os.path.join(TABLES, base + ".h"), header)


def registered_functions():
    """The registration functions the tables folder declares, by the header that declares them.
    A check run writes into a scratch folder: there the hand-written headers of the committed
    folder declare the functions no recipe writes."""
    committed = os.path.join(ROOT, "src", "variables", "tables")
    folders = [TABLES]
    if os.path.realpath(TABLES) != os.path.realpath(committed):
        folders.insert(0, committed)
    found = {}
    for folder in folders:
        for file in sorted(os.listdir(folder)):
            if not file.endswith(".h") or file == "RegistrationOrder.h":
                continue
            source = os.path.join(folder, file[: -len(".h")] + ".cpp")
            if folder != TABLES and os.path.exists(source) and \
                    "Written by tools/variable_rows" in open(source, encoding="utf-8").read():
                continue
            text = open(os.path.join(folder, file), encoding="utf-8").read()
            for name in re.findall(r"void (\w+)\(\s*RegistrationContext& context\);", text):
                found[name] = file
    return found


def write_call_list(recipe, listings):
    section = listing_section(listings, recipe["section"])
    paragraph = next((l for l in section if re.match(r"1 \w+;", l)), None)
    if paragraph is None:
        fail("no call list")
    calls = []
    for item in paragraph.rstrip(".").split(";"):
        m = re.fullmatch(r"\s*(\d+) (\w+)( \(again\))?\s*", item)
        if not m:
            fail("cannot read call " + repr(item))
        calls.append((int(m.group(1)), m.group(2), m.group(3) is not None))
    if [p for p, _, _ in calls] != list(range(1, len(calls) + 1)):
        fail("call positions are not 1 to %d" % len(calls))
    functions = registered_functions()
    # A call whose function has another name in the listing that defines it ("wired": call name
    # to function name).
    wired = recipe.get("wired", {})
    for call, function in wired.items():
        if function not in functions:
            fail("call %s: no header declares %s" % (call, function))
        functions[call] = functions[function]
    headers = sorted({functions[n] for _, n, _ in calls if n in functions})
    out = ['#include "src/variables/tables/RegistrationOrder.h"', ""]
    out += ['#include "src/variables/tables/%s"' % h for h in headers]
    out += ["", "// Written by tools/variable_rows from a variable table listing: change the listing and",
            "// run the tool again rather than editing the list.", "",
            "namespace registration_order {", "",
            "// Every call at its position; a call whose registration has not landed yet has no",
            "// function: the dictionary lists it as waiting. A repeated call carries its mark.",
            "constexpr RegistrationStep kSteps[] = {"]
    for position, name, again in calls:
        call = wired.get(name, name) if name in functions else "nullptr"
        mark = ", true" if again else ""
        out.append('    {%d, "%s", %s%s},' % (position, name, call, mark))
    out += ["};", "", "} // namespace registration_order", "",
            "std::span<const RegistrationStep> DictionaryRegistrationSteps() {",
            "    return registration_order::kSteps;", "}"]
    write(os.path.join(TABLES, "RegistrationOrder.cpp"), out)



# --- Recipes with a "functions" list: any table mapped to rows by column role. ---

MARKERS = ("keyboard8bit", "keyboard32bit", "keyboard", "textkeyboard", "[variable]",
           "errorrategenerationvalue", "byteselector", "bitselector")


class Values:
    """Allowed values as the dictionary builds them: table items by position and the code list."""

    def __init__(self, words, codes, french=None):
        if len(words) != len(codes):
            fail("values %s and codes %s differ in length" % (words, codes))
        self.words = list(words)
        self.codes = list(codes)
        # Position to the French text where it differs.
        self.french = dict(french or {})

    def pairs(self):
        return [(w, c) for w, c in zip(self.words, self.codes) if c != -1]

    def __eq__(self, other):
        return isinstance(other, Values) and (self.words, self.codes) == (other.words, other.codes)

    def __repr__(self):
        return "Values(%r, %r)" % (self.words, self.codes)


def number_run(first, last):
    return Values([str(n) for n in range(first, last + 1)], list(range(first, last + 1)))


def parse_value_cell(text, named=None):
    """A value cell in any of the forms the listings use; None for "none" (no values).

    Forms: '"on" = 0', 'Internal = 0, Loop Timed = 1', '"on": 0', '"MS-AIS" 12', '("on", 0)',
    '"1" = 1 ... "20" = 20', '"1" ... "50"', "1 to 50", a marker word alone ("keyboard8bit",
    "[variable]"), or a label of `named` (a value list the listing or the recipe names)."""
    text = text.strip().rstrip(".")
    named = named or {}
    if text in named:
        return named[text]
    bare = text.strip('"')
    if text in ("none", "", "-", "any value", "empty list") or text.startswith("none ") or \
            text.startswith("see ") or "stays empty" in text:
        return None
    # A run without codes ('"1" ... "50"'); with codes it is read as pairs and its gap filled.
    m = re.fullmatch(r'"?(-?\d+)"? \.\.\. "?(-?\d+)"?', text)
    if m:
        return number_run(int(m.group(1)), int(m.group(2)))
    m = re.fullmatch(r"(-?\d+) to (-?\d+)", text)
    if m:
        return number_run(int(m.group(1)), int(m.group(2)))
    if bare.lower() in MARKERS and '"' not in bare:
        return Values([bare], [0])
    m = re.fullmatch(r"as (.+?), but (.*)", text)
    if m and m.group(1) in named:
        # Another list with some of its texts replaced, by code.
        base = named[m.group(1)]
        changed = parse_value_cell(m.group(2), {})
        words = list(base.words)
        for word, code in changed.pairs():
            words[base.codes.index(code)] = word
        return Values(words, base.codes)
    text = strip_notes(text)
    if '"' not in text and "=" in text:
        # Unquoted pairs ("Internal = 0, ...", "1 = 0, 2 = 1, and so on to 50 = 49 (text n has
        # code n - 1)"): a lead-in and a closing note are dropped, the texts quoted.
        text = re.sub(r"\s*\((?:the )?text n [^()]*\)", "", text)
        text = re.sub(r"\s*\([^()]*\)$", "", text)
        text = re.sub(r"^[^=]*: (?=[^=:]+ = )", "", text)
        text = re.sub(r",? and so on to ", ", ... ", text)
        if "..." in text:
            text = re.sub(r'(^|, |\.\.\. )([^,=".][^,="]*?) = (-?\d+)', r'\1"\2" = \3', text)
    french = {}
    m = re.search(r'\(French: ((?:"[^"]*"(?:, )?)+)\)', text)
    if m:
        # French texts follow the English ones they replace: one, or one for every pair before.
        before = text[: m.start()]
        count = len(re.findall(r'"([^"]*)"\s*=\s*-?\d+', before))
        texts = re.findall(r'"([^"]*)"', m.group(1))
        first = count - len(texts)
        if first < 0:
            fail("more French texts than values in %r" % text)
        french = {first + i: t for i, t in enumerate(texts)}
        text = before + text[m.end():]
    # A lead-in before the list ('one value: "..." = 0') is not part of it.
    text = re.sub(r'^[^"]*?: (?=")', "", text)
    # A note after the list ('...: a local table of ...') is not part of it.
    text = re.sub(r'(?<=[^"]): [^"]*(?:"[^"]*"[^"]*)*$', "", text)
    text = re.sub(r'"(-?\d+)" to "(-?\d+)" = (-?\d+) to (-?\d+)', r'"\1" = \3, ... "\2" = \4', text)
    text = re.sub(r'(-?\d+) to (")', r"\1, ... \2", text)
    for pattern in (r'\(\s*"([^"]*)"\s*,\s*(-?\d+)\s*\)',   # ("on", 0)
                    r'"([^"]*)"\s*(?:=|:)?\s*(-?\d+)'):      # "on" = 0, "on": 0, "MS-AIS" 12
        found = re.findall(pattern, text)
        if found and len(found) == len(re.findall(r'"', text)) // 2:
            pairs = [(w, int(c)) for w, c in found]
            if "..." in text:
                pairs = fill_ellipsis(text, pattern, pairs)
            return Values([w for w, _ in pairs], [c for _, c in pairs], french)
    if '"' not in text:
        found = re.findall(r"([^,=]+?)\s*=\s*(-?\d+)", text)
        if found:
            return Values([w.strip() for w, _ in found], [int(c) for _, c in found])
    fail("cannot read values %r: name them in the recipe's \"values\"" % text)


def strip_notes(text):
    """Bracketed notes outside the quoted texts that name a table or a code list."""
    out = []
    i = 0
    while i < len(text):
        if text[i] == '"':
            j = text.index('"', i + 1) + 1 if '"' in text[i + 1:] else len(text)
            out.append(text[i:j])
            i = j
        elif text[i] == "(" and not text.startswith("(French:", i):
            depth, j = 0, i
            while j < len(text):
                if text[j] == '"':
                    j = text.index('"', j + 1) if '"' in text[j + 1:] else len(text)
                elif text[j] == "(":
                    depth += 1
                elif text[j] == ")":
                    depth -= 1
                    if depth == 0:
                        break
                j += 1
            note = text[i:j + 1]
            if re.search(r"`|code list|table|not offered|item", note):
                i = j + 1
                continue
            out.append(text[i])
            i += 1
        else:
            out.append(text[i])
            i += 1
    return "".join(out).strip()


def fill_ellipsis(text, pattern, pairs):
    """'"1" = 1, ... "14" = 14' or '"1" = 0 to "10" = 9': numbered texts fill the gap, text and
    code each rising by one."""
    head = text[: text.index("...")]
    before = len(re.findall(pattern, head))
    if before == 0 or before >= len(pairs):
        fail("cannot fill %r" % text)
    (word, first), (last_word, last) = pairs[before - 1], pairs[before]
    if not (re.fullmatch(r"-?\d+", word) and re.fullmatch(r"-?\d+", last_word)) or \
            int(last_word) - int(word) != last - first:
        fail("cannot fill %r: the texts around the gap are no numbers in step" % text)
    gap = [(str(int(word) + c - first), c) for c in range(first + 1, last)]
    return pairs[:before] + gap + pairs[before:]


def parse_id(text, slot):
    """An id cell: a number, '2549, "Default" button', "its own slot" or "none"."""
    text = text.strip()
    if "own slot" in text or text in ("slot", "= slot"):
        return slot
    if text in ("none", "", "-") or text.startswith("not set"):
        return 0
    m = re.match(r"(-?\d+)", text)
    if not m:
        fail("cannot read id %r" % text)
    return int(m.group(1))


def normalised(name):
    """A name as the dictionary stores it: blanks removed, lower case."""
    return name.replace(" ", "").lower()


def parse_slot_cell(text):
    """A slot cell: a number, or a cell that also holds the name and gives the slot in brackets."""
    text = text.strip()
    if re.fullmatch(r"\d+", text):
        return int(text)
    m = re.search(r"\((?:slot )?(\d+)\)", text)
    if m:
        return int(m.group(1))
    return None


def find_table(tables, spec):
    """The table a recipe entry names: by its header cells (prefixes), the n-th of those that fit."""
    wanted = spec["match"] if isinstance(spec["match"], list) else [spec["match"]]
    fitting = [t for t in tables if all(column(t[0], w) is not None for w in wanted)]
    nth = spec.get("nth")
    if nth is None:
        if len(fitting) != 1:
            fail("%d tables fit %s: give \"nth\"" % (len(fitting), wanted))
        return fitting[0]
    if nth >= len(fitting):
        fail("no table %d with %s" % (nth, wanted))
    return fitting[nth]


def cell(header, cells_, role_header):
    col = column(header, role_header)
    if col is None:
        fail("no column %r in %s" % (role_header, header))
    return cells_[col]


class Func:
    def __init__(self, name):
        self.name = name
        self.rows = []
        self.blocks = []


def resolve_handler(routine, recipe):
    return recipe.get("aliases", {}).get(routine, routine)


def table_rows(section_tables, spec, fn, recipe, named):
    """Rows of one table as a recipe entry maps its columns."""
    if "table" in spec:
        section_tables = [spec["table"]]
        spec = {k: v for k, v in spec.items() if k != "table"}
    header, body = find_table(section_tables, spec)
    only = set(parse_slots(spec["only"])) if "only" in spec else None
    rows = []
    for cells_ in body:
        slot_text = cell(header, cells_, spec["slot"]).strip()
        listed = re.fullmatch(r"(\d+)(?:, (\d+))+", slot_text)
        if listed and "slot_prefixes" in spec:
            # One row for several slots, each with its own prefix (Test 1, Test 2).
            for numbered, prefix in zip(re.findall(r"\d+", slot_text), spec["slot_prefixes"]):
                one = list(cells_)
                one[column(header, spec["slot"])] = numbered
                rows += table_rows([(header, [one])],
                                   dict(spec, match=header[:1], nth=None, quiet=True,
                                        prefix=spec.get("prefix", "") + prefix), fn, recipe, named)
            continue
        levels = re.fullmatch(r"\d+(?: / \d+)+", slot_text)
        if levels and "name" in spec:
            # One row for several levels ("Slots STS1 / STS3C / STS12C"): a name and a slot per
            # level, values shared or given per level ("STS1: ...; STS3C: ...").
            slots = re.findall(r"\d+", slot_text)
            names = quoted(cell(header, cells_, spec["name"]))
            if len(names) != len(slots):
                fail("row %r names %d levels" % (slot_text, len(names)))
            per_level = {}
            if "values" in spec:
                text = cell(header, cells_, spec["values"])
                for label, part in re.findall(r"(\w+): (.*?)(?=; \w+: |$)", text):
                    per_level[label] = part
            for numbered, name in zip(slots, names):
                one = list(cells_)
                one[column(header, spec["slot"])] = numbered
                one[column(header, spec["name"])] = '"%s"' % name
                label = name.split(".")[0]
                if label in per_level:
                    one[column(header, spec["values"])] = per_level[label]
                rows += table_rows([(header, [one])], dict(spec, match=header[:1], nth=None, quiet=True),
                                   fn, recipe, named)
            continue
        run = re.fullmatch(r"(\d+) ?(?:to|-) ?(\d+)", slot_text) or \
            re.fullmatch(r".*, that is (\d+) to (\d+)", slot_text)
        name_text = cell(header, cells_, spec["name"]) if "name" in spec else ""
        family = re.fullmatch(r'"([^"]*)" \+ n(?:, second name "([^"]*)")?', name_text)
        if run and family:
            # A channel family: the literal followed by n, slots and (where the id cell gives a
            # run) ids rising by one; a second name the cell gives, or the numbered name.
            start, end = int(run.group(1)), int(run.group(2))
            id_text = cell(header, cells_, spec["id"]) if "id" in spec else ""
            id_run = re.match(r"(\d+)-\d+", id_text)
            for k, numbered in enumerate(range(start, end + 1)):
                one = list(cells_)
                one[column(header, spec["slot"])] = str(numbered)
                one[column(header, spec["name"])] = '"%s%d"' % (family.group(1), k + 1)
                if id_run:
                    one[column(header, spec["id"])] = str(int(id_run.group(1)) + k)
                made = table_rows([(header, [one])], dict(spec, match=header[:1], nth=None, quiet=True),
                                  fn, recipe, named)
                if family.group(2):
                    for row in made:
                        row["second"] = family.group(2)
                rows += made
            continue
        name_list = name_text.split(", ") if run else []
        if run and '"' not in name_list[0] and "`" not in name_text and len(name_list) > 1:
            # A numbered row whose names are listed one per slot.
            start, end = int(run.group(1)), int(run.group(2))
            if len(name_list) != end - start + 1:
                fail("row %r names %d slots" % (slot_text, len(name_list)))
            for numbered, name in zip(range(start, end + 1), name_list):
                one = list(cells_)
                one[column(header, spec["slot"])] = str(numbered)
                one[column(header, spec["name"])] = name
                rows += table_rows([(header, [one])], dict(spec, match=header[:1], nth=None, quiet=True),
                                   fn, recipe, named)
            continue
        if run:
            # A numbered row: slots A to B, names "StemN" to "StemM", one slot per number.
            literals = quoted(cell(header, cells_, spec["name"])) or \
                re.findall(r"`([^`]+)`", cell(header, cells_, spec["name"]))
            first = re.fullmatch(r"(.*?)(\d+)", literals[0])
            if len(literals) != 2 or first is None:
                fail("cannot number the row %r" % slot_text)
            start, end = int(run.group(1)), int(run.group(2))
            for k, numbered in enumerate(range(start, end + 1)):
                name = first.group(1) + str(int(first.group(2)) + k)
                one = list(cells_)
                one[column(header, spec["slot"])] = str(numbered)
                one[column(header, spec["name"])] = '"%s"' % name
                rows += table_rows([(header, [one])], dict(spec, match=header[:1], nth=None, quiet=True),
                                   fn, recipe, named)
            continue
        slot = parse_slot_cell(slot_text)
        if slot is None:
            continue  # a twin table's row that this side does not have
        if only is not None and slot not in only:
            continue
        def side(text):
            # A twin table's cell "SDH / SONET" gives each side its part.
            parts = text.split(" / ")
            return parts[spec["side"]].strip() if "side" in spec and len(parts) == 2 else text

        raw = cell(header, cells_, spec["name"]) if "name" in spec else ""
        names = quoted(raw)
        literal = names[0] if names else raw.split("(")[0].strip().strip("`")
        if literal in ("none", "-"):
            literal = ""  # a position without a name
        french = re.search(r'\(French: "([^"]*)"\)', raw)
        for old_part, new_part in spec.get("name_replace", []):
            literal = literal.replace(old_part, new_part)
        french_literal = None
        if "french" in spec:
            # A column of French literals; with "french_normalised" only a French name that
            # differs once normalised (blanks removed, lower case) is carried.
            texts = quoted(cell(header, cells_, spec["french"]))
            if texts and not (spec.get("french_normalised")
                              and normalised(texts[0]) == normalised(literal)):
                french_literal = spec.get("prefix", "") + texts[0]
        row = {
            "slot": slot + spec.get("slot_offset", 0),
            "name": spec.get("prefix", "") + literal + spec.get("suffix", ""),
            "french": (spec.get("prefix", "") + french.group(1)) if french else french_literal,
            "id": parse_id(side(cell(header, cells_, spec["id"])), slot) if "id" in spec else slot,
        }
        # A control-only entry: slot, id and page pair, no name, values or handler.
        control_only = not names and (raw.startswith("none") or raw.startswith("(no name)")
                                      or raw.startswith("no name"))
        if "slot_field" in spec:
            row["slot_field"] = int(cell(header, cells_, spec["slot_field"]).strip())
        if "second" in spec:
            # A second-name column: "same" or "= name", the literal, or the rest of the second
            # name after the prefix.
            text = cell(header, cells_, spec["second"]).strip()
            second = quoted(text)
            rest = text.split("(")[0].strip().strip("`")
            if second:
                row["second"] = second[0]
            elif rest in ("same", "") or rest.startswith("="):
                row["second"] = "same"
            else:
                row["second"] = spec.get("prefix", "") + rest
        if "values" in spec and not control_only and str(slot) not in fn.get("slot_values", {}):
            text = side(cell(header, cells_, spec["values"]))
            same = re.fullmatch(r"(?:the same .* )?as (?:position )?(\d+)", text.strip())
            if same:
                row["values_from"] = int(same.group(1))
            else:
                row["values"] = parse_value_cell(text, named)
        if "handler" in spec:
            h = parse_handler(cell(header, cells_, spec["handler"]))
            if h:
                row["handler"] = h
        if "page" in spec:
            page = cell(header, cells_, spec["page"]).strip()
            if page in ("none", "no", "-"):
                row["page"] = 0
            elif re.fullmatch(r"\d+", page):
                row["page"] = int(page)
        if control_only:
            row.update({"name": "", "handler": None, "values": None, "second": "none"})
        rows.append(row)
    if not rows and not spec.get("quiet"):
        fail("%s: the table %s gives no rows" % (fn["name"], spec["match"]))
    return rows


def status_group_rows(section, spec):
    """Item x kind tables ("item | kind | current LED | history LED | count | seconds") whose
    group word the paragraph above gives: LEDs, counts and seconds named from group, kind and item.
    A recipe copy ("copies": group, from, offset) gives a group the slots of another plus an offset."""
    rows = []
    by_group = {}
    i = 0
    while i < len(section):
        line = section[i]
        if line.startswith("|") and i + 1 < len(section) and section[i + 1].startswith("|---"):
            header = cells(line)
            if header[:3] == ["item", "kind", "current LED"]:
                text = next(l for l in reversed(section[:i]) if l.strip())
                words = re.findall(r'group word "([^"]+)"', text)
                if not words:
                    fail("no group word above the table at %r" % line)
                group = words[0]
                body = []
                j = i + 2
                while j < len(section) and section[j].startswith("|"):
                    body.append(cells(section[j]))
                    j += 1
                group_rows = []
                for c in body:
                    item, kind = c[0], c[1]
                    forms = [("Led." + group + kind + "." + item + ".Current", c[2]),
                             ("Led." + group + kind + "." + item + ".History", c[3]),
                             (group + kind + "." + item + ".Count", c[4]),
                             (group + kind + "." + item + ".Second", c[5])]
                    for name, slot_cell in forms:
                        slot = re.match(r"(\d+)", slot_cell)
                        if slot:
                            group_rows.append((int(slot.group(1)), item, kind, name[len(""):]))
                by_group[group] = group_rows
                rows += [{"slot": slot, "name": spec["prefix"] + name} for slot, _, _, name in group_rows]
                i = j
                continue
        i += 1
    for copy in spec.get("copies", []):
        source = copy["from"]
        for slot, item, kind, name in by_group[source]:
            rows.append({"slot": slot + copy["offset"],
                         "name": spec["prefix"] + name.replace(source + kind, copy["group"] + kind, 1)})
    if not rows:
        fail("no item x kind tables")
    return rows


def expand_series(spec):
    """A numbered series: the literal followed by 1 to count, at base + 1 onwards."""
    rows = []
    for k in range(1, spec["count"] + 1):
        slot = spec["base"] + k
        row = {"slot": slot, "name": spec["literal"] + str(k), "id": spec.get("id", slot)}
        if spec.get("slot_field") == "previous":
            row["slot_field"] = slot - 1
        if "id_step" in spec:
            row["id"] = spec["id"] + (k - 1) * spec["id_step"]
        for key in ("handler", "page", "values", "second"):
            if key in spec:
                row[key] = spec[key]
        rows.append(row)
    if "base_second" in spec:
        # The entry before the family holds only the family's second name: id and slot stay 0.
        rows.insert(0, {"slot": spec["base"], "name": "", "second": spec["base_second"],
                        "id": 0, "slot_field": 0, "base": True})
    return rows


def series_table_rows(tables, spec):
    """One row of a numbered-series table ("Function | Name | n | Dictionary position | Slot field |
    Id | Handler"): a position "B + n" gives a series at base B (the base entry holds the literal
    as its second name, each channel the slot field of the entry before it); a plain position
    gives the single numbered entry, with the literal as its second name."""
    header, body = find_table(tables, spec)
    found = [c for c in body if c[0].strip() == spec["row"] or "`%s`" % spec["row"] in c[0]]
    if len(found) != 1:
        fail("no single row %r in %s" % (spec["row"], header))
    cells_ = found[0]
    if "routine" in spec:
        # "Routine | Base slot B | Variables | Names | Slot field | Handler": "k = 1 to N at slot
        # B + k" gives a series at base B; "one, at slot S" the single entry named literal + "1".
        # The names cell gives the level word of the prose's literal: 'L("STS1") + k in decimal'.
        literal = spec["literal_template"].format(x=quoted(cell(header, cells_, spec["names"]))[0])
        base = int(re.match(r"\d+", cell(header, cells_, spec["base"]).strip()).group(0))
        variables = cell(header, cells_, spec["variables"])
        handler = parse_handler(cell(header, cells_, spec.get("handler", "Handler")))
        ident = spec["id"]
        m = re.match(r"k = 1 to (\d+) at slot B \+ k", variables)
        if m:
            if not re.match(r"B \+ k - 1", cell(header, cells_, spec["slot_field"]).strip()):
                fail("row %r: the slot field is not the entry before each channel" % spec["row"])
            return expand_series({"literal": literal, "base": base, "count": int(m.group(1)), "id": ident,
                                  "slot_field": "previous", "handler": handler, "base_second": literal})
        m = re.match(r"one, at slot (\d+)", variables)
        if m is None or int(m.group(1)) != base:
            fail("cannot read the variables %r" % variables)
        return [{"slot": base, "name": literal + "1", "id": ident, "handler": handler,
                 "second": literal, "slot_field": int(cell(header, cells_, spec["slot_field"]).strip())}]
    texts = quoted(cell(header, cells_, spec.get("name", "Name")))
    literal = texts[0]
    if "base" in spec:
        # "Level | Literal | Base entry | Channel entries | Channels | Id | Handler": the base
        # entry's slot, the channels' slots right after it.
        base = int(re.match(r"\d+", cell(header, cells_, spec["base"]).strip()).group(0))
        channels = [int(n) for n in re.findall(r"\d+", cell(header, cells_, spec["channels"]))]
        entries = [int(n) for n in re.findall(r"\d+", cell(header, cells_, spec["entries"]))]
        count = channels[-1]
        if entries != [base + 1, base + count]:
            fail("row %r: channel entries %s do not follow the base entry %d" % (spec["row"], entries, base))
        ident = int(re.match(r"\d+", cell(header, cells_, spec.get("id", "Id")).strip()).group(0))
        handler = parse_handler(cell(header, cells_, spec.get("handler", "Handler")))
        return expand_series({"literal": literal, "base": base, "count": count, "id": ident,
                              "slot_field": "previous", "handler": handler, "base_second": literal})
    numbers = [int(n) for n in re.findall(r"\d+", cell(header, cells_, spec.get("n", "n")))]
    count = numbers[-1] if numbers else 1
    position = cell(header, cells_, spec.get("position", "Dictionary position")).strip()
    slot_field = cell(header, cells_, spec.get("slot_field", "Slot field")).strip()
    ident = int(re.match(r"\d+", cell(header, cells_, spec.get("id", "Id")).strip()).group(0))
    handler = parse_handler(cell(header, cells_, spec.get("handler", "Handler")))
    m = re.match(r"(\d+) \+ n", position)
    if m is None:
        slot = int(re.match(r"\d+", position).group(0))
        if count != 1 or len(texts) != 2:
            fail("row %r: a single entry needs the literal and its number" % spec["row"])
        return [{"slot": slot, "name": literal + texts[1], "id": ident, "handler": handler,
                 "second": literal, "slot_field": int(re.match(r"\d+", slot_field).group(0))}]
    base = int(m.group(1))
    field = re.match(r"(\d+) \+ n", slot_field)
    if field is None or int(field.group(1)) != base - 1:
        fail("row %r: the slot field is not the entry before each channel" % spec["row"])
    return expand_series({"literal": literal, "base": base, "count": count, "id": ident,
                          "slot_field": "previous", "handler": handler, "base_second": literal})


def product_rows(spec):
    """Names built as prefix + item + kind (a status table's item x kind LED products)."""
    rows = []
    slot = spec["first"]
    for item in spec["items"]:
        for kind in spec["kinds"]:
            rows.append({"slot": slot, "name": spec["prefix"] + item + kind})
            slot += 1
    return rows


def operation_handler(tables, name):
    """The handler an operation table ("Order", "Operation", "Registration function") gives."""
    for header, body in tables:
        handler_col = column(header, "Handler")
        if handler_col is None:
            continue
        for cells_ in body:
            if any("`%s`" % name in c for c in cells_):
                return parse_handler(cells_[handler_col])
    return None


def block_function(fn, section):
    """A function whose table follows the line that names it ("`RegisterX`: page key 128; handler
    `H`." or "page key and handler per row"): the line gives the page key, the handler and the
    language reset ("sets the language index"), the table's columns the rest by their headers
    (Variable, Index, Id, Slot, Values, Page key, Handler)."""
    name = fn.get("part_name", fn["name"])
    # "`X`:", "`X` (mode AU-4):", "Block `X`:", "Block `X` (...) and block `Y` (...):".
    opening = re.compile(r"(?:Block `\w+`[^:]* and block )?(?:Block )?`%s`(?: \((?:[^()]|\([^()]*\))*\))?"
                         r"(?: and block `\w+`[^:]*)?:" % re.escape(name))
    start = next((i for i, l in enumerate(section) if opening.match(l)), None)
    if start is None:
        fail("no line that opens the block of " + name)
    line = section[start]
    tables = tables_of(section[start + 1:])
    if not tables:
        fail("no table under the line of " + name)
    header, body = tables[0]
    fn = dict(fn)
    m = re.search(r"page key (\d+)", line)
    if m and "page" not in fn:
        fn["page"] = int(m.group(1))
    h = re.search(r"handler (`\w+Handler`)", line)
    if h and "handler" not in fn:
        fn["handler"] = parse_handler(h.group(1))
    if "sets the language index" in line:
        fn["language_reset"] = True
    spec = {"match": header[:1], "table": (header, body)}
    for role, titles in (("slot", ("Index", "Slot")), ("name", ("Variable", "Name")),
                         ("id", ("Id",)), ("values", ("Values", "Allowed values")),
                         ("page", ("Page key",)), ("handler", ("Handler",)),
                         ("slot_field", ("Slot",))):
        for title in titles:
            col = column(header, title)
            if col is not None and header[col] not in spec.values() and role not in spec:
                spec[role] = header[col]
    if "only" in fn:
        spec["only"] = fn["only"]
    spec.update(fn.get("block_columns", {}))
    fn["tables"] = [spec] + fn.get("tables", [])
    return fn


def member_functions(spec, tables, named):
    """A member x template table pair: one function per member row, each registering the
    template's rows at the member's first slot + the row's offset, under the member's page key."""
    header, body = find_table(tables, spec["members"])
    t_header, t_body = find_table(tables, spec["template"])
    functions = []
    for member in body:
        word = quoted(cell(header, member, spec["word"]))[0]
        name = re.findall(r"`(\w+)`", cell(header, member, spec["function"]))[0]
        first = parse_slots(cell(header, member, spec["slots"]).replace("-", " to "))[0]
        rows = []
        for t in t_body:
            offset = re.fullmatch(r"first(?: \+ (\d+))?", cell(t_header, t, spec["slot"]))
            if offset is None:
                fail("cannot read the template slot %r" % cell(t_header, t, spec["slot"]))
            slot = first + int(offset.group(1) or 0)
            item = quoted(cell(t_header, t, spec["item"]))[0]
            rows.append({"slot": slot, "name": spec["prefix"].replace("{word}", word) + item,
                         "id": parse_id(cell(t_header, t, spec["id"]), slot),
                         "values": parse_value_cell(cell(t_header, t, spec["values"]), named)})
        fn = {k: v for k, v in spec.items() if k not in ("members", "template")}
        fn.update({"name": name, "rows": rows,
                   "page": int(cell(header, member, spec["page"]))})
        functions.append(fn)
    return functions


def standard_word(component):
    """A standard component as registration functions spell it: "G828ISM" gives "G828Ism"."""
    m = re.fullmatch(r"([GM]\d+)(ISM|OOSM)?", component)
    if m is None:
        fail("no standard component %r" % component)
    return m.group(1) + (m.group(2) or "").capitalize()


def slot_span(text):
    """The first and last slot of a cell "A-B" or "A to B"."""
    m = re.match(r"\s*(\d+)\s*(?:-|to)\s*(\d+)", text)
    if m is None:
        fail("cannot read the slots %r" % text)
    return int(m.group(1)), int(m.group(2))


def pm_row_functions(tables, spec):
    """Performance blocks listed one per table row (a function column, a prefix column or a prefix
    built from the row's cells, a slot span), or one per cell of a path x standard matrix
    ("columns": the standard columns; each cell holds the block's slot span). Rows that a
    "registered" column marks "no" are left out. Every block is checked against the span its row
    gives and the count its "count" column gives."""
    header, body = find_table(tables, spec)
    functions = []
    for cells_ in body:
        if "registered" in spec and cell(header, cells_, spec["registered"]).strip().startswith("no"):
            continue
        words = {h: c.strip().strip('"`') for h, c in zip(header, cells_)}
        entries = []
        if "columns" in spec:
            for col in spec["columns"]:
                entries.append((dict(words, standard=col), cell(header, cells_, col)))
        else:
            entries.append((words, cell(header, cells_, spec["slots"])))
        for fields, span in entries:
            if "function" in spec:
                names = re.findall(r"`(\w+)`", cell(header, cells_, spec["function"]))
                if len(names) != 1:
                    fail("no single function in %r" % cell(header, cells_, spec["function"]))
                name = names[0]
            if "prefix" in spec:
                prefix = quoted(cell(header, cells_, spec["prefix"]))[0].rstrip(".")
            else:
                prefix = spec["prefix_template"].format_map(fields)
            standard = prefix.rsplit(".", 1)[1]
            if standard.upper() not in PM_STANDARDS:
                fail("%s: no metric set for %s" % (prefix, standard))
            if "function" not in spec:
                name = spec["function_template"].format_map(
                    dict(fields, standard_word=standard_word(standard.upper())))
            first, last = slot_span(span)
            block = {"prefix": prefix, "first": first, "set": PM_STANDARDS[standard.upper()],
                     "handler": spec["handler"], "page": spec.get("page", 0)}
            slots = sorted(s for s, _ in pm_slots(block))
            if slots != list(range(first, last + 1)):
                fail("%s: the %s set does not fill slots %d-%d" % (name, block["set"], first, last))
            if "count" in spec:
                # "14", "14 (G.821 set)" or "G.821 (14)".
                text = cell(header, cells_, spec["count"]).strip()
                m = re.search(r"\((\d+)\)", text) or re.match(r"(\d+)", text)
                if m is None:
                    fail("%s: cannot read the count %r" % (name, text))
                count = int(m.group(1))
                if count != len(slots):
                    fail("%s: %d variables, the table gives %d" % (name, len(slots), count))
            func = Func(name)
            func.blocks.append(block)
            func.language_reset = False
            functions.append(func)
    if not functions:
        fail("the table %s gives no blocks" % spec["match"])
    return functions


def check_block_metrics(section, functions):
    """Every slot a per-metric table of the section gives must hold that metric in the blocks."""
    names = {}
    for func in functions:
        for block in func.blocks:
            names.update(pm_slots(block))
    for header, body in tables_of(section):
        col = next((i for i, h in enumerate(header)
                    if re.fullmatch(r"(Metric|Suffix|Metric suffix|Metric by slot)", h)), None)
        if col is None:
            continue
        for cells_ in body:
            metric = cells_[col].strip().strip('"`')
            if not re.fullmatch(r"(FE_)?[A-Za-z]+", metric):
                continue
            for i, c in enumerate(cells_):
                if i != col and re.fullmatch(r"\d+", c.strip()) and int(c) in names:
                    if not names[int(c)].endswith("." + metric):
                        fail("slot %s: the metric table gives %s, the blocks %s"
                             % (c.strip(), metric, names[int(c)]))


def collect(recipe, section, named):
    """Every function of the recipe with its rows in registration order."""
    tables = tables_of(section)
    functions = []
    for spec in recipe.get("pm_tables", []):
        functions += pm_row_functions(tables, spec)
    if recipe.get("pm_tables"):
        check_block_metrics(section, functions)
    specs = []
    for fn in recipe.get("functions", []):
        if "members" in fn:
            specs += member_functions(fn, tables, named)
        elif "pm_table" in fn:
            specs += pm_table_functions(fn, tables)
        else:
            specs.append(fn)
    specs = [block_function(fn, section) if fn.get("block") else fn for fn in specs]
    for fn in specs:
        if "handler" not in fn:
            handler = operation_handler(tables, fn.get("part_name", fn["name"]))
            if handler:
                fn = dict(fn, handler=handler)
        func = Func(fn["name"])
        rows = []
        for spec in fn.get("tables", []):
            if spec.get("all"):
                wanted = spec["match"]
                for table in [t for t in tables if all(column(t[0], w) is not None for w in wanted)]:
                    rows += table_rows([table], dict(spec, nth=None), fn, recipe, named)
            else:
                rows += table_rows(tables, spec, fn, recipe, named)
        for spec in fn.get("status_groups", []):
            rows += status_group_rows(section, spec)
        for spec in fn.get("series", []):
            rows += expand_series(spec)
        for spec in fn.get("series_tables", []):
            rows += series_table_rows(tables, spec)
        for spec in fn.get("products", []):
            rows += product_rows(spec)
        for extra in fn.get("rows", []):
            row = dict(extra)
            if "values" in row and not isinstance(row["values"], Values):
                row["values"] = parse_value_cell(row["values"], named) if row["values"] else None
            rows.append(row)
        if fn.get("order") == "slot":
            rows.sort(key=lambda r: r["slot"])
        elif "order" in fn:
            place = {s: i for i, s in enumerate(parse_slots(fn["order"]))}
            rows.sort(key=lambda r: place.get(r["slot"], len(place)))
        for row in rows:
            row.setdefault("id", row["slot"])
            if not row.get("base"):
                if "values" not in row:
                    v = fn.get("values")
                    row["values"] = parse_value_cell(v, named) if v else None
                slot_key = str(row["slot"])
                if slot_key in fn.get("slot_values", {}):
                    row["values"] = fn["slot_values"][slot_key]
                if isinstance(row.get("values"), str):
                    row["values"] = parse_value_cell(row["values"], named)
                row["handler"] = fn.get("handlers", {}).get(slot_key, row.get("handler",
                                                                                fn.get("handler")))
                if not row.get("name") and fn.get("block"):
                    row["handler"] = None  # a nameless position takes only id, slot and page
                row.setdefault("page", fn.get("pages", {}).get(slot_key, fn.get("page", 0)))
                row.setdefault("second", fn.get("second", "same") if row.get("name") else "none")
                if slot_key in fn.get("ids", {}):
                    row["id"] = fn["ids"][slot_key]
                if slot_key in fn.get("slot_fields", {}):
                    row["slot_field"] = fn["slot_fields"][slot_key]
                if slot_key in fn.get("french", {}):
                    row["french"] = fn["french"][slot_key]
                if slot_key in fn.get("seconds", {}):
                    row["second"] = fn["seconds"][slot_key]
                for slots, second in fn.get("shared_seconds", []):
                    if row["slot"] in parse_slots(slots):
                        row["second"] = second
                for old_part, new_part in fn.get("second_from_name", []):
                    if old_part in row.get("name", ""):
                        row["second"] = row["name"].replace(old_part, new_part)
        for slot in fn.get("handler_only", []):
            # A slot that only carries a handler keeps the blank entry's id and slot field.
            rows.append({"slot": slot, "name": "", "handler": fn.get("handler"), "id": 0,
                         "slot_field": 0, "handler_only": True, "page": 0, "second": "none",
                         "values": None})
        func.rows = rows
        func.language_reset = fn.get("language_reset", False)
        if "pm_row" in fn:
            func.blocks.append(fn["pm_row"])
        if "pm_block" in fn:
            func.blocks.append(pm_block(section, fn.get("part_name", fn["name"]), fn["pm_block"],
                                        fn.get("handler")))
        functions.append(func)
    # A value cell "as 7495" takes the values of that slot, in whichever function it is.
    by_slot = {r["slot"]: r for f in functions for r in f.rows}
    for f in functions:
        for row in f.rows:
            if "values_from" in row:
                source = by_slot.get(row["values_from"], {})
                if source.get("values") is None:
                    fail("slot %d: no values at slot %d to copy" % (row["slot"], row["values_from"]))
                row["values"] = source["values"]
                del row["values_from"]
    return functions


def named_lists(section, recipe):
    """Value lists a listing names in a table ("value list" | "texts = codes"), and the recipe's."""
    named = {}
    for header, body in tables_of(section):
        label_col = column(header, "value list") if header else None
        if label_col is None and header and header[0] == "list":
            label_col = 0
        text_col = column(header, "texts = codes")
        if label_col is not None and text_col is not None:
            for cells_ in body:
                if cells_[label_col] not in recipe.get("values", {}):
                    named[cells_[label_col]] = parse_value_cell(cells_[text_col], named)
    for label, spec in recipe.get("value_tables", {}).items():
        # A table of value texts with their codes, in list order.
        header, body = find_table(tables_of(section), spec)
        named[label] = Values([cell(header, c, spec["text"]) for c in body],
                              [int(cell(header, c, spec["code"])) for c in body])
    for label, spec in recipe.get("values", {}).items():
        if isinstance(spec, dict):
            named[label] = Values(spec["words"], spec["codes"],
                                  {int(k): v for k, v in spec.get("french", {}).items()})
        elif isinstance(spec, list):
            named[label] = Values([w for w, _ in spec], [c for _, c in spec])
        else:
            named[label] = parse_value_cell(spec, {})
    return named


def handler_slots(listings, routine):
    """The slots a handler listing gives a routine: numbers on the lines that define it."""
    slots = set()
    for text in listings:
        lines = text.splitlines()
        for i, line in enumerate(lines):
            if line.startswith("`%s`," % routine) or line.startswith("`%s`:" % routine):
                # A paragraph that names the routine, then a table of its slots.
                j = i + 1
                while j < len(lines) and not lines[j].startswith("|"):
                    j += 1
                while j < len(lines) and lines[j].startswith("|"):
                    slots.update(int(c) for c in cells(lines[j]) if re.fullmatch(r"\d{3,5}", c))
                    j += 1
            if line.startswith("| `%s`" % routine):
                # Rows that follow with an empty first cell belong to the same routine.
                j = i + 1
                while j < len(lines) and re.match(r"\|\s*\|", lines[j]):
                    line += " " + lines[j]
                    j += 1
            if line.startswith("- `%s`" % routine) or line.startswith("| `%s`" % routine):
                for a, b in re.findall(r"between (\d+) and (\d+)", line):
                    slots.update(range(int(a), int(b) + 1))
                for a, b in re.findall(r"(?<![\d.])(\d{2,5})(?:\s*(?:-|to)\s*(\d{2,5}))?(?![\d.])",
                                       line):
                    slots.update(range(int(a), int(b or a) + 1))
    return slots


def routine_defined(listings, routine):
    """Whether a listing defines the routine: a line that opens with its name ("`X`:", "`X`,",
    "- `X`", "| `X` |") or names it with its registration ("`X` (`RegisterY`)"), as the handler
    listings give their routines; a registration listing that only names a handler in its rows
    defines nothing."""
    pattern = re.compile(r"^(?:- |\| )?`%s`\s*[,:|(]|`%s` \(`Register" % (re.escape(routine),
                                                                            re.escape(routine)), re.M)
    return any(pattern.search(t) for t in listings)


def handler_functions(listings, routine):
    """The registrations a handler listing's table row gives a routine ("| `X` | `RegisterA`, ...")."""
    found = set()
    for text in listings:
        for line in text.splitlines():
            if line.startswith("| `%s`" % routine):
                found.update(re.findall(r"`(Register\w+)`", line))
    return found


def check_aliases(recipe, functions, listings):
    """A routine a row names must be one the listings define; an alias names the routine of the
    handler listing, and that listing must give it the slot."""
    aliases = recipe.get("aliases", {})
    served = {}
    defined = {}
    for func in functions:
        named = [(row.get("handler"), row["slot"], row.get("slot_field")) for row in func.rows]
        for block in func.blocks:
            named += [(block["handler"], slot, None) for slot, _ in pm_slots(block)]
        for name, slot, slot_field in named:
            if name is None:
                continue
            routine = aliases.get(name, name)
            if routine not in defined:
                defined[routine] = routine.endswith("Handler") and routine_defined(listings, routine)
            if not defined[routine]:
                fail("%s: unknown handler %s for slot %d" % (func.name, routine, slot))
            if name in aliases:
                if routine not in served:
                    served[routine] = (handler_slots(listings, routine),
                                       handler_functions(listings, routine))
                slots, registrations = served[routine]
                # "unserved": slot to the reason a registration names a routine that does not
                # serve it (the routine refuses the line).
                # "served": slot to where the handler listing gives the routine that slot in
                # prose rather than in its tables. A channel of a series reaches its handler with
                # the slot field it carries.
                if slot not in slots and slot_field not in slots and \
                        func.name not in registrations and \
                        str(slot) not in recipe.get("unserved", {}) and \
                        str(slot) not in recipe.get("served", {}):
                    fail("alias %s -> %s: the handler listing does not give it slot %d"
                         % (name, routine, slot))


def check_tables(recipe, functions, section):
    """A table the rows are derived from elsewhere (twins) must agree with them: slot, name, id."""
    rows = {r["slot"]: r for f in functions for r in f.rows}
    for spec in recipe.get("check_tables", []):
        header, body = find_table(tables_of(section), spec)
        for c in body:
            slot = int(cell(header, c, spec["slot"]))
            name = quoted(cell(header, c, spec["name"]))[0]
            ident = parse_id(cell(header, c, spec["id"]), slot)
            row = rows.get(slot)
            if row is None or row["name"] != name or row["id"] != ident:
                fail("slot %d: the table gives %s, id %d; the rows %s" % (
                    slot, name, ident, (row["name"], row["id"]) if row else "nothing"))


def summary_line(listings, name):
    for text in listings:
        for line in text.splitlines():
            if line.startswith("- `%s`:" % name):
                return line
    return None


def check_summary(recipe, func, listings):
    """The function's rows against its summary line: count, slots, page keys, values, names."""
    line = summary_line(listings, func.name)
    if line is None:
        fail("no summary line for " + func.name)
    differences = recipe.get("summary_differences", {}).get(func.name, {})
    named = [r for r in func.rows if r.get("name") and not r.get("base")]
    pm = []
    for block in func.blocks:
        pm += pm_slots(block)
    problems = []
    m = re.search(r"registers (\d+) variables?", line)
    count = len(named) + len(pm)
    if m and int(m.group(1)) != count and "count" not in differences:
        problems.append("count %d, summary %s" % (count, m.group(1)))
    m = re.search(r"at slots? ([\d, -]+?);", line)
    if m:
        listed = set(parse_slots(m.group(1).replace("-", " to ").replace(" to  ", " to ")))
        ours = {r["slot"] for r in named} | {s for s, _ in pm}
        if listed != ours and "slots" not in differences:
            problems.append("slots %s, summary %s" % (sorted(ours ^ listed), m.group(1)))
    m = re.search(r"page-map keys? ([\d, ]+)", line)
    keys = {r["page"] for r in func.rows if r.get("page")} | {b.get("page", 0) for b in func.blocks}
    keys.discard(0)
    if m:
        listed = {int(k) for k in re.findall(r"\d+", m.group(1))}
        if listed != keys and "pages" not in differences:
            problems.append("page keys %s, summary %s" % (sorted(keys), sorted(listed)))
    elif "no page-map pairs" in line and keys and "pages" not in differences:
        problems.append("page keys %s, summary none" % sorted(keys))
    m = re.search(r"(\d+) without values", line)
    without = sum(1 for r in named if r.get("values") is None)
    if (int(m.group(1)) if m else 0) != without and "values" not in differences:
        problems.append("%d without values, summary %s" % (without, m.group(1) if m else 0))
    m = re.search(r"(\d+) second names other than the name", line)
    others = sum(1 for r in named if r.get("second") not in ("same", "none"))
    if m and int(m.group(1)) != others and "seconds" not in differences:
        problems.append("%d second names, summary %s" % (others, m.group(1)))
    if problems:
        fail("%s differs from its summary: %s" % (func.name, "; ".join(problems)))


PM_SETS = {"G821": "G821", "G826": "G826", "G829": "G826", "G828": "G828", "M2100": "M2100",
           "M2101": "M2101"}
PM_OFFSETS = [  # metric, offsets in G821, G826, G828, M2100, M2101 (-1: not in the set)
    ("EFS", (0, 0, 0, -1, -1)), ("EC", (1, 1, 1, -1, -1)), ("ES", (2, 2, 2, 0, 0)),
    ("SES", (3, 3, 3, 1, 1)), ("DegMin", (4, -1, -1, -1, -1)), ("BBE", (-1, 4, 4, -1, 2)),
    ("SEP", (-1, -1, 5, -1, -1)), ("UAS", (5, 5, 6, 2, 3)), ("ESR", (6, 6, 7, 3, 4)),
    ("SESR", (7, 7, 8, 4, 5)), ("BBER", (-1, 8, 9, -1, 6)), ("SEPI", (-1, -1, 10, -1, -1)),
    ("FE_EFS", (8, 9, 11, -1, -1)), ("FE_UAS", (9, 10, 12, 7, 10)), ("FE_ES", (10, 11, 13, 5, 7)),
    ("FE_SES", (11, 12, 14, 6, 8)), ("FE_BBE", (-1, 13, 15, -1, 9)),
    ("FE_ESR", (12, 14, 16, 8, 11)), ("FE_SESR", (13, 15, 17, 9, 12)),
    ("FE_BBER", (-1, 16, 18, -1, 13)),
]
PM_SET_INDEX = {"G821": 0, "G826": 1, "G828": 2, "M2100": 3, "M2101": 4}


PM_STANDARDS = {"G821": "G821", "G826ISM": "G826", "G826OOSM": "G826", "G829ISM": "G826",
                "G829OOSM": "G826", "G828ISM": "G828",
                "G828OOSM": "G828", "M2100ISM": "M2100", "M2100OOSM": "M2100",
                "M2101ISM": "M2101", "M2101OOSM": "M2101"}


def pm_block(section, name, spec, handler):
    """A performance block from the per-metric table that follows the line "`Name`: slots ...":
    prefix, first slot and metric set, checked metric by metric against that table."""
    start = next((i for i, l in enumerate(section)
                  if l.startswith("`") and "`%s`" % name in l), None)
    if start is None:
        fail("no metric table for " + name)
    tables = tables_of(section[start + 1:])
    if not tables:
        fail("no metric table for " + name)
    header, body = tables[0]

    def col(wanted):
        for w in (spec.get(wanted), wanted, wanted.capitalize()):
            if w and column(header, w) is not None:
                return column(header, w)
        fail("%s: no %s column in %s" % (name, wanted, header))

    listed = [(int(c[col("slot")]), quoted(c[col("name")])[0]) for c in body]
    prefix, _ = listed[0][1].rsplit(".", 1)
    standard = prefix.rsplit(".", 1)[1]
    if standard.upper() not in PM_STANDARDS:
        fail("%s: no metric set for %s" % (name, standard))
    block = {"prefix": prefix, "first": min(s for s, _ in listed),
             "set": PM_STANDARDS[standard.upper()], "handler": spec.get("handler", handler),
             "page": spec.get("page", 0), "filed_by_slot": spec.get("filed_by_slot", False)}
    if sorted(pm_slots(block)) != sorted(listed):
        fail("%s: the block's metrics differ from its table: %s" % (
            name, sorted(set(pm_slots(block)) ^ set(listed))))
    return block


def metric_set(text):
    """The metric set a standard's label or title names ("G.829 (17)", "G828ISM", "M.2101, in-service")."""
    m = re.search(r"\b([GM])\.?(8\d\d|21\d\d)", text)
    if m is None or m.group(1) + m.group(2) not in PM_SETS:
        fail("no metric set for %r" % text)
    return PM_SETS[m.group(1) + m.group(2)]


def set_size(name):
    return sum(1 for _, offsets in PM_OFFSETS if offsets[PM_SET_INDEX[name]] >= 0)


def slot_order(name):
    """The metrics of a set in slot order."""
    index = PM_SET_INDEX[name]
    return [m for m, o in sorted(((m, o[index]) for m, o in PM_OFFSETS if o[index] >= 0),
                                 key=lambda x: x[1])]


def column_of(header, ref):
    """A column by its index or by the prefix of its header cell."""
    if isinstance(ref, int):
        return ref
    col = column(header, ref)
    if col is None:
        fail("no column %r in %s" % (ref, header))
    return col


def pm_table_functions(spec, tables):
    """A block table: one function per row, each registering one performance block. The row gives
    the function, the name prefix (or a path prefix and the standard label, "mode"), the first slot
    ("first", or a range in "slots") and may give the last slot, the count, the metric set, the
    page key and the handler; each is checked against the set the standard label names."""
    t = spec["pm_table"]
    if t.get("all"):
        # Every table that fits, in listing order (a family of sections, one block table each).
        wanted = t["match"]
        rows = [(h, c) for h, b in tables if all(column(h, w) is not None for w in wanted) for c in b]
    else:
        header, body = find_table(tables, t)
        rows = [(header, c) for c in body]
    rename = spec.get("rename", {})
    functions = []
    for header, c in rows:
        def get(role):
            return c[column_of(header, t[role])] if role in t else None

        names = re.findall(r"`(\w+)`", get("function"))
        if not names:
            fail("no function in %r" % get("function"))
        name = rename.get(names[0], names[0])

        def literal(text):
            found = re.findall(r'`([^`]+)`', text) or quoted(text)
            return found[0] if found else text.strip()

        prefix = t.get("head", "") + literal(get("prefix"))
        if "mode" in t:
            prefix += "." + literal(get("mode"))
        label = prefix.rsplit(".", 1)[1]
        if label.upper() not in PM_STANDARDS:
            fail("%s: no metric set for the label %s" % (name, label))
        chosen = PM_STANDARDS[label.upper()]
        size = set_size(chosen)
        if "slots" in t:
            m = re.match(r"(\d+)\s*(?:to|-)\s*(\d+)", get("slots").strip())
            if m is None:
                fail("%s: cannot read the slots %r" % (name, get("slots")))
            first, last = int(m.group(1)), int(m.group(2))
        else:
            first = int(re.match(r"\d+", get("first").strip()).group(0))
            last = int(re.match(r"\d+", get("last").strip()).group(0)) if "last" in t else None
        if last is not None and last - first + 1 != size:
            fail("%s: slots %d to %d for a set of %d" % (name, first, last, size))
        if "count" in t and int(re.match(r"\d+", get("count").strip()).group(0)) != size:
            fail("%s: %s variables for a set of %d" % (name, get("count"), size))
        if "set" in t:
            if metric_set(get("set")) != chosen:
                fail("%s: the table's set %r is not that of %s" % (name, get("set"), label))
            m = re.search(r"\((\d+)\)", get("set"))
            if m and int(m.group(1)) != size:
                fail("%s: the table's set %r has %d metrics" % (name, get("set"), size))
        page = spec.get("page", 0)
        if "page" in t:
            page = int(get("page"))
        handler = spec.get("handler")
        if "handler" in t and parse_handler(get("handler")):
            handler = parse_handler(get("handler"))
        fn = {k: v for k, v in spec.items() if k not in ("pm_table", "rename")}
        fn.update({"name": name, "part_name": names[0], "handler": handler,
                   "pm_row": {"prefix": prefix, "first": first, "set": chosen,
                              "handler": handler, "page": page}})
        functions.append(fn)
    if not functions:
        fail("the block table %s gives no blocks" % t["match"])
    return functions


def check_metric_tables(recipe, section):
    """The metric sets a listing prints against the slot offsets of RegisterPmBlock: tables that
    give each metric's offset per set ("metric": column, "sets": column to set), tables that give
    each offset's metric per set ("pairs": [offset column, metric column, set]), metric lists in
    slot order ("lists": list column, "set": column naming the set) and bullets "- G.821, ...: EFS,
    EC, ..." ("bullets": true). A set printed in another order stops the tool."""
    tables = tables_of(section)

    def clean(text):
        return text.strip().strip("`").strip('"')

    for spec in recipe.get("metric_tables", []):
        if spec.get("bullets"):
            found = 0
            for line in section:
                m = re.match(r"- ([GM]\.\d{3,4})[^:]*: ((?:(?:\d+ )?\w+, )+(?:\d+ )?\w+)", line)
                if m:
                    found += 1
                    listed = [w.split(" ")[-1] for w in m.group(2).split(", ")]
                    if listed != slot_order(metric_set(m.group(1))):
                        fail("the list %r is not the slot order of %s" % (line, m.group(1)))
            if not found:
                fail("no metric lists in the section")
            continue
        if spec.get("all"):
            fitting = [t for t in tables if all(column(t[0], w) is not None for w in spec["match"])]
            if not fitting:
                fail("no metric table %s" % spec["match"])
            for header, body in fitting:
                check_metric_tables({"metric_tables": [dict(spec, all=False, table=(header, body))]},
                                    section)
            continue
        header, body = spec["table"] if "table" in spec else find_table(tables, spec)
        if spec.get("by_header"):
            # Offsets in the first column, one set per other column named by its header; columns
            # of slots are left to the block table.
            spec = dict(spec, pairs=[[0, k, metric_set(h)] for k, h in enumerate(header)
                                     if k > 0 and not h.lower().endswith("slot")])
        if "metric" in spec:
            mcol = column_of(header, spec["metric"])
            for ref, name in spec["sets"]:
                col = column_of(header, ref)
                listed = {clean(c[mcol]): int(c[col]) for c in body if re.fullmatch(r"\d+", c[col].strip())}
                index = PM_SET_INDEX[name]
                expected = {m: o[index] for m, o in PM_OFFSETS if o[index] >= 0}
                if listed != expected:
                    fail("the %s offsets of %s differ: %s" % (name, header, sorted(
                        set(listed.items()) ^ set(expected.items()))))
        by_set = {}
        for offset_ref, metric_ref, name in spec.get("pairs", []):
            # A set may run over several column pairs ("Offset | Suffix | Offset | Suffix").
            mcol = column_of(header, metric_ref)
            listed = by_set.setdefault(name, [])
            for k, c in enumerate(body):
                metric = clean(c[mcol])
                if not metric or metric == "-":
                    continue
                offset = k if offset_ref is None else c[column_of(header, offset_ref)].strip()
                if not isinstance(offset, int):
                    if not re.fullmatch(r"\d+", offset):
                        continue  # a row of counts under the offsets
                    offset = int(offset)
                listed.append((offset, metric))
        for name, listed in by_set.items():
            expected = list(enumerate(slot_order(name)))
            if sorted(listed) != expected:
                fail("the %s metrics of %s differ: %s" % (name, header, sorted(
                    set(listed) ^ set(expected))))
        if "lists" in spec:
            for c in body:
                name = metric_set(c[column_of(header, spec["set"])])
                listed = [clean(w) for w in c[column_of(header, spec["lists"])].split(",")]
                if listed != slot_order(name):
                    fail("the %s list %s is not its slot order" % (name, listed))


def pm_slots(block):
    """(slot, name) of every variable a performance block registers."""
    index = PM_SET_INDEX[block["set"]]
    return [(block["first"] + offsets[index], block["prefix"] + "." + metric)
            for metric, offsets in PM_OFFSETS if offsets[index] >= 0]


class Emitter:
    """C++ text of the rows, with the value tables and code lists they need."""

    def __init__(self, recipe, vocabulary, known_ids):
        self.recipe = recipe
        self.vocabulary = vocabulary
        self.known_ids = known_ids
        self.code_lists = {}
        self.texts = TextTables()
        self.includes = set()
        self.local_tables = []  # [words, name]; rows name them by index until the end
        self.french = {}
        self.new_ids = []

    def handler(self, routine):
        routine = resolve_handler(routine, self.recipe)
        constant = "k" + routine[: -len("Handler")]
        if constant not in self.known_ids and constant not in self.new_ids:
            self.new_ids.append(constant)
        return constant

    def table(self, words, local=False, slot=None):
        normal = [w.replace(" ", "").lower() for w in words]
        # Where several tables hold the words, the recipe names the one a slot or the words take.
        choices = self.recipe.get("text_tables", {})
        chosen = choices.get(str(slot), choices.get(",".join(normal)))
        found = None if local else self.vocabulary.find(normal, chosen)
        if found:
            return found
        found = None if local else self.texts.find(normal, chosen)
        if found:
            self.includes.add(self.texts.headers[found])
            return found
        key = tuple(words)
        names = self.recipe.get("table_names", {})
        # Items are taken by position: a table whose first items are these words serves them.
        for index, entry in enumerate(self.local_tables):
            known = entry[0]
            if known[: len(key)] == key:
                return "k@%d@Words" % index
            if key[: len(known)] == known:
                entry[0] = key
                entry[1] = names.get(",".join(words), entry[1])
                return "k@%d@Words" % index
        name = names.get(",".join(words))
        if name is None and all(re.fullmatch(r"-?\d+", w) for w in words):
            name = "Numbers"
        elif name is None and len(words) == 1:
            name = "".join(p.capitalize() for p in re.findall(r"[A-Za-z0-9]+", words[0]))
        if name is None or name in [e[1] for e in self.local_tables]:
            name = "Values%d" % (len(self.local_tables) + 1)
        self.local_tables.append([key, name])
        return "k@%d@Words" % (len(self.local_tables) - 1)

    def codes(self, codes):
        name = "kCodes" + "_".join(str(c).replace("-", "m") for c in codes)
        if len(codes) > 12:
            name = "kCodes%sTo%s_%d" % (str(codes[0]).replace("-", "m"),
                                        str(codes[-1]).replace("-", "m"), len(codes))
            # A list with refused items (-1) between the same ends is another list: 0..28 and
            # 0..20 plus 28 must not share an array.
            gaps = codes.count(-1)
            if gaps:
                name += "_%dGaps" % gaps
        if self.code_lists.get(name, tuple(codes)) != tuple(codes):
            fail("two code lists are both named %s" % name)
        self.code_lists[name] = tuple(codes)
        return name

    def row(self, row):
        fields = [".slot = %d" % row["slot"]]
        if row.get("name"):
            fields.append(".name = " + cpp_string(row["name"]))
            if row.get("french") and row["french"] != row["name"]:
                fields.append(".nameFrench = " + cpp_string(row["french"]))
        if row.get("id", row["slot"]) != row["slot"]:
            fields.append(".id = %d" % row["id"])
        if "slot_field" in row and row["slot_field"] != row["slot"]:
            fields.append(".slotField = %d" % row["slot_field"])
        fields += self.shared_fields(row)
        return "    {" + ",\n     ".join(fields) + "},"

    def numbered(self, run):
        """A NumberedRow for a run of rows that differ only by their number."""
        first = run[0]
        step = run[1]["id"] - first["id"]
        fields = [".literal = " + cpp_string(first["name"][:-1]), ".firstSlot = %d" % first["slot"],
                  ".count = %d" % len(run), ".id = %d" % first["id"]]
        if step:
            fields.append(".idStep = %d" % step)
        offset = first.get("slot_field", first["slot"]) - first["slot"]
        if offset:
            fields.append(".slotFieldOffset = %d" % offset)
        fields += self.shared_fields(first)
        return "    {" + ",\n     ".join(fields) + "},"

    def shared_fields(self, row):
        fields = []
        second = row.get("second", "none")
        if second == "same":
            fields.append(".second = SecondName::SameAsName")
        elif second not in ("none", None):
            fields += [".second = SecondName::Own", ".secondName = " + cpp_string(second)]
        values = row.get("values")
        if values is not None:
            if values.french:
                self.french[tuple(values.words)] = values.french
                fields.append(".table = &" + self.table(values.words, local=True))
            else:
                fields.append(".table = &" + self.table(values.words, slot=row["slot"]))
            if values.codes == [0]:
                fields += [".codes = ValueCodes::Shared", ".codeList = kSingleZeroList"]
            else:
                fields += [".codes = ValueCodes::Own", ".ownCodes = " + self.codes(values.codes)]
        if row.get("handler"):
            fields.append(".handler = " + self.handler(row["handler"]))
        if row.get("page"):
            fields.append(".pageKey = %d" % row["page"])
        return fields


def same_but_number(a, b):
    keys = ("second", "values", "handler", "page", "french")
    return all(a.get(k) == b.get(k) for k in keys) and \
        a.get("slot_field", a["slot"]) - a["slot"] == b.get("slot_field", b["slot"]) - b["slot"]


def chunks(rows):
    """Rows in order, runs of three or more numbered rows (the literal followed by 1, 2, ...,
    slots and ids in step, every other field equal) apart from the plain rows around them."""
    out = []
    plain = []
    i = 0
    while i < len(rows):
        first = rows[i]
        run = [first]
        if first.get("name", "").endswith("1") and not first.get("base"):
            literal = first["name"][:-1]
            step = None
            j = i + 1
            while j < len(rows):
                row, k = rows[j], len(run) + 1
                if row.get("name") != literal + str(k) or row["slot"] != first["slot"] + k - 1 \
                        or not same_but_number(first, row):
                    break
                delta = row["id"] - run[-1]["id"]
                if step is None and delta in (0, 1):
                    step = delta
                if delta != step:
                    break
                run.append(row)
                j += 1
        if len(run) >= 3:
            if plain:
                out.append(("plain", plain))
                plain = []
            out.append(("numbered", run))
            i += len(run)
        else:
            plain.append(first)
            i += 1
    if plain:
        out.append(("plain", plain))
    return out


def add_handler_ids(constants):
    """Ids the rows name that HandlerIds.h lacks, added unbound before kCount."""
    if not constants:
        return
    path = HANDLER_IDS
    text = open(path, encoding="utf-8").read()
    count = int(re.search(r"HandlerId kCount = (\d+);", text).group(1))
    lines = ["inline constexpr HandlerId %s = %d;" % (c, count + i) for i, c in enumerate(constants)]
    anchor = "\n// One past the highest id;"
    if "// Family handlers" not in text:
        lines.insert(0, "// Family handlers, added as their rows land; bound when their routines do.")
    text = text.replace(anchor, "\n".join([""] + lines) + "\n" + anchor, 1)
    text = re.sub(r"HandlerId kCount = \d+;", "HandlerId kCount = %d;" % (count + len(constants)),
                  text)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text.replace("\n\n\n", "\n\n"))
    print("added %s to %s" % (", ".join(constants), os.path.relpath(path, ROOT)))


def write_functions(recipe, listings):
    texts = []
    for listing in listings:
        with open(listing, encoding="utf-8") as f:
            texts.append(f.read())
    # A recipe may read several sections (a family and the family its twins copy).
    headings = recipe["section"] if isinstance(recipe["section"], list) else [recipe["section"]]
    section = []
    for heading in headings:
        found = None
        for text in texts:
            if any(line.startswith("# ") and line.rstrip().endswith(heading)
                   for line in text.splitlines()):
                found = section_lines(text.splitlines(), heading)
                break
        if found is None:
            fail("no section " + repr(heading))
        section += found
    named = named_lists(section, recipe)
    functions = collect(recipe, section, named)
    check_metric_tables(recipe, section)
    check_aliases(recipe, functions, texts)
    check_tables(recipe, functions, section)
    for func in functions:
        check_summary(recipe, func, texts)
    emit_functions(recipe, functions)


def emit_functions(recipe, functions):
    emitter = Emitter(recipe, Vocabulary(), handler_ids())
    base = recipe["output"]
    namespace = snake(base)
    blocks = []
    for func in functions:
        short = func.name[len("Register"):]
        body = []
        plain_arrays = 0
        numbered = []
        for kind, rows in chunks(func.rows):
            if kind == "numbered":
                body.append("    context.RegisterNumbered(%s::k%sNumbered[%d]);"
                            % (namespace, short, len(numbered)))
                numbered.append(emitter.numbered(rows))
                continue
            plain_arrays += 1
            array = "k%sRows%s" % (short, "" if plain_arrays == 1 else plain_arrays)
            lines = [emitter.row(r) for r in rows]
            blocks.append("constexpr PlainRow %s[] = {\n%s\n};" % (array, "\n".join(lines)))
            body.append("    context.RegisterRows(%s::%s);" % (namespace, array))
        if numbered:
            blocks.append("constexpr NumberedRow k%sNumbered[] = {\n%s\n};"
                          % (short, "\n".join(numbered)))
        for b in func.blocks:
            body.append('    context.RegisterPmBlock({"%s", %d, PmMetricSet::%s, handler_ids::%s, %d%s});'
                        % (b["prefix"], b["first"], b["set"], emitter.handler(b["handler"]),
                           b.get("page", 0), ", true" if b.get("filed_by_slot") else ""))
        if func.language_reset:
            body.insert(0, "    // Its names are taken in English whatever the program's language.")
            body.insert(1, "    context.SetLanguage(0);")
        func.body = body
    add_handler_ids(emitter.new_ids)

    out = ['#include "src/variables/tables/%s.h"' % base, ""]
    out += ['#include "src/script_values/ScriptVocabulary.h"']
    out += ['#include "%s"' % h for h in sorted(emitter.includes)]
    out += ['#include "src/variables/core/Registration.h"', "", "#include <cstdint>", ""]
    out.append("// Written by tools/variable_rows from a variable table listing: change the listing or")
    out.append("// the recipe and run the tool again rather than editing these rows.")
    out += ["", "namespace %s {" % namespace, "", "using namespace script_vocabulary;",
            "using namespace handler_ids;", ""]
    for list_name, codes in sorted(emitter.code_lists.items()):
        out.append("constexpr std::int32_t %s[] = {%s};" % (list_name, ", ".join(map(str, codes))))
    if emitter.code_lists:
        out.append("")
    for words, name in emitter.local_tables:
        comment = "// Values: %s." % ", ".join(words)
        if len(comment) > 96:
            comment = comment[:comment.rindex(", ", 0, 92)] + ", ..."
        out.append(comment)
        french = emitter.french.get(tuple(words), {})
        items = ", ".join(cpp_string(w) + ", " + cpp_string(french.get(i, w))
                          for i, w in enumerate(words))
        out.append("constexpr const char* k%s[] = {%s};" % (name, items))
        out.append('constinit const TextTable k%sWords{"%sWords", k%s, TextLayout::ScriptName};'
                   % (name, name, name))
        out.append("")
    out += ["// The dictionary's shared code list that holds the single code 0.",
            "constexpr std::int32_t kSingleZeroList = 11;", ""]
    for index, (_, name) in enumerate(emitter.local_tables):
        blocks = [b.replace("k@%d@Words" % index, "k%sWords" % name) for b in blocks]
    out += blocks
    out += ["", "} // namespace %s" % namespace]
    for func in functions:
        out += ["", "void %s(RegistrationContext& context) {" % func.name] + func.body + ["}"]
    write(os.path.join(TABLES, base + ".cpp"), out)

    header = ["#pragma once"] + ["// " + line for line in recipe["header_comment"]] + [""]
    header += ["class RegistrationContext;", ""]
    header += ["void %s(RegistrationContext& context);" % func.name for func in functions]
    write(os.path.join(TABLES, base + ".h"), header)


def write(path, lines):
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")
    print("wrote " + os.path.relpath(path, ROOT))


def main():
    if len(sys.argv) < 3:
        fail("usage: variable_rows.py RECIPE LISTING.md [MORE.md ...]")
    recipe = json.load(open(sys.argv[1], encoding="utf-8"))
    if "functions" in recipe or "pm_tables" in recipe:
        write_functions(recipe, sys.argv[2:])
    elif recipe.get("call_list"):
        write_call_list(recipe, sys.argv[2:])
    else:
        write_rows(recipe, sys.argv[2:])


if __name__ == "__main__":
    main()
