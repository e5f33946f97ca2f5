"""Reads the JUnit report that ctest writes (--output-junit FILE), for run-all.sh: a line
"PASSED FAILED SKIPPED"; then "skipped NAME REASON" for each test skipped by its own choice
(its exit status 77), the reason from the line "skipped: REASON" it printed; then the lines
"number writer: ..." that the tests printed. A test that could not be run at all (its
command missing, say), which the report lists as not run, counts as failed, as ctest's own
summary counts it.

Usage: ctest_raporu.py REPORT"""
import sys
import xml.etree.ElementTree as ET


def main():
    gecen, kalan, atlanan = 0, 0, []
    satirlar = []
    for test in ET.parse(sys.argv[1]).getroot().iter("testcase"):
        cikti = test.findtext("system-out") or ""
        atlama = test.find("skipped")
        if test.get("status") == "run" and test.find("failure") is None:
            gecen += 1
        elif atlama is not None and atlama.get("message", "").startswith("SKIP_"):
            nedenler = [s[len("skipped: "):] for s in cikti.splitlines() if s.startswith("skipped: ")]
            atlanan.append("skipped %s %s" % (test.get("name"), "; ".join(nedenler)))
        else:
            kalan += 1
        satirlar += [s for s in cikti.splitlines() if s.startswith("number writer: ")]
    print(gecen, kalan, len(atlanan))
    for satir in atlanan + sorted(set(satirlar)):
        print(satir)


if __name__ == "__main__":
    main()
