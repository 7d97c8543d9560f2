#include "platform/chiffrement/TextesStatuts.h"

#include "platform/chiffrement/BCrypt.h"
#include "platform/chiffrement/WinCrypt.h"

namespace vx::plateforme {

namespace {

struct TexteStatut {
    std::uint32_t Code;
    const char16_t* Texte;
};

constexpr std::uint32_t U(NTSTATUS AStatut) {
    return static_cast<std::uint32_t>(AStatut);
}

const TexteStatut kTextes[] = {
    {U(STATUS_UNSUCCESSFUL), u"L'opération a échoué."},
    {U(STATUS_INVALID_HANDLE), u"Un handle non valide a été spécifié."},
    {U(STATUS_INVALID_PARAMETER),
     u"Un paramètre non valide a été passé à un service ou à une fonction."},
    {U(STATUS_NO_MEMORY),
     u"Les ressources en mémoire virtuelle ou en fichier d'échange sont insuffisantes."},
    {U(STATUS_BUFFER_TOO_SMALL), u"La mémoire tampon est trop petite pour contenir l'entrée."},
    {U(STATUS_DATA_ERROR), u"Une erreur de données s'est produite."},
    {U(STATUS_NOT_SUPPORTED), u"La demande n'est pas prise en charge."},
    {U(STATUS_INVALID_BUFFER_SIZE), u"La taille de la mémoire tampon spécifiée n'est pas valide."},
    {U(STATUS_NOT_FOUND), u"L'objet est introuvable."},
    {NTE_BAD_KEY, u"Clé non valide."},
    {NTE_BAD_LEN, u"Longueur non valide."},
    {NTE_BAD_DATA, u"Données non valides."},
    {NTE_BAD_ALGID, u"Algorithme spécifié non valide."},
    {NTE_BAD_FLAGS, u"Indicateurs spécifiés non valides."},
    {NTE_BAD_TYPE, u"Type spécifié non valide."},
    {NTE_PROV_TYPE_NOT_DEF, u"Type de fournisseur non défini."},
};

}  // namespace

std::u16string TexteStatutChiffrement(std::uint32_t ACode) {
    for (const TexteStatut& t : kTextes)
        if (t.Code == ACode) return t.Texte;
    return {};
}

}  // namespace vx::plateforme
