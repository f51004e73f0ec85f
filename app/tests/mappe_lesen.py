"""Prints a workbook's sheets as JSON, read with openpyxl: per sheet its
rows, each cell as [value, number format, bold]; dates as ISO text. And the
workbook's creator and title.

Usage: mappe_lesen.py DATEI.xlsx
"""
import datetime
import json
import sys

import openpyxl

mappe = openpyxl.load_workbook(sys.argv[1])
blaetter = {}
for blatt in mappe.worksheets:
    zeilen = []
    for zeile in blatt.iter_rows():
        zellen = []
        for zelle in zeile:
            wert = zelle.value
            if isinstance(wert, datetime.datetime):
                wert = wert.isoformat(timespec="minutes")
            zellen.append([wert, zelle.number_format, bool(zelle.font.b)])
        zeilen.append(zellen)
    blaetter[blatt.title] = zeilen
print(json.dumps({"blaetter": blaetter, "creator": mappe.properties.creator,
                  "title": mappe.properties.title}))
