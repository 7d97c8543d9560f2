#pragma once
// A settings file seen by a test: its bytes, and one section's elements,
// attributes and texts in document order, as NAME[VERSION=v](children) or
// NAME=text, so that one comparison shows the layout and the values.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "application/parametres/PersistanceParametresApplicatif.h"
#include "foundation/text/Utf.h"

namespace vx::tests {

inline std::string LireOctetsFichier(const std::filesystem::path& AChemin) {
    std::ifstream f(AChemin, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

inline std::string ArbreDOM(IDOMNode* ANoeud) {
    std::string s = Utf16VersUtf8(ANoeud->GetNodeName());
    if (const RefPtr<IDOMElement> e = Supports<IDOMElement>(ANoeud);
        e && e->HasAttribute(u"VERSION"))
        s += "[VERSION=" + Utf16VersUtf8(e->GetAttribute(u"VERSION")) + "]";
    std::string texte;
    std::vector<std::string> enfants;
    for (const RefPtr<IDOMNode>& f : ANoeud->GetChildNodes()) {
        if (f->GetNodeType() == TypeNoeudDOM::Element) enfants.push_back(ArbreDOM(f.get()));
        if (f->GetNodeType() == TypeNoeudDOM::Texte) texte += Utf16VersUtf8(f->GetNodeValue());
    }
    if (enfants.empty()) return s + "=" + texte;
    s += "(";
    for (std::size_t i = 0; i < enfants.size(); ++i) s += (i ? "," : "") + enfants[i];
    return s + ")";
}

// The root's child ASection of the file as it is on disk; "(none)".
inline std::string SectionFichier(const std::filesystem::path& AChemin, const String& ASection) {
    const auto fichier = TPersistanceParametresApplicatif::CreateFichier(
        Utf8VersUtf16(AChemin.string()), nullptr, String(u"1"));
    RefPtr<IDOMNode> section;
    bool modele = false;
    std::int32_t version = 0;
    if (!fichier->AtteindreNoeud(ASection, section, modele, version)) return "(none)";
    return ArbreDOM(section.get());
}

}  // namespace vx::tests
