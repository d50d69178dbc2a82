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
    # Part 1: Fixture block variables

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

    # Part 2: Handlers

    - `FixAlarmVariableHandler`: slots 458-461.
    - `FixTransmitVariableHandler`: slots 4588-4593, 10765-10771.
    - `FixStatusVariableHandler`: slots 474-505.

    # Part 3: Summaries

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
        ]
        for text, expect in cases:
            with self.subTest(text=text):
                self.assertEqual(vr.parse_value_cell(text, named), expect)

    def test_a_word_without_code_or_name_is_refused(self):
        self.assertIn("cannot read values", refusal(self, lambda: vr.parse_value_cell('"off", "on"')))

    def test_skipped_codes_keep_their_position(self):
        values = Values(["PRBS 2E23-1", "PRBS 2E20-1", "PRBS 2E15-1"], [0, -1, 2])
        self.assertEqual(values.pairs(), [("PRBS 2E23-1", 0), ("PRBS 2E15-1", 2)])


class CellTest(unittest.TestCase):
    def test_id_cells(self):
        for text, expect in [("2549", 2549), ('2549, "Default" button', 2549),
                             ("its own slot", 77), ("none", 0)]:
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
            # A difference the recipe records with the Part that holds is let through.
            listing.run([short], summary_differences={
                "RegisterFixTransmitVariables": {"count": "", "slots": "", "values": ""}})

    def test_alias_to_a_routine_that_lists_the_slot(self):
        with Listing() as listing:
            alias = dict(TRANSMIT, handler="TransmitVariableHandler")
            out = listing.run([alias], aliases={"TransmitVariableHandler": "FixTransmitVariableHandler"})
            self.assertIn(".handler = kFixTransmitVariable", out)
            self.assertNotIn("kTransmitVariable", listing.handler_ids())


class CallListTest(unittest.TestCase):
    def test_again_mark_is_kept(self):
        folder = tempfile.mkdtemp()
        try:
            path = os.path.join(folder, "order.md")
            with open(path, "w", encoding="utf-8") as f:
                f.write("# Part 9: Registration order\n\n1 RegisterA; 2 RegisterB; 3 RegisterA (again).\n")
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


if __name__ == "__main__":
    unittest.main()
