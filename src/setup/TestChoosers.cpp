/*
 * Turns the choices made in a diagram, together with the column in view and the state of the
 * slots, into a test type code and the column to go to next. A chooser starts from an empty
 * ChooserOutcome and returns it early when its slot is taken or the column does not apply. It may
 * also rewrite DiagramChoices so that the choices agree with the code, noting the rewritten fields
 * as bits in out.changed. Those rewrites come before the arithmetic, because several code formulas
 * read the low bit of a choice. ChooseDS3E3Analyzer, ChooseTributary and ContinueAfterPdhMux hand
 * over to a column-specific chooser where one exists.
 */
#include "src/setup/StagedBlocks.h"
#include "src/setup/TestPaths.h"

namespace diagram {

namespace test_choosers {

// Force X unless the choice is A or B (X's ATM twin, or the other mapping).
void ForceUnless(int& choice, int x, int a, int b, unsigned bit, unsigned& changed) {
    // The bit is set only when the value is really replaced, so an accepted choice leaves both the
    // choice and the mask alone.
    if (choice != a && choice != b) {
        choice = x;
        changed |= bit;
    }
}

// Force X: set unless already X or X + 2 (its ATM variant).
void Force(int& choice, int x, unsigned bit, unsigned& changed) {
    // Accepting x + 2 keeps the low bit equal to x for x of 0 or 1: forcing 1 leaves 1 and 3 alone
    // and turns 0 or 2 into 1. Formulas that add (choice & 1) rely on this.
    ForceUnless(choice, x, x, x + 2, bit, changed);
}

// A VC-12 carries DS1 or E1: its payload choice stays, so that the code's (payload & 1) term
// gives DS1 in VC-12 (block position 5) as well as E1 in VC-12 (position 6). The other
// tributaries take the E1 payload.
void ForceE1PayloadUnlessVc12(DiagramChoices& c, ChooserOutcome& out) {
    // Must run before the code is computed, since the callers add the payload's low bit to it.
    if (c.tributary != 1)
        Force(c.lowRatePayload, 1, kChangedLowRatePayload, out.changed);
}

void Select(ChooserOutcome& out, TestTypeCode code, int nextColumn) {
    // Code 0 means no test. The requested column is then replaced by kNoColumn, so callers can
    // pass a code that no case has set without checking it first.
    out.code = code;
    out.nextColumn = code != 0 ? nextColumn : kNoColumn;
}

} // namespace test_choosers

// --- Choosers -----------------------------------------------------------------------------------

int StagedAu4Payload(const DiagramView& view, int rate) {
    // Rates 5 to 8 read bytes 5, 7, 9 and 11 of the block. Any other rate, or a view without
    // staged blocks, yields 0, which fails the callers' comparison with 2 and sends them to the
    // ordinary formula.
    if (view.staged == nullptr || rate < 5 || rate > 8)
        return 0;
    return view.staged->Byte(StagedBlocks::kSonetSdhMux, 5 + 2 * (rate - 5), 8);
}

int StagedOcMuxLevel(const DiagramView& view, int rate) {
    if (view.staged == nullptr || rate < 0 || rate > 3)
        return 0;
    // Here the rate is itself the byte offset, 0 to 3, unlike the two-byte stride in
    // StagedAu4Payload.
    return view.staged->Byte(StagedBlocks::kSonetSdhMux, rate, 5);
}

ChooserOutcome ChooseLowRateGenerator(DiagramChoices& c, const DiagramView& view) {
    ChooserOutcome out;
    if (view.column != kColumnDs1E1)
        return out;
    TestTypeCode code;
    // The payload is forced before HasTest is asked, so out.changed can carry a bit even when the
    // test already exists and no code is selected.
    if (c.ds1e1 == 1) {
        test_choosers::Force(c.lowRatePayload, 1, kChangedLowRatePayload, out.changed);
        code = 70;
    } else {
        test_choosers::Force(c.lowRatePayload, 0, kChangedLowRatePayload, out.changed);
        code = 1;
    }
    if (!view.HasTest(code))
        test_choosers::Select(out, code, kSlotLowRate);
    return out;
}

ChooserOutcome ChooseDS3E3Analyzer(DiagramChoices& c, const DiagramView& view) {
    ChooserOutcome out;
    if (view.slots.InUse(kSlotDs3E3Analyzer))
        return out;
    // Here an existing test suppresses the selection but not the payload rewrite or the first link
    // shape. The second shape is added only together with a new selection.
    if (view.column == kColumnDs3E3) {
        out.linkShapes.push_back({kSlotDs3E3, 65});
        TestTypeCode code;
        if (c.ds3e3 == 1) {
            test_choosers::Force(c.ds3e3Analyzer, 1, kChangedDs3E3Analyzer, out.changed);
            code = 71;
        } else {
            test_choosers::Force(c.ds3e3Analyzer, 0, kChangedDs3E3Analyzer, out.changed);
            code = 2;
        }
        if (!view.HasTest(code)) {
            out.linkShapes.push_back({kSlotDs3E3, 68});
            test_choosers::Select(out, code, kSlotDs3E3Analyzer);
        }
        return out;
    }
    if (view.column == kColumnElectrical)
        return ChooseElectricalDS3E3Analyzer(c, view);
    if (view.column != kColumnOptical || view.slots.Down(kSlotOptical) ||
        view.slots.InUse(kSlotOverhead))
        return out;
    // The shape is reported for any optical rate, even one such as 4 that matches neither range
    // below and so ends with code 0.
    out.linkShapes.push_back({kSlotStsAu, 87});
    const int rate = c.opticalRate;
    TestTypeCode code = 0;
    if (rate >= 0 && rate <= 3) {
        test_choosers::Force(c.ds3e3Analyzer, 0, kChangedDs3E3Analyzer, out.changed);
        // Rates 1 to 3 own four consecutive codes apiece: analyzer, tributary, PDH multiplex,
        // overhead. Rate 1 has 12 to 15 and rate 2 has 16 to 19. Rate 0 has 7 to 10 and is a
        // special case, because the formula would give 8, its tributary code.
        code = rate == 0 ? 7 : rate * 4 + 8;
    } else if (rate >= 5 && rate <= 8) {
        // All three conditions must hold for the separate range 210 to 213, one code per rate;
        // rate 7 gives 212. The mapping plays no further part in that code.
        if (c.e4Marker != -1 && c.stsMux == 6 && StagedAu4Payload(view, rate) == 2) {
            out.linkShapes.push_back({kSlotStsAu, 45});
            test_choosers::Force(c.ds3e3Analyzer, 1, kChangedDs3E3Analyzer, out.changed);
            code = (rate - 5) % 5 + 210;
        } else {
            // Mappings 5 and 6 select blocks of nine codes, two blocks per rate, hence 2 * rate.
            // Rate 5 with mapping 5 starts at 15 * 9 - 52 = 83, with mapping 6 at 92. Offsets 0
            // and 1 are the analyzers here, 2 to 4 belong to ChooseOpticalPdhMux, 5 to 7 to
            // ChooseTributary and 8 to ChooseOverheadProcessor, so the constants in these
            // functions must move together.
            code = (c.stsMux + 2 * rate) * 9 + (c.ds3e3Analyzer & 1) - 52;
        }
    }
    test_choosers::Select(out, code, kSlotDs3E3Analyzer);
    return out;
}

ChooserOutcome ChooseOverheadProcessor(DiagramChoices& c, const DiagramView& view) {
    ChooserOutcome out;
    if (view.slots.InUse(kSlotOverhead))
        return out;
    TestTypeCode code = 0;
    if (view.column == kColumnElectrical && !view.slots.Down(kSlotElectrical)) {
        if (c.electrical == 2) {
            out.linkShapes.push_back({kSlotElectrical, 60});
            code = 11;
        } else if (c.electrical == 3) {
            out.linkShapes.push_back({kSlotElectrical, 60});
            code = 82;
        } else if (c.electrical == 4) {
            out.linkShapes.push_back({kSlotElectrical, 50});
            // The formula below needs mapping 5 or 6, giving 181 or 190, the last code of the nine
            // in its block. Any other mapping becomes 6 first.
            test_choosers::ForceUnless(c.stsMux, 6, 5, 6, kChangedStsMux, out.changed);
            code = c.stsMux * 9 + 136;
        }
    } else if (view.column == kColumnOptical && !view.slots.Down(kSlotOptical)) {
        // These are the last codes of the groups: 10 for rate 0, 15, 19 and 23 for rates 1 to 3,
        // and 91 for rate 5 with mapping 5. Rate 4 keeps code 0.
        const int rate = c.opticalRate;
        if (rate == 0)
            code = 10;
        else if (rate >= 1 && rate <= 3)
            code = rate * 4 + 11;
        else if (rate >= 5 && rate <= 8)
            code = (c.stsMux + 2 * rate) * 9 - 44;
    }
    test_choosers::Select(out, code, kSlotOverhead);
    return out;
}

ChooserOutcome ChooseTributary(DiagramChoices& c, const DiagramView& view) {
    ChooserOutcome out;
    if (view.slots.InUse(kSlotTributary))
        return out;
    if (view.column == kColumnElectrical)
        return ChooseElectricalTributary(c, view);
    if (view.column != kColumnOptical || view.slots.Down(kSlotOptical) ||
        view.slots.InUse(kSlotOverhead))
        return out;
    const int rate = c.opticalRate;
    if (rate >= 0 && rate <= 3) {
        // At these rates only tributaries 0 and 3 give a test; 1 and 2 leave the outcome
        // unselected and the payload untouched. Tributary 3 uses 29 to 32, following code 28 of
        // the electrical chooser.
        if (c.tributary == 0) {
            test_choosers::Force(c.lowRatePayload, 0, kChangedLowRatePayload, out.changed);
            test_choosers::Select(out, rate == 0 ? 8 : rate * 4 + 9, kSlotTributary);
        } else if (c.tributary == 3) {
            test_choosers::Force(c.lowRatePayload, 1, kChangedLowRatePayload, out.changed);
            test_choosers::Select(out, rate + 29, kSlotTributary);
        }
    } else if (rate >= 5 && rate <= 8) {
        if (c.tributary == 2) {
            test_choosers::Force(c.lowRatePayload, 0, kChangedLowRatePayload, out.changed);
            test_choosers::Select(out, 18 * rate + 9 * c.stsMux - 45, kSlotOverhead);
        } else {
            test_choosers::ForceE1PayloadUnlessVc12(c, out);
            // With rate 5, mapping 5 and tributary 1, payload 0 gives 1 + 90 + 45 + 0 - 48 = 88
            // and payload 1 gives 89.
            test_choosers::Select(
                out, c.tributary + 18 * rate + 9 * c.stsMux + (c.lowRatePayload & 1) - 48,
                kSlotOverhead);
        }
    }
    return out;
}

ChooserOutcome ContinueAfterPdhMux(DiagramChoices& c, const DiagramView& view) {
    // The three choosers below do not check this slot themselves, so they depend on being reached
    // through here. When it is in use, only enablePdhMux is reported.
    if (view.slots.InUse(kSlotPdhMux)) {
        ChooserOutcome out;
        out.enablePdhMux = true;
        return out;
    }
    switch (view.column) {
    case kColumnDs3E3:
        return ChooseDS3E3PdhMux(c, view);
    case kColumnElectrical:
        return ChooseElectricalPdhMux(c, view);
    case kColumnOptical:
        return ChooseOpticalPdhMux(c, view);
    default:
        return {};
    }
}

ChooserOutcome ChooseSignalMeasurement(DiagramChoices& c, const DiagramView& view) {
    ChooserOutcome out;
    const int column = view.column;
    // The column also serves as the slot index for Down, and the range test relies on the DS1/E1
    // to electrical columns being consecutive.
    if (column < kColumnDs1E1 || column > kColumnElectrical || view.slots.Down(column) ||
        view.slots.InUse(kSlotSignalMeasurement))
        return out;
    TestTypeCode code = 0;
    if (column == kColumnDs1E1) {
        code = c.ds1e1 == 1 ? 53 : 50;
    } else if (column == kColumnDs3E3) {
        code = c.ds3e3 == 1 ? 54 : 51;
    } else {
        out.linkShapes.push_back({kSlotElectrical, 25});
        // Electrical choice 4 has no measurement: it ends with code 0, though the link shape has
        // already been added.
        code = c.electrical == 2 ? 52 : c.electrical == 3 ? 55 : c.electrical == 5 ? 56 : 0;
    }
    test_choosers::Select(out, code, kSlotSignalMeasurement);
    return out;
}

ChooserOutcome ChooseEthernetPort1Analyzer(DiagramChoices& c, const DiagramView& view,
                                           const EthernetChooserInput& input) {
    ChooserOutcome out;
    if (view.slots.InUse(kSlotPacketEngine1))
        return out;
    // Kind 2 wins whatever the mode. Kinds 0 and 1 in mode 2 need port 2 up; if it is down nothing
    // is selected, because the last case excludes mode 2.
    const int kind = c.portAnalyzer[0];
    if (kind == 2)
        test_choosers::Select(out, 64, kSlotPacketEngine1);
    else if ((kind == 0 || kind == 1) && input.mode == 2 && !view.slots.Down(kSlotPort2))
        test_choosers::Select(out, 63, kSlotPacketEngine2);
    else if ((kind == 0 || kind == 1) && input.mode != 2)
        test_choosers::Select(out, 61, kSlotPacketEngine1);
    return out;
}

ChooserOutcome ChooseEthernetPort2Analyzer(DiagramChoices& c, const DiagramView& view,
                                           const EthernetChooserInput& input) {
    ChooserOutcome out;
    if (view.slots.InUse(kSlotPacketAnalyzer))
        return out;
    const int kind = c.portAnalyzer[1];
    if (kind == 2) {
        test_choosers::Select(out, 65, kSlotPacketEngine1);
    } else if ((kind == 0 || kind == 1) && input.mode == 2 && !view.slots.Down(kSlotPort2)) {
        // In mode 2 both port choosers arrive at the same test, 63, and the same column.
        test_choosers::Select(out, 63, kSlotPacketEngine2);
        out.blankPort2RxLabel = true;
    } else if ((kind == 0 || kind == 1) && input.mode != 2) {
        test_choosers::Select(out, 62, kSlotPacketAnalyzer);
    }
    // Set whether or not a test was selected, but skipped by the early return when the slot is in
    // use.
    out.blankLabel1200 = true;
    return out;
}

ChooserOutcome ChooseE4Analyzer(DiagramChoices& c, const DiagramView& view, int au4ModeOfRate) {
    ChooserOutcome out;
    if (view.column == kColumnElectrical) {
        const TestTypeCode code = c.electrical == 5 ? 191 : c.electrical == 4 ? 192 : 0;
        if (!view.HasTest(code))
            test_choosers::Select(out, code, kSlotHighRate);
    } else if (view.column == kColumnOptical && c.opticalRate >= 5 && c.opticalRate <= 8) {
        // Any mode other than 2 makes the outcome carry the rate for an AU-4 write; the selection
        // below goes ahead either way.
        if (au4ModeOfRate != 2)
            out.writeAu4BulkRate = c.opticalRate;
        out.linkShapes.push_back({kSlotStsAu, 87});
        // Rates 5 to 8 give 198 to 201. Unlike the electrical case, an existing test does not
        // prevent the selection.
        test_choosers::Select(out, c.opticalRate + 193, kSlotHighRate);
    }
    return out;
}

ChooserOutcome ReselectE4TestType(DiagramChoices& c, const DiagramView& /*view*/,
                                  TestTypeCode entryCode) {
    ChooserOutcome out;
    // The choices are set to those from which the electrical choosers derive the same code: 203 is
    // the analyzer and 215 the PDH multiplex for electrical choice 5. For 215 the marker must
    // differ from -1, or ChooseElectricalPdhMux would give 0. The bits are set even if the values
    // were already right.
    if (entryCode == 203) {
        c.ds3e3Analyzer = 1;
        c.e4Marker = 0;
        out.changed |= kChangedDs3E3Analyzer | kChangedE4Marker;
    } else if (entryCode == 215) {
        c.lowRatePayload = 1;
        c.e4Marker = 0;
        c.pdhMux = 1;
        out.changed |= kChangedLowRatePayload | kChangedE4Marker | kChangedPdhMux;
    }
    test_choosers::Select(out, entryCode, kSlotElectrical);
    return out;
}

ChooserOutcome ChooseOpticalPdhMux(DiagramChoices& c, const DiagramView& view) {
    ChooserOutcome out;
    if (view.slots.Down(kSlotOptical) || view.slots.InUse(kSlotOverhead))
        return out;
    out.linkShapes.push_back({kSlotStsAu, 87});
    const int rate = c.opticalRate;
    const int mapping = c.stsMux;
    TestTypeCode code = 0;
    if (rate >= 0 && rate <= 3) {
        // Rates 0 to 3 have no code for multiplex 1. Multiplex 2 uses 36 to 38 for rates 1 to 3
        // and 35 for rate 0.
        if (c.pdhMux == 0) {
            test_choosers::Force(c.lowRatePayload, 0, kChangedLowRatePayload, out.changed);
            test_choosers::Force(c.pdhMux, 0, kChangedPdhMux, out.changed);
            code = rate == 0 ? 9 : rate * 4 + 10;
        } else if (c.pdhMux == 2) {
            test_choosers::Force(c.lowRatePayload, 1, kChangedLowRatePayload, out.changed);
            code = rate + 35;
        }
    } else if (rate >= 5 && rate <= 8) {
        if (c.pdhMux == 0) {
            test_choosers::Force(c.lowRatePayload, 0, kChangedLowRatePayload, out.changed);
            code = 18 * rate + 9 * mapping - 50;
        } else if (c.pdhMux == 1) {
            test_choosers::Force(c.lowRatePayload, 1, kChangedLowRatePayload, out.changed);
            if (c.e4Marker != -1 && mapping == 6 && StagedAu4Payload(view, rate) == 2) {
                out.linkShapes.push_back({kSlotStsAu, 50});
                code = (rate - 5) % 5 + 222;
            } else {
                // Multiplex 1 takes the offset after multiplex 2, not before it: with rate 5 and
                // mapping 6 the codes are 94, 95 and 96 for multiplex 0, 2 and 1.
                code = 18 * rate + 9 * mapping - 48;
            }
        } else if (c.pdhMux == 2) {
            test_choosers::Force(c.lowRatePayload, 1, kChangedLowRatePayload, out.changed);
            code = 18 * rate + 9 * mapping - 49;
        }
    }
    test_choosers::Select(out, code, kSlotPdhMux);
    return out;
}

ChooserOutcome ChooseDS3E3PdhMux(DiagramChoices& c, const DiagramView& view) {
    ChooserOutcome out;
    const bool e3 = c.ds3e3 == 1;
    // Payload 3 counts as E1 because it is the + 2 variant that Force also accepts for 1.
    const bool e1Payload = c.lowRatePayload == 1 || c.lowRatePayload == 3;
    const TestTypeCode code = e3 ? 72 : e1Payload ? 73 : 3;
    // Returns before any choice is touched, so an existing test leaves DiagramChoices as it was.
    if (view.HasTest(code))
        return out;
    if (e3) {
        c.pdhMux = 1;
        out.changed |= kChangedPdhMux;
        test_choosers::Force(c.lowRatePayload, 1, kChangedLowRatePayload, out.changed);
    } else {
        // For DS3 the payload decides the multiplex, the reverse of the optical chooser, where the
        // multiplex decides the payload.
        c.pdhMux = e1Payload ? 2 : 0;
        out.changed |= kChangedPdhMux;
    }
    test_choosers::Select(out, code, kSlotPdhMux);
    return out;
}

ChooserOutcome ChooseElectricalPdhMux(DiagramChoices& c, const DiagramView& view) {
    ChooserOutcome out;
    if (view.slots.InUse(kSlotElectrical) || view.slots.InUse(kSlotOverhead))
        return out;
    out.linkShapes.push_back({kSlotStsAu, 87});
    out.linkShapes.push_back({kSlotElectrical, 60});
    const int mapping = c.stsMux;
    TestTypeCode code = 0;
    auto payload = [&](int x) {
        test_choosers::Force(c.lowRatePayload, x, kChangedLowRatePayload, out.changed);
    };
    switch (c.electrical) {
    case 2:
        if (c.pdhMux == 2) {
            payload(1);
            code = 34;
        } else {
            // Any multiplex other than 2 is turned into 0 here, so this case always yields a code.
            payload(0);
            c.pdhMux = 0;
            out.changed |= kChangedPdhMux;
            code = 5;
        }
        break;
    case 3:
        if (c.pdhMux == 0) {
            payload(0);
            code = 76;
        } else {
            payload(1);
            // Same order as in the optical blocks: 76, 77 and 78 stand for multiplex 0, 2 and 1.
            code = c.pdhMux == 1 ? 78 : 77;
        }
        break;
    case 4:
        if (c.pdhMux == 0) {
            payload(0);
            code = 9 * mapping + 130;
        } else if (c.pdhMux == 1) {
            payload(1);
            // With the marker set the code is 216 whatever the mapping; without it, mapping 6
            // gives 9 * 6 + 132 = 186.
            if (c.e4Marker != -1) {
                out.linkShapes.push_back({kSlotStsAu, 40});
                code = 216;
            } else {
                code = 9 * mapping + 132;
            }
        } else {
            payload(1);
            code = 9 * mapping + 131;
        }
        break;
    case 5:
        // Electrical choice 5 has a code only for multiplex 1 with the marker set. Otherwise code
        // stays 0 and Select reports no column.
        if (c.pdhMux == 1 && c.e4Marker != -1) {
            payload(1);
            code = 215;
        }
        break;
    default:
        break;
    }
    test_choosers::Select(out, code, kSlotPdhMux);
    return out;
}

ChooserOutcome ChooseElectricalDS3E3Analyzer(DiagramChoices& c, const DiagramView& view) {
    ChooserOutcome out;
    if (view.slots.InUse(kSlotElectrical) || view.slots.InUse(kSlotOverhead))
        return out;
    TestTypeCode code = 0;
    switch (c.electrical) {
    case 2:
        out.linkShapes.push_back({kSlotElectrical, 67});
        test_choosers::Force(c.ds3e3Analyzer, 0, kChangedDs3E3Analyzer, out.changed);
        code = 4;
        break;
    case 3:
        out.linkShapes.push_back({kSlotElectrical, 67});
        // The analyzer choice is read, not forced: its low bit picks 74 or 75, so 2 and 3 act like
        // 0 and 1.
        code = (c.ds3e3Analyzer & 1) ? 75 : 74;
        break;
    case 4:
        out.linkShapes.push_back({kSlotElectrical, 60});
        if (c.e4Marker == -1) {
            // Opens the nine-code block of the mapping, 173 for mapping 5 and 182 for mapping 6.
            // The offsets match the optical blocks, with the PDH multiplex at 130, the tributaries
            // up to 135 and the overhead at 136 in the other electrical formulas.
            code = (c.ds3e3Analyzer & 1) + 128 + 9 * c.stsMux;
        } else {
            test_choosers::Force(c.ds3e3Analyzer, 1, kChangedDs3E3Analyzer, out.changed);
            code = 204;
        }
        break;
    case 5:
        test_choosers::Force(c.ds3e3Analyzer, 1, kChangedDs3E3Analyzer, out.changed);
        code = 203;
        break;
    default:
        break;
    }
    test_choosers::Select(out, code, kSlotDs3E3Analyzer);
    return out;
}

ChooserOutcome ChooseElectricalTributary(DiagramChoices& c, const DiagramView& view) {
    ChooserOutcome out;
    if (view.slots.Down(kSlotElectrical) || view.slots.InUse(kSlotOverhead))
        return out;
    const int mapping = c.stsMux;
    auto payload = [&](int x) {
        test_choosers::Force(c.lowRatePayload, x, kChangedLowRatePayload, out.changed);
    };
    switch (c.electrical) {
    case 2:
        if (c.tributary == 0) {
            payload(0);
            test_choosers::Select(out, 6, kSlotTributary);
        } else if (c.tributary == 3) {
            payload(1);
            test_choosers::Select(out, 28, kSlotTributary);
        }
        // Added even when the tributary is neither 0 nor 3 and no test is selected.
        out.linkShapes.push_back({kSlotElectrical, 80});
        break;
    case 3:
        out.linkShapes.push_back({kSlotElectrical, 60});
        if (c.tributary == 2) {
            payload(0);
            test_choosers::Select(out, 81, kSlotOverhead);
        } else {
            test_choosers::ForceE1PayloadUnlessVc12(c, out);
            // Tributary 1 gives 79 with payload 0 and 80 with payload 1, just below the 81 of
            // tributary 2.
            test_choosers::Select(out, 78 + (c.lowRatePayload & 1) + c.tributary, kSlotOverhead);
        }
        break;
    case 4:
        out.linkShapes.push_back({kSlotElectrical, 60});
        if (c.tributary == 2) {
            payload(0);
            test_choosers::Select(out, 9 * mapping + 135, kSlotOverhead);
        } else {
            test_choosers::ForceE1PayloadUnlessVc12(c, out);
            // With mapping 6 and tributary 1, payload 0 gives 54 + 0 + 1 + 132 = 187 and payload 1
            // gives 188.
            test_choosers::Select(out, 9 * mapping + (c.lowRatePayload & 1) + c.tributary + 132,
                                  kSlotOverhead);
        }
        break;
    default:
        break;
    }
    return out;
}

} // namespace diagram
