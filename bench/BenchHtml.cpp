// The layout of large documents by the HTML engine beside litehtml, in one
// run: ten thousand paragraphs of mixed inline mark-up, a two-thousand-row
// table with row and column spans, and five thousand list items nested
// five deep, each at its size N and at 2N. Both lay out at one width with
// the same fixed character metrics (8 × 16 px a character): the engine
// through its fixed-metrics host, litehtml through a document container
// that answers those metrics. The sources are parsed and styled before the
// timing, so each iteration is one layout: a measuring Draw here,
// render() there. The summary gives ms per document, the ratio to
// litehtml (aim: below 1) and the 2N/N ratio of each engine (aim: at most
// 2.2, linear).
//
// Then what a screen pays on top: the paragraphs laid out through the
// canvas host over a bitmap with the real fonts (Liberation), where every
// word is a measure in its font and the fonts alternate (bold, italic,
// links, code), and painted into that bitmap, where every word is a draw
// that sets the font, the text colour and the background mode and gives
// them back.
//
// Then shapes that once cost more than their size: tables nested 5, 10
// and 20 deep, one cell a level (each level laid its cells out twice, so
// the innermost was laid out 2^depth times), laid out like the documents
// above, and a text of lone "&" (an "&" that starts no entity stays
// literal), read and laid out at 256 KiB and 1 MiB. The summary ends with
// the time per KiB of source of every document: flat across the sizes of
// a shape when its cost follows its size.
//   build/default/bench/vx_bench_html

#include <benchmark/benchmark.h>
#include <litehtml/litehtml.h>

#include <QApplication>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "bench/PolitiqueAllocateur.h"
#include "bench/RapportBench.h"
#include "foundation/text/Utf.h"
#include "ui/html/DrawHTML.h"
#include "ui/html/HoteCanvas.h"
#include "ui/window/Bitmap.h"
#include "ui/window/Dpi.h"
#include "ui/window/FacesPolice.h"

namespace {

constexpr int kLargeur = 800;
constexpr int kParagraphes = 10'000;
constexpr int kLignesTable = 2'000;
constexpr int kElementsListe = 5'000;
constexpr int kProfondeurListe = 5;
// Through the canvas host: paragraphs measured, and painted into a bitmap
// as tall as they are.
constexpr int kParagraphesCanvas = 2'000;
constexpr int kParagraphesPeints = 200;
// Nested tables, by depth; lone "&", by KiB of text.
constexpr int kProfondeurs[] = {5, 10, 20};
constexpr int kEsperluettesKio[] = {256, 1024};

// ---------------------------------------------------------------- sources

std::string SourceParagraphes(int ANombre) {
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
std::string SourceTable(int ALignes) {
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

// Each top-level item opens a chain of lists down to the fifth level,
// alternating bullets and numbers, one item per level.
std::string SourceListes(int AElements) {
    std::string s;
    s.reserve(static_cast<std::size_t>(AElements) * 60);
    const int chaines = AElements / kProfondeurListe;
    s += "<ul>";
    for (int i = 0; i < chaines; ++i) {
        for (int p = 1; p <= kProfondeurListe; ++p) {
            if (p > 1) s += p % 2 ? "<ul>" : "<ol>";
            s += "<li>item " + std::to_string(i) + " at level " + std::to_string(p) +
                 " with <b>some</b> text";
        }
        for (int p = kProfondeurListe; p >= 1; --p) {
            s += "</li>";
            if (p > 1) s += p % 2 ? "</ul>" : "</ol>";
        }
    }
    s += "</ul>";
    return s;
}

// A table in the cell of a table, AProfondeur deep, words in each cell.
std::string SourceTablesImbriquees(int AProfondeur) {
    std::string s;
    for (int i = 0; i < AProfondeur; ++i) s += "<table><tr><td>level " + std::to_string(i) + " ";
    s += "innermost";
    for (int i = 0; i < AProfondeur; ++i) s += "</td></tr></table>";
    return s;
}

// "&" alone, a blank between two, AKio KiB of them: no entity starts.
std::string SourceEsperluettes(int AKio) {
    std::string s;
    s.reserve(static_cast<std::size_t>(AKio) * 1024);
    while (s.size() < static_cast<std::size_t>(AKio) * 1024) s += "& ";
    return s;
}

enum TypeSource { tsParagraphes, tsTable, tsListes, tsImbriquees, tsEsperluettes };

std::string Source(TypeSource AType, int ATaille) {
    switch (AType) {
        case tsParagraphes:
            return SourceParagraphes(ATaille);
        case tsTable:
            return SourceTable(ATaille);
        case tsListes:
            return SourceListes(ATaille);
        case tsImbriquees:
            return SourceTablesImbriquees(ATaille);
        case tsEsperluettes:
            return SourceEsperluettes(ATaille);
    }
    return {};
}

// ---------------------------------------------------------------- litehtml

// The elements of the common subset and their usual presentation.
constexpr const char* kFeuilleMaitre = R"(
html, body, div, p, ul, ol, table, blockquote { display: block; }
head, style, script, title { display: none; }
body { margin: 3px; }
p { margin-top: 1em; margin-bottom: 1em; }
li { display: list-item; }
ul, ol { padding-left: 40px; }
ul { list-style-type: disc; }
ol { list-style-type: decimal; }
table { display: table; border-spacing: 0; }
tr { display: table-row; }
td, th { display: table-cell; padding: 2px; border: 1px solid black; }
b, strong { font-weight: bold; }
i, em { font-style: italic; }
ins { text-decoration: underline; }
code { font-family: monospace; }
a { color: #0000ff; text-decoration: underline; }
)";

// Every character is 8 px wide and every font 16 px high (13 + 3), as in
// the engine's fixed-metrics host; nothing is drawn.
class TConteneurFixe final : public litehtml::document_container {
public:
    litehtml::uint_ptr create_font(const litehtml::tchar_t*, int, int, litehtml::font_style,
                                   unsigned int, litehtml::font_metrics* AMetriques) override {
        if (AMetriques) {
            AMetriques->height = 16;
            AMetriques->ascent = 13;
            AMetriques->descent = 3;
            AMetriques->x_height = 8;
            AMetriques->draw_spaces = false;
        }
        return 1;
    }
    void delete_font(litehtml::uint_ptr) override {}
    int text_width(const litehtml::tchar_t* ATexte, litehtml::uint_ptr) override {
        int n = 0;
        for (const char* c = ATexte; *c; ++c)
            if ((static_cast<unsigned char>(*c) & 0xC0) != 0x80) ++n;
        return 8 * n;
    }
    void draw_text(litehtml::uint_ptr, const litehtml::tchar_t*, litehtml::uint_ptr,
                   litehtml::web_color, const litehtml::position&) override {}
    int pt_to_px(int APoints) const override { return APoints * 96 / 72; }
    int get_default_font_size() const override { return 11; }
    const litehtml::tchar_t* get_default_font_name() const override { return "Arial"; }
    void draw_list_marker(litehtml::uint_ptr, const litehtml::list_marker&) override {}
    void load_image(const litehtml::tchar_t*, const litehtml::tchar_t*, bool) override {}
    void get_image_size(const litehtml::tchar_t*, const litehtml::tchar_t*,
                        litehtml::size& ATaille) override {
        ATaille.width = 0;
        ATaille.height = 0;
    }
    void draw_background(litehtml::uint_ptr, const litehtml::background_paint&) override {}
    void draw_borders(litehtml::uint_ptr, const litehtml::borders&, const litehtml::position&,
                      bool) override {}
    void set_caption(const litehtml::tchar_t*) override {}
    void set_base_url(const litehtml::tchar_t*) override {}
    void link(const std::shared_ptr<litehtml::document>&, const litehtml::element::ptr&) override {}
    void on_anchor_click(const litehtml::tchar_t*, const litehtml::element::ptr&) override {}
    void set_cursor(const litehtml::tchar_t*) override {}
    void transform_text(litehtml::tstring&, litehtml::text_transform) override {}
    void import_css(litehtml::tstring&, const litehtml::tstring&, litehtml::tstring&) override {}
    void set_clip(const litehtml::position&, const litehtml::border_radiuses&, bool,
                  bool) override {}
    void del_clip() override {}
    void get_client_rect(litehtml::position& AClient) const override {
        AClient.x = 0;
        AClient.y = 0;
        AClient.width = kLargeur;
        AClient.height = 1080;
    }
    std::shared_ptr<litehtml::element> create_element(
        const litehtml::tchar_t*, const litehtml::string_map&,
        const std::shared_ptr<litehtml::document>&) override {
        return nullptr;
    }
    void get_media_features(litehtml::media_features& AMedia) const override {
        AMedia.type = litehtml::media_type_screen;
        AMedia.width = AMedia.device_width = kLargeur;
        AMedia.height = AMedia.device_height = 1080;
        AMedia.color = 8;
        AMedia.monochrome = 0;
        AMedia.color_index = 256;
        AMedia.resolution = 96;
    }
    void get_language(litehtml::tstring& ALangue, litehtml::tstring& ACulture) const override {
        ALangue = "en";
        ACulture.clear();
    }
};

void BM_Litehtml(benchmark::State& AEtat, TypeSource AType) {
    litehtml::context contexte;
    contexte.load_master_stylesheet(kFeuilleMaitre);
    TConteneurFixe conteneur;
    const std::string source = Source(AType, static_cast<int>(AEtat.range(0)));
    litehtml::document::ptr document =
        litehtml::document::createFromUTF8(source.c_str(), &conteneur, &contexte);
    int hauteur = 0;
    for (auto _ : AEtat) {
        document->render(kLargeur);
        hauteur = document->height();
        benchmark::DoNotOptimize(hauteur);
    }
    AEtat.counters["height_px"] = hauteur;
}

// ---------------------------------------------------------------- engine

void BM_Html(benchmark::State& AEtat, TypeSource AType) {
    vx::THoteMetriquesFixes hote;
    vx::THtmlDocument document(&hote);
    document.SetHTMLString(vx::Utf8VersUtf16(Source(AType, static_cast<int>(AEtat.range(0)))));
    document.PrepareDocument();
    // A measuring draw lays the document out to its end whatever the rect's
    // height; a tall rect keeps what fills it (a textarea) as in a painting.
    const vx::TRect rect{0, 0, kLargeur, vx::kCoordonneeMaxDessin / 2};
    vx::TypeDrawErrors erreurs;
    vx::TRect resultat;
    for (auto _ : AEtat) {
        resultat = document.Draw(rect, {vx::doCalcSize}, erreurs);
        benchmark::DoNotOptimize(resultat);
    }
    if (!erreurs.EstVide()) AEtat.SkipWithError("the document was not laid out to its end");
    AEtat.counters["height_px"] = resultat.Hauteur();
}

// The source read (parsed and styled) and laid out at each iteration: what
// a text shown once costs.
void BM_HtmlLecture(benchmark::State& AEtat, TypeSource AType) {
    const vx::String source = vx::Utf8VersUtf16(Source(AType, static_cast<int>(AEtat.range(0))));
    vx::THoteMetriquesFixes hote;
    const vx::TRect rect{0, 0, kLargeur, vx::kCoordonneeMaxDessin / 2};
    vx::TypeDrawErrors erreurs;
    vx::TRect resultat;
    for (auto _ : AEtat) {
        vx::THtmlDocument document(&hote);
        document.SetHTMLString(source);
        document.PrepareDocument();
        resultat = document.Draw(rect, {vx::doCalcSize}, erreurs);
        benchmark::DoNotOptimize(resultat);
    }
    if (!erreurs.EstVide()) AEtat.SkipWithError("the document was not laid out to its end");
    AEtat.counters["height_px"] = resultat.Hauteur();
}

// ---------------------------------------------------------------- canvas host

void BM_HtmlCanvas(benchmark::State& AEtat, bool APeindre) {
    vx::TBitmap bitmap(kLargeur, 1);
    vx::THoteCanvas hote(bitmap.Canvas());
    vx::THtmlDocument document(&hote);
    document.SetHTMLString(vx::Utf8VersUtf16(SourceParagraphes(static_cast<int>(AEtat.range(0)))));
    document.PrepareDocument();
    vx::TypeDrawErrors erreurs;
    vx::TRect rect{0, 0, kLargeur, vx::kCoordonneeMaxDessin / 2};
    vx::TRect resultat = document.Draw(rect, {vx::doCalcSize}, erreurs);
    if (APeindre) {
        // Painted whole: a bitmap as tall as the measure said.
        rect.Bottom = resultat.Bottom;
        bitmap.SetSize(kLargeur, std::max(1, resultat.Bottom));
        bitmap.Canvas().Brush.Color = vx::clWhite;
        bitmap.Canvas().FillRect(rect);
    }
    const vx::TypeDrawOptions options =
        APeindre ? vx::TypeDrawOptions{} : vx::TypeDrawOptions{vx::doCalcSize};
    for (auto _ : AEtat) {
        erreurs = {};
        resultat = document.Draw(rect, options, erreurs);
        benchmark::DoNotOptimize(resultat);
    }
    if (!erreurs.EstVide()) AEtat.SkipWithError("the document was not laid out to its end");
    AEtat.counters["height_px"] = resultat.Hauteur();
}

void Enregistrer() {
    struct TCas {
        const char* Nom;
        TypeSource Type;
        int Taille;
    };
    const TCas cas[] = {{"Paragraphes", tsParagraphes, kParagraphes},
                        {"Table", tsTable, kLignesTable},
                        {"Listes", tsListes, kElementsListe}};
    for (const TCas& c : cas) {
        const TypeSource type = c.Type;
        benchmark::RegisterBenchmark((std::string("BM_Html") + c.Nom).c_str(),
                                     [type](benchmark::State& e) { BM_Html(e, type); })
            ->Arg(c.Taille)
            ->Arg(2 * c.Taille)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((std::string("BM_Litehtml") + c.Nom).c_str(),
                                     [type](benchmark::State& e) { BM_Litehtml(e, type); })
            ->Arg(c.Taille)
            ->Arg(2 * c.Taille)
            ->Unit(benchmark::kMillisecond);
    }
    auto* imbriquees = benchmark::RegisterBenchmark(
        "BM_HtmlImbriquees", [](benchmark::State& e) { BM_Html(e, tsImbriquees); });
    for (const int p : kProfondeurs) imbriquees->Arg(p);
    imbriquees->Unit(benchmark::kMillisecond);
    auto* esperluettes = benchmark::RegisterBenchmark(
        "BM_HtmlEsperluettes", [](benchmark::State& e) { BM_HtmlLecture(e, tsEsperluettes); });
    for (const int k : kEsperluettesKio) esperluettes->Arg(k);
    esperluettes->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_HtmlCanvasMesure",
                                 [](benchmark::State& e) { BM_HtmlCanvas(e, false); })
        ->Arg(kParagraphesCanvas)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_HtmlCanvasPeinture",
                                 [](benchmark::State& e) { BM_HtmlCanvas(e, true); })
        ->Arg(kParagraphesPeints)
        ->Unit(benchmark::kMillisecond);
}

// The engine's time per KiB of source, document by document.
void ResumerParKio(const vx::bench::TRapportAvecResume& ARapport) {
    struct TLigne {
        std::string Nom;
        std::string Libelle;
        TypeSource Type;
        int Taille;
    };
    std::vector<TLigne> lignes;
    for (const int n : {kParagraphes, 2 * kParagraphes})
        lignes.push_back(
            {"BM_HtmlParagraphes", std::to_string(n) + " paragraphs", tsParagraphes, n});
    for (const int n : {kLignesTable, 2 * kLignesTable})
        lignes.push_back({"BM_HtmlTable", std::to_string(n) + " table rows", tsTable, n});
    for (const int n : {kElementsListe, 2 * kElementsListe})
        lignes.push_back({"BM_HtmlListes", std::to_string(n) + " list items", tsListes, n});
    for (const int p : kProfondeurs)
        lignes.push_back(
            {"BM_HtmlImbriquees", "tables nested " + std::to_string(p), tsImbriquees, p});
    for (const int k : kEsperluettesKio)
        lignes.push_back(
            {"BM_HtmlEsperluettes", std::to_string(k) + " KiB of lone &, read", tsEsperluettes, k});
    std::printf("\n%-30s %10s %10s %10s\n", "Document", "KiB", "ms", "ms/KiB");
    for (const TLigne& l : lignes) {
        const double ms = ARapport.Temps(l.Nom + "/" + std::to_string(l.Taille));
        if (ms <= 0) continue;
        const double kio = static_cast<double>(Source(l.Type, l.Taille).size()) / 1024;
        std::printf("%-30s %10.1f %10.2f %10.4f\n", l.Libelle.c_str(), kio, ms, ms / kio);
    }
}

void Resumer(const vx::bench::TRapportAvecResume& ARapport) {
    struct TLigne {
        const char* Nom;
        const char* Libelle;
        int Taille;
    };
    const TLigne lignes[] = {{"Paragraphes", "paragraphs", kParagraphes},
                             {"Table", "table rows", kLignesTable},
                             {"Listes", "list items", kElementsListe}};
    std::printf("\n%-22s %10s %10s %8s %10s %10s\n", "Document (N)", "html ms", "litehtml", "ratio",
                "html 2N/N", "lite 2N/N");
    for (const TLigne& l : lignes) {
        const std::string n = "/" + std::to_string(l.Taille);
        const std::string n2 = "/" + std::to_string(2 * l.Taille);
        const double nous = ARapport.Temps(std::string("BM_Html") + l.Nom + n);
        const double eux = ARapport.Temps(std::string("BM_Litehtml") + l.Nom + n);
        const double nous2 = ARapport.Temps(std::string("BM_Html") + l.Nom + n2);
        const double eux2 = ARapport.Temps(std::string("BM_Litehtml") + l.Nom + n2);
        if (nous <= 0 || eux <= 0) continue;
        const double ratio = nous / eux;
        const double lineaire = nous2 > 0 ? nous2 / nous : 0;
        std::printf("%-22s %10.2f %10.2f %8.2f %10.2f %10.2f%s%s\n",
                    (std::to_string(l.Taille) + " " + l.Libelle).c_str(), nous, eux, ratio,
                    lineaire, eux2 > 0 ? eux2 / eux : 0, ratio > 1 ? "  (slower)" : "",
                    lineaire > 2.2 ? "  (above 2.2)" : "");
    }
    ResumerParKio(ARapport);
    const double mesure =
        ARapport.Temps("BM_HtmlCanvasMesure/" + std::to_string(kParagraphesCanvas));
    const double peinture =
        ARapport.Temps("BM_HtmlCanvasPeinture/" + std::to_string(kParagraphesPeints));
    if (mesure > 0 || peinture > 0) {
        std::printf(
            "\nCanvas host, real fonts: %d paragraphs measured %.2f ms, "
            "%d paragraphs painted %.2f ms\n",
            kParagraphesCanvas, mesure, kParagraphesPeints, peinture);
    }
}

}  // namespace

int main(int argc, char** argv) {
    vx::bench::AppliquerPolitiqueAllocateur(argc, argv);
    // The canvas host needs the real fonts: Qt offscreen, a pixel for a
    // device pixel, the stand-in families registered.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    vx::ActiverPixelsPhysiques();
    QApplication application(argc, argv);
    vx::InscrirePolicesSubstitution();
    Enregistrer();
    // The two engines and the two sizes are compared side by side: by
    // default each figure is the median of 9 runs, taken in random order,
    // so that the load of other programs on a shared machine (whose memory
    // traffic slows the large documents most) favours none of them. Flags
    // given on the command line come after these and win.
    return vx::bench::ExecuterAvecResume(
        argc, argv, Resumer,
        {"--benchmark_repetitions=9", "--benchmark_enable_random_interleaving=true"});
}
