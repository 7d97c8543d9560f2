// The document: the root node, the parser that turns a source into the
// tree, the repair of misplaced table content and the automatic colours.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cwctype>
#include <functional>
#include <unordered_set>

#include "foundation/core/Exception.h"
#include "foundation/text/ChainesBase.h"
#include "foundation/text/Normalisation.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/html/DecodageEntites.h"
#include "ui/html/DrawHTML.h"

namespace vx {

using namespace VXHTMLUtils;

namespace {

// ASCII is tested by range, so the usual tag names do not depend on the locale. Only characters
// from 0x80 up are put to iswalpha.
bool EstLettre(Char C) {
    if ((C >= u'a' && C <= u'z') || (C >= u'A' && C <= u'Z')) return true;
    return C >= 0x80 && std::iswalpha(static_cast<wint_t>(C));
}

// The result is in days: 0.864 seconds is 0.00001. The steady clock keeps a difference of two
// readings from going negative when the system time is changed.
double Maintenant() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count() / 86400.0;
}

// Closing a node closes its whole subtree, so the end tag of a table also closes a cell left open
// inside it.
void FermerTout(THtmlContent* ANode) {
    ANode->FState = closed;
    for (auto& e : ANode->FChildNodes) FermerTout(e.get());
}

}  // namespace

THtmlDocument::THtmlDocument(IHoteHtml* AHote) : FHote(AHote) {
    FDocument = this;
    Reset();
}

THtmlDocument::~THtmlDocument() {
    // The callback runs while the tree still exists. The flat list holds plain pointers to nodes
    // owned through FChildNodes, so it is emptied before they are destroyed.
    if (FOnDestroy) FOnDestroy(this);
    FFlatChildNodes.clear();
    FChildNodes.clear();
}

void THtmlDocument::Vider() {
    InvaliderReprises();
    FEnfantsAtteints = std::numeric_limits<std::size_t>::max();
    // FOuverts and the flat list do not own their nodes: they go first, so that no list points to
    // a destroyed node.
    FOuverts.clear();
    FFlatChildNodes.clear();
    FChildNodes.clear();
}

// The source and the tree go along with the formats, so a source has to be set after this call, as
// SetHTMLString does. The zoom, the margin and FCouleursAuto are kept.
void THtmlDocument::Reset() {
    InvaliderReprises();
    FPrepareTime = 0;
    FLoaded = false;
    FTxtOverflowAttribute = toaEllipsis;
    FWhiteSpace = whsNormal;
    SetDefaultFont(u"Arial", 8, {});
    FHTMLString.clear();
    FColors[fcsFont] = clWindowText;
    Vider();
    FVClEnabled = true;
    FOverrideFtClr = TColor(0);
}

void THtmlDocument::SetHTMLString(StringView AValue) {
    Reset();
    FHTMLString = String(AValue);
}

void THtmlDocument::SetDefaultFont(StringView AFontName, int AFontSize, TFontStyles AFontStyles) {
    InvaliderReprises();
    FftName = String(AFontName);
    FftSize = AFontSize;
    FFtUnit = puPt;
    FftStyles = AFontStyles;
}

void THtmlDocument::SetZoomFactor(float AValue) {
    // A factor out of range is ignored and the current one stays. One within 0.1 of a whole number
    // snaps to it: 1.95 becomes 2, while 1.5 is kept.
    if (AValue < 0.25f || AValue > 8.0f) return;
    InvaliderReprises();
    const float entier = std::round(AValue);
    FZoomFactor = std::fabs(AValue - entier) <= 0.1f ? entier : AValue;
}

int THtmlDocument::GetDocMargin() const {
    // -1 stands for a margin that was not set and gives 3, scaled like an explicit one.
    return RealDPISize(FDocMargin == -1 ? 3 : FDocMargin);
}

void THtmlDocument::SetCouleursAuto(bool AValue) {
    FCouleursAuto = AValue;
    // This also drops the source: the caller has to set it again after changing the mode.
    Reset();
}

bool THtmlDocument::TestBlockType(const THtmlContent* AHC, TypeHtmlsBlock ATypes) {
    auto* b = dynamic_cast<const THtmlBlock*>(AHC);
    // The document is itself a THtmlBlock, so it is excluded explicitly and never passes for a
    // table or a row. A null node gives false.
    return b && !dynamic_cast<const THtmlDocument*>(AHC) && ATypes.Contient(b->FBlockType);
}

bool THtmlDocument::TestInLineType(const THtmlContent* AHC, TypeHtmlsInLine ATypes) {
    auto* i = dynamic_cast<const THtmlInLine*>(AHC);
    return i && ATypes.Contient(i->FInLineType);
}

TColor THtmlDocument::AutoColorWindow() const {
    return FCouleursAuto ? VXJeuxCouleurs::CouleurFondInverse() : TColor(0xFFFFFF);
}
TColor THtmlDocument::AutoColorDisabledFrame() const {
    return FCouleursAuto ? VXJeuxCouleurs::CouleurGrisMoyen() : TColor(0x808080);
}
TColor THtmlDocument::AutoColorDisabledText() const {
    return FCouleursAuto ? VXJeuxCouleurs::CouleurTexte(false) : clGrayText;
}
TColor THtmlDocument::AutoColorText() const {
    return FCouleursAuto ? VXJeuxCouleurs::CouleurPremierPlan() : TColor(0);
}

TColor THtmlDocument::AutoColorChipsFrame() const {
    return FCouleursAuto && VXJeuxCouleurs::EstModeSombre() ? TColor(0xC0C0C0) : TColor(0x808080);
}
TColor THtmlDocument::AutoColorChipsBkg() const {
    return FCouleursAuto && VXJeuxCouleurs::EstModeSombre() ? TColor(0x808080) : TColor(0xC0C0C0);
}

TColor THtmlDocument::AutoColor(TColor AColor) const {
    if (!FCouleursAuto) return AColor;
    // TColor keeps red in the low byte, so 0x0000FF is pure red and 0xFF0000 pure blue. These
    // three come before the selection test because their replacements take FSelected into account.
    if (AColor == TColor(0x0000FF)) return VXJeuxCouleurs::CouleurRouge(FSelected);
    if (AColor == TColor(0x008000)) return VXJeuxCouleurs::CouleurVerte(FSelected);
    if (AColor == TColor(0xFF0000)) return VXJeuxCouleurs::CouleurBleue(FSelected);
    if (FSelected) return clHighlightText;
    if (AColor == TColor(0) || AColor == clNone || AColor == clWindowText)
        return VXJeuxCouleurs::CouleurTexte(true);
    if (AColor == CouleurLien)
        return VXJeuxCouleurs::EstModeSombre() ? TColor(0xEF8958) : CouleurLien;
    if (AColor == clGrayText) return VXJeuxCouleurs::CouleurGrisMoyen();
    return AColor;
}

String THtmlDocument::InscrireObjetHote(void* AObjet) {
    const std::uint64_t id = FProchainObjet++;
    FObjetsHote[id] = AObjet;
    static constexpr char16_t kChiffres[] = u"0123456789ABCDEF";
    String r;
    // Digits are inserted at the front, lowest first: 26 gives "A", then "1A". ObjetHote reads it
    // back as 1 * 16 + 10.
    for (std::uint64_t v = id; v; v >>= 4) r.insert(r.begin(), kChiffres[v & 0xF]);
    return r;
}

void* THtmlDocument::ObjetHote(StringView AId) const {
    // Sixteen hexadecimal digits fill 64 bits exactly, so a longer text is refused before it can
    // overflow. Any other character, or an id that is not registered, gives null.
    if (AId.empty() || AId.size() > 16) return nullptr;
    std::uint64_t id = 0;
    for (Char c : AId) {
        int d;
        if (c >= u'0' && c <= u'9')
            d = c - u'0';
        else if (c >= u'A' && c <= u'F')
            d = c - u'A' + 10;
        else if (c >= u'a' && c <= u'f')
            d = c - u'a' + 10;
        else
            return nullptr;
        id = id * 16 + static_cast<std::uint64_t>(d);
    }
    const auto it = FObjetsHote.find(id);
    return it == FObjetsHote.end() ? nullptr : it->second;
}

void THtmlDocument::OublierObjetsHote() {
    // The objects themselves are not deleted. The counter is not set back either, so an id given
    // out earlier does not come to mean a newer object.
    FObjetsHote.clear();
}

// ---------------------------------------------------------------- parsing

THtmlContent* THtmlDocument::GetLastOpenedNode() const {
    // The search runs from the innermost node outwards. With nothing open, the document itself
    // receives the content, so the result is never null.
    for (auto it = FOuverts.rbegin(); it != FOuverts.rend(); ++it)
        if ((*it)->IsOpened()) return *it;
    return const_cast<THtmlDocument*>(this);
}

THtmlBlock* THtmlDocument::GetLastOpenedBlock() const {
    for (auto it = FOuverts.rbegin(); it != FOuverts.rend(); ++it)
        if (auto* b = dynamic_cast<THtmlBlock*>(*it); b && b->FState == opened) return b;
    return const_cast<THtmlDocument*>(this);
}

// Null means an unknown name or a tree already too deep; the tag is then skipped, but the text
// after it still goes to the node that is open.
THtmlContent* THtmlDocument::OpenTag(StringView AName) {
    THtmlContent* noeud = nullptr;
    TypeHtmlBlock b;
    TypeHtmlInLine i;
    if (BlockTypeFromName(AName, b)) {
        // A block is hung under the last open block even when an inline is open: in "<b><p>", the
        // p becomes a sibling of the b, not its child.
        THtmlBlock* parent = GetLastOpenedBlock();
        if (parent->FProfondeur >= kProfondeurMax) return nullptr;
        noeud = parent->AddBlockChild(b);
    } else if (InLineTypeFromName(AName, i)) {
        THtmlContent* parent = GetLastOpenedNode();
        if (parent->FProfondeur >= kProfondeurMax) return nullptr;
        noeud = parent->AddInlineChild(i);
    }
    // A node that is not left open takes no content, so it stays off the stack.
    if (noeud && noeud->IsOpened()) FOuverts.push_back(noeud);
    return noeud;
}

void THtmlDocument::CloseTag(StringView AName) {
    if (FFlatChildNodes.empty()) return;
    TypeHtmlBlock b;
    TypeHtmlInLine i;
    THtmlContent* aFermer = nullptr;
    if (BlockTypeFromName(AName, b)) {
        for (auto it = FOuverts.rbegin(); it != FOuverts.rend() && !aFermer; ++it)
            if (auto* n = dynamic_cast<THtmlBlock*>(*it); n && n->FBlockType == b) aFermer = n;
        // An end tag that closes nothing is a stray one: it is ignored, so
        // that the text after it is kept.
    } else if (InLineTypeFromName(AName, i)) {
        for (auto it = FOuverts.rbegin(); it != FOuverts.rend() && !aFermer; ++it)
            if (auto* n = dynamic_cast<THtmlInLine*>(*it); n && n->FInLineType == i) aFermer = n;
    }
    if (!aFermer) return;
    FermerTout(aFermer);
    // Entries are removed by state rather than popped down to aFermer: after "<b><p></b>" the p
    // lies above the b on the stack without being its descendant, and it has to stay open.
    FOuverts.erase(std::remove_if(FOuverts.begin(), FOuverts.end(),
                                  [](const THtmlContent* n) { return n->FState == closed; }),
                   FOuverts.end());
}

void THtmlDocument::AddText(StringView AText) {
    THtmlContent* n = GetLastOpenedNode();
    String t(AText);
    if (TestInLineType(n, {hiInput, hiTextArea})) {
        SupprimerCaracteres(t, u"\t\n", true);
    } else if (TestInLineType(n, {hiPre})) {
        SupprimerCaracteres(t, u"\n", true);
    } else {
        // The indentation between tags, as in "<tr> <td>", makes no text node. The test comes
        // before the entities are decoded, so a run holding only "&nbsp;" is kept.
        if (std::all_of(t.begin(), t.end(), [](Char c) { return c <= 32; })) return;
        SupprimerCaracteres(t, u"\t\n\r", false);
    }
    if (t.empty()) return;
    const String decode = DecoderEntitesTolerant(t);
    if (auto* option = dynamic_cast<THtmlInLine*>(n); option && option->FInLineType == hiOption) {
        // An option keeps its text in itself rather than in a child, and a later run replaces the
        // earlier one.
        option->FClearText = decode;
        return;
    }
    if (THtmlInLine* texte = n->AddInlineChild(hiText)) texte->FClearText = decode;
}

// The work goes in three steps: strip the declarations, scan the source into a tree, then move or
// drop what does not belong in a table. True means that at least one node remains.
bool THtmlDocument::PrepareDocument() {
    FPrepareTime = 0;
    Vider();
    FWordsSelected = false;
    // The ratio is relative to 96 pixels per inch: 120 gives 1.25. Without a host, or with an
    // unusable value, it is 1.
    FCnvsFontRatio = FHote ? FHote->PixelsParPouce() / 96.0 : 1.0;
    if (FCnvsFontRatio <= 0) FCnvsFontRatio = 1.0;
    if (FHTMLString.empty()) return false;
    const double debut = Maintenant();
    FDocument = this;

    // Declarations and comments go, each up to the first ">" after "<!".
    for (;;) {
        const auto a = FHTMLString.find(u"<!");
        if (a == String::npos) break;
        const auto b = FHTMLString.find(u'>', a);
        // An unclosed "<!" ends the loop and stays in the source. The scan below then treats it as
        // text, since "!" does not start a tag.
        if (b == String::npos) break;
        FHTMLString.erase(a, b - a + 1);
    }

    FState = opened;
    const String& s = FHTMLString;
    const std::size_t n = s.size();
    // t marks the start of the text not yet added and p the scan position. After each tag both
    // stand just past its ">".
    std::size_t t = 0;
    std::size_t p = 0;
    // ABarre lets a slash end the name, so that "<br/>" reads as "br".
    auto finNom = [&](std::size_t ADepart, bool ABarre) {
        std::size_t q = ADepart;
        while (q < n && s[q] != u' ' && s[q] != u'>' && !(ABarre && s[q] == u'/')) ++q;
        return q;
    };
    try {
        while (p < n) {
            // The next "<" that starts a tag: a "<" before anything but "/" or
            // a letter is text.
            for (;;) {
                p = s.find(u'<', p);
                if (p == String::npos) {
                    p = n;
                    break;
                }
                if (p + 1 < n && (s[p + 1] == u'/' || EstLettre(s[p + 1]))) break;
                ++p;
            }
            // Pending text is added before the tag is handled, so it lands in the node that was
            // open in front of that tag.
            if (t < p) AddText(StringView(s).substr(t, p - t));
            if (p >= n) break;
            ++p;
            // This read stays within the source: the search above stops at a tag only when a
            // character follows the "<".
            if (s[p] == u'/') {
                ++p;
                const std::size_t fin = finNom(p, false);
                CloseTag(MinusculesInvariantes(StringView(s).substr(p, fin - p)));
                p = s.find(u'>', fin);
                p = p == String::npos ? n : p + 1;
                t = p;
            } else {
                const std::size_t fin = finNom(p, true);
                THtmlContent* noeud =
                    OpenTag(MinusculesInvariantes(StringView(s).substr(p, fin - p)));
                const std::size_t ferme = s.find(u'>', fin);
                p = ferme == String::npos ? n : ferme + 1;
                t = p;
                // The zone runs from the end of the name to the ">" included, which lets
                // ParseAttributes see that a last attribute without a value is finished.
                if (noeud) ParseAttributes(noeud, StringView(s).substr(fin, p - fin));
            }
        }
    } catch (const Exception&) {
        // A node the tree refuses ends the scan; what was built stays.
    }

    try {
        std::size_t i = 0;
        while (i < FFlatChildNodes.size()) {
            THtmlContent* noeud = FFlatChildNodes[i];
            // Only the direct parent counts: a table takes rows and captions, a row takes cells.
            // Text inside a cell is therefore left alone.
            const bool horsTable =
                (TestBlockType(noeud->FParent, {hbTable}) &&
                 !TestBlockType(noeud, {hbTr, hbCaption})) ||
                (TestBlockType(noeud->FParent, {hbTr}) && !TestBlockType(noeud, {hbTd, hbTh}));
            if (horsTable) {
                // A moved node leaves index i and comes back before its table, so the next node to
                // check is at i + 1. In [table, tr, x, y] with i = 2, the list becomes [x, table,
                // tr, y] and y is at 3. A dropped node brings the next one to i itself.
                if (EjectTableNode(noeud)) ++i;
            } else {
                ++i;
            }
        }
    } catch (const Exception&) {
    }
    FOuverts.clear();
    FState = closed;
    FPrepareTime = Maintenant() - debut;
    return !FFlatChildNodes.empty();
}

void THtmlDocument::RetirerDeLaListe(THtmlContent* ANode) {
    FFlatChildNodes.erase(std::remove(FFlatChildNodes.begin(), FFlatChildNodes.end(), ANode),
                          FFlatChildNodes.end());
}

bool THtmlDocument::EjectTableNode(THtmlContent* AHC) {
    InvaliderReprises();
    FEnfantsAtteints = std::numeric_limits<std::size_t>::max();
    THtmlContent* parent = AHC->FParent;
    if (!parent) return false;
    auto& freres = parent->FChildNodes;
    const auto it =
        std::find_if(freres.begin(), freres.end(), [&](const auto& e) { return e.get() == AHC; });
    if (it == freres.end()) return false;
    // From here the local pointer owns the node: unless it is handed over below, the node is
    // destroyed on return. That is why it also leaves the flat list now.
    std::unique_ptr<THtmlContent> noeud = std::move(*it);
    freres.erase(it);
    noeud->FParent = nullptr;
    RetirerDeLaListe(AHC);

    // The search starts above the parent, so a stray child of a row finds the table around that
    // row.
    THtmlContent* table = parent->FParent;
    while (table && !TestBlockType(table, {hbTable})) table = table->FParent;
    if (!table) {
        // Its descendants die with it: none may stay in the flat list.
        std::unordered_set<const THtmlContent*> descendants;
        std::function<void(const THtmlContent*)> recueillir = [&](const THtmlContent* N) {
            for (const auto& e : N->FChildNodes) {
                descendants.insert(e.get());
                recueillir(e.get());
            }
        };
        recueillir(AHC);
        if (!descendants.empty())
            FFlatChildNodes.erase(
                std::remove_if(FFlatChildNodes.begin(), FFlatChildNodes.end(),
                               [&](const THtmlContent* n) { return descendants.count(n) != 0; }),
                FFlatChildNodes.end());
        return false;
    }
    THtmlContent* dessus = table->FParent;
    if (!dessus) return true;
    auto& liste = dessus->FChildNodes;
    const auto place =
        std::find_if(liste.begin(), liste.end(), [&](const auto& e) { return e.get() == table; });
    noeud->SetParent(dessus);
    liste.insert(place, std::move(noeud));
    // The flat list follows the tree: the node goes just before the table in both, so later walks
    // meet it first.
    FFlatChildNodes.insert(std::find(FFlatChildNodes.begin(), FFlatChildNodes.end(), table), AHC);
    return true;
}

bool THtmlDocument::AppendDocument(StringView AHTML) {
    InvaliderReprises();
    if (FChildNodes.empty()) {
        FHTMLString = String(AHTML);
        return PrepareDocument();
    }
    // The new source is parsed on its own, so tags left open in the existing tree do not swallow
    // it. If nothing comes of it, the current tree and source stay as they were.
    THtmlDocument temporaire(FHote);
    temporaire.SetHTMLString(AHTML);
    const bool r = temporaire.PrepareDocument();
    if (r) {
        for (auto& e : temporaire.FChildNodes) FChildNodes.push_back(std::move(e));
        temporaire.FChildNodes.clear();
        for (THtmlContent* noeud : temporaire.FFlatChildNodes) {
            // The temporary document ends with this call, so each node taken over has to point to
            // this one. Only top-level nodes also change parent.
            noeud->FDocument = this;
            if (noeud->FParent == &temporaire) noeud->FParent = this;
            FFlatChildNodes.push_back(noeud);
        }
        temporaire.FFlatChildNodes.clear();
        FHTMLString += AHTML;
        FPrepareTime += temporaire.FPrepareTime;
    }
    return r;
}

// ---------------------------------------------------------------- attributes

void THtmlDocument::ParseAttributes(THtmlContent* ANode, StringView AZone) {
    const std::size_t n = AZone.size();
    std::size_t p = 0;
    auto appliquer = [&](StringView AProp, std::uint8_t AAttr, StringView AValeur) {
        // A faulty value (a number that does not read) skips this attribute
        // or declaration only.
        try {
            // Only conversion errors are absorbed here. Another Exception goes up to
            // PrepareDocument and ends the scan.
            ANode->ApplyAttribute(AProp, AAttr, AValeur);
        } catch (const EConvertError&) {
        }
    };
    while (p < n) {
        if (AZone[p] == u' ') {
            ++p;
            continue;
        }
        std::size_t fin = p;
        while (fin < n && AZone[fin] != u' ' && AZone[fin] != u'/' && AZone[fin] != u'=' &&
               AZone[fin] != u'>')
            ++fin;
        if (fin > p) {
            const String nom = MinusculesInvariantes(AZone.substr(p, fin - p));
            const int k = PositionDans(NomsAttributsHtml, nom);
            if (k >= 0) {
                const Char suivant = fin < n ? AZone[fin] : u'>';
                if (suivant == u'=') {
                    // A value has to be in double quotes right after the "=". Otherwise the
                    // remaining attributes of the tag are dropped, while those already applied
                    // stay.
                    if (fin + 1 >= n || AZone[fin + 1] != u'"') return;
                    const std::size_t debut = fin + 2;
                    const std::size_t guillemet = AZone.find(u'"', debut);
                    if (guillemet == StringView::npos) return;
                    if (guillemet > debut) {
                        const StringView valeur = AZone.substr(debut, guillemet - debut);
                        if (k != atStyle) {
                            std::size_t b = 0;
                            while (b < valeur.size() && valeur[b] == u' ') ++b;
                            appliquer({}, static_cast<std::uint8_t>(k), valeur.substr(b));
                        } else {
                            // "color: red; width:5" is applied as "color" with "red", then "width"
                            // with "5". Only a semicolon ends a value, so a colon inside it is
                            // kept.
                            std::size_t q = 0;
                            while (q < valeur.size()) {
                                while (q < valeur.size() && valeur[q] == u' ') ++q;
                                const std::size_t deuxPoints = valeur.find(u':', q);
                                if (deuxPoints == StringView::npos) {
                                    // A remainder without a colon, even just the spaces after a
                                    // last semicolon, is passed once with an empty property and
                                    // value, and the style ends there.
                                    appliquer({}, atStyle, {});
                                    break;
                                }
                                const String prop =
                                    Trim(MinusculesInvariantes(valeur.substr(q, deuxPoints - q)));
                                std::size_t v = deuxPoints + 1;
                                while (v < valeur.size() && valeur[v] == u' ') ++v;
                                std::size_t finV = valeur.find(u';', v);
                                if (finV == StringView::npos) finV = valeur.size();
                                appliquer(prop, atStyle, valeur.substr(v, finV - v));
                                q = finV + 1;
                            }
                        }
                    }
                    // The scan resumes after the closing quote, so words inside a value are not
                    // taken for attribute names.
                    fin = guillemet;
                } else if (suivant == u' ' || suivant == u'>') {
                    if (PositionDans(NomsAttributsSansValeur, nom) >= 0)
                        appliquer({}, static_cast<std::uint8_t>(k), {});
                } else if (suivant == u'/') {
                    // A slash ends an attribute without a value only when ">" comes right after
                    // it, as at the end of a self-closed tag.
                    if (fin + 1 < n && AZone[fin + 1] == u'>' &&
                        PositionDans(NomsAttributsSansValeur, nom) >= 0)
                        appliquer({}, static_cast<std::uint8_t>(k), {});
                }
            }
            p = fin;
        }
        // This steps over the character that stopped the name, and also moves on when no name was
        // read, as at "/" or ">".
        ++p;
    }
}

}  // namespace vx
