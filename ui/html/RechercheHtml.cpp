// Hit tests on the rects of the last painting Draw, the texts of nodes and
// of the document, and the word search that highlights what it finds.

#include <algorithm>

#include "foundation/text/Chaine.h"
#include "foundation/text/Normalisation.h"
#include "ui/html/DrawHTML.h"

namespace vx {

namespace {

// Right and bottom edges are outside.
bool Dans(const TRect& R, int AX, int AY) {
    // With half-open edges, a point on the border of two touching rects belongs to just one: of
    // 0..10 and 10..20, x = 10 is in the second.
    return R.Left <= AX && AX < R.Right && R.Top <= AY && AY < R.Bottom;
}

// Tests each rect of the node, since one node can have several; a node without rects contains no
// point.
bool UnRectContient(const THtmlContent& N, int AX, int AY) {
    return std::any_of(N.FRects.begin(), N.FRects.end(),
                       [&](const TRect& R) { return Dans(R, AX, AY); });
}

bool EstTexte(const THtmlContent* N) {
    return THtmlDocument::TestInLineType(N, {hiText});
}

// Positions found in the normalised text are used in the stored one: each
// code unit is mapped on its own and kept when its mapping would change
// the length.
String Normaliser(StringView ATexte, Chaine::TypeSearchSensitives ASens) {
    // The result has exactly one unit per unit of ATexte, so an index found in it is valid in the
    // stored text. The accent step works on the character the case step left. Word and text must
    // go through here with the same options to be comparable.
    String r(ATexte);
    for (Char& c : r) {
        const String un(1, c);
        if (!ASens.Contient(Chaine::TypeSearchSensitive::ssCaseSensitive)) {
            const String m = MajusculesInvariantes(un);
            if (m.size() == 1) c = m[0];
        }
        if (!ASens.Contient(Chaine::TypeSearchSensitive::ssDiacriticsSensitive)) {
            const String s = Chaine::SupprimerAccents(String(1, c));
            if (s.size() == 1) c = s[0];
        }
    }
    return r;
}

}  // namespace

// ---------------------------------------------------------------- hit tests

bool THtmlDocument::HitTest(int AX, int AY, THtmlContent*& AHtmlContent) {
    // Cleared before anything else, so a miss or a document that is not ready gives null.
    AHtmlContent = nullptr;
    if (!DocumentReady()) return false;
    const auto chercher = [&](auto AAccepte) -> THtmlContent* {
        // The flat list is walked from its end, so of several nodes that accept the point the one
        // latest in the list wins.
        for (auto it = FFlatChildNodes.rbegin(); it != FFlatChildNodes.rend(); ++it)
            if (AAccepte(**it)) return *it;
        return nullptr;
    };
    const auto estInline = [](const THtmlContent& N) {
        return dynamic_cast<const THtmlInLine*>(&N) != nullptr;
    };
    // Controls win over the text around them, inner nodes over outer ones.
    THtmlContent* n = chercher([&](const THtmlContent& N) {
        return TestInLineType(&N, {hiInput, hiSelect}) && UnRectContient(N, AX, AY);
    });
    if (!n)
        n = chercher([&](const THtmlContent& N) {
            // For text areas and blocks only the first rect counts; the check for an empty list
            // has to come before front().
            return TestInLineType(&N, {hiTextArea}) && !N.FRects.empty() &&
                   Dans(N.FRects.front(), AX, AY);
        });
    if (!n)
        n = chercher(
            [&](const THtmlContent& N) { return estInline(N) && UnRectContient(N, AX, AY); });
    if (!n)
        n = chercher([&](const THtmlContent& N) {
            return !estInline(N) && !N.FRects.empty() && Dans(N.FRects.front(), AX, AY);
        });
    if (!n && !FRects.empty() && Dans(FRects.front(), AX, AY)) n = this;
    AHtmlContent = n;
    return n != nullptr;
}

bool THtmlDocument::HitTestBlock(int AX, int AY, TypeHtmlsBlock ABlockTypes,
                                 THtmlBlock*& AHtmlBlock) {
    if (!DocumentReady()) return false;
    // Returns the last matching block in the flat list. Unlike HitTest, a miss leaves AHtmlBlock
    // as the caller had it, so the return value must be tested first.
    for (auto it = FFlatChildNodes.rbegin(); it != FFlatChildNodes.rend(); ++it) {
        if (TestBlockType(*it, ABlockTypes) && UnRectContient(**it, AX, AY)) {
            AHtmlBlock = static_cast<THtmlBlock*>(*it);
            return true;
        }
    }
    return false;
}

bool THtmlDocument::HitTestInline(int AX, int AY, TypeHtmlsInLine AInlineTypes,
                                  THtmlInLine*& AHtmlInLine) {
    if (!DocumentReady()) return false;
    for (auto it = FFlatChildNodes.rbegin(); it != FFlatChildNodes.rend(); ++it) {
        // Tests the single rect of GetZoneRect and not each entry of FRects, so the answer can
        // differ from HitTest's. A miss leaves AHtmlInLine unchanged.
        if (TestInLineType(*it, AInlineTypes) && Dans((*it)->GetZoneRect(), AX, AY)) {
            AHtmlInLine = static_cast<THtmlInLine*>(*it);
            return true;
        }
    }
    return false;
}

void THtmlDocument::GetContentsAt(TPosHtml APt, std::vector<THtmlBlock*>& ABlocks,
                                  std::vector<THtmlInLine*>& AInlines) {
    ABlocks.clear();
    AInlines.clear();
    if (!DocumentReady()) return;
    // Walked forwards, so both lists keep the flat list's order, and every node touched is kept,
    // not just one.
    for (THtmlContent* n : FFlatChildNodes) {
        // A node that noted no rects of its own is tested by its zone instead.
        const bool touche = n->FRects.empty() ? Dans(n->GetZoneRect(), APt.X, APt.Y)
                                              : UnRectContient(*n, APt.X, APt.Y);
        if (!touche) continue;
        if (auto* b = dynamic_cast<THtmlBlock*>(n))
            ABlocks.push_back(b);
        else
            AInlines.push_back(static_cast<THtmlInLine*>(n));
    }
}

// The climb starts at the node itself, so a link given directly is returned. It ends at the first
// block: a link placed around a block is not found from inside that block.
THtmlContent* THtmlDocument::GetAHrefParent(THtmlContent* AHC) {
    for (THtmlContent* n = AHC; n; n = n->FParent) {
        if (dynamic_cast<THtmlBlock*>(n)) return nullptr;
        if (TestInLineType(n, {hiA})) return n;
    }
    return nullptr;
}

// ---------------------------------------------------------------- texts

String THtmlDocument::GetNodeText(const THtmlContent* AHC) {
    // Depth first, the node's own text before its children's, with nothing put between the pieces.
    // A null node gives an empty string.
    String r;
    if (!AHC) return r;
    if (EstTexte(AHC)) r += static_cast<const THtmlInLine*>(AHC)->FClearText;
    for (const auto& e : AHC->FChildNodes) r += GetNodeText(e.get());
    return r;
}

String THtmlDocument::ToPlainText(StringView ASep) {
    if (!DocumentReady()) PrepareDocument();
    // A separator of more than one character never equals one character,
    // so it is always put in.
    const auto estSep = [&](Char c) { return ASep.size() == 1 && ASep[0] == c; };
    String r;
    for (const THtmlContent* n : FFlatChildNodes) {
        if (!EstTexte(n)) continue;
        const String& t = static_cast<const THtmlInLine*>(n)->FClearText;
        if (t.empty()) continue;
        // A separator is added only if neither side already has one: with a space, "ab" and "cd"
        // give "ab cd", and so do "ab " and "cd".
        if (!r.empty() && !estSep(r.back()) && !estSep(t.front())) r += ASep;
        r += t;
    }
    const auto blanc = [](Char c) { return c <= u' '; };
    const auto debut = std::find_if_not(r.begin(), r.end(), blanc);
    const auto fin = std::find_if_not(r.rbegin(), r.rend(), blanc).base();
    // In a text made only of blanks, debut reaches the end and fin the beginning, so the test
    // fails and the result is empty. Control characters count as blanks too.
    return debut < fin ? String(debut, fin) : String();
}

// ---------------------------------------------------------------- search

std::vector<THtmlContent*> THtmlDocument::SearchWords(
    const std::vector<String>& AWords, Chaine::TypeSearchSensitives ASearchSensitives) {
    // Receives the text nodes inside the highlights, not the spans, grouped by word in the order
    // of AWords. The tree owns them, so the pointers last no longer than it does.
    std::vector<THtmlContent*> resultat;
    // Earlier highlights go with the old tree.
    PrepareDocument();

    // A node made by the search: in the tree after APrecedent, in the flat
    // list at the end.
    const auto inserer = [this](std::unique_ptr<THtmlContent> ANoeud, THtmlContent* AParent,
                                THtmlContent* APrecedent) {
        THtmlContent* n = ANoeud.get();
        n->SetParent(AParent);
        n->FProfondeur = AParent->FProfondeur + 1;
        n->FDocument = this;
        n->SetDrawFunc();
        FFlatChildNodes.push_back(n);
        auto& enfants = AParent->FChildNodes;
        auto position = enfants.end();
        // APrecedent must be a child of AParent, because the position is one past the place where
        // it is found. Null means the node goes last.
        if (APrecedent)
            position = std::find_if(enfants.begin(), enfants.end(),
                                    [&](const auto& E) { return E.get() == APrecedent; }) +
                       1;
        enfants.insert(position, std::move(ANoeud));
        return n;
    };
    const auto nouveauTexte = [](StringView ATexte) {
        auto t = std::make_unique<THtmlInLine>(hiText);
        t->FState = closed;
        t->FClearText = String(ATexte);
        return t;
    };

    for (const String& motBrut : AWords) {
        // An empty word would be found everywhere, for ever.
        if (motBrut.empty()) continue;
        const String mot = Normaliser(motBrut, ASearchSensitives);
        std::vector<THtmlContent*> trouves;
        // Counted by index because inserer appends to this list during the loop. The new nodes
        // land above i and are not visited for this word; the next word starts from the new size
        // and searches the split texts as well.
        for (std::size_t i = FFlatChildNodes.size(); i-- > 0;) {
            if (!EstTexte(FFlatChildNodes[i])) continue;
            auto* courant = static_cast<THtmlInLine*>(FFlatChildNodes[i]);
            THtmlContent* parent = courant->FParent;
            if (!parent) continue;
            String t = courant->FClearText;
            // Each text node is searched alone, so a word spread over two nodes is not found.
            String n = Normaliser(t, ASearchSensitives);
            std::vector<THtmlContent*> dansCeNoeud;
            // Each match splits the node into text before, highlight and rest. With "ab" in
            // "abcab", the first match has nothing before it and leaves "cab"; the second leaves
            // "c", a highlight and an empty text.
            for (std::size_t p = n.find(mot); p != String::npos; p = n.find(mot)) {
                const String avant = t.substr(0, p);
                if (!avant.empty()) courant->FClearText = avant;
                auto marque = std::make_unique<THtmlInLine>(hiSpan);
                marque->FInternalUse = true;
                marque->FColors[fcsBkg] = clHighlight;
                marque->FColors[fcsFont] = clHighlightText;
                marque->FColors[fcsFrame] = clNone;
                THtmlContent* surligne = inserer(std::move(marque), parent, courant);
                dansCeNoeud.push_back(
                    inserer(nouveauTexte(StringView(t).substr(p, mot.size())), surligne, nullptr));
                const String reste = t.substr(p + mot.size());
                // With text before the match, courant keeps it and a new node after the highlight
                // takes the rest, becoming the node to split next. Without, courant is reused for
                // the rest.
                if (!avant.empty()) {
                    courant =
                        static_cast<THtmlInLine*>(inserer(nouveauTexte(reste), parent, surligne));
                } else {
                    courant->FClearText = reste;
                    // The text goes after its highlight.
                    auto& enfants = parent->FChildNodes;
                    const auto ici =
                        std::find_if(enfants.begin(), enfants.end(),
                                     [&](const auto& E) { return E.get() == courant; });
                    // inserer put the highlight just after courant, so swapping the two neighbours
                    // gives the right order.
                    std::iter_swap(ici, ici + 1);
                }
                // Both strings lose the same length, so indexes keep matching. Search resumes
                // after the match and matches never overlap: "aa" is found once in "aaa".
                t.erase(0, p + mot.size());
                n.erase(0, p + mot.size());
            }
            // Nodes are visited from the last: each one's matches go in
            // front, so that the list follows the document.
            trouves.insert(trouves.begin(), dansCeNoeud.begin(), dansCeNoeud.end());
        }
        resultat.insert(resultat.end(), trouves.begin(), trouves.end());
    }
    // Set on each search, so one that finds nothing, or is given only empty words, clears it.
    FWordsSelected = !resultat.empty();
    return resultat;
}

}  // namespace vx
