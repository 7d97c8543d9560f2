#pragma once
// The large documents of the HTML benchmarks: paragraphs of mixed inline
// mark-up and a table with row and column spans, as sources.

#include <string>

namespace vx::bench {

inline std::string SourceParagraphes(int ANombre) {
    std::string s;
    s.reserve(static_cast<std::size_t>(ANombre) * 200);
    for (int i = 0; i < ANombre; ++i) {
        s += "<p>Paragraph " + std::to_string(i) + " with <b>bold words</b>, <i>an italic part";
        s += "</i> and <a href=\"#n" + std::to_string(i) + "\">a link to the note</a>; then ";
        s += "<span>a span of <em>emphasised</em> and <strong>strong</strong> text</span>, ";
        s += "<code>code</code>, <ins>inserted</ins> words and a tail long enough to wrap ";
        s += "onto a second line of the page at this width.</p>";
    }
    return s;
}

// Every other row starts with a cell spanning two rows; the rows under it
// hold one cell fewer. Every fourth row joins two cells with colspan.
inline std::string SourceTable(int ALignes) {
    std::string s = "<table border=\"1\" cellpadding=\"2\">";
    s.reserve(static_cast<std::size_t>(ALignes) * 160);
    for (int i = 0; i < ALignes; ++i) {
        const std::string n = std::to_string(i);
        s += "<tr>";
        if (i % 2 == 0) s += "<td rowspan=\"2\">group " + n + "</td>";
        if (i % 4 == 1) {
            s += "<td colspan=\"2\">joined cells of row " + n + "</td>";
        } else {
            s += "<td>name " + n + "</td><td><b>value</b> " + n + "</td>";
        }
        s += "<td>a longer description of row " + n + "</td></tr>";
    }
    s += "</table>";
    return s;
}

}  // namespace vx::bench
