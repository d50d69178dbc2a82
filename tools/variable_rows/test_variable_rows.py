#!/usr/bin/env python3
"""Fixture tests of the row converter's readers and refusals (no listing of the product needed)."""

import os
import shutil
import sys
import tempfile
import textwrap
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import variable_rows as vr  # noqa: E402

Values = vr.Values

LISTING = textwrap.dedent('''\
    # Fixture block variables

    | value list | texts = codes | built from |
    |---|---|---|
    | on/off | "off" = 0, "on" = 1 | shared list |
    | status | "[variable]" = 0 | shared list |

    | SONET slot | SONET name | SDH slot | SDH name | control id | values | page |
    |---|---|---|---|---|---|---|
    | 4588 | "Sonet.Transmit.Binary" | 10765 | "Sdh.Transmit.Binary" | 1431 | none | none |
    | 4593 | "Sonet.Transmit.UpdateTx" | 10769 | "Sdh.Transmit.UpdateTx" | 1219 | "on" = 0 | yes |
    | 4592 | "Sonet.Transmit.Default" | 10770 | "Sdh.Transmit.Default" | 2549, "Default" button | "on" = 0 | yes |
    | | | 10771 | "SDH.Transmit.J0Trace" | 3000 | "textkeyboard" | yes |

    | slot | name | control id | value list | handler |
    |---|---|---|---|---|
    | 458 | "Fix.Alarm.TCRDI" | 4895 | on/off | `FixAlarmVariableHandler` |
    | 459 | "Fix.Alarm.ODI" | its own slot | status | `FixAlarmVariableHandler` |

    | byte | SDH variable (slot) | SONET variable (slot) | control id |
    |---|---|---|---|
    | 8 | "Sdh.Alarm.OOF" (10725) | "Sonet.Alarm.OOF" (4488) | 1681 |

    | slot | name | control id | value list | handler |
    |---|---|---|---|---|
    | 900 | "Other.Table" | 1 | on/off | `FixAlarmVariableHandler` |

    # Handlers

    - `FixAlarmVariableHandler`: slots 458-461.
    - `FixTransmitVariableHandler`: slots 4588-4593, 10765-10771.
    - `FixStatusVariableHandler`: slots 474-505.

    # Summaries

    - `RegisterFixTransmitVariables`: registers 3 variables whose names begin "Zuduvevarov.Telecom.Sonet.Transmit."; at slots 4588, 4592-4593; page-map key 152; 1 without values.
    - `RegisterFixSdhTransmitVariables`: registers 4 variables whose names begin "Zuduvevarov.Telecom."; at slots 10765, 10769-10771; page-map key 99993; 1 without values.
    - `RegisterFixAlarmVariables`: registers 2 variables whose names begin "Fix.Alarm."; at slots 458-459; page-map key 417.
    ''')

TRANSMIT = {
    "name": "RegisterFixTransmitVariables", "handler": "FixTransmitVariableHandler", "page": 152,
    "tables": [{"match": ["SONET slot", "SONET name"], "slot": "SONET slot", "name": "SONET name",
                "prefix": "Zuduvevarov.Telecom.", "id": "control id", "values": "values",
                "page": "page"}]}
SDH_TRANSMIT = {
    "name": "RegisterFixSdhTransmitVariables", "handler": "FixTransmitVariableHandler",
    "page": 99993,
    "tables": [{"match": ["SONET slot", "SONET name"], "slot": "SDH slot", "name": "SDH name",
                "prefix": "Zuduvevarov.Telecom.", "id": "control id", "values": "values",
                "page": "page"}]}
ALARM = {
    "name": "RegisterFixAlarmVariables", "page": 417,
    "tables": [{"match": ["slot", "name", "value list"], "nth": 0, "slot": "slot", "name": "name",
                "id": "control id", "values": "value list", "handler": "handler"}]}


class Listing:
    """The fixture listing in a scratch folder, with a scratch tables folder and handler ids."""

    def __enter__(self):
        self.folder = tempfile.mkdtemp()
        self.path = os.path.join(self.folder, "listing.md")
        with open(self.path, "w", encoding="utf-8") as f:
            f.write(LISTING)
        self.saved = (vr.TABLES, vr.HANDLER_IDS)
        vr.TABLES = self.folder
        vr.HANDLER_IDS = os.path.join(self.folder, "HandlerIds.h")
        with open(vr.HANDLER_IDS, "w", encoding="utf-8") as f:
            f.write("inline constexpr HandlerId kNone = 0;\n\n"
                    "// One past the highest id;\ninline constexpr HandlerId kCount = 1;\n")
        return self

    def __exit__(self, *args):
        vr.TABLES, vr.HANDLER_IDS = self.saved
        shutil.rmtree(self.folder)

    def run(self, functions, **recipe):
        recipe = dict({"section": "Fixture block variables", "output": "FixRows",
                       "header_comment": ["Fixture."], "functions": functions}, **recipe)
        vr.write_functions(recipe, [self.path])
        return open(os.path.join(self.folder, "FixRows.cpp"), encoding="utf-8").read()

    def handler_ids(self):
        return open(vr.HANDLER_IDS, encoding="utf-8").read()


def refusal(test, call):
    with test.assertRaises(SystemExit) as caught:
        call()
    return str(caught.exception.code)


class ValueCellTest(unittest.TestCase):
    def test_every_form_of_these_listings(self):
        named = {"on/off": Values(["off", "on"], [0, 1])}
        cases = [
            ('"on" = 0', Values(["on"], [0])),
            ('Internal = 0, Loop Timed = 1', Values(["Internal", "Loop Timed"], [0, 1])),
            ('"on": 0', Values(["on"], [0])),
            ('"MS-AIS" 12', Values(["MS-AIS"], [12])),
            ('("on", 0), ("off", 1)', Values(["on", "off"], [0, 1])),
            ('"start" = 1, "stop" = 0', Values(["start", "stop"], [1, 0])),
            ('"1" = 1 ... "20" = 20', vr.number_run(1, 20)),
            ('"1" ... "50"', vr.number_run(1, 50)),
            ("1 to 10", vr.number_run(1, 10)),
            ('"keyboard8bit"', Values(["keyboard8bit"], [0])),
            ("textkeyboard", Values(["textkeyboard"], [0])),
            ('"[variable]"', Values(["[variable]"], [0])),
            ("on/off", named["on/off"]),
            ("none", None),
            ('"1" = 0, "2" = 1, ... "10" = 9 (code list 0 to 9, `OneToTenTexts`)',
             Values([str(n) for n in range(1, 11)], list(range(10)))),
            ('"1" = 0 to "24" = 23, "all" = 24',
             Values([str(n) for n in range(1, 25)] + ["all"], list(range(25)))),
            ('"Null Channel" = 0, "1" = 1, ... "3" = 3, "Extra" = 4',
             Values(["Null Channel", "1", "2", "3", "Extra"], [0, 1, 2, 3, 4])),
            ('"Internal" = 0, "Ext. Clock" = 2 (table `T`; its item "[variable]" is not offered)',
             Values(["Internal", "Ext. Clock"], [0, 2])),
            ('"on" = 1 (shared code list [1], `OnTexts`: the text of position 0 with code 1)',
             Values(["on"], [1])),
            ('one value: "errorrategenerationvalue" = 0 (item 0 of `ErrorRateValueTexts`)',
             Values(["errorrategenerationvalue"], [0])),
            ('"0" = 0, "1" = 1: a local table of the numbers written with "%d"',
             Values(["0", "1"], [0, 1])),
            ('"RS B1 (Bip)" = 0, "BPV" = 1', Values(["RS B1 (Bip)", "BPV"], [0, 1])),
            ('as on/off, but "no" = 0', Values(["no", "on"], [0, 1])),
            ("the list stays empty", None),
        ]
        for text, expect in cases:
            with self.subTest(text=text):
                self.assertEqual(vr.parse_value_cell(text, named), expect)

    def test_french_texts_follow_the_english_ones(self):
        one = vr.parse_value_cell('"Quality" = 0, "Do not Use" = 1 (French: "DON\'T USE")')
        self.assertEqual(one.words, ["Quality", "Do not Use"])
        self.assertEqual(one.french, {1: "DON'T USE"})
        every = vr.parse_value_cell('"Don\'t use" = 1, "If equal" = 2 (French: "Aucun", "Si egale")')
        self.assertEqual(every.french, {0: "Aucun", 1: "Si egale"})

    def test_a_gap_between_texts_out_of_step_is_refused(self):
        self.assertIn("no numbers in step",
                      refusal(self, lambda: vr.parse_value_cell('"000" = 0 ... "111" = 7')))

    def test_a_word_without_code_or_name_is_refused(self):
        self.assertIn("cannot read values", refusal(self, lambda: vr.parse_value_cell('"off", "on"')))

    def test_long_code_lists_with_and_without_gaps_get_their_own_names(self):
        emitter = vr.Emitter({}, None, {})
        full = list(range(29))
        gapped = list(range(21)) + [-1] * 7 + [28]
        self.assertEqual(emitter.codes(full), "kCodes0To28_29")
        self.assertEqual(emitter.codes(gapped), "kCodes0To28_29_7Gaps")
        self.assertEqual(emitter.code_lists["kCodes0To28_29"], tuple(full))
        self.assertEqual(emitter.code_lists["kCodes0To28_29_7Gaps"], tuple(gapped))
        other = list(range(20)) + [-1] * 7 + [27, 28]
        self.assertIn("both named", refusal(self, lambda: emitter.codes(other)))

    def test_skipped_codes_keep_their_position(self):
        values = Values(["PRBS 2E23-1", "PRBS 2E20-1", "PRBS 2E15-1"], [0, -1, 2])
        self.assertEqual(values.pairs(), [("PRBS 2E23-1", 0), ("PRBS 2E15-1", 2)])


class CellTest(unittest.TestCase):
    def test_id_cells(self):
        for text, expect in [("2549", 2549), ('2549, "Default" button', 2549),
                             ("its own slot", 77), ("none", 0), ("4613: \"Clock\" combo", 4613),
                             ("not set: keeps the constructor's 0", 0)]:
            with self.subTest(text=text):
                self.assertEqual(vr.parse_id(text, 77), expect)

    def test_slot_cells(self):
        for text, expect in [("4588", 4588), ('"Sdh.Alarm.OOF" (10725)', 10725), ("", None)]:
            with self.subTest(text=text):
                self.assertEqual(vr.parse_slot_cell(text), expect)

    def test_slot_lists(self):
        self.assertEqual(vr.parse_slots("474 to 478, 480; without 476"), [474, 475, 477, 478, 480])

    def test_series_and_products(self):
        rows = vr.expand_series({"literal": "Fix.Channel", "base": 100, "count": 3, "id": 7,
                                 "slot_field": "previous", "base_second": "Fix.Channel"})
        self.assertEqual([(r["slot"], r["name"]) for r in rows],
                         [(100, ""), (101, "Fix.Channel1"), (102, "Fix.Channel2"),
                          (103, "Fix.Channel3")])
        self.assertEqual(rows[0]["second"], "Fix.Channel")
        self.assertEqual(rows[2]["slot_field"], 101)
        leds = vr.product_rows({"prefix": "Led.", "first": 10, "items": ["LOS", "LOF"],
                                "kinds": [".Current", ".History"]})
        self.assertEqual([(r["slot"], r["name"]) for r in leds],
                         [(10, "Led.LOS.Current"), (11, "Led.LOS.History"),
                          (12, "Led.LOF.Current"), (13, "Led.LOF.History")])

    def test_pm_block_slots_follow_the_metric_set(self):
        slots = vr.pm_slots({"prefix": "P", "first": 5680, "set": "M2100"})
        self.assertEqual(slots[0], (5680, "P.ES"))
        self.assertEqual(len(slots), 10)
        self.assertEqual(len(vr.pm_slots({"prefix": "P", "first": 0, "set": "G826"})), 17)


class ConverterTest(unittest.TestCase):
    def test_twin_table_gives_each_side_its_slots_names_and_pages(self):
        with Listing() as listing:
            out = listing.run([TRANSMIT, SDH_TRANSMIT])
            sonet = out[out.index("kFixTransmitVariablesRows"):out.index("kFixSdhTransmit")]
            # Table order holds: UpdateTx (4593) before Default (4592).
            self.assertLess(sonet.index(".slot = 4593"), sonet.index(".slot = 4592"))
            self.assertIn('.name = "Zuduvevarov.Telecom.Sdh.Transmit.Binary"', out)
            self.assertIn(".id = 2549", out)
            # No page for the row whose page cell says none.
            binary = sonet[sonet.index(".slot = 4588"):sonet.index(".slot = 4593")]
            self.assertNotIn("pageKey", binary)
            self.assertIn(".pageKey = 99993", out)
            self.assertIn(".table = &g_strTextKeyboard", out)
            self.assertIn("kFixTransmitVariable = 1;", listing.handler_ids())
            self.assertIn("kCount = 2;", listing.handler_ids())

    def test_named_lists_ids_and_language_reset(self):
        with Listing() as listing:
            out = listing.run([dict(ALARM, language_reset=True)])
            self.assertIn(".table = &g_strOffOn", out)
            self.assertIn(".table = &g_strVariablePlaceholder", out)
            self.assertIn(".id = 4895", out)
            self.assertNotIn(".id = 459", out)  # its own slot: the default
            self.assertIn("context.SetLanguage(0);", out)

    def test_refusals(self):
        with Listing() as listing:
            ambiguous = dict(ALARM)
            ambiguous["tables"] = [dict(ALARM["tables"][0])]
            del ambiguous["tables"][0]["nth"]
            self.assertIn("2 tables fit", refusal(self, lambda: listing.run([ambiguous])))

            unknown = dict(ALARM, handlers={"458": "NoSuchVariableHandler"})
            self.assertIn("unknown handler NoSuchVariableHandler",
                          refusal(self, lambda: listing.run([unknown])))

            alias = dict(TRANSMIT, handler="OtherTransmitVariableHandler")
            aliases = {"OtherTransmitVariableHandler": "FixStatusVariableHandler"}
            self.assertIn("does not give it slot 4588",
                          refusal(self, lambda: listing.run([alias], aliases=aliases)))

            short = dict(TRANSMIT, tables=[dict(TRANSMIT["tables"][0], only="4592 to 4593")])
            self.assertIn("differs from its summary: count 2, summary 3",
                          refusal(self, lambda: listing.run([short])))
            # A difference the recipe records, with the table that holds, is let through.
            listing.run([short], summary_differences={
                "RegisterFixTransmitVariables": {"count": "", "slots": "", "values": ""}})

    def test_alias_to_a_routine_that_lists_the_slot(self):
        with Listing() as listing:
            alias = dict(TRANSMIT, handler="TransmitVariableHandler")
            out = listing.run([alias], aliases={"TransmitVariableHandler": "FixTransmitVariableHandler"})
            self.assertIn(".handler = kFixTransmitVariable", out)
            self.assertNotIn("kTransmitVariable", listing.handler_ids())


SHAPES = textwrap.dedent('''\
    # Fixture shapes

    | slot | name | control id | value list |
    |---|---|---|---|
    | 4521 | "Seq.Add" | 1225 | bytes |
    | 4522 to 4524 | "Seq.Edit.Line1" to "Seq.Edit.Line3" | 1226 | bytes |

    | slot | name | control id | values | effect |
    |---|---|---|---|---|
    | 309-311 | "Gen.Channel" + n, second name "Zuduvevarov.Gen.Channel" | 2350-2352 (2349 + n) | on | x |
    | 356-357 | "Ana.Channel" + n | 3158 for all 2 | on | x |

    | slot | name (after "P.") | field |
    |---|---|---|
    | 11104 to 11105 | Led.stm1.In, Led.stm4.In | byte 7 |

    | slots (Test 1, Test 2) | item | field |
    |---|---|---|
    | 11115, 11121 | DelayLast.Msecs | x |

    E1, group word "E1", record `R`:

    | item | kind | current LED | history LED | count | seconds |
    |---|---|---|---|---|---|
    | LOS | Alarm | 10813 / 4 | 10815 / 20 | - | 10818 / 60 |
    | CV | Error | 10814 / 15 | 10816 / 31 | 10817 / 40 | 10819 / 104 |

    | slot | item | entry control id | value list (text = code) |
    |---|---|---|---|
    | first | "Value" | 4849 | "keyboard" = 0 |
    | first + 1 | "EnableDisable" | its own slot | "on" = 0, "off" = 1 |

    | interface | interface word | registration | slots | page key |
    |---|---|---|---|---|
    | DS1 | "Ds1" | `RegisterFixDs1Variables` | 413-414 | 97014 |
    | DS3 | "Ds3" | `RegisterFixDs3Variables` | 772-773 | 97015 |

    `RegisterFixPmVariables`: slots 5926-5935 (10 variables)

    | Slot | Name |
    |---|---|
    | 5926 | "P.M2100ISM.ES" |
    | 5927 | "P.M2100ISM.SES" |
    | 5928 | "P.M2100ISM.UAS" |
    | 5929 | "P.M2100ISM.ESR" |
    | 5930 | "P.M2100ISM.SESR" |
    | 5931 | "P.M2100ISM.FE_ES" |
    | 5932 | "P.M2100ISM.FE_SES" |
    | 5933 | "P.M2100ISM.FE_UAS" |
    | 5934 | "P.M2100ISM.FE_ESR" |
    | 5935 | "P.M2100ISM.FE_SESR" |

    `RegisterFixBadPmVariables`: slots 6000-6001

    | Slot | Name |
    |---|---|
    | 6000 | "Q.M2100ISM.ES" |
    | 6002 | "Q.M2100ISM.SES" |
    ''')


class ShapesTest(unittest.TestCase):
    def rows(self, fn):
        named = {"bytes": Values(["byteselector"], [0]), "on": Values(["on"], [0])}
        section = SHAPES.splitlines()
        funcs = vr.collect({"functions": [dict({"name": "RegisterFix"}, **fn)]}, section, named)
        return funcs

    def test_numbered_rows_give_one_row_per_slot(self):
        rows = self.rows({"tables": [{"match": ["slot", "name", "control id", "value list"],
                                      "slot": "slot", "name": "name", "id": "control id",
                                      "values": "value list"}]})[0].rows
        self.assertEqual([(r["slot"], r["name"], r["id"]) for r in rows],
                         [(4521, "Seq.Add", 1225), (4522, "Seq.Edit.Line1", 1226),
                          (4523, "Seq.Edit.Line2", 1226), (4524, "Seq.Edit.Line3", 1226)])

    def test_channel_families_number_names_and_ids(self):
        rows = self.rows({"tables": [{"match": ["slot", "name", "control id", "values", "effect"],
                                      "slot": "slot", "name": "name", "id": "control id",
                                      "values": "values"}]})[0].rows
        self.assertEqual([(r["slot"], r["name"], r["id"], r["second"]) for r in rows],
                         [(309, "Gen.Channel1", 2350, "Zuduvevarov.Gen.Channel"),
                          (310, "Gen.Channel2", 2351, "Zuduvevarov.Gen.Channel"),
                          (311, "Gen.Channel3", 2352, "Zuduvevarov.Gen.Channel"),
                          (356, "Ana.Channel1", 3158, "same"), (357, "Ana.Channel2", 3158, "same")])

    def test_listed_names_and_prefixed_slots(self):
        rows = self.rows({"tables": [
            {"match": ["slot", "name (after"], "slot": "slot", "name": "name (after", "prefix": "P."},
            {"match": ["slots (Test 1, Test 2)"], "slot": "slots (Test 1, Test 2)", "name": "item",
             "prefix": "P.", "slot_prefixes": ["T1.", "T2."]}]})[0].rows
        self.assertEqual([(r["slot"], r["name"]) for r in rows],
                         [(11104, "P.Led.stm1.In"), (11105, "P.Led.stm4.In"),
                          (11115, "P.T1.DelayLast.Msecs"), (11121, "P.T2.DelayLast.Msecs")])

    def test_status_groups_name_leds_counts_and_seconds(self):
        rows = self.rows({"status_groups": [{"prefix": "S.", "copies": [
            {"group": "E9", "from": "E1", "offset": 100}]}], "order": "slot"})[0].rows
        names = {r["slot"]: r["name"] for r in rows}
        self.assertEqual(names[10813], "S.Led.E1Alarm.LOS.Current")
        self.assertEqual(names[10816], "S.Led.E1Error.CV.History")
        self.assertEqual(names[10817], "S.E1Error.CV.Count")
        self.assertEqual(names[10818], "S.E1Alarm.LOS.Second")
        self.assertEqual(names[10917], "S.E9Error.CV.Count")
        self.assertEqual(len(rows), 14)

    def test_member_times_template(self):
        funcs = self.rows({"members": {"match": ["interface", "interface word"]},
                           "template": {"match": ["slot", "item", "entry control id"]},
                           "word": "interface word", "function": "registration",
                           "slots": "slots", "page": "page key", "slot": "slot", "item": "item",
                           "id": "entry control id", "values": "value list (text = code)",
                           "prefix": "Z.{word}.FrequencyOffset.", "handler": "FixVariableHandler"})
        self.assertEqual([f.name for f in funcs], ["RegisterFixDs1Variables", "RegisterFixDs3Variables"])
        self.assertEqual([(r["slot"], r["name"], r["id"], r["page"]) for r in funcs[1].rows],
                         [(772, "Z.Ds3.FrequencyOffset.Value", 4849, 97015),
                          (773, "Z.Ds3.FrequencyOffset.EnableDisable", 773, 97015)])

    def test_pm_blocks_are_checked_against_their_metric_tables(self):
        section = SHAPES.splitlines()
        block = vr.pm_block(section, "RegisterFixPmVariables", {"page": 295}, "FixVariableHandler")
        self.assertEqual((block["prefix"], block["first"], block["set"]), ("P.M2100ISM", 5926, "M2100"))
        self.assertIn("differ from its table",
                      refusal(self, lambda: vr.pm_block(section, "RegisterFixBadPmVariables", {}, "H")))


PM_TABLES = textwrap.dedent('''\
    | Registration function | Name prefix | Slots | Variables | Registered |
    |---|---|---|---|---|
    | `RegisterFixPmQG821Variables` | "P.Q.G821." | 100 to 113 | 14 | yes |
    | `RegisterFixPmQM2101IsmVariables` | "P.Q.M2101ISM" | 114-127 | 14 | yes |
    | `RegisterFixPmRG821Variables` | "P.R.G821" | 128-141 | 14 | no (nothing calls it) |

    | Metric | G821 | M2101ISM |
    |---|---|---|
    | "DegMin" | 104 | - |
    | `FE_UAS` | 109 | 124 |

    | path | path component | G821 | G829ISM |
    |---|---|---|---|
    | STS-3c | Sts3c | 200-213 | 214-230 |

    | Routine | Layer | Standard | Slots |
    |---|---|---|---|
    | `RegisterFixPmLayerVariables` | "Oc9L" | "M2100OOSM" | 300-309 |
    ''')

ROW_BLOCKS = {"match": ["Registration function", "Name prefix"], "function": "Registration function",
              "prefix": "Name prefix", "slots": "Slots", "count": "Variables",
              "registered": "Registered", "handler": "H", "page": 153}


class PmTablesTest(unittest.TestCase):
    def blocks(self, spec, text=PM_TABLES):
        return vr.pm_row_functions(vr.tables_of(text.splitlines()), spec)

    def test_one_block_per_row_and_uncalled_rows_left_out(self):
        funcs = self.blocks(ROW_BLOCKS)
        self.assertEqual([(f.name, f.blocks[0]["prefix"], f.blocks[0]["first"], f.blocks[0]["set"])
                          for f in funcs],
                         [("RegisterFixPmQG821Variables", "P.Q.G821", 100, "G821"),
                          ("RegisterFixPmQM2101IsmVariables", "P.Q.M2101ISM", 114, "M2101")])
        vr.check_block_metrics(PM_TABLES.splitlines(), funcs)

    def test_matrix_cells_and_prefixes_built_from_the_row(self):
        funcs = self.blocks({"match": ["path component"], "columns": ["G821", "G829ISM"],
                             "prefix_template": "P.Oc9.{path component}.{standard}",
                             "function_template": "RegisterFixPmOc9{path component}{standard_word}Variables",
                             "handler": "H"})
        self.assertEqual([(f.name, f.blocks[0]["prefix"], f.blocks[0]["first"], f.blocks[0]["set"])
                          for f in funcs],
                         [("RegisterFixPmOc9Sts3cG821Variables", "P.Oc9.Sts3c.G821", 200, "G821"),
                          ("RegisterFixPmOc9Sts3cG829IsmVariables", "P.Oc9.Sts3c.G829ISM", 214, "G826")])
        funcs = self.blocks({"match": ["Routine", "Layer"], "function": "Routine", "slots": "Slots",
                             "prefix_template": "P.{Layer}.{Standard}", "handler": "H"})
        self.assertEqual((funcs[0].blocks[0]["prefix"], funcs[0].blocks[0]["set"]),
                         ("P.Oc9L.M2100OOSM", "M2100"))

    def test_refusals(self):
        wrong_span = PM_TABLES.replace("114-127", "114-128")
        self.assertIn("does not fill slots", refusal(self, lambda: self.blocks(ROW_BLOCKS, wrong_span)))
        wrong_count = PM_TABLES.replace("| 100 to 113 | 14 |", "| 100 to 113 | 17 |")
        self.assertIn("the table gives 17",
                      refusal(self, lambda: self.blocks(ROW_BLOCKS, wrong_count)))
        # The M.2101 far-end UAS takes the eleventh slot of its block, not the eighth.
        wrong_metric = PM_TABLES.replace("| 109 | 124 |", "| 109 | 121 |")
        funcs = self.blocks(ROW_BLOCKS, wrong_metric)
        self.assertIn("the metric table gives FE_UAS",
                      refusal(self, lambda: vr.check_block_metrics(wrong_metric.splitlines(), funcs)))


LITERALS = textwrap.dedent('''\
    | Slot | English literal (index 0) | French literal (index 1) | Id |
    |---|---|---|---|
    | 911 | "Z.sts-1.Power.PowerMode  " (two trailing blanks) | "Z.sts-1.Power.PowerMode " (one) | 2139 |
    | 4472 | "P.Sts192c.M2101OOSM.FE_SESR" | "P.Sts192c..M2101OOSM.FE_SESR" | 4472 |
    | 916 | none (control-only) | | 1322 |
    ''')

REST = textwrap.dedent('''\
    | Slot | Name (rest) | Second name (rest) | Entry id (control) |
    |---|---|---|---|
    | 1294 | STS1.LoopThroughTimeSlot1 | STS1.LoopThroughTimeSlot | 1792 |
    | 1289 | EnableTCM | same | 4910 (the "Activate TCM" button) |
    | 1300 | (no name) | (no name) | 1322 (the "Ok" button) |
    ''')


class LiteralColumnsTest(unittest.TestCase):
    def test_trailing_blanks_and_second_language_count_only_once_normalised(self):
        funcs = vr.collect({"functions": [{"name": "RegisterFix", "handler": "H", "page": 110, "tables": [
            {"match": ["Slot", "English literal"], "slot": "Slot", "name": "English literal",
             "french": "French literal", "french_normalised": True, "id": "Id"}]}]},
            LITERALS.splitlines(), {})
        rows = {r["slot"]: r for r in funcs[0].rows}
        self.assertEqual(rows[911]["name"], "Z.sts-1.Power.PowerMode  ")
        self.assertIsNone(rows[911]["french"])
        self.assertEqual(rows[4472]["french"], "P.Sts192c..M2101OOSM.FE_SESR")
        # A control-only entry: its id and page pair, nothing else.
        self.assertEqual((rows[916]["name"], rows[916]["id"], rows[916]["page"], rows[916]["handler"],
                          rows[916]["values"], rows[916]["second"]), ("", 1322, 110, None, None, "none"))


    def test_name_and_second_name_rests_after_a_prefix(self):
        funcs = vr.collect({"functions": [{"name": "RegisterFix", "handler": "H", "page": 114, "tables": [
            {"match": ["Slot", "Name (rest)"], "slot": "Slot", "name": "Name (rest)", "prefix": "Z.Mux.",
             "second": "Second name (rest)", "id": "Entry id"}]}]}, REST.splitlines(), {})
        rows = {r["slot"]: r for r in funcs[0].rows}
        self.assertEqual((rows[1294]["name"], rows[1294]["second"], rows[1294]["id"]),
                         ("Z.Mux.STS1.LoopThroughTimeSlot1", "Z.Mux.STS1.LoopThroughTimeSlot", 1792))
        self.assertEqual((rows[1289]["name"], rows[1289]["second"], rows[1289]["id"]),
                         ("Z.Mux.EnableTCM", "same", 4910))
        self.assertEqual((rows[1300]["name"], rows[1300]["handler"], rows[1300]["id"]), ("", None, 1322))


SERIES = textwrap.dedent('''\
    | Function | Name | n | Dictionary position | Slot field | Id | Handler |
    |---|---|---|---|---|---|---|
    | STS-3c | "Z.STS3C.Loop" + n | 1 to 16 | 2601 + n (2602 to 2617) | 2600 + n (2601 to 2616) | 1792 | `LoopVariableHandler` |
    | STS-48c | "Z.STS48C.Loop" + "1" | 1 | 2623 | 2623 | 1794 | `LoopVariableHandler` |
    | STS-9c | "Z.STS9C.Loop" + n | 1 to 3 | 2630 + n | 2631 + n | 1 | `LoopVariableHandler` |
    ''')


class SeriesTableTest(unittest.TestCase):
    def rows(self, row):
        return vr.series_table_rows(vr.tables_of(SERIES.splitlines()),
                                    {"match": ["Function", "Dictionary position"], "row": row})

    def test_a_series_has_its_base_entry_and_channels_pointing_back(self):
        rows = self.rows("STS-3c")
        self.assertEqual(len(rows), 17)
        self.assertEqual((rows[0]["slot"], rows[0]["name"], rows[0]["second"], rows[0]["id"]),
                         (2601, "", "Z.STS3C.Loop", 0))
        self.assertEqual((rows[16]["slot"], rows[16]["name"], rows[16]["slot_field"], rows[16]["id"]),
                         (2617, "Z.STS3C.Loop16", 2616, 1792))

    def test_a_single_channel_keeps_its_own_slot_and_the_plain_second_name(self):
        self.assertEqual([(r["slot"], r["name"], r["second"], r["slot_field"]) for r in self.rows("STS-48c")],
                         [(2623, "Z.STS48C.Loop1", "Z.STS48C.Loop", 2623)])

    def test_a_slot_field_that_is_not_the_entry_before_is_refused(self):
        self.assertIn("not the entry before", refusal(self, lambda: self.rows("STS-9c")))


LEVELS = textwrap.dedent('''\
    | Level | Literal (both languages) | Base entry | Channel entries | Channels | Id | Handler (H) |
    |---|---|---|---|---|---|---|
    | STS-48c | "Z.STS48C.Loop" | 3686 | 3687-3689 | 1-3 | 1792 | `LoopVariableHandler` |
    | STS-12c | "Z.STS12C.Loop" | 3669 | 3670-3686 | 1-16 | 1792 | `LoopVariableHandler` |
    ''')


class LevelTableTest(unittest.TestCase):
    def rows(self, row):
        return vr.series_table_rows(vr.tables_of(LEVELS.splitlines()), {
            "match": ["Level", "Base entry"], "row": row, "name": "Literal", "base": "Base entry",
            "entries": "Channel entries", "channels": "Channels"})

    def test_base_entry_then_channels(self):
        self.assertEqual([(r["slot"], r["name"], r.get("slot_field"), r["id"]) for r in self.rows("STS-48c")],
                         [(3686, "", 0, 0), (3687, "Z.STS48C.Loop1", 3686, 1792),
                          (3688, "Z.STS48C.Loop2", 3687, 1792), (3689, "Z.STS48C.Loop3", 3688, 1792)])

    def test_channel_entries_out_of_step_are_refused(self):
        self.assertIn("do not follow", refusal(self, lambda: self.rows("STS-12c")))


OC12 = textwrap.dedent('''\
    | Name | Slots STS1 / STS3C / STS12C | Id (control) | Allowed values (text = code) |
    |---|---|---|---|
    | M + "EnableTCM" | 1862 | 4910 | "on" = 0, "off" = 1 |
    | M + "STS1.Slot", M + "STS3C.Slot", M + "STS12C.Slot" | 1864 / 1865 / 1866 | 1068 | STS1: "1" = 0 to "12" = 11, "[variable]" = 12; STS3C: "1" = 0 to "4" = 3, "[variable]" = 4; STS12C: "1" = 0 |
    | M + "STS1.Default", M + "STS3C.Default", M + "STS12C.Default" | 912 / 913 / 914 | 1060 | "on" = 0 |

    | Routine | Base slot B | Variables | Names (name = second name) | Slot field | Handler |
    |---|---|---|---|---|---|
    | `RegisterLoop1Variables` | 1870 | k = 1 to 12 at slot B + k | L("STS1") + k in decimal | B + k - 1 | `LoopVariableHandler` |
    | `RegisterLoop12Variables` | 1888 | one, at slot 1888 | name L("STS12C") + "1", second name L("STS12C") | 1888 | `LoopVariableHandler` |
    ''')


class LevelRowsTest(unittest.TestCase):
    def test_one_row_for_three_levels(self):
        named = {}
        funcs = vr.collect({"functions": [{"name": "RegisterFix", "handler": "H", "page": 244, "tables": [
            {"match": ["Name", "Slots STS1 / STS3C / STS12C"], "slot": "Slots", "name": "Name", "prefix": "M.",
             "id": "Id", "values": "Allowed values"}]}]}, OC12.splitlines(), named)
        rows = {r["slot"]: r for r in funcs[0].rows}
        self.assertEqual(sorted(rows), [912, 913, 914, 1862, 1864, 1865, 1866])
        self.assertEqual(rows[1865]["name"], "M.STS3C.Slot")
        self.assertEqual(rows[1864]["values"].codes, list(range(13)))
        self.assertEqual(rows[1865]["values"].words, ["1", "2", "3", "4", "[variable]"])
        self.assertEqual(rows[1866]["values"].codes, [0])
        self.assertEqual(rows[913]["values"].words, ["on"])

    def test_routine_rows_give_series_or_a_single_entry(self):
        tables = vr.tables_of(OC12.splitlines())
        spec = {"match": ["Routine", "Base slot B"], "routine": True, "base": "Base slot B",
                "variables": "Variables", "names": "Names", "slot_field": "Slot field", "id": 1788,
                "literal_template": "L.{x}.Loop"}
        rows = vr.series_table_rows(tables, dict(spec, row="RegisterLoop1Variables"))
        self.assertEqual((rows[0]["slot"], rows[0]["second"], rows[12]["slot"], rows[12]["name"],
                          rows[12]["slot_field"]), (1870, "L.STS1.Loop", 1882, "L.STS1.Loop12", 1881))
        rows = vr.series_table_rows(tables, dict(spec, row="RegisterLoop12Variables"))
        self.assertEqual([(r["slot"], r["name"], r["second"], r["slot_field"]) for r in rows],
                         [(1888, "L.STS12C.Loop1", "L.STS12C.Loop", 1888)])
BLOCKS = textwrap.dedent('''\
    # Fixture blocks

    | Registration function | Name prefix | Metric set | Indexes | Page key |
    |---|---|---|---|---|
    | `RegisterFixPmG821Variables` | `P.Ds1.G821` | G.821 (14) | 543 to 556 | 125 |
    | `RegisterFixPmM2101IsmVariables` | `P.Ds1.M2101ISM` | M.2101 (14) | 557 to 570 | 125 |

    | Registration operation | Path prefix | Standard and mode | Metric order | First slot | Last slot | Variables |
    |---|---|---|---|---|---|---|
    | `RegisterFixAu3G829IsmVariables` | "R.Au3" | "G829ISM" | G.826 | 900 | 916 | 17 |

    | Metric | G.821 | M.2101 |
    |---|---|---|
    | `EFS` | 0 | - |
    | `EC` | 1 | - |
    | `ES` | 2 | 0 |
    | `SES` | 3 | 1 |
    | `BBE` | - | 2 |
    | `DegMin` | 4 | - |
    | `UAS` | 5 | 3 |
    | `ESR` | 6 | 4 |
    | `SESR` | 7 | 5 |
    | `BBER` | - | 6 |
    | `FE_EFS` | 8 | - |
    | `FE_UAS` | 9 | 10 |
    | `FE_ES` | 10 | 7 |
    | `FE_SES` | 11 | 8 |
    | `FE_BBE` | - | 9 |
    | `FE_ESR` | 12 | 11 |
    | `FE_SESR` | 13 | 12 |
    | `FE_BBER` | - | 13 |

    | Offset | Suffix | Offset | Suffix |
    |---|---|---|---|
    | 0 | ES | 5 | FE_ES |
    | 1 | SES | 6 | FE_SES |
    | 2 | UAS | 7 | FE_UAS |
    | 3 | ESR | 8 | FE_ESR |
    | 4 | SESR | 9 | FE_SESR |

    | Position | M.2100 suffix | M.2100 ISM slot |
    |---|---|---|
    | 0 | "ES" | 10 |
    | 1 | "SES" | 11 |
    | 2 | "UAS" | 12 |
    | 3 | "ESR" | 13 |
    | 4 | "SESR" | 14 |
    | 5 | "FE_ES" | 15 |
    | 6 | "FE_SES" | 16 |
    | 7 | "FE_UAS" | 17 |
    | 8 | "FE_ESR" | 18 |
    | 9 | "FE_SESR" | 19 |
    | Count | 10 | |

    - M.2101 in-service, slots 557-570: ES, SES, BBE, UAS, ESR, SESR, BBER, FE_ES, FE_SES, FE_BBE, FE_UAS, FE_ESR, FE_SESR, FE_BBER.
    - G.826 (17): 0 EFS, 1 EC, 2 ES, 3 SES, 4 BBE, 5 UAS, 6 ESR, 7 SESR, 8 BBER, 9 FE_EFS, 10 FE_UAS, 11 FE_ES, 12 FE_SES, 13 FE_BBE, 14 FE_ESR, 15 FE_SESR, 16 FE_BBER.
    ''')


class BlockTableTest(unittest.TestCase):
    def tables(self, text=BLOCKS):
        return vr.tables_of(text.splitlines())

    def test_each_row_is_one_block_with_its_prefix_first_slot_set_and_page(self):
        spec = {"handler": "H", "pm_table": {
            "match": ["Registration function", "Name prefix"], "function": "Registration function",
            "prefix": "Name prefix", "slots": "Indexes", "set": "Metric set", "page": "Page key"}}
        blocks = [f["pm_row"] for f in vr.pm_table_functions(spec, self.tables())]
        self.assertEqual([(b["prefix"], b["first"], b["set"], b["page"]) for b in blocks],
                         [("P.Ds1.G821", 543, "G821", 125), ("P.Ds1.M2101ISM", 557, "M2101", 125)])

    def test_a_path_prefix_joins_the_standard_and_g829_takes_the_g826_order(self):
        spec = {"handler": "H", "page": 153, "pm_table": {
            "match": ["Registration operation"], "function": "Registration operation",
            "head": "A.PM.", "prefix": "Path prefix", "mode": "Standard and mode",
            "set": "Metric order", "first": "First slot", "last": "Last slot", "count": "Variables"}}
        (fn,) = vr.pm_table_functions(spec, self.tables())
        self.assertEqual(fn["name"], "RegisterFixAu3G829IsmVariables")
        self.assertEqual((fn["pm_row"]["prefix"], fn["pm_row"]["set"]), ("A.PM.R.Au3.G829ISM", "G826"))

    def test_a_block_whose_slots_or_set_do_not_fit_its_standard_stops_the_tool(self):
        spec = {"handler": "H", "pm_table": {
            "match": ["Registration function", "Name prefix"], "function": "Registration function",
            "prefix": "Name prefix", "slots": "Indexes", "set": "Metric set"}}
        short = BLOCKS.replace("543 to 556", "543 to 555")
        self.assertIn("slots 543 to 555 for a set of 14",
                      refusal(self, lambda: vr.pm_table_functions(spec, self.tables(short))))
        wrong = BLOCKS.replace("G.821 (14)", "G.826 (17)")
        self.assertIn("is not that of G821",
                      refusal(self, lambda: vr.pm_table_functions(spec, self.tables(wrong))))

    def test_printed_metric_orders_are_checked_against_the_block_offsets(self):
        section = BLOCKS.splitlines()
        checks = [{"match": ["Metric", "G.821"], "metric": "Metric",
                   "sets": [["G.821", "G821"], ["M.2101", "M2101"]]},
                  {"match": ["Offset", "Suffix"], "pairs": [[0, 1, "M2100"], [2, 3, "M2100"]]},
                  {"bullets": True}]
        vr.check_metric_tables({"metric_tables": checks}, section)
        # FE_UAS eighth in the slots of an M.2101 block is another order: the tool stops.
        moved = BLOCKS.replace("| `FE_UAS` | 9 | 10 |", "| `FE_UAS` | 9 | 7 |")
        self.assertIn("M2101 offsets", refusal(self, lambda: vr.check_metric_tables(
            {"metric_tables": checks[:1]}, moved.splitlines())))
        swapped = BLOCKS.replace("| 2 | UAS | 7 | FE_UAS |", "| 2 | FE_UAS | 7 | UAS |")
        self.assertIn("M2100 metrics", refusal(self, lambda: vr.check_metric_tables(
            {"metric_tables": checks[1:2]}, swapped.splitlines())))
        listed = BLOCKS.replace("FE_BBE, FE_UAS, FE_ESR", "FE_UAS, FE_BBE, FE_ESR")
        self.assertIn("not the slot order", refusal(self, lambda: vr.check_metric_tables(
            {"metric_tables": checks[2:]}, listed.splitlines())))

    def test_header_named_sets_skip_slot_columns_and_count_rows(self):
        vr.check_metric_tables({"metric_tables": [
            {"match": ["Position", "M.2100 suffix"], "by_header": True}]}, BLOCKS.splitlines())
        wrong = BLOCKS.replace('| 1 | "SES" | 11 |', '| 1 | "ES" | 11 |')
        self.assertIn("M2100 metrics", refusal(self, lambda: vr.check_metric_tables({"metric_tables": [
            {"match": ["Position", "M.2100 suffix"], "by_header": True}]}, wrong.splitlines())))


FUNCTIONS = textwrap.dedent('''\
    # Fixture function blocks

    `RegisterFixDs3StartStopVariables`: sets the language index first; page key and handler per row.

    | Variable | Index | Id | Values | Page key | Handler |
    |---|---|---|---|---|---|
    | `Fix.Ds3.StartStop` | 755 | 1680 | start = 1, stop = 0 | 136 | `FixStartVariableHandler` |
    | `Fix.Ds3.StartStop` | 754 | 1730 | start = 1, stop = 0 | 128 | `FixStartVariableHandler` |
    | (no name) | 763 | 1322 | empty list | 118 | none |

    Block `RegisterFixModeAU4Variables` (mode AU-4) and block `RegisterFixModeAU41CVariables` (mode AU-4 (C-4)): page key 329, handler `FixMuxVariableHandler`.

    | Slot | Name | Id | Allowed values (text code) |
    |---|---|---|---|
    | 6585 | "Fix.ModeAU4.STMN" | 3075 | "1" 0 |
    | 6589 | "Fix.ModeAU41C.STMN" | 3075 | as 6585 |
    | 6590 | "Fix.ModeAU41C.TUG3" | 3080 | none |

    # Handlers

    | Handler (registration) | Slot | Variable |
    |---|---|---|
    | `FixStartVariableHandler` (`RegisterFixDs3StartStopVariables`) | 754 | "Fix.Ds3.StartStop" |
    | | 755 | "Fix.Ds3.StartStop" |
    | `FixMuxVariableHandler` | `RegisterFixModeAU4Variables`, `RegisterFixModeAU41CVariables` | records |

    `FixNamedOnlyHandler` appears in no definition.

    # Summaries

    - `RegisterFixDs3StartStopVariables`: registers 2 variables whose names begin "Fix."; at slots 754-755; page-map keys 128, 136, 118; 1 second names other than the name.
    - `RegisterFixModeAU4Variables`: registers 1 variable whose names begin "Fix."; at slot 6585; page-map key 329.
    - `RegisterFixModeAU41CVariables`: registers 2 variables whose names begin "Fix."; at slots 6589-6590; page-map key 329; 1 without values.
    ''')


class FunctionBlockTest(unittest.TestCase):
    def run_recipe(self, functions, **recipe):
        with Listing() as listing:
            with open(listing.path, "w", encoding="utf-8") as f:
                f.write(FUNCTIONS)
            recipe = dict({"section": "Fixture function blocks", "output": "FixRows",
                           "header_comment": ["Fixture."], "functions": functions}, **recipe)
            vr.write_functions(recipe, [listing.path])
            return open(os.path.join(listing.folder, "FixRows.cpp"), encoding="utf-8").read()

    def test_the_line_over_a_table_gives_page_handler_and_language_reset(self):
        out = self.run_recipe([{"name": "RegisterFixDs3StartStopVariables", "block": True,
                                "seconds": {"755": "Fix.StartStop"}}])
        self.assertIn("context.SetLanguage(0);", out)
        # Rows in table order, each with its own page; the nameless row has no handler.
        self.assertLess(out.index(".slot = 755"), out.index(".slot = 754"))
        nameless = out[out.index(".slot = 763"):]
        self.assertNotIn(".name", nameless[:nameless.index("}")])
        self.assertNotIn(".handler", nameless[:nameless.index("}")])
        self.assertIn(".pageKey = 118", nameless)
        self.assertIn('.secondName = "Fix.StartStop"', out)
        self.assertIn("kCodes1_0", out)

    def test_one_table_for_two_blocks_values_of_another_slot_and_second_names(self):
        out = self.run_recipe([
            {"name": "RegisterFixModeAU4Variables", "block": True, "only": "6585",
             "second_from_name": [[".ModeAU4.", ".Mode."]]},
            {"name": "RegisterFixModeAU41CVariables", "block": True, "only": "6589 to 6590",
             "second_from_name": [[".ModeAU41C.", ".Mode."]]}])
        self.assertEqual(out.count('.secondName = "Fix.Mode.STMN"'), 2)
        second = out[out.index(".slot = 6589"):out.index(".slot = 6590")]
        self.assertIn(".codeList = kSingleZeroList", second)
        tug3 = out[out.index(".slot = 6590"):]
        self.assertNotIn(".table", tug3[:tug3.index("}")])

    def test_a_handler_name_that_resolves_to_no_routine_stops_the_tool(self):
        fn = {"name": "RegisterFixModeAU4Variables", "block": True, "only": "6585",
              "handler": "FixNamedOnlyHandler"}
        self.assertIn("unknown handler FixNamedOnlyHandler", refusal(self, lambda: self.run_recipe([fn])))
        # An alias to a routine whose table row does not list the slot or the registration stops
        # the tool, unless the recipe records why the registration names it.
        fn = {"name": "RegisterFixModeAU4Variables", "block": True, "only": "6585",
              "handler": "OtherNameHandler"}
        aliases = {"OtherNameHandler": "FixStartVariableHandler"}
        self.assertIn("does not give it slot 6585",
                      refusal(self, lambda: self.run_recipe([fn], aliases=aliases)))
        out = self.run_recipe([fn], aliases=aliases, unserved={"6585": "kept as registered"})
        self.assertIn(".handler = kFixStartVariable", out)
        # Continuation rows of a handler table belong to the routine above them.
        self.assertEqual(vr.handler_slots([FUNCTIONS], "FixStartVariableHandler") & {754, 755},
                         {754, 755})
        self.assertEqual(vr.handler_functions([FUNCTIONS], "FixMuxVariableHandler"),
                         {"RegisterFixModeAU4Variables", "RegisterFixModeAU41CVariables"})


class RunOnValuesTest(unittest.TestCase):
    def test_unquoted_runs_lead_ins_and_closing_notes(self):
        cases = [
            ("1 = 0, 2 = 1, and so on to 15 = 14 (text n has code n - 1)",
             [str(n) for n in range(1, 16)], list(range(15))),
            ("the texts 1 to 50, each with its own number as code: 1 = 1, 2 = 2, and so on to 50 = 50",
             [str(n) for n in range(1, 51)], list(range(1, 51))),
            ("1 = 0, 2 = 1, ..., 64 = 63 (the text n has the code n - 1), [variable] = 64",
             [str(n) for n in range(1, 65)] + ["[variable]"], list(range(65))),
            ('"1" to "48" = 0 to 47, "[variable]" = 48',
             [str(n) for n in range(1, 49)] + ["[variable]"], list(range(49))),
            ("AU-4 = 1, AU-4 (C-4) = 2, [variable] = 6", ["AU-4", "AU-4 (C-4)", "[variable]"], [1, 2, 6]),
        ]
        for text, words, codes in cases:
            with self.subTest(text=text):
                self.assertEqual(vr.parse_value_cell(text), Values(words, codes))
        for empty in ("any value", "empty list", "see Left to the implementer"):
            self.assertIsNone(vr.parse_value_cell(empty))


class TextTablesTest(unittest.TestCase):
    def test_words_resolve_to_one_table_or_the_recipe_chooses(self):
        texts = vr.TextTables()
        words = ["1-byte", "16-bytes", "64-bytes"]
        self.assertIn("fit several text tables", refusal(self, lambda: texts.find(words)))
        self.assertEqual(texts.find(words, "g_strTraceLengths"), "g_strTraceLengths")
        self.assertTrue(texts.headers["g_strTraceLengths"].startswith("src/text/"))
        self.assertIsNone(texts.find(["no", "such", "words"]))


class ChunksTest(unittest.TestCase):
    def test_numbered_runs_leave_the_plain_rows_around_them_in_order(self):
        def row(slot, name, ident, **kw):
            return dict({"slot": slot, "name": name, "id": ident, "second": "same", "page": 5}, **kw)
        rows = [row(10, "A.Default", 1)] + [row(10 + k, "A.Line%d" % k, 7) for k in range(1, 4)] + \
            [row(20, "B.Ch1", 30), row(21, "B.Ch2", 31)] + \
            [row(30 + k, "C.Ch%d" % k, 40 + k, second="C.Ch") for k in range(1, 4)] + \
            [row(34, "C.Ch4", 44, second="other")]
        kinds = [(kind, [r["slot"] for r in part]) for kind, part in vr.chunks(rows)]
        self.assertEqual(kinds, [("plain", [10]), ("numbered", [11, 12, 13]), ("plain", [20, 21]),
                                 ("numbered", [31, 32, 33]), ("plain", [34])])


class CallListTest(unittest.TestCase):
    def test_again_mark_is_kept(self):
        folder = tempfile.mkdtemp()
        try:
            path = os.path.join(folder, "order.md")
            with open(path, "w", encoding="utf-8") as f:
                f.write("# Registration order\n\n1 RegisterA; 2 RegisterB; 3 RegisterA (again).\n")
            saved = vr.TABLES
            vr.TABLES = folder
            try:
                vr.write_call_list({"section": "Registration order"}, [path])
            finally:
                vr.TABLES = saved
            out = open(os.path.join(folder, "RegistrationOrder.cpp"), encoding="utf-8").read()
            self.assertIn('{1, "RegisterA", nullptr},', out)
            self.assertIn('{3, "RegisterA", nullptr, true},', out)
        finally:
            shutil.rmtree(folder)

    def test_a_scratch_run_wires_hand_written_and_renamed_functions(self):
        # A check run writes into a scratch folder; the committed hand-written headers still
        # declare their functions, and a call the recipe wires to another name calls that one.
        folder = tempfile.mkdtemp()
        try:
            path = os.path.join(folder, "order.md")
            with open(path, "w", encoding="utf-8") as f:
                f.write("# Registration order\n\n1 RegisterLoggerVariables; "
                        "2 BuildTestCaseVariableMap; 3 RegisterNoSuchVariables.\n")
            saved = vr.TABLES
            vr.TABLES = folder
            try:
                vr.write_call_list({"section": "Registration order",
                                    "wired": {"BuildTestCaseVariableMap": "BuildTestCasePageMap"}},
                                   [path])
                out = open(os.path.join(folder, "RegistrationOrder.cpp"), encoding="utf-8").read()
                self.assertIn('{1, "RegisterLoggerVariables", RegisterLoggerVariables},', out)
                self.assertIn('{2, "BuildTestCaseVariableMap", BuildTestCasePageMap},', out)
                self.assertIn('{3, "RegisterNoSuchVariables", nullptr},', out)
                self.assertIn("no header declares", refusal(self, lambda: vr.write_call_list(
                    {"section": "Registration order", "wired": {"A": "BuildNothing"}}, [path])))
            finally:
                vr.TABLES = saved
        finally:
            shutil.rmtree(folder)


if __name__ == "__main__":
    unittest.main()
