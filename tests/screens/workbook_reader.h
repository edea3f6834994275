// A workbook as an outside program reads it: Debian's openpyxl (python3-openpyxl) opens
// the file and lists every cell that holds something, with its type, value and number
// format, and every chart with its series; the chart XML itself gives each series's
// marker, which openpyxl does not tell from an absent one.
#pragma once

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <charconv>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace pelmora::testing {

inline constexpr const char* WorkbookDumpScript = R"PY(
import json, re, sys, zipfile
import openpyxl

path = sys.argv[1]
book = openpyxl.load_workbook(path)

def text(title):
    return "".join(run.t for p in title.tx.rich.p for run in (p.r or []))

out = {"sheets": book.sheetnames, "cells": {}, "charts": {}, "markers": []}
for sheet in book:
    cells = []
    for row in sheet.iter_rows():
        for c in row:
            if c.value is None:
                continue
            if c.data_type == "n":
                value = repr(float(c.value))
            elif c.data_type == "d":
                value = c.value.isoformat()
            else:
                value = str(c.value)
            cells.append([c.row, c.column, c.data_type, value, c.number_format])
    out["cells"][sheet.title] = cells
    charts = []
    for chart in sheet._charts:
        charts.append({
            "type": chart.tagname,
            "style": getattr(chart, "scatterStyle", None),
            "series": [[s.tx.strRef.f, s.xVal.numRef.f, s.yVal.numRef.f] for s in chart.series],
            "xTitle": text(chart.x_axis.title),
            "yTitle": text(chart.y_axis.title),
            "xMin": repr(chart.x_axis.scaling.min),
            "xMax": repr(chart.x_axis.scaling.max),
        })
    out["charts"][sheet.title] = charts
with zipfile.ZipFile(path) as archive:
    for name in sorted(archive.namelist()):
        if name.startswith("xl/charts/"):
            xml = archive.read(name).decode("utf-8")
            for series in re.findall(r"<c:ser>.*?</c:ser>", xml):
                found = re.search(r'<c:marker><c:symbol val="([^"]*)"/>', series)
                out["markers"].append(found.group(1) if found else "")
print(json.dumps(out))
)PY";

struct WorkbookCell {
    QString type;  // "n" number, "s" text, "d" date and time
    QString value;
    QString format;

    // The number the cell holds, exactly as stored (Python writes the shortest text
    // that reads back to the same double).
    std::optional<double> number() const {
        if (type != QStringLiteral("n"))
            return std::nullopt;
        const QByteArray bytes = value.toLatin1();
        double n = 0;
        const auto [end, error] = std::from_chars(bytes.data(), bytes.data() + bytes.size(), n);
        if (error != std::errc() || end != bytes.data() + bytes.size())
            return std::nullopt;
        return n;
    }
};

struct WorkbookChart {
    QString type;
    QString style;
    std::vector<QStringList> series;  // name, x values, y values: formulas
    QString xTitle;
    QString yTitle;
    QString xMin;
    QString xMax;
};

struct ReadWorkbook {
    bool read = false;
    QString error;
    QStringList sheets;
    // sheet -> (row, column), both 1-based -> cell
    std::map<QString, std::map<std::pair<int, int>, WorkbookCell>> cells;
    std::map<QString, std::vector<WorkbookChart>> charts;
    QStringList markers;

    const WorkbookCell* cell(const QString& sheet, int row, int column) const {
        const auto s = cells.find(sheet);
        if (s == cells.end())
            return nullptr;
        const auto c = s->second.find({row, column});
        return c == s->second.end() ? nullptr : &c->second;
    }
    QString text(const QString& sheet, int row, int column) const {
        const WorkbookCell* c = cell(sheet, row, column);
        return c != nullptr && c->type == QStringLiteral("s") ? c->value : QString();
    }
};

// Debian's own interpreter, where python3-openpyxl is installed, whatever else stands
// first on the PATH.
inline ReadWorkbook ReadWithOpenpyxl(const QString& path) {
    ReadWorkbook book;
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"), QString::fromUtf8(WorkbookDumpScript), path});
    if (!python.waitForFinished(120000) || python.exitStatus() != QProcess::NormalExit ||
        python.exitCode() != 0) {
        book.error = QString::fromUtf8(python.readAllStandardError());
        return book;
    }
    const QJsonObject dump = QJsonDocument::fromJson(python.readAllStandardOutput()).object();
    for (const QJsonValue& name : dump[QStringLiteral("sheets")].toArray())
        book.sheets.push_back(name.toString());
    const QJsonObject cells = dump[QStringLiteral("cells")].toObject();
    for (auto sheet = cells.begin(); sheet != cells.end(); ++sheet) {
        auto& into = book.cells[sheet.key()];
        for (const QJsonValue& entry : sheet.value().toArray()) {
            const QJsonArray c = entry.toArray();
            into[{c[0].toInt(), c[1].toInt()}] = {c[2].toString(), c[3].toString(),
                                                  c[4].toString()};
        }
    }
    const QJsonObject charts = dump[QStringLiteral("charts")].toObject();
    for (auto sheet = charts.begin(); sheet != charts.end(); ++sheet) {
        auto& into = book.charts[sheet.key()];
        for (const QJsonValue& entry : sheet.value().toArray()) {
            const QJsonObject c = entry.toObject();
            WorkbookChart chart{c[QStringLiteral("type")].toString(),
                                c[QStringLiteral("style")].toString(),
                                {},
                                c[QStringLiteral("xTitle")].toString(),
                                c[QStringLiteral("yTitle")].toString(),
                                c[QStringLiteral("xMin")].toString(),
                                c[QStringLiteral("xMax")].toString()};
            for (const QJsonValue& series : c[QStringLiteral("series")].toArray())
                chart.series.push_back(series.toVariant().toStringList());
            into.push_back(std::move(chart));
        }
    }
    for (const QJsonValue& marker : dump[QStringLiteral("markers")].toArray())
        book.markers.push_back(marker.toString());
    book.read = true;
    return book;
}

}  // namespace pelmora::testing
