#pragma once
// TObjetMime: one MIME entity (its header lines, and either a body already
// in its transfer encoding or child entities with their boundary), written
// as the text of an Internet message.
//
// Text form written by EnChaine (every line ends with CR LF):
//   [MIME-Version: 1.0]                 outermost entity only
//   own header lines, then the extra ones, folded after "; " (tab-led) and
//   made 7-bit by TEncodageEnteteMime
//   leaf:      CR LF, body (trimmed), CR LF
//   children:  [CR LF, preamble, CR LF]  outermost entity only
//              per child: CR LF, "--" boundary, CR LF, the child's text
//              CR LF, "--" boundary "--", CR LF

#include <memory>
#include <vector>

#include "foundation/core/Types.h"

namespace vx {

class TObjetMime {
public:
    // The header list starts with "Content-Type: " + ATypeMedia, followed,
    // when ACodage is not empty, by "Content-Transfer-Encoding: " + ACodage.
    TObjetMime(StringView ATypeMedia, StringView ACodage);
    virtual ~TObjetMime();
    TObjetMime(const TObjetMime&) = delete;
    TObjetMime& operator=(const TObjetMime&) = delete;

    void AjouterEntete(StringView AEntete);
    // A new child made with the same arguments as the constructor, owned by
    // this entity and valid until Vider or its destruction.
    TObjetMime& AjouterSection(StringView ATypeMedia, StringView ACodage);
    // Destroys every child; the headers and the body stay.
    void Vider();

    // AEntetesSuplementaires are written after the entity's own lines;
    // AConteneur marks the outermost entity of a message. An entity with
    // one child and ReduireSiUneSeuleSection is written as that child, with
    // the same arguments.
    virtual String EnChaine(const std::vector<String>& AEntetesSuplementaires,
                            bool AConteneur) const;

    // Base64 in lines of 76 characters separated by CR LF.
    static String EncoderEnBase64(const Octets& AContenu);

    TObjetMime& Section(std::size_t AIndex) const;
    std::vector<String> Entetes() const { return FEntetes; }
    const String& Contenu() const { return FContenu; }
    void SetContenu(StringView AContenu) { FContenu = String(AContenu); }
    std::size_t NombreSections() const { return FSections.size(); }
    const String& Separateur() const { return FSeparateur; }
    void SetSeparateur(StringView ASeparateur) { FSeparateur = String(ASeparateur); }
    bool ReduireSiUneSeuleSection() const { return FReduireSiUneSeuleSection; }
    void SetReduireSiUneSeuleSection(bool AValeur) { FReduireSiUneSeuleSection = AValeur; }

    static constexpr char16_t kPreambule[] = u"This is a multi-part message in MIME format.";

private:
    std::vector<String> FEntetes;
    String FContenu;
    std::vector<std::unique_ptr<TObjetMime>> FSections;
    String FSeparateur;
    bool FReduireSiUneSeuleSection = false;
};

}  // namespace vx
