# Prints a one-sheet .xlsx as text, with nothing but the standard library: the sheet's name, the
# column widths, then one line per row, each cell as s:<text>, n:<number> or, for a cell with a
# number format, n:<number>@<format>.
import re
import sys
import zipfile
import xml.etree.ElementTree as ET

NS = {"m": "http://schemas.openxmlformats.org/spreadsheetml/2006/main"}

with zipfile.ZipFile(sys.argv[1]) as z:
    workbook = ET.fromstring(z.read("xl/workbook.xml"))
    sheet = ET.fromstring(z.read("xl/worksheets/sheet1.xml"))
    shared = []
    if "xl/sharedStrings.xml" in z.namelist():
        for si in ET.fromstring(z.read("xl/sharedStrings.xml")).findall("m:si", NS):
            shared.append("".join(t.text or "" for t in si.iter("{%s}t" % NS["m"])))
    styles = ET.fromstring(z.read("xl/styles.xml"))

formats = {f.get("numFmtId"): f.get("formatCode") for f in styles.findall("m:numFmts/m:numFmt", NS)}
xfs = [xf.get("numFmtId") for xf in styles.findall("m:cellXfs/m:xf", NS)]

print("sheet=" + ",".join(s.get("name") for s in workbook.findall("m:sheets/m:sheet", NS)))
print("widths=" + ",".join("%s:%s" % (c.get("min"), c.get("width")) for c in sheet.findall("m:cols/m:col", NS)))
for row in sheet.findall("m:sheetData/m:row", NS):
    cells = []
    for c in row.findall("m:c", NS):
        column = re.match(r"[A-Z]+", c.get("r")).group(0)
        v = c.find("m:v", NS)
        if c.get("t") == "s":
            cells.append("%s=s:%s" % (column, shared[int(v.text)]))
        elif v is not None:
            style = xfs[int(c.get("s", "0"))]
            cells.append("%s=n:%s%s" % (column, v.text, "@" + formats[style] if style in formats else ""))
    print("row %s: %s" % (row.get("r"), " | ".join(cells)))
