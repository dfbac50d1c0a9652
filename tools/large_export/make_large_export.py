#!/usr/bin/env python3
"""Writes a large network export for the benchmarks: PANELS panels, each with LSN modules of
ELEMENTS elements and a set of other modules, in the line shape the readers expect.

Labels differ between panels and loops as in a real installation (building, floor and room
number first, then the room's use, so the bus picture's shortened label keeps the number): the
bus pictures of the run are nearly all different, and no cache keyed on a picture's content
gets more out of this export than out of a real one.

    make_large_export.py OUT.xml [--panels 32] [--lsn 12] [--elements 120] [--others 8]
"""
import argparse

ELEMENT_TYPES = ["OPTICAL_DETECTOR", "MULTI_OT_DETECTOR", "HEAT_DETECTOR", "MANUAL_CALL_POINT",
                 "OPTICAL_DETECTOR", "ALARM_SOUNDER", "OPTICAL_DETECTOR", "INPUT_MODULE_2"]
ROOMS = ["Flur", "Büro", "Lager", "Technik", "Treppenhaus", "Küche", "Archiv", "Besprechung"]
WINGS = ["N", "S", "O", "W"]
OTHER_MODULES = [("BATTERY_CONTR_MODULE", "Energieversorgung", "BATTERY"),
                 ("IO_8_MODULE", "Steuerungen", "IO_CHANNEL"),
                 ("CONVENTIONAL_MODULE", "Konventionelle Linien", "ZONE"),
                 ("RLHV_MODULE", "Relais 230V", "RELAY"),
                 ("NAC_MODULE", "Signalgeber", "NAC"),
                 ("RLLV_MODULE", "Relais Kleinspannung", "RELAY"),
                 ("ENOT_MODULE", "Notstrom", "ENOT_CHANNEL"),
                 ("LEDINT_MODULE", "LED-Anzeige", "LED")]


def room_label(panel, loop, index):
    """Building (the panel), wing and floor (the loop), room; the room's use shifts per panel."""
    wing = WINGS[(loop - 1) % len(WINGS)]
    floor = (loop - 1) // len(WINGS)
    use = ROOMS[(index + 3 * panel + loop) % len(ROOMS)]
    return f"{panel}{wing}.{floor}.{index + 1:02d} {use}"


def element(out, ident, kind, si, sub, label, indent):
    pad = " " * indent
    out.append(f'{pad}<{kind} id="e{ident}">')
    out.append(f"{pad}  <siNumber>{si}</siNumber>")
    out.append(f"{pad}  <subNumber>{sub}</subNumber>")
    out.append(f"{pad}  <label>{label}</label>")
    if kind == "INPUT_MODULE_2":
        for port in (1, 2):
            out.append(f'{pad}  <INPUT id="p{ident}{port}">')
            out.append(f"{pad}    <port>{port}</port>")
            out.append(f"{pad}    <siNumber>{si}</siNumber>")
            out.append(f"{pad}    <subNumber>{sub + port}</subNumber>")
            out.append(f"{pad}    <label>Eingang {port}</label>")
            out.append(f"{pad}  </INPUT>")
    out.append(f"{pad}</{kind}>")


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("out")
    ap.add_argument("--panels", type=int, default=32)
    ap.add_argument("--lsn", type=int, default=12)
    ap.add_argument("--elements", type=int, default=120)
    ap.add_argument("--others", type=int, default=8)
    a = ap.parse_args()

    out = ['<?xml version="1.0" encoding="UTF-8"?>', '<INSTALLATION_EXPORT version="3.1">',
           "  <exportName>Grossanlage</exportName>", '  <NETWORK id="n1">']
    ident = 0
    for p in range(1, a.panels + 1):
        out += [f'    <NODE id="k{p}">', "      <nodeTyp>FPA5000</nodeTyp>",
                f"      <nodeNumber>{p}</nodeNumber>", f"      <label>Zentrale Gebäude {p}</label>",
                f'      <PANEL id="z{p}">', f"        <label>BMZ Gebäude {p}</label>",
                f"        <panelAddress>{p}</panelAddress>", f'        <ONBOARD id="o{p}">',
                "        </ONBOARD>", "        <MODULES>"]
        slot = 0
        for m in range(a.lsn):
            slot += 1
            kind = "LSN300_MODULE" if m % 2 == 0 else "LSN1500_MODULE"
            mode = "LSN_CLASSIC" if m % 3 == 0 else "LSN_IMPROVED"
            out += [f'          <{kind} id="m{p}_{slot}">', f"            <slot>{slot}</slot>",
                    f"            <label>Melderring {slot} Geb. {p}</label>",
                    f"            <nrOfElements>{a.elements}</nrOfElements>", f"            <mode>{mode}</mode>",
                    "            <topology>LSN_LOOP</topology>", "            <redundantModule>0</redundantModule>",
                    f'            <LSN_BUS id="b{p}_{slot}">']
            for e in range(a.elements):
                ident += 1
                kind_e = ELEMENT_TYPES[e % len(ELEMENT_TYPES)]
                label = room_label(p, slot, e)
                element(out, ident, kind_e, slot, e + 1, label, 14)
            out += ["            </LSN_BUS>", f"          </{kind}>"]
        for m in range(a.others):
            slot += 1
            kind, label, channel = OTHER_MODULES[m % len(OTHER_MODULES)]
            out += [f'          <{kind} id="m{p}_{slot}">', f"            <slot>{slot}</slot>",
                    f"            <label>{label}</label>"]
            for c in range(1, 5):
                out += [f'            <{channel} id="c{p}_{slot}_{c}">', f"              <siNumber>{slot}</siNumber>",
                        f"              <subNumber>{c}</subNumber>", f"              <label>{label} {c}</label>",
                        f"            </{channel}>"]
            out.append(f"          </{kind}>")
        out += ["        </MODULES>", "      </PANEL>", "    </NODE>"]
    out += ["  </NETWORK>", "</INSTALLATION_EXPORT>"]
    with open(a.out, "w", encoding="utf-8", newline="\r\n") as f:
        f.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
