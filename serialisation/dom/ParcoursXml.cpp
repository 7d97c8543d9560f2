/*
 * Walks an XML file with libxml2's streaming reader and hands a visitor the texts found in each
 * element at the end of a given path. The file is read into memory whole, but only the matching
 * elements are expanded into trees; other subtrees are skipped. The visitor is called during the
 * walk, so it may already have received rows when the result turns out false because of an error
 * further on.
 */
#include "serialisation/dom/ParcoursXml.h"

#include <libxml/parser.h>
#include <libxml/xmlreader.h>

#include <climits>
#include <memory>
#include <string>
#include <string_view>

#include "foundation/core/Exception.h"
#include "foundation/streams/FileStream.h"
#include "serialisation/dom/VerificationTexteXml.h"

namespace vx {

namespace {

struct LibererLecteur {
    void operator()(xmlTextReaderPtr r) const { xmlFreeTextReader(r); }
};

// A null or empty text counts as blank.
bool EstBlanc(const xmlChar* s) {
    if (!s) return true;
    for (; *s; ++s)
        if (*s != ' ' && *s != '\t' && *s != '\r' && *s != '\n') return false;
    return true;
}

// The texts under N in document order, as a load keeps them: a blank text
// beside other nodes is layout, dropped unless under xml:space="preserve".
void Textes(xmlNodePtr N, std::string& ATexte) {
    for (xmlNodePtr c = N->children; c; c = c->next) {
        switch (c->type) {
            case XML_TEXT_NODE:
                // Blanks around a child element are dropped, but a single blank that is the whole
                // content stays, as it has no neighbour. CDATA is kept even when blank.
                if ((c->prev || c->next) && EstBlanc(c->content) &&
                    xmlNodeGetSpacePreserve(c->parent) != 1)
                    break;
                [[fallthrough]];
            case XML_CDATA_SECTION_NODE:
                if (c->content) ATexte += reinterpret_cast<const char*>(c->content);
                break;
            case XML_ELEMENT_NODE:
                Textes(c, ATexte);
                break;
            default:
                break;
        }
    }
}

bool MemeNom(const xmlChar* ANom, const std::string& AAttendu) {
    return ANom && AAttendu == reinterpret_cast<const char*>(ANom);
}

}  // namespace

bool ParcourirElementsXml(const String& AFichier, const std::vector<String>& AChemin,
                          StringView AEnfant,
                          const std::function<bool(const std::vector<String>&)>& AVisiteur) {
    if (AChemin.empty()) return false;
    Octets octets;
    try {
        TFileStream f(AFichier, fmOpenRead);
        octets.resize(static_cast<std::size_t>(f.GetSize()));
        if (!octets.empty()) f.ReadBuffer(octets.data(), static_cast<std::int64_t>(octets.size()));
    } catch (const Exception&) {
        return false;
    }
    // The reader takes its size as an int, so anything above INT_MAX is refused before the cast.
    if (octets.empty() || octets.size() > static_cast<std::size_t>(INT_MAX)) return false;
    std::vector<std::string> chemin;
    for (const String& n : AChemin) chemin.push_back(DOM::EnUtf8(n));
    const std::string enfant = DOM::EnUtf8(AEnfant);
    // The reader counts the root as depth 0, so a path of three names ends at depth 2.
    const int profondeur = static_cast<int>(chemin.size()) - 1;

    xmlInitParser();
    std::unique_ptr<xmlTextReader, LibererLecteur> lecteur(xmlReaderForMemory(
        reinterpret_cast<const char*>(octets.data()), static_cast<int>(octets.size()), nullptr,
        nullptr, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
    if (!lecteur) return false;
    xmlTextReaderPtr r = lecteur.get();
    // Whether each open element from the root down is on the path.
    std::vector<bool> surChemin;
    int etat = xmlTextReaderRead(r);
    while (etat == 1) {
        const int type = xmlTextReaderNodeType(r);
        // No declaration of a document type is read: a load refuses them.
        if (type == XML_READER_TYPE_DOCUMENT_TYPE) return false;
        if (type != XML_READER_TYPE_ELEMENT) {
            etat = xmlTextReaderRead(r);
            continue;
        }
        const int p = xmlTextReaderDepth(r);
        if (p < 0) return false;
        // Cuts off the flags left by earlier siblings and their descendants; what remains is one
        // flag for each ancestor.
        surChemin.resize(static_cast<std::size_t>(p));
        const bool parentSurChemin = p == 0 || surChemin[static_cast<std::size_t>(p - 1)];
        // The test on the depth also keeps chemin[p] in range. An element in a namespace never
        // matches.
        const bool ici =
            parentSurChemin && p <= profondeur && !xmlTextReaderConstNamespaceUri(r) &&
            MemeNom(xmlTextReaderConstLocalName(r), chemin[static_cast<std::size_t>(p)]);
        surChemin.push_back(ici);
        // For the path a/b, a matches at depth 0 and is entered; a child c at depth 1 is skipped,
        // while b goes on to be expanded.
        if (!ici || p < profondeur) {
            // Off the path, nothing below can be: its subtree is passed.
            etat = ici ? xmlTextReaderRead(r) : xmlTextReaderNext(r);
            continue;
        }
        // The expanded nodes belong to the reader and last only until it moves on, so the texts
        // are copied out before xmlTextReaderNext.
        xmlNodePtr element = xmlTextReaderExpand(r);
        if (!element) return false;
        std::vector<String> textes;
        for (xmlNodePtr c = element->children; c; c = c->next) {
            // Only direct children count, one string for each in document order; with none, the
            // visitor gets an empty list.
            if (c->type != XML_ELEMENT_NODE || c->ns || !MemeNom(c->name, enfant)) continue;
            std::string t;
            Textes(c, t);
            textes.push_back(DOM::DepuisUtf8(reinterpret_cast<const xmlChar*>(t.c_str())));
        }
        // A visitor that answers false ends the walk as a success, and the rest of the file is not
        // read.
        if (!AVisiteur(textes)) return true;
        etat = xmlTextReaderNext(r);
    }
    // 0 means the end was reached; a negative state is a parsing error.
    return etat == 0;
}

}  // namespace vx
